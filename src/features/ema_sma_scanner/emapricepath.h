#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

// One day of a stock's price and its two moving averages.
struct EmaPathPoint {
    std::optional<double> close, fast, slow;
};

// Where the price, fast and slow lines fall in a box: one polyline per run of
// positive values (a missing or non-positive value breaks its line), and the
// last close's dot at the right edge.
struct EmaPathGeometry {
    QList<QPolygonF> price, fast, slow;
    std::optional<QPointF> dot;
    QList<double> gridY; // three lines at the quarters of the plot
};

// Values share one scale padded 8 % each way, 4 px kept at the top and bottom;
// point i of n sits at i / (n - 1) of the width. Fewer than two points or two
// positive values give nothing.
EmaPathGeometry emaPathGeometry(const QList<EmaPathPoint> &points, QSizeF size);
// The QML form: maps with "close", "fast" and "slow".
QList<EmaPathPoint> emaPathPoints(const QVariantList &points);

// The price path of the crossover preview (mobile: dashed grid, heavier lines)
// and of the desktop inspector (`desk`: solid grid, lighter lines).
class EmaPricePath : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList points READ points WRITE setPoints NOTIFY pointsChanged)
    Q_PROPERTY(QColor priceColor MEMBER m_priceColor NOTIFY styleChanged)
    Q_PROPERTY(QColor fastColor MEMBER m_fastColor NOTIFY styleChanged)
    Q_PROPERTY(QColor slowColor MEMBER m_slowColor NOTIFY styleChanged)
    Q_PROPERTY(QColor gridColor MEMBER m_gridColor NOTIFY styleChanged)
    Q_PROPERTY(bool desk MEMBER m_desk NOTIFY styleChanged)
    Q_PROPERTY(bool drawsLines READ drawsLines NOTIFY geometryUpdated)
public:
    explicit EmaPricePath(QQuickItem *parent = nullptr);

    const QVariantList &points() const { return m_points; }
    void setPoints(const QVariantList &points);
    bool drawsLines() const { return m_drawsLines; }
    void paint(QPainter *painter) override;

signals:
    void pointsChanged();
    void styleChanged();
    void geometryUpdated();

private:
    QVariantList m_points;
    QList<EmaPathPoint> m_parsed;
    QColor m_priceColor {0x3B, 0x82, 0xF6};
    QColor m_fastColor {0x00, 0x9E, 0x72};
    QColor m_slowColor {0xC9, 0x8F, 0x0A};
    QColor m_gridColor {0x80, 0x80, 0x80, 0x40};
    bool m_desk = false;
    bool m_drawsLines = false;
};

} // namespace tessaron
