#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// An arc of a circle drawn with a round-capped stroke, centred in the item:
// the drawing of progress rings. Angles are in degrees, clockwise from 12
// o'clock.
class ArcStroke : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(double strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY strokeWidthChanged)
    Q_PROPERTY(double startAngle READ startAngle WRITE setStartAngle NOTIFY startAngleChanged)
    Q_PROPERTY(double spanAngle READ spanAngle WRITE setSpanAngle NOTIFY spanAngleChanged)

public:
    explicit ArcStroke(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    double strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(double width);
    double startAngle() const { return m_startAngle; }
    void setStartAngle(double degrees);
    double spanAngle() const { return m_spanAngle; }
    void setSpanAngle(double degrees);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void colorChanged();
    void strokeWidthChanged();
    void startAngleChanged();
    void spanAngleChanged();

private:
    template <typename T> void assign(T &member, const T &value, void (ArcStroke::*changed)());

    QColor m_color = Qt::white;
    double m_strokeWidth = 2.5;
    double m_startAngle = 0;
    double m_spanAngle = 270;
};

} // namespace tessaron
