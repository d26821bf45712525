/*
 * Serves the MACD endpoints: the options on offer, a scan over the securities, and the reading of
 * one symbol. Scan and symbol take the same path: the timeframe is turned into a chart period, the
 * security's bars are built for it, MACD is read from their closes, and the values go into a JSON
 * row. The scan also filters by sector, signal and divergence. The handlers keep no state and
 * reach all data through the market service.
 */
#include "standin/market/macdroutes.h"

#include "standin/core/apiroutes.h"
#include "standin/core/request.h"
#include "standin/market/macdscans.h"
#include "standin/market/marketdata.h"
#include "standin/market/scanbars.h"
#include "standin/market/scanroutes.h"
#include "standin/market/signalseries.h"

#include <QJsonArray>

namespace tessaron::standin {

namespace {

// `text` goes out as "description" for signals but as "signal" for divergences.
struct MacdLabel {
    const char *key, *label, *text;
};
// macdLabels takes an array of exactly six, so a new or removed entry does not compile until that
// bound changes too.
const MacdLabel kMacdSignalLabels[] = {
    {"bullish_crossover", "Bullish Crossover", "MACD crosses above Signal"},
    {"bearish_crossover", "Bearish Crossover", "MACD crosses below Signal"},
    {"above_zero", "MACD Above Zero", "MACD line > 0"},
    {"below_zero", "MACD Below Zero", "MACD line < 0"},
    {"histogram_expanding", "Histogram Expanding", "Bars growing larger"},
    {"histogram_contracting", "Histogram Contracting", "Bars shrinking"},
};
// "none" is also the word macdScan gives a reading without divergence, which makes it a value to
// filter by.
const MacdLabel kMacdDivergenceLabels[] = {
    {"bullish_divergence", "Bullish Divergence", "Bounce incoming"},
    {"bearish_divergence", "Bearish Divergence", "Reversal warning"},
    {"bullish_confirmation", "Bullish Confirmation", "Trend is healthy"},
    {"bearish_confirmation", "Bearish Confirmation", "Downtrend is healthy"},
    {"none", "No Divergence", "Flat / insufficient data"},
};
// This list is only what discovery offers; macdTimeframe checks requests through timeframePeriod,
// so the two have to agree.
const QStringList kMacdTimeframes {QStringLiteral("daily"), QStringLiteral("weekly"), QStringLiteral("monthly")};

// Null tells the client that a value is absent or a filter was not set, which an empty string
// would leave unclear.
QJsonValue macdOrNull(const QString &text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

// The timeframe asked for and its bars; 400 invalid_timeframe for another.
std::pair<QString, ChartPeriod> macdTimeframe(const Request &request)
{
    // Spaces around the value are dropped, so " weekly " is accepted and sent back as "weekly".
    const QString text = request.queryValue(QStringLiteral("timeframe"), QStringLiteral("daily")).trimmed();
    const std::optional<ChartPeriod> period = timeframePeriod(text);
    if (!period)
        throw ApiError(400, QStringLiteral("invalid_timeframe"));
    return {text, *period};
}

// With too little history the three keys stay and hold null, so a row has the same shape either
// way.
QJsonObject macdValues(const MacdRead &read)
{
    if (!read.enough)
        return {{QStringLiteral("macd"), QJsonValue::Null}, {QStringLiteral("signal"), QJsonValue::Null},
            {QStringLiteral("histogram"), QJsonValue::Null}};
    return {{QStringLiteral("macd"), round4dp(read.macd)}, {QStringLiteral("signal"), round4dp(read.signal)},
        {QStringLiteral("histogram"), round4dp(read.histogram)}};
}

// MACD on a scan's bars, taking on the run kept over their finished days,
// which begin them.
MacdRead scanMacd(MarketService &market, int security, ChartPeriod period, const ScanBars &bars)
{
    // The run must belong to the same security and period as the bars, or the reading would
    // continue from other closes.
    return macdRead(bars.closes, market.finishedScanBars(security, period).macdRun());
}

// The parameters are read before the loop, so a bad timeframe fails before any bars are built.
QJsonObject macdScan(MarketService &market, const Request &request)
{
    MarketData &data = market.data();
    const QString signal = scanparams::choice(
        request, QStringLiteral("signal"), macdScanSignalKeys(), QStringLiteral("bullish_crossover"));
    const auto [timeframe, period] = macdTimeframe(request);
    // An empty value means no divergence filter, unlike "none", which keeps only readings without
    // one.
    const QString divergence = scanparams::choice(request, QStringLiteral("divergence"), macdDivergenceKeys(), {});
    const int sector = scanparams::sectorByValue(data, request);
    QJsonArray results;
    QString date;
    for (int security = 0; security < int(data.universe().securities().size()); ++security) {
        // The sector test comes first because it spares building bars for securities that cannot
        // match.
        if (!inScanSector(data, security, sector))
            continue;
        const ScanBars bars = scanBars(market, security, period, true);
        // Taken from the first security in the sector, whether or not it matches the signal; with
        // none there it stays empty. Daily bars line up with the market's days from the first one,
        // so 250 bars end on days()[249].
        if (date.isEmpty())
            date = data.days()[bars.daily.bars.size() - 1].toString(Qt::ISODate);
        const MacdRead read = scanMacd(market, security, period, bars);
        if (!read.holds(signal))
            continue;
        // The word "none" serves the comparison only; the row itself sends null.
        const QString readDivergence = read.divergence.isEmpty() ? QStringLiteral("none") : read.divergence;
        if (!divergence.isEmpty() && divergence != readDivergence)
            continue;
        QJsonObject row = scanRowBase(data, security, bars.quote());
        const QJsonObject values = macdValues(read);
        for (auto it = values.begin(); it != values.end(); ++it)
            row.insert(it.key(), it.value());
        row.insert(QStringLiteral("divergence"), macdOrNull(read.divergence));
        // The index counts bars of the asked period, so it must be looked up in `bars.bars` and
        // not in the daily bars.
        row.insert(QStringLiteral("crossDate"),
            read.crossAt ? QJsonValue(bars.bars[*read.crossAt].day.toString(Qt::ISODate))
                         : QJsonValue(QJsonValue::Null));
        row.insert(QStringLiteral("close"), bars.closes.back());
        results.append(row);
    }
    // The total is counted after the filters. Signal and timeframe are sent back with their
    // defaults filled in, so the client sees what was really used.
    return {{QStringLiteral("date"), date}, {QStringLiteral("signal"), signal},
        {QStringLiteral("timeframe"), timeframe}, {QStringLiteral("divergence"), macdOrNull(divergence)},
        {QStringLiteral("sector"), macdOrNull(request.queryValue(QStringLiteral("sector")).trimmed())},
        {QStringLiteral("results"), results}, {QStringLiteral("total"), results.size()},
        {QStringLiteral("fetchedAt"), market.fetchedAt()}};
}

// Nothing is filtered here: the reply carries the flags of the signals together, where the scan
// tests just one.
QJsonObject macdSymbol(MarketService &market, const Request &request)
{
    MarketData &data = market.data();
    const int security = scanSecurity(market, request.param(QStringLiteral("symbol")));
    const auto [timeframe, period] = macdTimeframe(request);
    const ScanBars bars = scanBars(market, security, period, true);
    const MacdRead read = scanMacd(market, security, period, bars);
    QJsonObject reply = scanRowBase(data, security, bars.quote());
    reply.insert(QStringLiteral("timeframe"), timeframe);
    // The date comes from the daily bars even for a weekly or monthly timeframe, so it is the last
    // trading day covered and not the start of a period.
    reply.insert(QStringLiteral("date"), data.days()[bars.daily.bars.size() - 1].toString(Qt::ISODate));
    const QJsonObject values = macdValues(read);
    for (auto it = values.begin(); it != values.end(); ++it)
        reply.insert(it.key(), it.value());
    reply.insert(QStringLiteral("signals"), read.signalFlags());
    reply.insert(QStringLiteral("divergence"), macdOrNull(read.divergence));
    return reply;
}

QJsonArray macdLabels(const MacdLabel (&labels)[6], const char *textName)
{
    QJsonArray out;
    for (const MacdLabel &label : labels)
        out.append(QJsonObject {{QStringLiteral("key"), QLatin1String(label.key)},
            {QStringLiteral("label"), QLatin1String(label.label)},
            {QLatin1String(textName), QLatin1String(label.text)}});
    return out;
}

QJsonObject macdDiscovery(MarketService &market)
{
    QJsonArray divergence;
    // Built by its own loop because this table has five entries and macdLabels accepts only six.
    for (const MacdLabel &label : kMacdDivergenceLabels)
        divergence.append(QJsonObject {{QStringLiteral("key"), QLatin1String(label.key)},
            {QStringLiteral("label"), QLatin1String(label.label)},
            {QStringLiteral("signal"), QLatin1String(label.text)}});
    // The 12, 26 and 9 are written out for display and do not steer macdRead, so a change to the
    // calculation must be repeated here.
    return {
        {QStringLiteral("config"),
            QJsonObject {{QStringLiteral("fast"), 12}, {QStringLiteral("slow"), 26}, {QStringLiteral("signal"), 9}}},
        {QStringLiteral("timeframes"), QJsonArray::fromStringList(kMacdTimeframes)},
        {QStringLiteral("signals"), macdLabels(kMacdSignalLabels, "description")},
        {QStringLiteral("divergence"), divergence}, {QStringLiteral("sectors"), scanSectorNames(market.data())}};
}

} // namespace

void registerMacdScanRoutes(Server &server, MarketService &market)
{
    // The handlers copy this pointer and run on later requests, so the market service must outlive
    // the server's routes.
    MarketService *m = &market;
    registerScanRoute(server, QStringLiteral("/api/macd/list"), [m](const Request &) { return macdDiscovery(*m); });
    registerScanRoute(server, QStringLiteral("/api/macd/scan"), [m](const Request &r) { return macdScan(*m, r); });
    registerScanRoute(
        server, QStringLiteral("/api/macd/symbol/{symbol}"), [m](const Request &r) { return macdSymbol(*m, r); });
}

} // namespace tessaron::standin
