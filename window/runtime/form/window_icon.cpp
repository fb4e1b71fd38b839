// SPDX-License-Identifier: MIT
#include "window/runtime/form/window_icon.h"

#include <QIconEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// Serves an icon from a fixed set of pixmaps, picked by size and handed out unscaled; only
// painting stretches one to its rectangle. WindowIcon drops null images, converts the rest and
// gives them to the engine, which sorts them by width once, and the lookup by width relies on that
// order. Mode and state are ignored, so a disabled icon looks like a normal one.
class Designs : public QIconEngine {
public:
    explicit Designs(std::vector<QPixmap> designs) : designs_(std::move(designs)) {
        std::sort(designs_.begin(), designs_.end(),
                  [](const QPixmap& a, const QPixmap& b) { return a.width() < b.width(); });
    }

    QIconEngine* clone() const override { return new Designs(designs_); }
    bool isNull() override { return designs_.empty(); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const QPixmap& design : designs_)
            sizes.append(design.size());
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return Closest(size).size();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override { return Closest(size); }

    // The design of the size asked for, not the one that many device pixels.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override {
        // At scale 2 a request for 64 x 64 device pixels becomes 32 x 32 here, so a 32 x 32 design
        // wins over a 64 x 64 one. Without an exact match the device size decides.
        const QSize logical(static_cast<int>(std::lround(size.width() / scale)),
                            static_cast<int>(std::lround(size.height() / scale)));
        for (const QPixmap& design : designs_)
            if (design.size() == logical) return design;
        return Closest(size);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->drawPixmap(rect, Closest(rect.size()));
    }

    void virtual_hook(int id, void* data) override {
        // Sends the hook's form of the request through the same choice, so both ways give the same
        // design.
        if (id == QIconEngine::ScaledPixmapHook) {
            auto* argument = static_cast<QIconEngine::ScaledPixmapArgument*>(data);
            argument->pixmap =
                scaledPixmap(argument->size, argument->mode, argument->state, argument->scale);
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    // The smallest design at least as wide, else the widest.
    QPixmap Closest(const QSize& size) const {
        if (designs_.empty()) return QPixmap();
        // With designs 16, 32 and 48 wide, a width of 24 gets 32, and 64 falls through to 48.
        for (const QPixmap& design : designs_)
            if (design.width() >= size.width()) return design;
        return designs_.back();
    }

    std::vector<QPixmap> designs_;
};

}  // namespace

QIcon WindowIcon(const std::vector<QImage>& designs) {
    std::vector<QPixmap> pixmaps;
    for (const QImage& design : designs)
        if (!design.isNull()) pixmaps.push_back(QPixmap::fromImage(design, Qt::NoFormatConversion));
    // The QIcon takes ownership of the engine.
    return QIcon(new Designs(std::move(pixmaps)));
}

}  // namespace rt
