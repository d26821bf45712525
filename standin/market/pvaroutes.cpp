/*
 * Sorts stocks into five buckets by how price change and volume agree, for the session as it
 * stands or for a finished day. Both scans follow one path: the query is checked, a row is built
 * for each stock that has enough bars, the rows are sorted once, and buckets are then picked from
 * that sorted list. The bucket itself is decided in pvaRow. Counts are taken over all rows before
 * a bucket or page is cut out, so they describe the whole scan. A separate reply lists the
 * choices, defaults and bounds.
 */
#include "standin/market/pvaroutes.h"

#include "standin/core/apiroutes.h"
#include "standin/core/request.h"
#include "standin/market/daysections.h"
#include "standin/market/marketdata.h"
#include "standin/market/marketservice.h"
#include "standin/market/scanroutes.h"
#include "standin/market/signalextras.h"
#include "standin/market/signalseries.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace tessaron::standin {

namespace {

// These names have to equal the "bucket" values that pvaRow writes, as rows are matched to them by
// text. A row with a name not listed here would be missing from the lists of the settled scan.
const QStringList kPvaBuckets {QStringLiteral("bullishConfirmed"), QStringLiteral("bullishWeak"),
    QStringLiteral("bearishConfirmed"), QStringLiteral("bearishWeak"), QStringLiteral("neutral")};
// Each key is also the name of a row field, which the sort reads directly. A new key therefore
// needs a field of the same name in the row.
const QStringList kPvaSortKeys {QStringLiteral("volumeRatio"), QStringLiteral("changePct"), QStringLiteral("volume"),
    QStringLiteral("turnover"), QStringLiteral("volumeChangePct"), QStringLiteral("ltp"), QStringLiteral("symbol")};
constexpr int kPvaLimitMax = 500;

// A number under name within [low, high]; 400 with code otherwise.
double pvaNumber(const Request &request, const char *name, double fallback, double low, double high, const char *code)
{
    // Only an absent parameter takes the fallback. One that is present but empty fails to parse
    // and is refused.
    if (!request.hasQuery(QLatin1String(name)))
        return fallback;
    bool ok = false;
    const double value = request.queryValue(QLatin1String(name)).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < low || value > high)
        throw ApiError(400, QLatin1String(code));
    return value;
}

// The counterpart of pvaNumber for whole numbers: "20.5" does not parse as an int and is refused,
// not rounded.
int pvaWhole(const Request &request, const char *name, int fallback, int low, int high, const char *code)
{
    if (!request.hasQuery(QLatin1String(name)))
        return fallback;
    bool ok = false;
    const int value = request.queryValue(QLatin1String(name)).trimmed().toInt(&ok);
    if (!ok || value < low || value > high)
        throw ApiError(400, QLatin1String(code));
    return value;
}

// The checked form of a request, shared by both scans. A sector of -1 means that no sector was
// chosen, and sort holds the bare field name, with its direction kept apart.
struct PvaQuery {
    PvaSettings settings;
    int sector = -1;
    QString sort = QStringLiteral("volumeRatio");
    bool descending = true;
    int limit = 50, offset = 0;
};

// Reads the parameters one after another and throws at the first bad one, so a request with
// several mistakes is told about the earliest in this order.
PvaQuery pvaQuery(MarketData &data, const Request &request, bool live)
{
    PvaQuery query;
    query.settings.period = pvaWhole(request, "period", 20, 5, 100, "invalid_period");
    query.settings.volMultiplier = pvaNumber(request, "volMultiplier", 1.5, 1, 20, "invalid_vol_multiplier");
    query.settings.minChangePct = pvaNumber(request, "minChangePct", 1.0, 0, 20, "invalid_min_change_pct");
    query.sector = scanparams::sectorByValue(data, request);
    QString sort = request.queryValue(QStringLiteral("sort"), query.sort).trimmed();
    if (live) {
        // The live scan takes the direction as a leading minus.
        query.descending = sort.startsWith(u'-');
        // Leaves the bare name for the check below: "-turnover" becomes "turnover" in descending
        // order, while a plain "turnover" ascends.
        if (query.descending)
            sort.remove(0, 1);
    } else {
        const QString direction = request.queryValue(QStringLiteral("direction"), QStringLiteral("desc")).trimmed();
        if (direction != QLatin1String("asc") && direction != QLatin1String("desc"))
            throw ApiError(400, QStringLiteral("invalid_direction"));
        query.descending = direction == QLatin1String("desc");
    }
    // Checked once the minus is gone. An unknown name must not get past here, since it would be
    // looked up as a row field and read as 0 in each row.
    if (!kPvaSortKeys.contains(sort))
        throw ApiError(400, QStringLiteral("invalid_sort"));
    query.sort = sort;
    query.limit = pvaWhole(request, "limit", 50, 1, kPvaLimitMax, "invalid_limit");
    query.offset = pvaWhole(request, "offset", 0, 0, 1 << 20, "invalid_offset");
    return query;
}

// Sends back the settings that were really used, fallbacks included. The direction is always its
// own field, also for the live scan, where it came in as a minus.
QJsonObject pvaParams(const PvaQuery &query)
{
    return {{QStringLiteral("period"), query.settings.period},
        {QStringLiteral("volMultiplier"), query.settings.volMultiplier},
        {QStringLiteral("minChangePct"), query.settings.minChangePct}, {QStringLiteral("sort"), query.sort},
        {QStringLiteral("direction"), query.descending ? QStringLiteral("desc") : QStringLiteral("asc")},
        {QStringLiteral("limit"), query.limit}, {QStringLiteral("offset"), query.offset}};
}

// Every stock's row on the day, by the query's settings and sector, in its sort.
std::vector<QJsonObject> pvaRows(MarketService &market, const ScanDay &day, const PvaQuery &query)
{
    MarketData &data = market.data();
    std::vector<QJsonObject> rows;
    for (int security = 0; security < int(data.universe().securities().size()); ++security) {
        if (!inScanSector(data, security, query.sector))
            continue;
        const BarsAsOf asOf = barsOnDay(market, security, day);
        // The day's volume is measured against the bars before it, so one bar more than the period
        // is needed: a period of 20 takes at least 21 bars.
        if (asOf.bars.size() <= std::size_t(query.settings.period))
            continue;
        const SignalSeries series(asOf.bars, data.days());
        rows.push_back(pvaRow(series, scanRowBase(data, security, asOf.quote()), asOf, query.settings));
    }
    const QString &key = query.sort;
    // Symbols are compared as text, the other keys as numbers. A number that is null or absent
    // reads as 0 and sorts there.
    std::stable_sort(rows.begin(), rows.end(), [&](const QJsonObject &a, const QJsonObject &b) {
        if (key == QLatin1String("symbol"))
            return query.descending ? a[key].toString() > b[key].toString() : a[key].toString() < b[key].toString();
        const double x = a[key].toDouble(), y = b[key].toDouble();
        if (x != y)
            return query.descending ? x > y : x < y;
        // Ties go by symbol from A to Z in both directions, so pages cut from the list do not
        // shift between equal rows.
        return a[QLatin1String("symbol")].toString() < b[QLatin1String("symbol")].toString();
    });
    return rows;
}

QJsonObject pvaCounts(const std::vector<QJsonObject> &rows)
{
    QJsonObject counts;
    // Starts each bucket at 0, so that one without stocks is still in the reply.
    for (const QString &bucket : kPvaBuckets)
        counts.insert(bucket, 0);
    for (const QJsonObject &row : rows) {
        const QString bucket = row[QLatin1String("bucket")].toString();
        counts.insert(bucket, counts[bucket].toInt() + 1);
    }
    return counts;
}

// Scans the market day, for one bucket or for all of them. "counts" covers the rows of every
// bucket, whereas "total" counts the rows left after the bucket filter, before paging.
QJsonObject pvaLiveScan(MarketService &market, const Request &request)
{
    const PvaQuery query = pvaQuery(market.data(), request, true);
    const QString bucket = request.queryValue(QStringLiteral("bucket")).trimmed();
    // An empty bucket parameter is refused as well; leaving the parameter out is the way to ask
    // for all buckets.
    if (request.hasQuery(QStringLiteral("bucket")) && !kPvaBuckets.contains(bucket))
        throw ApiError(400, QStringLiteral("invalid_bucket"));
    const std::vector<QJsonObject> rows = pvaRows(market, marketScanDay(market), query);
    std::vector<QJsonObject> kept;
    for (const QJsonObject &row : rows) {
        if (bucket.isEmpty() || row[QLatin1String("bucket")].toString() == bucket)
            kept.push_back(row);
    }
    const bool live = market.isOpen();
    // Outside the session the pace is 1, a full day. While the market is open it is the share that
    // sessionShare reports.
    QJsonObject reply {{QStringLiteral("live"), live},
        {QStringLiteral("asOfDate"), market.data().days().back().toString(Qt::ISODate)},
        {QStringLiteral("fetchedAt"), market.fetchedAt()},
        {QStringLiteral("sessionPace"), live ? round2dp(market.sessionShare()) : 1.0},
        {QStringLiteral("counts"), pvaCounts(rows)},
        {QStringLiteral("results"), scanPage(kept, query.offset, query.limit)},
        {QStringLiteral("total"), qsizetype(kept.size())}, {QStringLiteral("params"), pvaParams(query)}};
    if (!bucket.isEmpty())
        reply.insert(QStringLiteral("bucket"), bucket);
    return reply;
}

// Scans one finished day and returns a list for each bucket, where the live scan returns a single
// list.
QJsonObject pvaSettledScan(MarketService &market, const Request &request)
{
    MarketData &data = market.data();
    PvaQuery query = pvaQuery(data, request, false);
    const int lookback = pvaWhole(request, "lookbackDays", 60, 1, 250, "invalid_lookback_days");
    const AskedDay asked = askedDay(market, request);
    // A copy, because the day may move while the reply still states the requested one. If the
    // latest day has index 100 and the market is open, the scan runs on index 99; index 0 has no
    // day before it and stays.
    ScanDay day = asked.day;
    // The market day's session is no finished day until it closes.
    if (day.latest && market.isOpen() && day.index > 0)
        day = {day.index - 1, data.days()[std::size_t(day.index - 1)], false};
    const std::vector<QJsonObject> rows = pvaRows(market, day, query);
    QJsonObject lists;
    for (const QString &bucket : kPvaBuckets) {
        std::vector<QJsonObject> kept;
        for (const QJsonObject &row : rows) {
            if (row[QLatin1String("bucket")].toString() == bucket)
                kept.push_back(row);
        }
        // Offset and limit apply to each bucket by itself: an offset of 50 with a limit of 50
        // gives rows 51 to 100 of each list. "total" below counts the rows of all buckets
        // together.
        lists.insert(bucket, scanPage(kept, query.offset, query.limit));
    }
    QJsonObject params = pvaParams(query);
    params.insert(QStringLiteral("lookbackDays"), lookback);
    return {{QStringLiteral("live"), false}, {QStringLiteral("asOfDate"), day.date.toString(Qt::ISODate)},
        {QStringLiteral("date"), day.date.toString(Qt::ISODate)}, {QStringLiteral("requestedDate"), asked.requested},
        {QStringLiteral("fetchedAt"), market.fetchedAt()}, {QStringLiteral("counts"), pvaCounts(rows)},
        {QStringLiteral("lists"), lists}, {QStringLiteral("total"), qsizetype(rows.size())},
        {QStringLiteral("params"), params}};
}

// The defaults and most bounds repeat numbers written in pvaQuery and pvaSettledScan, so a change
// there has to be made here too. The largest limit is shared through kPvaLimitMax.
QJsonObject pvaDiscovery(MarketService &market)
{
    QJsonArray buckets;
    for (const QString &bucket : kPvaBuckets)
        buckets.append(bucket);
    return {{QStringLiteral("sectors"), scanSectors(market.data())},
        {QStringLiteral("defaults"),
            QJsonObject {{QStringLiteral("period"), 20}, {QStringLiteral("volMultiplier"), 1.5},
                {QStringLiteral("minChangePct"), 1.0}, {QStringLiteral("lookbackDays"), 60},
                {QStringLiteral("sort"), QStringLiteral("volumeRatio")},
                {QStringLiteral("direction"), QStringLiteral("desc")}, {QStringLiteral("limit"), 50}}},
        {QStringLiteral("sortKeys"), QJsonArray::fromStringList(kPvaSortKeys)}, {QStringLiteral("buckets"), buckets},
        {QStringLiteral("bounds"),
            QJsonObject {
                {QStringLiteral("period"), QJsonObject {{QStringLiteral("min"), 5}, {QStringLiteral("max"), 100}}},
                {QStringLiteral("volMultiplier"),
                    QJsonObject {{QStringLiteral("min"), 1}, {QStringLiteral("max"), 20}}},
                {QStringLiteral("minChangePct"), QJsonObject {{QStringLiteral("min"), 0}, {QStringLiteral("max"), 20}}},
                {QStringLiteral("limit"),
                    QJsonObject {{QStringLiteral("min"), 1}, {QStringLiteral("max"), kPvaLimitMax}}}}},
        {QStringLiteral("live"), market.isOpen()}};
}

} // namespace

void registerPvaScanRoutes(Server &server, MarketService &market)
{
    // Captured by value in the handlers, which call the service on each request; it must live as
    // long as they do.
    MarketService *m = &market;
    registerScanRoute(server, QStringLiteral("/api/pva/live/list"), [m](const Request &) { return pvaDiscovery(*m); });
    registerScanRoute(
        server, QStringLiteral("/api/pva/live/scan"), [m](const Request &r) { return pvaLiveScan(*m, r); });
    registerScanRoute(server, QStringLiteral("/api/pva/scan"), [m](const Request &r) { return pvaSettledScan(*m, r); });
}

} // namespace tessaron::standin
