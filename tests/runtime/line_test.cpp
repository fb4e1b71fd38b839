// SPDX-License-Identifier: MIT
// The pixels Line covers for every combination of its flags, on the rounding edge and off
// the client area, and where the next Line starts.
#include <gtest/gtest.h>

#include <QImage>
#include <QSize>

#include "tests/runtime/small_form.h"
#include "tests/runtime_testing.h"
#include "window/runtime/form/form.h"

namespace {

constexpr rt::Color kInk = 0xFF8000;  // the colour argument; the fore colour is black

// The canvas is 10 × 6 pixels. Each art shows every pixel after the Line.
// clang-format off
const Art kNothing = {
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
};
// From pixel (1,1) to (8,4), the last pixel left out.
const Art kSlant = {
    "..........",
    ".##.......",
    "...##.....",
    ".....##...",
    ".......#..",
    "..........",
};
// From pixel (8,4) back to (1,1): the other end is left out.
const Art kSlantBack = {
    "..........",
    "..#.......",
    "...##.....",
    ".....##...",
    ".......##.",
    "..........",
};
// Corners (1,1) and (6,4), both covered.
const Art kBox = {
    "..........",
    ".######...",
    ".#....#...",
    ".#....#...",
    ".######...",
    "..........",
};
// Corners (1,1) and (6,4): columns 1..5, rows 1..3.
const Art kFill = {
    "..........",
    ".#####....",
    ".#####....",
    ".#####....",
    "..........",
    "..........",
};
// clang-format on

struct LineCase {
    const char* name;
    int flags;
    int currentX, currentY;  // where the previous Line ended
    int x1, y1, x2, y2;
    rt::Color color;  // what the covered pixels must show
    Art expected;
};

constexpr rt::Color kBlack = rt::vbBlack;

// Where the first point is not given it is the current position (15, 15), and the x1, y1
// passed are decoys; where it is given, the current position is the decoy.
// clang-format off
const LineCase kLineCases[] = {
    {"line", 0, 15, 15, 135, 75, 120, 60, kBlack, kSlant},
    {"line colour", C, 15, 15, 135, 75, 120, 60, kInk, kSlant},
    {"line from", F, 135, 75, 15, 15, 120, 60, kBlack, kSlant},
    {"line from colour", F | C, 135, 75, 15, 15, 120, 60, kInk, kSlant},
    {"line step", S, 15, 15, 135, 75, 105, 45, kBlack, kSlant},
    {"line step colour", S | C, 15, 15, 135, 75, 105, 45, kInk, kSlant},
    {"line from step", F | S, 135, 75, 15, 15, 105, 45, kBlack, kSlant},
    {"line from step colour", F | S | C, 135, 75, 15, 15, 105, 45, kInk, kSlant},

    {"box", B, 15, 15, 135, 75, 90, 60, kBlack, kBox},
    {"box colour", B | C, 15, 15, 135, 75, 90, 60, kInk, kBox},
    {"box from", B | F, 135, 75, 15, 15, 90, 60, kBlack, kBox},
    {"box from colour", B | F | C, 135, 75, 15, 15, 90, 60, kInk, kBox},
    {"box step", B | S, 15, 15, 135, 75, 75, 45, kBlack, kBox},
    {"box step colour", B | S | C, 15, 15, 135, 75, 75, 45, kInk, kBox},
    {"box from step", B | F | S, 135, 75, 15, 15, 75, 45, kBlack, kBox},
    {"box from step colour", B | F | S | C, 135, 75, 15, 15, 75, 45, kInk, kBox},

    {"fill", L, 15, 15, 135, 75, 90, 60, kBlack, kFill},
    {"fill colour", L | C, 15, 15, 135, 75, 90, 60, kInk, kFill},
    {"fill from", L | F, 135, 75, 15, 15, 90, 60, kBlack, kFill},
    {"fill from colour", L | F | C, 135, 75, 15, 15, 90, 60, kInk, kFill},
    {"fill step", L | S, 15, 15, 135, 75, 75, 45, kBlack, kFill},
    {"fill step colour", L | S | C, 15, 15, 135, 75, 75, 45, kInk, kFill},
    {"fill from step", L | F | S, 135, 75, 15, 15, 75, 45, kBlack, kFill},
    {"fill from step colour", L | F | S | C, 135, 75, 15, 15, 75, 45, kInk, kFill},
    {"box and fill together fill", B | L | F | C, 0, 0, 15, 15, 90, 60, kInk, kFill},

    {"line drawn backwards", F | C, 0, 0, 120, 60, 15, 15, kInk, kSlantBack},
    {"line upwards", F | C, 0, 0, 30, 75, 30, 15, kInk,
     {
         "..........",
         "..........",
         "..#.......",
         "..#.......",
         "..#.......",
         "..#.......",
     }},
    {"line of no length", F | C, 0, 0, 45, 45, 45, 45, kInk, kNothing},
    {"box corners reversed", B | F | C, 0, 0, 90, 60, 15, 15, kInk, kBox},
    {"box corners crossed", B | F | C, 0, 0, 15, 60, 90, 15, kInk, kBox},
    {"box by a negative step", B | F | S | C, 0, 0, 90, 60, -75, -45, kInk, kBox},
    {"fill corners reversed", L | F | C, 0, 0, 90, 60, 15, 15, kInk, kFill},
    {"fill corners crossed", L | F | C, 0, 0, 90, 15, 15, 60, kInk, kFill},
    {"box of no width is a line with both ends", B | F | C, 0, 0, 15, 15, 15, 60, kInk,
     {
         "..........",
         ".#........",
         ".#........",
         ".#........",
         ".#........",
         "..........",
     }},
    {"fill of no width", L | F | C, 0, 0, 15, 15, 15, 60, kInk, kNothing},

    // On the rounding edge: 7 → 0, 8 → 1, 22 → 1, 23 → 2, 68 → 5, 82 → 5, 83 → 6, 97 → 6.
    {"box 7 8 22 23", B | F | C, 0, 0, 7, 8, 22, 23, kInk,
     {
         "..........",
         "##........",
         "##........",
         "..........",
         "..........",
         "..........",
     }},
    {"box 8 7 97 68", B | F | C, 0, 0, 8, 7, 97, 68, kInk,
     {
         ".######...",
         ".#....#...",
         ".#....#...",
         ".#....#...",
         ".#....#...",
         ".######...",
     }},
    {"fill 22 23 83 82", L | F | C, 0, 0, 22, 23, 83, 82, kInk,
     {
         "..........",
         "..........",
         ".#####....",
         ".#####....",
         ".#####....",
         "..........",
     }},
    {"line 7 22 98 22", F | C, 0, 0, 7, 22, 98, 22, kInk,
     {
         "..........",
         "#######...",
         "..........",
         "..........",
         "..........",
         "..........",
     }},
    {"line 23 8 23 83", F | C, 0, 0, 23, 8, 23, 83, kInk,
     {
         "..........",
         "..#.......",
         "..#.......",
         "..#.......",
         "..#.......",
         "..#.......",
     }},

    // Partly off the client area: -8 → -1, -7 → 0; what falls outside is dropped.
    {"box over the top-left edge", B | F | C, 0, 0, -8, -7, 45, 30, kInk,
     {
         "####......",
         "...#......",
         "####......",
         "..........",
         "..........",
         "..........",
     }},
    {"box beyond the right edge", B | F | C, 0, 0, 165, 15, 210, 60, kInk, kNothing},
    {"box left of the area", B | F | C, 0, 0, -60, 15, -15, 60, kInk, kNothing},
    {"fill beyond the right edge", L | F | C, 0, 0, 165, 15, 210, 60, kInk, kNothing},
    {"fill above the area", L | F | C, 0, 0, 15, -60, 90, -15, kInk, kNothing},
    {"fill over the bottom-right edge", L | F | C, 0, 0, 120, 60, 300, 300, kInk,
     {
         "..........",
         "..........",
         "..........",
         "..........",
         "........##",
         "........##",
     }},
};
// clang-format on

TEST(Line, CoversExactlyTheStatedPixels) {
    TestForm form(150, 90);
    ASSERT_EQ(form.Canvas().size(), QSize(10, 6));
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.name);
        form.Canvas().fill(rt::ToQColor(kPaper));
        rt::SetCurrentPoint(form, c.currentX, c.currentY);
        form.Line(c.flags, c.x1, c.y1, c.x2, c.y2, kInk);
        EXPECT_EQ(ArtOf(form.Canvas(), {{c.color, '#'}}), c.expected);
    }
}

TEST(Line, TheNextLineStartsWhereTheLastEnded) {
    TestForm form(150, 90);
    form.Canvas().fill(rt::ToQColor(kPaper));
    form.Line(F, 15, 15, 75, 15);  // (1,1) → (5,1)
    form.Line(S, 0, 0, 0, 60);     // (5,1) → (5,5)
    form.Line(0, 0, 0, 15, 75);    // (5,5) → (1,5)
    const Art expected = {
        "..........", ".#####....", ".....#....", ".....#....", ".....#....", "..####....",
    };
    EXPECT_EQ(ArtOf(form.Canvas(), {{kBlack, '#'}}), expected);
}

}  // namespace
