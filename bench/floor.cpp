// SPDX-License-Identifier: MIT
// The floors that the game is measured against: the least a bare Qt window of the game's client
// size and menu bar costs for what the game does. `varnel_floor MODE LAUNCH_US`:
//   bare      start-up of the window alone
//   labels    start-up of the window with the game's eight labels in the fonts the game asks for
//   square    an arrow key repaints one opaque square
//   box       an arrow key repaints the 4 x 2 squares a piece of three columns sweeps in a move
//   flush     an uncovering: Qt flushes what it keeps, nothing is painted
//   tick      the box repainted on a 20 ms timer, from F11 on
//   cover     no floor: a bare picture over the whole screen, which the window manager does not
//             handle, so that ending it uncovers the window below
// The picture is made at the device's own resolution, so that Qt only copies it, at any whole
// device pixel ratio.
#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <cstdlib>
#include <cstring>

#include "bench/probe.h"

namespace {

const QRect kSquare(26, 26, 23, 23);
const QRect kBox(26, 26, 4 * 23, 2 * 23);

class Picture : public QWidget {
public:
    Picture(QWidget* parent, qreal ratio)
        : QWidget(parent), picture_(QSize(432, 523) * ratio, QImage::Format_RGB32), ratio_(ratio) {
        picture_.fill(0x3060A0);
        picture_.setDevicePixelRatio(ratio);
        setFixedSize(432, 523);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        for (const QRect& part : event->region())
            painter.drawImage(
                QPointF(part.topLeft()), picture_,
                QRectF(QPointF(part.topLeft()) * ratio_, QSizeF(part.size()) * ratio_));
    }

private:
    QImage picture_;
    qreal ratio_;
};

class Window : public QMainWindow {
public:
    Window(const char* mode, qreal ratio) : picture_(new Picture(this, ratio)) {
        setWindowTitle("Varnel");
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowCloseButtonHint);
        QMenu* file = menuBar()->addMenu("文件(&f)");
        for (const char* item : {"开始（&O）", "续继(&J)", "停止（&S）", "结束（&E）"})
            file->addAction(item);
        file->addSeparator();
        file->addAction("退出(&X)");
        QMenu* speed = menuBar()->addMenu("设置（&E)")->addMenu("速度级别（&F)");
        for (const char* item : {"1", "5", "10", "15", "20", "25", "30"})
            speed->addAction(item);
        speed->addSeparator();
        speed->addAction("+(&J)");
        speed->addAction("-(&k)");
        setCentralWidget(picture_);
        if (std::strcmp(mode, "labels") == 0) AddLabels();
        if (std::strcmp(mode, "square") == 0) arrowArea_ = kSquare;
        if (std::strcmp(mode, "box") == 0) arrowArea_ = kBox;
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this] { picture_->update(kBox); });
    }
    QWidget* picture() { return picture_; }
    void StartTicks() { timer_.start(); }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)
            picture_->update(arrowArea_);
    }

private:
    void AddLabels() {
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
            {"级别", 0x0000FF, 207},     {"1", 0xC00000, 246},        {"出现块数", 0x00FF00, 285},
            {"", 0xC00000, 318},         {"删除行数", 0xFF00FF, 351}, {"", 0xC00000, 387},
            {"所得分数", 0xC00000, 426}, {"", 0xFFFFFF, 468},
        };
        for (const auto& l : labels) {
            QLabel* label = new QLabel(QString::fromUtf8(l.caption), picture_);
            label->setAttribute(Qt::WA_TranslucentBackground);
            label->setFont(font);
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, QColor(l.color));
            label->setPalette(palette);
            label->adjustSize();
            label->move(285, l.top);
        }
    }

    Picture* picture_;
    QRect arrowArea_;
    QTimer timer_;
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
        QWidget cover(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
        cover.setGeometry(cover.screen()->geometry());
        Probe probe(&cover, std::atoll(argv[2]), false);
        cover.show();
        return app.exec();
    }
    Window window(mode, qApp->devicePixelRatio());
    Probe probe(window.picture(), std::atoll(argv[2]), startup);
    if (std::strcmp(mode, "tick") == 0) probe.atGo = [&window] { window.StartTicks(); };
    window.show();
    return app.exec();
}
