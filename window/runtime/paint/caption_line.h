// SPDX-License-Identifier: MIT
// A caption laid out as Qt's label lays a plain text: one line, left to right, as long as its text.
#pragma once

#include <QPointF>
#include <QTextLayout>
#include <QTextOption>

namespace rt {

// Lays the layout's text out on one line at (0, 0) and returns that line.
inline QTextLine LayOutOneLine(QTextLayout& layout) {
    QTextOption option(Qt::AlignLeft);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    return line;
}

}  // namespace rt
