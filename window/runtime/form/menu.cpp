// SPDX-License-Identifier: MIT
#include "window/runtime/form/menu.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include "window/runtime/access/accessible.h"
#include "window/runtime/form/form_window.h"

namespace rt {

namespace {

// The caption without its "&" marks, and the letter one marks.
QString Stripped(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The increment sits in the condition: an "&" is passed over and the character after it is
        // taken as it stands, so "&File" gives "File" and "A&&B" gives "A&B". The break keeps a
        // trailing "&" from reading past the end.
        if (caption[i] == u'&' && ++i == caption.size()) break;
        plain += caption[i];
    }
    return plain;
}
QString AccessKey(const QString& caption) {
    // Stopping one short of the end keeps caption[i + 1] in range, so a trailing "&" marks nothing
    // and an empty caption gives an empty key.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] != u'&') return caption[i + 1].toUpper();
        // Passes over the second "&" of a pair; without this, "A&&B" would report B as its key.
        ++i;
    }
    return {};
}

// A submenu's item in an open menu. Qt gives it the key binding of a menu bar's title, Alt and
// the letter, where within the open menu the letter alone opens it; otherwise it is Qt's.
class SubmenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    SubmenuItemAccessible(QMenu* owner, QAction* item) : owner_(owner), item_(item) {}

    // Both pointers are guarded and turn null when the menu or the action is destroyed, which
    // makes the interface invalid. Most methods below use them unchecked, so they count on a valid
    // interface.
    bool isValid() const override { return owner_ && item_; }
    QObject* object() const override { return item_; }
    QWindow* window() const override { return owner_ ? owner_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(owner_);
    }
    // The one child is the submenu itself; MenuAccessible makes this interface only for an action
    // that has one.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(item_->menu<QMenu*>()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == item_->menu<QMenu*>() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return Stripped(item_->text());
        if (t == QAccessible::Accelerator) return AccessKey(item_->text());
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        // actionGeometry is in the menu's own coordinates, while accessible rectangles are in
        // screen coordinates.
        const QRect place = owner_->actionGeometry(item_);
        return QRect(owner_->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !owner_->isVisible() || !item_->isVisible();
        s.disabled = !item_->isEnabled();
        s.focusable = true;
        s.focused = owner_->activeAction() == item_;
        s.hasPopup = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast matters: the action interface is the second base, so its address differs from
        // that of the object, and a void* carries no type to correct it.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }

    QStringList actionNames() const override {
        return item_->isEnabled() ? QStringList{showMenuAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (action != showMenuAction() || !item_->isEnabled()) return;
        // The one action works both ways: it closes a submenu that is open, and otherwise makes
        // the item the active one, which opens it.
        if (item_->menu<QMenu*>()->isVisible())
            item_->menu<QMenu*>()->hide();
        else
            owner_->setActiveAction(item_);
    }
    QStringList keyBindingsForAction(const QString&) const override {
        return {AccessKey(item_->text())};
    }

private:
    QPointer<QMenu> owner_;
    QPointer<QAction> item_;
};

}  // namespace

QAccessibleInterface* MenuAccessible(QObject* object) {
    auto* item = qobject_cast<QAction*>(object);
    QMenu* submenu = item ? item->menu<QMenu*>() : nullptr;
    // A top-level menu's parent is the menu bar, not a QMenu, so its action ends here with null,
    // as does an action without a submenu.
    auto* owner = qobject_cast<QMenu*>(submenu ? submenu->parentWidget() : nullptr);
    if (!owner) return nullptr;
    return new SubmenuItemAccessible(owner, item);
}

Menu::Menu(Form& form, const std::string& caption) : native_(std::make_unique<Native>()) {
    FormWindow* window = form.native().window;
    native_->form = &form.native();
    native_->menu = window->menuBar()->addMenu(QString::fromStdString(caption));
    // The focus goes back to the window when its menus close, for keys and for an assistive
    // tool, which would go on believing the menu bar has it: the focus never left the window,
    // so Qt tells of no change.
    QObject::connect(native_->menu, &QMenu::aboutToHide, window, [window] {
        // aboutToHide comes while the menu is still up, so the check waits for the event loop. If
        // another menu has opened by then, as when moving along the bar, the focus is left alone.
        QTimer::singleShot(0, window, [window] {
            if (QApplication::activePopupWidget()) return;
            window->setFocus();
            if (Listening()) Tell(window, QAccessible::Focus);
        });
    });
}

// A submenu needs no focus handler, since the top-level menu it opens from has one. It passes on
// the form, so that items at any depth reach the same Form::Native.
Menu::Menu(Menu& parent, const std::string& caption) : native_(std::make_unique<Native>()) {
    native_->form = parent.native().form;
    native_->menu = parent.native().menu->addMenu(QString::fromStdString(caption));
}

// Frees only Native; the QMenu belongs to the menu bar or the parent menu.
Menu::~Menu() = default;

std::string Menu::Title() const {
    return native_->menu->title().toStdString();
}

MenuItem::MenuItem(Menu& menu, const std::string& caption, const std::string& shortcut)
    : Caption(
          [this] { return native_->action->text().toStdString(); },
          [this](const std::string& s) { native_->action->setText(QString::fromStdString(s)); }),
      Enabled([this] { return native_->action->isEnabled(); },
              [this](const bool& on) { native_->action->setEnabled(on); }),
      Visible([this] { return native_->action->isVisible(); },
              [this](const bool& on) { native_->action->setVisible(on); }),
      Checked([this] { return native_->checked; },
              [this](const bool& on) {
                  // Kept apart from the action's own state, which Qt changes on a click, so that
                  // Checked reads back what the program last set.
                  native_->checked = on;
                  // Only a checked item is checkable, so that unchecked items show no box.
                  native_->action->setCheckable(on);
                  native_->action->setChecked(on);
              }),
      native_(std::make_unique<Native>()) {
    QMenu* parent = menu.native().menu;
    Form::Native* form = menu.native().form;
    // A separator returns before the connection is made, so it never raises Click, and a shortcut
    // given with it is ignored.
    if (caption == "-") {
        native_->action = parent->addSeparator();
        return;
    }
    native_->action = parent->addAction(QString::fromStdString(caption));
    if (!shortcut.empty())
        native_->action->setShortcut(QKeySequence(QString::fromStdString(shortcut)));
    // The handler holds `this`, and the connection ends with the action or the parent menu, not
    // with this object, so a MenuItem must live as long as its action can fire.
    QObject::connect(native_->action, &QAction::triggered, parent, [this, form] {
        // Qt toggles a checkable item as it fires; the mark belongs to the program.
        native_->action->setChecked(native_->checked);
        // Click is read as the item fires, so it may be set after construction; calling an empty
        // one would throw. Handle groups the handler's canvas changes and then lets tools hear the
        // news.
        if (Click) form->Handle(Click);
    });
}

MenuItem::~MenuItem() = default;

}  // namespace rt
