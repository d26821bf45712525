/*
 * Builds the JSON replies of the candlestick pattern routes. For today, scan and history, the bars
 * of a stock become a SignalSeries, collectHits keeps the hits a filter lets through, and
 * patternOrdered sorts the combined rows; the catalogue needs no market data. Detection and
 * scoring happen in patternsAt, so these functions decide only which stocks, bars and patterns to
 * look at. Nothing is cached between requests, and the registered handlers need the market to
 * outlive them.
 */
#include "standin/market/patternroutes.h"

#include "standin/core/apiroutes.h"
#include "standin/core/request.h"
#include "standin/market/patternscans.h"
#include "standin/market/scanbars.h"
#include "standin/market/scanroutes.h"
#include "standin/market/signalseries.h"

#include <QJsonArray>

#include <algorithm>

namespace tessaron::standin {

namespace {

// How far back a market scan and a stock's history look, in trading days.
constexpr std::size_t kPatternScanBars = 5;
constexpr std::size_t kPatternHistoryBars = 120;

// The fields shared by all hits of one stock. Built once per stock; patternHitJson takes its own
// copy and adds the hit's fields to it.
QJsonObject patternBase(const MarketData &data, int security)
{
    const Security &info = data.universe().securities()[std::size_t(security)];
    return {{QStringLiteral("symbol"), info.symbol}, {QStringLiteral("companyName"), info.companyName},
        {QStringLiteral("sector"), data.universe().sectorOf(info).name}};
}

// The hits of the last `count` bars, newest first, that pass keep.
template <typename Keep>
void collectHits(MarketService &market, int security, const BarsAsOf &asOf, std::size_t count, const Keep &keep,
    std::vector<QJsonObject> &hits)
{
    // The series covers all the bars, not just the last count, so that a hit on the oldest bar
    // examined still has its earlier candles, trend and 60-day range.
    const SignalSeries series(asOf.bars, market.data().days());
    const QJsonObject base = patternBase(market.data(), security);
    // Three bars with a count of 5 give the indexes 2, 1, 0 and stop. Testing back against the
    // size first keeps the unsigned subtraction below from wrapping round.
    for (std::size_t back = 0; back < count && back < series.size(); ++back) {
        for (const PatternHit &hit : patternsAt(series, series.size() - 1 - back)) {
            if (keep(hit))
                hits.push_back(patternHitJson(series, hit, base));
        }
    }
}

// Newest first, then by symbol; stable for the patterns of one bar.
QJsonArray patternOrdered(std::vector<QJsonObject> hits)
{
    // Dates are compared as text, which matches calendar order only for year-first dates of fixed
    // width, such as 2024-01-31. Hits equal in both date and symbol keep the order patternsAt gave
    // them.
    std::stable_sort(hits.begin(), hits.end(), [](const QJsonObject &a, const QJsonObject &b) {
        const QString dayA = a.value(QStringLiteral("date")).toString(),
                      dayB = b.value(QStringLiteral("date")).toString();
        if (dayA != dayB)
            return dayA > dayB;
        return a.value(QStringLiteral("symbol")).toString() < b.value(QStringLiteral("symbol")).toString();
    });
    QJsonArray out;
    for (QJsonObject &hit : hits)
        out.append(std::move(hit));
    return out;
}

// Looks at the latest bar of each stock. The live flag decides whether scanBars may include the
// running session, and adds the session's progress to the reply.
QJsonObject patternToday(MarketService &market, bool live)
{
    MarketData &data = market.data();
    std::vector<QJsonObject> hits;
    // Outlives the loop on purpose: the bars of the last stock supply the date, the forming flag
    // and the session share for the whole reply. This needs a universe with at least one stock
    // that has bars, and stocks whose bars end on the same day.
    BarsAsOf last;
    for (int security = 0; security < int(data.universe().securities().size()); ++security) {
        last = scanBars(market, security, ChartPeriod::Day, live).daily;
        collectHits(
            market, security, last, 1, [](const PatternHit &) { return true; }, hits);
    }
    const QString date = data.days()[last.bars.size() - 1].toString(Qt::ISODate);
    // "live" is true only when it was asked for and the last bar is live as well; a live request
    // without such a bar answers false.
    QJsonObject reply {{QStringLiteral("date"), date}, {QStringLiteral("live"), live && last.live},
        {QStringLiteral("forming"), last.live}, {QStringLiteral("fetchedAt"), market.fetchedAt()},
        {QStringLiteral("data"), patternOrdered(std::move(hits))}};
    if (live)
        reply.insert(QStringLiteral("sessionProgress"), round4dp(last.sessionShare));
    return reply;
}

// Runs one pattern over the last kPatternScanBars finished days of every stock.
QJsonObject patternScan(MarketService &market, const Request &request)
{
    MarketData &data = market.data();
    const QString key = request.queryValue(QStringLiteral("pattern")).trimmed();
    // Checked before any bars are read, so an unknown or absent pattern costs no scan.
    if (!patternKeys().contains(key))
        throw ApiError(400, QStringLiteral("invalid_pattern"));
    // Each pattern has a single bias, so this either lets everything through or nothing: "hammer"
    // with "bearish" gives an empty list, not an error.
    const QString bias = scanparams::choice(request, QStringLiteral("bias"),
        {QStringLiteral("bullish"), QStringLiteral("bearish"), QStringLiteral("indecision"), QStringLiteral("neutral")},
        {});
    std::vector<QJsonObject> hits;
    QDate asOf;
    for (int security = 0; security < int(data.universe().securities().size()); ++security) {
        // A settled answer: the finished days only, so it stays put while a session runs.
        const BarsAsOf finished = scanBars(market, security, ChartPeriod::Day, false).daily;
        // Set even when the bias rules the pattern out, so that an empty reply still carries its
        // date. The bar count serves as an index into days(), which holds because bar i belongs to
        // day i.
        asOf = data.days()[finished.bars.size() - 1];
        if (bias.isEmpty() || patternBias(key) == bias) {
            collectHits(
                market, security, finished, kPatternScanBars, [&](const PatternHit &hit) { return hit.key == key; },
                hits);
        }
    }
    // Without a bias in the request the reply names the pattern's own.
    return {{QStringLiteral("pattern"), key}, {QStringLiteral("bias"), bias.isEmpty() ? patternBias(key) : bias},
        {QStringLiteral("date"), asOf.toString(Qt::ISODate)}, {QStringLiteral("fetchedAt"), market.fetchedAt()},
        {QStringLiteral("data"), patternOrdered(std::move(hits))}};
}

// Takes its bars from barsAsOf directly, not through scanBars as the market-wide scans do, and
// keeps every pattern found.
QJsonObject patternHistory(MarketService &market, const Request &request)
{
    const int security = scanSecurity(market, request.param(QStringLiteral("symbol")));
    std::vector<QJsonObject> hits;
    collectHits(
        market, security, market.barsAsOf(security), kPatternHistoryBars, [](const PatternHit &) { return true; },
        hits);
    // The symbol comes from the universe, so the reply shows the listed spelling rather than the
    // requested one.
    return {{QStringLiteral("symbol"), market.data().universe().securities()[std::size_t(security)].symbol},
        {QStringLiteral("data"), patternOrdered(std::move(hits))}};
}

// Lists the patterns in the order of patternKeys(), the same order in which hits on one bar are
// found.
QJsonObject patternCatalogue()
{
    QJsonArray patterns;
    for (const QString &key : patternKeys()) {
        patterns.append(QJsonObject {{QStringLiteral("key"), key}, {QStringLiteral("name"), patternName(key)},
            {QStringLiteral("bias"), patternBias(key)}, {QStringLiteral("description"), patternDescription(key)},
            {QStringLiteral("candles"), patternCandles(key)}});
    }
    return {{QStringLiteral("patterns"), patterns}};
}

} // namespace

void registerPatternScanRoutes(Server &server, MarketService &market)
{
    MarketService *m = &market;
    registerScanRoute(
        server, QStringLiteral("/api/patterns/live/list"), [](const Request &) { return patternCatalogue(); });
    // This route and the live one below share patternToday and differ only in the flag.
    registerScanRoute(
        server, QStringLiteral("/api/patterns/today"), [m](const Request &) { return patternToday(*m, false); });
    registerScanRoute(
        server, QStringLiteral("/api/patterns/live/today"), [m](const Request &) { return patternToday(*m, true); });
    registerScanRoute(
        server, QStringLiteral("/api/patterns/scan"), [m](const Request &r) { return patternScan(*m, r); });
    registerScanRoute(server, QStringLiteral("/api/patterns/symbol/{symbol}"),
        [m](const Request &r) { return patternHistory(*m, r); });
}

} // namespace tessaron::standin
