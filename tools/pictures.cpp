#include "tools/pictures.h"

#include "tools/raster.h"

#include <QDir>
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
    all.push_back({"icon.png", WindowIcon()});
    all.push_back({"background.jpg", Background()});
    return all;
}

std::vector<Picture> DesktopIcons() {
    std::vector<Picture> all;
    for (int size : kDesktopIconSizes) {
        all.push_back({QStringLiteral("hicolor/%1x%1/apps/org.varnel.Varnel.png").arg(size),
                       DesktopIcon(size)});
    }
    return all;
}

bool Save(const Picture& picture, const QString& folder) {
    const QString path = QDir(folder).filePath(picture.file);
    if (!QDir().mkpath(QFileInfo(path).path())) return false;
    if (picture.file.endsWith(".bmp")) {
        return picture.image.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
    }
    if (picture.file.endsWith(".png")) return ToSixteenColours(picture.image).save(path, "PNG");
    if (picture.file.endsWith(".jpg")) {
        return picture.image.convertToFormat(QImage::Format_RGB888).save(path, "JPEG", 95);
    }
    return false;
}

}  // namespace assetgen
