// SPDX-License-Identifier: MIT
// A PNG file is taken as whole only when every chunk's CRC holds and the end chunk ends it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QSize>
#include <QtEndian>

#include <functional>

#include "window/runtime/paint/png_file.h"

namespace {

// Reads from the source tree, not the resources. A file that cannot be opened fails the test but
// still returns, with an empty array.
QByteArray Committed(const char* picture) {
    QFile file(QString(VARNEL_SOURCE_DIR "/assets/") + picture);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << picture;
    return file.readAll();
}

TEST(PngFile, AWholeFileGivesItsSizeAndAnyDamageNone) {
    // start.png: IHDR at 8, PLTE at 33, pHYs at 57, IDAT at 78 (104 bytes), IEND at 194.
    const QByteArray whole = Committed("start.png");
    // The damage below is placed by fixed offsets, so a start.png of another length must stop the
    // test here.
    ASSERT_EQ(whole.size(), 206);
    const QSize size = rt::WholePngSize(whole);
    ASSERT_TRUE(size.isValid());
    // The width follows the 8-byte signature and IHDR's 4-byte length and 4-byte type, hence 16;
    // the height is next, at 20.
    EXPECT_EQ(size, QSize(qFromBigEndian<qint32>(whole.constData() + 16),
                          qFromBigEndian<qint32>(whole.constData() + 20)));
    EXPECT_EQ(rt::WholePngSize(Committed("hicolor/256x256/apps/org.varnel.Varnel.png")),
              QSize(256, 256));

    // Inverts all eight bits of one byte, an error that a CRC-32 is certain to detect.
    const auto flip = [](int at) {
        return [at](QByteArray& b) { b[at] = static_cast<char>(~b[at]); };
    };
    // A chunk is length, type, data and CRC, so IDAT at 78 has its data at 86 to 189 and its CRC
    // at 190 to 193. Removing 25 bytes at 8 takes out exactly IHDR and leaves the other chunks'
    // CRCs intact, so only the order is wrong. The length 0xFFFFFFF0 would wrap a 32-bit end
    // offset: 78 + 12 + 0xFFFFFFF0 gives 74, inside the file.
    const struct {
        const char* name;
        std::function<void(QByteArray&)> damage;
    } cases[] = {
        {"a byte of the image data", flip(100)},
        {"the last byte of the image data", flip(189)},
        {"a byte of the image data's CRC", flip(191)},
        {"a byte of the header's size", flip(19)},
        {"a byte of the palette", flip(40)},
        {"the end chunk's CRC", flip(205)},
        {"cut by a byte", [](QByteArray& b) { b.chop(1); }},
        {"cut before the end chunk", [](QByteArray& b) { b.chop(12); }},
        {"cut within the image data", [](QByteArray& b) { b.truncate(120); }},
        {"cut after the header", [](QByteArray& b) { b.truncate(33); }},
        {"bytes after the end chunk", [](QByteArray& b) { b.append("more"); }},
        {"a chunk longer than the file",
         [](QByteArray& b) { qToBigEndian<quint32>(0xFFFFFFF0u, b.data() + 78); }},
        {"the header not first", [](QByteArray& b) { b.remove(8, 25); }},
        {"no signature", [](QByteArray& b) { b[1] = 'Q'; }},
        {"nothing at all", [](QByteArray& b) { b.clear(); }},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so that one damage alone must be enough for refusal.
        QByteArray damaged = whole;
        c.damage(damaged);
        EXPECT_FALSE(rt::WholePngSize(damaged).isValid()) << c.name;
    }
}

}  // namespace
