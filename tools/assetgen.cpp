// SPDX-License-Identifier: MIT
// Draws every picture of the game into one folder: assetgen <output-folder>. The desktop icons,
// the scalable one too, go into its hicolor/ subfolder.

#include "tools/pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <exception>
#include <utility>
#include <vector>

// Collects all the pictures in memory first, then writes them one by one and the scalable icon
// last, so an error while drawing leaves no picture half done. The first failed write ends the
// run, and files already written stay. Exit code 2 means wrong arguments, 1 any reported failure,
// 0 success.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output-folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    try {
        std::vector<assetgen::Picture> pictures = assetgen::AllPictures();
        for (assetgen::Picture& icon : assetgen::DesktopIcons())
            pictures.push_back(std::move(icon));
        for (const assetgen::Picture& picture : pictures) {
            if (!assetgen::Save(picture, folder)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(picture.file));
                return 1;
            }
        }
        const QString svg = QDir(folder).filePath(assetgen::kScalableIconFile);
        QFile file(svg);
        const QByteArray text = assetgen::ScalableIcon();
        // Opening a file does not create its folders, so the path is made first. The flush forces
        // buffered bytes out, because a full disk may show up only then.
        if (!QDir().mkpath(QFileInfo(svg).path()) || !file.open(QIODevice::WriteOnly) ||
            file.write(text) != text.size() || !file.flush()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(svg));
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
