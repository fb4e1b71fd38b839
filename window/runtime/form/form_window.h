// SPDX-License-Identifier: MIT
// The widgets behind a form: the top-level window and the surface that shows the drawing.
#pragma once

#include <QExposeEvent>
#include <QMainWindow>
#include <QWidget>

#include "window/runtime/form/native.h"

namespace rt {

class FormWindow : public QMainWindow {
public:
    explicit FormWindow(Form::Native& form);
    Form::Native& form() const { return form_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The part of the surface, in its own pixels, that an exposure of the window uncovered.
    QRect ExposedPart(const QExposeEvent* event) const;

    Form::Native& form_;
};

class Surface : public QWidget {
public:
    Surface(Form::Native& form, QWidget* parent);
    Form::Native& form() const { return form_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Form::Native& form_;
    QImage blocks_;  // a strip of the canvas at a whole device pixel ratio above 1
};

}  // namespace rt
