// SPDX-License-Identifier: MIT
// A Form1 on the offscreen platform, loaded as at start-up, with helpers that set a board from
// rows of text, copy the game state into the tests' model and read the pixels of the window's
// surface.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include <memory>
#include <string>
#include <vector>

#include "tests/event_loop.h"
#include "tests/model.h"
#include "tests/runtime_testing.h"
#include "window/form1.h"
#include "window/runtime/form/random.h"

class FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<Form1>();
        form->Load();
        // Let the first exposure happen now, not in the middle of a test.
        QCoreApplication::processEvents();
    }

    // A fresh window, as at start-up; the old one goes first, so that the new one is the active
    // window.
    void Reload() {
        form.reset();
        SetUp();
    }

    rt::FormWindow* Window() { return rt::WindowOf(*form); }

    // A random draw that gives this kind.
    static double Draw(int kind) { return (kind - 0.5) / 7; }

    // Rows of the well from the bottom up: the last string is row 20. '.' is empty, '1'..'7'
    // a fixed block of that kind, '#' a block of kind 1. Rows not given are emptied.
    void SetBoard(const std::vector<std::string>& rows) {
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 20; ++r)
                form->Board(c, r) = 0;
        const int first = 21 - static_cast<int>(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (int c = 1; c <= 10; ++c) {
                const char ch = rows[i][c - 1];
                form->Board(c, first + static_cast<int>(i)) =
                    ch == '.' ? 0 : (ch == '#' ? 1 : ch - '0');
            }
    }

    // Everything the game state holds, copied into the model.
    static model::Snapshot Take(const Form1& f) {
        model::Snapshot s{{},      {},        f.Kind,  f.NextKind, f.Turn,  f.Landed,
                          f.Fixed, f.Running, f.Level, f.Score,    f.Lines, f.Pieces};
        for (int c = model::Grid::MinCol; c <= model::Grid::MaxCol; ++c)
            for (int r = model::Grid::MinRow; r <= model::Grid::MaxRow; ++r)
                s.board(c, r) = f.Board(c, r);
        for (int i = 1; i <= 4; ++i) {
            s.piece.x[i - 1] = f.CellX(i);
            s.piece.y[i - 1] = f.CellY(i);
        }
        return s;
    }

    // No block is left in the well or in the two rows above it.
    void ExpectBoardEmpty() {
        for (int c = 1; c <= 10; ++c)
            for (int r = -1; r <= 20; ++r)
                EXPECT_EQ(form->Board(c, r), 0) << c << ", " << r;
    }

    const QImage& Surface() { return rt::CanvasOf(*form); }

    // #RRGGBB of a surface pixel.
    rt::Color Pixel(int x, int y) { return Surface().pixel(x, y) & 0xFFFFFF; }

    // The pixel rectangle of a cell, by the cell painting rule.
    QRect CellRect(int c, int r) {
        return QRect(rt::ToPixels((c - 1) * 345 + 400), rt::ToPixels((r - 1) * 345 + 400), 23, 23);
    }

    // Whether the cell shows exactly the given tile picture.
    bool CellShows(int c, int r, const rt::StdPicture& tile) {
        const QImage shown = Surface().copy(CellRect(c, r));
        return shown == tile.data()->image.convertToFormat(shown.format());
    }
    bool CellShowsKind(int c, int r, int kind) {
        return CellShows(c, r, form->Image1[kind].Picture);
    }
    bool CellEmpty(int c, int r) { return CellShows(c, r, form->Image2.Picture); }

    std::unique_ptr<Form1> form;
};
