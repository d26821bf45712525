/*
 * Paints one round-capped arc and repaints when a property changes. The setters go through assign,
 * and paint turns clockwise degrees from twelve o'clock into the painter's units: the default
 * start 0 and span 270 become 1440 and -4320.
 */
#include "core/kit/progressarc.h"

#include <QPainter>

namespace tessaron {

ProgressArc::ProgressArc(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

template <typename T> void ProgressArc::assign(T &member, const T &value)
{
    // An equal value neither signals nor repaints, which also ends binding cycles that have
    // settled.
    if (member == value)
        return;
    member = value;
    Q_EMIT changed();
    update();
}

void ProgressArc::setColor(const QColor &colour)
{
    assign(m_color, colour);
}

void ProgressArc::setStrokeWidth(double width)
{
    assign(m_strokeWidth, width);
}

void ProgressArc::setStartAngle(double degrees)
{
    assign(m_startAngle, degrees);
}

void ProgressArc::setSpanAngle(double degrees)
{
    assign(m_spanAngle, degrees);
}

void ProgressArc::paint(QPainter *painter)
{
    if (m_spanAngle == 0)
        return;
    // Half the stroke lies outside the path, so the box shrinks by a full stroke width: a 40 by 40
    // item with a stroke of 2.5 gets a side of 37.5, inset by 1.25.
    const double side = std::min(width(), height()) - m_strokeWidth;
    if (side <= 0)
        return;
    const QRectF box((width() - side) / 2, (height() - side) / 2, side, side);
    QPen pen(m_color, m_strokeWidth, Qt::SolidLine, Qt::RoundCap);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    // QPainter counts sixteenths of a degree, anticlockwise from three o'clock.
    painter->drawArc(box, int((90 - m_startAngle) * 16), int(-m_spanAngle * 16));
}

} // namespace tessaron
