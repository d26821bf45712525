/*
 * Builds the RSI, MACD, Bollinger and EMA rows that QML lists for a StockSignals document. rows()
 * selects the series long enough to draw, calls one row function for each reading the document has
 * and packs the result into a map, in a fixed order. RSI and Bollinger prefer a live reading over
 * the settled one if it carries its main figure; MACD and EMA use only the reading they are given.
 * The row functions work from their arguments alone, so they can be called without the QML object.
 */
#include "features/technical_edge/edgeindicators.h"

#include "core/base/fixeddecimals.h"
#include "features/seasonality/seasonalitykit.h"
#include "market/models/bollingerread.h"
#include "market/models/emaread.h"
#include "market/models/indicatorseries.h"
#include "market/models/liveread.h"
#include "market/models/macdread.h"
#include "market/models/rsiread.h"
#include "market/models/stocksignals.h"
#include "market/utils/jsonreaders.h"

#include <QJSEngine>
#include <QVariantMap>

#include <cmath>

namespace tessaron {

namespace {

QString interpretationOf(const QJsonObject &map)
{
    return asString(map.value(QStringLiteral("interpretation")));
}

QString upperFirst(const QString &text)
{
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

// Without a value the suffix is dropped too, so the text is "--" and not "--%".
QString fixedOr(const std::optional<double> &value, int decimals, const QString &suffix = {})
{
    return value ? QString::number(*value, 'f', decimals) + suffix : QStringLiteral("--");
}

// A figure as it is written: one too small to show reads as zero, without a sign.
QString shownOr(const std::optional<double> &value, int decimals, const QString &suffix = {})
{
    return value ? fixedOr(shownDecimals(*value, decimals), decimals, suffix) : QStringLiteral("--");
}

// True also means that `live` holds a value, which is what lets the callers dereference it right
// after the test.
bool liveNow(const std::optional<LiveRead> &live)
{
    return live && live->isLive();
}

} // namespace

EdgeIndicatorRow edgeRsiRow(const RsiRead &settled, const std::optional<LiveRead> &live)
{
    std::optional<RsiRead> fresh = liveNow(live) ? live->rsi() : std::nullopt;
    // A live reading without a usable figure is dropped whole, so the value, tone and zone come
    // from one reading and are not mixed.
    if (fresh && !asDouble(fresh->map().value(QStringLiteral("value"))))
        fresh.reset();
    // Refers into `fresh` when that is set, so `fresh` must not be reset or moved from below this
    // line.
    const RsiRead &read = fresh ? *fresh : settled;
    const std::optional<double> v = read.value();
    EdgeIndicatorRow row;
    // The period comes from the settled reading even when a live one is shown, with 14 if it has
    // none.
    row.title = QStringLiteral("RSI ") + QString::number(settled.period().value_or(14));
    row.value = shownOr(v, 1);
    // The missing value is tested first, which makes the later dereferences valid. The tone
    // follows the unrounded figure: 69.96 is written as 70.0 and is still neutral.
    row.tone = !v  ? QStringLiteral("muted")
        : *v >= 70 ? QStringLiteral("loss")
        : *v <= 30 ? QStringLiteral("gain")
                   : QStringLiteral("neutral");
    // The reading's own label wins. Without one the figure decides: 72 is overbought, 28 oversold,
    // 55 the bullish zone and 45 the bearish zone. With neither, the status stays as the row was
    // created.
    if (!read.zoneLabel().isEmpty())
        row.status = read.zoneLabel();
    else if (v)
        row.status = *v >= 70 ? QStringLiteral("Overbought")
            : *v <= 30        ? QStringLiteral("Oversold")
            : *v >= 50        ? QStringLiteral("Bullish Zone")
                              : QStringLiteral("Bearish Zone");
    // A change is reported only for a live reading; a settled row leaves it unset.
    row.live = fresh.has_value();
    if (row.live)
        row.change = read.rsiChange();
    row.interpretation = interpretationOf(read.map());
    // A live reading may come without text, and the settled explanation then stands in for it.
    if (row.interpretation.isEmpty())
        row.interpretation = interpretationOf(settled.map());
    // A divergence in the settled reading still warns when the live one shows none; if both have
    // one, the live label is used.
    if (read.hasDivergence())
        row.warning = read.divergenceLabel();
    else if (settled.hasDivergence())
        row.warning = settled.divergenceLabel();
    return row;
}

EdgeIndicatorRow edgeMacdRow(const MacdRead &read)
{
    const std::optional<double> h = read.histogram();
    EdgeIndicatorRow row;
    row.title = QStringLiteral("MACD");
    row.value = shownOr(h, 2);
    // A histogram of exactly 0 takes the loss tone.
    row.tone = !h ? QStringLiteral("muted") : *h > 0 ? QStringLiteral("gain") : QStringLiteral("loss");
    // The status does not depend on the histogram, so it is filled even when the value reads "--".
    row.status = !read.crossover().isEmpty() ? upperFirst(read.crossover())
        : read.aboveZero()                   ? QStringLiteral("Above zero")
                                             : QStringLiteral("Below zero");
    row.interpretation = interpretationOf(read.map());
    return row;
}

EdgeIndicatorRow edgeBollRow(const BollingerRead &settled, const std::optional<LiveRead> &live)
{
    std::optional<BollingerRead> fresh = liveNow(live) ? live->bollinger() : std::nullopt;
    // The same rule as for RSI, with percentB as the figure a live reading must carry.
    if (fresh && !asDouble(fresh->map().value(QStringLiteral("percentB"))))
        fresh.reset();
    const BollingerRead &read = fresh ? *fresh : settled;
    const std::optional<double> b = read.percentB();
    EdgeIndicatorRow row;
    row.title = QStringLiteral("Bollinger ") + QString::number(settled.period().value_or(20));
    // percentB is a fraction of the band's width: 0.85 is written as 85%, and 1.2, above the upper
    // band, as 120%. The tone below tests the fraction, so its limits are 1 and 0.
    row.value = shownOr(b ? std::optional<double>(*b * 100) : std::nullopt, 0, QStringLiteral("%"));
    row.tone = !b ? QStringLiteral("muted")
        : *b >= 1 ? QStringLiteral("loss")
        : *b <= 0 ? QStringLiteral("gain")
                  : QStringLiteral("neutral");
    // A squeeze is tested first and hides a breakout reported at the same time.
    row.status = read.squeeze() ? QStringLiteral("Squeeze")
        : read.breakoutUp()     ? QStringLiteral("Broke up")
        : read.breakoutDown()   ? QStringLiteral("Broke down")
                                : QStringLiteral("Inside bands");
    row.live = fresh.has_value();
    row.interpretation = interpretationOf(read.map());
    if (row.interpretation.isEmpty())
        row.interpretation = interpretationOf(settled.map());
    return row;
}

EdgeIndicatorRow edgeEmaRow(const EmaRead &read)
{
    // Periods 9 and 21 give "EMA 9/21"; a missing period leaves its side of the slash empty.
    const auto whole = [](const std::optional<qint64> &n) { return n ? QString::number(*n) : QString(); };
    const QString direction = read.direction().toLower();
    // Matches parts of words, so "Bullish" and "uptrend" both count. Any other direction, an empty
    // one included, takes the loss tone.
    const bool bullish = direction.contains(QLatin1String("bull")) || direction.contains(QLatin1String("up"));
    EdgeIndicatorRow row;
    row.title = QStringLiteral("EMA ") + whole(read.fast()) + QLatin1Char('/') + whole(read.slow());
    row.value = fixedOr(read.gapPct(), 1, QStringLiteral("%"));
    row.tone = bullish ? QStringLiteral("gain") : QStringLiteral("loss");
    const auto days = read.daysSinceCross();
    // Tests whether a count is present, not whether it is above zero: a cross today reads "0d
    // since cross". The direction is shown only without a count.
    row.status = days ? QString::number(*days) + QStringLiteral("d since cross") : upperFirst(read.direction());
    row.interpretation = interpretationOf(read.map());
    return row;
}

QString edgeChangeText(const std::optional<double> &change)
{
    // A change this small would be written as 0.0, so it gives no text at all. Otherwise 1.24
    // becomes "+1.2", and -0.3 brings its own minus sign.
    if (!change || std::abs(*change) < 0.05)
        return {};
    return (*change > 0 ? QStringLiteral("+") : QString()) + QString::number(*change, 'f', 1);
}

EdgeIndicators *EdgeIndicators::create(QQmlEngine *, QJSEngine *)
{
    static EdgeIndicators indicators;
    // Keeps the engine from deleting an object with static storage.
    QJSEngine::setObjectOwnership(&indicators, QJSEngine::CppOwnership);
    return &indicators;
}

// A series shorter than edgeLineMinimum is left empty, which rows() takes as "no chart"; the row
// itself is still shown.
EdgeIndicatorCharts edgeIndicatorCharts(const std::optional<IndicatorSeries> &series)
{
    EdgeIndicatorCharts charts;
    if (!series)
        return charts;
    if (series->rsi().size() >= edgeLineMinimum)
        charts.rsi = series->rsi();
    if (series->macdHistogram().size() >= edgeLineMinimum)
        charts.macd = series->macdHistogram();
    // The band is one drawing, so a close or upper line that is too short leaves out all of it.
    if (series->bbClose().size() >= edgeLineMinimum && series->bbUpper().size() >= edgeLineMinimum)
        charts.band = edgeBandSeries(series->bbUpper(), series->bbMiddle(), series->bbLower(), series->bbClose());
    return charts;
}

namespace {

QVariantList chartValues(const QList<double> &values)
{
    QVariantList list;
    list.reserve(values.size());
    for (double v : values)
        list << v;
    return list;
}

} // namespace

QVariantList EdgeIndicators::rows(const QVariant &document) const
{
    // A variant that holds no StockSignals gives a default-constructed document here instead of an
    // error.
    const auto doc = document.value<StockSignals>();
    QVariantList list;
    const EdgeIndicatorCharts charts = edgeIndicatorCharts(doc.series());
    // An invalid `chart` means none: the key is then left out of the map, so QML must test for it.
    // changeTone is always set and reads "loss" without a change, so it has meaning only when
    // changeText is not empty.
    const auto add = [&list](const char *kind, const EdgeIndicatorRow &row, const QVariant &chart = {}) {
        QVariantMap map {{QStringLiteral("kind"), QLatin1String(kind)}, {QStringLiteral("title"), row.title},
            {QStringLiteral("value"), row.value}, {QStringLiteral("tone"), row.tone},
            {QStringLiteral("status"), row.status},
            {QStringLiteral("interpretation"), plainSeasonText(row.interpretation)},
            {QStringLiteral("warning"), plainSeasonText(row.warning)}, {QStringLiteral("live"), row.live},
            {QStringLiteral("changeText"), edgeChangeText(row.change)},
            {QStringLiteral("changeTone"),
                row.change && *row.change > 0 ? QStringLiteral("gain") : QStringLiteral("loss")}};
        if (chart.isValid())
            map.insert(QStringLiteral("chart"), chart);
        list << map;
    };
    // Each reading is tested before it is dereferenced, and a missing one gives no row, so the
    // list may be empty. QML should tell rows apart by `kind` and not by position.
    if (doc.rsi())
        add("rsi", edgeRsiRow(*doc.rsi(), doc.live()),
            charts.rsi.isEmpty() ? QVariant() : QVariant(chartValues(charts.rsi)));
    if (doc.macd())
        add("macd", edgeMacdRow(*doc.macd()), charts.macd.isEmpty() ? QVariant() : QVariant(chartValues(charts.macd)));
    if (doc.bollinger())
        add("bollinger", edgeBollRow(*doc.bollinger(), doc.live()),
            !charts.band ? QVariant()
                         : QVariant(QVariantMap {{QStringLiteral("upper"), chartValues(charts.band->upper)},
                             {QStringLiteral("middle"), chartValues(charts.band->middle)},
                             {QStringLiteral("lower"), chartValues(charts.band->lower)},
                             {QStringLiteral("close"), chartValues(charts.band->close)}}));
    // Passes no chart, so an EMA row never has that key.
    if (doc.ema())
        add("ema", edgeEmaRow(*doc.ema()));
    return list;
}

} // namespace tessaron

#include "moc_edgeindicators.cpp"
