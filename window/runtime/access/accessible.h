// SPDX-License-Identifier: MIT
// What assistive tools see of a form, through Qt's accessibility: the runtime's interfaces for
// its window, surface, labels and picture buttons, and two objects that only tools see, the
// status line and the notice that speaks an announcement or the answer to a letter key that a
// tool's user pressed. Nothing here runs while no tool listens.
#pragma once

#include <QAccessible>
#include <QObject>

#include "window/runtime/form/native.h"

namespace rt {

// The runtime's interfaces, installed once per program in front of Qt's own.
void InstallAccessibleFactory();

// Whether an assistive tool listens: through Qt's bridge to the platform's accessibility bus,
// or in the process itself, through an update handler of its own.
bool Listening();

// The interfaces of the controls' widgets, or null for a widget of someone else.
QAccessibleInterface* ImageAccessible(QObject* object);
QAccessibleInterface* LabelAccessible(QObject* object);
QAccessibleInterface* MenuAccessible(QObject* object);

// Gives a widget that was just shown or hidden a new accessible object and tells of it. A tool
// that cached the old one keeps its states: Qt tells of a show only as "showing", and a screen
// reader that remembers the widget as not visible would never speak it.
void RenewAccessible(QWidget* widget, bool shown);

// Drops the object's interface, which the next query makes anew.
void Forget(QObject* object);

// Tells listening tools of an event of an object, an in-process one too, which Qt would pass
// over while its bridge to the platform is inactive.
void Tell(QObject* object, QAccessible::Event type);

// The status line or the notice: a child of the window that only tools see.
class AccessibleNode : public QObject {
public:
    AccessibleNode(Form::Native& form, QAccessible::Role role);
    Form::Native& form;
    const QAccessible::Role role;
};

struct Form::Native::Listener : QAccessible::ActivationObserver {
    explicit Listener(Form::Native& n) : native(n) {}
    void accessibilityActiveChanged(bool active) override {
        if (active) native.Listen();
    }
    Form::Native& native;
};

}  // namespace rt
