// SPDX-License-Identifier: MIT
// The window as designed: texts, places and initial states of its controls, the menus, the
// labels' looks, the cell painting rule, the frames of the well and the preview pixel by pixel,
// and the counters' texts.
#include <QAction>
#include <QEnterEvent>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QResource>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "tests/form_fixture.h"
#include "tests/runtime_testing.h"

namespace {

constexpr rt::Color B = 0x000000;  // black
constexpr rt::Color W = 0xFFFFFF;  // white
constexpr rt::Color G = 0x808080;  // grey
// Marks a pixel that the drawing under test must leave alone.
constexpr rt::Color U = 0x123456;

struct Probe {
    int x, y;
    rt::Color colour;
};

// Pixel = round(twips / 15). The black well and the three boxes around it, which LiN draws first:
// the well covers columns 27..256 and rows 27..486; its boxes lie at 26..257 x 26..487, 23..260 x
// 23..490 and 21..262 x 21..492. A straight line leaves out its last pixel, so each box keeps one
// corner of its own colour at the far end of every line drawn over it.
const std::vector<Probe> kWellFrame = {
    // the black well
    {27, 27, B},
    {256, 486, B},
    {140, 250, B},
    {256, 27, B},
    {27, 486, B},
    // grey top and left, white right and bottom
    {26, 26, G},
    {26, 250, G},
    {26, 486, G},
    {26, 487, W},
    {140, 26, G},
    {256, 26, G},
    {257, 26, W},
    {257, 250, W},
    {257, 487, W},
    {140, 487, W},
    {25, 250, U},
    {24, 250, U},
    {140, 25, U},
    {140, 24, U},
    {258, 250, U},
    {259, 250, U},
    {140, 488, U},
    {140, 489, U},
    // white top and left, black right and bottom
    {23, 23, W},
    {23, 250, W},
    {23, 489, W},
    {23, 490, B},
    {140, 23, W},
    {259, 23, W},
    {260, 23, B},
    {260, 250, B},
    {260, 490, B},
    {140, 490, B},
    {22, 250, U},
    {140, 22, U},
    {261, 250, U},
    {140, 491, U},
    // black top and left, white right and bottom
    {21, 21, B},
    {21, 250, B},
    {21, 491, B},
    {21, 492, W},
    {140, 21, B},
    {261, 21, B},
    {262, 21, W},
    {262, 250, W},
    {262, 492, W},
    {140, 492, W},
    {20, 250, U},
    {140, 20, U},
    {263, 250, U},
    {140, 493, U},
};

// The window frame that LiN draws last, in a client area of 432 x 523: the outer box at 3..429 x
// 3..520, the inner one at 5..427 x 5..518. The inner white lines end 10 twips beyond their box, at
// pixels 428 and 519, and so cover its top-right and bottom-left corners.
const std::vector<Probe> kWindowFrame = {
    // black top and left, white right and bottom
    {3, 3, B},
    {3, 250, B},
    {3, 519, B},
    {3, 520, W},
    {200, 3, B},
    {428, 3, B},
    {429, 3, W},
    {429, 250, W},
    {429, 520, W},
    {200, 520, W},
    {2, 250, U},
    {200, 2, U},
    {430, 250, U},
    {200, 521, U},
    {0, 0, U},
    {431, 522, U},
    {4, 250, U},
    {200, 4, U},
    {428, 250, U},
    {200, 519, U},
    // white top and left, black right and bottom
    {5, 5, W},
    {5, 250, W},
    {5, 518, W},
    {5, 519, U},
    {200, 5, W},
    {427, 5, W},
    {428, 5, U},
    {427, 6, B},
    {427, 250, B},
    {427, 518, B},
    {200, 518, B},
    {6, 518, B},
    {6, 250, U},
    {200, 6, U},
    {426, 250, U},
    {200, 517, U},
};

// LI: the square covers columns 283..397 and rows 27..141; its boxes lie at 283..398 x
// 27..142, 280..402 x 23..145 and 278..403 x 21..146. The outermost black lines add 140
// twips where their box adds 150, so they stop two pixels short of its right side.
const std::vector<Probe> kPreviewFrame = {
    // the black square
    {284, 28, B},
    {397, 141, B},
    {340, 80, B},
    {397, 80, B},
    {340, 141, B},
    // black top and left, white right and bottom
    {283, 27, B},
    {283, 80, B},
    {283, 141, B},
    {283, 142, W},
    {340, 27, B},
    {397, 27, B},
    {398, 27, W},
    {398, 80, W},
    {398, 142, W},
    {340, 142, W},
    {282, 80, U},
    {281, 80, U},
    {399, 80, U},
    {401, 80, U},
    {340, 143, U},
    {340, 144, U},
    {340, 26, U},
    {340, 24, U},
    // white top and left, black right and bottom
    {280, 23, W},
    {280, 80, W},
    {280, 144, W},
    {280, 145, B},
    {340, 23, W},
    {401, 23, W},
    {402, 23, B},
    {402, 80, B},
    {402, 145, B},
    {340, 145, B},
    {279, 80, U},
    {340, 22, U},
    {402, 22, U},
    // black top and left, white right and bottom
    {278, 21, B},
    {278, 80, B},
    {278, 145, B},
    {278, 146, W},
    {340, 21, B},
    {401, 21, B},
    {402, 21, W},
    {403, 21, W},
    {403, 80, W},
    {403, 146, W},
    {340, 146, W},
    {277, 80, U},
    {404, 80, U},
    {340, 147, U},
    {340, 20, U},
};

const std::vector<Probe> kOutsidePreview = {{340, 80, U}, {283, 27, U}, {403, 146, U}};
const std::vector<Probe> kOutsideWellAndWindow = {{140, 250, U}, {26, 26, U}, {262, 492, U},
                                                  {5, 5, U},     {3, 3, U},   {429, 520, U}};

// The mouse comes over the control, which makes its pointer.
void PointAt(rt::Image& image) {
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(rt::WidgetOf(image), &enter);
}

}  // namespace

class WindowTest : public FormTest {
protected:
    void FillSurface(rt::Color colour) { rt::CanvasOf(*form).fill(colour | 0xFF000000u); }

    // `untouched` gives the colour expected where a probe says U.
    void ExpectProbes(const std::vector<Probe>& probes,
                      const std::function<rt::Color(int, int)>& untouched) {
        for (const Probe& p : probes) {
            const rt::Color want = p.colour == U ? untouched(p.x, p.y) : p.colour;
            EXPECT_EQ(Pixel(p.x, p.y), want) << "pixel (" << p.x << ", " << p.y << ")";
        }
    }
    void ExpectProbesOnSentinel(const std::vector<Probe>& probes) {
        ExpectProbes(probes, [](int, int) { return U; });
    }

    int CountNot(rt::Color colour) {
        int n = 0;
        for (int y = 0; y < Surface().height(); ++y)
            for (int x = 0; x < Surface().width(); ++x)
                if (Pixel(x, y) != colour) ++n;
        return n;
    }
};

TEST_F(WindowTest, EveryTextIsExact) {
    const auto tip = [](rt::Image& i) { return rt::WidgetOf(i)->toolTip(); };
    const auto text = [](rt::Label& l) { return rt::WidgetOf(l)->text(); };
    const auto caption = [](rt::MenuItem& m) { return rt::ActionOf(m)->text(); };
    const auto title = [](rt::Menu& m) { return rt::MenuOf(m)->title(); };
    const struct {
        const char* control;
        QString shown;
        const char* expected;
    } cases[] = {
        {"window", Window()->windowTitle(), "Varnel"},
        {"Ffile", title(form->Ffile), "文件(&f)"},
        {"OPE", caption(form->OPE), "开始（&O）"},
        {"Gotog", caption(form->Gotog), "续继(&J)"},
        {"SHOP", caption(form->SHOP), "停止（&S）"},
        {"ENDG", caption(form->ENDG), "结束（&E）"},
        {"Exite", caption(form->Exite), "退出(&X)"},
        {"ExiTg", title(form->ExiTg), "设置（&E)"},
        {"Fi", title(form->Fi), "速度级别（&F)"},
        {"OnE(0)", caption(form->OnE[0]), "1"},
        {"OnE(1)", caption(form->OnE[1]), "5"},
        {"OnE(2)", caption(form->OnE[2]), "10"},
        {"OnE(3)", caption(form->OnE[3]), "15"},
        {"OnE(4)", caption(form->OnE[4]), "20"},
        {"OnE(5)", caption(form->OnE[5]), "25"},
        {"OnE(6)", caption(form->OnE[6]), "30"},
        {"加", caption(form->加), "+(&J)"},
        {"减", caption(form->减), "-(&k)"},
        {"Image3", tip(form->Image3), "开始CTRL+O 或 ENTER"},
        {"Image4", tip(form->Image4), "停止CTRL+S"},
        {"Image8", tip(form->Image8), "续继CTRL+J"},
        {"Image7", tip(form->Image7), "结束CTRL+E 或 ESC"},
        {"Image9", tip(form->Image9), "退出CTRL+X"},
        {"Image5", tip(form->Image5), "速度级别加快CTRL+T"},
        {"Image6", tip(form->Image6), "速度级别减慢CTRL+R"},
        {"Label1", text(form->Label1), "级别"},
        {"Label3", text(form->Label3), "出现块数"},
        {"Label5", text(form->Label5), "删除行数"},
        {"Label7", text(form->Label7), "所得分数"},
        // The counters after Load: the level is set, the others are not yet.
        {"Label2", text(form->Label2), "1"},
        {"Label4", text(form->Label4), ""},
        {"Label6", text(form->Label6), ""},
        {"Label8", text(form->Label8), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.shown.toStdString(), c.expected) << c.control;
    EXPECT_EQ(std::string(form->Caption), "Varnel");
}

TEST_F(WindowTest, PictureButtonsAndTilesHaveTheirPlacesSizesAndStates) {
    constexpr int kAny = -1;  // a tile's place is not part of the design
    const struct {
        const char* control;
        rt::Image& image;
        int left, top, size;
        bool on;
        int hotX, hotY;  // kAny: a picture pointer whose hot spot is free
    } cases[] = {
        {"Image3", form->Image3, 4185, 2475, 480, true, kAny, kAny},
        {"Image4", form->Image4, 4680, 2475, 480, false, 16, 15},
        {"Image8", form->Image8, 4680, 2475, 480, false, kAny, kAny},
        {"Image7", form->Image7, 5175, 2475, 480, false, 0, 0},
        {"Image9", form->Image9, 5670, 2475, 480, true, kAny, kAny},
        {"Image5", form->Image5, 5130, 3015, 480, true, 12, 1},
        {"Image6", form->Image6, 5625, 3015, 480, false, 12, 1},
        {"Image2", form->Image2, kAny, kAny, 345, false, kAny, kAny},
        {"Image1(0)", form->Image1[0], kAny, kAny, 345, false, kAny, kAny},
        {"Image1(1)", form->Image1[1], kAny, kAny, 345, false, kAny, kAny},
        {"Image1(2)", form->Image1[2], kAny, kAny, 345, false, kAny, kAny},
        {"Image1(3)", form->Image1[3], kAny, kAny, 345, false, kAny, kAny},
        {"Image1(4)", form->Image1[4], kAny, kAny, 345, false, kAny, kAny},
        {"Image1(5)", form->Image1[5], kAny, kAny, 345, false, kAny, kAny},
        {"Image1(6)", form->Image1[6], kAny, kAny, 345, false, kAny, kAny},
        {"Image1(7)", form->Image1[7], kAny, kAny, 345, false, kAny, kAny},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        const QLabel* widget = rt::WidgetOf(c.image);
        EXPECT_EQ(c.image.Width(), c.size);
        EXPECT_EQ(c.image.Height(), c.size);
        EXPECT_EQ(widget->size(), QSize(c.size / 15, c.size / 15));
        if (c.left != kAny) {
            EXPECT_EQ(c.image.Left(), c.left);
            EXPECT_EQ(c.image.Top(), c.top);
            EXPECT_EQ(widget->pos(), QPoint(c.left / 15, c.top / 15));
        }
        // Buttons start enabled and shown, or neither; tiles are never shown.
        EXPECT_EQ(c.image.Visible(), c.on);
        EXPECT_EQ(widget->isHidden(), !c.on);
        if (c.size == 480) {
            EXPECT_EQ(c.image.Enabled(), c.on);
            EXPECT_EQ(widget->isEnabled(), c.on);
            // A hidden button's picture becomes a pixmap only once it shows.
            EXPECT_EQ(widget->pixmap().isNull(), !widget->isVisible());
        }
        if (c.hotX != kAny) {
            PointAt(c.image);
            EXPECT_FALSE(widget->cursor().pixmap().isNull());
            EXPECT_EQ(widget->cursor().hotSpot(), QPoint(c.hotX, c.hotY));
        }
    }
    for (rt::Image* button : {&form->Image3, &form->Image8, &form->Image9})
        PointAt(*button);
    EXPECT_EQ(rt::WidgetOf(form->Image3)->cursor().shape(), Qt::BusyCursor);
    EXPECT_FALSE(rt::WidgetOf(form->Image8)->cursor().pixmap().isNull());
    EXPECT_FALSE(rt::WidgetOf(form->Image9)->cursor().pixmap().isNull());

    EXPECT_FALSE(form->Timer1.Enabled());
    EXPECT_FALSE(rt::TimerOf(form->Timer1).isActive());
    EXPECT_EQ(form->Timer1.Interval(), 800);
}

TEST_F(WindowTest, LabelsStandInOneColumnInTheirFontAndColours) {
    const struct {
        const char* control;
        rt::Label& label;
        int top;
        rt::Color colour;
    } cases[] = {
        {"Label1", form->Label1, 3105, 0x0000FF}, {"Label2", form->Label2, 3690, 0xC00000},
        {"Label3", form->Label3, 4275, 0x00FF00}, {"Label4", form->Label4, 4770, 0xC00000},
        {"Label5", form->Label5, 5265, 0xFF00FF}, {"Label6", form->Label6, 5805, 0xC00000},
        {"Label7", form->Label7, 6390, 0xC00000}, {"Label8", form->Label8, 7020, 0xFFFFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        const QLabel* widget = rt::WidgetOf(c.label);
        EXPECT_EQ(c.label.Left(), 4275);
        EXPECT_EQ(c.label.Top(), c.top);
        EXPECT_EQ(widget->pos(), QPoint(4275 / 15, c.top / 15));
        EXPECT_FALSE(widget->isHidden());
        EXPECT_TRUE(widget->font().bold());
        EXPECT_EQ(widget->font().pixelSize(), 24);
        EXPECT_EQ(c.label.Font().name, "Times New Roman");
        EXPECT_EQ(widget->palette().color(QPalette::WindowText), rt::ToQColor(c.colour));
        EXPECT_EQ(c.label.ForeColor(), c.colour);
        EXPECT_FALSE(widget->autoFillBackground());
        EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus);
    }
}

namespace {

// The size of the ink: the box of the pixels that differ from the ground.
QSize InkOf(const QImage& image, QRgb ground) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != ground) ink |= QRect(x, y, 1, 1);
    return ink.size();
}

constexpr QRgb kGround = 0xFF336699;

// The ink of a text drawn in this font and colour.
QSize InkOf(const QString& text, const QFont& font, const QColor& colour) {
    QImage image(300, 80, QImage::Format_RGB32);
    image.fill(kGround);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(10, 50, text);
    painter.end();
    return InkOf(image, kGround);
}

// The family that fontconfig, as the desktop asks it, gives for a pattern.
std::string FontconfigFamily(const char* pattern) {
    QProcess match;
    match.start("fc-match", {"--format=%{family[0]}", pattern});
    if (!match.waitForFinished(10000) || match.exitCode() != 0) return "";
    return match.readAllStandardOutput().toStdString();
}

}  // namespace

// The counters' digits are in Times New Roman, or the face that stands in for it on this desktop;
// only the Chinese glyphs, which that face lacks, come from the CJK serif.
TEST_F(WindowTest, LabelsDrawLatinInTimesNewRomanAndChineseInTheCjkSerif) {
    const std::string times = FontconfigFamily("Times New Roman:bold");
    ASSERT_FALSE(times.empty()) << "fc-match gives no face for Times New Roman";
    form->Level = 40;
    form->Score = 9000;
    form->PrI();
    const struct {
        rt::Label& label;
        const char* text;
        std::string face;
    } cases[] = {
        {form->Label8, "9000", times},
        {form->Label2, "40", times},
        {form->Label1, "级别", "Noto Serif CJK SC"},
        {form->Label7, "所得分数", "Noto Serif CJK SC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QLabel* widget = rt::WidgetOf(c.label);
        ASSERT_EQ(widget->text().toStdString(), c.text);
        QImage shown(widget->size(), QImage::Format_RGB32);
        shown.fill(kGround);
        widget->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
        QFont face(QString::fromStdString(c.face));
        face.setPixelSize(24);
        face.setBold(true);
        const QSize want =
            InkOf(QString::fromUtf8(c.text), face, widget->palette().color(QPalette::WindowText));
        ASSERT_FALSE(want.isEmpty());
        // A pixel of leeway for where the text starts within a pixel.
        const QSize got = InkOf(shown, kGround);
        EXPECT_LE(std::abs(got.width() - want.width()), 1) << got.width() << " vs " << want.width();
        EXPECT_LE(std::abs(got.height() - want.height()), 1)
            << got.height() << " vs " << want.height();
    }
}

TEST_F(WindowTest, WindowHasItsCaptionAndAFixedClientArea) {
    EXPECT_EQ(form->ScaleWidth(), 6480);
    EXPECT_EQ(form->ScaleHeight(), 7845);
    EXPECT_EQ(Surface().size(), QSize(432, 523));
    EXPECT_EQ(Window()->centralWidget()->size(), QSize(432, 523));
    EXPECT_EQ(Window()->minimumSize(), Window()->maximumSize());
    EXPECT_EQ(Window()->size(), Window()->minimumSize());
    EXPECT_FALSE(Window()->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(Window()->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(Window()->windowFlags() & Qt::WindowCloseButtonHint);
}

// The desktop gets the window's icon in every size of the icon theme, to show it where it likes,
// once the window has come up, each pixel for pixel the installed desktop icon of its size and
// handed over from where its bitmap lies among the resources.
TEST_F(WindowTest, WindowIconComesInEveryThemeSize) {
    ASSERT_TRUE(SpinUntil([&] { return Window()->windowIcon().availableSizes().size() > 1; }));
    const QIcon icon = Window()->windowIcon();
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(),
              [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
    EXPECT_EQ(sizes,
              (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
    for (const QSize& size : sizes) {
        SCOPED_TRACE(size.width());
        const QString desktop =
            QStringLiteral(VARNEL_SOURCE_DIR "/assets/hicolor/%1x%1/apps/org.varnel.Varnel.png")
                .arg(size.width());
        const QImage handed = icon.pixmap(size).toImage();
        EXPECT_EQ(handed.convertToFormat(QImage::Format_ARGB32),
                  QImage(desktop).convertToFormat(QImage::Format_ARGB32));
        const QResource bitmap(size.width() == 32
                                   ? QStringLiteral(":/icon.bmp")
                                   : QStringLiteral(":/icon%1.bmp").arg(size.width()));
        ASSERT_TRUE(bitmap.isValid());
        EXPECT_TRUE(handed.constBits() > bitmap.data() &&
                    handed.constBits() < bitmap.data() + bitmap.size())
            << "decoded or copied, not handed over where it lies";
    }
}

TEST_F(WindowTest, MenusHoldTheirItemsInOrderWithTheirShortcutsAndStates) {
    const QList<QAction*> bar = Window()->menuBar()->actions();
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0]->menu(), rt::MenuOf(form->Ffile));
    EXPECT_EQ(bar[1]->menu(), rt::MenuOf(form->ExiTg));
    const QList<QAction*> settings = rt::MenuOf(form->ExiTg)->actions();
    ASSERT_EQ(settings.size(), 1);
    EXPECT_EQ(settings[0]->menu(), rt::MenuOf(form->Fi));

    const struct {
        const char* control;
        rt::MenuItem& item;
        const char* shortcut;
        bool enabled, visible, checked;
    } file[] =
        {
            {"OPE", form->OPE, "Ctrl+O", true, true, false},
            {"Gotog", form->Gotog, "Ctrl+J", false, true, false},
            {"SHOP", form->SHOP, "Ctrl+S", false, true, false},
            {"ENDG", form->ENDG, "Ctrl+E", false, true, false},
            {"ass", form->ass, "", true, true, false},
            {"Exite", form->Exite, "Ctrl+X", true, true, false},
        },
      speed[] = {
          {"OnE(0)", form->OnE[0], "", true, true, true},
          {"OnE(1)", form->OnE[1], "", true, true, false},
          {"OnE(2)", form->OnE[2], "", true, true, false},
          {"OnE(3)", form->OnE[3], "", true, true, false},
          {"OnE(4)", form->OnE[4], "", true, true, false},
          {"OnE(5)", form->OnE[5], "", true, true, false},
          {"OnE(6)", form->OnE[6], "", true, true, false},
          {"asss", form->asss, "", true, true, false},
          {"加", form->加, "Ctrl+T", true, true, false},
          {"减", form->减, "Ctrl+R", false, false, false},
      };
    const auto check = [](const QList<QAction*>& shown, const auto& items) {
        ASSERT_EQ(static_cast<std::size_t>(shown.size()), std::size(items));
        for (std::size_t i = 0; i < std::size(items); ++i) {
            const auto& c = items[i];
            SCOPED_TRACE(c.control);
            const QAction* action = rt::ActionOf(c.item);
            EXPECT_EQ(shown[static_cast<int>(i)], action);
            const bool separator = std::string(c.control).starts_with("ass");
            EXPECT_EQ(action->isSeparator(), separator);
            EXPECT_EQ(action->shortcut(), QKeySequence(QString(c.shortcut)));
            EXPECT_EQ(action->isEnabled(), c.enabled);
            EXPECT_EQ(action->isVisible(), c.visible);
            EXPECT_EQ(action->isChecked(), c.checked);
            EXPECT_EQ(c.item.Enabled(), c.enabled);
            EXPECT_EQ(c.item.Visible(), c.visible);
            EXPECT_EQ(c.item.Checked(), c.checked);
        }
    };
    check(rt::MenuOf(form->Ffile)->actions(), file);
    check(rt::MenuOf(form->Fi)->actions(), speed);
}

TEST_F(WindowTest, PaintCellPutsTheTileOnItsCell) {
    const rt::StdPicture& tile = form->Image1[3].Picture;
    const QImage picture = tile.data()->image.convertToFormat(Surface().format());
    // (c - 1) * 345 + 400 twips is pixel 23 * (c - 1) + 27, alike for rows.
    const struct {
        int c, r, x, y;
    } cases[] = {
        {1, 1, 27, 27},     {2, 1, 50, 27},   {5, 1, 119, 27},  {1, 2, 27, 50},
        {10, 20, 234, 464}, {13, 2, 303, 50}, {14, 3, 326, 73}, {16, 4, 372, 96},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell (" << c.c << ", " << c.r << ")");
        FillSurface(U);
        form->PaintCell(c.c, c.r, tile);
        EXPECT_EQ(Surface().copy(c.x, c.y, 23, 23), picture);
        EXPECT_EQ(CountNot(U), 23 * 23);  // nothing beside the cell
    }
}

TEST_F(WindowTest, EmptyTileErasesEveryTraceOfAPaintedCell) {
    for (int k = 1; k <= 7; ++k)
        for (const QPoint cell : {QPoint(7, 12), QPoint(15, 2)}) {
            SCOPED_TRACE(testing::Message() << "kind " << k << " at " << cell.x());
            FillSurface(U);
            form->PaintCell(cell.x(), cell.y(), form->Image1[k].Picture);
            form->PaintCell(cell.x(), cell.y(), form->Image2.Picture);
            const QRect r = CellRect(cell.x(), cell.y());
            int black = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (Pixel(x, y) == B) ++black;
            EXPECT_EQ(black, 529);
            EXPECT_EQ(CountNot(U), 529);
        }
}

TEST_F(WindowTest, CellSizeIsReadFromTheEmptyTileAtEachUse) {
    EXPECT_EQ(form->CellW(), 345);
    EXPECT_EQ(form->CellH(), 345);
    const rt::StdPicture empty = form->Image2.Picture;
    form->Image2.Picture = form->Image3.Picture;  // 480 twips
    EXPECT_EQ(form->CellW(), 480);
    EXPECT_EQ(form->CellH(), 480);
    form->Image2.Picture = empty;
    EXPECT_EQ(form->CellW(), 345);
}

TEST_F(WindowTest, LiNDrawsTheWellAndWindowFramesOnly) {
    FillSurface(U);
    form->LiN();
    ExpectProbesOnSentinel(kWellFrame);
    ExpectProbesOnSentinel(kWindowFrame);
    ExpectProbesOnSentinel(kOutsidePreview);
}

TEST_F(WindowTest, LIDrawsThePreviewFrameOnly) {
    FillSurface(U);
    form->LI();
    ExpectProbesOnSentinel(kPreviewFrame);
    ExpectProbesOnSentinel(kOutsideWellAndWindow);
}

TEST_F(WindowTest, ExposedWindowShowsTheFramesOverTheBackground) {
    rt::Expose(*form);
    const QImage& background = rt::BackgroundOf(*form).data()->image;
    ASSERT_GE(background.width(), 432);
    ASSERT_GE(background.height(), 523);
    const auto shows = [&](int x, int y) { return background.pixel(x, y) & 0xFFFFFFu; };
    ExpectProbes(kWellFrame, shows);
    ExpectProbes(kWindowFrame, shows);
    ExpectProbes(kPreviewFrame, shows);
    // No block, piece or preview before the first game.
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 20; ++r)
            EXPECT_TRUE(CellEmpty(c, r)) << c << ", " << r;
    for (int c = 13; c <= 16; ++c)
        for (int r = 1; r <= 5; ++r)
            EXPECT_TRUE(CellEmpty(c, r)) << c << ", " << r;
}

// Start-up decodes no background: the picture is the embedded bitmap's own bytes, and it holds
// only the part that the client area shows, which is exactly what the surface starts from.
TEST_F(WindowTest, TheBackgroundIsUsedWhereItLiesAndHoldsWhatShows) {
    const QResource embedded(":/background.bmp");
    ASSERT_TRUE(embedded.isValid());
    const QImage& background = rt::BackgroundOf(*form).data()->image;
    const uchar* from = embedded.data();
    EXPECT_GE(background.constBits(), from);
    EXPECT_LT(background.constBits(), from + embedded.size());
    EXPECT_EQ(background.size(), Surface().size());
    EXPECT_EQ(background, QImage(":/background.bmp").convertToFormat(background.format()));
}

// Nor any tile: each picture is its embedded bitmap's own bytes, the same pixels a decoder gives.
TEST_F(WindowTest, TheTilesAreUsedWhereTheyLie) {
    for (int k = 0; k <= 8; ++k) {
        const QString name = k < 8 ? QStringLiteral(":/tile%1.bmp").arg(k) : ":/empty.bmp";
        SCOPED_TRACE(name.toStdString());
        const QResource embedded(name);
        ASSERT_TRUE(embedded.isValid());
        rt::Image& tile = k < 8 ? form->Image1[k] : form->Image2;
        const QImage& image = rt::PictureOf(tile).data()->image;
        EXPECT_GE(image.constBits(), embedded.data());
        EXPECT_LT(image.constBits(), embedded.data() + embedded.size());
        EXPECT_EQ(image, QImage(name).convertToFormat(image.format()));
    }
}

TEST_F(WindowTest, PrIShowsTheCountersAsPlainDigits) {
    const auto labels = [this] {
        return std::vector<std::string>{form->Label2.Caption(), form->Label4.Caption(),
                                        form->Label6.Caption(), form->Label8.Caption()};
    };
    using Texts = std::vector<std::string>;
    EXPECT_EQ(labels(), (Texts{"1", "", "", ""}));
    form->End();
    EXPECT_EQ(labels(), (Texts{"1", "0", "0", "0"}));

    form = std::make_unique<Form1>();
    form->Load();
    form->LevelUp();
    EXPECT_EQ(labels(), (Texts{"2", "0", "0", "0"}));
    form->LevelPreset(6);
    EXPECT_EQ(labels(), (Texts{"30", "0", "0", "0"}));

    form->Level = 41;
    form->Pieces = 1234;
    form->Lines = 20;
    form->Score = 1000050;
    form->PrI();
    EXPECT_EQ(labels(), (Texts{"41", "1234", "20", "1000050"}));
}
