// SPDX-License-Identifier: MIT
#include "window/runtime/form/menu_bar_style.h"

#include <QProxyStyle>

namespace rt {

namespace {

class MenuBarStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

void KeepLoneAltFromMenuBar(QMenuBar& bar) {
    // The bar holds its style by a guarded pointer, so the style may die with the bar.
    auto* style = new MenuBarStyle;
    style->setParent(&bar);
    bar.setStyle(style);
}

}  // namespace rt
