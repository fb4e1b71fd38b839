// SPDX-License-Identifier: MIT
// The style's standard icons, made only when first drawn or measured, are the style's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QProxyStyle>
#include <QSize>
#include <QStyle>

#include "tests/runtime/small_form.h"

namespace {

// A standard icon of the application's style is made only when it is drawn or measured, and is
// then the style's own: the same sizes and the same pixels at every size and device pixel ratio.
TEST(StyleIcons, TheStylesIconsAreItsOwnWhenFirstUsed) {
    TestForm form(600, 450);  // the form gives the application its style
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    const QStyle* own = style->baseStyle();
    const QStyle::StandardPixmap icons[] = {
        QStyle::SP_ToolBarHorizontalExtensionButton,
        QStyle::SP_ToolBarVerticalExtensionButton,
        QStyle::SP_TitleBarCloseButton,
        QStyle::SP_ArrowRight,
    };
    for (const QStyle::StandardPixmap which : icons) {
        SCOPED_TRACE(which);
        const QIcon lazy = style->standardIcon(which);
        const QIcon made = own->standardIcon(which);
        EXPECT_FALSE(lazy.isNull());
        EXPECT_EQ(lazy.availableSizes(), made.availableSizes());
        for (const int size : {8, 16, 24, 32, 48}) {
            EXPECT_EQ(lazy.actualSize(QSize(size, size)), made.actualSize(QSize(size, size)));
            for (const qreal ratio : {1.0, 2.0, 1.5}) {
                SCOPED_TRACE(testing::Message() << size << " px at " << ratio);
                const QPixmap a = lazy.pixmap(QSize(size, size), ratio);
                const QPixmap b = made.pixmap(QSize(size, size), ratio);
                EXPECT_EQ(a.devicePixelRatio(), b.devicePixelRatio());
                EXPECT_EQ(a.toImage(), b.toImage());
            }
        }
    }
}

}  // namespace
