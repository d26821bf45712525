/*
 * Fits a stock's candles and an overlay into a fixed mapping from prices and days to plot pixels.
 * The constructor does all the fitting in one pass: plot size, the candles' price range, the
 * overlay's limited stretch, then the margin and the slot width. The const methods only read that
 * result, so a new size or overlay needs a new object. completeCandles prepares the list the
 * constructor expects.
 */
#include "features/chart/featurechartgeometry.h"

#include "core/time/formatnpr.h"
#include "core/ui/chartaxis.h"

#include <QEasingCurve>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tessaron {

namespace {

// Every overlay price that stretches the axis; marker prices do not.
template <typename Visit> void forEachAxisPrice(const FeatureChartOverlay &overlay, Visit visit)
{
    for (const FeatureChartLine &line : overlay.lines)
        visit(line.price);
    for (const FeatureChartZone &zone : overlay.zones) {
        visit(zone.low);
        visit(zone.high);
    }
    for (const FeatureChartSegment &segment : overlay.segments) {
        visit(segment.from.price);
        visit(segment.to.price);
    }
    for (const FeatureChartPolyline &polyline : overlay.polylines) {
        for (const FeatureChartPoint &point : polyline.points)
            visit(point.price);
    }
    if (overlay.zigZag) {
        for (const FeatureChartPoint &point : overlay.zigZag->points)
            visit(point.price);
    }
}

// The unrounded price decides, so 999.96 still asks for one decimal.
int featurePriceDecimals(double price)
{
    return price < 1000.0 ? 1 : 0;
}

} // namespace

FeatureChartGeometry::FeatureChartGeometry(
    const QList<OhlcPoint> &candles, const FeatureChartOverlay &overlay, QSizeF size)
    : m_count(candles.size()),
      m_plotWidth(size.width() - labelWidth),
      m_plotHeight(size.height() - topInset - bottomInset)
{
    // Only the count and plot size are set by now. Returning here keeps the default axis of 0 to
    // 1, whose span of 1 still gives yOf a divisor.
    if (isEmpty())
        return;
    m_dates.reserve(m_count);
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    for (const OhlcPoint &candle : candles) {
        m_dates.append(candle.date);
        lo = std::min(lo, candle.low.value_or(lo));
        hi = std::max(hi, candle.high.value_or(hi));
    }
    if (!std::isfinite(lo))
        lo = 0.0;
    // Candles that all sit at one price, say 500, get the range 500 to 501, so the axis never
    // starts from a zero height.
    if (!std::isfinite(hi) || hi <= lo)
        hi = lo + 1.0;

    // The limits come from the candles alone and are fixed before any stretching, so the order of
    // overlay prices makes no difference. With candles from 100 to 200 the reach is 40, and an
    // overlay price of 500 is held at 240.
    const double reach = 0.4 * (hi - lo);
    const double floor = lo - reach;
    const double ceiling = hi + reach;
    forEachAxisPrice(overlay, [&](double price) {
        if (!std::isfinite(price))
            return;
        const double held = std::clamp(price, floor, ceiling);
        lo = std::min(lo, held);
        hi = std::max(hi, held);
    });

    // The margin is taken from the stretched range: 100 to 240 gives a pad of 11.2 and an axis
    // from 88.8 to 251.2.
    const double pad = 0.08 * (hi - lo);
    m_minY = lo - pad;
    m_maxY = hi + pad;
    m_span = m_maxY - m_minY;
    // On a very large flat price the added 1 can vanish in rounding, and yOf would then divide by
    // zero.
    if (m_span == 0.0)
        m_span = 1.0;
    m_slot = m_plotWidth / double(m_count);
}

double FeatureChartGeometry::bodyWidth() const
{
    return std::max(1.5, 0.62 * m_slot);
}

double FeatureChartGeometry::yOf(double price) const
{
    // Pixels grow downwards, so the highest price lands on the top inset and the lowest on
    // plotBottom().
    return topInset + m_plotHeight * (1.0 - (price - m_minY) / m_span);
}

double FeatureChartGeometry::yClamp(double price) const
{
    return std::clamp(yOf(price), topInset, plotBottom());
}

std::optional<int> FeatureChartGeometry::indexOfDate(QDate day) const
{
    const qsizetype index = m_dates.indexOf(day);
    // The validity check matters even after a match, since an invalid day equals the invalid date
    // of an undated candle.
    if (index < 0 || !day.isValid())
        return std::nullopt;
    return int(index);
}

std::optional<double> FeatureChartGeometry::fractionalIndexOfDate(QDate day) const
{
    if (m_dates.isEmpty() || !day.isValid())
        return std::nullopt;
    const qint64 total = m_dates.first().daysTo(m_dates.last());
    // Covers a single candle too, so the mean spacing below never divides by zero.
    if (total == 0)
        return 0.0;
    for (qsizetype i = 0; i + 1 < m_dates.size(); ++i) {
        const QDate left = m_dates.at(i);
        const QDate right = m_dates.at(i + 1);
        // Candles at index 4 on a Friday and 5 on the Monday put Saturday at 4 + 1/3. Two candles
        // on the same day have no gap to divide by, so the earlier index is used.
        if (left <= day && day <= right) {
            const qint64 gap = left.daysTo(right);
            if (gap == 0)
                return double(i);
            return double(i) + double(left.daysTo(day)) / double(gap);
        }
    }
    // With 21 candles over 28 days the mean spacing is 1.4 days, so a day one week after the last
    // candle gives 35 / 1.4 = 25, five slots past index 20. Days before the first candle give
    // negative positions.
    const double meanSpacing = double(total) / double(m_dates.size() - 1);
    return double(m_dates.first().daysTo(day)) / meanSpacing;
}

QList<OhlcPoint> completeCandles(const OhlcSeries &series)
{
    QList<OhlcPoint> candles;
    candles.reserve(series.points.size());
    for (const OhlcPoint &point : series.points) {
        if (point.open && point.high && point.low && point.close)
            candles.append(point);
    }
    return inDayOrder(std::move(candles));
}

QList<double> FeatureChartGeometry::gridPrices() const
{
    QList<double> prices;
    for (int k = 0; k <= 3; ++k)
        prices.append(m_minY + k * m_span / 3.0);
    return prices;
}

QStringList FeatureChartGeometry::gridLabels() const
{
    return chartTickLabels(gridPrices(), featurePriceDecimals);
}

QString formatFeaturePrice(double price)
{
    return groupedDecimals(price, featurePriceDecimals(price));
}

double featureRevealProgress(double value)
{
    static const QEasingCurve curve = [] {
        QEasingCurve easing(QEasingCurve::BezierSpline);
        easing.addCubicBezierSegment(QPointF(0.215, 0.61), QPointF(0.355, 1.0), QPointF(1.0, 1.0));
        return easing;
    }();
    const double held = std::clamp(value, 0.0, 1.0);
    // The two ends bypass the spline, so the reveal starts at exactly 0 and finishes at exactly 1.
    if (held <= 0.0 || held >= 1.0)
        return held;
    return curve.valueForProgress(held);
}

} // namespace tessaron
