// SPDX-License-Identifier: MIT
#include "window/runtime/access/accessible.h"

#include <QAccessibleWidget>
#include <QTimer>
#include <QWindow>

#include "window/runtime/form/form_window.h"

namespace rt {

namespace {

// The child widgets that show; the tiles, never shown, and hidden buttons are left out.
QWidgetList ShownChildren(const QWidget* widget) {
    QWidgetList shown;
    for (QObject* o : widget->children())
        if (auto* child = qobject_cast<QWidget*>(o);
            child && !child->isWindow() && !child->isHidden())
            shown.append(child);
    return shown;
}

// The drawing surface, a canvas whose description the form gives when a tool asks for it.
class SurfaceAccessible : public QAccessibleWidget {
public:
    explicit SurfaceAccessible(Surface* surface)
        : QAccessibleWidget(surface, QAccessible::Canvas), form_(surface->form()) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description)
            return QString::fromStdString(form_.form.ClientAreaDescription());
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return static_cast<int>(ShownChildren(widget()).size()); }
    QAccessibleInterface* child(int index) const override {
        const QWidgetList shown = ShownChildren(widget());
        if (index < 0 || index >= shown.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(shown.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        return static_cast<int>(ShownChildren(widget()).indexOf(child->object()));
    }

private:
    Form::Native& form_;
};

// The window, with the status line and the notice after its widgets.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(FormWindow* window)
        : QAccessibleWidget(window, QAccessible::Window), form_(window->form()) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description)
            return QString::fromStdString(form_.form.WindowDescription());
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return QAccessibleWidget::childCount() + 2; }
    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index == widgets) return QAccessible::queryAccessibleInterface(form_.status);
        if (index == widgets + 1) return QAccessible::queryAccessibleInterface(form_.notice);
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        const int widgets = QAccessibleWidget::childCount();
        if (child->object() == form_.status) return widgets;
        if (child->object() == form_.notice) return widgets + 1;
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    Form::Native& form_;
};

class NodeAccessible : public QAccessibleObject {
public:
    explicit NodeAccessible(AccessibleNode* node) : QAccessibleObject(node), node_(*node) {}

    QWindow* window() const override { return node_.form.window->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(node_.form.window);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return node_.role; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return {};
        if (node_.role == QAccessible::StatusBar)
            return QString::fromStdString(node_.form.form.StatusLine());
        return node_.form.noticeText;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = node_.role == QAccessible::Notification && !node_.form.noticeShown;
        return s;
    }
    // The status line is the client area's bottom row, so that a review of the screen by
    // lines reads it last and alone.
    QRect rect() const override {
        const QWidget* surface = node_.form.surface;
        if (node_.role != QAccessible::StatusBar || !surface->isVisible()) return {};
        return QRect(surface->mapToGlobal(QPoint(0, surface->height() - 1)),
                     QSize(surface->width(), 1));
    }

private:
    AccessibleNode& node_;
};

// An in-process tool listens through an update handler of its own.
QAccessible::UpdateHandler InProcessTool() {
    const QAccessible::UpdateHandler handler = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(handler);
    return handler;
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* node = dynamic_cast<AccessibleNode*>(object)) return new NodeAccessible(node);
    if (auto* window = dynamic_cast<FormWindow*>(object)) return new WindowAccessible(window);
    if (auto* surface = dynamic_cast<Surface*>(object)) return new SurfaceAccessible(surface);
    if (QAccessibleInterface* image = ImageAccessible(object)) return image;
    if (QAccessibleInterface* item = MenuAccessible(object)) return item;
    return LabelAccessible(object);
}

}  // namespace

void InstallAccessibleFactory() {
    static const bool installed = (QAccessible::installFactory(Factory), true);
    (void)installed;
}

bool Listening() {
    return QAccessible::isActive() || InProcessTool();
}

void Tell(QObject* object, QAccessible::Event type) {
    QAccessibleEvent event(object, type);
    if (QAccessible::isActive()) {
        QAccessible::updateAccessibility(&event);
        return;
    }
    // Qt hands events on only while its bridge is active, to an in-process tool too.
    if (const QAccessible::UpdateHandler tool = InProcessTool()) tool(&event);
}

void Forget(QObject* object) {
    QAccessibleInterface* old = QAccessible::queryAccessibleInterface(object);
    if (!old) return;
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    // Qt's cache of interfaces watches the object's end anew for each interface it keeps and
    // never stops watching; only the next interface needs it.
    QObject::disconnect(object, &QObject::destroyed, nullptr, nullptr);
}

void RenewAccessible(QWidget* widget, bool shown) {
    if (!Listening()) return;
    // Later, so that a button that hides itself in its own Press outlives the press.
    QTimer::singleShot(0, widget, [widget, shown] {
        if (widget->isHidden() == shown) return;
        Forget(widget);
        if (shown) Tell(widget, QAccessible::ObjectCreated);
    });
}

AccessibleNode::AccessibleNode(Form::Native& owner, QAccessible::Role r)
    : QObject(owner.window), form(owner), role(r) {}

void Form::Native::Accessible() {
    status = new AccessibleNode(*this, QAccessible::StatusBar);
    notice = new AccessibleNode(*this, QAccessible::Notification);
    listener = std::make_unique<Listener>(*this);
    QAccessible::installActivationObserver(listener.get());
}

void Form::Native::Listen() {
    form.News();
    statusLine = form.StatusLine();
}

void Form::Native::Handled() {
    if (!Listening()) return;
    if (std::string news = form.News(); !news.empty()) {
        Announce(news);
        lastNews = std::move(news);
    }
    if (std::string line = form.StatusLine(); line != statusLine) {
        statusLine = std::move(line);
        Tell(status, QAccessible::NameChanged);
    }
}

bool Form::Native::Answer(int keyCode, bool plain) {
    // Letters alone: the keys with a modifier open menus and run their shortcuts.
    if (!plain || keyCode < 'A' || keyCode > 'Z' || !Listening()) return false;
    const std::string answer = form.Answer(keyCode, lastNews);
    if (answer.empty()) return false;
    Announce(answer);
    return true;
}

void Form::Native::Announce(const std::string& text) {
    // A notice is spoken as it shows, so one that still shows goes first.
    if (noticeShown) {
        noticeShown = false;
        Tell(notice, QAccessible::ObjectHide);
    }
    noticeText = QString::fromStdString(text);
    noticeShown = true;
    Tell(notice, QAccessible::NameChanged);
    Tell(notice, QAccessible::ObjectShow);
}

}  // namespace rt
