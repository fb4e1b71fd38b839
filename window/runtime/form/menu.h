// SPDX-License-Identifier: MIT
// Menus of the form's menu bar. A caption's "&" marks the access key of the letter after it.
// A Menu is a top-level menu of the bar or a submenu of another menu; a MenuItem is a command
// in a menu, or a separator line when its caption is "-". Controls appear in the order in
// which they are constructed. A shortcut raises Click only while its item is enabled and
// visible; a check mark shows only while Checked is true.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "window/runtime/form/property.h"

namespace rt {

class Form;

class Menu {
public:
    Menu(Form& form, const std::string& caption);
    Menu(Menu& parent, const std::string& caption);
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    ReadOnlyProperty<std::string> Caption{[this] { return Title(); }};

    struct Native;
    Native& native() { return *native_; }

private:
    std::string Title() const;

    std::unique_ptr<Native> native_;
};

class MenuItem {
public:
    // `shortcut` as "Ctrl+O"; empty for none.
    MenuItem(Menu& menu, const std::string& caption, const std::string& shortcut = {});
    ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    Property<std::string> Caption;
    Property<bool> Enabled;
    Property<bool> Visible;
    Property<bool> Checked;
    std::function<void()> Click;

    struct Native;
    Native& native() { return *native_; }

private:
    std::unique_ptr<Native> native_;
};

}  // namespace rt
