/*
 * Paints one round-capped arc on the largest circle that fits the item. The property setters share
 * one helper that stores a value, announces the change and schedules a repaint, and paint() then
 * works from the stored values alone.
 */
#include "kits/interface/arcstroke.h"

#include <QPainter>
#include <QPen>

namespace tessaron {

ArcStroke::ArcStroke(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

template <typename T> void ArcStroke::assign(T &member, const T &value, void (ArcStroke::*changed)())
{
    if (member == value)
        return;
    member = value;
    Q_EMIT(this->*changed)();
    update();
}

void ArcStroke::setColor(const QColor &color)
{
    assign(m_color, color, &ArcStroke::colorChanged);
}

void ArcStroke::setStrokeWidth(double width)
{
    assign(m_strokeWidth, width, &ArcStroke::strokeWidthChanged);
}

void ArcStroke::setStartAngle(double degrees)
{
    assign(m_startAngle, degrees, &ArcStroke::startAngleChanged);
}

void ArcStroke::setSpanAngle(double degrees)
{
    assign(m_spanAngle, degrees, &ArcStroke::spanAngleChanged);
}

void ArcStroke::paint(QPainter *painter)
{
    const double side = std::min(width(), height());
    // A stroke as wide as the item would leave a circle of zero or negative size.
    if (side <= m_strokeWidth || m_spanAngle == 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(m_color, m_strokeWidth);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    // The pen straddles its path, so a 40 by 40 item with a stroke of 4 gets a 36-wide circle at
    // offset 2.
    const double inset = m_strokeWidth / 2;
    // With start 0 and span 270, drawArc gets 1440 and -4320: clockwise from 12 to 9 o'clock.
    const QRectF circle(
        (width() - side) / 2 + inset, (height() - side) / 2 + inset, side - m_strokeWidth, side - m_strokeWidth);
    // QPainter counts in sixteenths of a degree, anticlockwise from 3 o'clock.
    painter->drawArc(circle, qRound((90 - m_startAngle) * 16), qRound(-m_spanAngle * 16));
}

} // namespace tessaron

#include "moc_arcstroke.cpp"
