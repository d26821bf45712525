/*
 * Answers the volume scan requests with JSON. A handler turns the request into a VolumeQuery,
 * loads bars through scanBars, makes them a SignalSeries and lets volumeReadAt measure a bar
 * against the ones before it. The market-wide handlers keep what volumeSpikes accepts and sort it;
 * the single-stock ones report the reading whatever it is. No results are kept here between
 * requests: the handlers share just the MarketService, held by pointer, which has to outlive the
 * routes.
 */
#include "standin/market/volumeroutes.h"

#include "standin/core/apiroutes.h"
#include "standin/core/request.h"
#include "standin/market/marketservice.h"
#include "standin/market/scanbars.h"
#include "standin/market/scanroutes.h"
#include "standin/market/volumescans.h"

#include <QJsonArray>

#include <algorithm>

namespace tessaron::standin {

namespace {

// volumeQueryOf dereferences what timeframePeriod returns without a check, so an entry added here
// must be one that timeframePeriod knows.
const QStringList kVolumeTimeframes {QStringLiteral("1D"), QStringLiteral("1W"), QStringLiteral("1M")};
// volumeDiscovery pairs these with its labels by position. A bar whose close did not move reads
// "flat", which is not on offer here, so it passes under "all" alone.
const QStringList kVolumeDirections {QStringLiteral("all"), QStringLiteral("bullish"), QStringLiteral("bearish")};
constexpr int kVolumeMinPeriod = 5, kVolumeMaxPeriod = 100, kVolumeDefaultPeriod = 20;
constexpr double kVolumeMinThreshold = 1.5, kVolumeMaxThreshold = 20, kVolumeDefaultThreshold = 2.0;

// A request's settings after parsing. The chart period is derived from the timeframe, so code that
// changes one has to change the other.
struct VolumeQuery {
    QString timeframe = QStringLiteral("1D");
    ChartPeriod chart = ChartPeriod::Day;
    int period = kVolumeDefaultPeriod;
    double threshold = kVolumeDefaultThreshold;
    QString direction = QStringLiteral("all");
    // Index into the universe's sectors; -1 means no sector filter.
    int sector = -1;
    double minAvgVolume = 0;
};

VolumeQuery volumeQueryOf(const MarketData &data, const Request &request)
{
    VolumeQuery query;
    query.timeframe = scanparams::choice(request, QStringLiteral("timeframe"), kVolumeTimeframes, query.timeframe);
    // Relies on the choice above having returned one of kVolumeTimeframes.
    query.chart = *timeframePeriod(query.timeframe);
    query.period
        = scanparams::whole(request, QStringLiteral("period"), query.period, kVolumeMinPeriod, kVolumeMaxPeriod);
    query.threshold = scanparams::number(
        request, QStringLiteral("threshold"), query.threshold, kVolumeMinThreshold, kVolumeMaxThreshold);
    query.direction = scanparams::choice(request, QStringLiteral("direction"), kVolumeDirections, query.direction);
    query.sector = scanparams::sectorByValue(data, request);
    query.minAvgVolume = scanparams::number(request, QStringLiteral("minAvgVolume"), 0, 0, 1e12);
    return query;
}

// Echoes the settings back to the caller, with the sector index turned into its name, or null
// without a filter. minAvgVolume is left out here; volumeList adds it for the live list.
QJsonObject volumeParams(const VolumeQuery &query, const MarketData &data)
{
    return {{QStringLiteral("timeframe"), query.timeframe}, {QStringLiteral("period"), query.period},
        {QStringLiteral("threshold"), query.threshold}, {QStringLiteral("direction"), query.direction},
        {QStringLiteral("sector"),
            query.sector < 0 ? QJsonValue(QJsonValue::Null)
                             : QJsonValue(data.universe().sectors()[std::size_t(query.sector)].name)}};
}

// Both limits are inclusive, and the ratio is compared after rounding: 1996 shares against an
// average of 1000 give 1.996, stored as 2.00, which passes a threshold of 2. The average must also
// be above zero, because a minAvgVolume of 0 would not turn away a bar that has no average.
bool volumeSpikes(const VolumeQuery &query, const VolumeRead &read)
{
    return read.ratio >= query.threshold && read.avgVolume >= query.minAvgVolume && read.avgVolume > 0
        && volumeDirectionMatches(query.direction, read.direction);
}

// volumeRanked reads "ratio" and "symbol" back out of this object, so those keys have to stay in
// step with it.
QJsonObject volumeRow(const MarketData &data, int security, const Quote &quote, const VolumeRead &read)
{
    QJsonObject row = scanRowBase(data, security, quote);
    row.insert(QStringLiteral("volume"), read.volume);
    row.insert(QStringLiteral("avgVolume"), read.avgVolume);
    row.insert(QStringLiteral("ratio"), read.ratio);
    row.insert(QStringLiteral("close"), read.close);
    row.insert(QStringLiteral("prevClose"), read.prevClose);
    row.insert(QStringLiteral("direction"), read.direction);
    return row;
}

// Biggest spike first; ties by symbol.
QJsonArray volumeRanked(std::vector<QJsonObject> rows)
{
    std::sort(rows.begin(), rows.end(), [](const QJsonObject &a, const QJsonObject &b) {
        const double ra = a.value(QLatin1String("ratio")).toDouble(), rb = b.value(QLatin1String("ratio")).toDouble();
        // Ratios carry two decimals, so equal ones are common; the symbol then gives them a fixed
        // order.
        if (ra != rb)
            return ra > rb;
        return a.value(QLatin1String("symbol")).toString() < b.value(QLatin1String("symbol")).toString();
    });
    QJsonArray out;
    for (const QJsonObject &row : rows)
        out.append(row);
    return out;
}

// The live list and the settled scan: the last bar of every security
// against its own average; live reads the session so far.
QJsonObject volumeList(MarketService &market, const Request &request, bool live)
{
    MarketData &data = market.data();
    VolumeQuery query = volumeQueryOf(data, request);
    // The live list is always daily, whatever timeframe the request named; chart is the field that
    // decides which bars are loaded.
    if (live) {
        query.timeframe = QStringLiteral("1D");
        query.chart = ChartPeriod::Day;
    }
    std::vector<QJsonObject> rows;
    QDate date;
    for (int security = 0; security < int(data.universe().securities().size()); ++security) {
        if (!inScanSector(data, security, query.sector))
            continue;
        const ScanBars bars = scanBars(market, security, query.chart, live);
        // The count of daily bars serves as a position in the market's days, so the bars must
        // start at the market's first day and there must be at least one. Set before the length
        // check below, the date is known even if no stock qualifies; it stays null, sent as an
        // empty string, when no security is in the sector.
        date = data.days()[bars.daily.bars.size() - 1];
        const SignalSeries series = volumeSeriesOf(bars.bars);
        // The last bar needs at least one before it to be averaged and compared with.
        if (series.size() < 2)
            continue;
        const VolumeRead read = volumeReadAt(series, series.size() - 1, query.period);
        if (volumeSpikes(query, read))
            rows.push_back(volumeRow(data, security, bars.quote(), read));
    }
    QJsonObject params = volumeParams(query, data);
    // The live reply drops the timeframe, which is fixed, and reports minAvgVolume instead.
    if (live) {
        params.remove(QStringLiteral("timeframe"));
        params.insert(QStringLiteral("minAvgVolume"), query.minAvgVolume);
    }
    return {{QStringLiteral("date"), date.toString(Qt::ISODate)}, {QStringLiteral("updatedAt"), market.quotedAt()},
        {QStringLiteral("params"), params}, {QStringLiteral("results"), volumeRanked(std::move(rows))}};
}

// Stocks that spiked on at least two of the last days finished by the day asked.
QJsonObject volumeTrend(MarketService &market, const Request &request)
{
    MarketData &data = market.data();
    const VolumeQuery query = volumeQueryOf(data, request);
    const int days = scanparams::whole(request, QStringLiteral("days"), 5, 1, 20);
    const ScanDay day = scanDay(market, request);
    // Each row travels with its unrounded sort key: the number of spiking days, then the sum of
    // their ratios.
    std::vector<std::pair<QJsonObject, std::pair<int, double>>> rows;
    QJsonArray dayList;
    for (int security = 0; security < int(data.universe().securities().size()); ++security) {
        if (!inScanSector(data, security, query.sector))
            continue;
        // The trend counts days, so it loads finished daily bars and does not use query.chart.
        const ScanBars bars = scanBars(market, security, ChartPeriod::Day, false);
        SignalSeries series = volumeSeriesOf(bars.bars);
        // One past the last bar to read. The day's index is used directly as a position in the
        // series: with day.index 99 and 120 bars, end is 100 and the later 20 bars are ignored.
        const std::size_t end = std::min(series.size(), std::size_t(day.index) + 1);
        if (end < 2)
            continue;
        // The window is the last "days" bars, but never bar 0, which has nothing before it to
        // average. With end 100 and 5 days it covers 95 to 99; with end 4 and 5 days it covers 1
        // to 3.
        const std::size_t from = end > std::size_t(days) ? end - std::size_t(days) : 1;
        QJsonArray cells;
        int seen = 0;
        double total = 0;
        // The first stock with enough bars supplies the day list for the whole reply. This is
        // settled before the loop because the first append would already make the list non-empty.
        const bool listDays = dayList.isEmpty();
        for (std::size_t i = from; i < end; ++i) {
            const VolumeRead read = volumeReadAt(series, i, query.period);
            if (listDays)
                dayList.append(series.day(i));
            // A missing average is sent as a null ratio, so that it can't be taken for a real
            // ratio of 0.
            cells.append(QJsonObject {{QStringLiteral("date"), series.day(i)},
                {QStringLiteral("ratio"), read.avgVolume > 0 ? QJsonValue(read.ratio) : QJsonValue()},
                {QStringLiteral("direction"), read.direction}, {QStringLiteral("volume"), read.volume},
                {QStringLiteral("avgVolume"), read.avgVolume}, {QStringLiteral("spiking"), volumeSpikes(query, read)}});
            // Only spiking days add to the total; the ratios of quiet days show in the cells but
            // don't count.
            if (volumeSpikes(query, read)) {
                ++seen;
                total += read.ratio;
            }
        }
        if (seen < 2)
            continue;
        const Security &info = data.universe().securities()[std::size_t(security)];
        rows.push_back(
            {QJsonObject {{QStringLiteral("symbol"), info.symbol}, {QStringLiteral("companyName"), info.companyName},
                 {QStringLiteral("sector"), data.universe().sectorOf(info).name}, {QStringLiteral("daysSeen"), seen},
                 {QStringLiteral("totalRatio"), round2dp(total)}, {QStringLiteral("cells"), cells}},
                {seen, total}});
    }
    // More spiking days win over bigger spikes: three days totalling 7 rank above two days
    // totalling 12. The total decides between equal counts, and the symbol between equal totals.
    std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) {
        if (a.second != b.second)
            return a.second > b.second;
        return a.first.value(QLatin1String("symbol")).toString() < b.first.value(QLatin1String("symbol")).toString();
    });
    QJsonArray results;
    for (const auto &row : rows)
        results.append(row.first);
    QJsonObject params = volumeParams(query, data);
    params.insert(QStringLiteral("days"), days);
    // When no stock had enough bars the day list is empty, and the day asked for stands in as the
    // date.
    return {{QStringLiteral("date"), dayList.isEmpty() ? day.date.toString(Qt::ISODate) : dayList.last().toString()},
        {QStringLiteral("days"), dayList}, {QStringLiteral("params"), params}, {QStringLiteral("results"), results}};
}

// One security's bars of the timeframe as of now, the session so far included.
SignalSeries volumeBarsNow(MarketService &market, int security, ChartPeriod period)
{
    return volumeSeriesOf(scanBars(market, security, period, true).bars);
}

// Reads one stock's newest bar, spike or not. The series needs at least one bar, since its last
// position is read directly. With exactly one, the previous close equals the close and the
// direction is "flat".
QJsonObject volumeSymbol(MarketService &market, const Request &request)
{
    MarketData &data = market.data();
    const int security = scanSecurity(market, request.param(QStringLiteral("symbol")));
    const VolumeQuery query = volumeQueryOf(data, request);
    const SignalSeries series = volumeBarsNow(market, security, query.chart);
    const VolumeRead read = volumeReadAt(series, series.size() - 1, query.period);
    const Security &info = data.universe().securities()[std::size_t(security)];
    QJsonObject params = volumeParams(query, data);
    // Neither filter takes part in the verdict here: isSpiking looks at the ratio and the presence
    // of an average, and ignores direction, sector and minAvgVolume.
    params.remove(QStringLiteral("sector"));
    params.remove(QStringLiteral("direction"));
    return {{QStringLiteral("symbol"), info.symbol}, {QStringLiteral("companyName"), info.companyName},
        {QStringLiteral("sector"), data.universe().sectorOf(info).name},
        {QStringLiteral("date"), series.day(series.size() - 1)}, {QStringLiteral("params"), params},
        {QStringLiteral("evaluation"),
            QJsonObject {{QStringLiteral("volume"), read.volume}, {QStringLiteral("avgVolume"), read.avgVolume},
                {QStringLiteral("ratio"), read.ratio}, {QStringLiteral("close"), read.close},
                {QStringLiteral("prevClose"), read.prevClose}, {QStringLiteral("direction"), read.direction},
                {QStringLiteral("isSpiking"), read.avgVolume > 0 && read.ratio >= query.threshold}}}};
}

// Sends one point a bar from a start date on, spikes and quiet bars alike, up to the session so
// far.
QJsonObject volumeHistory(MarketService &market, const Request &request)
{
    MarketData &data = market.data();
    const int security = scanSecurity(market, request.param(QStringLiteral("symbol")));
    const VolumeQuery query = volumeQueryOf(data, request);
    const SignalSeries series = volumeBarsNow(market, security, query.chart);
    // By default the last 120 bars, counted in bars of the timeframe and not in days: a series of
    // 300 starts at position 180. A shorter one starts at its first bar.
    QDate from = series.days[series.size() > 120 ? series.size() - 120 : 0];
    // A date given by the caller replaces the default and may reach further back than 120 bars.
    // One later than the last bar gives an empty list, not an error.
    if (request.hasQuery(QStringLiteral("from"))) {
        from = QDate::fromString(request.queryValue(QStringLiteral("from")).trimmed(), Qt::ISODate);
        if (!from.isValid())
            throw ApiError(400, QStringLiteral("invalid_from"));
    }
    QJsonArray points;
    for (std::size_t i = 0; i < series.size(); ++i) {
        // Bars before the start are skipped only as points; they still feed the averages of the
        // first points sent.
        if (series.days[i] < from)
            continue;
        const VolumeRead read = volumeReadAt(series, i, query.period);
        // Without bars to average, the average and ratio go out as null, while volume and
        // direction are still sent.
        const bool averaged = read.avgVolume > 0;
        points.append(QJsonObject {{QStringLiteral("date"), series.day(i)}, {QStringLiteral("volume"), read.volume},
            {QStringLiteral("avgVolume"), averaged ? QJsonValue(read.avgVolume) : QJsonValue()},
            {QStringLiteral("ratio"), averaged ? QJsonValue(read.ratio) : QJsonValue()},
            {QStringLiteral("direction"), read.direction}});
    }
    return {{QStringLiteral("symbol"), data.universe().securities()[std::size_t(security)].symbol},
        {QStringLiteral("params"),
            QJsonObject {{QStringLiteral("timeframe"), query.timeframe}, {QStringLiteral("period"), query.period},
                {QStringLiteral("from"), from.toString(Qt::ISODate)}}},
        {QStringLiteral("series"), points}};
}

QJsonObject volumeDiscovery(MarketService &market)
{
    // Matched by position with kVolumeDirections. The loop runs over the directions, so a
    // direction added there without a label here would read past the end of this array.
    static const char *const labels[] = {"All", "Bullish vol", "Bearish vol"};
    QJsonArray directions;
    for (qsizetype i = 0; i < kVolumeDirections.size(); ++i)
        directions.append(QJsonObject {
            {QStringLiteral("key"), kVolumeDirections[i]}, {QStringLiteral("label"), QLatin1String(labels[i])}});
    const auto bound = [](double min, double max, double fallback) {
        return QJsonObject {
            {QStringLiteral("min"), min}, {QStringLiteral("max"), max}, {QStringLiteral("default"), fallback}};
    };
    // The presets are written out by hand and have to stay within the bounds sent beside them:
    // periods of 5 to 100, thresholds of 1.5 to 20.
    return {{QStringLiteral("timeframes"), QJsonArray::fromStringList(kVolumeTimeframes)},
        {QStringLiteral("directions"), directions},
        {QStringLiteral("presets"),
            QJsonObject {{QStringLiteral("period"), QJsonArray {7, 10, 20}},
                {QStringLiteral("threshold"), QJsonArray {2.0, 3.0, 5.0}}}},
        {QStringLiteral("bounds"),
            QJsonObject {{QStringLiteral("period"), bound(kVolumeMinPeriod, kVolumeMaxPeriod, kVolumeDefaultPeriod)},
                {QStringLiteral("threshold"),
                    bound(kVolumeMinThreshold, kVolumeMaxThreshold, kVolumeDefaultThreshold)}}},
        {QStringLiteral("sectors"), scanSectorNames(market.data())}};
}

} // namespace

void registerVolumeScanRoutes(Server &server, MarketService &market)
{
    // The handlers copy this pointer and use it on later requests, long after this function has
    // returned.
    MarketService *m = &market;
    registerScanRoute(server, QStringLiteral("/api/volume/list"), [m](const Request &) { return volumeDiscovery(*m); });
    // "/today" and "/scan" share volumeList; the last argument alone chooses the session so far or
    // the last finished bar.
    registerScanRoute(
        server, QStringLiteral("/api/volume/today"), [m](const Request &r) { return volumeList(*m, r, true); });
    registerScanRoute(
        server, QStringLiteral("/api/volume/scan"), [m](const Request &r) { return volumeList(*m, r, false); });
    registerScanRoute(
        server, QStringLiteral("/api/volume/trend"), [m](const Request &r) { return volumeTrend(*m, r); });
    registerScanRoute(
        server, QStringLiteral("/api/volume/symbol/{symbol}"), [m](const Request &r) { return volumeSymbol(*m, r); });
    registerScanRoute(server, QStringLiteral("/api/volume/symbol/{symbol}/series"),
        [m](const Request &r) { return volumeHistory(*m, r); });
}

} // namespace tessaron::standin
