// SPDX-License-Identifier: MIT
#include "window/runtime/form/form.h"

#include <QCoreApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cstdio>

#include "window/runtime/access/accessible.h"
#include "window/runtime/form/form_window.h"
#include "window/runtime/form/window_icon.h"
#include "window/runtime/paint/font_face.h"
#include "window/runtime/paint/mapped_copy.h"
#include "window/runtime/paint/picture_data.h"
#include "window/runtime/paint/raster.h"
#include "window/runtime/paint/style_icons.h"

namespace rt {

namespace {

// What the client area shows where no background picture reaches.
constexpr QRgb kBackColor = 0xFFF0F0F0;

}  // namespace

Form::Native::Native(Form& owner)
    : form(owner), repaint(canvas, [this](const QRect& area) { surface->update(area); }) {
    // Before any widget, whose interface Qt would otherwise make and keep.
    InstallAccessibleFactory();
    MakeStyleIconsOnUse();
    NameTheApplicationFontsFace();
    window = new FormWindow(*this);
    surface = new Surface(*this, window);
    window->setCentralWidget(surface);
    Resize(1, 1);
    Accessible();
}

Form::Native::~Native() {
    QAccessible::removeActivationObserver(listener.get());
    delete window;
}

void Form::Native::Resize(int width, int height) {
    const QSize size(std::max(width, 1), std::max(height, 1));
    // Economy: a canvas that starts as the whole background, as the window's does, is a mapped
    // copy of the background's bytes in the program, which are then never read apart: peak
    // memory at the start 40.0 MB instead of 41.1 MB at ratio 1 (bench/run, start-up settled,
    // 1.033 instead of 1.055 of the labelled window's). Drawing the well writes to every page,
    // so the page faults stay.
    const QImage* picture = background.data() ? &background.data()->image : nullptr;
    const bool whole =
        picture && picture->size() == size && picture->format() == QImage::Format_RGB32;
    canvas = whole ? MappedCopy(*picture) : QImage();
    const bool copied = !canvas.isNull();
    if (!copied) canvas = QImage(size, QImage::Format_RGB32);
    repaint.Resized();
    if (!copied) Reset(canvas.rect());
    surface->setFixedSize(canvas.size());
}

void Form::Native::Reset(const QRect& area) {
    const QImage* picture = background.data() ? &background.data()->image : nullptr;
    if (picture) CopyPicture(canvas, area, *picture, 0, 0);
    const int right = picture ? picture->width() : 0, below = picture ? picture->height() : 0;
    const int lastX = canvas.width() - 1, lastY = canvas.height() - 1;
    FillRect(canvas, area, right, 0, lastX, below - 1, kBackColor);
    FillRect(canvas, area, 0, below, lastX, lastY, kBackColor);
}

void Form::Native::Expose() {
    Expose(canvas.rect());
}

void Form::Native::Expose(const QRect& exposed) {
    repaint.Expose(
        exposed, [this](const QRect& area) { Reset(area); }, [this] { form.Paint(); });
}

void Form::Native::ApplyTop() {
    if (!pendingTop || !mapped) return;
    window->move(window->x(), ToPixels(*pendingTop));
    pendingTop.reset();
}

void Form::Native::TellIfLargerThanScreen() {
    const QScreen* screen = window->screen();
    if (toldLargerThanScreen || !screen) return;
    const QSize size = window->frameGeometry().size().expandedTo(window->size());
    const QSize room = screen->availableGeometry().size();
    if (size.width() <= room.width() && size.height() <= room.height()) return;
    toldLargerThanScreen = true;
    const qreal ratio = window->devicePixelRatioF();
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    std::fprintf(stderr,
                 "%s: the window, %d x %d pixels at a device pixel ratio of %g, is larger than the "
                 "screen; part of it lies off the screen\n",
                 QCoreApplication::applicationName().toLocal8Bit().constData(), pixels.width(),
                 pixels.height(), ratio);
}

void Form::Native::ApplyIcon() {
    std::vector<QImage> designs;
    if (icon.data()) designs.push_back(icon.data()->image);
    // Economy: a further size stored as a PNG is decoded for the icon alone and kept by no
    // picture: 0.35 MB less memory and 90 page faults at start-up while the game's sizes were PNGs
    // (bench/run, start-up settled); a bitmap's pixels lie ready.
    if (mapped)
        for (const StdPicture& p : iconSizes)
            if (QImage image = StdPicture::Data::Once(p); !image.isNull())
                designs.push_back(std::move(image));
    window->setWindowIcon(WindowIcon(designs));
}

Form::Form()
    : Caption([this] { return native_->window->windowTitle().toStdString(); },
              [this](const std::string& s) {
                  native_->window->setWindowTitle(QString::fromStdString(s));
              }),
      Icon([this] { return native_->icon; },
           [this](const StdPicture& p) {
               native_->icon = p;
               native_->ApplyIcon();
           }),
      Picture([this] { return native_->background; },
              [this](const StdPicture& p) {
                  native_->background = p;
                  native_->repaint.BackgroundChanged();
              }),
      ForeColor([this] { return native_->foreColor; },
                [this](const Color& c) { native_->foreColor = c; }),
      Top(
          [this] {
              return native_->pendingTop ? *native_->pendingTop
                                         : native_->window->y() * TwipsPerPixel;
          },
          [this](const int& twips) {
              native_->pendingTop = twips;
              native_->ApplyTop();
          }),
      ScaleWidth([this] { return native_->canvas.width() * TwipsPerPixel; }),
      ScaleHeight([this] { return native_->canvas.height() * TwipsPerPixel; }),
      ClientAreaName([this] { return native_->surface->accessibleName().toStdString(); },
                     [this](const std::string& s) {
                         native_->surface->setAccessibleName(QString::fromStdString(s));
                     }),
      MenuBarName([this] { return native_->window->menuBar()->accessibleName().toStdString(); },
                  [this](const std::string& s) {
                      native_->window->menuBar()->setAccessibleName(QString::fromStdString(s));
                  }),
      native_(std::make_unique<Native>(*this)) {}

Form::~Form() = default;

void Form::AddIconSize(const StdPicture& picture) {
    native_->iconSizes.push_back(picture);
    if (native_->mapped) native_->ApplyIcon();
}

void Form::SetClientSize(int widthTwips, int heightTwips) {
    native_->Resize(ToPixels(widthTwips), ToPixels(heightTwips));
}

void Form::Show() {
    FormWindow* window = native_->window;
    // The window manager must see the fixed size when the window is first mapped, or it
    // keeps offering to maximize it.
    window->layout()->activate();
    if (!window->windowHandle()) {
        window->winId();
        window->windowHandle()->installEventFilter(window);
    }
    window->show();
    window->setFocus();
}

void Form::Unload() {
    native_->window->close();
}

void Form::Line(int flags, int x1, int y1, int x2, int y2, Color color) {
    const QRgb rgb = ToQColor((flags & LineColor) ? color : native_->foreColor).rgb();
    if (!(flags & LineFrom)) {
        x1 = native_->currentX;
        y1 = native_->currentY;
    }
    if (flags & LineStep) {
        x2 += x1;
        y2 += y1;
    }
    native_->currentX = x2;
    native_->currentY = y2;

    Repainter& repaint = native_->repaint;
    const int px1 = ToPixels(x1), py1 = ToPixels(y1), px2 = ToPixels(x2), py2 = ToPixels(y2);
    const int left = std::min(px1, px2), right = std::max(px1, px2);
    const int top = std::min(py1, py2), bottom = std::max(py1, py2);
    if (flags & LineFill) {
        repaint.Draw(Drawing::Fill(left, top, right - 1, bottom - 1, rgb));
    } else if (flags & LineBox) {
        repaint.Draw(Drawing::Fill(left, top, right, top, rgb));
        repaint.Draw(Drawing::Fill(left, bottom, right, bottom, rgb));
        repaint.Draw(Drawing::Fill(left, top, left, bottom, rgb));
        repaint.Draw(Drawing::Fill(right, top, right, bottom, rgb));
    } else {
        repaint.Draw(Drawing::Line(px1, py1, px2, py2, rgb));
    }
}

void Form::PaintPicture(const StdPicture& picture, int x, int y) {
    native_->repaint.DrawPicture(picture, ToPixels(x), ToPixels(y));
}

}  // namespace rt
