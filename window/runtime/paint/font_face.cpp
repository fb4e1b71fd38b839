// SPDX-License-Identifier: MIT
#include "window/runtime/paint/font_face.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QList>
#include <QRawFont>

#include <algorithm>
#include <map>
#include <tuple>

namespace rt {

namespace {

// The serif face that carries the Chinese glyphs the Latin faces lack.
constexpr const char* kCjkSerif = "Noto Serif CJK SC";

// The face that the desktop gives for a name: the face itself, or the one fontconfig puts in
// its place (Liberation Serif for Times New Roman). Asking costs a fontconfig sort, so each name
// is asked once.
QString ResolvedFamily(const QString& name, int pixels, bool bold) {
    static std::map<std::tuple<QString, int, bool>, QString> resolved;
    const auto key = std::make_tuple(name, pixels, bold);
    const auto found = resolved.find(key);
    if (found != resolved.end()) return found->second;
    QFont font(name);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return resolved[key] = QFontInfo(font).family();
}

// How many characters of the text the font's own face, without any fallback, holds.
qsizetype Held(const QFont& font, const QList<uint>& characters) {
    const QRawFont face = QRawFont::fromFont(font);
    return std::count_if(characters.begin(), characters.end(),
                         [&face](uint c) { return face.supportsCharacter(c); });
}

}  // namespace

QFont CaptionFont(const QString& name, int pixels, bool bold, const QString& text) {
    const QString latin = ResolvedFamily(name, pixels, bold);
    const QList<uint> characters = text.toUcs4();
    QFont font(latin);
    font.setPixelSize(pixels);
    font.setBold(bold);
    const qsizetype inLatin = Held(font, characters);
    if (inLatin == characters.size()) return font;
    font.setFamily(kCjkSerif);
    if (inLatin == 0 && Held(font, characters) == characters.size()) return font;
    font.setFamilies({latin, kCjkSerif});
    return font;
}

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
