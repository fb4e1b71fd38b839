// SPDX-License-Identifier: MIT
// The in-process tests run the real window on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>
#include <string_view>

#include "window/runtime/paint/raster.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // As root Qt wants a private runtime folder of its own.
    QTemporaryDir runtimeDir;
    setenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit().constData(), 0);
    // VARNEL_PLAIN_MOVES=1: the drawing takes the plain moves of processors without AVX2.
    if (const char* plain = std::getenv("VARNEL_PLAIN_MOVES");
        plain && std::string_view(plain) == "1")
        rt::TakeAvx2Moves(false);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
