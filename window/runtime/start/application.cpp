// SPDX-License-Identifier: MIT
#include "window/runtime/start/application.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "window/runtime/access/accessible.h"
#include "window/runtime/form/form_window.h"
#include "window/runtime/paint/picture.h"
#include "window/runtime/start/held_stderr.h"
#include "window/runtime/start/memory_floor.h"
#include "window/runtime/start/stall_watch.h"

namespace rt {

namespace {

struct Message {
    QtMsgType type;
    std::string category;
    QString text;
};

// What Qt says while it opens the display, held back until it is known whether it succeeds.
std::vector<Message>* heldMessages = nullptr;
// Where Qt's messages go once the display is open and the start goes on.
QtMessageHandler passedOn = nullptr;
const char* programName = "";
// What the X library writes itself while the display opens.
HeldStderr* held = nullptr;

[[noreturn]] void Fail(const std::string& line) {
    if (held) held->Drop();
    std::fprintf(stderr, "%s: %s\n", programName, line.c_str());
    std::fflush(stderr);
    // Qt is half built: leave without running its destructors.
    std::_Exit(1);
}

[[noreturn]] void NoDisplay(const std::string& reason) {
    Fail("no display could be opened" + (reason.empty() ? "" : " (" + reason + ")") +
         "; run it inside a desktop session, or set DISPLAY or WAYLAND_DISPLAY");
}

// Qt would abort on a fatal message, after several lines that end in advice to reinstall, and a
// thread it cannot start leaves it waiting for ever; until the first frame both end the start.
void StartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(u"QThread::start: Thread creation error")) {
        const qsizetype open = text.indexOf(u'(');
        const std::string why = open < 0 ? "" : " " + text.mid(open).trimmed().toStdString();
        Fail("cannot start a thread" + why +
             "; too little memory or too few processes are allowed (see ulimit -v and -u)");
    }
    if (type == QtFatalMsg && heldMessages) {
        // The reason is what the platform itself said, such as "could not connect to display
        // :7", or else what the plugin loader said, such as that no plugin of that name exists.
        for (const bool loader : {false, true})
            for (const Message& m : *heldMessages)
                if (m.category.starts_with("qt.qpa") && (m.category == "qt.qpa.plugin") == loader)
                    NoDisplay(m.text.trimmed().toStdString());
        NoDisplay("");
    }
    if (type == QtFatalMsg) Fail("cannot start: " + text.trimmed().toStdString());
    stall::Heard(text.trimmed().toStdString());
    if (heldMessages)
        heldMessages->push_back({type, context.category ? context.category : "", text});
    else
        passedOn(type, context, text);
}

// Ends the start at the first frame: the first paint of the client area.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(std::function<void()> reached) : reached_(std::move(reached)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) reached_();
        return false;
    }

private:
    std::function<void()> reached_;
};

// Whether dbus-launch could record a bus's address under the home folder, where it must: the
// folder it writes to, or the nearest one of those it would make on the way.
bool HomeHoldsBusAddress() {
    const char* home = std::getenv("HOME");
    if (!home) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : nullptr;
    }
    if (!home) return false;
    for (const char* below : {"/.dbus/session-bus", "/.dbus", "/."}) {
        struct stat status {};
        const std::string folder = std::string(home) + below;
        if (stat(folder.c_str(), &status) == 0)
            return S_ISDIR(status.st_mode) && access(folder.c_str(), W_OK | X_OK) == 0;
    }
    return false;
}

// Without an address or the user's bus, libdbus looks for a session bus by autolaunch. Where
// the home folder cannot hold the address, dbus-launch ends the bus it has just started, waits
// three seconds and hands back the address of the bus it ended: no bus can come of it, and the
// window would show that much later. Qt is then told that there is none.
void NoAutolaunchInVain() {
    // An empty address is none: libdbus autolaunches then too.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        struct stat status {};
        const std::string bus = std::string(runtime) + "/bus";
        if (stat(bus.c_str(), &status) == 0 && S_ISSOCK(status.st_mode)) return;
    }
    if (!HomeHoldsBusAddress()) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace

struct Application::Native {
    Native(const char* path, const char* programName)
        : path(path && *path ? path : programName),
          name(programName),
          argv{this->path.data(), nullptr} {}

    // Hands Qt's messages and failures back to Qt: the window is up.
    void EndStart() {
        if (!starting) return;
        starting = false;
        stall::Stop();
        qInstallMessageHandler(passedOn);
        QObject::disconnect(blocking);
        QObject::disconnect(awake);
    }

    std::string path;
    std::string name;
    int argc = 1;
    char* argv[2];
    std::unique_ptr<HeldStderr> held;
    std::unique_ptr<QApplication> app;
    bool starting = true;
    QMetaObject::Connection blocking, awake;
    std::unique_ptr<FirstFrame> firstFrame;
    std::vector<std::function<void()>> afterFirstFrame;
};

Application::Application(int argc, char** argv, const char* name, const char* desktopFileName)
    : native_(std::make_unique<Native>(argc > 0 ? argv[0] : nullptr, name)) {
    programName = native_->name.c_str();
    if (const std::string refused = TooLittleMemory(); !refused.empty()) Fail(refused);
    native_->held = std::make_unique<HeldStderr>();
    held = native_->held.get();
    stall::Start(programName, held->Real());
    stall::Stage("the display to answer");
    NoAutolaunchInVain();
    std::vector<Message> messages;
    heldMessages = &messages;
    passedOn = qInstallMessageHandler(StartMessage);
    native_->app = std::make_unique<QApplication>(native_->argc, native_->argv);
    // A platform such as linuxfb opens without a screen where it finds no device, and Qt aborts
    // once a window is made.
    if (!QGuiApplication::primaryScreen())
        NoDisplay(QGuiApplication::platformName().toStdString() + " offers no screen");
    heldMessages = nullptr;
    held->PassOn();
    held = nullptr;
    for (const Message& m : messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.c_str());
        passedOn(m.type, context, m.text);
    }
    stall::Stage("the window to be made");
    QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
    native_->blocking = QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock,
                                         [] { stall::Waiting(true); });
    native_->awake =
        QObject::connect(loop, &QAbstractEventDispatcher::awake, [] { stall::Waiting(false); });
    QCoreApplication::setApplicationName(QString::fromUtf8(name));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(desktopFileName));
}

Application::~Application() {
    native_->EndStart();
}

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
    stall::Stage("the window to show");
    Native& native = *native_;
    QWidget* surface = form.native().surface;
    native.firstFrame = std::make_unique<FirstFrame>([&native, surface] {
        surface->removeEventFilter(native.firstFrame.get());
        native.EndStart();
        // The frame is painted now, and flushed once this event is over.
        QTimer::singleShot(0, [work = std::move(native.afterFirstFrame)] {
            for (const std::function<void()>& w : work)
                w();
        });
    });
    surface->installEventFilter(native.firstFrame.get());
    form.Load();
    if (form.native().unloaded) return 0;
    if (Listening()) form.native().Listen();
    if (!form.native().window->isVisible()) form.Show();
    const int status = native.app->exec();
    native.EndStart();
    return status;
}

void Application::AfterFirstFrame(std::function<void()> work) {
    native_->afterFirstFrame.push_back(std::move(work));
}

}  // namespace rt
