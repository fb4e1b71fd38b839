// SPDX-License-Identifier: MIT
#include "bench/floor.h"

#include <QExposeEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QWindow>

FloorPicture::FloorPicture(QWidget* parent)
    : QWidget(parent), picture_(432, 523, QImage::Format_RGB32) {
    for (int y = 0; y < picture_.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(picture_.scanLine(y));
        for (int x = 0; x < picture_.width(); ++x)
            row[x] = qRgb(x % 256, y % 256, (x + y) % 256);
    }
    setFixedSize(picture_.size());
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FloorPicture::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& part : event->region())
        painter.drawImage(part, picture_, part);
}

FloorWindow::FloorWindow(bool withLabels) : picture_(new FloorPicture(this)) {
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
    if (withLabels) AddLabels();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    winId();
    windowHandle()->installEventFilter(this);
}

void FloorWindow::AddLabels() {
    // As the game's window shows them first: Times New Roman as the desktop resolves it, with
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

bool FloorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && windowHandle()->isExposed()) picture_->update();
    return QMainWindow::eventFilter(watched, event);
}

void FloorWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)
        picture_->update(arrowArea_);
    else
        picture_->update();
}
