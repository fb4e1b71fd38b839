// SPDX-License-Identifier: MIT
// The speed level: one step up or down, or one of seven presets. Every level command ends the
// current game; the new level applies to the game that the next Start begins.
#include "window/form1.h"

namespace {

constexpr int kTopLevel = 40;

// The level controls match the level just set: the menu item and the picture button of each
// level step are on only while the level can still move that way.
void MatchLevelControls(Form1& f) {
    const bool slower = f.Level > 1;
    f.Image6.Enabled = f.Image6.Visible = slower;
    f.减.Enabled = f.减.Visible = slower;
    const bool faster = f.Level < kTopLevel;
    f.Image5.Enabled = f.Image5.Visible = faster;
    f.加.Enabled = f.加.Visible = faster;
}

}  // namespace

void Form1::LevelUp() {
    if (Level < kTopLevel) Level = Level + 1;
    MatchLevelControls(*this);
    End();
}

void Form1::LevelDown() {
    if (Level > 1) Level = Level - 1;
    MatchLevelControls(*this);
    End();
}

void Form1::LevelPreset(int index) {
    for (int i = 0; i < 7; ++i)
        OnE[i].Checked = false;
    OnE[index].Checked = true;
    End();
    Level = index * 5;
    if (Level == 0) Level = 1;
    LevelUp();
    LevelDown();
}
