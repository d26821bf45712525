#pragma once

#include "kits/interface/linechartmodel.h"

#include <QQuickPaintedItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

// The drawing of CustomLineChart: grid, line, the gradient under it and the
// touched point, inside the plot that the axis labels leave free (40 px on
// the left, 30 px at the bottom). It also hands the QML around it where the
// labels, the tooltip and the festive kite go.
class LineChartPlot : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // Points as QML hands them: a list of points, whether typed or a plain list.
    Q_PROPERTY(QVariant spots READ spotsValue WRITE setSpotsValue NOTIFY spotsChanged)
    // A number, or null/undefined to fit the points.
    Q_PROPERTY(QVariant minY READ minY WRITE setMinY NOTIFY minYChanged)
    Q_PROPERTY(QVariant maxY READ maxY WRITE setMaxY NOTIFY maxYChanged)
    Q_PROPERTY(double fallbackInterval READ fallbackInterval WRITE setFallbackInterval NOTIFY fallbackIntervalChanged)
    Q_PROPERTY(double bottomInterval READ bottomInterval WRITE setBottomInterval NOTIFY bottomIntervalChanged)
    // The values that get a grid line, chosen by the page (round steps);
    // empty: the round steps of the value axis over the range.
    Q_PROPERTY(QList<double> tickValues READ tickValues WRITE setTickValues NOTIFY tickValuesChanged)
    // The x values that get a bottom label, chosen by the page (round clock
    // times); empty: the multiples of bottomInterval.
    Q_PROPERTY(QList<double> bottomValues READ bottomValues WRITE setBottomValues NOTIFY bottomValuesChanged)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY lineColorChanged)
    Q_PROPERTY(QColor areaColor READ areaColor WRITE setAreaColor NOTIFY areaColorChanged)
    Q_PROPERTY(QColor gridColor READ gridColor WRITE setGridColor NOTIFY gridColorChanged)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)
    Q_PROPERTY(int touchedIndex READ touchedIndex WRITE setTouchedIndex NOTIFY touchedIndexChanged)

    // What the configuration and the size give.
    Q_PROPERTY(double rangeLow READ rangeLow NOTIFY layoutChanged)
    Q_PROPERTY(double rangeHigh READ rangeHigh NOTIFY layoutChanged)
    Q_PROPERTY(double gridInterval READ gridInterval NOTIFY layoutChanged)
    Q_PROPERTY(QRectF plotRect READ plotRect NOTIFY layoutChanged)
    // [{value, y, label}]: one entry per grid line, y in this item, label its
    // grouped text.
    Q_PROPERTY(QVariantList gridLines READ gridLines NOTIFY layoutChanged)
    // [{value, x}]: one entry per bottom label, x in this item.
    Q_PROPERTY(QVariantList bottomLabels READ bottomLabels NOTIFY layoutChanged)
    Q_PROPERTY(bool kitePlaced READ kitePlaced NOTIFY layoutChanged)
    Q_PROPERTY(QPointF kiteTip READ kiteTip NOTIFY layoutChanged)
    Q_PROPERTY(QList<QPointF> kitePoints READ kitePoints NOTIFY layoutChanged)
    // The touched point in this item, and its values (meaningless while
    // touchedIndex is -1).
    Q_PROPERTY(QPointF touchedPoint READ touchedPoint NOTIFY touchedPointChanged)
    Q_PROPERTY(QPointF touchedSpot READ touchedSpot NOTIFY touchedPointChanged)

public:
    static constexpr double LeftReserved = 40;
    static constexpr double BottomReserved = 30;

    explicit LineChartPlot(QQuickItem *parent = nullptr);

    const QList<QPointF> &spots() const { return m_spots; }
    void setSpots(const QList<QPointF> &spots);
    QVariant spotsValue() const { return QVariant::fromValue(m_spots); }
    void setSpotsValue(const QVariant &spots);
    QVariant minY() const { return m_minY; }
    void setMinY(const QVariant &value);
    QVariant maxY() const { return m_maxY; }
    void setMaxY(const QVariant &value);
    double fallbackInterval() const { return m_fallbackInterval; }
    void setFallbackInterval(double interval);
    double bottomInterval() const { return m_bottomInterval; }
    void setBottomInterval(double interval);
    const QList<double> &tickValues() const { return m_tickValues; }
    void setTickValues(const QList<double> &values);
    const QList<double> &bottomValues() const { return m_bottomValues; }
    void setBottomValues(const QList<double> &values);
    QColor lineColor() const { return m_lineColor; }
    void setLineColor(const QColor &colour);
    QColor areaColor() const { return m_areaColor; }
    void setAreaColor(const QColor &colour);
    QColor gridColor() const { return m_gridColor; }
    void setGridColor(const QColor &colour);
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width);
    int touchedIndex() const { return m_touchedIndex; }
    void setTouchedIndex(int index);

    double rangeLow() const { return m_config.range().lo; }
    double rangeHigh() const { return m_config.range().hi; }
    double gridInterval() const { return m_config.range().interval; }
    QRectF plotRect() const;
    const QVariantList &gridLines() const;
    const QVariantList &bottomLabels() const;
    bool kitePlaced() const { return m_kite.has_value(); }
    QPointF kiteTip() const { return m_kite ? m_kite->tip : QPointF(); }
    QList<QPointF> kitePoints() const { return m_kite ? m_kite->points : QList<QPointF>(); }
    QPointF touchedPoint() const;
    QPointF touchedSpot() const { return m_touchedIndex < 0 ? QPointF() : m_config.spots().at(m_touchedIndex); }

    // The point a pointer at x (in this item) touches: the nearest by x
    // within 10 px, or -1.
    Q_INVOKABLE int spotAt(double x) const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void spotsChanged();
    void minYChanged();
    void maxYChanged();
    void fallbackIntervalChanged();
    void bottomIntervalChanged();
    void tickValuesChanged();
    void bottomValuesChanged();
    void lineColorChanged();
    void areaColorChanged();
    void gridColorChanged();
    void lineWidthChanged();
    void touchedIndexChanged();
    void layoutChanged();
    void touchedPointChanged();

protected:
    void componentComplete() override;
    void updatePolish() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QList<double> gridValues() const;
    QVariantList workOutGridLines() const;
    QVariantList workOutBottomLabels() const;
    void forgetLabels();
    void rebuildLater();
    void rebuild();
    LineChartGeometry geometry() const;
    // What layoutChanged announces, to tell QML only of a change.
    QVariantList layoutSnapshot() const;

    QList<QPointF> m_spots;
    QVariant m_minY;
    QVariant m_maxY;
    double m_fallbackInterval = 5;
    QList<double> m_tickValues;
    QList<double> m_bottomValues;
    double m_bottomInterval = 4;
    QColor m_lineColor;
    QColor m_areaColor;
    QColor m_gridColor;
    double m_lineWidth = 2;
    int m_touchedIndex = -1;

    LineChartConfig m_config;
    std::optional<LineChartKitePlacement> m_kite;
    QVariantList m_announcedLayout;
    // The label lists as last worked out: QML reads a list anew for each
    // entry it looks at.
    mutable std::optional<QVariantList> m_gridLines;
    mutable std::optional<QVariantList> m_bottomLabels;
};

} // namespace tessaron
