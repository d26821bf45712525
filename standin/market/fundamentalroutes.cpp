/*
 * Filters, sorts and pages the stocks by their filed fundamentals at the current price, and also
 * answers for a single stock and describes the parameters the scan takes. One table of metrics and
 * their range parameters drives the parsing, the sort keys and the description, so the three
 * agree. The scan checks its whole request before it reads any stock, then drops those without a
 * filing or outside a bound, sorts what is left and cuts out the page.
 */
#include "standin/market/fundamentalroutes.h"

#include "standin/core/apiroutes.h"
#include "standin/core/request.h"
#include "standin/market/marketdata.h"
#include "standin/market/marketservice.h"
#include "standin/market/scanroutes.h"
#include "standin/market/stockfundamentals.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace tessaron::standin {

namespace {

// The metric is the key given to fundamentalMetric and offered for sorting; min and max are query
// parameter names, which also serve as keys in the echoed params.
struct FundamentalRangeParam {
    const char *metric, *min, *max;
};
// A new row here adds a filter, a sort key and a discovery entry at once, so its metric must be
// one that fundamentalMetric can read. "mcap" has to stay, being the default sort.
const FundamentalRangeParam kFundamentalRanges[] = {
    {"eps", "epsMin", "epsMax"},
    {"pe", "peMin", "peMax"},
    {"pb", "pbMin", "pbMax"},
    {"bvps", "bvpsMin", "bvpsMax"},
    {"mcap", "mcapMin", "mcapMax"},
    {"netProfitAnnual", "npMin", "npMax"},
    {"listedShares", "listedSharesMin", "listedSharesMax"},
    {"floatedShares", "floatedSharesMin", "floatedSharesMax"},
};
// Shared by the scan's check and the bounds that discovery reports. The default limit of 50 is
// written out in both places and has to change in both.
constexpr int kFundamentalLimitMax = 500;

QStringList fundamentalMetricKeys()
{
    QStringList keys;
    for (const FundamentalRangeParam &range : kFundamentalRanges)
        keys.append(QLatin1String(range.metric));
    return keys;
}

// One range in force. An unset side is open, and the scan stores a bound only if at least one side
// is set.
struct FundamentalBound {
    QString metric;
    std::optional<double> min, max;
};

std::optional<double> boundValue(const Request &request, const char *name)
{
    if (!request.hasQuery(QLatin1String(name)))
        return std::nullopt;
    QString text = request.queryValue(QLatin1String(name)).trimmed();
    text.remove(u',');
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        throw ApiError(400, QStringLiteral("invalid_range"));
    return value;
}

QJsonObject fundamentalScan(MarketService &market, const Request &request)
{
    MarketData &data = market.data();
    // A negative index stands for all sectors: it is echoed as null and switches off the sector
    // test in the loop.
    const int sector = scanparams::sector(data, request);
    const QString sort
        = scanparams::choice(request, QStringLiteral("sort"), fundamentalMetricKeys(), QStringLiteral("mcap"));
    const QString direction = scanparams::choice(
        request, QStringLiteral("direction"), {QStringLiteral("asc"), QStringLiteral("desc")}, QStringLiteral("desc"));
    const int limit = scanparams::whole(request, QStringLiteral("limit"), 50, 1, kFundamentalLimitMax);
    const int offset = scanparams::whole(request, QStringLiteral("offset"), 0, 0, 1 << 20);
    std::vector<FundamentalBound> bounds;
    QJsonObject params {{QStringLiteral("sector"),
                            sector >= 0 ? QJsonValue(data.universe().sectors()[std::size_t(sector)].slug)
                                        : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("sort"), sort}, {QStringLiteral("direction"), direction}, {QStringLiteral("limit"), limit},
        {QStringLiteral("offset"), offset}};
    for (const FundamentalRangeParam &range : kFundamentalRanges) {
        FundamentalBound bound {
            QLatin1String(range.metric), boundValue(request, range.min), boundValue(request, range.max)};
        // Equal ends are allowed and match that one value; epsMin=10 with epsMax=5 is refused.
        if (bound.min && bound.max && *bound.min > *bound.max)
            throw ApiError(400, QStringLiteral("invalid_range"));
        if (bound.min)
            params.insert(QLatin1String(range.min), *bound.min);
        if (bound.max)
            params.insert(QLatin1String(range.max), *bound.max);
        // Ranges with neither side set must stay out of the list, since a stock lacking a listed
        // metric is rejected.
        if (bound.min || bound.max)
            bounds.push_back(bound);
    }
    const QDate day = data.days().back();
    // The key is the sort metric before it goes into JSON, empty when the stock has no such value.
    struct Row {
        QJsonObject json;
        std::optional<double> key;
    };
    std::vector<Row> rows;
    int hidden = 0;
    for (int security = 0; security < int(data.universe().securities().size()); ++security) {
        if (sector >= 0 && data.universe().securities()[std::size_t(security)].sector != sector)
            continue;
        const StockFundamentals figures = stockFundamentals(data, security, market.quote(security).ltp, day);
        // Counted after the sector test but before the bounds, so hiddenNoFiling does not change
        // with the ranges asked.
        if (!figures.filed) {
            ++hidden;
            continue;
        }
        // Both ends are inclusive and a missing value fails. With no bounds at all, all_of is true
        // and each filed stock passes.
        const bool within = std::all_of(bounds.begin(), bounds.end(), [&](const FundamentalBound &bound) {
            const std::optional<double> value = fundamentalMetric(figures, bound.metric);
            return value && (!bound.min || *value >= *bound.min) && (!bound.max || *value <= *bound.max);
        });
        if (within)
            rows.push_back({fundamentalRow(data, security, figures), fundamentalMetric(figures, sort)});
    }
    const bool descending = direction == QLatin1String("desc");
    // Stocks without the sort's value come last either way.
    std::stable_sort(rows.begin(), rows.end(), [&](const Row &a, const Row &b) {
        // Keys of 5, none and 9 come out as 9, 5, none descending and 5, 9, none ascending. Once
        // this test is passed, both keys are set or both are empty, so checking a.key alone is
        // enough before reading the two.
        if (a.key.has_value() != b.key.has_value())
            return a.key.has_value();
        if (a.key && *a.key != *b.key)
            return descending ? *a.key > *b.key : *a.key < *b.key;
        // Equal or missing keys fall back to the symbol, ascending in both directions, which keeps
        // the order of ties fixed from one page request to the next.
        return a.json[QLatin1String("symbol")].toString() < b.json[QLatin1String("symbol")].toString();
    });
    QJsonArray results;
    // With 120 matches, offset 100 and limit 50, the page holds the last 20 and total still says
    // 120. An offset past the end gives an empty page, not an error.
    for (std::size_t i = std::size_t(offset); i < rows.size() && results.size() < limit; ++i)
        results.append(rows[i].json);
    return {{QStringLiteral("date"), day.toString(Qt::ISODate)}, {QStringLiteral("params"), params},
        {QStringLiteral("meta"),
            QJsonObject {{QStringLiteral("total"), qsizetype(rows.size())}, {QStringLiteral("hiddenNoFiling"), hidden},
                {QStringLiteral("returned"), results.size()}}},
        {QStringLiteral("results"), results}, {QStringLiteral("fetchedAt"), market.fetchedAt()}};
}

// Uses the same row builder and price as the scan, but does not test filed, so a stock the scan
// hides still gets a row here.
QJsonObject fundamentalSymbol(MarketService &market, const Request &request)
{
    MarketData &data = market.data();
    const int security = scanSecurity(market, request.param(QStringLiteral("symbol")));
    QJsonObject row = fundamentalRow(
        data, security, stockFundamentals(data, security, market.quote(security).ltp, data.days().back()));
    row.insert(QStringLiteral("date"), data.days().back().toString(Qt::ISODate));
    return row;
}

QJsonObject fundamentalDiscovery(MarketService &market)
{
    QJsonArray sectors, ranges;
    for (const MarketSector &sector : market.data().universe().sectors()) {
        // Sectors without a slug are left out, the slug being what the scan echoes for a chosen
        // sector.
        if (!sector.slug.isEmpty())
            sectors.append(QJsonObject {{QStringLiteral("slug"), sector.slug},
                {QStringLiteral("displayName"), sector.name}, {QStringLiteral("metadataSector"), sector.name}});
    }
    for (const FundamentalRangeParam &range : kFundamentalRanges)
        ranges.append(QJsonObject {{QStringLiteral("metric"), QLatin1String(range.metric)},
            {QStringLiteral("min"), QLatin1String(range.min)}, {QStringLiteral("max"), QLatin1String(range.max)}});
    const QJsonArray keys = QJsonArray::fromStringList(fundamentalMetricKeys());
    return {{QStringLiteral("metrics"), keys}, {QStringLiteral("sortKeys"), keys},
        {QStringLiteral("sortDirections"), QJsonArray {QStringLiteral("asc"), QStringLiteral("desc")}},
        {QStringLiteral("defaults"),
            QJsonObject {{QStringLiteral("sort"), QStringLiteral("mcap")},
                {QStringLiteral("direction"), QStringLiteral("desc")}, {QStringLiteral("limit"), 50}}},
        {QStringLiteral("bounds"),
            QJsonObject {{QStringLiteral("limit"),
                QJsonObject {{QStringLiteral("min"), 1}, {QStringLiteral("max"), kFundamentalLimitMax}}}}},
        {QStringLiteral("sectors"), sectors}, {QStringLiteral("rangeParams"), ranges},
        {QStringLiteral("notes"),
            QJsonObject {{QStringLiteral("price"), QStringLiteral("Ratios are at the last traded price.")},
                {QStringLiteral("hiddenNoFiling"), QStringLiteral("Debentures file no per-share figures.")}}}};
}

} // namespace

// The handlers keep a bare pointer to the market, so it must outlive the routes registered on the
// server.
void registerFundamentalRoutes(Server &server, MarketService &market)
{
    MarketService *m = &market;
    registerScanRoute(
        server, QStringLiteral("/api/fundamental/list"), [m](const Request &) { return fundamentalDiscovery(*m); });
    registerScanRoute(
        server, QStringLiteral("/api/fundamental/scan"), [m](const Request &r) { return fundamentalScan(*m, r); });
    registerScanRoute(server, QStringLiteral("/api/fundamental/symbol/{symbol}"),
        [m](const Request &r) { return fundamentalSymbol(*m, r); });
}

} // namespace tessaron::standin
