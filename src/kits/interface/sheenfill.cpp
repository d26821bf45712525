/*
 * Paints a rounded box and, over it, a gradient band clipped to the same path. The setters go
 * through assign(), which stores the value, signals and schedules the repaint in which paint()
 * reads all the fields afresh.
 */
#include "kits/interface/sheenfill.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace tessaron {

SheenFill::SheenFill(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

template <typename T> void SheenFill::assign(T &member, const T &value, void (SheenFill::*changed)())
{
    // Writing the value already held neither signals nor repaints.
    if (member == value)
        return;
    member = value;
    Q_EMIT(this->*changed)();
    update();
}

void SheenFill::setColor(const QColor &color)
{
    assign(m_color, color, &SheenFill::colorChanged);
}

void SheenFill::setRadius(double radius)
{
    assign(m_radius, radius, &SheenFill::radiusChanged);
}

void SheenFill::setSheenColor(const QColor &color)
{
    assign(m_sheenColor, color, &SheenFill::sheenColorChanged);
}

void SheenFill::setSheenCenter(double x)
{
    assign(m_sheenCenter, x, &SheenFill::sheenCenterChanged);
}

void SheenFill::setSheenWidth(double width)
{
    assign(m_sheenWidth, width, &SheenFill::sheenWidthChanged);
}

void SheenFill::setAngle(double degrees)
{
    assign(m_angle, degrees, &SheenFill::angleChanged);
}

void SheenFill::paint(QPainter *painter)
{
    const QRectF box(0, 0, width(), height());
    if (box.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Corners never exceed half the shorter side: a 40 by 10 box with radius 20 gets 5.
    const double radius = std::min(m_radius, std::min(box.width(), box.height()) / 2);
    shape.addRoundedRect(box, radius, radius);
    if (m_color.alpha() > 0)
        painter->fillPath(shape, m_color);

    const double half = m_sheenWidth / 2;
    if (m_sheenColor.alpha() == 0 || half <= 0)
        return;
    // The band's lines of equal colour are perpendicular to the gradient.
    const QPointF centre(m_sheenCenter, box.height() / 2);
    // At 0 degrees the gradient runs horizontally, so the band stands upright; at 90 degrees the
    // band lies flat.
    const double radians = qDegreesToRadians(m_angle);
    const QPointF across(half * std::cos(radians), half * std::sin(radians));
    QLinearGradient band(centre - across, centre + across);
    // Beyond its end stops the gradient continues with the end colour, so zero alpha there leaves
    // the rest of the box untouched.
    QColor clear = m_sheenColor;
    clear.setAlpha(0);
    band.setColorAt(0, clear);
    band.setColorAt(0.5, m_sheenColor);
    band.setColorAt(1, clear);
    painter->fillPath(shape, band);
}

} // namespace tessaron

#include "moc_sheenfill.cpp"
