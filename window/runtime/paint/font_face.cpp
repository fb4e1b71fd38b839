// SPDX-License-Identifier: MIT
#include "window/runtime/paint/font_face.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QList>
#include <QRawFont>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

namespace rt {

namespace {

// The serif face that carries the Chinese glyphs the Latin faces lack.
constexpr const char* kCjkSerif = "Noto Serif CJK SC";

// A caption's fonts for one name, size and weight: the face that the desktop gives for the name
// (the face itself, or the one fontconfig puts in its place: Liberation Serif for Times New
// Roman), the CJK serif, and the list of the two; with each face's glyphs, asked for once it is
// first needed. Asking for the face costs a fontconfig sort, and a face's glyphs cost more than
// the rest of a caption's choice, so each is asked for once.
// Economy: a counter's new caption is fitted for 4.7 k instructions where it cost 9.7 k with the
// face's glyphs made anew for each; a tick at level 40 costs 47.2 k where it cost 47.6 k at
// ratio 1, 61.6 k for 62.2 k at ratio 2 (bench/run's instructions per tick at level 40).
struct CaptionFonts {
    QFont latin, cjk, both;
    std::optional<QRawFont> latinFace, cjkFace;
};

CaptionFonts& FontsFor(const QString& name, int pixels, bool bold) {
    static std::map<std::tuple<QString, int, bool>, CaptionFonts> made;
    const auto key = std::make_tuple(name, pixels, bold);
    if (const auto found = made.find(key); found != made.end()) return found->second;
    QFont asked(name);
    asked.setPixelSize(pixels);
    asked.setBold(bold);
    const QString latin = QFontInfo(asked).family();
    CaptionFonts fonts;
    fonts.latin = QFont(latin);
    fonts.latin.setPixelSize(pixels);
    fonts.latin.setBold(bold);
    fonts.cjk = fonts.latin;
    fonts.cjk.setFamily(kCjkSerif);
    fonts.both = fonts.cjk;
    fonts.both.setFamilies({latin, kCjkSerif});
    return made[key] = fonts;
}

// How many characters of the text the face, without any fallback, holds.
qsizetype Held(const QFont& font, std::optional<QRawFont>& face, const QList<uint>& characters) {
    if (!face) face = QRawFont::fromFont(font);
    return std::count_if(characters.begin(), characters.end(),
                         [&face](uint c) { return face->supportsCharacter(c); });
}

}  // namespace

QFont CaptionFont(const QString& name, int pixels, bool bold, const QString& text) {
    CaptionFonts& fonts = FontsFor(name, pixels, bold);
    const QList<uint> characters = text.toUcs4();
    const qsizetype inLatin = Held(fonts.latin, fonts.latinFace, characters);
    if (inLatin == characters.size()) return fonts.latin;
    if (inLatin == 0 && Held(fonts.cjk, fonts.cjkFace, characters) == characters.size())
        return fonts.cjk;
    return fonts.both;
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
