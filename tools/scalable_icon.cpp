// SPDX-License-Identifier: MIT
// The icon's design as shapes on the window icon's 32 x 32 grid: the card with its grey rim and
// clipped corners and the three tiles on whole cells, as the pixel icon has them, and the lettering
// as smooth strokes along the pixel letters. The large desktop icons are these shapes painted
// smoothly at their size; the scalable icon is the same shapes written out as SVG, curve for curve.
#include "tools/canvas.h"
#include "tools/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <cmath>
#include <vector>

namespace assetgen {

namespace {

struct Shape {
    QPainterPath path;
    QRgb colour;
    double stroke = 0;  // the width of a stroked path; 0 fills it
};

QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

QPainterPath Box(double x, double y, double w, double h) {
    QPainterPath path;
    path.addRect(x, y, w, h);
    return path;
}

// A letter's upright stroke, in its first two columns, from the top given down to the baseline.
QPainterPath Stem(double top) {
    QPainterPath path;
    path.moveTo(1, top);
    path.lineTo(1, 8);
    return path;
}

// The letters' centre lines, each in its glyph's box of the pixel letters (8 high, the lower-case
// ones from row 2), moved to where the word puts it.
std::vector<Shape> Lettering() {
    std::vector<Shape> shapes;
    const auto stroke = [&shapes](QPainterPath path, double x, double y, QRgb colour,
                                  double width) {
        shapes.push_back({path.translated(x, y), colour, width});
    };
    // "Var": V, a, r from column 5, row 2; each glyph one column after the one before.
    shapes.push_back(
        {Polygon({{0, 0}, {2, 0}, {4, 6}, {6, 0}, {8, 0}, {5, 8}, {3, 8}}).translated(5, 2),
         vga::kRed});
    QPainterPath a;
    a.moveTo(1.2, 3.4);
    a.cubicTo(2.2, 2.7, 5, 2.6, 5, 4.6);
    a.lineTo(5, 8);
    a.addEllipse(QRectF(1, 5, 4, 2));
    stroke(a, 14, 2, vga::kRed, 2);
    QPainterPath r = Stem(2);
    r.moveTo(1, 5);
    r.cubicTo(1, 3.3, 2.5, 3, 5, 3);
    stroke(r, 21, 2, vga::kRed, 2);
    // "nel": n, e, l from column 8, row 11.
    QPainterPath n = Stem(2);
    n.moveTo(1, 4.6);
    n.cubicTo(1, 3.3, 2, 3, 3, 3);
    n.cubicTo(4.3, 3, 5, 3.6, 5, 5);
    n.lineTo(5, 8);
    stroke(n, 8, 11, vga::kBlue, 2);
    QPainterPath e;
    e.arcMoveTo(QRectF(1, 3, 4, 4), 0);
    e.arcTo(QRectF(1, 3, 4, 4), 0, 325);
    stroke(e, 15, 11, vga::kBlue, 2);
    QPainterPath bar;
    bar.moveTo(1, 4.75);
    bar.lineTo(5, 4.75);
    stroke(bar, 15, 11, vga::kBlue, 1.5);
    stroke(Stem(0), 22, 11, vga::kBlue, 2);
    return shapes;
}

std::vector<Shape> Design() {
    // The grey card, its corners clipped, as an upright and a lying box; white within its rim.
    std::vector<Shape> shapes = {
        {Box(1, 0, 30, 32), vga::kGrey},
        {Box(0, 1, 32, 30), vga::kGrey},
        {Box(1, 1, 30, 30), vga::kWhite},
    };
    for (Shape& s : Lettering())
        shapes.push_back(s);
    // The tiles as the pixel icon has them: lit from the top left, in the first three kinds'
    // colours.
    const QRgb grounds[] = {vga::kLime, vga::kRed, vga::kBlue};
    for (int i = 0; i < 3; ++i) {
        const double left = 1 + i * 10;
        shapes.push_back({Box(left, 20, 10, 10), vga::kBlack});
        shapes.push_back({Box(left, 20, 9, 9), vga::kWhite});
        shapes.push_back({Box(left + 1, 21, 8, 8), grounds[i]});
    }
    return shapes;
}

QPen Pen(const Shape& s, double scale) {
    return QPen(QColor::fromRgba(s.colour), s.stroke * scale, Qt::SolidLine, Qt::FlatCap,
                Qt::RoundJoin);
}

QString Number(double v) {
    return QString::number(std::round(v * 10000) / 10000, 'g', 10);
}

// The path as SVG path data, element for element: Qt keeps every curve as a cubic. A subpath that
// ends where it began is closed, so that its stroke joins there instead of ending twice.
QString PathData(const QPainterPath& path) {
    QString d;
    QPointF start, last;
    const auto close = [&] {
        if (!d.isEmpty() && last == start) d += " Z";
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QString point = Number(e.x) + ' ' + Number(e.y);
        switch (e.type) {
            case QPainterPath::MoveToElement:
                close();
                d += (d.isEmpty() ? "M" : " M") + point;
                start = e;
                break;
            case QPainterPath::LineToElement:
                d += " L" + point;
                break;
            case QPainterPath::CurveToElement:
                d += " C" + point;
                break;
            case QPainterPath::CurveToDataElement:
                d += ' ' + point;
                break;
        }
        last = e;
    }
    close();
    return d;
}

QString Hex(QRgb c) {
    return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

QImage SmoothIcon(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = size / 32.0;
    for (const Shape& s : Design()) {
        QTransform t;
        t.scale(scale, scale);
        const QPainterPath path = t.map(s.path);
        if (s.stroke > 0) {
            painter.strokePath(path, Pen(s, scale));
        } else {
            painter.fillPath(path, QColor::fromRgba(s.colour));
        }
    }
    painter.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

QByteArray ScalableIcon() {
    QString svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!-- SPDX-License-Identifier: MIT -->\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\">\n";
    for (const Shape& s : Design()) {
        svg += "  <path d=\"" + PathData(s.path) + "\" ";
        if (s.stroke > 0) {
            svg += "fill=\"none\" stroke=\"" + Hex(s.colour) + "\" stroke-width=\"" +
                   Number(s.stroke) + "\" stroke-linecap=\"butt\" stroke-linejoin=\"round\"/>\n";
        } else {
            svg += "fill=\"" + Hex(s.colour) + "\"/>\n";
        }
    }
    svg += "</svg>\n";
    return svg.toUtf8();
}

}  // namespace assetgen
