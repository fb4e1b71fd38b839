// SPDX-License-Identifier: MIT
// The window as it stands before any handler runs.
#include "window/form1.h"

#include "window/runtime/paint/picture.h"

namespace {

// One row of the button table. The member pointer names a control without an object; the
// constructor binds it with this->*.
struct ButtonPlace {
    rt::Image Form1::*button;
    int left, top;
    const char* picture;
    const char* toolTip;
    const char* name;  // for assistive tools: the command
    const char* keys;  // and its keys in words
    bool on;
};

struct LabelPlace {
    rt::Label Form1::*label;
    const char* caption;
    rt::Color color;
    int top;
};

// All eight labels share this left edge, so a row gives only its top.
constexpr int kLabelLeft = 4275;

}  // namespace

Form1::Form1() {
    Caption = "Varnel";
    // The background before the size, so that the client area starts out showing it.
    Picture = rt::LoadPicture(":/background.bmp");
    SetClientSize(6480, 7845);
    ForeColor = rt::vbBlack;
    Icon = rt::LoadPicture(":/icon.bmp");
    for (int size : {16, 48, 64, 128, 256})
        AddIconSize(rt::LoadPicture(":/icon" + std::to_string(size) + ".bmp"));

    // The index is the block's kind as the board stores it: PaintBlocks draws a cell holding 3
    // with Image1[3], so tile numbers and board values must stay in step.
    for (int k = 0; k < 8; ++k) {
        Image1[k].Picture = rt::LoadPicture(":/tile" + std::to_string(k) + ".bmp");
        Image1[k].Visible = false;
    }
    // CellW and CellH read this control's size, so the positions of the cells and the extent of
    // the well's frame follow it.
    Image2.Picture = rt::LoadPicture(":/empty.bmp");
    Image2.Visible = false;

    // Stop and continue share one place, 4680 by 2475, so at most one of them may show at a time;
    // both start off.
    const ButtonPlace buttons[] = {
        {&Form1::Image3, 4185, 2475, ":/start.png", "开始CTRL+O 或 ENTER", "开始",
         "回车键，或控制键加 O", true},
        {&Form1::Image4, 4680, 2475, ":/stop.png", "停止CTRL+S", "停止", "控制键加 S", false},
        {&Form1::Image8, 4680, 2475, ":/continue.png", "续继CTRL+J", "续继", "控制键加 J", false},
        {&Form1::Image7, 5175, 2475, ":/end.png", "结束CTRL+E 或 ESC", "结束",
         "Esc 键，或控制键加 E", false},
        {&Form1::Image9, 5670, 2475, ":/exit.png", "退出CTRL+X", "退出", "控制键加 X", true},
        {&Form1::Image5, 5130, 3015, ":/faster.png", "速度级别加快CTRL+T", "速度级别加快",
         "控制键加 T", true},
        {&Form1::Image6, 5625, 3015, ":/slower.png", "速度级别减慢CTRL+R", "速度级别减慢",
         "控制键加 R", false},
    };
    for (const ButtonPlace& b : buttons) {
        rt::Image& button = this->*b.button;
        button.Left = b.left;
        button.Top = b.top;
        button.Picture = rt::LoadPicture(b.picture);
        button.ToolTipText = b.toolTip;
        button.AccessibleName = b.name;
        button.AccessibleDescription = b.keys;
        button.Enabled = b.on;
        button.Visible = b.on;
    }
    const rt::Pointer hand = rt::Pointer::Custom(rt::LoadPicture(":/cur_hand.png"), 12, 1);
    Image3.MousePointer = rt::Pointer::ArrowHourglass();
    Image4.MousePointer = rt::Pointer::Custom(rt::LoadPicture(":/cur_stop.png"), 16, 15);
    Image8.MousePointer = rt::Pointer::Custom(rt::LoadPicture(":/cur_continue.png"), 15, 28);
    Image7.MousePointer = rt::Pointer::Custom(rt::LoadPicture(":/cur_end.png"), 0, 0);
    Image9.MousePointer = rt::Pointer::Custom(rt::LoadPicture(":/cur_exit.png"), 15, 15);
    Image5.MousePointer = hand;
    Image6.MousePointer = hand;

    // The even labels carry placeholder text until PrI writes the level, pieces, rows and score
    // over it.
    const LabelPlace labels[] = {
        {&Form1::Label1, "级别", 0x0000FF, 3105},     {&Form1::Label2, "Label2", 0xC00000, 3690},
        {&Form1::Label3, "出现块数", 0x00FF00, 4275}, {&Form1::Label4, "Label4", 0xC00000, 4770},
        {&Form1::Label5, "删除行数", 0xFF00FF, 5265}, {&Form1::Label6, "Label6", 0xC00000, 5805},
        {&Form1::Label7, "所得分数", 0xC00000, 6390}, {&Form1::Label8, "Label8", 0xFFFFFF, 7020},
    };
    for (const LabelPlace& l : labels) {
        rt::Label& label = this->*l.label;
        label.Font = rt::Font{"Times New Roman", 18, true};
        label.ForeColor = l.color;
        label.Caption = l.caption;
        label.Left = kLabelLeft;
        label.Top = l.top;
    }
    Label1.LabelFor(Label2);
    Label3.LabelFor(Label4);
    Label5.LabelFor(Label6);
    Label7.LabelFor(Label8);
    ClientAreaName = "井";
    MenuBarName = "菜单栏";

    // The menu matches the buttons whose row says false: continue, stop, end and slower start
    // disabled.
    Gotog.Enabled = false;
    SHOP.Enabled = false;
    ENDG.Enabled = false;
    OnE[0].Checked = true;
    减.Enabled = false;
    减.Visible = false;

    // Tick requires a started game, with Score and Pieces set, so the timer has to stay off until
    // then.
    Timer1.Enabled = false;
    Timer1.Interval = 800;

    // A menu item and its button get the same handler, so both routes run one command. The
    // handlers hold this, so the form must stay at its address.
    OPE.Click = Image3.Click = [this] { Start(); };
    SHOP.Click = Image4.Click = [this] { Stop(); };
    Gotog.Click = Image8.Click = [this] { Continue(); };
    ENDG.Click = Image7.Click = [this] { End(); };
    Exite.Click = Image9.Click = [this] { Exit(); };
    加.Click = Image5.Click = [this] { LevelUp(); };
    减.Click = Image6.Click = [this] { LevelDown(); };
    // Captured by value, i stays fixed in each handler. LevelPreset gets the index, not the level:
    // the item reading 15 passes 3.
    for (int i = 0; i < 7; ++i)
        OnE[i].Click = [this, i] { LevelPreset(i); };
    Timer1.Tick = [this] { Tick(); };
}
