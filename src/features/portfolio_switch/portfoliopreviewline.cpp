/*
 * Paints a fixed curve over a fading fill and reveals it from the left as progress grows. The
 * setters store a changed value, signal it and ask for a repaint; paint() hands size, progress and
 * colour to the static paintLine(), which takes the shape from linePath() and needs no item.
 */
#include "features/portfolio_switch/portfoliopreviewline.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>

#include <array>

namespace tessaron {

namespace {
// Fractions of the height measured from the top, so falling numbers draw a rising line.
constexpr std::array<double, 10> LineHeights {0.72, 0.64, 0.70, 0.52, 0.56, 0.38, 0.44, 0.24, 0.30, 0.12};
}

PortfolioPreviewLine::PortfolioPreviewLine(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void PortfolioPreviewLine::setProgress(double progress)
{
    if (qFuzzyCompare(progress, m_progress))
        return;
    m_progress = progress;
    Q_EMIT progressChanged();
    update();
}

void PortfolioPreviewLine::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
    update();
}

QPainterPath PortfolioPreviewLine::linePath(const QSizeF &size)
{
    const auto point
        = [&](size_t i) { return QPointF(double(i) * size.width() / 9.0, size.height() * LineHeights[i]); };
    QPainterPath path(point(0));
    for (size_t i = 1; i < LineHeights.size(); ++i) {
        const QPointF from = point(i - 1);
        const QPointF to = point(i);
        // At 90 × 100 the first segment runs from (0, 72) to (10, 64) with control points (5, 72)
        // and (5, 64). It leaves and arrives level, so the segments join without a kink.
        const double middle = (from.x() + to.x()) / 2;
        path.cubicTo(QPointF(middle, from.y()), QPointF(middle, to.y()), to);
    }
    return path;
}

void PortfolioPreviewLine::paintLine(QPainter &painter, const QSizeF &size, double progress, const QColor &color)
{
    if (size.width() <= 0 || size.height() <= 0 || progress <= 0)
        return;
    const QPainterPath line = linePath(size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The curve spans the full width and the clip cuts it: progress 0.5 at width 200 shows the
    // left 100.
    painter.setClipRect(QRectF(0, 0, progress * size.width(), size.height()));
    // Only this copy is closed along the bottom, so the stroke below follows the curve alone.
    QPainterPath area = line;
    area.lineTo(size.width(), size.height());
    area.lineTo(0, size.height());
    area.closeSubpath();
    QLinearGradient fade(0, 0, 0, size.height());
    QColor top = color;
    top.setAlphaF(0.28 * color.alphaF());
    QColor bottom = color;
    bottom.setAlphaF(0);
    fade.setColorAt(0, top);
    fade.setColorAt(1, bottom);
    painter.fillPath(area, fade);
    QPen pen(color, 1.8);
    pen.setCapStyle(Qt::RoundCap);
    painter.strokePath(line, pen);
    painter.restore();
}

void PortfolioPreviewLine::paint(QPainter *painter)
{
    paintLine(*painter, size(), m_progress, m_color);
}

} // namespace tessaron

#include "moc_portfoliopreviewline.cpp"
