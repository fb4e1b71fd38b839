/*
 * Draws a form into an off-screen canvas, which the surface widget is then asked to show. Line and
 * PaintPicture change the canvas at once and request an update; Expose rebuilds it from back
 * colour, background picture and the form's own Paint, in that order. Callers speak in twips, and
 * pixels appear only where canvas or window is touched. The properties hold no values: their
 * lambdas look up native_ when called.
 */
#include "window/runtime/form.h"

#include <QLayout>
#include <QPainter>
#include <QWindow>

#include <algorithm>

#include "window/runtime/form_window.h"
#include "window/runtime/raster.h"

namespace rt {

namespace {

// What the client area shows where no background picture reaches.
constexpr QRgb kBackColor = 0xFFF0F0F0;

}  // namespace

// Resize comes last because it sets the size of the surface; it also gives the form a canvas that
// is never null.
Form::Native::Native(Form& owner) : form(owner) {
    window = new FormWindow(*this);
    surface = new Surface(*this, window);
    window->setCentralWidget(surface);
    Resize(1, 1);
}

// The surface goes with the window, which is its Qt parent.
Form::Native::~Native() {
    delete window;
}

// Earlier drawing is lost and only the back colour is filled in; the background picture and
// Paint's drawing return with the next Expose.
void Form::Native::Resize(int width, int height) {
    canvas = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    canvas.fill(kBackColor);
    surface->setFixedSize(canvas.size());
}

void Form::Native::Expose() {
    canvas.fill(kBackColor);
    // The painter's scope ends before Paint runs, because Line and PaintPicture write the canvas's
    // pixels directly.
    if (background.data()) {
        QPainter painter(&canvas);
        painter.drawImage(0, 0, background.data()->image);
    }
    form.Paint();
    surface->update();
}

// A requested top waits here until the window is mapped, and is cleared once used so that a later
// call does not move the window again.
void Form::Native::ApplyTop() {
    if (!pendingTop || !mapped) return;
    window->move(window->x(), ToPixels(*pendingTop));
    pendingTop.reset();
}

Form::Form()
    : Caption([this] { return native_->window->windowTitle().toStdString(); },
              [this](const std::string& s) {
                  native_->window->setWindowTitle(QString::fromStdString(s));
              }),
      Icon([this] { return native_->icon; },
           [this](const StdPicture& p) {
               native_->icon = p;
               native_->window->setWindowIcon(p.data() ? QPixmap::fromImage(p.data()->image)
                                                       : QPixmap());
           }),
      Picture([this] { return native_->background; },
              [this](const StdPicture& p) { native_->background = p; }),
      ForeColor([this] { return native_->foreColor; },
                [this](const Color& c) { native_->foreColor = c; }),
      Top(
          [this] {
              // While a request waits, the caller reads back exactly what it set; afterwards the
              // answer is a whole number of pixels in twips.
              return native_->pendingTop ? *native_->pendingTop
                                         : native_->window->y() * TwipsPerPixel;
          },
          [this](const int& twips) {
              native_->pendingTop = twips;
              native_->ApplyTop();
          }),
      ScaleWidth([this] { return native_->canvas.width() * TwipsPerPixel; }),
      ScaleHeight([this] { return native_->canvas.height() * TwipsPerPixel; }),
      native_(std::make_unique<Native>(*this)) {}

Form::~Form() = default;

void Form::SetClientSize(int widthTwips, int heightTwips) {
    native_->Resize(ToPixels(widthTwips), ToPixels(heightTwips));
}

void Form::Show() {
    FormWindow* window = native_->window;
    // The window manager must see the fixed size when the window is first mapped, or it
    // keeps offering to maximize it.
    window->layout()->activate();
    // The native window must exist before its handle can take the event filter, and the filter
    // must be in place before show() to see the first exposure. A later Show finds the handle and
    // does not install it again.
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
    // Without LineFrom the line continues from the last one's end point, whatever x1 and y1 were
    // passed.
    if (!(flags & LineFrom)) {
        x1 = native_->currentX;
        y1 = native_->currentY;
    }
    // With a start of x1 = 300, an x2 of 150 becomes 450. This must follow the choice of the start
    // above.
    if (flags & LineStep) {
        x2 += x1;
        y2 += y1;
    }
    // Kept in twips, so that a chain of steps gathers no rounding to pixels.
    native_->currentX = x2;
    native_->currentY = y2;

    QImage& canvas = native_->canvas;
    const int px1 = ToPixels(x1), py1 = ToPixels(y1), px2 = ToPixels(x2), py2 = ToPixels(y2);
    const int left = std::min(px1, px2), right = std::max(px1, px2);
    const int top = std::min(py1, py2), bottom = std::max(py1, py2);
    // Tested before LineBox, so a call with both flags fills. Corners at pixels 0 and 10 fill
    // columns 0 to 9.
    if (flags & LineFill) {
        FillRect(canvas, left, top, right - 1, bottom - 1, rgb);
    } else if (flags & LineBox) {
        FillRect(canvas, left, top, right, top, rgb);
        FillRect(canvas, left, bottom, right, bottom, rgb);
        FillRect(canvas, left, top, left, bottom, rgb);
        FillRect(canvas, right, top, right, bottom, rgb);
    } else {
        DrawLine(canvas, px1, py1, px2, py2, rgb);
    }
    native_->surface->update();
}

void Form::PaintPicture(const StdPicture& picture, int x, int y) {
    if (!picture.data()) return;
    const QImage& source = picture.data()->image;
    QImage& canvas = native_->canvas;
    // With left = -3, a source 10 wide and a canvas 8 wide, from is 3 and to is min(10, 11) = 10:
    // source columns 3 to 9 land on canvas columns 0 to 6.
    const int left = ToPixels(x), top = ToPixels(y);
    // Row by row, clipped to the surface: a tile is copied opaque, pixel for pixel.
    const int from = std::max(0, -left), to = std::min(source.width(), canvas.width() - left);
    for (int sy = std::max(0, -top); sy < source.height() && top + sy < canvas.height(); ++sy) {
        // Both images are read as 32-bit pixels, so the source must be in such a format.
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
        QRgb* out = reinterpret_cast<QRgb*>(canvas.scanLine(top + sy));
        for (int sx = from; sx < to; ++sx)
            out[left + sx] = in[sx] | 0xFF000000u;
    }
    native_->surface->update();
}

}  // namespace rt
