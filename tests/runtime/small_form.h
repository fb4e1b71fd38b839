// SPDX-License-Identifier: MIT
// The runtime's tests on a small form of their own making, with pictures and canvases written as
// rows of letters, so that a test shows its pixels at a glance.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/runtime_testing.h"
#include "window/runtime/form/form.h"
#include "window/runtime/paint/picture.h"

// Rectangles in failure messages as x,y wxh; argument lookup finds it beside QRect.
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

class TestForm : public rt::Form {
public:
    TestForm(int widthTwips, int heightTwips) { SetClientSize(widthTwips, heightTwips); }

    void Paint() override {
        ++paints;
        if (onPaint) onPaint();
    }
    void KeyDown(int keyCode) override { keys.push_back(keyCode); }

    QImage& Canvas() { return rt::CanvasOf(*this); }
    rt::FormWindow* Window() { return rt::WindowOf(*this); }

    // Shows the form and makes it the active window, as a person's click would.
    void ShowActive() {
        Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
        QApplication::setActiveWindow(Window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
    }

    int paints = 0;
    std::vector<int> keys;
    std::function<void()> onPaint;
};

inline rt::Color ColorAt(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

// A picture whose pixels are given by rows of letters, written where LoadPicture can read it.
inline rt::StdPicture MakePicture(const std::vector<std::string>& rows,
                                  const std::map<char, rt::Color>& palette) {
    static QTemporaryDir dir;
    static int made = 0;
    QImage image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
                 QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, palette.at(rows[y][x]));
    const QString path = dir.filePath(QString("picture%1.png").arg(made++));
    EXPECT_TRUE(image.save(path));
    return rt::LoadPicture(path.toStdString());
}

inline rt::StdPicture SolidPicture(int width, int height, rt::Color color) {
    return MakePicture(std::vector<std::string>(height, std::string(width, 'x')), {{'x', color}});
}

// The letters of a picture of six colours.
inline const std::map<char, rt::Color> kPictureColors = {
    {'k', 0x000000}, {'w', 0xFFFFFF}, {'r', 0xFF0000},
    {'g', 0x00FF00}, {'b', 0x0000FF}, {'e', 0x808080},
};

// What the canvas shows, one letter a pixel: '.' where the paper is still there, the letter of
// a known colour, '?' for any other colour.
inline constexpr rt::Color kPaper = 0x3C5A78;
using Art = std::vector<std::string>;

inline Art ArtOf(const QImage& image, const std::map<rt::Color, char>& letters) {
    Art rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            const rt::Color c = ColorAt(image, x, y);
            const auto known = letters.find(c);
            row += c == kPaper ? '.' : known != letters.end() ? known->second : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// Line's flags, short, for tables of cases.
inline constexpr int C = rt::LineColor, F = rt::LineFrom, S = rt::LineStep, B = rt::LineBox,
                     L = rt::LineFill;
