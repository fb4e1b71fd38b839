// SPDX-License-Identifier: MIT
#include "window/runtime/menu.h"

#include <QMenuBar>

#include "window/runtime/form_window.h"

namespace rt {

Menu::Menu(Form& form, const std::string& caption) : native_(std::make_unique<Native>()) {
    native_->menu = form.native().window->menuBar()->addMenu(QString::fromStdString(caption));
}

Menu::Menu(Menu& parent, const std::string& caption) : native_(std::make_unique<Native>()) {
    native_->menu = parent.native().menu->addMenu(QString::fromStdString(caption));
}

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
                  native_->checked = on;
                  // Only a checked item is checkable, so that unchecked items show no box.
                  native_->action->setCheckable(on);
                  native_->action->setChecked(on);
              }),
      native_(std::make_unique<Native>()) {
    QMenu* parent = menu.native().menu;
    if (caption == "-") {
        native_->action = parent->addSeparator();
        return;
    }
    native_->action = parent->addAction(QString::fromStdString(caption));
    if (!shortcut.empty())
        native_->action->setShortcut(QKeySequence(QString::fromStdString(shortcut)));
    QObject::connect(native_->action, &QAction::triggered, parent, [this] {
        // Qt toggles a checkable item as it fires; the mark belongs to the program.
        native_->action->setChecked(native_->checked);
        if (Click) Click();
    });
}

MenuItem::~MenuItem() = default;

}  // namespace rt
