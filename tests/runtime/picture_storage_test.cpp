// SPDX-License-Identifier: MIT
// The program's pictures are stored as picture.h says: each bitmap of assets/bitmaps.qrc is used
// where it lies among the resources, never decoded, showing its pixels as any reader does, and a
// bitmap that cannot be so used is not loaded; each picture of assets/assets.qrc is a whole PNG
// that decodes.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QResource>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <vector>

#include "window/runtime/paint/picture.h"
#include "window/runtime/paint/picture_data.h"
#include "window/runtime/paint/png_file.h"

namespace {

// The files a resource list of assets/ names.
std::vector<std::string> Listed(const char* qrc) {
    QFile file(QString(VARNEL_SOURCE_DIR "/assets/") + qrc);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qrc;
    std::vector<std::string> names;
    const QRegularExpression entry("<file[^>]*>([^<]+)</file>");
    for (auto it = entry.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();)
        names.push_back(":/" + it.next().captured(1).toStdString());
    return names;
}

TEST(PictureStorage, EveryBitmapIsUsedWhereItLiesAmongTheResources) {
    const std::vector<std::string> bitmaps = Listed("bitmaps.qrc");
    ASSERT_FALSE(bitmaps.empty());
    for (const std::string& name : bitmaps) {
        SCOPED_TRACE(name);
        const QResource resource(QString::fromStdString(name));
        ASSERT_TRUE(resource.isValid());
        const rt::StdPicture picture = rt::LoadPicture(name);
        ASSERT_NE(picture.data(), nullptr);
        const uchar* bits = picture.data()->image.constBits();
        EXPECT_TRUE(bits > resource.data() && bits < resource.data() + resource.size())
            << "decoded, not used where it lies";
        EXPECT_EQ(picture.data()->pixels.bits, bits);
        // It shows what a reader of bitmaps reads from the file, its alpha too where it has one.
        const QImage read =
            QImage::fromData(QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                                     static_cast<qsizetype>(resource.size())),
                             "BMP");
        ASSERT_FALSE(read.isNull());
        EXPECT_EQ(picture.data()->image.convertToFormat(QImage::Format_ARGB32),
                  read.convertToFormat(QImage::Format_ARGB32));
    }
}

TEST(PictureStorage, EveryOtherPictureIsAWholePngThatDecodes) {
    for (const std::string& name : Listed("assets.qrc")) {
        SCOPED_TRACE(name);
        QFile file(QString::fromStdString(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(rt::WholePngSize(file.readAll()).isValid());
        const rt::StdPicture picture = rt::LoadPicture(name);
        EXPECT_GT(picture.Width(), 0);
        const rt::StdPicture::Data* data = picture.data();
        ASSERT_NE(data, nullptr);
        EXPECT_FALSE(data->image.isNull());
        EXPECT_TRUE(data->pending.isEmpty());
    }
}

// Qt would decode a bitmap cut short, and show its missing rows black; it is not loaded, and so
// named at start.
TEST(PictureStorage, ABitmapThatCannotBeUsedWhereItLiesIsNotLoaded) {
    QFile tile(":/tile1.bmp");
    ASSERT_TRUE(tile.open(QIODevice::ReadOnly));
    const QByteArray whole = tile.readAll();
    QTemporaryDir dir;
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"cut short.bmp", whole.chopped(4)},
        {"whole but not among the resources.bmp", whole},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.filePath(c.name).toStdString();
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        const rt::StdPicture picture = rt::LoadPicture(path);
        EXPECT_EQ(picture.data(), nullptr);
        EXPECT_EQ(picture.Width(), 0);
        const std::vector<std::string>& unloaded = rt::UnloadedPictures();
        EXPECT_NE(std::find(unloaded.begin(), unloaded.end(), path), unloaded.end());
    }
}

}  // namespace
