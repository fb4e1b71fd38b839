// SPDX-License-Identifier: MIT
#include "window/runtime/paint/picture.h"

#include <QFile>
#include <QImageReader>
#include <QResource>

#include "window/runtime/paint/bitmap_file.h"
#include "window/runtime/paint/geometry.h"
#include "window/runtime/paint/picture_data.h"
#include "window/runtime/paint/png_file.h"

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

// The file's bytes: where they lie when it is an uncompressed resource, read otherwise; empty
// when it cannot be read.
QByteArray Bytes(const QString& name, const QResource& resource) {
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                       resource.size());
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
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

// A bitmap stored uncompressed among the resources, as an image over its bytes there, with
// nothing decoded or copied; a null image for anything else.
QImage InPlace(const QResource& resource) {
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return QImage();
    return BitmapInPlace(resource.data(), resource.size());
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
    const QByteArray bytes = Bytes(name, embedded);
    // A bitmap is used where it lies or not at all: Qt would decode one cut short without a word.
    if (bytes.startsWith("BM")) {
        QImage inPlace = InPlace(embedded);
        if (!inPlace.isNull()) return StdPicture(Ready(std::move(inPlace)));
        Unloaded().push_back(resource);
        return StdPicture();
    }
    // A PNG file not whole would fail when its picture first shows.
    if (bytes.startsWith("\x89PNG")) {
        const QSize png = WholePngSize(bytes);
        if (png.isValid())
            return StdPicture(std::make_shared<const StdPicture::Data>(
                StdPicture::Data{png, QImage(), name, {}}));
        Unloaded().push_back(resource);
        return StdPicture();
    }
    QImage image = Decoded(name);
    if (image.isNull()) {
        Unloaded().push_back(resource);
        return StdPicture();
    }
    return StdPicture(Ready(std::move(image)));
}

}  // namespace rt
