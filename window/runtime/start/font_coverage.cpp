// SPDX-License-Identifier: MIT
#include "window/runtime/start/font_coverage.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>

#include "window/runtime/paint/geometry.h"

namespace rt {

std::string Undrawable(const std::string& text) {
    const QFontMetrics menus(QApplication::font("QMenuBar"));
    QList<uint> missing;
    for (const uint c : QString::fromStdString(text).toUcs4())
        if (QChar::script(c) > QChar::Script_Common && !missing.contains(c) && !menus.inFontUcs4(c))
            missing.append(c);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(missing.constData()), missing.size())
        .toStdString();
}

std::string FaceFor(const Font& font) {
    QFont face(QString::fromStdString(font.name));
    face.setPixelSize(font.points * 20 / TwipsPerPixel);
    face.setBold(font.bold);
    return QFontInfo(face).family().toStdString();
}

}  // namespace rt
