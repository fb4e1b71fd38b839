// SPDX-License-Identifier: MIT
#include "tools/glyphs.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

// Keeps hand-drawn numerals and letters as rows of '#' and '.', and hands them out by reference.
// Each lookup turns its number or character into one of these constant tables and throws
// std::out_of_range when there is none. Word takes a character lookup as a function pointer, asks
// it for every letter and joins the results into a new picture, which it returns by value. It
// measures each glyph with WidthOf, because letters of one face differ in width. The tables are
// never changed, so the references stay good while the program runs.
const std::array<Rows, 7> kDigits = {{
    {
        "....###...",
        "...####...",
        "..#####...",
        ".##.###...",
        "....###...",
        "....###...",
        "....###...",
        "....###...",
        "....###...",
        "....###...",
        "....###...",
        ".########.",
        ".########.",
    },
    {
        "..######..",
        ".########.",
        "###....###",
        ".......###",
        "......###.",
        ".....###..",
        "....###...",
        "...###....",
        "..###.....",
        ".###......",
        "###.......",
        "##########",
        "##########",
    },
    {
        ".#######..",
        "#########.",
        "##.....###",
        ".......###",
        ".......###",
        "...######.",
        "...######.",
        ".......###",
        ".......###",
        ".......###",
        "##.....###",
        "#########.",
        ".#######..",
    },
    {
        "......###.",
        ".....####.",
        "....#####.",
        "...##.###.",
        "..##..###.",
        ".##...###.",
        "##....###.",
        "##########",
        "##########",
        "......###.",
        "......###.",
        "......###.",
        "......###.",
    },
    {
        "#########.",
        "#########.",
        "###.......",
        "###.......",
        "########..",
        "#########.",
        ".......###",
        ".......###",
        ".......###",
        ".......###",
        "##.....###",
        "#########.",
        ".#######..",
    },
    {
        "..######..",
        ".########.",
        "###.....##",
        "###.......",
        "###.......",
        "########..",
        "#########.",
        "###....###",
        "###....###",
        "###....###",
        "###....###",
        ".########.",
        "..######..",
    },
    {
        "##########",
        "##########",
        ".......###",
        "......###.",
        "......###.",
        ".....###..",
        ".....###..",
        "....###...",
        "....###...",
        "...###....",
        "...###....",
        "...###....",
        "...###....",
    },
}};

const Rows kS = {".####", "##...", "##...", ".###.", "...##", "...##", "####."};
const Rows kT = {"######", "######", "..##..", "..##..", "..##..", "..##..", "..##.."};
const Rows kO = {".###.", "##.##", "##.##", "##.##", "##.##", "##.##", ".###."};
const Rows kP = {"####.", "##.##", "##.##", "####.", "##...", "##...", "##..."};
const Rows kE = {"#####", "##...", "##...", "####.", "##...", "##...", "#####"};
const Rows kX = {"##.##", "##.##", ".###.", "..#..", ".###.", "##.##", "##.##"};
const Rows kI = {"####", ".##.", ".##.", ".##.", ".##.", ".##.", "####"};

// Lower-case letters leave the top two rows blank so that they sit on the capital's baseline.
const Rows kV = {
    "##....##", "##....##", "##....##", ".##..##.", ".##..##.", "..####..", "..####..", "...##...",
};
const Rows kA = {
    "......", "......", ".####.", "....##", ".#####", "##..##", "##..##", ".#####",
};
const Rows kR = {
    ".....", ".....", "##.##", "#####", "###..", "##...", "##...", "##...",
};
const Rows kN = {
    "......", "......", "#####.", "##..##", "##..##", "##..##", "##..##", "##..##",
};
const Rows kE2 = {
    "......", "......", ".####.", "##..##", "######", "##....", "##..##", ".####.",
};
// The l is as tall as the V, so it has no blank rows at the top; with 2 columns it is the
// narrowest of this face.
const Rows kL = {
    "##", "##", "##", "##", "##", "##", "##", "##",
};

// With these widths "Var" comes to 3+1+3+1+2 = 10 columns and "nel" to 3+1+3+1+1 = 9, so both fit
// inside a 16-pixel card.
const Rows kSmallV = {"#.#", "#.#", "#.#", ".#."};
const Rows kSmallA = {"...", ".##", "#.#", ".##"};
const Rows kSmallR = {"..", "##", "#.", "#."};
const Rows kSmallN = {"...", "##.", "#.#", "#.#"};
const Rows kSmallE = {"...", ".##", "#.#", "##."};
const Rows kSmallL = {"#", "#", "#", "#"};

// The icon's letters, in the order of their glyphs in each face.
constexpr std::string_view kIconLetters = "Varnel";

// The position of c in letters is the index into glyphs, so both must list the same letters in the
// same order: 'r' is at 2 in "Varnel" and takes the third pointer. The array may be a temporary of
// the caller, since the reference returned is to the table behind the pointer. The search is
// case-sensitive.
const Rows& Lookup(char c, std::string_view letters, const std::array<const Rows*, 6>& glyphs,
                   const char* missing) {
    const size_t i = letters.find(c);
    // This must come before the indexing, as npos would reach far past the six pointers.
    if (i == std::string_view::npos) throw std::out_of_range(missing + std::string(1, c));
    return *glyphs[i];
}

}  // namespace

const Rows& Digit(int n) {
    // std::array does not check the index in operator[], so the range is tested here.
    if (n < 1 || n > 7) throw std::out_of_range("no tile digit " + std::to_string(n));
    // Numerals start at 1 and the table at 0: Digit(7) reads kDigits[6].
    return kDigits[n - 1];
}

const Rows& Capital(char c) {
    switch (c) {
        case 'S':
            return kS;
        case 'T':
            return kT;
        case 'O':
            return kO;
        case 'P':
            return kP;
        case 'E':
            return kE;
        case 'X':
            return kX;
        case 'I':
            return kI;
    }
    // Reached only when no case matched, lower-case letters included.
    throw std::out_of_range(std::string("no capital ") + c);
}

const Rows& IconLetter(char c) {
    // The pointers follow the order of kIconLetters; swapping two would draw the wrong letter
    // without any error.
    return Lookup(c, kIconLetters, {&kV, &kA, &kR, &kN, &kE2, &kL}, "no icon letter ");
}

const Rows& SmallIconLetter(char c) {
    return Lookup(c, kIconLetters, {&kSmallV, &kSmallA, &kSmallR, &kSmallN, &kSmallE, &kSmallL},
                  "no small icon letter ");
}

// The longest row counts, so rows may be uneven; a picture without rows has width 0.
int WidthOf(const Rows& rows) {
    int w = 0;
    for (const std::string& r : rows)
        w = std::max(w, static_cast<int>(r.size()));
    return w;
}

// Works in two passes, first the tallest glyph, then the joining row by row, so glyph is called
// twice for each letter. "Var" in the icon's letters becomes 8+1+6+1+5 = 21 columns. An empty word
// gives a picture without rows, and an exception from glyph passes through to the caller.
Rows Word(std::string_view letters, const Rows& (*glyph)(char)) {
    size_t height = 0;
    for (char c : letters)
        height = std::max(height, glyph(c).size());
    Rows lines(height);
    for (size_t i = 0; i < letters.size(); ++i) {
        const Rows& g = glyph(letters[i]);
        const size_t w = static_cast<size_t>(WidthOf(g));
        for (size_t y = 0; y < height; ++y) {
            std::string part = y < g.size() ? g[y] : std::string();
            // Pads every row to the glyph's full width, and rows below a shorter glyph become all
            // blank. Without this the next letter would start at different columns in different
            // rows.
            part.resize(w, '.');
            // The gap goes before each letter but the first, so the word has no blank column added
            // at either end that would shift it when centred.
            if (i > 0) lines[y] += '.';
            lines[y] += part;
        }
    }
    return lines;
}

}  // namespace assetgen
