/*
 * Provides the kite's shared shapes and paints a whole kite from them in one call. The halves and
 * spars never change and are built once, while the tail is computed anew for its phase on each
 * call. All shapes have the lower tip at the origin, so the painter only has to be moved, turned
 * and scaled there.
 */
#include "kits/interface/festivekite.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace tessaron {

namespace {

QColor withOpacity(QRgb rgb, double opacity)
{
    QColor color = QColor::fromRgba(rgb);
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

QPainterPath closedTriangle(QPointF a, QPointF b, QPointF c)
{
    QPainterPath path(a);
    path.lineTo(b);
    path.lineTo(c);
    path.closeSubpath();
    return path;
}

} // namespace

const QPainterPath &kiteLeftHalf()
{
    static const QPainterPath path = closedTriangle({0, -66}, {-26, -38}, {0, 0});
    return path;
}

const QPainterPath &kiteRightHalf()
{
    static const QPainterPath path = closedTriangle({0, -66}, {26, -38}, {0, 0});
    return path;
}

const QPainterPath &kiteSpars()
{
    static const QPainterPath path = [] {
        QPainterPath spars({0, -66});
        spars.lineTo(0, 0);
        spars.moveTo(-26, -38);
        spars.quadTo(0, -45, 26, -38);
        return spars;
    }();
    return path;
}

QPainterPath kiteTailPath(double phase, double length)
{
    constexpr int Segments = 14;
    QPainterPath path({0, 0});
    for (int i = 1; i <= Segments; ++i) {
        const double t = double(i) / Segments;
        // The wave makes 2.2 turns along the tail and its amplitude grows from 2 near the knot to
        // 8 at the end. The phase is subtracted, so raising it moves the wave down the tail.
        path.lineTo(std::sin(2 * std::numbers::pi * (2.2 * t - phase)) * (2 + 6 * t), length * t);
    }
    return path;
}

void paintKite(QPainter &painter, const QPointF &position, const KiteColors &colors, double rotation, double scale,
    double tailPhase, double opacity)
{
    if (opacity <= 0 || scale <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Translate, rotate, scale in this order keeps the lower tip exactly at position whatever the
    // angle and size.
    painter.translate(position);
    painter.rotate(rotation * 180 / std::numbers::pi);
    painter.scale(scale, scale);

    QPen tail(withOpacity(colors.tail, opacity), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.strokePath(kiteTailPath(tailPhase, 52), tail);
    painter.fillPath(kiteLeftHalf(), withOpacity(colors.left, opacity));
    painter.fillPath(kiteRightHalf(), withOpacity(colors.right, opacity));
    painter.strokePath(kiteSpars(), QPen(withOpacity(0xFFFFFFFF, 0.5 * opacity), 1.6, Qt::SolidLine, Qt::FlatCap));
    painter.restore();
}

} // namespace tessaron
