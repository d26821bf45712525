/*
 * Turns one section of a stock's signal document into the lines, zones, markers and zigzag drawn
 * over its candles. buildFeatureOverlay picks the builder for a kind, and the builder reads its
 * section, drops values it can't place and returns the overlay by value. Date texts become Nepal
 * days through featureChartDay before they position a marker or a swing. Nothing is kept between
 * calls, so equal inputs give equal overlays.
 */
#include "features/chart/featurechartbuilders.h"

#include "features/chart/featurechartgeometry.h"
#include "features/chart/ohlcseries.h"
#include "market/models/stocksignals.h"
#include "market/utils/jsonreaders.h"

#include <QJsonValue>
#include <QMetaEnum>

#include <algorithm>

namespace tessaron {

// The name comes from the enum's meta-object, so renaming an enumerator changes this text too. A
// value outside the enum has no key and gives just "FeatureChartKind.".
QString toString(FeatureChartKind kind)
{
    return QStringLiteral("FeatureChartKind.")
        + QLatin1String(QMetaEnum::fromType<FeatureChartKind>().valueToKey(int(kind)));
}

QString featureChartCaption(FeatureChartKind kind)
{
    // There is no default label, so a compiler that checks enum switches can point out a kind
    // added without a caption. The return below the switch serves values outside the enum.
    switch (kind) {
    case FeatureChartKind::dow: return QStringLiteral("Broken levels, swings and trendlines on the price");
    case FeatureChartKind::trendline: return QStringLiteral("The trendline drawn between its two anchor points");
    case FeatureChartKind::bollinger: return QStringLiteral("Upper, middle and lower bands on the price");
    case FeatureChartKind::emaSma: return QStringLiteral("Fast and slow moving averages on the price");
    case FeatureChartKind::pivot: return QStringLiteral("Pivot and support/resistance levels");
    case FeatureChartKind::fibonacci: return QStringLiteral("Retracement levels between the swing high and low");
    case FeatureChartKind::supportResistance: return QStringLiteral("Support (floor) and resistance (ceiling) levels");
    case FeatureChartKind::parallelChannel: return QStringLiteral("The upper, middle and lower channel rails");
    case FeatureChartKind::trendContinuation: return QStringLiteral("The higher-highs / lower-lows staircase");
    case FeatureChartKind::strongTrend: return QStringLiteral("The run of rising or falling swings");
    case FeatureChartKind::consolidation: return QStringLiteral("The sideways range box");
    case FeatureChartKind::priceVolume: return QStringLiteral("Recent price with the latest move highlighted");
    }
    return {};
}

FeatureChartOverlay buildFeatureOverlay(
    FeatureChartKind kind, const StockSignals &document, const OhlcSeries &series, const FeatureChartColors &colors)
{
    // Only dow, trendline and channel receive the series; the other builders work from the
    // document and the colours alone.
    switch (kind) {
    case FeatureChartKind::dow: return featurechart::dow(document, series, colors);
    case FeatureChartKind::trendline: return featurechart::trendline(document, series, colors);
    case FeatureChartKind::bollinger: return featurechart::bollinger(document, colors);
    case FeatureChartKind::emaSma: return featurechart::emaSma(document, colors);
    case FeatureChartKind::pivot: return featurechart::pivot(document, colors);
    case FeatureChartKind::fibonacci: return featurechart::fibonacci(document, colors);
    case FeatureChartKind::supportResistance: return featurechart::supportResistance(document, colors);
    case FeatureChartKind::parallelChannel: return featurechart::channel(document, series, colors);
    case FeatureChartKind::trendContinuation: return featurechart::trendContinuation(document, colors);
    case FeatureChartKind::strongTrend: return featurechart::strongTrend(document, colors);
    case FeatureChartKind::consolidation: return featurechart::consolidation(document, colors);
    case FeatureChartKind::priceVolume: return featurechart::priceVolume(document, colors);
    }
    return FeatureChartOverlay::empty();
}

std::optional<QDate> featureChartDay(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    return nepalDay(QJsonValue(text));
}

namespace featurechart {

QColor brandGreen()
{
    // The number is read as AARRGGBB: alpha FF (opaque), red 0, green 158, blue 114.
    return QColor::fromRgba(0xFF009E72);
}

std::optional<QDate> firstDate(const OhlcSeries &series)
{
    std::optional<QDate> first;
    for (const OhlcPoint &point : series.points) {
        // An invalid QDate sorts before every valid one, so without the isValid() test a single
        // undated point would become the first day. A series with no valid date gives none.
        if (point.date.isValid() && (!first || point.date < *first))
            first = point.date;
    }
    return first;
}

std::optional<QDate> lastDate(const OhlcSeries &series)
{
    std::optional<QDate> last;
    for (const OhlcPoint &point : series.points) {
        if (point.date.isValid() && (!last || point.date > *last))
            last = point.date;
    }
    return last;
}

FeatureChartOverlay priceVolume(const StockSignals &document, const FeatureChartColors &colors)
{
    if (!document.pva())
        return FeatureChartOverlay::empty();
    const QJsonObject &row = document.pva()->map();
    // A close that can't be read as a number ends in the empty overlay, since the close is the one
    // thing this overlay draws.
    const std::optional<double> close = asDouble(row.value(QLatin1String("close")));
    if (!close)
        return FeatureChartOverlay::empty();
    // A case-blind substring test: "Bullish" and "strong_bull" both take the gain colour, while
    // any text without "bull", the empty one included, takes the loss colour.
    const bool bullish = asString(row.value(QLatin1String("bucket"))).toLower().contains(QLatin1String("bull"));
    FeatureChartOverlay overlay;
    overlay.lines.append({*close, bullish ? colors.gain : colors.loss,
        QStringLiteral("Close ") + formatFeaturePrice(*close), false, true});
    return overlay;
}

FeatureChartOverlay consolidation(const StockSignals &document, const FeatureChartColors &)
{
    if (!document.consolidation())
        return FeatureChartOverlay::empty();
    const ConsolidationRead &range = *document.consolidation();
    // Both edges must be positive. With a lower edge of 0 and an upper edge of 120 nothing is
    // drawn, not even the middle line.
    if (range.upperRange() <= 0 || range.lowerRange() <= 0)
        return FeatureChartOverlay::empty();
    FeatureChartOverlay overlay;
    // Only %1 is a place marker; the last percent sign is printed as it stands. A width of 7.34
    // reads "Range 7.3%".
    overlay.zones.append({range.lowerRange(), range.upperRange(), brandGreen(),
        QStringLiteral("Range %1%").arg(QString::number(range.widthPct(), 'f', 1))});
    // The middle is optional: without a positive value the zone stands alone.
    if (range.midRange() > 0)
        overlay.lines.append({range.midRange(), brandGreen(), {}, true, false});
    return overlay;
}

FeatureChartOverlay trendContinuation(const StockSignals &document, const FeatureChartColors &colors)
{
    if (!document.trend())
        return FeatureChartOverlay::empty();
    const TrendRead &trend = *document.trend();
    const std::optional<QDate> highDay = featureChartDay(trend.highDate());
    const std::optional<QDate> lowDay = featureChartDay(trend.lowDate());
    FeatureChartOverlay overlay;
    // The high and the low side are independent, so a missing high leaves the low's line and
    // marker in place. Within a side the price decides on the line, and the day is needed just for
    // the marker. Highs take the loss colour and lows the gain colour, whichever way the trend
    // runs.
    if (trend.highNew() > 0) {
        overlay.lines.append({trend.highNew(), colors.loss,
            trend.highSeq() + QStringLiteral("  ") + formatFeaturePrice(trend.highNew()), false, true});
        if (highDay)
            overlay.markers.append({*highDay, trend.highNew(), colors.loss, true});
    }
    if (trend.lowNew() > 0) {
        overlay.lines.append({trend.lowNew(), colors.gain,
            trend.lowSeq() + QStringLiteral("  ") + formatFeaturePrice(trend.lowNew()), false, true});
        if (lowDay)
            overlay.markers.append({*lowDay, trend.lowNew(), colors.gain, false});
    }
    // The previous high and low get a line without label or marker, and are drawn even when the
    // newer value is absent.
    if (trend.highOld() > 0)
        overlay.lines.append({trend.highOld(), colors.loss, {}, true, false});
    if (trend.lowOld() > 0)
        overlay.lines.append({trend.lowOld(), colors.gain, {}, true, false});
    return overlay;
}

FeatureChartOverlay strongTrend(const StockSignals &document, const FeatureChartColors &colors)
{
    if (!document.strongTrend())
        return FeatureChartOverlay::empty();
    const StrongTrendRead &run = *document.strongTrend();
    const QList<TrendRunPoint> highs = run.highRun();
    const QList<TrendRunPoint> lows = run.lowRun();

    // Highs and lows go into one list because the zigzag is a single path through both. A point
    // needs a readable day and a positive price to join it.
    QList<FeatureChartPoint> swings;
    for (const QList<TrendRunPoint> *points : {&highs, &lows}) {
        for (const TrendRunPoint &point : *points) {
            const std::optional<QDate> day = featureChartDay(point.date());
            if (day && point.price() > 0)
                swings.append({*day, point.price()});
        }
    }
    // Puts the path in time order: a high of 110 on the 3rd with lows of 100 on the 1st and 105 on
    // the 5th becomes 100, 110, 105. The sort is stable, so on a shared day the high stays before
    // the low, as it was appended first.
    std::stable_sort(swings.begin(), swings.end(),
        [](const FeatureChartPoint &a, const FeatureChartPoint &b) { return a.date < b.date; });

    FeatureChartOverlay overlay;
    const auto mark = [&](const QList<TrendRunPoint> &points, const QColor &color, bool above) {
        for (const TrendRunPoint &point : points) {
            if (const std::optional<QDate> day = featureChartDay(point.date()))
                overlay.markers.append({*day, point.price(), color, above});
        }
    };
    mark(highs, colors.loss, true);
    mark(lows, colors.gain, false);
    // Keeps at most eight markers, counted from the highs: five highs and five lows leave five
    // highs and three lows. The std::min is needed because first() must not be asked for more
    // elements than the list has.
    overlay.markers = overlay.markers.first(std::min<qsizetype>(overlay.markers.size(), 8));
    // One point makes no segment, so the path needs two. It uses every collected swing, not just
    // those whose markers were kept, and takes one colour from the run's direction.
    if (swings.size() >= 2)
        overlay.zigZag = FeatureChartZigZag {swings, run.isUp() ? colors.gain : colors.loss};
    return overlay;
}

} // namespace featurechart

} // namespace tessaron

#include "moc_featurechartbuilders.cpp"
