// SPDX-License-Identifier: MIT
// Every picture of the game, drawn in code: the tiles, the picture buttons, the pointers, the
// window icon and the background. AllPictures names each by its file in assets/; the generator
// writes them with Save, and the assets test compares the committed files with them.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace assetgen {

// Tiles: 23 x 23, opaque. Kind 0 is the plain grey tile, 1..7 the block kinds; any other kind
// throws std::out_of_range.
QImage Tile(int kind);
QImage EmptyTile();

// Buttons, pointers and the icon: 32 x 32, classic colours, transparent outside their shape.
QImage StartButton();
QImage StopButton();
QImage ContinueButton();
QImage EndButton();
QImage ExitButton();
QImage FasterButton();
QImage SlowerButton();

QImage StopPointer();
QImage ContinuePointer();
QImage EndPointer();
QImage ExitPointer();
QImage HandPointer();

QImage WindowIcon();

// The window icon's design for the desktop's icon theme, size x size pixels: 32 is the window icon
// itself; 48 enlarges its lettering by one and a half and draws the card and tiles afresh with
// one-pixel edges; 16 has letters of its own; these three in the classic colours. 64, 128 and 256
// are SmoothIcon. Any other size throws std::out_of_range.
QImage DesktopIcon(int size);
inline constexpr int kDesktopIconSizes[] = {16, 32, 48, 64, 128, 256};
// From this size up the desktop icons are smooth.
inline constexpr int kSmoothIconSize = 64;

// The icon's design painted smoothly at size x size pixels, with partly covered pixels blended:
// the card and tiles on the window icon's grid, the lettering in strokes that follow its letters.
QImage SmoothIcon(int size);
// The same design as an SVG document, its shapes the very ones SmoothIcon paints.
QByteArray ScalableIcon();
inline constexpr char kScalableIconFile[] = "hicolor/scalable/apps/org.varnel.Varnel.svg";

// 606 x 600, opaque.
QImage Background();
// The part of the background that the window's 432 x 523 client area shows, its top-left.
QImage ShownBackground();

struct Picture {
    QString file;  // its name in the assets folder; the suffix picks the format
    QImage image;  // ARGB32 as drawn, before any palette or compression
    // Stored as a 32-bit PNG with its blended colours, not as a palette of the classic ones.
    bool smooth = false;
};

// The pictures the program embeds; the window icon in every desktop icon's size among them
// (icon.bmp, icon16.bmp, icon48.bmp...), drawn as DesktopIcon draws it.
std::vector<Picture> AllPictures();

// The desktop icons, each by its place in the hicolor theme (hicolor/48x48/apps/<id>.png).
std::vector<Picture> DesktopIcons();

// Writes the picture in its file's format, making the folders its name holds: .bmp as a top-down
// 32-bit bitmap, its pixels at a 16-byte boundary, which the program uses where it lies, decoding
// nothing (with a straight alpha channel where the picture has a pixel not opaque); .png as a
// palette of the classic colours, or in 32 bits when it is smooth. False when the file cannot be
// written or its suffix is none of these; throws std::runtime_error when a .png picture holds a
// colour outside the sixteen.
bool Save(const Picture& picture, const QString& folder);

}  // namespace assetgen
