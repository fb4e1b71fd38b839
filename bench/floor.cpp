// SPDX-License-Identifier: MIT
// The floors that the game is measured against: the least a bare Qt window of the game's client
// size and menu bar, shortcuts and all, costs for what the game does. `varnel_floor MODE
// LAUNCH_US`:
//   bare      start-up of the window alone
//   labels    start-up of the window with the game's eight labels in the fonts the game asks for
//   square    an arrow key repaints one opaque square
//   box       an arrow key repaints the 4 x 2 squares a piece of three columns sweeps in a move
//   flush     an uncovering: Qt flushes what it keeps, nothing is painted
//   box-tick  the box repainted on a 20 ms timer, from F11 on, and nothing else
//   tick      the same beside the labels; every 14th tick a piece lands, as the game's do at
//             level 40 in these ticks (7 in 100): the two counters that change take their new
//             numbers, the preview and the well's entry are repainted
//   cover     no floor: a bare picture over the whole screen, which the window manager does not
//             handle, so that ending it uncovers the window below
// Every window but the cover sets the game's icon as the game does, and fills what Qt asks it to
// paint with one colour: it keeps no picture of itself.
#include <QApplication>
#include <QFontInfo>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/probe.h"

namespace {

const QRect kSquare(26, 26, 23, 23);
const QRect kBox(26, 26, 4 * 23, 2 * 23);
const QRect kEntry = kBox.translated(3 * 23, 0);
const QRect kPreview(283, 27, 5 * 23, 5 * 23);
constexpr int kTicksALanding = 14;

// The client area: one colour, which a fill draws wherever Qt asks.
class Picture : public QWidget {
public:
    explicit Picture(QWidget* parent) : QWidget(parent) {
        setFixedSize(432, 523);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        for (const QRect& part : event->region())
            painter.fillRect(part, QColor(0x3060A0));
    }
};

// The game's icon, each size decoded from its resource when the window is handed it.
QPixmap IconSize(const char* resource) {
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QEvent::Type IconSizesEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

class Window : public QMainWindow {
public:
    explicit Window(const char* mode) : picture_(new Picture(this)) {
        setWindowTitle("Varnel");
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowCloseButtonHint);
        // The game's menu bar with its shortcuts, which Qt matches against every key.
        QMenu* file = menuBar()->addMenu("文件(&f)");
        const struct {
            const char* caption;
            const char* shortcut;
        } fileItems[] = {
            {"开始（&O）", "Ctrl+O"},
            {"续继(&J)", "Ctrl+J"},
            {"停止（&S）", "Ctrl+S"},
            {"结束（&E）", "Ctrl+E"},
        };
        for (const auto& item : fileItems)
            file->addAction(item.caption)->setShortcut(QKeySequence(item.shortcut));
        file->addSeparator();
        file->addAction("退出(&X)")->setShortcut(QKeySequence("Ctrl+X"));
        QMenu* speed = menuBar()->addMenu("设置（&E)")->addMenu("速度级别（&F)");
        for (const char* item : {"1", "5", "10", "15", "20", "25", "30"})
            speed->addAction(item);
        speed->addSeparator();
        speed->addAction("+(&J)")->setShortcut(QKeySequence("Ctrl+T"));
        speed->addAction("-(&k)")->setShortcut(QKeySequence("Ctrl+R"));
        setCentralWidget(picture_);
        if (std::strcmp(mode, "labels") == 0) AddLabels({"1", "", "", ""});
        // The counters as the game at level 40 shows them when its ticks start.
        landings_ = std::strcmp(mode, "tick") == 0;
        if (landings_) AddLabels({"40", "1", "0", "0"});
        if (std::strcmp(mode, "square") == 0) arrowArea_ = kSquare;
        if (std::strcmp(mode, "box") == 0) arrowArea_ = kBox;
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
        // As the game hands over its icon: its own size at once, the others once the window
        // shows, after its first frame.
        icon_.addPixmap(IconSize(":/icon.png"));
        setWindowIcon(icon_);
        winId();
        windowHandle()->installEventFilter(this);
    }
    QWidget* picture() { return picture_; }
    void StartTicks() { timer_.start(); }

protected:
    bool event(QEvent* event) override {
        if (event->type() != IconSizesEvent()) return QMainWindow::event(event);
        for (const char* size : {"16x16", "48x48", "64x64", "128x128", "256x256"})
            icon_.addPixmap(IconSize(
                (std::string(":/hicolor/") + size + "/apps/org.varnel.Varnel.png").c_str()));
        setWindowIcon(icon_);
        return true;
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && windowHandle()->isExposed() && !mapped_) {
            mapped_ = true;
            QCoreApplication::postEvent(this, new QEvent(IconSizesEvent()), Qt::LowEventPriority);
        }
        return QMainWindow::eventFilter(watched, event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)
            picture_->update(arrowArea_);
    }

private:
    void Tick() {
        picture_->update(kBox);
        if (!landings_ || ++ticks_ % kTicksALanding != 0) return;
        ++pieces_;
        score_ += 50;
        counters_[1]->setText(QString::number(pieces_));
        counters_[1]->adjustSize();
        counters_[3]->setText(QString::number(score_));
        counters_[3]->adjustSize();
        picture_->update(kPreview);
        picture_->update(kEntry);
    }
    // The labels with the counters' texts, level, pieces, rows and score.
    void AddLabels(const std::array<const char*, 4>& counters) {
        // As the game's window shows them first: Times New Roman as the desktop resolves it,
        // the Chinese in the CJK serif, 24 px bold, each label as large as its caption.
        QFont latin("Times New Roman");
        latin.setPixelSize(24);
        latin.setBold(true);
        QFont font;
        font.setFamilies({QFontInfo(latin).family(), "Noto Serif CJK SC"});
        font.setPixelSize(24);
        font.setBold(true);
        const struct {
            const char* caption;
            QRgb color;
            int top;
        } labels[] = {
            {"级别", 0x0000FF, 207},     {counters[0], 0xC00000, 246},
            {"出现块数", 0x00FF00, 285}, {counters[1], 0xC00000, 318},
            {"删除行数", 0xFF00FF, 351}, {counters[2], 0xC00000, 387},
            {"所得分数", 0xC00000, 426}, {counters[3], 0xFFFFFF, 468},
        };
        int k = 0;
        for (const auto& l : labels) {
            QLabel* label = new QLabel(QString::fromUtf8(l.caption), picture_);
            label->setAttribute(Qt::WA_TranslucentBackground);
            label->setFont(font);
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, QColor(l.color));
            label->setPalette(palette);
            label->adjustSize();
            label->move(285, l.top);
            if (k % 2 == 1) counters_[k / 2] = label;
            ++k;
        }
    }

    Picture* picture_;
    QRect arrowArea_;
    QTimer timer_;
    QIcon icon_;
    bool mapped_ = false;
    bool landings_ = false;
    std::array<QLabel*, 4> counters_{};
    int ticks_ = 0;
    int pieces_ = 1;
    int score_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    const char* mode = argv[1];
    const bool startup = std::strcmp(mode, "bare") == 0 || std::strcmp(mode, "labels") == 0;
    if (std::strcmp(mode, "cover") == 0) {
        // Never active: the window below keeps the focus and sees the uncovering alone.
        QWidget cover(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint |
                                   Qt::WindowDoesNotAcceptFocus);
        cover.setAttribute(Qt::WA_ShowWithoutActivating);
        cover.setGeometry(cover.screen()->geometry());
        Probe probe(&cover, &cover, std::atoll(argv[2]), false);
        cover.show();
        return app.exec();
    }
    Window window(mode);
    Probe probe(&window, window.picture(), std::atoll(argv[2]), startup);
    if (std::strcmp(mode, "tick") == 0 || std::strcmp(mode, "box-tick") == 0)
        probe.atGo = [&window] { window.StartTicks(); };
    window.show();
    return app.exec();
}
