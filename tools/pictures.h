// Every picture of the game, drawn in code: the tiles, the picture buttons, the pointers, the
// window icon and the background. AllPictures names each by its file in assets/; the generator
// writes them with Save, and the assets test compares the committed files with them.
#pragma once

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

// 606 x 600, opaque.
QImage Background();

struct Picture {
    QString file;  // its name in the assets folder; the suffix picks the format
    QImage image;  // ARGB32 as drawn, before any palette or compression
};

std::vector<Picture> AllPictures();

// Writes the picture in its file's format: .bmp as 24-bit, .png as a palette of the classic
// colours, .jpg at a fixed quality. False when the file cannot be written or its suffix is none of
// these; throws std::runtime_error when a .png picture holds a colour outside the sixteen.
bool Save(const Picture& picture, const QString& folder);

}  // namespace assetgen
