#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace assetgen {

// Tiles: 23 x 23, opaque. kind 0 is the plain grey tile, 1..7 the block kinds.
QImage tile(int kind);
QImage emptyTile();

// Buttons, pointers and the icon: 32 x 32, classic colours, transparent
// outside their shape.
QImage startButton();
QImage stopButton();
QImage continueButton();
QImage endButton();
QImage exitButton();
QImage fasterButton();
QImage slowerButton();

QImage stopPointer();
QImage continuePointer();
QImage endPointer();
QImage exitPointer();
QImage handPointer();

QImage windowIcon();

// 606 x 600, opaque.
QImage background();

struct Picture {
    QString file;  // its name in the assets folder; the suffix picks the format
    QImage image;  // ARGB32 as drawn, before any palette or compression
};

std::vector<Picture> allPictures();

// Writes the picture in its file's format: .bmp as 24-bit, .png as a palette
// of the classic colours, .jpg at a fixed quality.
bool save(const Picture& picture, const QString& folder);

}  // namespace assetgen
