#pragma once

#include <QColor>
#include <QQuickPaintedItem>

namespace tessaron {

// A circular arc with round caps, centred in the item: the stroke of a
// progress spinner. Angles in degrees, clockwise from twelve o'clock.
class ProgressArc : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(double strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY changed)
    Q_PROPERTY(double startAngle READ startAngle WRITE setStartAngle NOTIFY changed)
    Q_PROPERTY(double spanAngle READ spanAngle WRITE setSpanAngle NOTIFY changed)
public:
    explicit ProgressArc(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &colour);
    double strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(double width);
    double startAngle() const { return m_startAngle; }
    void setStartAngle(double degrees);
    double spanAngle() const { return m_spanAngle; }
    void setSpanAngle(double degrees);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void changed();

private:
    template <typename T> void assign(T &member, const T &value);

    QColor m_color = Qt::black;
    double m_strokeWidth = 2.5;
    double m_startAngle = 0;
    double m_spanAngle = 270;
};

} // namespace tessaron
