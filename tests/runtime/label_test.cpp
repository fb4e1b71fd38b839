// SPDX-License-Identifier: MIT
// Labels: their font in pixels, their size from their caption, the one face named where it
// holds the caption, and the pixels Qt's own label would draw.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QRegion>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

#include "tests/runtime/small_form.h"
#include "tests/runtime_testing.h"
#include "window/runtime/form/label.h"

namespace {

TEST(Label, FontPointsBecomePixelsAtTwentyTwipsAPoint) {
    const struct {
        int points;
        int pixels;
    } cases[] = {{18, 24}, {12, 16}, {9, 12}};
    TestForm form(600, 450);
    form.Show();
    rt::Label label(form);
    for (const auto& c : cases) {
        label.Font = rt::Font{"Times New Roman", c.points, false};
        EXPECT_EQ(rt::WidgetOf(label)->font().pixelSize(), c.pixels) << c.points;
    }
}

TEST(Label, SizesItselfToItsCaption) {
    TestForm form(600, 450);
    rt::Label label(form);
    label.Font = rt::Font{"Times New Roman", 18, false};
    label.Caption = "8";
    const int narrow = label.Width();
    EXPECT_GT(narrow, 0);
    EXPECT_GE(label.Height(), 24 * 15);
    label.Caption = "88888";
    EXPECT_GT(label.Width(), narrow * 3);
    EXPECT_EQ(label.Width(), rt::WidgetOf(label)->width() * 15);
    EXPECT_EQ(label.Caption(), "88888");
    label.Caption = "";
    EXPECT_LT(label.Width(), narrow);
}

// Until its window shows, a label waits to be fitted: a caption replaced before then is never
// laid out, and the label shows sized for the last one.
TEST(Label, WaitsForItsWindowToShowBeforeFittingItsCaption) {
    TestForm form(600, 450);
    rt::Label label(form);
    label.Font = rt::Font{"Times New Roman", 18, true};
    const QLabel* shown = rt::WidgetOf(label);
    const QSize unfitted = shown->size();
    label.Caption = "Label2";
    label.Caption = "1";
    EXPECT_EQ(shown->size(), unfitted);
    EXPECT_NE(shown->font().pixelSize(), 24);
    form.Show();
    EXPECT_EQ(shown->font().pixelSize(), 24);
    EXPECT_EQ(shown->size(), shown->sizeHint());
    EXPECT_EQ(shown->text(), "1");
}

// A caption given again leaves the label as it was, but a label's first caption sizes it even when
// it is the empty text a fresh label already holds, with or without a font of its own.
TEST(Label, SizesItselfToItsFirstCaptionAndKeepsItWhenGivenItAgain) {
    const struct {
        const char* name;
        std::optional<rt::Font> font;
        std::vector<std::string> captions;
    } cases[] = {
        {"an empty first caption, Qt's font", std::nullopt, {""}},
        {"an empty first caption, its own font", rt::Font{"Times New Roman", 18, true}, {""}},
        {"a caption given twice", rt::Font{"Times New Roman", 18, true}, {"12", "12"}},
        {"a caption given again after another", std::nullopt, {"12", "88888", "12"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestForm form(600, 450);
        form.Show();
        rt::Label label(form);
        if (c.font) label.Font = *c.font;
        for (const std::string& caption : c.captions)
            label.Caption = caption;
        const QLabel* shown = rt::WidgetOf(label);
        EXPECT_EQ(shown->size(), shown->sizeHint());
        EXPECT_EQ(label.Caption(), c.captions.back());
    }
}

// A label names one family when the list of the desktop's Latin face and the CJK serif would draw
// its whole caption in one of them, which spares Qt its sorting of fallbacks, and draws exactly
// what the list draws. The CJK serif holds digits too, but the list draws them in the Latin face.
TEST(Label, NamesOneFaceWhereOneHoldsTheCaptionAndDrawsAsTheListDoes) {
    QFont asked("Times New Roman");
    asked.setPixelSize(24);
    asked.setBold(true);
    const QString latin = QFontInfo(asked).family();
    const QString cjk = "Noto Serif CJK SC";
    const struct {
        const char* caption;
        QStringList families;
    } cases[] = {
        {"级别", {cjk}},     {"1234", {latin}},   {"", {latin}},
        {"出现块数", {cjk}}, {"Label2", {latin}}, {"级别 12", {latin, cjk}},
    };
    TestForm form(600, 450);
    form.Show();
    rt::Label label(form);
    label.Font = rt::Font{"Times New Roman", 18, true};
    label.ForeColor = 0xC00000;
    QFont list;
    list.setFamilies({latin, cjk});
    list.setPixelSize(24);
    list.setBold(true);
    QLabel reference;
    reference.setAttribute(Qt::WA_TranslucentBackground);
    reference.setTextFormat(Qt::PlainText);
    reference.setFont(list);
    reference.setPalette(rt::WidgetOf(label)->palette());
    const auto drawn = [](QLabel* l) {
        QImage image(l->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        l->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    for (const auto& c : cases) {
        label.Caption = c.caption;
        QLabel* shown = rt::WidgetOf(label);
        EXPECT_EQ(shown->font().families(), c.families) << c.caption;
        reference.setText(QString::fromUtf8(c.caption));
        reference.adjustSize();
        ASSERT_EQ(shown->size(), reference.size()) << c.caption;
        if (!shown->size().isEmpty()) {
            EXPECT_EQ(drawn(shown), drawn(&reference)) << c.caption;
        }
    }
}

// A label lays its caption out once and draws it from that layout: its size and its pixels are
// those Qt's own label gives the same text in the same font, at every device pixel ratio, over a
// background that the text's edges blend into, and after the text has changed; a caption of digits
// too, drawn from its font's digits.
TEST(Label, DrawsAndSizesItsCaptionAsQtsLabelDoes) {
    const std::optional<rt::Font> fonts[] = {
        rt::Font{"Times New Roman", 18, true},
        rt::Font{"Times New Roman", 18, false},
        rt::Font{"Times New Roman", 9, false},
        std::nullopt,
    };
    const char* const captions[] = {
        "0",        "7",        "50",      "450",    "1234567890", "-2147483648", "11", "级别",
        "出现块数", "所得分数", "级别 12", "Label2", "",           "1",
    };
    TestForm form(600, 450);
    form.Show();
    for (const auto& font : fonts) {
        rt::Label label(form);
        if (font) label.Font = *font;
        label.ForeColor = 0xC00000;
        for (const char* caption : captions) {
            label.Caption = caption;
            QLabel* shown = rt::WidgetOf(label);
            SCOPED_TRACE(std::string(caption) + " in " + shown->font().toString().toStdString());
            QLabel reference;
            reference.setAttribute(Qt::WA_TranslucentBackground);
            reference.setTextFormat(Qt::PlainText);
            reference.setFont(shown->font());
            reference.setPalette(shown->palette());
            // Qt sizes a label that has never been given a text otherwise than one given "".
            reference.setText("-");
            reference.setText(QString::fromUtf8(caption));
            reference.adjustSize();
            ASSERT_EQ(shown->size(), reference.size());
            if (shown->size().isEmpty()) continue;
            // At ratios where a caption of digits is drawn from its font's digits and where it is
            // laid out, and where the label stands in its window, which moves where Qt rounds.
            for (const qreal ratio : {1.0, 2.0, 1.5, 1.25})
                for (const QPoint at : {QPoint(0, 0), QPoint(7, 13), QPoint(285, 246)}) {
                    SCOPED_TRACE(std::to_string(ratio) + " at " + std::to_string(at.x()) + ", " +
                                 std::to_string(at.y()));
                    const auto drawn = [ratio, at](QLabel* l) {
                        QImage image(QSize(l->width() + at.x(), l->height() + at.y()) * 2,
                                     QImage::Format_RGB32);
                        image.setDevicePixelRatio(ratio);
                        image.fill(0x3060A0);
                        l->render(&image, at, QRegion(), QWidget::DrawChildren);
                        return image;
                    };
                    EXPECT_TRUE(drawn(shown) == drawn(&reference));
                }
        }
    }
}

// A paint of part of a label, as when a neighbour's change or the surface below repaints the
// rows they share, draws that part as the paint of the whole does, every row and every column of
// it alone, at ratios 1 and 2.
TEST(Label, DrawsEachPartOfItsCaptionAsTheWholeDoes) {
    const char* const captions[] = {"出现块数", "Label2", "级别 12", "gjpqy"};
    TestForm form(600, 450);
    form.Show();
    rt::Label label(form);
    label.Font = rt::Font{"Times New Roman", 18, true};
    label.ForeColor = 0xC00000;
    for (const char* caption : captions) {
        label.Caption = caption;
        QLabel* shown = rt::WidgetOf(label);
        const QSize size = shown->size();
        for (const int ratio : {1, 2}) {
            SCOPED_TRACE(std::string(caption) + " at ratio " + std::to_string(ratio));
            const auto drawn = [&](const QRegion& part) {
                QImage image(size * ratio, QImage::Format_RGB32);
                image.setDevicePixelRatio(ratio);
                image.fill(0x3060A0);
                // Qt puts the part's top-left corner at the offset.
                shown->render(&image, part.boundingRect().topLeft(), part, QWidget::DrawChildren);
                return image;
            };
            const QImage whole = drawn(QRegion(shown->rect()));
            const auto same = [&](const QRect& part) {
                const QRect pixels(part.topLeft() * ratio, part.size() * ratio);
                return drawn(QRegion(part)).copy(pixels) == whole.copy(pixels);
            };
            for (int y = 0; y < size.height(); ++y)
                EXPECT_TRUE(same(QRect(0, y, size.width(), 1))) << "row " << y;
            for (int x = 0; x < size.width(); ++x)
                EXPECT_TRUE(same(QRect(x, 0, 1, size.height()))) << "column " << x;
        }
    }
}

}  // namespace
