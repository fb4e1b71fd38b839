// SPDX-License-Identifier: MIT
// The floor that the game's costs are measured against: a bare Qt window of the game's client
// size with the same menu bar, whose one widget only copies a picture made in memory.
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
    FloorWindow();
    FloorPicture* picture() { return picture_; }

protected:
    // An arrow key repaints one square, any other key the whole picture.
    void keyPressEvent(QKeyEvent* event) override;
    // An exposure repaints the part it uncovered, as the game's window does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FloorPicture* picture_;
};
