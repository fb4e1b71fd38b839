// SPDX-License-Identifier: MIT
#include "window/runtime/picture.h"

#include <QResource>
#include <QtEndian>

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

// A top-down 32-bit bitmap stored uncompressed among the resources, its pixels 4-byte aligned,
// as an image over those bytes, with nothing decoded or copied; a null image for anything else.
QImage InPlace(const QString& name) {
    const QResource resource(name);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return QImage();
    const uchar* data = resource.data();
    const qint64 size = resource.size();
    if (size < 54 || data[0] != 'B' || data[1] != 'M') return QImage();
    const quint32 pixelsAt = qFromLittleEndian<quint32>(data + 10);
    const qint32 width = qFromLittleEndian<qint32>(data + 18);
    const qint32 height = qFromLittleEndian<qint32>(data + 22);
    const quint16 bits = qFromLittleEndian<quint16>(data + 28);
    const quint32 compression = qFromLittleEndian<quint32>(data + 30);
    const bool fits = width > 0 && height < 0 && bits == 32 && compression == 0 &&
                      pixelsAt + qint64(width) * -qint64(height) * 4 <= size;
    if (!fits || reinterpret_cast<quintptr>(data + pixelsAt) % 4 != 0) return QImage();
    return QImage(data + pixelsAt, width, -height, width * 4, QImage::Format_RGB32);
}

}  // namespace

const std::vector<std::string>& UnloadedPictures() {
    return Unloaded();
}

StdPicture LoadPicture(const std::string& resource) {
    const QString name = QString::fromStdString(resource);
    QImage inPlace = InPlace(name);
    if (!inPlace.isNull())
        return StdPicture(std::make_shared<const StdPicture::Data>(StdPicture::Data{inPlace}));
    QImage image(name);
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
