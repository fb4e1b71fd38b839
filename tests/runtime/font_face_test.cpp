// SPDX-License-Identifier: MIT
// A font named by the face the desktop gives for its family draws as the family does.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

#include "window/runtime/paint/font_face.h"

namespace {

// Named by the face the desktop gives for its family, a font draws every caption of the window's
// kind as the family does: Latin letters, Chinese ones and both in one text, in the sizes, the
// weights and the generic families a desktop's menus and tool tips use.
TEST(FontFace, AFontNamedByItsFaceDrawsAsItsFamilyDoes) {
    const char* const captions[] = {
        "文件(&f)", "设置（&E)", "开始CTRL+O 或 ENTER", "Ctrl+X", "+(&J)", "30", "速度级别（&F)",
    };
    const struct {
        const char* family;
        int points;
        bool bold;
    } fonts[] = {
        {"Sans Serif", 9, false}, {"Sans Serif", 9, true},   {"Serif", 12, false},
        {"Monospace", 10, false}, {"sans-serif", 11, false},
    };
    const auto drawn = [](const QFont& font, const QString& text) {
        QImage image(240, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                         text);
        return image;
    };
    for (const auto& f : fonts) {
        QFont asked(f.family, f.points);
        asked.setBold(f.bold);
        const QFont named = rt::NamedByItsFace(asked);
        SCOPED_TRACE(asked.toString().toStdString() + " named " + named.toString().toStdString());
        EXPECT_EQ(named.families(), QStringList{QFontInfo(asked).family()});
        for (const char* caption : captions) {
            SCOPED_TRACE(caption);
            EXPECT_EQ(drawn(named, QString::fromUtf8(caption)),
                      drawn(asked, QString::fromUtf8(caption)));
        }
    }
}

}  // namespace
