// SPDX-License-Identifier: MIT
#include "window/runtime/paint/style_icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>

namespace rt {

namespace {

// A standard icon of a style, made from it the first time it is drawn or measured.
class IconOnUse : public QIconEngine {
public:
    IconOnUse(const QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
        : style_(style), which_(which), widget_(widget) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Made().pixmap(size, 1, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Made().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Made().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Made().availableSizes(mode, state);
    }
    // The style's own icons are pictures built into Qt, never null; asking makes none.
    bool isNull() override { return made_ && icon_.isNull(); }
    QIconEngine* clone() const override { return new IconOnUse(*this); }

private:
    const QIcon& Made() {
        // A style gone with the application leaves the icon empty.
        if (!made_ && style_) icon_ = style_->standardIcon(which_, nullptr, widget_);
        made_ = true;
        return icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    QPointer<const QWidget> widget_;
    bool made_ = false;
    QIcon icon_;
};

class IconsOnUseStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        // An option, which lives only as long as the call, is read at once.
        if (option) return QProxyStyle::standardIcon(which, option, widget);
        return QIcon(new IconOnUse(baseStyle(), which, widget));
    }
};

}  // namespace

void MakeStyleIconsOnUse() {
    static bool made = false;
    if (made) return;
    made = true;
    QApplication::setStyle(new IconsOnUseStyle);
}

}  // namespace rt
