// The program's event loop. Run raises the form's Load, shows the form if Load did not, and
// runs until the form is unloaded; it returns the program's exit status.
#pragma once

#include <memory>

namespace rt {

class Form;

class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    int Run(Form& form);

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

}  // namespace rt
