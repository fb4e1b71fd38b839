// SPDX-License-Identifier: MIT
// The texts a font check walks are those the window holds: every label's caption, every tool
// tip, every menu's title and item, hidden ones too, so that none is left out by a list kept
// beside the window.
#include <gtest/gtest.h>

#include <string>

#include "tests/runtime/small_form.h"
#include "window/runtime/form/image.h"
#include "window/runtime/form/label.h"
#include "window/runtime/form/menu.h"
#include "window/runtime/start/font_coverage.h"

namespace {

TEST(ShownText, IsEveryCaptionToolTipAndMenuText) {
    TestForm form(600, 450);
    rt::Label level(form);
    level.Caption = "级别";
    rt::Image tile(form);  // no tool tip
    rt::Image stop(form);
    stop.ToolTipText = "停止";
    stop.Visible = false;
    rt::Label score(form);
    score.Caption = "450";
    rt::Menu file(form, "文件(&f)");
    rt::MenuItem start(file, "开始（&O）", "Ctrl+O");
    rt::MenuItem line(file, "-");  // a separator, which shows no text
    rt::Menu settings(form, "设置");
    rt::Menu speed(settings, "速度");
    rt::MenuItem faster(speed, "+(&J)");
    rt::MenuItem slower(speed, "-(&k)");
    slower.Visible = false;
    slower.Enabled = false;
    rt::MenuItem last(settings, "末");
    EXPECT_EQ(rt::ShownText(form), "级别450停止文件(&f)开始（&O）设置速度+(&J)-(&k)末");
}

}  // namespace
