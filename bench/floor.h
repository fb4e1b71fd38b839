// SPDX-License-Identifier: MIT
// The floor that the game's costs are measured against: a bare Qt window of the game's client
// size with the same menu bar, whose one widget only copies a picture made in memory; and,
// for start-up, the same window with the game's eight labels in their fonts over the picture.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QWidget>

class FloorPicture : public QWidget {
public:
    explicit FloorPicture(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

class FloorWindow : public QMainWindow {
public:
    explicit FloorWindow(bool withLabels = false);
    FloorPicture* picture() { return picture_; }
    // What an arrow key repaints: one square unless told otherwise.
    void SetArrowArea(const QRect& area) { arrowArea_ = area; }

protected:
    // An arrow key repaints its area, any other key the whole picture.
    void keyPressEvent(QKeyEvent* event) override;
    // An exposure repaints the part it uncovered, as the game's window does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddLabels();

    FloorPicture* picture_;
    QRect arrowArea_{26, 26, 23, 23};
};
