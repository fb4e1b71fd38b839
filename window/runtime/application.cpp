// SPDX-License-Identifier: MIT
#include "window/runtime/application.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "window/runtime/accessible.h"
#include "window/runtime/form_window.h"
#include "window/runtime/picture.h"

namespace rt {

namespace {

struct Message {
    QtMsgType type;
    std::string category;
    QString text;
};

// What Qt says while it opens the display, held back until it is known whether it succeeds.
std::vector<Message>* heldMessages = nullptr;
const char* programName = "";

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        heldMessages->push_back({type, context.category ? context.category : "", text});
        return;
    }
    // Qt would abort here, after several lines that end in advice to reinstall. The reason is
    // what the platform itself said, such as "could not connect to display :7", or else what
    // the plugin loader said, such as that no plugin of that name exists.
    std::string reason;
    for (const bool loader : {false, true})
        for (const Message& m : *heldMessages)
            if (reason.empty() && m.category.starts_with("qt.qpa") &&
                (m.category == "qt.qpa.plugin") == loader)
                reason = " (" + m.text.trimmed().toStdString() + ")";
    std::fprintf(stderr,
                 "%s: no display could be opened%s; run it inside a desktop session, or set "
                 "DISPLAY or WAYLAND_DISPLAY\n",
                 programName, reason.c_str());
    std::fflush(stderr);
    // Qt is half built: leave without running its destructors.
    std::_Exit(1);
}

}  // namespace

struct Application::Native {
    Native(const char* path, const char* programName)
        : path(path && *path ? path : programName),
          name(programName),
          argv{this->path.data(), nullptr} {}

    std::string path;
    std::string name;
    int argc = 1;
    char* argv[2];
    std::unique_ptr<QApplication> app;
};

Application::Application(int argc, char** argv, const char* name, const char* desktopFileName)
    : native_(std::make_unique<Native>(argc > 0 ? argv[0] : nullptr, name)) {
    std::vector<Message> held;
    heldMessages = &held;
    programName = native_->name.c_str();
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    native_->app = std::make_unique<QApplication>(native_->argc, native_->argv);
    qInstallMessageHandler(previous);
    heldMessages = nullptr;
    for (const Message& m : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.c_str());
        qt_message_output(m.type, context, m.text);
    }
    QCoreApplication::setApplicationName(QString::fromUtf8(name));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(desktopFileName));
}

Application::~Application() = default;

int Application::Run(Form& form) {
    // Without its pictures the window would show black where they belong.
    if (const std::vector<std::string>& missing = UnloadedPictures(); !missing.empty()) {
        std::string names;
        for (const std::string& resource : missing)
            names +=
                (names.empty() ? "" : ", ") + resource.substr(resource.starts_with(":/") ? 2 : 0);
        std::fprintf(stderr,
                     "%s: cannot load %s %s, part of the program; check that Qt's image plugins "
                     "are installed and that not too many files are open\n",
                     native_->name.c_str(), missing.size() == 1 ? "the picture" : "the pictures",
                     names.c_str());
        return 1;
    }
    form.Load();
    if (form.native().unloaded) return 0;
    if (Listening()) form.native().Listen();
    if (!form.native().window->isVisible()) form.Show();
    return native_->app->exec();
}

}  // namespace rt
