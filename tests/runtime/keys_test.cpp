// SPDX-License-Identifier: MIT
// Keys: Qt's keys as virtual-key codes, real presses reaching KeyDown with nothing taking the
// focus, and the keys after a lone Alt or a closed menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>
#include <QTest>
#include <QWindow>

#include <vector>

#include "tests/event_loop.h"
#include "tests/runtime/small_form.h"
#include "window/runtime/form/image.h"
#include "window/runtime/form/key_codes.h"
#include "window/runtime/form/label.h"
#include "window/runtime/form/menu.h"
#include "window/runtime/form/virtual_key.h"

namespace {

TEST(Keys, QtKeysMapToVirtualKeyCodes) {
    const struct {
        int qtKey;
        int code;
    } cases[] = {
        {Qt::Key_Return, 13},  {Qt::Key_Enter, 13},   {Qt::Key_Escape, 27}, {Qt::Key_Left, 37},
        {Qt::Key_Up, 38},      {Qt::Key_Right, 39},   {Qt::Key_Down, 40},   {Qt::Key_Space, 32},
        {Qt::Key_A, 'A'},      {Qt::Key_Z, 'Z'},      {Qt::Key_0, '0'},     {Qt::Key_9, '9'},
        {Qt::Key_F1, 112},     {Qt::Key_F12, 123},    {Qt::Key_Tab, 9},     {Qt::Key_Shift, 16},
        {Qt::Key_Control, 17}, {Qt::Key_VolumeUp, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::VirtualKey(c.qtKey), c.code) << c.qtKey;
}

TEST(Keys, RealKeyPressesReachKeyDownWithTheirCodeAndNothingTakesTheFocus) {
    TestForm form(600, 450);
    rt::Image button(form);
    button.Picture = SolidPicture(20, 10, 0xFF0000);
    rt::Label label(form);
    label.Caption = "Level";
    form.ShowActive();
    QWidget* focus = QApplication::focusWidget();

    // The modifier keys arrive as keys of their own; they never change the other key's code.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::vector<int> codes;
    } cases[] = {
        {Qt::Key_Left, Qt::NoModifier, {37}},          {Qt::Key_Left, Qt::ShiftModifier, {16, 37}},
        {Qt::Key_Up, Qt::ControlModifier, {17, 38}},   {Qt::Key_Right, Qt::NoModifier, {39}},
        {Qt::Key_Down, Qt::NoModifier, {40}},          {Qt::Key_Return, Qt::NoModifier, {13}},
        {Qt::Key_Enter, Qt::KeypadModifier, {13}},     {Qt::Key_Escape, Qt::NoModifier, {27}},
        {Qt::Key_Space, Qt::NoModifier, {32}},         {Qt::Key_A, Qt::NoModifier, {65}},
        {Qt::Key_A, Qt::ShiftModifier, {16, 65}},      {Qt::Key_7, Qt::NoModifier, {55}},
        {Qt::Key_F1, Qt::NoModifier, {112}},           {Qt::Key_Tab, Qt::NoModifier, {9}},
        {Qt::Key_Backtab, Qt::ShiftModifier, {16, 9}}, {Qt::Key_VolumeUp, Qt::NoModifier, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        form.keys.clear();
        QTest::keyClick(form.Window()->windowHandle(), c.key, c.modifiers);
        EXPECT_EQ(form.keys, c.codes);
        EXPECT_EQ(QApplication::focusWidget(), focus);
    }

    // A held key repeats.
    form.keys.clear();
    QWindow* window = form.Window()->windowHandle();
    qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    for (int i = 0; i < 3; ++i)
        qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, {}, true);
    qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    EXPECT_EQ(form.keys, (std::vector<int>{40, 40, 40, 40}));
}

// A lone Alt press must not put the menu bar in charge of the keys: Esc, the arrows and Enter after
// it still reach KeyDown. The access keys open their menus, and a closed menu gives the keys back.
TEST(Keys, KeysAfterALoneAltOrAClosedMenuStillReachKeyDown) {
    TestForm form(600, 450);
    rt::Menu game(form, "&Game");
    rt::MenuItem start(game, "&Start", "Ctrl+O");
    int starts = 0;
    start.Click = [&] { ++starts; };
    form.ShowActive();
    QWindow* window = form.Window()->windowHandle();
    const auto loneAlt = [&] {
        QTest::keyClick(window, Qt::Key_Alt, Qt::AltModifier);
        form.keys.clear();
    };

    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Left, Qt::Key_Return, Qt::Key_Down}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        loneAlt();
        QTest::keyClick(window, key);
        EXPECT_EQ(form.keys, std::vector<int>{rt::VirtualKey(key)});
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }

    loneAlt();
    QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(starts, 1);

    QTest::keyClick(window, Qt::Key_G, Qt::AltModifier);
    ASSERT_TRUE(SpinUntil([&] { return QApplication::activePopupWidget() != nullptr; }));
    QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(SpinUntil([&] { return QApplication::activePopupWidget() == nullptr; }));
    form.keys.clear();
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(form.keys, std::vector<int>{27});
}

}  // namespace
