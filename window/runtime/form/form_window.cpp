// SPDX-License-Identifier: MIT
#include "window/runtime/form/form_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include "window/runtime/form/menu_bar_style.h"
#include "window/runtime/form/virtual_key.h"
#include "window/runtime/paint/canvas_on_screen.h"

namespace rt {

namespace {

QEvent::Type IconSizesEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

}  // namespace

FormWindow::FormWindow(Form::Native& form) : form_(form) {
    // A fixed single border: minimize and close, no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFocusPolicy(Qt::StrongFocus);
    menuBar()->setFocusPolicy(Qt::NoFocus);
    KeepLoneAltFromMenuBar(*menuBar());
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

bool FormWindow::event(QEvent* event) {
    // Taken before QWidget's own handling, so that Tab and the arrows never move a focus.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int code = VirtualKey(key->key());
        const bool plain = key->modifiers() == Qt::NoModifier;
        if (code != 0 && !form_.Answer(code, plain))
            form_.Handle([&] { form_.form.KeyDown(code); });
        return true;
    }
    if (event->type() == IconSizesEvent()) {
        form_.ApplyIcon();
        return true;
    }
    return QMainWindow::event(event);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && windowHandle() && windowHandle()->isExposed()) {
        if (!form_.mapped) {
            form_.mapped = true;
            form_.TellIfLargerThanScreen();
            // The window manager places a window after mapping it; move it only afterwards.
            QTimer::singleShot(0, this, [this] { form_.ApplyTop(); });
            // The icon's further sizes come after this exposure's frame, and after anything
            // else waiting then.
            if (!form_.iconSizes.empty())
                QCoreApplication::postEvent(this, new QEvent(IconSizesEvent()),
                                            Qt::LowEventPriority);
        }
        form_.Expose(ExposedPart(static_cast<QExposeEvent*>(event)));
    }
    return QMainWindow::eventFilter(watched, event);
}

void FormWindow::changeEvent(QEvent* event) {
    // Qt keeps its backing store across minimize and restore and paints nothing itself.
    if (event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
            form_.Expose();
    }
    QMainWindow::changeEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    form_.unloaded = true;
    event->accept();
    QCoreApplication::quit();
}

Surface::Surface(Form::Native& form, QWidget* parent) : QWidget(parent), form_(form) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Surface::paintEvent(QPaintEvent* event) {
    form_.repaint.Painted();
    // Qt points the surface's painting at the window's image, which lies offset from it; a
    // painter and its drawing of an image cost many times the copy of a move's cells.
    QPoint offset;
    QPaintDevice* const device = sharedPainter() ? nullptr : redirected(&offset);
    if (CopyToStore(device, offset, form_.canvas, event->region())) return;
    QPainter painter(this);
    PaintCanvas(painter, form_.canvas, event->region(), blocks_);
}

QRect FormWindow::ExposedPart(const QExposeEvent* event) const {
    // Qt 6 marks QExposeEvent::region() deprecated in favour of paint events, but a widget
    // window gets none on an exposure: it copies its backing store. Only the event says what
    // the system uncovered.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const QRegion uncovered = event->region();
    QT_WARNING_POP
    const QRect whole = form_.surface->rect();
    if (uncovered.isEmpty()) return whole;
    return uncovered.boundingRect().translated(-form_.surface->mapTo(this, QPoint())) & whole;
}

}  // namespace rt
