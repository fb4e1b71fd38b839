#include "window/runtime/picture.h"

#include "window/runtime/native.h"

namespace rt {

StdPicture::StdPicture() = default;
StdPicture::~StdPicture() = default;
StdPicture::StdPicture(const StdPicture&) = default;
StdPicture& StdPicture::operator=(const StdPicture&) = default;
StdPicture::StdPicture(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

int StdPicture::Width() const {
    return data_ ? data_->image.width() * TwipsPerPixel : 0;
}
int StdPicture::Height() const {
    return data_ ? data_->image.height() * TwipsPerPixel : 0;
}

namespace {

std::vector<std::string>& Unloaded() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

const std::vector<std::string>& UnloadedPictures() {
    return Unloaded();
}

StdPicture LoadPicture(const std::string& resource) {
    QImage image(QString::fromStdString(resource));
    if (image.isNull()) {
        Unloaded().push_back(resource);
        return StdPicture();
    }
    // Opaque pictures are kept as plain RGB so that painting them copies their pixels exactly.
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                          : QImage::Format_RGB32);
    return StdPicture(std::make_shared<const StdPicture::Data>(StdPicture::Data{std::move(image)}));
}

}  // namespace rt
