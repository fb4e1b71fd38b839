// SPDX-License-Identifier: MIT
#include "window/runtime/menu.h"

#include <QApplication>
#include <QMenuBar>
#include <QTimer>

#include "window/runtime/accessible.h"
#include "window/runtime/form_window.h"

namespace rt {

Menu::Menu(Form& form, const std::string& caption) : native_(std::make_unique<Native>()) {
    FormWindow* window = form.native().window;
    native_->form = &form.native();
    native_->menu = window->menuBar()->addMenu(QString::fromStdString(caption));
    // The focus goes back to the window when its menus close, for keys and for an assistive
    // tool, which would go on believing the menu bar has it: the focus never left the window,
    // so Qt tells of no change.
    QObject::connect(native_->menu, &QMenu::aboutToHide, window, [window] {
        // aboutToHide comes while the menu is still up, so the check waits for the next turn of
        // the event loop. With the window as context, the call lapses if the window is gone by
        // then.
        QTimer::singleShot(0, window, [window] {
            // Moving along the bar closes one menu and opens the next; the focus then stays with
            // the open one.
            if (QApplication::activePopupWidget()) return;
            window->setFocus();
            if (Listening()) Tell(window, QAccessible::Focus);
        });
    });
}

// Takes over the parent's form pointer, so items at any depth reach the same form. Its closing
// needs no watch of its own: the top-level menu above it reports when it hides.
Menu::Menu(Menu& parent, const std::string& caption) : native_(std::make_unique<Native>()) {
    native_->form = parent.native().form;
    native_->menu = parent.native().menu->addMenu(QString::fromStdString(caption));
}

Menu::~Menu() = default;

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
                  native_->checked = on;
                  // Only a checked item is checkable, so that unchecked items show no box.
                  native_->action->setCheckable(on);
                  native_->action->setChecked(on);
              }),
      native_(std::make_unique<Native>()) {
    QMenu* parent = menu.native().menu;
    Form::Native* form = menu.native().form;
    if (caption == "-") {
        native_->action = parent->addSeparator();
        return;
    }
    native_->action = parent->addAction(QString::fromStdString(caption));
    if (!shortcut.empty())
        native_->action->setShortcut(QKeySequence(QString::fromStdString(shortcut)));
    QObject::connect(native_->action, &QAction::triggered, parent, [this, form] {
        // Qt toggles a checkable item as it fires; the mark belongs to the program.
        native_->action->setChecked(native_->checked);
        if (!Click) return;
        Click();
        form->Handled();
    });
}

MenuItem::~MenuItem() = default;

}  // namespace rt
