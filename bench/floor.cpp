// SPDX-License-Identifier: MIT
#include "bench/floor.h"

#include <QExposeEvent>
#include <QKeyEvent>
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

FloorWindow::FloorWindow() : picture_(new FloorPicture(this)) {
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
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    winId();
    windowHandle()->installEventFilter(this);
}

bool FloorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && windowHandle()->isExposed()) picture_->update();
    return QMainWindow::eventFilter(watched, event);
}

void FloorWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)
        picture_->update(26, 26, 23, 23);
    else
        picture_->update();
}
