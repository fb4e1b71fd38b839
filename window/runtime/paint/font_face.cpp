// SPDX-License-Identifier: MIT
#include "window/runtime/paint/font_face.h"

#include <QFontInfo>
#include <QGuiApplication>

namespace rt {

QFont NamedByItsFace(const QFont& font) {
    const QString face = QFontInfo(font).family();
    // Without a single font there is no face to name.
    if (face.isEmpty()) return font;
    QFont named = font;
    named.setFamily(face);
    return named;
}

void NameTheApplicationFontsFace() {
    static bool named = false;
    if (named) return;
    named = true;
    QGuiApplication::setFont(NamedByItsFace(QGuiApplication::font()));
}

}  // namespace rt
