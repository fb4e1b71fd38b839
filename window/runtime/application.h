// The program's event loop. Run raises the form's Load, shows the form if Load did not, and
// runs until the form is unloaded; it returns the program's exit status.
//
// The name becomes the class of every window (what a desktop entry's StartupWMClass matches),
// whatever the program file is called. The desktop file name, without ".desktop", is how Wayland
// compositors find the program's icon and name: there the window's own icon is not shown.
#pragma once

#include <memory>

namespace rt {

class Form;

class Application {
public:
    Application(int& argc, char** argv, const char* name, const char* desktopFileName);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    int Run(Form& form);

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

}  // namespace rt
