#include "tools/pictures.h"

#include "tools/raster.h"

#include <QDir>

namespace assetgen {

std::vector<Picture> allPictures() {
    std::vector<Picture> all;
    for (int kind = 0; kind <= 7; ++kind) {
        all.push_back({QStringLiteral("tile%1.bmp").arg(kind), tile(kind)});
    }
    all.push_back({"empty.bmp", emptyTile()});
    all.push_back({"start.png", startButton()});
    all.push_back({"stop.png", stopButton()});
    all.push_back({"continue.png", continueButton()});
    all.push_back({"end.png", endButton()});
    all.push_back({"exit.png", exitButton()});
    all.push_back({"faster.png", fasterButton()});
    all.push_back({"slower.png", slowerButton()});
    all.push_back({"cur_stop.png", stopPointer()});
    all.push_back({"cur_continue.png", continuePointer()});
    all.push_back({"cur_end.png", endPointer()});
    all.push_back({"cur_exit.png", exitPointer()});
    all.push_back({"cur_hand.png", handPointer()});
    all.push_back({"icon.png", windowIcon()});
    all.push_back({"background.jpg", background()});
    return all;
}

bool save(const Picture& picture, const QString& folder) {
    const QString path = QDir(folder).filePath(picture.file);
    if (picture.file.endsWith(".bmp")) {
        return picture.image.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
    }
    if (picture.file.endsWith(".png")) return toSixteenColours(picture.image).save(path, "PNG");
    if (picture.file.endsWith(".jpg")) {
        return picture.image.convertToFormat(QImage::Format_RGB888).save(path, "JPEG", 95);
    }
    return false;
}

}  // namespace assetgen
