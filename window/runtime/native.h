// SPDX-License-Identifier: MIT
// The Qt side of the runtime's controls, for the runtime's own files and for tests that drive
// the real widgets. The game never includes this header.
#pragma once

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <optional>

#include "window/runtime/form.h"
#include "window/runtime/image.h"
#include "window/runtime/label.h"
#include "window/runtime/menu.h"
#include "window/runtime/picture.h"
#include "window/runtime/repainter.h"
#include "window/runtime/timer.h"

namespace rt {

struct StdPicture::Data {
    // Known at once; the pixels are decoded from `pending` on first use, unless they lay ready.
    QSize size;
    mutable QImage image;
    mutable QString pending;  // the resource still to decode; empty once decoded
};

class FormWindow;
class Surface;

struct Form::Native {
    explicit Native(Form& form);
    ~Native();

    // What a system exposure does: resets the exposed part of the surface to the background
    // and raises Paint. Without an argument the whole surface is exposed.
    void Expose();
    void Expose(const QRect& exposed);
    // Moves the window to the pending Top, once the window manager has placed it.
    void ApplyTop();
    void ApplyIcon();
    // Gives the client area a new size in pixels and resets it to the background.
    void Resize(int width, int height);
    // Copies the background into the area of the canvas, and the back colour where it does not
    // reach.
    void Reset(const QRect& area);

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
    bool mapped = false;
    bool unloaded = false;
};

struct Timer::Native {
    QTimer timer;
    bool enabled = false;
    int interval = 0;
    void Restart();
};

struct Menu::Native {
    QMenu* menu = nullptr;
};

struct MenuItem::Native {
    QAction* action = nullptr;
    bool checked = false;
};

struct Image::Native {
    QLabel* label = nullptr;
    StdPicture picture;
    Pointer pointer;
    bool enabled = true;
    bool visible = true;
};

struct Label::Native {
    QLabel* label = nullptr;
    rt::Font font;
    Color color = vbBlack;
};

// Colour as 0xRRGGBB.
inline QColor ToQColor(Color c) {
    return QColor::fromRgb(static_cast<QRgb>(c) | 0xFF000000u);
}

}  // namespace rt
