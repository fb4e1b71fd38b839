// SPDX-License-Identifier: MIT
// A form: one top-level window with a menu bar above a client area measured in twips.
//
// Drawing is immediate, as the program sees it. The form owns a surface the size of the client
// area; Line and PaintPicture draw into it at once. Whenever the system exposes the window (first
// show, restore after minimize, uncovering), the exposed part shows the background picture with
// what Paint draws over it, as if it were reset and Paint's drawing carried out. In fact the
// drawing calls of an exposure's Paint are kept and compared with the last Paint's, and only
// where they differ is the part reset and drawn again (paint/repainter.h). Labels and picture
// buttons are child controls above the surface. No child takes the keyboard focus: every key
// reaches KeyDown.
//
// Pixels that Line covers, with p = ToPixels(t) for each corner coordinate:
//  - a straight line runs from the first point to the second and leaves out its last pixel,
//    so a line of length 0 draws nothing;
//  - a box outline covers both corners: columns p(x1)..p(x2), rows p(y1)..p(y2);
//  - a filled box covers columns p(x1)..p(x2) - 1 and rows p(y1)..p(y2) - 1, so a filled box
//    of ten cells' width covers exactly ten tiles;
//  - corners given in either order describe the same box.
#pragma once

#include <memory>
#include <string>

#include "window/runtime/form/property.h"
#include "window/runtime/paint/geometry.h"
#include "window/runtime/paint/picture.h"

namespace rt {

// Flag bits of Line.
inline constexpr int LineColor = 0x02;  // the colour argument is used, else the fore colour
inline constexpr int LineFrom = 0x04;   // the first point is given
inline constexpr int LineStep = 0x08;   // the second point is an offset from the first
inline constexpr int LineBox = 0x10;    // a box outline
inline constexpr int LineFill = 0x20;   // a box filled with the drawing colour

class Form {
public:
    Form();
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Property<std::string> Caption;
    Property<StdPicture> Icon;
    // A further size of Icon, for the desktop to choose from where it shows the window's icon
    // larger or smaller (a task switcher, a panel); Icon stays the window's own.
    void AddIconSize(const StdPicture& picture);
    Property<StdPicture> Picture;  // the background, shown at its own size from the top-left
    Property<Color> ForeColor;
    // The window's top edge on the screen, in twips. Set before the window manager has placed
    // the window, it takes effect once the window is mapped.
    Property<int> Top;
    // The client area, in twips. The border is fixed single: the window can be neither resized
    // nor maximized by the user.
    ReadOnlyProperty<int> ScaleWidth;
    ReadOnlyProperty<int> ScaleHeight;
    void SetClientSize(int widthTwips, int heightTwips);

    void Show();
    // Closes the window; the program ends with it, as with the close button.
    void Unload();

    void Line(int flags, int x1, int y1, int x2, int y2, Color color = vbBlack);
    // Copies the picture at its own size, opaque, with its top-left corner at (x, y).
    void PaintPicture(const StdPicture& picture, int x, int y);

    // Events.
    virtual void Load() {}
    virtual void Paint() {}
    virtual void KeyDown(int keyCode) { (void)keyCode; }

    // For assistive tools: the names of the client area and of the menu bar.
    Property<std::string> ClientAreaName;
    Property<std::string> MenuBarName;
    // Asked for only while a tool listens, so that they cost nothing otherwise. The client
    // area's description, and the status line, a child of the window.
    virtual std::string ClientAreaDescription() { return {}; }
    virtual std::string StatusLine() { return {}; }
    // The window's description, which a screen reader gives when asked where its user is. Its
    // changes are not told: Orca speaks a new description of the focused window at once (Orca
    // 43 fails in the attempt), which during play would be a word at every piece.
    virtual std::string WindowDescription() { return {}; }
    // What a letter key pressed alone answers to a tool's user, spoken at once; the key then
    // goes no further. Empty text leaves the key to KeyDown, as does any key while no tool
    // listens. lastNews is the news last spoken, empty before any; answers are not news.
    virtual std::string Answer(int keyCode, const std::string& lastNews) {
        (void)keyCode;
        (void)lastNews;
        return {};
    }
    // Asked after each event's handler has finished: what it changed, to be announced at
    // once, or empty text when there is nothing to say. The form keeps what it last told.
    virtual std::string News() { return {}; }

    struct Native;
    Native& native() { return *native_; }

private:
    std::unique_ptr<Native> native_;
};

}  // namespace rt
