#include "window/runtime/form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

#include "window/runtime/form_window.h"
#include "window/runtime/keys.h"
#include "window/runtime/menu_bar_style.h"

namespace rt {

namespace {

// What the client area shows where no background picture reaches.
constexpr QRgb kBackColor = 0xFFF0F0F0;

void SetPixel(QImage& image, int x, int y, QRgb rgb) {
    if (x >= 0 && y >= 0 && x < image.width() && y < image.height()) image.setPixel(x, y, rgb);
}

// Bresenham from (x1, y1) towards (x2, y2), leaving out the last pixel.
void DrawLine(QImage& image, int x1, int y1, int x2, int y2, QRgb rgb) {
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    while (x1 != x2 || y1 != y2) {
        SetPixel(image, x1, y1, rgb);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

// Fills columns left..right of rows top..bottom, clipped to the image.
void FillRect(QImage& image, int left, int top, int right, int bottom, QRgb rgb) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, image.width() - 1);
    bottom = std::min(bottom, image.height() - 1);
    // Wholly left or right of the surface: nothing to fill, and no backward range to std::fill.
    if (left > right) return;
    for (int y = top; y <= bottom; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(row + left, row + right + 1, rgb);
    }
}

}  // namespace

int VirtualKey(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Backspace:
            return vbKeyBack;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return vbKeyTab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return vbKeyReturn;
        case Qt::Key_Shift:
            return vbKeyShift;
        case Qt::Key_Control:
            return vbKeyControl;
        case Qt::Key_Alt:
            return vbKeyMenu;
        case Qt::Key_Pause:
            return vbKeyPause;
        case Qt::Key_CapsLock:
            return vbKeyCapital;
        case Qt::Key_Escape:
            return vbKeyEscape;
        case Qt::Key_Space:
            return vbKeySpace;
        case Qt::Key_PageUp:
            return vbKeyPageUp;
        case Qt::Key_PageDown:
            return vbKeyPageDown;
        case Qt::Key_End:
            return vbKeyEnd;
        case Qt::Key_Home:
            return vbKeyHome;
        case Qt::Key_Left:
            return vbKeyLeft;
        case Qt::Key_Up:
            return vbKeyUp;
        case Qt::Key_Right:
            return vbKeyRight;
        case Qt::Key_Down:
            return vbKeyDown;
        case Qt::Key_Insert:
            return vbKeyInsert;
        case Qt::Key_Delete:
            return vbKeyDelete;
        default:
            break;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;  // Qt uses the ASCII capitals
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return vbKeyF1 + (qtKey - Qt::Key_F1);
    return 0;
}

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
        const int code = VirtualKey(static_cast<QKeyEvent*>(event)->key());
        if (code != 0) form_.form.KeyDown(code);
        return true;
    }
    return QMainWindow::event(event);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && windowHandle() && windowHandle()->isExposed()) {
        if (!form_.mapped) {
            form_.mapped = true;
            // The window manager places a window after mapping it; move it only afterwards.
            QTimer::singleShot(0, this, [this] { form_.ApplyTop(); });
        }
        form_.Expose();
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

void Surface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // At a device pixel ratio above 1 every logical pixel becomes a crisp block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), form_.canvas);
}

Form::Native::Native(Form& owner) : form(owner) {
    window = new FormWindow(*this);
    surface = new Surface(*this, window);
    window->setCentralWidget(surface);
    Resize(1, 1);
}

Form::Native::~Native() {
    delete window;
}

void Form::Native::Resize(int width, int height) {
    canvas = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    canvas.fill(kBackColor);
    surface->setFixedSize(canvas.size());
}

void Form::Native::Expose() {
    canvas.fill(kBackColor);
    if (background.data()) {
        QPainter painter(&canvas);
        painter.drawImage(0, 0, background.data()->image);
    }
    form.Paint();
    surface->update();
}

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

    QImage& canvas = native_->canvas;
    const int px1 = ToPixels(x1), py1 = ToPixels(y1), px2 = ToPixels(x2), py2 = ToPixels(y2);
    const int left = std::min(px1, px2), right = std::max(px1, px2);
    const int top = std::min(py1, py2), bottom = std::max(py1, py2);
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
    const int left = ToPixels(x), top = ToPixels(y);
    // Row by row, clipped to the surface: a tile is copied opaque, pixel for pixel.
    const int from = std::max(0, -left), to = std::min(source.width(), canvas.width() - left);
    for (int sy = std::max(0, -top); sy < source.height() && top + sy < canvas.height(); ++sy) {
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
        QRgb* out = reinterpret_cast<QRgb*>(canvas.scanLine(top + sy));
        for (int sx = from; sx < to; ++sx)
            out[left + sx] = in[sx] | 0xFF000000u;
    }
    native_->surface->update();
}

}  // namespace rt
