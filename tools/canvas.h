// SPDX-License-Identifier: MIT
// Drawing on plain images pixel by pixel, and the classic sixteen colours. Coordinates are pixels
// from the top-left; Fill and Stamp drop whatever falls outside the image.
#pragma once

#include <QImage>
#include <QRgb>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

// The classic sixteen colours; every button, pointer and icon pixel is one of them or fully
// transparent.
namespace vga {
inline constexpr QRgb kBlack = 0xFF000000;
inline constexpr QRgb kMaroon = 0xFF800000;
inline constexpr QRgb kGreen = 0xFF008000;
inline constexpr QRgb kOlive = 0xFF808000;
inline constexpr QRgb kNavy = 0xFF000080;
inline constexpr QRgb kPurple = 0xFF800080;
inline constexpr QRgb kTeal = 0xFF008080;
inline constexpr QRgb kSilver = 0xFFC0C0C0;
inline constexpr QRgb kGrey = 0xFF808080;
inline constexpr QRgb kRed = 0xFFFF0000;
inline constexpr QRgb kLime = 0xFF00FF00;
inline constexpr QRgb kYellow = 0xFFFFFF00;
inline constexpr QRgb kBlue = 0xFF0000FF;
inline constexpr QRgb kFuchsia = 0xFFFF00FF;
inline constexpr QRgb kAqua = 0xFF00FFFF;
inline constexpr QRgb kWhite = 0xFFFFFFFF;
inline constexpr QRgb kClear = 0x00000000;
}  // namespace vga

// A well-mixed 32-bit hash: the only source of "randomness", so every run draws the same pictures.
constexpr std::uint32_t Hash32(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

// A row of a pixel picture: '#' (or any non-space, non-'.') is ink, '.' or ' ' is not.
using Rows = std::vector<std::string>;

// A fresh ARGB32 canvas filled with one colour.
QImage Canvas(int width, int height, QRgb fill);

// Every pixel whose centre satisfies the predicate gets the colour; the predicate sees the centre
// in continuous coordinates (pixel x covers x..x+1).
void FillWhere(QImage& img, QRgb colour, const std::function<bool(double x, double y)>& inside);

// Every pixel of the w x h rectangle whose top-left corner is (x, y).
void Fill(QImage& img, int x, int y, int w, int h, QRgb colour);

// Stamps a pixel picture with its top-left at (x, y), ink only.
void Stamp(QImage& img, int x, int y, const Rows& rows, QRgb colour);

// Pictures drawn from a character map: each character is looked up in the key.
struct Key {
    char ch;
    QRgb colour;
};
QImage FromMap(const Rows& rows, const std::vector<Key>& key, QRgb otherwise = vga::kClear);

// Colours every transparent pixel beside (not merely diagonal to) an opaque one.
void Outline(QImage& img, QRgb colour);

// The same picture as a palette image of at most sixteen entries; throws if a pixel is neither one
// of the classic colours nor fully transparent.
QImage ToSixteenColours(const QImage& argb);

}  // namespace assetgen
