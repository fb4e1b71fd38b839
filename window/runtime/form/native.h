// SPDX-License-Identifier: MIT
// The Qt side of the runtime's controls, for the runtime's own files and for tests that drive
// the real widgets. The game never includes this header.
#pragma once

#include <QAccessible>
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>

#include "window/runtime/form/form.h"
#include "window/runtime/form/image.h"
#include "window/runtime/form/label.h"
#include "window/runtime/form/menu.h"
#include "window/runtime/form/timer.h"
#include "window/runtime/paint/picture_data.h"
#include "window/runtime/paint/raster.h"
#include "window/runtime/paint/repainter.h"

namespace rt {

class FormWindow;
class Surface;
class AccessibleNode;

struct Form::Native {
    explicit Native(Form& form);
    ~Native();

    // What a system exposure does: resets the exposed part of the surface to the background
    // and raises Paint. Without an argument the whole surface is exposed.
    void Expose();
    void Expose(const QRect& exposed);
    // Moves the window to the pending Top, once the window manager has placed it.
    void ApplyTop();
    // Hands the window its icon. The further sizes wait until the window is mapped: the desktop
    // shows them only later, as in a task switcher, and Qt's copying their pixels for the X
    // server would hold back the first frame.
    // Economy: the start to the first frame costs 109.6 M instructions where handing over the
    // sizes as each was added cost 110.9 M, 109.8 M where 111.1 M at ratio 2 (callgrind on
    // varnel_probe startup; 118.4 M and 120.1 M while the sizes were PNGs decoded for it).
    void ApplyIcon();
    // Says once on stderr that the window, which keeps its fixed size, is larger than its screen
    // at the device pixel ratio in force, and part of it lies off the screen.
    void TellIfLargerThanScreen();
    // Gives the client area a new size in pixels and resets it to the background.
    void Resize(int width, int height);
    // Copies the background into the area of the canvas, and the back colour where it does not
    // reach.
    void Reset(const QRect& area);

    // Makes the objects that only assistive tools see, and follows whether a tool listens.
    void Accessible();
    // Runs the program's handler of an event, a key's, a tick's or a click's. Its changes to the
    // canvas are asked of Qt together once it has finished, and then Handled runs.
    template <typename Handler>
    void Handle(Handler&& handler) {
        repaint.Hold();
        handler();
        repaint.Release();
        Handled();
    }
    // What the runtime does after each event's handler, once it has finished: while a tool
    // listens, speaks the form's news and tells of a new status line. Nothing while none does.
    void Handled();
    // Takes what the form would tell now as already told: a tool that starts listening hears
    // only what changes afterwards.
    void Listen();
    // Speaks the text at once, through the notice.
    void Announce(const std::string& text);
    // Answers a letter key pressed without modifiers while a tool listens; false, having
    // computed nothing, for any other key or when no tool listens.
    bool Answer(int keyCode, bool plain);

    Form& form;
    FormWindow* window = nullptr;  // owns every widget below
    Surface* surface = nullptr;
    QImage canvas;  // the client area, in logical pixels
    Repainter repaint;
    StdPicture icon;
    std::vector<StdPicture> iconSizes;
    StdPicture background;
    Color foreColor = vbBlack;
    int currentX = 0;  // where the last Line ended, in twips
    int currentY = 0;
    std::optional<int> pendingTop;  // twips
    bool mapped = false;            // the system has exposed the window once
    bool toldLargerThanScreen = false;
    bool unloaded = false;
    AccessibleNode* status = nullptr;  // owned by the window
    AccessibleNode* notice = nullptr;
    std::string statusLine;  // as tools were last told
    std::string lastNews;    // the news last spoken
    QString noticeText;
    bool noticeShown = false;
    struct Listener;
    std::unique_ptr<Listener> listener;
};

struct Timer::Native {
    QTimer timer;
    bool enabled = false;
    int interval = 0;
    void Restart();
};

struct Menu::Native {
    QMenu* menu = nullptr;
    Form::Native* form = nullptr;
};

struct MenuItem::Native {
    QAction* action = nullptr;
    bool checked = false;
};

struct Image::Native {
    QLabel* label = nullptr;
    Form::Native* form = nullptr;
    StdPicture picture;
    Pointer pointer;
    bool enabled = true;
    bool visible = true;
};

struct Label::Native {
    QLabel* label = nullptr;
    rt::Font font;
    Color color = vbBlack;
    // Sized, and given its font, for the text it shows; until it shows, or is measured, a label
    // may wait.
    bool fitted = false;
};

// Colour as 0xRRGGBB.
inline QColor ToQColor(Color c) {
    return QColor::fromRgb(static_cast<QRgb>(c) | 0xFF000000u);
}

}  // namespace rt
