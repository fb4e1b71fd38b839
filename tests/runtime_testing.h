// SPDX-License-Identifier: MIT
// What tests and benchmarks see of the runtime's Qt side: the widget that shows a control, the
// window, surface and canvas of a form, what only assistive tools see, and the system's exposure.
// They reach the runtime's insides through here alone, so that a change to those insides is
// followed in this one file.
#pragma once

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <string>

#include "window/runtime/access/accessible.h"
#include "window/runtime/form/form.h"
#include "window/runtime/form/form_window.h"
#include "window/runtime/form/image.h"
#include "window/runtime/form/label.h"
#include "window/runtime/form/menu.h"
#include "window/runtime/form/native.h"
#include "window/runtime/form/timer.h"
#include "window/runtime/paint/picture.h"

namespace rt {

// The widget that shows a picture button or a label.
inline QLabel* WidgetOf(Image& image) {
    return image.native().label;
}
inline QLabel* WidgetOf(Label& label) {
    return label.native().label;
}
inline QMenu* MenuOf(Menu& menu) {
    return menu.native().menu;
}
inline QAction* ActionOf(MenuItem& item) {
    return item.native().action;
}
inline QTimer& TimerOf(Timer& timer) {
    return timer.native().timer;
}
// The picture a button holds, whether or not it shows.
inline const StdPicture& PictureOf(Image& image) {
    return image.native().picture;
}

// The top-level window, the widget that shows the drawing below the menu bar, and the image of
// the client area that Line and PaintPicture draw into.
inline FormWindow* WindowOf(Form& form) {
    return form.native().window;
}
inline QWidget* SurfaceOf(Form& form) {
    return form.native().surface;
}
inline QImage& CanvasOf(Form& form) {
    return form.native().canvas;
}
inline const StdPicture& BackgroundOf(Form& form) {
    return form.native().background;
}
// Where the next Line starts when its first point is not given, in twips.
inline void SetCurrentPoint(Form& form, int x, int y) {
    form.native().currentX = x;
    form.native().currentY = y;
}
// Whether the window has been closed, by Unload or by the system.
inline bool Unloaded(Form& form) {
    return form.native().unloaded;
}

// What a system exposure of the window does: resets the part to the background and raises Paint.
inline void Expose(Form& form) {
    form.native().Expose();
}
inline void Expose(Form& form, const QRect& part) {
    form.native().Expose(part);
}

// What only assistive tools see: the status line's object, the notice's object, and the status
// line as they were last told it. Listen takes what the form would tell now as told.
inline QObject* StatusOf(Form& form) {
    return form.native().status;
}
inline QObject* NoticeOf(Form& form) {
    return form.native().notice;
}
inline const std::string& StatusLineOf(Form& form) {
    return form.native().statusLine;
}
inline void Listen(Form& form) {
    form.native().Listen();
}
// The notice as it was last spoken, whether it is shown, and the game's last news, which R says.
inline const QString& NoticeTextOf(Form& form) {
    return form.native().noticeText;
}
inline bool NoticeShown(Form& form) {
    return form.native().noticeShown;
}
inline const std::string& LastNewsOf(Form& form) {
    return form.native().lastNews;
}

}  // namespace rt
