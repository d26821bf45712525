#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

namespace technicals {

// The geometry of the technicals mini graphics, apart from their drawing.
// The balance bar's split x (none without amounts).
std::optional<double> techBalanceSplit(double left, double right, double width);
// The ratio bar's fill, a fraction of its width: ratio / 3 within 0.02 .. 1.
double techRatioFill(double ratio);
// The range strip's knob centre, 6 pixels inside either end.
double techRangeKnob(double position, double width);
// The mini line's point of value i of n on its 15 .. 85 scale.
QPointF techMiniLinePoint(double value, int index, int count, QSizeF size);
// The horseshoe gauge's angle of a value, in degrees clockwise from the
// positive x axis with y down: 150 at 0, 270 (the top) at 0.5, 390 at 1.
double techGaugeAngle(double value);
// The candle's body as top and bottom y, never shorter than 2 pixels.
std::pair<double, double> techCandleBody(double open, double high, double low, double close, double height);

} // namespace technicals

// One painter for the mini graphics of the technicals panels: `kind` picks
// the drawing ("balance", "ratio", "range", "line", "histogram",
// "structure", "gauge", "candle"), `values` its numbers, and the colours
// the palette's. The QML components around it (TechBalanceBar, ...) choose
// every input.
class TechGraphic : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kind MEMBER m_kind WRITE setKind NOTIFY changed)
    Q_PROPERTY(QVariantList values MEMBER m_values WRITE setValues NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER m_color WRITE setColor NOTIFY changed)
    Q_PROPERTY(QColor gainColor MEMBER m_gain WRITE setGainColor NOTIFY changed)
    Q_PROPERTY(QColor lossColor MEMBER m_loss WRITE setLossColor NOTIFY changed)
    Q_PROPERTY(QColor trackColor MEMBER m_track WRITE setTrackColor NOTIFY changed)
    Q_PROPERTY(QColor markColor MEMBER m_mark WRITE setMarkColor NOTIFY changed)
    Q_PROPERTY(QColor surfaceColor MEMBER m_surface WRITE setSurfaceColor NOTIFY changed)
    // The gauge's sweep colours (none: its track and bands) and bands
    // ({from, to, color}); the gauge's stroke width.
    Q_PROPERTY(QVariantList gradient MEMBER m_gradient WRITE setGradient NOTIFY changed)
    Q_PROPERTY(QVariantList bands MEMBER m_bands WRITE setBands NOTIFY changed)
    Q_PROPERTY(double strokeWidth MEMBER m_stroke WRITE setStrokeWidth NOTIFY changed)
public:
    explicit TechGraphic(QQuickItem *parent = nullptr);

    void setKind(const QString &kind) { update(m_kind, kind); }
    void setValues(const QVariantList &values) { update(m_values, values); }
    void setColor(const QColor &colour) { update(m_color, colour); }
    void setGainColor(const QColor &colour) { update(m_gain, colour); }
    void setLossColor(const QColor &colour) { update(m_loss, colour); }
    void setTrackColor(const QColor &colour) { update(m_track, colour); }
    void setMarkColor(const QColor &colour) { update(m_mark, colour); }
    void setSurfaceColor(const QColor &colour) { update(m_surface, colour); }
    void setGradient(const QVariantList &colours) { update(m_gradient, colours); }
    void setBands(const QVariantList &bands) { update(m_bands, bands); }
    void setStrokeWidth(double width) { update(m_stroke, width); }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void changed();

private:
    template <typename T> void update(T &field, const T &value)
    {
        if (field == value)
            return;
        field = value;
        Q_EMIT changed();
        QQuickPaintedItem::update();
    }
    QList<double> numbers() const;
    void paintBalance(QPainter *painter, const QList<double> &v) const;
    void paintRatio(QPainter *painter, const QList<double> &v) const;
    void paintRange(QPainter *painter, const QList<double> &v) const;
    void paintLine(QPainter *painter, const QList<double> &v) const;
    void paintHistogram(QPainter *painter, const QList<double> &v) const;
    void paintStructure(QPainter *painter, const QList<double> &v) const;
    void paintGauge(QPainter *painter, const QList<double> &v) const;
    void paintCandle(QPainter *painter, const QList<double> &v) const;

    QString m_kind;
    QVariantList m_values;
    QColor m_color;
    QColor m_gain;
    QColor m_loss;
    QColor m_track;
    QColor m_mark;
    QColor m_surface;
    QVariantList m_gradient;
    QVariantList m_bands;
    double m_stroke = 6;
};

} // namespace tessaron
