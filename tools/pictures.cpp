// SPDX-License-Identifier: MIT
#include "tools/pictures.h"

#include "tools/canvas.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace assetgen {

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
    // The window icon and its further sizes, the desktop icons' designs.
    all.push_back({"icon.bmp", WindowIcon()});
    for (int size : kDesktopIconSizes) {
        if (size != 32) all.push_back({QStringLiteral("icon%1.bmp").arg(size), DesktopIcon(size)});
    }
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

// Where the pixels start: past the file header and the info header (40 bytes, or a BITMAPV5HEADER
// of 124 for a bitmap with alpha), at a 16-byte boundary.
constexpr int kOpaquePixelsAt = 64;
constexpr int kAlphaPixelsAt = 144;

// Writes the lowest byte first whatever the machine's byte order: 3780 is 0x0EC4 and becomes C4 0E
// 00 00. The size must not exceed 4, the bytes in value.
void PutLittleEndian(QByteArray& bytes, int at, quint32 value, int size) {
    for (int i = 0; i < size; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

bool Opaque(const QImage& argb) {
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(row[x]) != 255) return false;
    }
    return true;
}

// A top-down 32-bit bitmap, each pixel's bytes blue, green, red, alpha, as a QImage of ARGB32 holds
// them in memory on a little-endian machine. An opaque picture is BI_RGB with a BITMAPINFOHEADER;
// one with a transparent pixel BI_BITFIELDS with a BITMAPV5HEADER, whose masks give the alpha its
// byte, straight (not premultiplied) and in sRGB, as every viewer reads it.
bool SaveInPlaceBitmap(const QImage& image, const QString& path) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const bool opaque = Opaque(argb);
    const int pixelsAt = opaque ? kOpaquePixelsAt : kAlphaPixelsAt;
    const int rowBytes = argb.width() * 4;
    QByteArray bytes(pixelsAt + rowBytes * argb.height(), '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutLittleEndian(bytes, 2, static_cast<quint32>(bytes.size()), 4);
    PutLittleEndian(bytes, 10, static_cast<quint32>(pixelsAt), 4);
    PutLittleEndian(bytes, 14, opaque ? 40 : 124, 4);  // BITMAPINFOHEADER or BITMAPV5HEADER
    PutLittleEndian(bytes, 18, static_cast<quint32>(argb.width()), 4);
    PutLittleEndian(bytes, 22, static_cast<quint32>(-argb.height()), 4);  // top-down
    PutLittleEndian(bytes, 26, 1, 2);                                     // planes
    PutLittleEndian(bytes, 28, 32, 2);                                    // bits per pixel
    PutLittleEndian(bytes, 30, opaque ? 0 : 3, 4);                        // BI_RGB, BI_BITFIELDS
    PutLittleEndian(bytes, 34, static_cast<quint32>(rowBytes * argb.height()), 4);
    PutLittleEndian(bytes, 38, 3780, 4);  // 96 dpi
    PutLittleEndian(bytes, 42, 3780, 4);
    if (!opaque) {
        PutLittleEndian(bytes, 54, 0x00FF0000, 4);  // red
        PutLittleEndian(bytes, 58, 0x0000FF00, 4);  // green
        PutLittleEndian(bytes, 62, 0x000000FF, 4);  // blue
        PutLittleEndian(bytes, 66, 0xFF000000, 4);  // alpha
        PutLittleEndian(bytes, 70, 0x73524742, 4);  // LCS_sRGB
        PutLittleEndian(bytes, 122, 4, 4);          // LCS_GM_IMAGES
    }
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            PutLittleEndian(bytes, pixelsAt + y * rowBytes + x * 4, row[x], 4);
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
