/*
 * Turns a chart size, the series and a viewport into the geometry of a frame, and turns gestures
 * back into viewport and crosshair changes. The controller holds a fractional centre and a zoom,
 * from which it derives a window of whole bars; the layout function fits the price range to that
 * window. The resulting value maps between bars and x and between prices and y. The view state
 * takes such a layout with each pointer event, so the caller should pass the one that matches what
 * is on screen.
 */
#include "features/chart/indicatorchartlayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessaron {

QRectF ChartLayout::plotRect() const
{
    // At 800 by 400 with unit 1 and a sub-panel, 24 + 112 + 8 is taken from the height, so the
    // plot is 748 by 256 and the sub-panel starts at y 288.
    const double below = dateAxisHeight + (subPanelHeight > 0 ? subPanelHeight + subPanelGap : 0);
    return QRectF(
        QPointF(0, 0), QPointF(std::max(0.0, size.width() - priceAxisWidth), std::max(0.0, size.height() - below)));
}

QRectF ChartLayout::priceAxisRect() const
{
    const QRectF plot = plotRect();
    return QRectF(plot.right(), 0, priceAxisWidth, plot.height());
}

QRectF ChartLayout::dateAxisRect() const
{
    return QRectF(0, plotRect().bottom(), size.width(), dateAxisHeight);
}

QRectF ChartLayout::subPanelRect() const
{
    if (subPanelHeight <= 0)
        return {};
    const QRectF plot = plotRect();
    return QRectF(0, plot.bottom() + dateAxisHeight + subPanelGap, plot.width(), subPanelHeight);
}

QRectF ChartLayout::subPanelAxisRect() const
{
    if (subPanelHeight <= 0)
        return {};
    const QRectF panel = subPanelRect();
    return QRectF(panel.right(), panel.top(), priceAxisWidth, panel.height());
}

double ChartLayout::candleSlotWidth() const
{
    const int count = endIndex - startIndex + 1;
    return count <= 0 ? 0 : plotRect().width() / count;
}

double ChartLayout::candleBodyWidth() const
{
    return std::max(1.0, 0.62 * candleSlotWidth());
}

double ChartLayout::xCenterForIndex(double index) const
{
    // The half slot puts the result in the middle of the bar's slot; indexForX subtracts the same
    // half, so the two stay inverse and must change together.
    return plotRect().left() + (index - startIndex + 0.5) * candleSlotWidth();
}

double ChartLayout::yForPrice(double price) const
{
    const QRectF plot = plotRect();
    const double span = std::abs(maxPrice - minPrice);
    // A flat range would divide by zero, so its price line is drawn at mid-height.
    if (span == 0)
        return plot.center().y();
    return plot.bottom() - (price - minPrice) / span * plot.height();
}

double ChartLayout::indexForX(double x) const
{
    const double slot = candleSlotWidth();
    return slot > 0 ? startIndex + (x - plotRect().left()) / slot - 0.5 : startIndex;
}

double ChartLayout::priceForY(double y) const
{
    const QRectF plot = plotRect();
    const double span = std::abs(maxPrice - minPrice);
    if (span == 0 || plot.height() == 0)
        return minPrice;
    return minPrice + (plot.bottom() - y) / plot.height() * span;
}

ChartViewportController::ChartViewportController(int pointCount, QObject *parent)
    : QObject(parent), m_pointCount(pointCount), m_centerIndex((pointCount - 1) / 2.0)
{
}

// Rounds the zoomed count to whole bars and shifts the window to stay inside the series. With 300
// points at zoom 1 the count is capped at 220 and centre 149.5 gives bars 39 to 258. With 5 points
// the minimum of 12 overshoots the end, so the window becomes 0 to 4.
ChartViewportController::Window ChartViewportController::visibleWindow(double plotWidth) const
{
    if (m_pointCount < 1 || plotWidth <= 1)
        return {};
    const int visible = int(std::round(std::clamp(m_pointCount / m_zoom, double(MinVisible), double(MaxVisible))));
    int first = std::max(0, int(std::floor(m_centerIndex - visible / 2.0)));
    int last = first + visible - 1;
    if (last > m_pointCount - 1) {
        last = m_pointCount - 1;
        first = std::max(0, m_pointCount - visible);
    }
    return {first, last, last - first + 1};
}

double ChartViewportController::clampedCentre(double centre) const
{
    // The inner max keeps the upper bound from falling below the lower one when there are no
    // points, which std::clamp does not allow.
    return std::clamp(centre, 0.0, double(std::max(0, m_pointCount - 1)));
}

void ChartViewportController::reset(int count)
{
    m_pointCount = count;
    m_centerIndex = (count - 1) / 2.0;
    m_zoom = 1;
    Q_EMIT changed();
}

void ChartViewportController::setPointCount(int count)
{
    if (count == m_pointCount)
        return;
    m_pointCount = count;
    m_centerIndex = clampedCentre(m_centerIndex);
    Q_EMIT changed();
}

void ChartViewportController::panBySlots(double bars)
{
    if (bars == 0)
        return;
    m_centerIndex = clampedCentre(m_centerIndex + bars);
    Q_EMIT changed();
}

void ChartViewportController::zoomBy(double factor, std::optional<double> focalIndex)
{
    if (factor <= 0)
        return;
    const double zoom = std::clamp(m_zoom * factor, MinZoom, MaxZoom);
    // At a zoom limit nothing moves, so further zooming in cannot drag the centre towards the
    // focal bar.
    if (zoom == m_zoom)
        return;
    const double focal = focalIndex.value_or(m_centerIndex);
    // Scales the centre's distance to the focal bar by old zoom over new, which holds that bar
    // near its place on screen. Doubling zoom 1 with centre 49.5 and focal 69.5 gives centre 59.5:
    // the distance halves from 20 to 10 as the bar count halves.
    m_centerIndex = clampedCentre(m_centerIndex + (focal - m_centerIndex) * (1 - m_zoom / zoom));
    m_zoom = zoom;
    Q_EMIT changed();
}

ChartLayout computeChartLayout(
    QSizeF size, const IndicatorChartInputs &inputs, const ChartViewportController &viewport, double unit)
{
    ChartLayout layout;
    layout.size = size;
    layout.priceAxisWidth = 52 * unit;
    layout.dateAxisHeight = 24 * unit;
    if (inputs.hasSubPanel()) {
        layout.subPanelHeight = 0.28 * size.height();
        layout.subPanelGap = 8 * unit;
    }
    const ChartViewportController::Window window
        = viewport.visibleWindow(std::max(1.0, size.width() - layout.priceAxisWidth));

    double highest = -std::numeric_limits<double>::infinity();
    double lowest = std::numeric_limits<double>::infinity();
    const auto take = [&](const std::optional<double> &value) {
        if (value) {
            highest = std::max(highest, *value);
            lowest = std::min(lowest, *value);
        }
    };
    const auto &points = inputs.points;
    // An empty window still reads as 0 to 0, so the size check is what keeps an empty series from
    // being indexed.
    for (int i = window.first; i <= window.last && i < points.size(); ++i) {
        if (const auto &high = points.at(i).high)
            highest = std::max(highest, *high);
        if (const auto &low = points.at(i).low)
            lowest = std::min(lowest, *low);
        // The EMA lines share the price plot, so their values widen its range; MACD and RSI values
        // do not take part.
        if (inputs.emaPoints && i < inputs.emaPoints->size()) {
            take(inputs.emaPoints->at(i).fast);
            take(inputs.emaPoints->at(i).slow);
        }
    }
    // Without a usable high or low the range falls back to 0 to 1, so the infinities do not reach
    // the mappings.
    if (std::isinf(lowest) || std::isinf(highest)) {
        highest = 1;
        lowest = 0;
    }
    // Lows of 100 and highs of 110 give a margin of 0.4 and a range of 99.6 to 110.4.
    const double margin = 0.04 * std::abs(highest - lowest);
    layout.minPrice = lowest - margin;
    layout.maxPrice = highest + margin;
    layout.startIndex = window.first;
    layout.endIndex = window.last;
    return layout;
}

IndicatorChartViewState::IndicatorChartViewState(QObject *parent) : QObject(parent) { }

void IndicatorChartViewState::setPointCount(int count)
{
    if (count == m_viewport.pointCount())
        return;
    // Adopting the first count through setPointCount would clamp the empty viewport's centre of
    // -0.5 to 0 and open on the oldest bars. Later counts keep the zoom and the centre as far as
    // the new series allows.
    if (m_viewport.pointCount() == 0)
        m_viewport.reset(count); // the first series opens on its middle
    else
        m_viewport.setPointCount(count);
    hideCrosshair();
}

void IndicatorChartViewState::updateCrosshair(QPointF position, const ChartLayout &layout)
{
    const QRectF plot = layout.plotRect();
    // Left and top edges inside, right and bottom outside.
    if (position.x() >= plot.left() && position.x() < plot.right() && position.y() >= plot.top()
        && position.y() < plot.bottom()) {
        const double index = std::round(layout.indexForX(position.x()));
        m_crosshairIndex = int(std::clamp(index, double(layout.startIndex), double(layout.endIndex)));
        m_crosshairPrice = layout.priceForY(position.y());
    } else {
        // Index -1 means hidden; the price keeps its last value, so readers must check the index
        // first.
        m_crosshairIndex = -1;
    }
    Q_EMIT crosshairChanged();
}

void IndicatorChartViewState::hideCrosshair()
{
    if (m_crosshairIndex == -1)
        return;
    m_crosshairIndex = -1;
    Q_EMIT crosshairChanged();
}

void IndicatorChartViewState::scaleStart()
{
    m_panRemainder = 0;
    m_scaleStartZoom = m_viewport.zoom();
}

void IndicatorChartViewState::scaleUpdate(double scale, QPointF focal, double deltaX, const ChartLayout &layout)
{
    const double slot = layout.candleSlotWidth();
    if (slot <= 0)
        return;
    if (std::abs(scale - 1) > 0.001) {
        const QRectF plot = layout.plotRect();
        const double focalIndex = layout.indexForX(std::clamp(focal.x(), plot.left(), plot.right()));
        // The scale is a total since the gesture began, so the zoom first returns to its starting
        // value, or successive updates would compound. From a start of 2 and a current 3, scale
        // 1.6 goes back to 2 and then to 3.2.
        m_viewport.zoomBy(m_scaleStartZoom / m_viewport.zoom());
        m_viewport.zoomBy(scale, focalIndex);
    }
    const double moved = -deltaX / slot;
    if (moved == 0)
        return;
    // The window moves in whole bars, so fractions are carried over to the next update. With
    // 8-pixel slots, a drag of 20 to the right adds -2.5: the view pans 2 bars earlier and keeps
    // -0.5, and a second such drag pans 3.
    m_panRemainder += moved;
    const double whole = std::trunc(m_panRemainder);
    if (whole != 0) {
        m_viewport.panBySlots(whole);
        m_panRemainder -= whole;
    }
}

void IndicatorChartViewState::scaleEnd()
{
    // Makes the reached zoom the base for an update that arrives without a scaleStart.
    m_scaleStartZoom = m_viewport.zoom();
}

} // namespace tessaron

#include "moc_indicatorchartlayout.cpp"
