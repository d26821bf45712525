/*
 * Serves two endpoints per concept: a discovery reply that describes the buckets, sorts and
 * defaults, and a scan that reads the daily candles of the securities and answers with a page of
 * rows. Both draw on the same table entry, so the choices advertised are the ones the scan checks
 * against. A scan turns the request into a query, then takes each security of the sector through
 * the concept's read, the trend filter, the bucket count, the bucket filter and the sort key. The
 * hits are then sorted, paged and wrapped in the reply.
 */
#include "standin/market/smcroutes.h"

#include "standin/core/apiroutes.h"
#include "standin/core/request.h"
#include "standin/market/chartbars.h"
#include "standin/market/marketservice.h"
#include "standin/market/scanroutes.h"
#include "standin/market/smcscans.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace tessaron::standin {

namespace {

// What sets one concept's endpoints apart from another's: the name of its bucket parameter with
// the values it takes, the optional fresh flag and the sorts. The sorts list must not be empty,
// since its front is used as the default.
struct SmcConceptInfo {
    SmcConcept kind;
    const char *bucketParam;
    QStringList buckets;
    const char *freshParam; // nullptr: none
    QStringList sorts; // the first is the default
};

const SmcConceptInfo &smcInfo(SmcConcept kind)
{
    static const SmcConceptInfo infos[] = {
        {SmcConcept::Structure, "event", {"BOS", "CHoCH", "rangeBreak"}, nullptr,
            {"barsSince", "distance", "ltp", "change"}},
        {SmcConcept::Liquidity, "side", {"buy", "sell"}, nullptr, {"nearestDistance", "touches", "ltp", "change"}},
        {SmcConcept::OrderBlocks, "kind", {"bullish", "bearish"}, "freshOnly",
            {"nearestDistance", "impulse", "ltp", "change"}},
        {SmcConcept::Fvg, "kind", {"bullish", "bearish"}, "unfilledOnly", {"nearestDistance", "gap", "ltp", "change"}},
        {SmcConcept::Zones, "type", {"demand", "supply"}, "freshOnly", {"nearestDistance", "width", "ltp", "change"}},
        {SmcConcept::FalseBreakout, "kind", {"bullish", "bearish"}, nullptr, {"barsAgo", "pierce", "ltp", "change"}},
        {SmcConcept::Sweep, "kind", {"bullish", "bearish"}, nullptr,
            {"barsAgo", "wickFrac", "pierce", "ltp", "change"}},
    };
    // The enum value is the index, so the entries must stand in the order of SmcConcept; a new
    // concept needs its entry at the matching place.
    return infos[int(kind)];
}

// The biases the structure tab offers; a bias keeps the rows of its trend.
// The trend words themselves are taken too.
const QStringList kSmcBiases {QStringLiteral("bullish"), QStringLiteral("bearish")};
const QStringList kSmcBiasFilters {QStringLiteral("bullish"), QStringLiteral("bearish"), QStringLiteral("up"),
    QStringLiteral("down"), QStringLiteral("sideways")};

// Puts a bias into the words of a row's "trend" field: "bullish" becomes "up". Trend words pass
// through unchanged, and so does an empty bias, which later means no filter.
QString smcTrendOfBias(const QString &bias)
{
    if (bias == QLatin1String("bullish"))
        return QStringLiteral("up");
    if (bias == QLatin1String("bearish"))
        return QStringLiteral("down");
    return bias;
}
// Used by the scan and by the discovery reply, so the defaults announced stay the defaults
// applied.
constexpr int kSmcDefaultLookback = 90, kSmcDefaultLimit = 50;

// One scan request after reading. An empty bucket or bias filters nothing, and bias already holds
// a trend word rather than the word sent.
struct SmcQueryRead {
    int sector = -1;
    QString bucket, bias, sort, direction = QStringLiteral("asc");
    int lookback = kSmcDefaultLookback, limit = kSmcDefaultLimit, offset = 0;
    bool fresh = false;
};

SmcQueryRead smcQueryOf(const MarketData &data, const SmcConceptInfo &info, const Request &request)
{
    SmcQueryRead query;
    query.sector = scanparams::sector(data, request);
    query.bucket = scanparams::choice(request, QLatin1String(info.bucketParam), info.buckets, {});
    // Only the structure concept reads a bias; elsewhere it stays empty and the trend filter in
    // smcScan is skipped.
    if (info.kind == SmcConcept::Structure)
        query.bias = smcTrendOfBias(scanparams::choice(request, QStringLiteral("bias"), kSmcBiasFilters, {}));
    query.sort = scanparams::choice(request, QStringLiteral("sort"), info.sorts, info.sorts.front());
    query.direction = scanparams::choice(
        request, QStringLiteral("direction"), {QStringLiteral("asc"), QStringLiteral("desc")}, query.direction);
    query.lookback = scanparams::whole(request, QStringLiteral("lookbackDays"), query.lookback, 20, 250);
    if (info.freshParam)
        query.fresh = scanparams::flag(request, QLatin1String(info.freshParam), false);
    query.limit = scanparams::whole(request, QStringLiteral("limit"), query.limit, 1, 200);
    query.offset = scanparams::whole(request, QStringLiteral("offset"), 0, 0, 1000000);
    return query;
}

// The size of an item's distance whichever side of the price it lies on, or -1 if there is none.
// As a real distance cannot be negative, callers test the sign to see whether the item exists.
double smcAbsDistance(const QJsonValue &item)
{
    const QJsonValue distance = item[QLatin1String("distancePct")];
    return distance.isDouble() ? std::abs(distance.toDouble()) : -1;
}

// The nearer of two maps, the first on a tie, as the app reads a row's class.
QString smcNearer(const QJsonObject &row, const char *first, const char *second, const char *firstKey,
    const char *secondKey, const char *list)
{
    const double a = smcAbsDistance(row.value(QLatin1String(first))),
                 b = smcAbsDistance(row.value(QLatin1String(second)));
    // With 1.2 against -0.8 the sizes are 1.2 and 0.8, so the second key wins; if only one side
    // has a distance, that side wins.
    if (a >= 0 && (b < 0 || a <= b))
        return QLatin1String(firstKey);
    if (b >= 0)
        return QLatin1String(secondKey);
    // Neither side has a distance, so the first listed item decides by its own "kind" or, lacking
    // that, its "type". An empty list falls back to the first key.
    const QJsonArray items = row.value(QLatin1String(list)).toArray();
    if (items.isEmpty())
        return QLatin1String(firstKey);
    const QJsonObject item = items.first().toObject();
    return item.contains(QLatin1String("kind")) ? item.value(QLatin1String("kind")).toString()
                                                : item.value(QLatin1String("type")).toString();
}

// Names the class a row is counted and filtered under. The keys given here must match the
// concept's buckets in smcInfo, or the row would be counted under a name the discovery reply does
// not list.
QString smcBucketOf(SmcConcept kind, const QJsonObject &row)
{
    switch (kind) {
    case SmcConcept::Structure: return row.value(QLatin1String("event")).toString();
    case SmcConcept::Liquidity: return smcNearer(row, "nearestBuy", "nearestSell", "buy", "sell", "pools");
    case SmcConcept::OrderBlocks:
        return smcNearer(row, "nearestBullish", "nearestBearish", "bullish", "bearish", "orderBlocks");
    case SmcConcept::Fvg:
        return smcNearer(row, "nearestUnfilledBelow", "nearestUnfilledAbove", "bullish", "bearish", "fvgs");
    case SmcConcept::Zones: return smcNearer(row, "nearestDemand", "nearestSupply", "demand", "supply", "zones");
    case SmcConcept::FalseBreakout:
    case SmcConcept::Sweep: return row.value(QLatin1String("latest"))[QLatin1String("kind")].toString();
    }
    return {};
}

// The map a row's figures come from: its class's nearest item, or the latest event.
QJsonObject smcFocus(SmcConcept kind, const QJsonObject &row, const QString &bucket)
{
    // Any bucket other than the bearish key takes the first map, so the key passed must be spelled
    // as smcBucketOf returns it. A map that is absent comes back as an empty object.
    const auto pick = [&](const char *bullish, const char *bearish, const char *bearishKey) {
        return row.value(QLatin1String(bucket == QLatin1String(bearishKey) ? bearish : bullish)).toObject();
    };
    switch (kind) {
    case SmcConcept::Structure: return row;
    case SmcConcept::Liquidity: return pick("nearestBuy", "nearestSell", "sell");
    case SmcConcept::OrderBlocks: return pick("nearestBullish", "nearestBearish", "bearish");
    case SmcConcept::Fvg: return pick("nearestUnfilledBelow", "nearestUnfilledAbove", "bearish");
    case SmcConcept::Zones: return pick("nearestDemand", "nearestSupply", "supply");
    case SmcConcept::FalseBreakout:
    case SmcConcept::Sweep: return row.value(QLatin1String("latest")).toObject();
    }
    return {};
}

// Price and change come from the row, as does the bar count since a break; the other figures come
// from the focus, the item that decided the row's class. For the structure concept the focus is
// the row itself. A field that is absent reads as 0.
double smcSortValue(const QString &sort, const QJsonObject &row, const QJsonObject &focus)
{
    const auto num
        = [](const QJsonObject &object, const char *key) { return object.value(QLatin1String(key)).toDouble(); };
    if (sort == QLatin1String("ltp"))
        return num(row, "ltp");
    if (sort == QLatin1String("change"))
        return num(row, "changePct");
    if (sort == QLatin1String("barsSince"))
        return num(row, "barsSinceBreak");
    // Ranked by size, so an item 3% below the price and one 3% above it are equally near.
    if (sort == QLatin1String("distance") || sort == QLatin1String("nearestDistance"))
        return std::abs(num(focus, "distancePct"));
    static const std::pair<const char *, const char *> fields[]
        = {{"touches", "touches"}, {"impulse", "impulsePct"}, {"gap", "gapPct"}, {"width", "widthPct"},
            {"barsAgo", "barsAgo"}, {"pierce", "piercePct"}, {"wickFrac", "wickFrac"}};
    // Pairs the sort's public name with the field that holds it, for instance "gap" with "gapPct".
    // A sort added to smcInfo needs a pair here or a branch above, otherwise each row gets the key
    // 0 and the order falls to the symbol.
    for (const auto &[key, field] : fields) {
        if (sort == QLatin1String(key))
            return num(focus, field);
    }
    return 0;
}

QJsonObject smcScan(MarketService &market, SmcConcept kind, const Request &request)
{
    MarketData &data = market.data();
    const SmcConceptInfo &info = smcInfo(kind);
    const SmcQueryRead query = smcQueryOf(data, info, request);
    struct Hit {
        double key;
        QString bucket;
        QJsonObject row;
    };
    std::vector<Hit> hits;
    QJsonObject counts;
    // Every bucket starts at 0 so that one without hits still appears in the reply.
    for (const QString &bucket : info.buckets)
        counts.insert(bucket, 0);
    QDate asOf;
    for (int security = 0; security < int(data.universe().securities().size()); ++security) {
        if (!inScanSector(data, security, query.sector))
            continue;
        // The candles the chart shows now, over the lookback.
        std::vector<ChartBar> bars = chartBars(market, security, ChartPeriod::Day);
        // Cut before the read, so that the concept sees nothing older than the lookback: of 400
        // bars with a lookback of 90, the last 90 remain.
        if (bars.size() > std::size_t(query.lookback))
            bars.erase(bars.begin(), bars.end() - query.lookback);
        // Needs at least one bar. The reply's date is that of the last security looked at in the
        // sector, whether or not it gave a hit; with no security in the sector it is an empty
        // string.
        asOf = bars.back().day;
        const std::optional<QJsonObject> read = smcRead(kind, bars, query.fresh);
        if (!read)
            continue;
        if (!query.bias.isEmpty() && read->value(QLatin1String("trend")).toString() != query.bias)
            continue;
        QJsonObject row = scanRowBase(data, security, market.quote(security));
        // Fields of the read replace base fields of the same name. The merge has to come before
        // the bucket and the sort key, which are both taken from the combined row.
        for (auto field = read->begin(); field != read->end(); ++field)
            row.insert(field.key(), field.value());
        const QString bucket = smcBucketOf(kind, row);
        // Counted after the bias filter but before the bucket filter, so the counts cover all
        // buckets even when one is chosen. With 12 "buy" and 8 "sell" rows, asking for "buy" still
        // reports both numbers, while "total" is 12.
        counts.insert(bucket, counts.value(bucket).toInt() + 1);
        if (!query.bucket.isEmpty() && bucket != query.bucket)
            continue;
        // The key has to be worked out before the row is moved into the hit.
        const double key = smcSortValue(query.sort, row, smcFocus(kind, row, bucket));
        hits.push_back({key, bucket, std::move(row)});
    }
    const bool descending = query.direction == QLatin1String("desc");
    std::sort(hits.begin(), hits.end(), [descending](const Hit &a, const Hit &b) {
        if (a.key != b.key)
            return descending ? a.key > b.key : a.key < b.key;
        // Equal keys go by symbol, ascending in both directions. std::sort does not keep the order
        // of equal elements, so without this rows could change places between one page and the
        // next.
        return a.row.value(QLatin1String("symbol")).toString() < b.row.value(QLatin1String("symbol")).toString();
    });
    std::vector<QJsonObject> rows;
    for (const Hit &hit : hits)
        rows.push_back(hit.row);
    const QJsonArray page = scanPage(rows, query.offset, query.limit);
    QJsonObject reply {{QStringLiteral("concept"), smcSegments()[int(kind)]},
        {QStringLiteral("date"), asOf.toString(Qt::ISODate)}, {QStringLiteral("counts"), counts},
        {QStringLiteral("total"), int(rows.size())}, {QStringLiteral("limit"), query.limit},
        {QStringLiteral("offset"), query.offset}, {QStringLiteral("live"), market.isOpen()},
        {QStringLiteral("fetchedAt"), market.fetchedAt()}};
    if (kind != SmcConcept::Structure) {
        reply.insert(QStringLiteral("results"), page);
        return reply;
    }
    // The structure reply lists its rows by event, each list in the sort's order.
    QJsonObject lists;
    for (const QString &bucket : info.buckets)
        lists.insert(bucket, QJsonArray());
    // Only the page is split, so limit and offset apply to the events together: a page of 50 may
    // hold 40 rows of one event and 10 of another.
    for (const QJsonValue row : page) {
        const QString event = row[QLatin1String("event")].toString();
        // value() hands back a copy, so the extended list must be inserted again.
        QJsonArray list = lists.value(event).toArray();
        list.append(row);
        lists.insert(event, list);
    }
    reply.insert(QStringLiteral("lists"), lists);
    return reply;
}

// Describes a concept's scan so that a client can build its filters from the reply. "freshParam"
// and "biases" are sent only where the scan reads them, and the default sort is the same front
// entry that smcQueryOf falls back to.
QJsonObject smcDiscovery(MarketService &market, SmcConcept kind)
{
    const SmcConceptInfo &info = smcInfo(kind);
    QJsonObject reply {{QStringLiteral("concept"), smcSegments()[int(kind)]},
        {QStringLiteral("sectors"), scanSectors(market.data())},
        {QStringLiteral("buckets"), QJsonArray::fromStringList(info.buckets)},
        {QStringLiteral("bucketParam"), QLatin1String(info.bucketParam)},
        {QStringLiteral("sorts"), QJsonArray::fromStringList(info.sorts)},
        {QStringLiteral("defaults"),
            QJsonObject {{QStringLiteral("sort"), info.sorts.front()},
                {QStringLiteral("direction"), QStringLiteral("asc")},
                {QStringLiteral("lookbackDays"), kSmcDefaultLookback}, {QStringLiteral("limit"), kSmcDefaultLimit}}}};
    if (info.freshParam)
        reply.insert(QStringLiteral("freshParam"), QLatin1String(info.freshParam));
    if (kind == SmcConcept::Structure)
        reply.insert(QStringLiteral("biases"), QJsonArray::fromStringList(kSmcBiases));
    return reply;
}

} // namespace

void registerSmcScanRoutes(Server &server, MarketService &market)
{
    // The handlers keep this pointer, so the market service must live as long as the routes can be
    // called.
    MarketService *m = &market;
    for (int i = 0; i < smcSegments().size(); ++i) {
        // The position of a segment is taken as the concept, so smcSegments() must follow the
        // order of the enum and have no more entries than the table in smcInfo.
        const auto kind = SmcConcept(i);
        const QString base = QStringLiteral("/api/smc/") + smcSegments()[i];
        registerScanRoute(
            server, base + QStringLiteral("/list"), [m, kind](const Request &) { return smcDiscovery(*m, kind); });
        registerScanRoute(
            server, base + QStringLiteral("/scan"), [m, kind](const Request &r) { return smcScan(*m, kind, r); });
    }
}

} // namespace tessaron::standin
