// SPDX-License-Identifier: MIT
#include "window/runtime/start/font_coverage.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "window/runtime/form/form_window.h"
#include "window/runtime/form/native.h"
#include "window/runtime/paint/geometry.h"

namespace rt {

namespace {

// Collects the window's texts and asks Qt's fonts what can draw them, so a QApplication must exist
// first. Menus are walked depth first, a title before its submenu's items, and the result is
// UTF-8, as the coverage check expects.
void AddMenu(const QList<QAction*>& actions, QString& text) {
    for (const QAction* action : actions) {
        text += action->text();
        if (action->menu()) AddMenu(action->menu()->actions(), text);
    }
}

}  // namespace

std::string ShownText(Form& form) {
    const FormWindow& window = *form.native().window;
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    QString text;
    for (const QLabel* label : labels)
        text += label->text();
    for (const QLabel* label : labels)
        text += label->toolTip();
    AddMenu(window.menuBar()->actions(), text);
    return text.toStdString();
}

std::string Undrawable(const std::string& text) {
    const QFontMetrics menus(QApplication::font("QMenuBar"));
    QList<uint> missing;
    // UCS-4 keeps a character beyond U+FFFF whole, not as two surrogates. Script_Unknown,
    // Script_Inherited and Script_Common come first in Qt's enum, so the comparison skips all
    // three.
    for (const uint c : QString::fromStdString(text).toUcs4())
        if (QChar::script(c) > QChar::Script_Common && !missing.contains(c) && !menus.inFontUcs4(c))
            missing.append(c);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(missing.constData()), missing.size())
        .toStdString();
}

std::string FaceFor(const Font& font) {
    QFont face(QString::fromStdString(font.name));
    // A point is 20 twips: 9 points make 180, then divided into pixels.
    face.setPixelSize(font.points * 20 / TwipsPerPixel);
    face.setBold(font.bold);
    // QFontInfo reports the matched face; QFont's own family() would only repeat the requested
    // name.
    return QFontInfo(face).family().toStdString();
}

}  // namespace rt
