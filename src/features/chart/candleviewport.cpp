/*
 * Decides which bars of a series are shown, how prices map to heights, where time labels go and
 * how gestures move the view. CandleViewport is a plain value whose operations return a new
 * window, while CandleChartViewState holds the current window, the selection and the running
 * gesture. Zooms and pans go through setViewport, which clamps the window and drops a selection
 * that left it; a new series, a reset and a fit set the window directly. setChartWidth has to run
 * before zoomAround or scaleUpdate, since both divide by the stored plot width, and scaleStart
 * before the updates of its gesture.
 */
#include "features/chart/candleviewport.h"

#include "core/time/figureformat.h"
#include "core/time/formatnpr.h"
#include "core/time/markettime.h"
#include "features/chart/candlechartlayout.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessaron {

namespace {

// Divisions like 90 / (1 / 1.4) land a hair off the whole number they mean.
constexpr double RoundingSlack = 1e-9;

constexpr qint64 MsPerDay = 24LL * 60 * 60 * 1000;

// Larger prices get fewer decimals: 1234 none, 250 one, 45 two.
int candlePriceDecimals(double price)
{
    return price >= 1000 ? 0 : price >= 100 ? 1 : 2;
}

} // namespace

CandleViewport CandleViewport::initial(int total, int wanted)
{
    if (total < 1)
        return {};
    // The total has the last word, so a series shorter than the minimum is shown whole. The window
    // sits at the newest bars: 500 bars with 60 wanted start at 440, if the minimum allows 60.
    const int count = std::min(total, std::max(wanted, MinVisible));
    return {total - count, count};
}

CandleViewport CandleViewport::all(int total)
{
    return {0, std::max(total, 0)};
}

CandleViewport CandleViewport::clamped(int total) const
{
    if (total < 1)
        return {};
    // The count is settled first because the highest allowed start depends on it. Taking the
    // smaller of total and MinVisible keeps the lower bound from passing the upper one, which
    // std::clamp requires.
    const int n = std::clamp(count, std::min(total, MinVisible), total);
    return {std::clamp(first, 0, total - n), n};
}

CandleViewport CandleViewport::followingRightEdge(int total) const
{
    return CandleViewport {total - count, count}.clamped(total);
}

bool CandleViewport::coversAll(int total) const
{
    return first <= 0 && end() >= total;
}

CandleViewport CandleViewport::zoomed(int total, double factor, double focus) const
{
    // The negated test also refuses a NaN factor; zero, negative or infinite factors leave the
    // window as it is.
    if (total < 1 || !(factor > 0) || !std::isfinite(factor))
        return *this;
    const double f = std::isfinite(focus) ? std::clamp(focus, 0.0, 1.0) : 0.5;
    const double raw = count / factor;
    // Rounding goes in the direction of the zoom so that a small step still changes something:
    // from 10 bars a factor of 0.98 gives 10.2 and shows 11, and 1.04 gives 9.6 and shows 9.
    // Rounding to the nearest would stay at 10 both times.
    const double rounded = raw >= count ? std::ceil(raw - RoundingSlack) : std::floor(raw + RoundingSlack);
    // Clamped while still a double, since a tiny factor gives a number too large for an int.
    const int n = static_cast<int>(std::clamp(rounded, double(std::min(total, MinVisible)), double(total)));
    // Keeps the bar under the focus in place: 60 bars from 100, zoomed to 30 around the middle,
    // start at 100 + 30 - 15 = 115.
    const int start = static_cast<int>(std::round(first + f * count - f * n));
    return CandleViewport {start, n}.clamped(total);
}

CandleViewport CandleViewport::panned(int bars, int total) const
{
    // Positive bars move towards newer candles; at either end the window stops with its count
    // kept.
    return CandleViewport {first + bars, count}.clamped(total);
}

QString CandleViewport::toString() const
{
    return QStringLiteral("CandleViewport(%1..%2)").arg(first).arg(end());
}

std::span<const Candle> visibleCandles(const QList<Candle> &candles, const CandleViewport &window)
{
    const qsizetype size = candles.size();
    const qsizetype begin = std::clamp<qsizetype>(window.first, 0, size);
    // The sum is widened before adding so that it cannot overflow an int, and stop is never below
    // begin, so a window outside the list gives an empty span. The span points into the list and
    // is valid only while that list lives unchanged.
    const qsizetype stop = std::clamp<qsizetype>(qsizetype(window.first) + window.count, begin, size);
    return std::span<const Candle>(candles.constData() + begin, stop - begin);
}

double CandlePriceScale::yOf(double price, double top, double height) const
{
    // Height grows downwards, so a higher price gets a smaller y. With low 100, a span of 100, top
    // 10 and height 300, price 150 lands at 160. The span must not be zero.
    return height * (1 - (price - low) / span()) + top;
}

QList<DeskAxisTick> CandlePriceScale::gridTicks() const
{
    QList<double> prices;
    // Five evenly spaced prices from the bottom of the scale to its top: low 100 and a span of 20
    // give 100, 105, 110, 115 and 120.
    for (int i = 0; i <= 4; ++i)
        prices.append(low + i * span() / 4);
    const QStringList labels = chartTickLabels(prices, candlePriceDecimals);
    QList<DeskAxisTick> ticks;
    for (qsizetype i = 0; i < prices.size(); ++i)
        ticks.append({prices.at(i), labels.at(i)});
    return ticks;
}

CandlePriceScale candlePriceScale(std::span<const Candle> candles, const QList<double> &pinnedPrices)
{
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    // A bad bar (a missing price read as NaN) must not blank the whole scale.
    for (const Candle &candle : candles) {
        if (std::isfinite(candle.low))
            low = std::min(low, candle.low);
        if (std::isfinite(candle.high))
            high = std::max(high, candle.high);
    }
    for (double price : pinnedPrices) {
        if (std::isfinite(price) && price > 0) {
            low = std::min(low, price);
            high = std::max(high, price);
        }
    }
    // Without any usable price the range becomes 0 to 1, and a flat one at 500 becomes 500 to 501,
    // so that yOf has a span to divide by.
    if (!std::isfinite(low))
        low = std::isfinite(high) ? high : 0;
    if (!std::isfinite(high) || !(high > low))
        high = low + 1;
    // Six percent of room at both ends keeps the extremes off the pane's edges: 100 to 200 becomes
    // 94 to 206.
    const double pad = (high - low) * 0.06;
    CandlePriceScale scale {low - pad, high + pad};
    if (scale.span() == 0)
        scale.high = scale.low + 1;
    return scale;
}

QString formatCandlePrice(double price)
{
    return groupedDecimals(price, candlePriceDecimals(price));
}

QString formatCandleVolume(double volume)
{
    return FigureFormat::compact(volume);
}

int candleTimeLabelStep(int visibleCount)
{
    // A quarter of the count, rounded up, gives at most four labels: 60 bars step by 15 and 61 by
    // 16. The minimum of 1 keeps the loop that adds this step moving.
    return std::max(1, (visibleCount + 3) / 4);
}

QList<int> candleTimeLabelBars(std::span<const Candle> candles, bool intraday)
{
    const int count = int(candles.size());
    QList<int> bars;
    if (intraday && count > 1) {
        constexpr qint64 minute = 60'000;
        const qint64 offset = qint64(MarketTime::NepalOffsetSeconds) * 1000;
        // Tries wider periods until at most four bars open one. Sixty five-minute bars from 11:00
        // Nepal time have five full hours, so the two-hour step wins and labels 12:00 and 14:00.
        // The offset makes the periods follow the Nepal clock instead of UTC.
        for (const qint64 step : {5, 10, 15, 30, 60, 120, 240, 1440}) {
            const qint64 period = step * minute;
            bars.clear();
            const auto wallOf = [&](int k) { return candles[size_t(k)].time.toMSecsSinceEpoch() + offset; };
            for (int k = 0; k < count; ++k) {
                // The first bar only when it opens its period itself.
                const bool starts = k == 0 ? wallOf(0) % period == 0 : wallOf(k) / period != wallOf(k - 1) / period;
                if (starts)
                    bars.append(k);
            }
            if (bars.size() <= 4)
                break;
        }
        // A short window may open no period at all, such as one-minute bars from 11:01 to 11:03;
        // it then falls through to evenly spaced labels.
        if (!bars.isEmpty())
            return bars;
    }
    for (int k = 0; k < count; k += candleTimeLabelStep(count))
        bars.append(k);
    return bars;
}

QString candleTimeLabelFormat(std::span<const Candle> candles, bool intraday)
{
    if (intraday)
        return QString::fromLatin1(kCandleIntradayLabel);
    // The time between the first and last visible bar decides, not their number, so zooming in can
    // bring the day labels back.
    if (!candles.empty() && candles.front().time.msecsTo(candles.back().time) > 400 * MsPerDay)
        return QString::fromLatin1(kCandleMonthLabel);
    return QString::fromLatin1(kCandleDayLabel);
}

QStringList candleReadout(const Candle &candle, bool intraday, bool seriesHasVolume)
{
    const QString timeFormat = intraday ? QStringLiteral("MMM d, h:mm AP") : QStringLiteral("ddd, MMM d, yyyy");
    QStringList lines {
        QLocale::c().toString(MarketTime::toNepal(candle.time), timeFormat),
        QStringLiteral("O %1   H %2").arg(formatCandlePrice(candle.open), formatCandlePrice(candle.high)),
        QStringLiteral("L %1   C %2").arg(formatCandlePrice(candle.low), formatCandlePrice(candle.close)),
    };
    if (seriesHasVolume && candle.volume > 0)
        lines.append(QStringLiteral("Vol ") + formatCandleVolume(candle.volume));
    return lines;
}

// m_viewport is computed from m_total, so m_total must be declared before it in the class: members
// are initialised in declaration order, not in the order of this list.
CandleChartViewState::CandleChartViewState(const CandleSeries &series, int initialVisible)
    : m_symbol(series.symbol()),
      m_label(series.label()),
      m_total(int(series.candles().size())),
      m_initialVisible(initialVisible),
      m_viewport(CandleViewport::initial(m_total, initialVisible))
{
}

void CandleChartViewState::updateSeries(const CandleSeries &series)
{
    const int previous = m_total;
    const int total = int(series.candles().size());
    const bool otherSeries = series.symbol() != m_symbol || series.label() != m_label;
    m_symbol = series.symbol();
    m_label = series.label();
    m_total = total;

    // A shorter series may have lost the selected bar. Otherwise the index stays, as new bars are
    // added at the end.
    if (m_selected && *m_selected >= total)
        m_selected.reset();
    // Another symbol or timeframe is another chart, even at the same length:
    // an old window or selection would point at unrelated bars. A chart that
    // had nothing yet opens on its first view too.
    if (otherSeries || previous < 1) {
        m_viewport = CandleViewport::initial(total, m_initialVisible);
        m_selected.reset();
        return;
    }
    if (total == previous)
        return;
    // Only a window that reached the old end follows new bars: with 100 bars, a window 40 to 100
    // moves to 41 to 101 when one arrives, while 20 to 80 stays where the user scrolled.
    if (total > previous && m_viewport.end() >= previous)
        m_viewport = m_viewport.followingRightEdge(total);
    else
        m_viewport = m_viewport.clamped(total);
}

bool CandleChartViewState::setViewport(const CandleViewport &viewport)
{
    // Compared after clamping, so a pan against the end of the series reports no change and keeps
    // the selection.
    const CandleViewport next = viewport.clamped(m_total);
    if (next == m_viewport)
        return false;
    m_viewport = next;
    if (m_selected && !next.contains(*m_selected))
        m_selected.reset();
    return true;
}

bool CandleChartViewState::zoomBy(double factor)
{
    return setViewport(m_viewport.zoomed(m_total, factor, 0.5));
}

bool CandleChartViewState::zoomAround(double factor, double x)
{
    // The focus is the share of the plot width at x; points on the price labels count as the right
    // edge.
    const double focus = std::isfinite(x) ? std::clamp(x / m_plotWidth, 0.0, 1.0) : 0.5;
    return setViewport(window().zoomed(m_total, factor, focus));
}

void CandleChartViewState::resetZoom()
{
    m_viewport = CandleViewport::initial(m_total, m_initialVisible);
    m_selected.reset();
}

void CandleChartViewState::fitAll()
{
    m_viewport = CandleViewport::all(m_total).clamped(m_total);
    m_selected.reset();
}

QString CandleChartViewState::barsText() const
{
    return QStringLiteral("%1 / %2 bars").arg(window().count).arg(m_total);
}

void CandleChartViewState::setChartWidth(double width)
{
    // At least 1, because zooming and panning divide by it even when the chart is narrower than
    // its price labels.
    m_plotWidth = std::max(width - CandleChartLayout::PriceLabelWidth, 1.0);
}

std::optional<int> CandleChartViewState::indexAt(double x, double chartWidth) const
{
    const double plot = chartWidth - CandleChartLayout::PriceLabelWidth;
    const CandleViewport drawn = window();
    if (m_total < 1 || !(plot > 0) || drawn.count < 1 || !std::isfinite(x))
        return std::nullopt;
    const double slotWidth = plot / drawn.count;
    // Clamped before the cast, so a point beside the plot picks the nearest end bar. With a plot
    // of 600 and 60 bars a slot is 10 wide, and x 125 falls in slot 12, which is bar 452 when the
    // window starts at 440.
    const int slot = int(std::clamp(std::floor(x / slotWidth), 0.0, double(drawn.count - 1)));
    return std::clamp(drawn.first + slot, 0, m_total - 1);
}

bool CandleChartViewState::toggleSelectionAt(double x, double chartWidth)
{
    const std::optional<int> index = indexAt(x, chartWidth);
    if (!index)
        return false;
    // A second tap on the selected bar clears it.
    if (m_selected == index)
        m_selected.reset();
    else
        m_selected = index;
    return true;
}

CandleChartViewState::SelectionMove CandleChartViewState::updateSelection(
    double x, double chartWidth, const std::function<bool(int)> &isMarked)
{
    const std::optional<int> index = indexAt(x, chartWidth);
    // Moving within the same bar returns early, so a long press signals a marked bar once on
    // entering it and not at each movement.
    if (!index || m_selected == index)
        return {};
    const bool haptic = m_longPress && isMarked && isMarked(*index);
    m_selected = index;
    return {true, haptic};
}

void CandleChartViewState::scaleStart()
{
    // The gesture's scale is measured from its start, so the window of that moment is kept as the
    // base for zooming.
    m_gestureStart = window();
    m_panRemainder = 0;
}

bool CandleChartViewState::scaleUpdate(int pointerCount, double scale, double focalX, double focalDeltaX)
{
    if (m_longPress)
        return false;
    const CandleViewport base = m_gestureStart.value_or(m_viewport);
    if (pointerCount > 1 && scale != 1.0) {
        const double focus = std::clamp(focalX / m_plotWidth, 0.0, 1.0);
        // Zooms from the starting window, not the current one: scales 1.5 and then 2.0 take 60
        // bars to 40 and then 30, where compounding would end at 20.
        return setViewport(base.zoomed(m_total, scale, focus));
    }
    if (!std::isfinite(focalDeltaX))
        return false;
    // Dragging right shows older bars, hence the minus. Fractions of a bar are carried over so
    // that slow drags still move: at 10 pixels a bar, three moves of 4 add up to -1.2, which pans
    // one bar back and keeps -0.2.
    m_panRemainder += -focalDeltaX / (m_plotWidth / std::max(m_viewport.count, 1));
    const int whole = int(std::trunc(m_panRemainder));
    if (whole == 0)
        return false;
    m_panRemainder -= whole;
    return setViewport(m_viewport.panned(whole, m_total));
}

} // namespace tessaron
