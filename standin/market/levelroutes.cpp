/*
 * Answers the list, scan and single-stock requests for four kinds of stock screen: pivot points,
 * capitalisation, Fibonacci levels, and support and resistance. A scan turns the request into a
 * query, builds a JSON row for one security after another, drops the rows that do not match, then
 * sorts what is left and cuts one page from it. The row is the shared currency: filters and sort
 * keys are mostly read back from its fields by name, so renaming a field also changes filtering
 * and ordering. Single-stock requests reuse the row builders of the scans but skip their match
 * filters. Nothing is kept here between requests except constant key lists; the handlers reach all
 * market data through the one MarketService they were registered with.
 */
#include "standin/market/levelroutes.h"

#include "standin/core/apiroutes.h"
#include "standin/core/request.h"
#include "standin/market/levelscans.h"
#include "standin/market/marketservice.h"
#include "standin/market/scanbars.h"
#include "standin/market/scanroutes.h"
#include "standin/market/signalextras.h"
#include "standin/market/signalseries.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <optional>

namespace tessaron::standin {

namespace {

// The default limit is used when a request is parsed and is also published by the list replies, so
// what clients are told and what they get stay the same.
constexpr int kLevelDefaultLimit = 50;
constexpr int kLevelMaxLimit = 500;
constexpr double kPivotDefaultProximity = 0.01;
constexpr double kFibDefaultTolerance = 0.005;
// In the text form a request would use, because fibQueryOf parses the default through the same
// path as a value sent by the client: "min20" becomes a minimum swing of 20.
const char *const kFibDefaultSwingSize = "min20";

// ---- Shared by the four kinds

struct LevelPaging {
    QString sort;
    bool descending = false;
    int limit = kLevelDefaultLimit;
    int offset = 0;
};

// The sort keys and defaults come from the caller because they differ by kind, while limit (1 to
// 500) and offset (0 to 1000000) are the same for all four. An empty default direction is not
// "desc", so it means ascending.
LevelPaging levelPaging(
    const Request &request, const QStringList &sortKeys, const QString &sort, const QString &direction)
{
    LevelPaging paging;
    paging.sort = scanparams::choice(request, QStringLiteral("sort"), sortKeys, sort);
    paging.descending = scanparams::choice(request, QStringLiteral("direction"),
                            {QStringLiteral("asc"), QStringLiteral("desc")}, direction)
        == QLatin1String("desc");
    paging.limit = scanparams::whole(request, QStringLiteral("limit"), kLevelDefaultLimit, 1, kLevelMaxLimit);
    paging.offset = scanparams::whole(request, QStringLiteral("offset"), 0, 0, 1000000);
    return paging;
}

// A matching row and the value it is ordered by.
struct LevelRow {
    QJsonObject json;
    // Not used when sorting by symbol; callers may then put any number here.
    double key = 0;
};

// Ordered by key (or by symbol for the "symbol" sort), ties by symbol.
std::vector<QJsonObject> orderedRows(std::vector<LevelRow> rows, const LevelPaging &paging)
{
    // The direction turns the symbol order round only when symbol is the chosen sort. As a
    // tie-break the symbol always ascends: with changePct descending, AAA and BBB both at 1.5
    // still come out as AAA, BBB.
    const bool bySymbol = paging.sort == QLatin1String("symbol");
    const auto symbolOf = [](const LevelRow &row) { return row.json.value(QStringLiteral("symbol")).toString(); };
    // std::sort does not keep equal elements in place, so the tie-break by symbol is what makes
    // the order repeatable. Without it a row could show up on two pages, or on none, when a client
    // asks for one page after another. Keys must not be NaN, which has no place in this ordering.
    std::sort(rows.begin(), rows.end(), [&](const LevelRow &a, const LevelRow &b) {
        if (!bySymbol && a.key != b.key)
            return paging.descending ? a.key > b.key : a.key < b.key;
        const int bySymbols = symbolOf(a).compare(symbolOf(b));
        return bySymbol && paging.descending ? bySymbols > 0 : bySymbols < 0;
    });
    std::vector<QJsonObject> ordered;
    ordered.reserve(rows.size());
    // The objects can be moved out only now, since the comparison above reads the symbol from
    // them.
    for (LevelRow &row : rows)
        ordered.push_back(std::move(row.json));
    return ordered;
}

// Wraps sorted rows in the reply the scans share. It expects the full set of matches, not a page,
// because the total is taken from it.
QJsonObject levelReply(MarketService &market, const std::vector<QJsonObject> &rows, const LevelPaging &paging,
    QJsonObject meta, const ScanDay &day)
{
    // Counted before the page is cut: with 120 matches, limit 50 and offset 100, the total is 120
    // while the page holds the last 20.
    meta.insert(QStringLiteral("total"), qint64(rows.size()));
    meta.insert(QStringLiteral("limit"), paging.limit);
    meta.insert(QStringLiteral("offset"), paging.offset);
    const QString date = day.date.toString(Qt::ISODate);
    // Both date fields carry the same day. "live" starts as false here, and pivotScan overwrites
    // it for the live scan, since inserting an existing key into a QJsonObject replaces its value.
    return {{QStringLiteral("meta"), meta}, {QStringLiteral("results"), scanPage(rows, paging.offset, paging.limit)},
        {QStringLiteral("date"), date}, {QStringLiteral("asOfDate"), date}, {QStringLiteral("live"), false},
        {QStringLiteral("fetchedAt"), market.fetchedAt()}};
}

// Joins the bars with the market's list of days, which lets the series turn a bar position into a
// date, as the swing and touch dates below need.
SignalSeries seriesOn(MarketService &market, const BarsAsOf &asOf)
{
    return SignalSeries(asOf.bars, market.data().days());
}

QJsonArray doubleArray(const std::vector<double> &values)
{
    QJsonArray array;
    for (const double value : values)
        array.append(value);
    return array;
}

// ---- Pivot points

struct PivotQuery {
    // The initial values stand only until pivotQueryOf has read the request; it assigns every
    // field.
    PivotMethod method = PivotMethod::Standard;
    QString timeframe;
    ChartPeriod period = ChartPeriod::Month;
    QString signal; // empty: every stock
    QString level; // empty: any nearest level
    double proximity = kPivotDefaultProximity;
    int sector = -1;
};

// Shared by the scans and the single-stock request, so the same values are accepted by both. For
// the live scan a "timeframe" parameter is not looked at.
PivotQuery pivotQueryOf(const MarketData &data, const Request &request, bool live)
{
    PivotQuery query;
    // The result is dereferenced without a test, so pivotMethodOf must know every name in
    // pivotMethodKeys. The first of those keys is the default.
    query.method = *pivotMethodOf(
        scanparams::choice(request, QStringLiteral("method"), pivotMethodKeys(), pivotMethodKeys().first()));
    // The live scan reads the session against the day before's levels.
    query.timeframe = live
        ? QStringLiteral("1D")
        : scanparams::choice(request, QStringLiteral("timeframe"),
            {QStringLiteral("1D"), QStringLiteral("1W"), QStringLiteral("1M")}, QLatin1String(kDefaultPivotTimeframe));
    // The same rule holds here: a timeframe added to the choices above must also be known to
    // pivotPeriodOf.
    query.period = *pivotPeriodOf(query.timeframe);
    // These names are also the names of boolean row fields, which pivotMatches looks up directly.
    // A signal without a field of the same name would match no row.
    query.signal = scanparams::choice(request, QStringLiteral("signal"),
        {QString(), QStringLiteral("near"), QStringLiteral("breakout"), QStringLiteral("breakdown")}, {});
    // The key list is copied before the empty choice is added, so the shared list stays as it is.
    query.level = scanparams::choice(request, QStringLiteral("level"), QStringList(pivotLevelKeys()) << QString(), {});
    query.proximity = scanparams::number(request, QStringLiteral("proximity"), kPivotDefaultProximity, 0.0001, 0.2);
    query.sector = scanparams::sector(data, request);
    return query;
}

// Builds the full pivot row whatever signal or level was asked for; those filters belong to
// pivotMatches. An empty result means the bars gave no source period to compute levels from: a
// scan skips the stock, the single-stock request answers 404.
std::optional<QJsonObject> pivotRowOf(MarketService &market, int security, const PivotQuery &query)
{
    const ScanBars bars = scanBars(market, security, query.period, true);
    const std::optional<PivotSource> source = pivotSource(bars.bars, market.data().days());
    if (!source)
        return std::nullopt;
    // The price comes from the same bars as the levels, so the distance compares two values from
    // one set of data.
    const Quote quote = bars.quote();
    const PivotLevelList levels = pivotLevels(query.method, *source);
    const PivotPosition position = pivotPosition(levels, quote.ltp, query.proximity);
    QJsonObject row = scanRowBase(market.data(), security, quote);
    row.insert(QStringLiteral("levels"), pivotLevelsJson(levels));
    row.insert(QStringLiteral("nearestLevel"), position.nearest);
    row.insert(QStringLiteral("distancePct"), position.distance);
    row.insert(QStringLiteral("zone"), position.zone);
    row.insert(QStringLiteral("breakout"), position.breakout);
    row.insert(QStringLiteral("breakdown"), position.breakdown);
    row.insert(QStringLiteral("near"), position.near);
    // The enum value is used as a position in the key list, so PivotMethod and pivotMethodKeys
    // must keep the same order.
    row.insert(QStringLiteral("method"), pivotMethodKeys()[qsizetype(query.method)]);
    row.insert(QStringLiteral("timeframe"), query.timeframe);
    // The first and last day of the period the levels were computed from, so that a client can
    // show where they come from.
    row.insert(QStringLiteral("sourceFrom"), source->from.toString(Qt::ISODate));
    row.insert(QStringLiteral("sourceTo"), source->to.toString(Qt::ISODate));
    return row;
}

bool pivotMatches(const QJsonObject &row, const PivotQuery &query)
{
    // An empty signal or level lets the row through, and both tests must pass when both are set.
    // For example, "near" with a level keeps only rows whose near flag is true and whose nearest
    // level is that one.
    if (!query.signal.isEmpty() && !row.value(query.signal).toBool())
        return false;
    return query.level.isEmpty() || row.value(QStringLiteral("nearestLevel")).toString() == query.level;
}

// One routine for both pivot scans; the flag changes the timeframe, the "live" field and the added
// "basedOn" day.
QJsonObject pivotScan(MarketService &market, const Request &request, bool live)
{
    MarketData &data = market.data();
    const PivotQuery query = pivotQueryOf(data, request, live);
    // Distance is the only order offered, and the empty default direction puts the stocks closest
    // to a level first.
    const LevelPaging paging = levelPaging(request, {QStringLiteral("distance")}, QStringLiteral("distance"), {});
    std::vector<LevelRow> rows;
    // A security is known throughout by its position in this list, so the loop counter can be
    // passed straight to the row builders.
    for (int security = 0; security < int(data.universe().securities().size()); ++security) {
        if (!inScanSector(data, security, query.sector))
            continue;
        const std::optional<QJsonObject> row = pivotRowOf(market, security, query);
        if (row && pivotMatches(*row, query))
            rows.push_back({*row, row->value(QStringLiteral("distancePct")).toDouble()});
    }
    const QJsonObject meta {{QStringLiteral("method"), pivotMethodKeys()[qsizetype(query.method)]},
        {QStringLiteral("timeframe"), query.timeframe}, {QStringLiteral("signal"), query.signal},
        {QStringLiteral("level"), query.level}, {QStringLiteral("proximity"), query.proximity}};
    const ScanDay today = marketScanDay(market);
    QJsonObject reply = levelReply(market, orderedRows(std::move(rows), paging), paging, meta, today);
    if (live) {
        reply.insert(QStringLiteral("live"), true);
        // The live levels rest on the day before, which is named here. On the first day of the
        // data, index 0, there is no earlier day and the field is left out; at index 5 it is the
        // day at position 4.
        if (today.index > 0)
            reply.insert(QStringLiteral("basedOn"), data.days()[std::size_t(today.index - 1)].toString(Qt::ISODate));
    }
    return reply;
}

// Tells a client which choices and defaults it can offer. The defaults come from the same
// constants and key lists pivotQueryOf uses, so a change there shows up here too.
QJsonObject pivotDiscovery(MarketService &market)
{
    return {{QStringLiteral("methods"), QJsonArray::fromStringList(pivotMethodKeys())},
        {QStringLiteral("timeframes"), QJsonArray {QStringLiteral("1W"), QStringLiteral("1M")}},
        {QStringLiteral("levelKeys"), QJsonArray::fromStringList(pivotLevelKeys())},
        {QStringLiteral("signals"),
            QJsonArray {QStringLiteral("near"), QStringLiteral("breakout"), QStringLiteral("breakdown")}},
        {QStringLiteral("proximities"), QJsonArray {0.005, 0.01, 0.02}},
        {QStringLiteral("defaults"),
            QJsonObject {{QStringLiteral("method"), pivotMethodKeys().first()},
                {QStringLiteral("timeframe"), QLatin1String(kDefaultPivotTimeframe)},
                {QStringLiteral("proximity"), kPivotDefaultProximity}, {QStringLiteral("limit"), kLevelDefaultLimit}}},
        {QStringLiteral("sectors"), scanSectors(market.data())}};
}

// ---- Capitalisation

const QStringList &capTiers()
{
    // The order matters: capDiscovery uses a tier's position here as the index of its count and
    // total, and lists the summary in this order.
    static const QStringList tiers {QStringLiteral("high"), QStringLiteral("mid"), QStringLiteral("low")};
    return tiers;
}

// Apart from "symbol", each key must be the name of a numeric row field, because capScan reads the
// sort value with the key itself. A key without such a field would give every row the value 0,
// leaving them in symbol order.
const QStringList &capSortKeys()
{
    static const QStringList keys {QStringLiteral("marketCap"), QStringLiteral("floatMarketCap"),
        QStringLiteral("listedShares"), QStringLiteral("floatedShares"), QStringLiteral("ltp"),
        QStringLiteral("changePct"), QStringLiteral("symbol")};
    return keys;
}

// Only ordinary shares: no promoter lines, funds or debentures.
bool ordinaryShare(const MarketData &data, int security)
{
    const Security &info = data.universe().securities()[std::size_t(security)];
    return !info.promoter && data.universe().sectorOf(info).instrumentType == QLatin1String("Equity");
}

// Uses the market's quote for the security rather than bars of a chosen day, so these requests
// take no date. The capitalisation figures are worked out from that quote's last price.
QJsonObject capRowOf(MarketService &market, int security)
{
    MarketData &data = market.data();
    const Quote quote = market.quote(security);
    const Security &info = data.universe().securities()[std::size_t(security)];
    QJsonObject row = scanRowBase(data, security, quote);
    const QJsonObject size = capitalizationSection(info, data.universe().sectorOf(info), quote.ltp, data.seed());
    // The figures are laid flat into the row instead of nested, so that the sort key and the tier
    // can be read from the top level. A field with a name already in the row replaces it.
    for (auto field = size.begin(); field != size.end(); ++field)
        row.insert(field.key(), field.value());
    return row;
}

QJsonObject capScan(MarketService &market, const Request &request)
{
    MarketData &data = market.data();
    const int sector = scanparams::sector(data, request);
    QStringList tiers = capTiers();
    // A missing or blank parameter keeps all three tiers. Otherwise "high, low" becomes two names,
    // with spaces trimmed and empty parts between commas skipped. One unknown name rejects the
    // whole request, and so does a part made of spaces only.
    if (const QString text = request.queryValue(QStringLiteral("tiers")).trimmed(); !text.isEmpty()) {
        tiers = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (QString &tier : tiers) {
            tier = tier.trimmed();
            if (!capTiers().contains(tier))
                throw ApiError(400, QStringLiteral("invalid_tiers"));
        }
    }
    const LevelPaging paging = levelPaging(request, capSortKeys(), QStringLiteral("marketCap"), QStringLiteral("desc"));
    std::vector<LevelRow> rows;
    for (int security = 0; security < int(data.universe().securities().size()); ++security) {
        if (!inScanSector(data, security, sector) || !ordinaryShare(data, security))
            continue;
        // The tier is a result of the computation, so the row has to be built before it can be
        // filtered. The cheaper sector and share tests come first to avoid that work.
        QJsonObject row = capRowOf(market, security);
        if (!tiers.contains(row.value(QStringLiteral("tier")).toString()))
            continue;
        // Read before the row is moved into the list on the next line; afterwards its fields could
        // no longer be relied on.
        const double key = paging.sort == QLatin1String("symbol") ? 0 : row.value(paging.sort).toDouble();
        rows.push_back({std::move(row), key});
    }
    const QJsonObject meta {{QStringLiteral("sort"), paging.sort},
        {QStringLiteral("direction"), paging.descending ? QStringLiteral("desc") : QStringLiteral("asc")},
        {QStringLiteral("tiers"), QJsonArray::fromStringList(tiers)}};
    // The tiers echoed in the meta part are those in effect, so a request without the parameter
    // gets all three back.
    return levelReply(market, orderedRows(std::move(rows), paging), paging, meta, marketScanDay(market));
}

// Sums up the whole market by tier, which means building the row of every ordinary share on each
// run.
QJsonObject capDiscovery(MarketService &market)
{
    MarketData &data = market.data();
    std::vector<int> counts(std::size_t(capTiers().size()), 0);
    std::vector<double> totals(counts.size(), 0);
    for (int security = 0; security < int(data.universe().securities().size()); ++security) {
        if (!ordinaryShare(data, security))
            continue;
        const QJsonObject row = capRowOf(market, security);
        // The position is used as an index without a test. The tier names capitalizationSection
        // produces must therefore all be in capTiers, since indexOf answers -1 for an unknown one.
        const auto tier = std::size_t(capTiers().indexOf(row.value(QStringLiteral("tier")).toString()));
        ++counts[tier];
        totals[tier] += row.value(QStringLiteral("marketCap")).toDouble();
    }
    QJsonArray summary;
    for (std::size_t tier = 0; tier < counts.size(); ++tier) {
        // Rounded once, after the last addition, so no further rounding error builds up while
        // summing. A tier without stocks still gets an entry, with count 0.
        summary.append(QJsonObject {{QStringLiteral("tier"), capTiers()[qsizetype(tier)]},
            {QStringLiteral("count"), counts[tier]}, {QStringLiteral("totalMarketCap"), round2dp(totals[tier])}});
    }
    return {{QStringLiteral("tiers"), QJsonArray::fromStringList(capTiers())}, {QStringLiteral("tierSummary"), summary},
        {QStringLiteral("sortKeys"), QJsonArray::fromStringList(capSortKeys())},
        {QStringLiteral("defaults"),
            QJsonObject {{QStringLiteral("sort"), QStringLiteral("marketCap")},
                {QStringLiteral("direction"), QStringLiteral("desc")}, {QStringLiteral("limit"), kLevelDefaultLimit}}},
        {QStringLiteral("sectors"), scanSectors(data)}};
}

// ---- Fibonacci

const QStringList &fibSortKeys()
{
    // "distance" and "swingSize" are not row fields themselves; fibScan maps them to distancePct
    // and swingSizePct. A new key needs its own branch there, or it sorts by distance.
    static const QStringList keys {
        QStringLiteral("distance"), QStringLiteral("swingSize"), QStringLiteral("changePct"), QStringLiteral("symbol")};
    return keys;
}

// The order must match the FibMode enum, because keys and modes are converted into each other by
// position: "retracement" is 0 and "extension" is 1.
const QStringList &fibModeKeys()
{
    static const QStringList keys {QStringLiteral("retracement"), QStringLiteral("extension")};
    return keys;
}

struct FibQuery {
    FibMode mode = FibMode::Retracement;
    std::vector<double> levels; // the ratios looked for
    bool anyLevel = true;
    // A fraction, whereas the row's distance is in percent: 0.005 lets a price lie up to 0.5
    // percent from the level.
    double tolerance = kFibDefaultTolerance;
    QString swingSize;
    // In percent; it stays 0 for the swing size "all", which then filters nothing out.
    double minSwingPct = 0;
    QString lookback;
    int sector = -1;
};

// The mode has to be read first, since it decides which ratios are valid for "levels".
FibQuery fibQueryOf(const MarketData &data, const Request &request)
{
    FibQuery query;
    query.mode = FibMode(int(fibModeKeys().indexOf(
        scanparams::choice(request, QStringLiteral("mode"), fibModeKeys(), fibModeKeys().first()))));
    const std::vector<double> &ratios = fibRatios(query.mode);
    query.levels = ratios;
    if (const QString text = request.queryValue(QStringLiteral("levels")).trimmed(); !text.isEmpty()) {
        query.levels.clear();
        query.anyLevel = false;
        for (const QString &item : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            const double value = item.trimmed().toDouble(&ok);
            // The value is matched within a tiny margin, but the ratio from the table is what gets
            // stored, not the parsed number. fibScan later finds ratios by exact comparison, which
            // works only with the table's own values.
            const auto known = std::find_if(
                ratios.begin(), ratios.end(), [&](double ratio) { return std::abs(ratio - value) < 1e-9; });
            if (!ok || known == ratios.end())
                throw ApiError(400, QStringLiteral("invalid_levels"));
            // A ratio given twice is kept once, so that it has a single entry in the counts.
            if (std::find(query.levels.begin(), query.levels.end(), *known) == query.levels.end())
                query.levels.push_back(*known);
        }
        // Puts the levels, and with them the counts in the reply, in ascending order however the
        // client listed them.
        std::sort(query.levels.begin(), query.levels.end());
    }
    query.tolerance = scanparams::number(request, QStringLiteral("tolerance"), kFibDefaultTolerance, 0.0001, 0.1);
    query.swingSize = request.queryValue(QStringLiteral("swingSize"), QLatin1String(kFibDefaultSwingSize)).trimmed();
    if (query.swingSize != QLatin1String("all")) {
        bool ok = false;
        // The text after the three letters of "min" is the number, so "min12.5" gives 12.5. The
        // prefix is checked below, which is why "abc20" fails although its number can be read. The
        // range test is written as a negation so that NaN, which fails any comparison, is rejected
        // along with 0 and values above 1000.
        query.minSwingPct = query.swingSize.mid(3).toDouble(&ok);
        if (!query.swingSize.startsWith(QLatin1String("min")) || !ok
            || !(query.minSwingPct > 0 && query.minSwingPct <= 1000))
            throw ApiError(400, QStringLiteral("invalid_swingSize"));
    }
    query.lookback = scanparams::choice(
        request, QStringLiteral("lookback"), fibLookbackKeys(), QLatin1String(kDefaultFibLookback));
    query.sector = scanparams::sector(data, request);
    return query;
}

// Builds the row of one stock as of the given day, or nothing when no swing is found in the
// lookback. Tolerance and minimum swing size are not applied here, so the single-stock request
// shows a stock however far it is from a level.
std::optional<QJsonObject> fibRowOf(MarketService &market, int security, const FibQuery &query, const ScanDay &day)
{
    const BarsAsOf asOf = barsOnDay(market, security, day);
    const SignalSeries series = seriesOn(market, asOf);
    const std::optional<FibSwing> swing = fibSwing(series, std::size_t(fibLookbackBars(query.lookback)), query.mode);
    if (!swing)
        return std::nullopt;
    const Quote quote = asOf.quote();
    // Only the levels asked for compete for nearest, while the ladder inserted under "levels"
    // depends on the mode alone and is not narrowed by the request.
    const FibNearest nearest = nearestFib(*swing, query.levels, quote.ltp);
    QJsonObject row = scanRowBase(market.data(), security, quote);
    row.insert(QStringLiteral("trend"), swing->up ? QStringLiteral("up") : QStringLiteral("down"));
    row.insert(QStringLiteral("mode"), fibModeKeys()[qsizetype(query.mode)]);
    row.insert(QStringLiteral("lookback"), query.lookback);
    row.insert(QStringLiteral("nearestLevel"), nearest.ratio);
    row.insert(QStringLiteral("nearestLevelLabel"), fibLabel(nearest.ratio));
    row.insert(QStringLiteral("nearestLevelPrice"), nearest.price);
    row.insert(QStringLiteral("distancePct"), nearest.distancePct);
    row.insert(QStringLiteral("swingHigh"), swing->high);
    row.insert(QStringLiteral("swingLow"), swing->low);
    // The swing keeps positions in the series, not dates, so they must be looked up in the same
    // series the swing was found in.
    row.insert(QStringLiteral("swingHighDate"), series.day(swing->highAt));
    row.insert(QStringLiteral("swingLowDate"), series.day(swing->lowAt));
    row.insert(QStringLiteral("swingSizePct"), round2dp(swing->sizePct()));
    // The later position minus the earlier one, whichever of high and low came first: a high at 40
    // and a low at 25 make 15 bars, and so does the reverse.
    row.insert(QStringLiteral("swingBars"),
        qint64(swing->highAt > swing->lowAt ? swing->highAt - swing->lowAt : swing->lowAt - swing->highAt));
    row.insert(QStringLiteral("levels"), fibLadder(*swing, query.mode));
    return row;
}

// Parameters, day and paging are all read before the loop, so a bad request fails before any row
// is computed.
QJsonObject fibScan(MarketService &market, const Request &request)
{
    MarketData &data = market.data();
    const FibQuery query = fibQueryOf(data, request);
    const ScanDay day = scanDay(market, request);
    const LevelPaging paging = levelPaging(request, fibSortKeys(), QStringLiteral("distance"), QStringLiteral("asc"));
    std::vector<LevelRow> rows;
    // Runs parallel to query.levels: the count at position i belongs to the ratio at position i.
    std::vector<int> counts(query.levels.size(), 0);
    for (int security = 0; security < int(data.universe().securities().size()); ++security) {
        if (!inScanSector(data, security, query.sector))
            continue;
        std::optional<QJsonObject> row = fibRowOf(market, security, query, day);
        // The fraction is turned into percent to match the row: 0.005 allows up to 0.5, and the
        // small addition keeps a distance of exactly 0.5 from being lost to floating-point error.
        // The swing size is compared as rounded in the row, so the filter agrees with the number
        // the client sees.
        if (!row || row->value(QStringLiteral("distancePct")).toDouble() > query.tolerance * 100 + 1e-9
            || row->value(QStringLiteral("swingSizePct")).toDouble() < query.minSwingPct)
            continue;
        const double ratio = row->value(QStringLiteral("nearestLevel")).toDouble();
        // The search is exact and its result is used as an index at once. This relies on the
        // nearest level being one of query.levels, unaltered. Counting happens here, so the
        // numbers cover all matches and not just the page returned.
        ++counts[std::size_t(std::find(query.levels.begin(), query.levels.end(), ratio) - query.levels.begin())];
        // A sort by symbol ends in the last branch, where the distance does no harm because
        // orderedRows ignores it.
        const double key = paging.sort == QLatin1String("swingSize")
            ? row->value(QStringLiteral("swingSizePct")).toDouble()
            : paging.sort == QLatin1String("changePct") ? row->value(QStringLiteral("changePct")).toDouble()
                                                        : row->value(QStringLiteral("distancePct")).toDouble();
        rows.push_back({std::move(*row), key});
    }
    QJsonArray levelCounts;
    for (std::size_t i = 0; i < query.levels.size(); ++i) {
        levelCounts.append(QJsonObject {{QStringLiteral("ratio"), query.levels[i]},
            {QStringLiteral("label"), fibLabel(query.levels[i])}, {QStringLiteral("count"), counts[i]}});
    }
    const QJsonObject meta {{QStringLiteral("mode"), fibModeKeys()[qsizetype(query.mode)]},
        {QStringLiteral("lookback"), query.lookback}, {QStringLiteral("swingSize"), query.swingSize},
        {QStringLiteral("tolerance"), query.tolerance}, {QStringLiteral("sort"), paging.sort},
        {QStringLiteral("direction"), paging.descending ? QStringLiteral("desc") : QStringLiteral("asc")}};
    QJsonObject reply = levelReply(market, orderedRows(std::move(rows), paging), paging, meta, day);
    // Lists every level looked for, including those with a count of 0.
    reply.insert(QStringLiteral("levelCounts"), levelCounts);
    return reply;
}

QJsonObject fibDiscovery(MarketService &market)
{
    QJsonArray lookbacks;
    for (const QString &key : fibLookbackKeys())
        lookbacks.append(QJsonObject {{QStringLiteral("key"), key}, {QStringLiteral("bars"), fibLookbackBars(key)}});
    QJsonArray swingSizes {QJsonObject {{QStringLiteral("key"), QStringLiteral("all")}}};
    // These sizes are suggestions in the form fibQueryOf reads, such as "min10"; it accepts any
    // other number above 0 and up to 1000 as well.
    for (const int size : {10, 20, 30})
        swingSizes.append(
            QJsonObject {{QStringLiteral("key"), QStringLiteral("min%1").arg(size)}, {QStringLiteral("minPct"), size}});
    return {{QStringLiteral("modes"), QJsonArray::fromStringList(fibModeKeys())},
        {QStringLiteral("levels"),
            QJsonObject {{QStringLiteral("retracement"), doubleArray(fibRatios(FibMode::Retracement))},
                {QStringLiteral("extension"), doubleArray(fibRatios(FibMode::Extension))}}},
        {QStringLiteral("tolerances"), QJsonArray {0.0025, 0.005, 0.01, 0.02}},
        {QStringLiteral("lookbacks"), lookbacks}, {QStringLiteral("swingSizes"), swingSizes},
        {QStringLiteral("sortKeys"), QJsonArray::fromStringList(fibSortKeys())},
        {QStringLiteral("defaults"),
            QJsonObject {{QStringLiteral("mode"), fibModeKeys().first()},
                {QStringLiteral("tolerance"), kFibDefaultTolerance},
                {QStringLiteral("swingSize"), QLatin1String(kFibDefaultSwingSize)},
                {QStringLiteral("lookback"), QLatin1String(kDefaultFibLookback)},
                {QStringLiteral("sort"), QStringLiteral("distance")},
                {QStringLiteral("direction"), QStringLiteral("asc")}, {QStringLiteral("limit"), kLevelDefaultLimit}}},
        {QStringLiteral("sectors"), scanSectors(market.data())}};
}

// ---- Support and resistance

const QStringList &srSortKeys()
{
    // "distance" stands for the field distancePct, the choice srScan falls back to when a key has
    // no branch of its own.
    static const QStringList keys {
        QStringLiteral("distance"), QStringLiteral("touches"), QStringLiteral("changePct"), QStringLiteral("symbol")};
    return keys;
}

struct SrQuery {
    SrSettings settings;
    QString type; // empty: either side
    // A band in percent, not just an upper limit: by default a level nearer than 1 percent is left
    // out, as is one farther than 2 percent.
    double nearMinPct = 1.0, nearMaxPct = 2.0;
    int sector = -1;
};

// The values already in the settings are passed as fallbacks, so SrSettings is the single place
// for those defaults, and srDiscovery publishes the same ones.
SrQuery srQueryOf(const MarketData &data, const Request &request)
{
    SrQuery query;
    SrSettings &settings = query.settings;
    query.type = scanparams::choice(
        request, QStringLiteral("type"), {QString(), QStringLiteral("support"), QStringLiteral("resistance")}, {});
    settings.proximity = scanparams::number(request, QStringLiteral("proximity"), settings.proximity, 0.0001, 0.1);
    settings.minTouches = scanparams::whole(request, QStringLiteral("minTouches"), settings.minTouches, 1, 20);
    settings.strength = scanparams::whole(request, QStringLiteral("strength"), settings.strength, 1, 10);
    settings.clusterWidthPct
        = scanparams::number(request, QStringLiteral("clusterWidth"), settings.clusterWidthPct, 0.1, 20);
    settings.lookbackDays = scanparams::whole(request, QStringLiteral("lookbackDays"), settings.lookbackDays, 30, 3650);
    query.nearMinPct = scanparams::number(request, QStringLiteral("nearMinPct"), query.nearMinPct, 0, 100);
    query.nearMaxPct = scanparams::number(request, QStringLiteral("nearMaxPct"), query.nearMaxPct, 0, 100);
    // Each bound may be in range while the pair is the wrong way round. This also happens with
    // only one sent: nearMinPct 3 against the default maximum of 2 is rejected, under the name
    // nearMaxPct. Equal bounds are allowed.
    if (query.nearMaxPct < query.nearMinPct)
        throw ApiError(400, QStringLiteral("invalid_nearMaxPct"));
    query.sector = scanparams::sector(data, request);
    return query;
}

QJsonObject srZoneJson(const SignalSeries &series, const SrLevel &level)
{
    // A negative lastTouch means there is no bar to date, so the field becomes an empty text; the
    // test must come before the cast to an unsigned position.
    return {{QStringLiteral("low"), level.low}, {QStringLiteral("high"), level.high},
        {QStringLiteral("level"), level.level}, {QStringLiteral("touches"), level.touches},
        {QStringLiteral("distancePct"), level.distancePct},
        {QStringLiteral("lastTouch"), level.lastTouch >= 0 ? series.day(std::size_t(level.lastTouch)) : QString()}};
}

// The row's own level: kind, price, touches and where it comes from.
void putSrLevel(QJsonObject &row, const SrLevel &level, const QString &kind)
{
    row.insert(QStringLiteral("kind"), kind);
    row.insert(QStringLiteral("level"), level.level);
    row.insert(QStringLiteral("touches"), level.touches);
    row.insert(QStringLiteral("distancePct"), level.distancePct);
    row.insert(QStringLiteral("origin"), level.anchor() ? QStringLiteral("anchor") : QStringLiteral("cluster"));
    row.insert(QStringLiteral("anchorType"), level.anchorType);
}

// Keeps the levels together with the series they were found in, since touches are positions in
// that series and need it to become dates.
struct SrRead {
    QJsonObject row;
    std::vector<SrLevel> levels; // nearest first
    SignalSeries series;
};

// The common first step of scan and single-stock request. It applies neither the type nor the
// band, which are left to srMatch.
SrRead srReadOf(MarketService &market, int security, const SrQuery &query, const ScanDay &day)
{
    const BarsAsOf asOf = barsOnDay(market, security, day);
    SrRead read {scanRowBase(market.data(), security, asOf.quote()), {}, seriesOn(market, asOf)};
    read.levels = srLevels(read.series, query.settings);
    // The levels are in order of distance, so the first one on the right side is the nearest.
    // Anchors are passed over because a zone describes a cluster of turns. The pointer refers into
    // read.levels, so that list must not change while it is in use.
    const auto nearest = [&](bool support) -> const SrLevel * {
        for (const SrLevel &level : read.levels) {
            if (!level.anchor() && level.support == support)
                return &level;
        }
        return nullptr;
    };
    // A side without a cluster gets no zone field at all, rather than an empty one.
    if (const SrLevel *support = nearest(true))
        read.row.insert(QStringLiteral("supportZone"), srZoneJson(read.series, *support));
    if (const SrLevel *resistance = nearest(false))
        read.row.insert(QStringLiteral("resistanceZone"), srZoneJson(read.series, *resistance));
    return read;
}

// The scan's row: the nearest level of each side asked, when it lies within
// the band; the nearer of the two names the row. A zone of turns carries the
// nearest zones either side, an anchor only its own price.
std::optional<QJsonObject> srMatch(SrRead read, const SrQuery &query)
{
    const auto nearestOf = [&](bool support) -> const SrLevel * {
        // With a type set, the other side counts as having no level, so such a scan cannot report
        // the kind "both".
        if (!query.type.isEmpty() && support != (query.type == QLatin1String("support")))
            return nullptr;
        for (const SrLevel &level : read.levels) {
            // Only the nearest level of the side is judged, and the search stops there. With
            // supports at 0.5 and 1.5 percent and a band from 1 to 2, the side does not match,
            // although the second support lies inside the band. The small margin keeps levels
            // exactly on a bound.
            if (level.support == support)
                return level.distancePct >= query.nearMinPct - 1e-9 && level.distancePct <= query.nearMaxPct + 1e-9
                    ? &level
                    : nullptr;
        }
        return nullptr;
    };
    const SrLevel *support = nearestOf(true), *resistance = nearestOf(false);
    if (!support && !resistance)
        return std::nullopt;
    // At least one pointer is set at this point because of the return above, so the one chosen can
    // be dereferenced. At equal distance support wins; with support at 1.8 and resistance at 1.2,
    // resistance names the row.
    const SrLevel &primary
        = !resistance || (support && support->distancePct <= resistance->distancePct) ? *support : *resistance;
    QString kind = primary.support ? QStringLiteral("support") : QStringLiteral("resistance");
    if (primary.anchor()) {
        read.row.remove(QStringLiteral("supportZone"));
        // "both" needs a cluster in the band on each side. The level, touches and distance written
        // below are still those of the nearer one. If the other side's level is an anchor, the row
        // keeps its single kind.
        read.row.remove(QStringLiteral("resistanceZone"));
    } else if (support && resistance && !support->anchor() && !resistance->anchor()) {
        kind = QStringLiteral("both");
    }
    putSrLevel(read.row, primary, kind);
    return read.row;
}

// Same course as fibScan, except that the match returns the finished row and so no separate filter
// follows here.
QJsonObject srScan(MarketService &market, const Request &request)
{
    MarketData &data = market.data();
    const SrQuery query = srQueryOf(data, request);
    const ScanDay day = scanDay(market, request);
    const LevelPaging paging = levelPaging(request, srSortKeys(), QStringLiteral("distance"), QStringLiteral("asc"));
    std::vector<LevelRow> rows;
    for (int security = 0; security < int(data.universe().securities().size()); ++security) {
        if (!inScanSector(data, security, query.sector))
            continue;
        std::optional<QJsonObject> row = srMatch(srReadOf(market, security, query, day), query);
        if (!row)
            continue;
        const double key = paging.sort == QLatin1String("touches") ? row->value(QStringLiteral("touches")).toDouble()
            : paging.sort == QLatin1String("changePct")            ? row->value(QStringLiteral("changePct")).toDouble()
                                                        : row->value(QStringLiteral("distancePct")).toDouble();
        rows.push_back({std::move(*row), key});
    }
    const SrSettings &settings = query.settings;
    // Echoes the settings in effect, defaults included, so a client can tell what produced the
    // rows.
    const QJsonObject meta {{QStringLiteral("type"), query.type}, {QStringLiteral("proximity"), settings.proximity},
        {QStringLiteral("minTouches"), settings.minTouches}, {QStringLiteral("strength"), settings.strength},
        {QStringLiteral("clusterWidth"), settings.clusterWidthPct}, {QStringLiteral("nearMinPct"), query.nearMinPct},
        {QStringLiteral("nearMaxPct"), query.nearMaxPct}, {QStringLiteral("lookbackDays"), settings.lookbackDays},
        {QStringLiteral("sort"), paging.sort},
        {QStringLiteral("direction"), paging.descending ? QStringLiteral("desc") : QStringLiteral("asc")}};
    return levelReply(market, orderedRows(std::move(rows), paging), paging, meta, day);
}

// The stock's ladder: its nearest levels either side, distances as fractions.
QJsonObject srDetail(MarketService &market, const Request &request, int security)
{
    // The limit is for both sides together: the ten nearest levels may be seven supports and three
    // resistances.
    constexpr std::size_t kDetailLadder = 10;
    // Parsed as for the scan, so an invalid value is rejected here too, but the type and the band
    // do not narrow the ladder.
    const SrQuery query = srQueryOf(market.data(), request);
    const ScanDay day = scanDay(market, request);
    SrRead read = srReadOf(market, security, query, day);
    QJsonArray ladder;
    for (std::size_t i = 0; i < read.levels.size() && i < kDetailLadder; ++i)
        ladder.append(srLadderItem(read.series, read.levels[i], LadderDistance::Fraction));
    // The nearest level names the row, whether cluster or anchor. Without any level these fields
    // are missing and the ladder is empty, yet the request still succeeds.
    if (!read.levels.empty()) {
        const SrLevel &nearest = read.levels.front();
        putSrLevel(read.row, nearest, nearest.support ? QStringLiteral("support") : QStringLiteral("resistance"));
    }
    read.row.insert(QStringLiteral("ladder"), ladder);
    read.row.insert(QStringLiteral("date"), day.date.toString(Qt::ISODate));
    return read.row;
}

QJsonObject srDiscovery(MarketService &market)
{
    // Default-made objects are used only to read the initial values, which are the fallbacks
    // srQueryOf uses.
    const SrSettings settings;
    const SrQuery query;
    return {{QStringLiteral("types"), QJsonArray {QStringLiteral("support"), QStringLiteral("resistance")}},
        {QStringLiteral("sortKeys"), QJsonArray::fromStringList(srSortKeys())},
        {QStringLiteral("defaults"),
            QJsonObject {{QStringLiteral("proximity"), settings.proximity},
                {QStringLiteral("minTouches"), settings.minTouches}, {QStringLiteral("strength"), settings.strength},
                {QStringLiteral("clusterWidth"), settings.clusterWidthPct},
                {QStringLiteral("nearMinPct"), query.nearMinPct}, {QStringLiteral("nearMaxPct"), query.nearMaxPct},
                {QStringLiteral("lookbackDays"), settings.lookbackDays},
                {QStringLiteral("sort"), QStringLiteral("distance")},
                {QStringLiteral("direction"), QStringLiteral("asc")}, {QStringLiteral("limit"), kLevelDefaultLimit}}},
        {QStringLiteral("sectors"), scanSectors(market.data())}};
}

} // namespace

// Connects the paths to the functions above. To be called once the service exists, since the
// handlers use it on every request.
void registerLevelScanRoutes(Server &server, MarketService &market)
{
    // The handlers copy this pointer and run long after this function has returned, so the
    // MarketService must outlive them.
    MarketService *m = &market;
    // Captured by copy in the handlers below, because this local is gone by the time they run.
    const auto symbolOf = [m](const Request &r) { return scanSecurity(*m, r.param(QStringLiteral("symbol"))); };

    registerScanRoute(server, QStringLiteral("/api/pivot/list"), [m](const Request &) { return pivotDiscovery(*m); });
    registerScanRoute(
        server, QStringLiteral("/api/pivot/scan"), [m](const Request &r) { return pivotScan(*m, r, false); });
    registerScanRoute(
        server, QStringLiteral("/api/pivot/live/scan"), [m](const Request &r) { return pivotScan(*m, r, true); });
    // The signal and level filters are accepted but not applied: the stock that was asked for is
    // shown whether or not it matches.
    registerScanRoute(server, QStringLiteral("/api/pivot/symbol/{symbol}"), [m, symbolOf](const Request &r) {
        const std::optional<QJsonObject> row = pivotRowOf(*m, symbolOf(r), pivotQueryOf(m->data(), r, false));
        if (!row)
            throw ApiError(404, QStringLiteral("not_found"));
        return *row;
    });

    registerScanRoute(
        server, QStringLiteral("/api/capitalization/list"), [m](const Request &) { return capDiscovery(*m); });
    registerScanRoute(
        server, QStringLiteral("/api/capitalization/scan"), [m](const Request &r) { return capScan(*m, r); });
    // The test for ordinary shares is applied only by the scan and the list, so a fund asked for
    // by symbol still gets a row.
    registerScanRoute(server, QStringLiteral("/api/capitalization/symbol/{symbol}"),
        [m, symbolOf](const Request &r) { return capRowOf(*m, symbolOf(r)); });

    registerScanRoute(server, QStringLiteral("/api/fibonacci/list"), [m](const Request &) { return fibDiscovery(*m); });
    registerScanRoute(server, QStringLiteral("/api/fibonacci/scan"), [m](const Request &r) { return fibScan(*m, r); });
    registerScanRoute(server, QStringLiteral("/api/fibonacci/symbol/{symbol}"), [m, symbolOf](const Request &r) {
        // Symbol, parameters and day are read in separate statements, which fixes the order: an
        // error in the symbol is reported before one in the parameters.
        const int security = symbolOf(r);
        const FibQuery query = fibQueryOf(m->data(), r);
        const ScanDay day = scanDay(*m, r);
        std::optional<QJsonObject> row = fibRowOf(*m, security, query, day);
        if (!row)
            throw ApiError(404, QStringLiteral("not_found"));
        // The scan puts the date in the reply around its rows; here the row is the whole reply, so
        // it has to carry the date itself.
        row->insert(QStringLiteral("date"), day.date.toString(Qt::ISODate));
        return *row;
    });

    registerScanRoute(server, QStringLiteral("/api/sr/list"), [m](const Request &) { return srDiscovery(*m); });
    registerScanRoute(server, QStringLiteral("/api/sr/scan"), [m](const Request &r) { return srScan(*m, r); });
    registerScanRoute(server, QStringLiteral("/api/sr/symbol/{symbol}"),
        [m, symbolOf](const Request &r) { return srDetail(*m, r, symbolOf(r)); });
}

} // namespace tessaron::standin
