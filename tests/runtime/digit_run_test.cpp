// SPDX-License-Identifier: MIT
// A caption of digits drawn glyph after glyph from its font's digits has the width, the line
// height and the pixels of Qt's layout of the same text.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSizeF>
#include <QString>
#include <QTextLayout>

#include <string>
#include <vector>

#include "window/runtime/paint/caption_line.h"
#include "window/runtime/paint/digit_run.h"

namespace {

TEST(DigitRun, TakesOnlyDigits) {
    const struct {
        const char* text;
        bool digits;
    } cases[] = {{"0", true},    {"0123456789", true}, {"", false},   {"-5", false},
                 {"1 2", false}, {"12a", false},       {"١٢", false}, {"１", false}};
    for (const auto& c : cases)
        EXPECT_EQ(rt::DigitRun::IsDigits(QString::fromUtf8(c.text)), c.digits) << c.text;
}

// Over every pair of digits, at device pixel ratios 1 and 2.
TEST(DigitRun, DrawsAndMeasuresADigitCaptionAsQtsLayoutDoes) {
    const struct {
        int pixels;
        bool bold;
    } fonts[] = {{24, true}, {24, false}, {12, false}, {17, true}};
    std::vector<QString> texts = {"1234567890", "1111111", "50", "9876543210123"};
    for (int pair = 0; pair < 100; ++pair)
        texts.push_back(QString::number(pair / 10) + QString::number(pair % 10));
    for (const auto& f : fonts) {
        QFont font("Times New Roman");
        font.setPixelSize(f.pixels);
        font.setBold(f.bold);
        rt::DigitRun run;
        ASSERT_TRUE(run.LayDigits(font)) << f.pixels;
        for (const QString& text : texts) {
            SCOPED_TRACE(text.toStdString() + " at " + std::to_string(f.pixels));
            QTextLayout layout(text, font);
            const QTextLine line = rt::LayOutOneLine(layout);
            ASSERT_TRUE(run.Lay(text));
            ASSERT_EQ(run.Width(), line.naturalTextWidth());
            ASSERT_EQ(run.Height(), line.ascent() + line.descent());
            // Every top on a 128th of a pixel that a label of its line's height rounded up to
            // whole pixels may put it at, in a painter moved as a label's is in its window. At
            // other ratios Qt places some glyphs otherwise, and a label lays its text out.
            for (const qreal ratio : {1.0, 2.0}) {
                std::vector<qreal> tops = {0.25};
                if (text.size() > 2)
                    for (int k = 0; k < 64; ++k)
                        tops.push_back(k / 128.0);
                for (const QPoint moved : {QPoint(0, 0), QPoint(285, 246), QPoint(7, 13)})
                    for (const qreal top : tops) {
                        SCOPED_TRACE(std::to_string(ratio) + ", top " + std::to_string(top));
                        const auto drawn = [&](const auto& draw) {
                            QImage image((QSizeF(moved.x() + text.size() * f.pixels + 8,
                                                 moved.y() + 2 * f.pixels + 4) *
                                          ratio)
                                             .toSize(),
                                         QImage::Format_RGB32);
                            image.setDevicePixelRatio(ratio);
                            image.fill(0x3060A0);
                            QPainter painter(&image);
                            painter.translate(moved);
                            painter.setPen(QColor(0xC00000));
                            draw(painter);
                            return image;
                        };
                        const QImage ours = drawn([&](QPainter& p) { run.Draw(p, top); });
                        const QImage qts =
                            drawn([&](QPainter& p) { line.draw(&p, QPointF(0, top)); });
                        ASSERT_TRUE(ours == qts);
                    }
            }
        }
    }
}

}  // namespace
