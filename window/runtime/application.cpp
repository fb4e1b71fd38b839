#include "window/runtime/application.h"

#include <QApplication>

#include "window/runtime/form_window.h"

namespace rt {

struct Application::Native {
    Native(int& argc, char** argv) : app(argc, argv) {}
    QApplication app;
};

Application::Application(int& argc, char** argv, const char* name, const char* desktopFileName)
    : native_(std::make_unique<Native>(argc, argv)) {
    QCoreApplication::setApplicationName(QString::fromUtf8(name));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(desktopFileName));
}

Application::~Application() = default;

int Application::Run(Form& form) {
    form.Load();
    if (form.native().unloaded) return 0;
    if (!form.native().window->isVisible()) form.Show();
    return native_->app.exec();
}

}  // namespace rt
