// SPDX-License-Identifier: MIT
#include "tools/pictures.h"

#include "tools/canvas.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace assetgen {

// Builds lists of named pictures and writes them to disk. AllPictures and DesktopIcons draw
// everything in memory and pair each image with a relative file name; Save then works on one
// Picture at a time and picks the encoding from the name's suffix and the smooth flag. Bitmaps are
// put together byte by byte in SaveInPlaceBitmap, while PNG files go through Qt.
std::vector<Picture> AllPictures() {
    std::vector<Picture> all;
    for (int kind = 0; kind <= 7; ++kind) {
        all.push_back({QStringLiteral("tile%1.bmp").arg(kind), Tile(kind)});
    }
    all.push_back({"empty.bmp", EmptyTile()});
    all.push_back({"start.png", StartButton()});
    all.push_back({"stop.png", StopButton()});
    all.push_back({"continue.png", ContinueButton()});
    all.push_back({"end.png", EndButton()});
    all.push_back({"exit.png", ExitButton()});
    all.push_back({"faster.png", FasterButton()});
    all.push_back({"slower.png", SlowerButton()});
    all.push_back({"cur_stop.png", StopPointer()});
    all.push_back({"cur_continue.png", ContinuePointer()});
    all.push_back({"cur_end.png", EndPointer()});
    all.push_back({"cur_exit.png", ExitPointer()});
    all.push_back({"cur_hand.png", HandPointer()});
    all.push_back({"icon.png", WindowIcon()});
    all.push_back({"background.bmp", ShownBackground()});
    return all;
}

std::vector<Picture> DesktopIcons() {
    std::vector<Picture> all;
    for (int size : kDesktopIconSizes) {
        // Both %1 markers are replaced by the one arg call, giving "hicolor/48x48/..." for 48. The
        // last field sets smooth from 64 up, where blended pixels would make the palette
        // conversion throw.
        all.push_back({QStringLiteral("hicolor/%1x%1/apps/org.varnel.Varnel.png").arg(size),
                       DesktopIcon(size), size >= kSmoothIconSize});
    }
    return all;
}

QImage ShownBackground() {
    return Background().copy(0, 0, 432, 523);
}

namespace {

// The file and info headers of a bitmap, then padding up to the pixels.
constexpr int kPixelsAt = 64;

// Writes the lowest byte first whatever the machine's byte order: 3780 is 0x0EC4 and becomes C4 0E
// 00 00. The size must not exceed 4, the bytes in value.
void PutLittleEndian(QByteArray& bytes, int at, quint32 value, int size) {
    for (int i = 0; i < size; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A top-down 32-bit BI_RGB bitmap: each pixel's bytes are blue, green, red, 255, as an opaque
// QImage holds them in memory on a little-endian machine.
bool SaveInPlaceBitmap(const QImage& image, const QString& path) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int rowBytes = rgb.width() * 4;
    // The headers take 14 + 40 = 54 bytes, and the zeros up to 64 are the padding. Fields not set
    // below also stay zero, among them the compression at 30, where 0 means BI_RGB. A 23 x 23 tile
    // has rows of 92 bytes and makes 64 + 2116 = 2180 bytes.
    QByteArray bytes(kPixelsAt + rowBytes * rgb.height(), '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutLittleEndian(bytes, 2, static_cast<quint32>(bytes.size()), 4);
    PutLittleEndian(bytes, 10, kPixelsAt, 4);
    PutLittleEndian(bytes, 14, 40, 4);  // BITMAPINFOHEADER
    PutLittleEndian(bytes, 18, static_cast<quint32>(rgb.width()), 4);
    // A negative height marks the first row stored as the top one; 23 is written as 0xFFFFFFE9.
    PutLittleEndian(bytes, 22, static_cast<quint32>(-rgb.height()), 4);  // top-down
    PutLittleEndian(bytes, 26, 1, 2);                                    // planes
    PutLittleEndian(bytes, 28, 32, 2);                                   // bits per pixel
    PutLittleEndian(bytes, 34, static_cast<quint32>(rowBytes * rgb.height()), 4);
    PutLittleEndian(bytes, 38, 3780, 4);  // 96 dpi
    PutLittleEndian(bytes, 42, 3780, 4);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            PutLittleEndian(bytes, kPixelsAt + y * rowBytes + x * 4, row[x] | 0xFF000000u, 4);
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

bool Save(const Picture& picture, const QString& folder) {
    const QString path = QDir(folder).filePath(picture.file);
    // The name may hold folders of its own, so the path is made from the full file path and not
    // just from folder.
    if (!QDir().mkpath(QFileInfo(path).path())) return false;
    if (picture.file.endsWith(".bmp")) return SaveInPlaceBitmap(picture.image, path);
    // Must be tested before the plain .png case, which would send blended colours to
    // ToSixteenColours. For a .bmp the flag has no effect.
    if (picture.file.endsWith(".png") && picture.smooth)
        return picture.image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG");
    if (picture.file.endsWith(".png")) return ToSixteenColours(picture.image).save(path, "PNG");
    return false;
}

}  // namespace assetgen
