#pragma once

#include "features/chart/indicatorchartevents.h"
#include "features/chart/ohlcseries.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace tessaron {

// The geometry of one frame of the indicator chart: the price plot, the price
// axis at the right, the date axis under the plot, the indicator sub-panel
// under that, and the mappings between bar index and x and price and y.
struct ChartLayout {
    QSizeF size;
    double priceAxisWidth = 0;
    double dateAxisHeight = 0;
    double subPanelHeight = 0;
    double subPanelGap = 0;
    double minPrice = 0;
    double maxPrice = 1;
    int startIndex = 0;
    int endIndex = 0;

    QRectF plotRect() const;
    QRectF priceAxisRect() const;
    QRectF dateAxisRect() const;
    QRectF subPanelRect() const;
    QRectF subPanelAxisRect() const;
    double candleSlotWidth() const;
    double candleBodyWidth() const;

    double xCenterForIndex(double index) const;
    double yForPrice(double price) const;
    double indexForX(double x) const;
    double priceForY(double y) const;

    bool operator==(const ChartLayout &) const = default;
};

// Which bars are visible: a fractional centre and a zoom (1 aims at every bar,
// within 12 to 220 of them). Tells listeners after each change.
class ChartViewportController : public QObject {
    Q_OBJECT
public:
    static constexpr double MinZoom = 0.4;
    static constexpr double MaxZoom = 12;
    static constexpr int MinVisible = 12;
    static constexpr int MaxVisible = 220;

    explicit ChartViewportController(int pointCount, QObject *parent = nullptr);

    int pointCount() const { return m_pointCount; }
    double centerIndex() const { return m_centerIndex; }
    double zoom() const { return m_zoom; }

    struct Window {
        int first = 0;
        int last = 0;
        int count = 0;
        bool operator==(const Window &) const = default;
    };
    Window visibleWindow(double plotWidth) const;

    // As if made for the count: the middle, zoom 1.
    void reset(int count);
    void setPointCount(int count);
    void panBySlots(double bars);
    void zoomBy(double factor, std::optional<double> focalIndex = std::nullopt);

Q_SIGNALS:
    void changed();

private:
    double clampedCentre(double centre) const;

    int m_pointCount = 0;
    double m_centerIndex = 0;
    double m_zoom = 1;
};

// What the chart draws besides the candles; each list is index-aligned with
// the candles. Exactly one indicator is given on the page.
struct IndicatorChartInputs {
    QList<OhlcPoint> points;
    std::optional<QList<EmaSeriesPoint>> emaPoints;
    QList<EmaCrossEvent> emaCrosses;
    QString emaSignal = QStringLiteral("bullish");
    std::optional<QList<MacdSeriesPoint>> macdPoints;
    QList<MacdCrossEvent> macdCrosses;
    QString macdSignal = QStringLiteral("bullish_crossover");
    std::optional<QList<RsiSeriesPoint>> rsiPoints;
    QList<RsiDivergenceMarker> rsiDivergences;

    bool hasSubPanel() const { return macdPoints.has_value() || rsiPoints.has_value(); }
};

// The layout of a chart of the given size; unit scales the axis strips and the
// gap (design units to logical pixels).
ChartLayout computeChartLayout(
    QSizeF size, const IndicatorChartInputs &inputs, const ChartViewportController &viewport, double unit = 1);

// The state of the interactive chart: the viewport, the crosshair and the
// gesture in progress. Pure arithmetic; the item repaints on its signals.
class IndicatorChartViewState : public QObject {
    Q_OBJECT
public:
    explicit IndicatorChartViewState(QObject *parent = nullptr);

    ChartViewportController &viewport() { return m_viewport; }
    const ChartViewportController &viewport() const { return m_viewport; }
    int crosshairIndex() const { return m_crosshairIndex; }
    double crosshairPrice() const { return m_crosshairPrice; }
    double panRemainder() const { return m_panRemainder; }

    // New candles: another count adopts it (the first series as if the
    // viewport were made for it) and hides the crosshair.
    void setPointCount(int count);
    // The crosshair on the bar nearest the position inside the plot (clamped to
    // the visible bars), hidden outside it.
    void updateCrosshair(QPointF position, const ChartLayout &layout);
    void hideCrosshair();

    void scaleStart();
    // scale: the gesture's total scale since its start; focal: its point in
    // the chart; deltaX: the focal point's horizontal move since the last update.
    void scaleUpdate(double scale, QPointF focal, double deltaX, const ChartLayout &layout);
    void scaleEnd();

Q_SIGNALS:
    void crosshairChanged();

private:
    ChartViewportController m_viewport {0};
    int m_crosshairIndex = -1;
    double m_crosshairPrice = 0;
    double m_panRemainder = 0;
    double m_scaleStartZoom = 1;
};

} // namespace tessaron
