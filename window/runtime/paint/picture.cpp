// SPDX-License-Identifier: MIT
#include "window/runtime/paint/picture.h"

#include <QFile>
#include <QImageReader>
#include <QResource>
#include <QtEndian>

#include <algorithm>

#include "window/runtime/paint/geometry.h"
#include "window/runtime/paint/picture_data.h"

namespace rt {

StdPicture::StdPicture() = default;
StdPicture::~StdPicture() = default;
StdPicture::StdPicture(const StdPicture&) = default;
StdPicture& StdPicture::operator=(const StdPicture&) = default;
StdPicture::StdPicture(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

int StdPicture::Width() const {
    return data_ ? data_->size.width() * TwipsPerPixel : 0;
}
int StdPicture::Height() const {
    return data_ ? data_->size.height() * TwipsPerPixel : 0;
}

namespace {

// Opaque pictures are kept as plain RGB so that painting them copies their pixels exactly; a
// null image for a file that is not a picture. A format named is read by that reader alone:
// otherwise Qt loads every image plugin to ask whether one of them reads it.
QImage Decoded(const QString& name, const char* format = nullptr) {
    QImageReader reader(name, format);
    if (format) reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull()) return image;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                         : QImage::Format_RGB32);
}

// The size in a PNG file's header; an invalid size for any other file. An uncompressed resource
// is read where it lies.
QSize PngSize(const QString& name, const QResource& resource) {
    QByteArray head;
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        head = QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                       std::min<qint64>(resource.size(), 24));
    } else {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) return QSize();
        head = file.read(24);
    }
    if (head.size() < 24 || !head.startsWith("\x89PNG\r\n\x1a\n") || head.mid(12, 4) != "IHDR")
        return QSize();
    const qint32 width = qFromBigEndian<qint32>(head.constData() + 16);
    const qint32 height = qFromBigEndian<qint32>(head.constData() + 20);
    return width > 0 && height > 0 ? QSize(width, height) : QSize();
}

std::shared_ptr<const StdPicture::Data> Ready(QImage image) {
    const QSize size = image.size();
    const PictureBits pixels(image);
    return std::make_shared<const StdPicture::Data>(
        StdPicture::Data{size, std::move(image), {}, pixels});
}

std::vector<std::string>& Unloaded() {
    static std::vector<std::string> names;
    return names;
}

// A top-down 32-bit bitmap stored uncompressed among the resources, its pixels 4-byte aligned,
// as an image over those bytes, with nothing decoded or copied; a null image for anything else.
QImage InPlace(const QResource& resource) {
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

const StdPicture::Data* StdPicture::data() const {
    if (data_ && !data_->pending.isEmpty()) {
        data_->image = Decoded(data_->pending, "png");
        data_->pixels = PictureBits(data_->image);
        data_->pending.clear();
    }
    return data_.get();
}

QImage StdPicture::Data::Once(const StdPicture& picture) {
    const StdPicture::Data* const data = picture.data_.get();
    if (!data) return QImage();
    if (data->pending.isEmpty()) return data->image;
    return Decoded(data->pending, "png");
}

StdPicture LoadPicture(const std::string& resource) {
    const QString name = QString::fromStdString(resource);
    const QResource embedded(name);
    QImage inPlace = InPlace(embedded);
    if (!inPlace.isNull()) return StdPicture(Ready(std::move(inPlace)));
    const QSize png = PngSize(name, embedded);
    if (png.isValid())
        return StdPicture(
            std::make_shared<const StdPicture::Data>(StdPicture::Data{png, QImage(), name, {}}));
    QImage image = Decoded(name);
    if (image.isNull()) {
        Unloaded().push_back(resource);
        return StdPicture();
    }
    return StdPicture(Ready(std::move(image)));
}

}  // namespace rt
