// SPDX-License-Identifier: MIT
// Menus: shortcuts act only while their item is enabled and visible, check marks belong to the
// program, and captions, separators and submenus build the menu bar in order.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include "tests/runtime/small_form.h"
#include "tests/runtime_testing.h"
#include "window/runtime/form/menu.h"

namespace {

TEST(Menu, AShortcutClicksOnlyWhileItsItemIsEnabledAndVisible) {
    TestForm form(600, 450);
    rt::Menu game(form, "&Game");
    rt::MenuItem start(game, "&Start", "Ctrl+N");
    int clicks = 0;
    start.Click = [&] { ++clicks; };
    form.ShowActive();

    const struct {
        bool enabled, visible;
        int clicks;
    } cases[] = {
        {true, true, 1},   {false, true, 0}, {true, false, 0},
        {false, false, 0}, {true, true, 1},  // and back again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "enabled " << c.enabled << " visible " << c.visible);
        start.Enabled = c.enabled;
        start.Visible = c.visible;
        clicks = 0;
        QTest::keyClick(form.Window()->windowHandle(), Qt::Key_N, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST(Menu, TheCheckMarkBelongsToTheProgram) {
    TestForm form(600, 450);
    rt::Menu level(form, "&Level");
    rt::MenuItem fast(level, "&Fast");
    QAction* action = rt::ActionOf(fast);
    int clicks = 0;
    fast.Click = [&] { ++clicks; };

    EXPECT_FALSE(fast.Checked());
    EXPECT_FALSE(action->isChecked());
    fast.Checked = true;
    EXPECT_TRUE(action->isChecked());
    action->trigger();  // a checkable item would toggle itself
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(fast.Checked());
    EXPECT_TRUE(action->isChecked());
    fast.Checked = false;
    EXPECT_FALSE(action->isChecked());
    action->trigger();
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(fast.Checked());
    EXPECT_FALSE(action->isChecked());

    // What the Click handler sets is what shows.
    fast.Click = [&] { fast.Checked = !fast.Checked; };
    action->trigger();
    EXPECT_TRUE(fast.Checked());
    EXPECT_TRUE(action->isChecked());
    action->trigger();
    EXPECT_FALSE(fast.Checked());
    EXPECT_FALSE(action->isChecked());
}

TEST(Menu, CaptionsSeparatorsAndSubmenusBuildTheMenuBarInOrder) {
    TestForm form(600, 450);
    rt::Menu game(form, "&Game");
    rt::MenuItem start(game, "&Start");
    rt::MenuItem line(game, "-");
    rt::Menu speed(game, "S&peed");
    rt::MenuItem faster(speed, "&Faster");

    const QList<QAction*> bar = form.Window()->menuBar()->actions();
    ASSERT_EQ(bar.size(), 1);
    EXPECT_EQ(bar[0]->text(), "&Game");
    const QList<QAction*> items = rt::MenuOf(game)->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0], rt::ActionOf(start));
    EXPECT_EQ(start.Caption(), "&Start");
    EXPECT_FALSE(items[0]->isSeparator());
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2]->menu(), rt::MenuOf(speed));
    EXPECT_EQ(rt::MenuOf(speed)->actions(), QList<QAction*>{rt::ActionOf(faster)});

    // The client area lies below the menu bar and has the size in twips it was given.
    form.ShowActive();
    EXPECT_EQ(rt::SurfaceOf(form)->size(), QSize(40, 30));
    EXPECT_EQ(rt::SurfaceOf(form)->y(), form.Window()->menuBar()->geometry().bottom() + 1);
    EXPECT_EQ(form.ScaleWidth(), 600);
    EXPECT_EQ(form.ScaleHeight(), 450);
}

}  // namespace
