#pragma once

#include "features/bollinger_scanner/bollingermodels.h"

#include <QColor>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The points a band path draws: those with both bands and a close, the last 90.
QList<BollingerSeriesPoint> bollingerBandPoints(const QList<BollingerSeriesPoint> &series);

// Where a band path's lines fall in a canvas, for two points or more.
struct BollingerBandGeometry {
    double lo = 0;
    double hi = 0; // the widened range
    QPolygonF band; // upper forward, lower back
    QPolygonF upper;
    QPolygonF lower;
    QPolygonF price;
    QList<QLineF> middle; // dashes: every other segment with both ends
    QPointF marker;

    static BollingerBandGeometry of(const QList<BollingerSeriesPoint> &points, QSizeF size);
};

// QML's BollingerBandPath: the bands, the dashed middle line and the price of
// the last 90 candles, with a marker on the last close. `points` is a list of
// {close, basis, upper, lower}, as the notifier's seriesFor() gives it.
class BollingerBandPath : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant points READ points WRITE setPoints NOTIFY pointsChanged)
    Q_PROPERTY(int count READ count NOTIFY pointsChanged)
    Q_PROPERTY(QColor bandFill MEMBER m_bandFill NOTIFY coloursChanged)
    Q_PROPERTY(QColor bandEdge MEMBER m_bandEdge NOTIFY coloursChanged)
    Q_PROPERTY(QColor middleLine MEMBER m_middleLine NOTIFY coloursChanged)
    Q_PROPERTY(QColor priceLine MEMBER m_priceLine NOTIFY coloursChanged)
    Q_PROPERTY(QColor marker MEMBER m_marker NOTIFY coloursChanged)
    Q_PROPERTY(QColor markerRing MEMBER m_markerRing NOTIFY coloursChanged)
public:
    explicit BollingerBandPath(QQuickItem *parent = nullptr);

    QVariant points() const { return m_source; }
    void setPoints(const QVariant &points);
    int count() const { return int(m_points.size()); }
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void pointsChanged();
    void coloursChanged();

private:
    QVariant m_source;
    QList<BollingerSeriesPoint> m_points;
    QColor m_bandFill, m_bandEdge, m_middleLine, m_priceLine, m_marker, m_markerRing;
};

} // namespace tessaron
