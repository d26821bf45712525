/*
 * Scans stocks by their RSI on daily, weekly or monthly bars, either on finished bars or with the
 * running session, and sums up the whole market. A request is first checked into a query; then
 * each stock's bars are loaded, reduced to one RSI reading, tested against the filters and turned
 * into a row with a sort key. The summary takes the same readings but counts them without filters.
 * Filters and counts go by the key texts that the RSI reading carries, and the discovery reply
 * pairs those keys with labels by position.
 */
#include "standin/market/rsiroutes.h"

#include "standin/core/apiroutes.h"
#include "standin/core/request.h"
#include "standin/market/rsiscans.h"
#include "standin/market/scanbars.h"
#include "standin/market/scanroutes.h"
#include "standin/market/signalseries.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace tessaron::standin {

namespace {

// The only periods accepted; the discovery reply offers the same list.
const int kRsiPeriods[] = {7, 9, 14, 21};
const QStringList kRsiTimeframes {QStringLiteral("daily"), QStringLiteral("weekly"), QStringLiteral("monthly")};
// A name added here also needs a branch in rsiSortKey, or it will sort by plain RSI.
const QStringList kRsiSorts {QStringLiteral("rsi"), QStringLiteral("-rsi"), QStringLiteral("strength"),
    QStringLiteral("rsiChange"), QStringLiteral("-change"), QStringLiteral("change"), QStringLiteral("turnover")};

// timeframe is the name shown in the reply and chart the matching bar size. rsiSettingsOf sets the
// second from the first, so the two agree.
struct RsiSettings {
    int period = 14;
    QString timeframe = QStringLiteral("daily");
    ChartPeriod chart = ChartPeriod::Day;
};

RsiSettings rsiSettingsOf(const Request &request)
{
    RsiSettings settings;
    if (request.hasQuery(QStringLiteral("period"))) {
        bool ok = false;
        settings.period = request.queryValue(QStringLiteral("period")).trimmed().toInt(&ok);
        // A number between the listed ones, such as 10, is refused and not moved to the nearest.
        if (!ok || std::find(std::begin(kRsiPeriods), std::end(kRsiPeriods), settings.period) == std::end(kRsiPeriods))
            throw ApiError(400, QStringLiteral("invalid_period"));
    }
    settings.timeframe = scanparams::choice(request, QStringLiteral("timeframe"), kRsiTimeframes, settings.timeframe);
    // Read without a check, which relies on timeframePeriod knowing each name in kRsiTimeframes.
    // Extend both together.
    settings.chart = *timeframePeriod(settings.timeframe);
    return settings;
}

// An empty text means no filter of that kind, and a missing range means that neither bound was
// given. crossing, sort, minVolume and includeStale keep their defaults in a settled scan.
struct RsiQuery {
    RsiSettings settings;
    bool live = false;
    std::optional<std::pair<double, double>> range;
    QString zone, divergence, crossing, sort = QStringLiteral("rsi");
    int sector = -1;
    double minVolume = 0;
    bool includeStale = false;
};

double rsiBound(const Request &request, const QString &name, double fallback)
{
    if (!request.hasQuery(name))
        return fallback;
    bool ok = false;
    const double value = request.queryValue(name).trimmed().toDouble(&ok);
    // The RSI runs from 0 to 100, so a bound outside that is an error. The isfinite test catches
    // "nan", which the comparisons would let through.
    if (!ok || !std::isfinite(value) || value < 0 || value > 100)
        throw ApiError(400, QStringLiteral("invalid_range"));
    return value;
}

RsiQuery rsiQueryOf(const MarketData &data, const Request &request, bool live)
{
    RsiQuery query;
    query.settings = rsiSettingsOf(request);
    query.live = live;
    // One bound is enough: min=70 alone means 70 to 100, and max=30 alone means 0 to 30.
    if (request.hasQuery(QStringLiteral("min")) || request.hasQuery(QStringLiteral("max"))) {
        const double min = rsiBound(request, QStringLiteral("min"), 0),
                     max = rsiBound(request, QStringLiteral("max"), 100);
        if (min > max)
            throw ApiError(400, QStringLiteral("invalid_range"));
        query.range = std::pair {min, max};
    }
    // The empty fallback stands for no filter, which rsiMatches relies on.
    query.zone = scanparams::choice(request, QStringLiteral("zone"), rsiZoneKeys(), {});
    query.divergence = scanparams::choice(request, QStringLiteral("divergence"), rsiDivergenceKeys(), {});
    query.sector = scanparams::sector(data, request);
    // A settled scan does not read these parameters. A crossing sent to it is therefore no filter
    // and does not satisfy the check at the end.
    if (live) {
        query.crossing = scanparams::choice(request, QStringLiteral("crossing"), rsiCrossingKeys(), {});
        query.sort = scanparams::choice(request, QStringLiteral("sort"), kRsiSorts, query.sort);
        if (request.hasQuery(QStringLiteral("minVolume"))) {
            bool ok = false;
            query.minVolume = request.queryValue(QStringLiteral("minVolume")).trimmed().toDouble(&ok);
            // A minimum of 0 is refused when sent, because 0 is the value that stands for no
            // minimum.
            if (!ok || !std::isfinite(query.minVolume) || query.minVolume <= 0)
                throw ApiError(400, QStringLiteral("invalid_min_volume"));
        }
        query.includeStale = scanparams::flag(request, QStringLiteral("includeStale"), false);
    }
    // Range, zone or crossing: at least one is required. A divergence or a sector alone does not
    // do; they only narrow a scan further.
    if (!query.range && query.zone.isEmpty() && query.crossing.isEmpty())
        throw ApiError(400, QStringLiteral("missing_filter"));
    return query;
}

QJsonValue rsiOrNull(const QString &text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

// All filters have to pass. Each one that was not asked for lets the stock through.
bool rsiMatches(const RsiQuery &query, const RsiRead &read, const ScanBars &bars)
{
    // The range is tested on the rounded value that the row shows, so a stock shown at 70.00
    // passes min=70 even if its exact RSI is 69.996.
    const double shown = round2dp(read.rsi);
    if (query.range && (shown < query.range->first || shown > query.range->second))
        return false;
    if (!query.zone.isEmpty() && read.zone != query.zone)
        return false;
    if (!query.crossing.isEmpty() && read.crossing != query.crossing)
        return false;
    // "none" accepts just the readings whose divergence is empty. With no filter everything
    // passes, and another key has to match exactly.
    if (query.divergence == QLatin1String("none") ? !read.divergence.isEmpty()
                                                  : !query.divergence.isEmpty() && read.divergence != query.divergence)
        return false;
    // Stale bars are dropped only in a live scan, and only while the request does not ask for
    // them.
    if (query.live && !query.includeStale && bars.stale())
        return false;
    return !query.live || query.minVolume <= 0 || double(bars.quote().volume) >= query.minVolume;
}

// Builds a result row on the common scan fields. The RSI values are rounded here, after the
// filters have been applied.
QJsonObject rsiRow(const MarketData &data, int security, const ScanBars &bars, const RsiRead &read, bool live)
{
    const Quote quote = bars.quote();
    QJsonObject row = scanRowBase(data, security, quote);
    row.insert(QStringLiteral("rsi"), round2dp(read.rsi));
    row.insert(QStringLiteral("previousRsi"), round2dp(read.previousRsi));
    row.insert(QStringLiteral("rsiChange"), rsiShownChange(read));
    row.insert(QStringLiteral("zone"), read.zone);
    row.insert(QStringLiteral("crossing"), rsiOrNull(read.crossing));
    row.insert(QStringLiteral("divergence"), rsiOrNull(read.divergence));
    // These three fields exist only for a stock with a divergence. In the others they are absent,
    // which the sort by strength reads as 0.
    if (!read.divergence.isEmpty()) {
        row.insert(QStringLiteral("pricePct"), round2dp(read.pricePct));
        row.insert(QStringLiteral("rsiDelta"), round2dp(read.rsiDelta));
        row.insert(QStringLiteral("divStrength"), round2dp(read.divStrength));
    }
    row.insert(QStringLiteral("previousClose"), quote.previousClose);
    row.insert(QStringLiteral("volume"), quote.volume);
    row.insert(QStringLiteral("turnover"), round2dp(quote.turnover));
    // A settled scan sends false here, whatever the bars say.
    row.insert(QStringLiteral("stale"), live && bars.stale());
    return row;
}

// The order a sort asks for; ties by symbol.
double rsiSortKey(const QString &sort, const QJsonObject &row)
{
    // The scan sorts keys from small to large, so a sort that wants the largest first returns its
    // value negated.
    const auto num = [&](const char *key) { return row.value(QLatin1String(key)).toDouble(); };
    if (sort == QLatin1String("-rsi"))
        return -num("rsi");
    // The factor puts the divergence strength before the distance from 50, which is at most 50.
    // Strength 2 at RSI 30 gives -(2000 + 20) = -2020 and comes before a stock without divergence
    // at RSI 10, which gives -40.
    if (sort == QLatin1String("strength"))
        return -(num("divStrength") * 1000 + std::abs(num("rsi") - 50));
    // The largest move comes first, whether up or down.
    if (sort == QLatin1String("rsiChange"))
        return -std::abs(num("rsiChange"));
    if (sort == QLatin1String("-change"))
        return -num("changePct");
    if (sort == QLatin1String("change"))
        return num("changePct");
    if (sort == QLatin1String("turnover"))
        return -num("turnover");
    return num("rsi");
}

// Serves both scans; live decides which parameters count and whether the running session is part
// of the bars.
QJsonObject rsiScan(MarketService &market, const Request &request, bool live)
{
    MarketData &data = market.data();
    const RsiQuery query = rsiQueryOf(data, request, live);
    std::vector<std::pair<double, QJsonObject>> rows;
    QDate asOf;
    bool provisional = false;
    for (int security = 0; security < int(data.universe().securities().size()); ++security) {
        if (!inScanSector(data, security, query.sector))
            continue;
        const ScanBars bars = scanBars(market, security, query.settings.chart, live);
        // Bars and days share their index, so the last bar gives the date. It is set before the
        // filters, so the reply has a date even when no stock matches; the last stock looked at
        // decides it.
        asOf = data.days()[bars.daily.bars.size() - 1];
        provisional = bars.daily.live;
        // An RSI needs one close more than its period, and the previous RSI one more again: period
        // 14 takes 16 closes.
        if (bars.closes.size() < std::size_t(query.settings.period) + 2)
            continue;
        const RsiRead read = rsiRead(bars.closes, query.settings.period);
        if (!rsiMatches(query, read, bars))
            continue;
        QJsonObject row = rsiRow(data, security, bars, read, live);
        // The key is worked out once per row and not in each comparison. std::move only casts, so
        // the row is still whole when rsiSortKey reads it.
        rows.emplace_back(rsiSortKey(query.sort, row), std::move(row));
    }
    // This sort is not stable, so the symbol is what gives equal keys a fixed order.
    std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) {
        if (a.first != b.first)
            return a.first < b.first;
        return a.second.value(QStringLiteral("symbol")).toString()
            < b.second.value(QStringLiteral("symbol")).toString();
    });
    QJsonArray results;
    for (const auto &row : rows)
        results.append(row.second);
    // Repeats the filters in use. A range asked for with one bound shows both, the other as 0 or
    // 100.
    QJsonObject filter;
    if (query.range) {
        filter.insert(QStringLiteral("min"), query.range->first);
        filter.insert(QStringLiteral("max"), query.range->second);
    }
    if (!query.zone.isEmpty())
        filter.insert(QStringLiteral("zone"), query.zone);
    if (!query.crossing.isEmpty())
        filter.insert(QStringLiteral("crossing"), query.crossing);
    const QString date = asOf.toString(Qt::ISODate);
    // The result is provisional only if a live scan was asked for and the daily bars include the
    // running session. A live request outside the session is reported as based on the close.
    return {{QStringLiteral("date"), date}, {QStringLiteral("asOfDate"), date},
        {QStringLiteral("period"), query.settings.period}, {QStringLiteral("timeframe"), query.settings.timeframe},
        {QStringLiteral("filter"), filter}, {QStringLiteral("divergence"), rsiOrNull(query.divergence)},
        {QStringLiteral("results"), results}, {QStringLiteral("total"), results.size()},
        {QStringLiteral("live"), live && provisional}, {QStringLiteral("provisional"), live && provisional},
        {QStringLiteral("basedOnClose"), !(live && provisional)}, {QStringLiteral("fetchedAt"), market.fetchedAt()}};
}

// Counts zones, crossings, divergences and momentum over all sectors. It always asks for live bars
// and takes just the period and timeframe from the request.
QJsonObject rsiSummary(MarketService &market, const Request &request)
{
    MarketData &data = market.data();
    const RsiSettings settings = rsiSettingsOf(request);
    QJsonObject zones, crossings;
    // Zones and crossings start at 0, so keys that no stock falls into are still sent.
    for (const QString &key : rsiZoneKeys())
        zones.insert(key, 0);
    for (const QString &key : rsiCrossingKeys())
        crossings.insert(key, 0);
    int universe = 0, bullish = 0, bearish = 0, rising = 0, falling = 0, unchanged = 0;
    double sum = 0;
    bool live = false;
    for (int security = 0; security < int(data.universe().securities().size()); ++security) {
        if (!inScanSector(data, security, -1))
            continue;
        const ScanBars bars = scanBars(market, security, settings.chart, true);
        live = bars.daily.live;
        if (bars.closes.size() < std::size_t(settings.period) + 2)
            continue;
        const RsiRead read = rsiRead(bars.closes, settings.period);
        // Counted after the length check, so it is the number of stocks really read. The average
        // divides by it, and rising, falling and unchanged add up to it.
        ++universe;
        sum += read.rsi;
        zones.insert(read.zone, zones.value(read.zone).toInt() + 1);
        if (!read.crossing.isEmpty())
            crossings.insert(read.crossing, crossings.value(read.crossing).toInt() + 1);
        // Only the two divergences are counted; a reading that is a confirmation adds to neither.
        bullish += read.divergence == QLatin1String("bullish_divergence") ? 1 : 0;
        bearish += read.divergence == QLatin1String("bearish_divergence") ? 1 : 0;
        // On the RSI as the rows send it: a close that did not move is unchanged, not noise.
        const double change = rsiShownChange(read);
        (change > 0 ? rising : change < 0 ? falling : unchanged) += 1;
    }
    return {{QStringLiteral("period"), settings.period}, {QStringLiteral("timeframe"), settings.timeframe},
        {QStringLiteral("universe"), universe}, {QStringLiteral("zones"), zones},
        {QStringLiteral("crossings"), crossings},
        {QStringLiteral("divergence"),
            QJsonObject {{QStringLiteral("bullish"), bullish}, {QStringLiteral("bearish"), bearish}}},
        {QStringLiteral("averageRsi"), universe > 0 ? round2dp(sum / universe) : 0.0},
        {QStringLiteral("momentum"),
            QJsonObject {{QStringLiteral("rising"), rising}, {QStringLiteral("falling"), falling},
                {QStringLiteral("unchanged"), unchanged}}},
        {QStringLiteral("live"), live}, {QStringLiteral("fetchedAt"), market.fetchedAt()}};
}

// Lists what a scan can be asked for, with a label for each key.
QJsonObject rsiDiscovery(MarketService &market)
{
    // Paired by position with rsiZoneKeys(), so the order and the number of labels must follow the
    // keys.
    static const char *const zoneLabels[] = {"Overbought", "Bullish zone", "Bearish zone", "Oversold"};
    QJsonArray periods, zones, divergence, crossings;
    for (const int period : kRsiPeriods)
        periods.append(period);
    for (qsizetype i = 0; i < rsiZoneKeys().size(); ++i) {
        const RsiZoneBounds bounds = rsiZoneBounds(rsiZoneKeys()[i]);
        zones.append(QJsonObject {{QStringLiteral("key"), rsiZoneKeys()[i]},
            {QStringLiteral("label"), QLatin1String(zoneLabels[i])}, {QStringLiteral("min"), bounds.min},
            {QStringLiteral("max"), bounds.max}});
    }
    // In the order of rsiDivergenceKeys(), a label and an explanation for each. A key added there
    // needs a line here, since the loop runs over the keys.
    static const char *const divergenceTexts[][2] = {
        {"Bullish divergence", "The price made a new 20-bar low while the RSI stayed above its own."},
        {"Bearish divergence", "The price made a new 20-bar high while the RSI stayed below its own."},
        {"Bullish confirmation", "A new 20-bar price high with a new RSI high."},
        {"Bearish confirmation", "A new 20-bar price low with a new RSI low."},
        {"No signal", "Neither a divergence nor a confirmation."},
    };
    for (qsizetype i = 0; i < rsiDivergenceKeys().size(); ++i) {
        divergence.append(QJsonObject {{QStringLiteral("key"), rsiDivergenceKeys()[i]},
            {QStringLiteral("label"), QLatin1String(divergenceTexts[i][0])},
            {QStringLiteral("signal"), QLatin1String(divergenceTexts[i][1])}});
    }
    // Matched by position as well, here with rsiCrossingKeys().
    static const char *const crossingLabels[] = {"Into overbought", "Out of overbought", "Into oversold",
        "Out of oversold", "Crossed above 50", "Crossed below 50"};
    for (qsizetype i = 0; i < rsiCrossingKeys().size(); ++i) {
        crossings.append(QJsonObject {{QStringLiteral("key"), rsiCrossingKeys()[i]},
            {QStringLiteral("label"), QLatin1String(crossingLabels[i])}});
    }
    // The defaults include a zone because a scan without range, zone or crossing is refused.
    return {{QStringLiteral("periods"), periods},
        {QStringLiteral("timeframes"), QJsonArray::fromStringList(kRsiTimeframes)}, {QStringLiteral("zones"), zones},
        {QStringLiteral("divergence"), divergence}, {QStringLiteral("sectors"), scanSectors(market.data())},
        {QStringLiteral("crossings"), crossings}, {QStringLiteral("sorts"), QJsonArray::fromStringList(kRsiSorts)},
        {QStringLiteral("defaults"),
            QJsonObject {{QStringLiteral("period"), 14}, {QStringLiteral("timeframe"), QStringLiteral("daily")},
                {QStringLiteral("zone"), QStringLiteral("oversold")}}}};
}

} // namespace

void registerRsiScanRoutes(Server &server, MarketService &market)
{
    // The handlers hold this pointer and use it on each request, so the service has to outlive
    // them.
    MarketService *m = &market;
    registerScanRoute(server, QStringLiteral("/api/rsi/live/list"), [m](const Request &) { return rsiDiscovery(*m); });
    // The settled and the live scan share one function; the last argument tells them apart.
    registerScanRoute(server, QStringLiteral("/api/rsi/scan"), [m](const Request &r) { return rsiScan(*m, r, false); });
    registerScanRoute(
        server, QStringLiteral("/api/rsi/live/scan"), [m](const Request &r) { return rsiScan(*m, r, true); });
    registerScanRoute(
        server, QStringLiteral("/api/rsi/live/summary"), [m](const Request &r) { return rsiSummary(*m, r); });
}

} // namespace tessaron::standin
