// SPDX-License-Identifier: MIT
// Picture buttons: clicks under their rules, size, tool tip and pointer, and a pixmap and a
// cursor made only when they are needed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include "tests/runtime/small_form.h"
#include "tests/runtime_testing.h"
#include "window/runtime/form/image.h"
#include "window/runtime/form/pointer.h"

namespace {

// A double-click clicks once: on a button whose command swaps it for another (Stop for Continue),
// a second click would run the other command at once.
TEST(Image, ClicksOnceOnALeftClickInsideWhileEnabledAndVisible) {
    TestForm form(600, 450);
    rt::Image button(form);
    button.Picture = SolidPicture(20, 10, 0xFF0000);
    button.Left = 150;
    button.Top = 150;
    int clicks = 0;
    button.Click = [&] { ++clicks; };
    form.ShowActive();
    QLabel* label = rt::WidgetOf(button);
    ASSERT_EQ(label->geometry(), QRect(10, 10, 20, 10));

    const QPoint inside(5, 5), outside(25, 5);
    enum How { Once, DoubleClick, TwoClicks };
    const struct {
        const char* name;
        bool enabled, visible;
        Qt::MouseButton mouse;
        QPoint release;
        How how;
        int clicks;
    } cases[] = {
        {"enabled and visible", true, true, Qt::LeftButton, inside, Once, 1},
        {"disabled", false, true, Qt::LeftButton, inside, Once, 0},
        {"hidden", true, false, Qt::LeftButton, inside, Once, 0},
        {"right button", true, true, Qt::RightButton, inside, Once, 0},
        {"released outside", true, true, Qt::LeftButton, outside, Once, 0},
        {"double-click", true, true, Qt::LeftButton, inside, DoubleClick, 1},
        {"double-click while disabled", false, true, Qt::LeftButton, inside, DoubleClick, 0},
        {"two separate clicks", true, true, Qt::LeftButton, inside, TwoClicks, 2},
        {"enabled and visible again", true, true, Qt::LeftButton, inside, Once, 1},
    };
    QWindow* window = form.Window()->windowHandle();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        button.Enabled = c.enabled;
        button.Visible = c.visible;
        clicks = 0;
        // Through the window, so that the press lands on whatever is under it.
        const QPoint press = label->mapTo(form.Window(), inside);
        if (c.how == DoubleClick) {
            QTest::mouseDClick(window, c.mouse, {}, press);
        } else {
            for (int i = 0; i < (c.how == TwoClicks ? 2 : 1); ++i) {
                QTest::mousePress(window, c.mouse, {}, press);
                QTest::mouseRelease(window, c.mouse, {}, label->mapTo(form.Window(), c.release));
            }
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST(Image, SizeInTwipsFollowsThePicture) {
    TestForm form(600, 450);
    rt::Image button(form);
    EXPECT_EQ(button.Width(), 0);
    EXPECT_EQ(button.Height(), 0);
    button.Picture = SolidPicture(20, 10, 0xFF0000);
    EXPECT_EQ(button.Width(), 300);
    EXPECT_EQ(button.Height(), 150);
    EXPECT_EQ(rt::WidgetOf(button)->size(), QSize(20, 10));
    button.Picture = SolidPicture(3, 7, 0x00FF00);
    EXPECT_EQ(button.Width(), 45);
    EXPECT_EQ(button.Height(), 105);
    EXPECT_EQ(rt::WidgetOf(button)->size(), QSize(3, 7));
}

TEST(Image, ShowsItsToolTip) {
    TestForm form(600, 450);
    rt::Image button(form);
    button.Picture = SolidPicture(20, 10, 0xFF0000);
    button.ToolTipText = "Start a game";
    form.ShowActive();
    QLabel* label = rt::WidgetOf(button);
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), label->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(label, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Start a game");
    QToolTip::hideText();
}

TEST(Image, CarriesItsOwnPointer) {
    TestForm form(600, 450);
    rt::Image button(form);
    QLabel* label = rt::WidgetOf(button);
    const auto pointAt = [label] {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(label, &enter);
    };

    button.MousePointer = rt::Pointer::ArrowHourglass();
    pointAt();
    EXPECT_EQ(label->cursor().shape(), Qt::BusyCursor);

    // A pointer given while the mouse is elsewhere shows when it comes over the control.
    button.MousePointer = rt::Pointer::Custom(SolidPicture(16, 12, 0x00FF00), 3, 5);
    pointAt();
    EXPECT_EQ(label->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(label->cursor().hotSpot(), QPoint(3, 5));
    EXPECT_EQ(label->cursor().pixmap().size(), QSize(16, 12));
    EXPECT_EQ(label->cursor().pixmap().toImage().pixel(0, 0) & 0xFFFFFF, 0x00FF00u);

    button.MousePointer = rt::Pointer::Default();
    pointAt();
    EXPECT_EQ(label->cursor().shape(), Qt::ArrowCursor);
}

// A picture becomes a pixmap when it first shows, and a pointer a cursor when the mouse first
// comes over the control: a tile that never shows costs neither. What shows is always the
// picture given last.
TEST(Image, MakesItsPixmapWhenItShowsAndItsCursorWhenPointedAt) {
    TestForm form(600, 450);
    rt::Image button(form);
    QLabel* label = rt::WidgetOf(button);
    button.Picture = SolidPicture(20, 10, 0xFF0000);
    button.MousePointer = rt::Pointer::Custom(SolidPicture(16, 12, 0x00FF00), 3, 5);
    button.Visible = false;
    form.ShowActive();
    EXPECT_TRUE(label->pixmap().isNull());
    EXPECT_FALSE(label->testAttribute(Qt::WA_SetCursor));
    const auto shows = [label](QRgb rgb) {
        return !label->pixmap().isNull() &&
               label->pixmap().toImage().pixel(0, 0) == (rgb | 0xFF000000u);
    };

    // Given anew while hidden, it shows the new picture.
    button.Picture = SolidPicture(20, 10, 0x0000FF);
    button.Visible = true;
    EXPECT_TRUE(shows(0x0000FF));
    // Given anew while shown, at once.
    button.Picture = SolidPicture(20, 10, 0x00FFFF);
    EXPECT_TRUE(shows(0x00FFFF));
    button.Visible = false;
    button.Picture = SolidPicture(20, 10, 0xFFFF00);
    button.Visible = true;
    EXPECT_TRUE(shows(0xFFFF00));

    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(label, &enter);
    EXPECT_EQ(label->cursor().hotSpot(), QPoint(3, 5));
}

}  // namespace
