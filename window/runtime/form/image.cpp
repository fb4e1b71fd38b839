// SPDX-License-Identifier: MIT
#include "window/runtime/form/image.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

#include "window/runtime/access/accessible.h"
#include "window/runtime/form/form_window.h"

namespace rt {

namespace {

// A custom pointer without a picture ends as the plain arrow, like the default kind.
QCursor ToQCursor(const Pointer& pointer) {
    switch (pointer.kind) {
        case Pointer::Kind::ArrowHourglass:
            return QCursor(Qt::BusyCursor);
        case Pointer::Kind::Custom:
            if (pointer.picture.data())
                return QCursor(QPixmap::fromImage(pointer.picture.data()->image), pointer.hotX,
                               pointer.hotY);
            break;
        case Pointer::Kind::Default:
            break;
    }
    return QCursor(Qt::ArrowCursor);
}

// A picture becomes a pixmap only once it shows, and a pointer a cursor only once the mouse is
// over the control: tiles never show, and most buttons are hidden or never pointed at.
// Economy: the start costs 109.9 M instructions where making every pixmap and cursor as it was
// given cost 112.0 M (bench/run's start-up instructions, ratio 1).
class ImageWidget : public QLabel {
public:
    ImageWidget(Image& image, QWidget* parent) : QLabel(parent), image_(image) {
        setFocusPolicy(Qt::NoFocus);
    }
    // A visible widget gets no further Show event to make the pixmap on, so it is made now; a
    // hidden one stays marked stale until event() sees it shown.
    void PictureChanged() {
        pixmapMade_ = false;
        if (isVisible()) MakePixmap();
    }
    // As with the picture: if the mouse is already over the widget, its Enter event has passed and
    // the cursor must be replaced here.
    void PointerChanged() {
        cursorMade_ = false;
        if (underMouse()) MakeCursor();
    }

    // Asks the control's own flags, not the widget's state, and needs a Click handler: a picture
    // without one is no button.
    bool Pressable() const {
        const Image::Native& n = image_.native();
        return n.enabled && n.visible && image_.Click;
    }
    // A click, by the mouse or by a tool's Press.
    void Press() {
        // Neither the mouse path nor a tool's action checks this before calling, so it is decided
        // here, at the moment of the press.
        if (!Pressable()) return;
        // Goes through the form's Handle, as KeyDown does, so that a click is treated as an event
        // of the form.
        image_.native().form->Handle(image_.Click);
    }

protected:
    bool event(QEvent* event) override {
        // Made before QLabel handles the event, so the label already has its pixmap when it is
        // shown.
        if (event->type() == QEvent::Show && !pixmapMade_) MakePixmap();
        if (event->type() == QEvent::Enter && !cursorMade_) MakeCursor();
        return QLabel::event(event);
    }
    // Only notes the press; the click is decided on release.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) pressed_ = true;
    }
    // The second press of a double-click arrives as a double-click, not as a press: the click
    // it would make is not raised, so a double-click clicks once.
    void mouseDoubleClickEvent(QMouseEvent*) override { pressed_ = false; }
    // A click needs the left button pressed and released inside the widget: pressing, dragging off
    // and letting go there does nothing. Releasing another button meanwhile also cancels the
    // press.
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool click = pressed_ && event->button() == Qt::LeftButton &&
                           rect().contains(event->position().toPoint());
        // Cleared before Press, so the handler runs with the mouse state already settled.
        pressed_ = false;
        if (click) Press();
    }

private:
    void MakePixmap() {
        pixmapMade_ = true;
        const StdPicture& picture = image_.native().picture;
        // An empty picture sets a null pixmap, which removes the one shown before.
        setPixmap(picture.data() ? QPixmap::fromImage(picture.data()->image) : QPixmap());
    }
    void MakeCursor() {
        cursorMade_ = true;
        setCursor(ToQCursor(image_.native().pointer));
    }

    Image& image_;
    bool pressed_ = false;
    bool pixmapMade_ = false;
    bool cursorMade_ = false;
};

// Presents the picture to assistive tools as a button, whose press takes the same path as a mouse
// click.
class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(ImageWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Button) {}

    QStringList actionNames() const override {
        // Worked out at each request, so the action comes and goes as the control is enabled,
        // shown or given a handler.
        return static_cast<ImageWidget*>(widget())->Pressable() ? QStringList{pressAction()}
                                                                : QStringList{};
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) static_cast<ImageWidget*>(widget())->Press();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

}  // namespace

// Can be asked about any object: the cast picks out this file's widgets, and null means the object
// is not one of them. The caller receives a newly allocated interface.
QAccessibleInterface* ImageAccessible(QObject* object) {
    if (auto* widget = dynamic_cast<ImageWidget*>(object)) return new ButtonAccessible(widget);
    return nullptr;
}

// The properties reach the label through native_, which the lambdas look up only when called; the
// label itself is made in the body, since it needs both this object and the form's surface.
Image::Image(Form& form)
    : Picture([this] { return native_->picture; },
              [this](const StdPicture& p) {
                  // Stored first, because PictureChanged may make the pixmap from it at once.
                  native_->picture = p;
                  QLabel* label = native_->label;
                  // The cast holds because the constructor always makes the label as an
                  // ImageWidget.
                  static_cast<ImageWidget*>(label)->PictureChanged();
                  // Sized from the picture rather than the pixmap, which may not exist yet, so a
                  // hidden control has its right size too.
                  label->resize(p.Width() / TwipsPerPixel, p.Height() / TwipsPerPixel);
              }),
      Enabled([this] { return native_->enabled; },
              [this](const bool& on) {
                  native_->enabled = on;
                  native_->label->setEnabled(on);
              }),
      Visible([this] { return native_->visible; },
              [this](const bool& on) {
                  // Compared before the flag is overwritten: setting the same value again must not
                  // renew the accessible interface.
                  const bool change = on != native_->visible;
                  native_->visible = on;
                  native_->label->setVisible(on);
                  if (change) RenewAccessible(native_->label, on);
              }),
      Left(
          [this] { return native_->label->x() * TwipsPerPixel; },
          [this](const int& twips) { native_->label->move(ToPixels(twips), native_->label->y()); }),
      Top([this] { return native_->label->y() * TwipsPerPixel; },
          [this](const int& twips) { native_->label->move(native_->label->x(), ToPixels(twips)); }),
      Width([this] { return native_->picture.Width(); }),
      Height([this] { return native_->picture.Height(); }),
      ToolTipText(
          [this] { return native_->label->toolTip().toStdString(); },
          [this](const std::string& s) { native_->label->setToolTip(QString::fromStdString(s)); }),
      AccessibleName([this] { return native_->label->accessibleName().toStdString(); },
                     [this](const std::string& s) {
                         native_->label->setAccessibleName(QString::fromStdString(s));
                     }),
      AccessibleDescription(
          [this] { return native_->label->accessibleDescription().toStdString(); },
          [this](const std::string& s) {
              native_->label->setAccessibleDescription(QString::fromStdString(s));
          }),
      MousePointer([this] { return native_->pointer; },
                   [this](const Pointer& p) {
                       // Stored before the call, which may build the cursor from it immediately.
                       native_->pointer = p;
                       static_cast<ImageWidget*>(native_->label)->PointerChanged();
                   }),
      native_(std::make_unique<Native>()) {
    native_->form = &form.native();
    native_->label = new ImageWidget(*this, form.native().surface);
    // Takes up no area until a picture is set and gives it a size.
    native_->label->resize(0, 0);
}

Image::~Image() = default;

}  // namespace rt
