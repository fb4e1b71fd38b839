// SPDX-License-Identifier: MIT
// The background: a night sky of soft clouds and faint stars, with pale cards behind the side
// panel's dark labels.
#include "tools/canvas.h"
#include "tools/pictures.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

constexpr int kWidth = 606;
constexpr int kHeight = 600;

struct Colour {
    double r, g, b;  // sRGB, 0..255
};

Colour Mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

double Lattice(int x, int y, std::uint32_t seed) {
    const std::uint32_t h = Hash32(static_cast<std::uint32_t>(x) * 0x9E3779B1u ^
                                   Hash32(static_cast<std::uint32_t>(y) + seed));
    return static_cast<double>(h) / 4294967295.0;
}

double Smooth(double t) {
    return t * t * (3 - 2 * t);
}

double ValueNoise(double x, double y, std::uint32_t seed) {
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double tx = Smooth(x - x0);
    const double ty = Smooth(y - y0);
    const double top =
        Lattice(x0, y0, seed) + (Lattice(x0 + 1, y0, seed) - Lattice(x0, y0, seed)) * tx;
    const double bottom = Lattice(x0, y0 + 1, seed) +
                          (Lattice(x0 + 1, y0 + 1, seed) - Lattice(x0, y0 + 1, seed)) * tx;
    return top + (bottom - top) * ty;
}

// Soft clouds, 0..1.
double Clouds(double x, double y) {
    double sum = 0;
    double weight = 0.5;
    double scale = 1.0 / 140;
    for (std::uint32_t octave = 0; octave < 5; ++octave) {
        sum += weight * ValueNoise(x * scale, y * scale, 17 + octave * 101);
        weight *= 0.5;
        scale *= 2.1;
    }
    return sum / 0.97;
}

// Signed distance into a rounded rectangle (positive inside).
double IntoCard(double x, double y, double left, double top, double right, double bottom) {
    constexpr double kRadius = 6;
    const double qx = std::max(left + kRadius - x, x - (right - kRadius));
    const double qy = std::max(top + kRadius - y, y - (bottom - kRadius));
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return kRadius - outside - std::min(std::max(qx, qy), 0.0);
}

// Pale cards stand behind the labels drawn in blue and dark red; the green, magenta and white ones
// sit on the dark sky between them.
struct Card {
    double top, bottom;
};
constexpr Card kCards[] = {{200.5, 280.5}, {315.5, 350.5}, {383.5, 460.5}};
constexpr double kCardLeft = 277.5;
constexpr double kCardRight = 408.5;

}  // namespace

QImage Background() {
    QImage img(kWidth, kHeight, QImage::Format_RGB888);
    const Colour skyTop{16, 22, 62};
    const Colour skyBottom{34, 14, 56};
    const Colour glow{40, 26, 88};
    const Colour paperTop{252, 247, 233};
    const Colour paperBottom{240, 232, 212};
    const Colour rim{214, 186, 128};
    for (int py = 0; py < kHeight; ++py) {
        for (int px = 0; px < kWidth; ++px) {
            const double x = px + 0.5;
            const double y = py + 0.5;
            const double c = Clouds(x, y);
            Colour sky = Mix(skyTop, skyBottom, y / kHeight);
            // The clouds thin out behind the side panel, where the light labels need a dark sky.
            const double panel = std::clamp((x - 250) / 30, 0.0, 1.0) * 0.45;
            const double strength = (1 - panel) * c * c * 1.6;
            sky = {sky.r + glow.r * strength, sky.g + glow.g * strength, sky.b + glow.b * strength};
            // Faint stars, kept out of the side panel.
            const std::uint32_t h = Hash32(static_cast<std::uint32_t>(py * kWidth + px) ^ 0x5EEDu);
            if (h % 900 == 0 && (x < 262 || x > 420 || y < 150)) {
                const double twinkle = 60 + (h >> 20) % 90;
                sky = {sky.r + twinkle, sky.g + twinkle, sky.b + twinkle * 0.8};
            }

            Colour out = sky;
            for (const Card& card : kCards) {
                const double d = IntoCard(x, y, kCardLeft, card.top, kCardRight, card.bottom);
                if (d < -4) continue;
                // A soft shadow below and to the right, then the card itself.
                const double shadow = std::clamp(
                    1 - (-IntoCard(x - 2, y - 2, kCardLeft, card.top, kCardRight, card.bottom)) / 4,
                    0.0, 1.0);
                out = Mix(out, Colour{4, 4, 16}, shadow * 0.5);
                const double t = (y - card.top) / (card.bottom - card.top);
                Colour paper = Mix(paperTop, paperBottom, t);
                const double grain = (Clouds(x * 7, y * 7) - 0.5) * 10;
                paper = {paper.r + grain, paper.g + grain, paper.b + grain};
                paper = Mix(paper, rim, std::clamp(1.5 - std::abs(d - 1.5), 0.0, 1.0) * 0.8);
                out = Mix(out, paper, std::clamp(0.5 + d, 0.0, 1.0));
            }
            auto channel = [](double v) {
                return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0)));
            };
            img.setPixel(px, py, qRgb(channel(out.r), channel(out.g), channel(out.b)));
        }
    }
    return img;
}

}  // namespace assetgen
