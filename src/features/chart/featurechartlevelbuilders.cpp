/*
 * Turns a stock's signal document into chart overlays of price levels, trendlines, swing paths and
 * channels. Each document builder reads its own section, skips entries it cannot use, and appends
 * coloured drawings with their labels; a missing optional section gives the shared empty overlay.
 * Where a list is capped, its first entries stay, so the order of appending decides what is shown.
 * The builders at the end take plain prices or dated points instead of a document, and bollinger
 * passes its three numbers through one of them. Nothing is kept between calls.
 */
#include "core/base/wholenumber.h"
#include "features/chart/featurechartbuilders.h"
#include "features/chart/featurechartgeometry.h"
#include "features/chart/ohlcseries.h"
#include "market/models/stocksignals.h"
#include "market/utils/jsonreaders.h"

#include <QJsonObject>

#include <algorithm>

namespace tessaron {

namespace {

// The minimum is needed because QList::first() requires a count no larger than the list.
template <typename T> QList<T> firstOf(const QList<T> &items, qsizetype count)
{
    return items.first(std::min(items.size(), count));
}

// A missing or unreadable number becomes 0, which is why callers that need a real price test for
// more than 0.
double numberAt(const QJsonObject &map, const char *key)
{
    return asDouble(map.value(QLatin1String(key))).value_or(0.0);
}

QString textAt(const QJsonObject &map, const char *key)
{
    return asString(map.value(QLatin1String(key)));
}

// A trendline anchor: an object with a readable day; a missing price is 0.
std::optional<FeatureChartPoint> anchorAt(const QJsonObject &row, const char *key)
{
    const QJsonValue anchor = row.value(QLatin1String(key));
    if (!anchor.isObject())
        return std::nullopt;
    const std::optional<QDate> day = featureChartDay(textAt(anchor.toObject(), "date"));
    if (!day)
        return std::nullopt;
    return FeatureChartPoint {*day, numberAt(anchor.toObject(), "price")};
}

// The solid, strong segment of a trendline row whose anchors both read,
// coloured by its slope (falling: loss); none otherwise.
std::optional<FeatureChartSegment> trendlineSegment(
    const QJsonObject &row, bool extend, const FeatureChartColors &colors)
{
    const std::optional<FeatureChartPoint> a = anchorAt(row, "anchorA");
    const std::optional<FeatureChartPoint> b = anchorAt(row, "anchorB");
    if (!a || !b)
        return std::nullopt;
    // A flat line, or a row without a slope, reads as 0 and takes the gain colour.
    const QColor color = numberAt(row, "slopePerBar") < 0 ? colors.loss : colors.gain;
    // The label stays empty here because dow and trendline each fill in their own.
    return FeatureChartSegment {*a, *b, color, {}, false, true, extend};
}

// A kind not listed here is shown under its own text instead of being dropped.
QString dowLevelName(const QString &kind)
{
    if (kind == u"breakout")
        return QStringLiteral("Breakout");
    if (kind == u"breakdown")
        return QStringLiteral("Breakdown");
    if (kind == u"nearResistance")
        return QStringLiteral("Resistance");
    if (kind == u"nearSupport")
        return QStringLiteral("Support");
    return kind;
}

// No space is added between the two, so each caller ends the name with its own spacing: "Fast "
// and 950.24 give "Fast 950.2".
QString priceLabel(const QString &name, double price)
{
    return name + formatFeaturePrice(price);
}

} // namespace

namespace featurechart {

FeatureChartOverlay dow(const StockSignals &document, const OhlcSeries &series, const FeatureChartColors &colors)
{
    FeatureChartOverlay overlay;
    for (const DowRow &row : document.dow(DowKind::level)) {
        // A level that is missing reads as 0 and is skipped along with zero and negative ones, so
        // it takes no place among the capped lines.
        const double level = numberAt(row.map(), "level");
        if (level <= 0)
            continue;
        const QString kind = textAt(row.map(), "kind");
        // "nearSupport" and "breakout" count as bullish. Every other kind, an unknown one
        // included, takes the loss colour and a marker above the price.
        const bool bullish = kind.contains(QLatin1String("Support")) || kind == u"breakout";
        const QColor color = bullish ? colors.gain : colors.loss;
        const QString brokeOn = textAt(row.map(), "brokeOn");
        // A level with any break text is dashed. The last argument is evaluated before the append,
        // so it is true just for the first level kept, which becomes the strong line even when
        // earlier rows were skipped.
        overlay.lines.append({level, color, priceLabel(dowLevelName(kind) + QStringLiteral("  "), level),
            !brokeOn.isEmpty(), overlay.lines.isEmpty()});
        // The break text must also read as a day to get an arrow; text that does not still leaves
        // the line dashed.
        if (const std::optional<QDate> day = featureChartDay(brokeOn))
            overlay.markers.append({*day, level, color, !bullish});
    }

    QList<FeatureChartPoint> swings;
    for (const DowRow &row : document.dow(DowKind::swing)) {
        const std::optional<QDate> day = featureChartDay(textAt(row.map(), "swingDate"));
        const double level = numberAt(row.map(), "level");
        if (day && level > 0)
            swings.append({*day, level});
    }
    // The zigzag joins its points in list order, so they must be sorted by day first. The stable
    // sort keeps two swings of the same day in the document's order.
    std::stable_sort(swings.begin(), swings.end(),
        [](const FeatureChartPoint &a, const FeatureChartPoint &b) { return a.date < b.date; });

    // Trendlines are continued to the right edge only when the series has a last day.
    const bool extend = lastDate(series).has_value();
    for (const DowRow &row : document.dow(DowKind::trendline)) {
        if (std::optional<FeatureChartSegment> segment = trendlineSegment(row.map(), extend, colors)) {
            segment->label = QStringLiteral("Trendline");
            overlay.segments.append(*segment);
        }
    }

    // Each list is capped on its own, not by row: a level without a break day uses up a line place
    // but no marker place.
    overlay.lines = firstOf(overlay.lines, 4);
    overlay.markers = firstOf(overlay.markers, 4);
    overlay.segments = firstOf(overlay.segments, 2);
    // A path needs two points, so a lone swing draws nothing.
    if (swings.size() >= 2)
        overlay.zigZag = FeatureChartZigZag {swings, brandGreen()};
    return overlay;
}

// Draws the same rows as the trendline part of dow, but names each line by its slope and adds an
// arrow where it broke.
FeatureChartOverlay trendline(const StockSignals &document, const OhlcSeries &series, const FeatureChartColors &colors)
{
    FeatureChartOverlay overlay;
    const bool extend = lastDate(series).has_value();
    for (const DowRow &row : document.dow(DowKind::trendline)) {
        std::optional<FeatureChartSegment> segment = trendlineSegment(row.map(), extend, colors);
        if (!segment)
            continue;
        // Uses the same test as the colour in trendlineSegment, so a falling line is both loss
        // coloured and named resistance, while a flat one counts as support. Change the two
        // together.
        const bool resistance = numberAt(row.map(), "slopePerBar") < 0;
        const QColor color = segment->color;
        segment->label = resistance ? QStringLiteral("Resistance line") : QStringLiteral("Support line");
        overlay.segments.append(*segment);
        const std::optional<QDate> brokeOn = featureChartDay(textAt(row.map(), "brokeOn"));
        const double projected = numberAt(row.map(), "projected");
        // The arrow sits at the projected price on the break day, and a projection that is missing
        // reads as 0 and gives none. For a falling line it lies below the price pointing up, for a
        // rising one above pointing down.
        if (brokeOn && projected > 0)
            overlay.markers.append({*brokeOn, projected, color, !resistance});
    }
    overlay.segments = firstOf(overlay.segments, 2);
    overlay.markers = firstOf(overlay.markers, 2);
    return overlay;
}

FeatureChartOverlay bollinger(const StockSignals &document, const FeatureChartColors &colors)
{
    const QJsonValue section = document.raw().value(QLatin1String("bollinger"));
    if (!section.isObject())
        return FeatureChartOverlay::empty();
    const QJsonObject bands = section.toObject();
    // The values stay optional on the way through, so a band that cannot be read loses its own
    // line without affecting the other two.
    return bollingerBandOverlay(asDouble(bands.value(QLatin1String("basis"))),
        asDouble(bands.value(QLatin1String("lower"))), asDouble(bands.value(QLatin1String("upper"))), colors);
}

FeatureChartOverlay emaSma(const StockSignals &document, const FeatureChartColors &colors)
{
    QJsonValue section = document.raw().value(QLatin1String("emaSma"));
    // The fallback applies when the first key is absent or null. A value of another wrong type is
    // not replaced and ends in the empty overlay below.
    if (section.isUndefined() || section.isNull())
        section = document.raw().value(QLatin1String("ema"));
    if (!section.isObject())
        return FeatureChartOverlay::empty();
    const QJsonObject averages = section.toObject();
    FeatureChartOverlay overlay;
    // Reading an optional here, not numberAt, means an unreadable average draws no line instead of
    // one at 0.
    if (const std::optional<double> fast = asDouble(averages.value(QLatin1String("fast"))))
        overlay.lines.append({*fast, brandGreen(), priceLabel(QStringLiteral("Fast "), *fast), false, true});
    if (const std::optional<double> slow = asDouble(averages.value(QLatin1String("slow"))))
        overlay.lines.append({*slow, colors.textSecondary, priceLabel(QStringLiteral("Slow "), *slow), true, false});
    return overlay;
}

FeatureChartOverlay pivot(const StockSignals &document, const FeatureChartColors &colors)
{
    if (!document.pivot())
        return FeatureChartOverlay::empty();
    const PivotLevels &levels = *document.pivot();
    FeatureChartOverlay overlay;
    if (const std::optional<double> pp = levels.level(QStringLiteral("pp")))
        overlay.lines.append({*pp, brandGreen(), priceLabel(QStringLiteral("PP "), *pp), false, true});
    // The key gives both label and colour: "r1" at 950.24 becomes "R1 950.2" in the loss colour,
    // while the s levels take the gain colour. A level the document lacks is passed over.
    for (const char *key : {"r1", "r2", "r3", "s1", "s2", "s3"}) {
        const QString name = QLatin1String(key);
        if (const std::optional<double> price = levels.level(name)) {
            overlay.lines.append({*price, name.startsWith(u'r') ? colors.loss : colors.gain,
                priceLabel(name.toUpper() + u' ', *price), false, false});
        }
    }
    return overlay;
}

FeatureChartOverlay fibonacci(const StockSignals &document, const FeatureChartColors &colors)
{
    if (!document.fibonacci())
        return FeatureChartOverlay::empty();
    const FibLadder &ladder = *document.fibonacci();
    const QString nearest = ladder.nearestLevelLabel();
    FeatureChartOverlay overlay;
    for (const FibLevel &level : ladder.levels()) {
        const QString label = textAt(level.map(), "label");
        // The nearest level is found by comparing label text, so the match depends on both labels
        // being spelled alike. It is drawn solid and strong, the others dashed.
        const bool isNearest = label == nearest;
        overlay.lines.append({level.price(), brandGreen(), priceLabel(label + QStringLiteral("  "), level.price()),
            !isNearest, isNearest});
    }
    // The first seven in the ladder's own order stay; nearness to the price plays no part in the
    // cut.
    overlay.lines = firstOf(overlay.lines, 7);

    const QJsonObject &map = ladder.map();
    const std::optional<double> high = asDouble(map.value(QLatin1String("swingHigh")));
    const std::optional<double> low = asDouble(map.value(QLatin1String("swingLow")));
    const std::optional<QDate> highDay = featureChartDay(textAt(map, "swingHighDate"));
    const std::optional<QDate> lowDay = featureChartDay(textAt(map, "swingLowDate"));
    // The swing leg needs both prices and both days; without one of them the levels are drawn
    // alone.
    if (high && low && highDay && lowDay) {
        const FeatureChartPoint top {*highDay, *high};
        const FeatureChartPoint bottom {*lowDay, *low};
        // The leg runs from low to high for an "up" trend. Any other trend text gives the high to
        // low leg in the loss colour. Neither is extended past its end point.
        if (ladder.trend() == u"up")
            overlay.segments.append({bottom, top, colors.gain, {}, true, false, false});
        else
            overlay.segments.append({top, bottom, colors.loss, {}, true, false, false});
    }
    return overlay;
}

FeatureChartOverlay supportResistance(const StockSignals &document, const FeatureChartColors &colors)
{
    if (!document.sr())
        return FeatureChartOverlay::empty();
    FeatureChartOverlay overlay;
    for (const SrLevel &level : firstOf(document.sr()->levels(), 8)) {
        // Any kind other than "support" is drawn as resistance, with the letter R and the loss
        // colour.
        const bool support = level.kind() == u"support";
        // A count no integer holds reads as missing.
        const qint64 touches = truncatedInt64(numberAt(level.map(), "touches")).value_or(0);
        // A support at 950.24 with 6 touches reads "S 950.2 · 6x", and from 5 touches on the line
        // is also strong.
        const QString label = QStringLiteral("%1 %2 · %3x")
                                  .arg(support ? QStringLiteral("S") : QStringLiteral("R"))
                                  .arg(formatFeaturePrice(level.price()))
                                  .arg(touches);
        overlay.lines.append({level.price(), support ? colors.gain : colors.loss, label, false, touches >= 5});
    }
    return overlay;
}

FeatureChartOverlay channel(const StockSignals &document, const OhlcSeries &series, const FeatureChartColors &colors)
{
    if (!document.channel())
        return FeatureChartOverlay::empty();
    const ChannelFit &fit = *document.channel();
    // The fit's own days come first and the series' first and last days stand in for unreadable
    // ones. If an end is still unknown, no rail can be placed and the overlay is empty.
    std::optional<QDate> start = featureChartDay(fit.fromDate());
    if (!start)
        start = firstDate(series);
    std::optional<QDate> end = featureChartDay(fit.toDate());
    if (!end)
        end = lastDate(series);
    if (!start || !end)
        return FeatureChartOverlay::empty();
    const double days = double(start->daysTo(*end));
    const double slope = fit.slopePerBar();
    // A flat channel takes the loss colour here, whereas a flat trendline in trendlineSegment
    // takes the gain colour.
    const QColor rail = slope > 0 ? colors.gain : colors.loss;
    const auto segment = [&](double price) {
        return std::pair {FeatureChartPoint {*start, price - slope * days}, FeatureChartPoint {*end, price}};
    };
    FeatureChartOverlay overlay;
    const auto [upperFrom, upperTo] = segment(fit.upper());
    const auto [middleFrom, middleTo] = segment(fit.middle());
    const auto [lowerFrom, lowerTo] = segment(fit.lower());
    // The two outer rails are solid, labelled and continued to the right edge. The dashed middle
    // line has no tag and stops at the end day.
    overlay.segments.append({upperFrom, upperTo, rail, QStringLiteral("Upper"), false, true, true});
    overlay.segments.append({middleFrom, middleTo, brandGreen(), {}, true, false, false});
    overlay.segments.append({lowerFrom, lowerTo, rail, QStringLiteral("Lower"), false, true, true});
    return overlay;
}

} // namespace featurechart

// Each band is independent, so one to three lines appear for whichever values are given, and none
// at all gives an overlay equal to the empty one. They are appended from the top band down.
FeatureChartOverlay bollingerBandOverlay(std::optional<double> basis, std::optional<double> lower,
    std::optional<double> upper, const FeatureChartColors &colors)
{
    FeatureChartOverlay overlay;
    if (upper)
        overlay.lines.append({*upper, colors.loss, priceLabel(QStringLiteral("Upper "), *upper), false, true});
    if (basis)
        overlay.lines.append(
            {*basis, featurechart::brandGreen(), priceLabel(QStringLiteral("Basis "), *basis), true, false});
    if (lower)
        overlay.lines.append({*lower, colors.gain, priceLabel(QStringLiteral("Lower "), *lower), false, true});
    return overlay;
}

// Draws the bands as curves in the same colours as the level version, with the basis dashed. Tags
// carry the name without a price, and a band of fewer than two points is left out because it
// cannot form a line.
FeatureChartOverlay bollingerBandSeriesOverlay(const QList<FeatureChartPoint> &basis,
    const QList<FeatureChartPoint> &lower, const QList<FeatureChartPoint> &upper, const FeatureChartColors &colors)
{
    FeatureChartOverlay overlay;
    if (upper.size() >= 2)
        overlay.polylines.append({upper, colors.loss, false, QStringLiteral("Upper")});
    if (basis.size() >= 2)
        overlay.polylines.append({basis, featurechart::brandGreen(), true, QStringLiteral("Basis")});
    if (lower.size() >= 2)
        overlay.polylines.append({lower, colors.gain, false, QStringLiteral("Lower")});
    return overlay;
}

// Both averages are plain numbers, so both lines are always drawn; a caller without a value must
// not pass a placeholder such as 0. The space before the price is added here, so labels come
// without one.
FeatureChartOverlay movingAverageOverlay(
    const QString &fastLabel, const QString &slowLabel, double fast, double slow, const FeatureChartColors &colors)
{
    FeatureChartOverlay overlay;
    overlay.lines.append({fast, featurechart::brandGreen(), priceLabel(fastLabel + u' ', fast), false, true});
    overlay.lines.append({slow, colors.textSecondary, priceLabel(slowLabel + u' ', slow), true, false});
    return overlay;
}

// Keeps the fast solid and slow dashed styling of the level version. Each curve needs two points
// of its own, so a short history can show the fast average alone.
FeatureChartOverlay movingAverageSeriesOverlay(const QList<FeatureChartPoint> &fast, const QString &fastLabel,
    const QList<FeatureChartPoint> &slow, const QString &slowLabel, const FeatureChartColors &colors)
{
    FeatureChartOverlay overlay;
    if (fast.size() >= 2)
        overlay.polylines.append({fast, featurechart::brandGreen(), false, fastLabel});
    if (slow.size() >= 2)
        overlay.polylines.append({slow, colors.textSecondary, true, slowLabel});
    return overlay;
}

} // namespace tessaron
