#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// A rounded box filled with `color` and crossed by a soft band of
// `sheenColor` that fades out to both sides: the highlight of shimmering
// placeholders and of the call-to-action sheen. The band is clipped to the
// rounded corners; its centre may lie outside the box (then only its edge, or
// nothing of it, shows). `angle` tilts the band from the vertical.
class SheenFill : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(QColor sheenColor READ sheenColor WRITE setSheenColor NOTIFY sheenColorChanged)
    Q_PROPERTY(double sheenCenter READ sheenCenter WRITE setSheenCenter NOTIFY sheenCenterChanged)
    Q_PROPERTY(double sheenWidth READ sheenWidth WRITE setSheenWidth NOTIFY sheenWidthChanged)
    Q_PROPERTY(double angle READ angle WRITE setAngle NOTIFY angleChanged)

public:
    explicit SheenFill(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    double radius() const { return m_radius; }
    void setRadius(double radius);
    QColor sheenColor() const { return m_sheenColor; }
    void setSheenColor(const QColor &color);
    double sheenCenter() const { return m_sheenCenter; }
    void setSheenCenter(double x);
    double sheenWidth() const { return m_sheenWidth; }
    void setSheenWidth(double width);
    double angle() const { return m_angle; }
    void setAngle(double degrees);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void colorChanged();
    void radiusChanged();
    void sheenColorChanged();
    void sheenCenterChanged();
    void sheenWidthChanged();
    void angleChanged();

private:
    template <typename T> void assign(T &member, const T &value, void (SheenFill::*changed)());

    QColor m_color = Qt::transparent;
    double m_radius = 0;
    QColor m_sheenColor = Qt::transparent;
    double m_sheenCenter = 0;
    double m_sheenWidth = 0;
    double m_angle = 0;
};

} // namespace tessaron
