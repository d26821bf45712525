/*
 * Serves four related scans, each with a discovery answer under "/list" and a result under
 * "/scan". An index from 0 to 3 picks the scan's row in the dowKind table and is handed from
 * function to function. For a scan, dowQueryOf reads the request, a DaySections shared by the four
 * scans supplies one JSON section per security, and dowScan filters the rows into one list per
 * signal type, orders each list and cuts a page from it. The rows themselves are made by
 * dowSection.
 */
#include "standin/market/dowroutes.h"

#include "standin/core/apiroutes.h"
#include "standin/core/request.h"
#include "standin/market/daysections.h"
#include "standin/market/dowsignals.h"
#include "standin/market/marketservice.h"
#include "standin/market/scanroutes.h"

#include <QJsonArray>

#include <cmath>
#include <memory>

namespace tessaron::standin {

namespace {

constexpr int kDowMaxLimit = 500;

// `types` and `section` have to match the strings dowSection writes: a row whose "kind" is not in
// `types` is skipped by dowScan. The order of `types` also fixes which list a row goes to.
struct DowKind {
    const char *base; // the path before "/list" and "/scan"
    const char *section; // the list of the document's "dow" section
    QStringList types; // the signal types, as the rows' "kind"
    QStringList sorts;
    const char *sort, *direction; // defaults
};

const DowKind &dowKind(int index)
{
    // The positions carry meaning: other functions test for 0 (levels), 1 (swings) and 3 (ranges),
    // so a new kind goes at the end and the loop in registerDowScanRoutes grows with it. The table
    // is built at the first call, and `index` is not checked.
    static const DowKind kinds[] = {
        {"/api/dow", "level",
            {QStringLiteral("breakout"), QStringLiteral("breakdown"), QStringLiteral("nearResistance"),
                QStringLiteral("nearSupport")},
            {QStringLiteral("strength"), QStringLiteral("touches"), QStringLiteral("change"),
                QStringLiteral("distance"), QStringLiteral("move"), QStringLiteral("ltp")},
            "strength", "desc"},
        {"/api/dow/swing", "swing",
            {QStringLiteral("brokeSwingHigh"), QStringLiteral("brokeSwingLow"), QStringLiteral("nearSwingHigh"),
                QStringLiteral("nearSwingLow")},
            {QStringLiteral("strength"), QStringLiteral("age"), QStringLiteral("change"), QStringLiteral("distance"),
                QStringLiteral("move"), QStringLiteral("ltp")},
            "change", "desc"},
        {"/api/dow/trendline", "trendline",
            {QStringLiteral("breaksResistance"), QStringLiteral("breaksSupport"), QStringLiteral("nearResistance"),
                QStringLiteral("nearSupport")},
            {QStringLiteral("strength"), QStringLiteral("touches"), QStringLiteral("change"),
                QStringLiteral("distance"), QStringLiteral("slope"), QStringLiteral("move"), QStringLiteral("ltp")},
            "change", "desc"},
        {"/api/dow/range", "range",
            {QStringLiteral("breakoutZone"), QStringLiteral("breakdownZone"), QStringLiteral("breakoutLongZone"),
                QStringLiteral("breakdownLongZone")},
            {QStringLiteral("strength"), QStringLiteral("width"), QStringLiteral("indecision"),
                QStringLiteral("change"), QStringLiteral("move"), QStringLiteral("ltp")},
            "width", "asc"},
    };
    return kinds[index];
}

// The document's settings are the defaults, so a default scan lists what the
// signal documents hold. A big box may be wider in the document's proportion.
constexpr double kLongBoxRatio = 10.0 / 6.0;

struct DowQuery {
    DowSettings settings;
    int sector = -1;
    int minTouches = 2, targetCount = 2, minIndecisionBars = 0, strength = 3;
    double maxWidthPct = 6;
    QString sort;
    bool descending = true;
    int limit = 50, offset = 0;
};

DowQuery dowQueryOf(MarketService &market, const Request &request, int kind)
{
    const DowKind &k = dowKind(kind);
    DowQuery query;
    query.sector = scanparams::sector(market.data(), request);
    // The lower bound of 1 keeps at least the last session in the break window that the signal
    // loops walk through.
    query.settings.breakWithin
        = std::size_t(scanparams::whole(request, QStringLiteral("breakoutWithinDays"), 5, 1, 10));
    query.settings.proximity = scanparams::number(request, QStringLiteral("proximity"), 0.02, 0.001, 0.05);
    query.strength = scanparams::whole(request, QStringLiteral("strength"), 3, 1, 10);
    query.minTouches = scanparams::whole(request, QStringLiteral("minTouches"), 2, 2, 20);
    query.targetCount = scanparams::whole(request, QStringLiteral("targetCount"), 2, 0, 2);
    query.settings.shortSpan = std::size_t(scanparams::whole(request, QStringLiteral("shortWindow"), 10, 5, 40));
    query.settings.longSpan = std::size_t(scanparams::whole(request, QStringLiteral("longWindow"), 20, 10, 60));
    // Checked after both are read, so one parameter can clash with the other's default:
    // shortWindow=25 alone meets a longWindow of 20 and is refused.
    if (query.settings.longSpan <= query.settings.shortSpan)
        throw ApiError(400, QStringLiteral("invalid_longWindow"));
    query.maxWidthPct = scanparams::number(request, QStringLiteral("maxWidthPct"), 6, 0.5, 20);
    // One width from the request sets both boxes: 6 allows 6 percent for the short box and 10 for
    // the long one, 12 allows 12 and 20.
    query.settings.shortMaxWidthPct = query.maxWidthPct;
    query.settings.longMaxWidthPct = query.maxWidthPct * kLongBoxRatio;
    query.minIndecisionBars = scanparams::whole(request, QStringLiteral("minIndecisionBars"), 0, 0, 60);
    query.sort = scanparams::choice(request, QStringLiteral("sort"), k.sorts, QLatin1String(k.sort));
    query.descending = descendingOf(request, QLatin1String(k.direction));
    query.limit = scanparams::whole(request, QStringLiteral("limit"), 50, 1, kDowMaxLimit);
    query.offset = scanparams::whole(request, QStringLiteral("offset"), 0, 0, 100000);
    return query;
}

// Gives the number a row is ordered by. A field the row lacks reads as 0, as breakoutMovePct does
// in the rows that are merely near a level, so sorting those lists by "move" gives every row the
// same key.
double dowSortKey(const QJsonObject &row, const QString &sort, int kind)
{
    const auto number = [&](const char *key) { return row.value(QLatin1String(key)).toDouble(); };
    const auto zone = [&](const char *key) { return row.value(QLatin1String("zone"))[QLatin1String(key)].toDouble(); };
    // For levels and trend lines the strength is the number of touches, for swings the age in
    // bars, and for ranges the count of indecision bars.
    if (sort == QLatin1String("strength")) // what makes a level, a peak, a line or a box worth watching
        return kind == 1 ? number("swingAgeDays") : kind == 3 ? zone("indecisionBars") : number("touches");
    if (sort == QLatin1String("touches"))
        return number("touches");
    if (sort == QLatin1String("age"))
        return number("swingAgeDays");
    if (sort == QLatin1String("change"))
        return number("changePct");
    if (sort == QLatin1String("distance"))
        return number("distancePct");
    if (sort == QLatin1String("move"))
        return number("breakoutMovePct");
    if (sort == QLatin1String("slope"))
        return number("slopePerBar");
    if (sort == QLatin1String("width"))
        return zone("widthPct");
    if (sort == QLatin1String("indecision"))
        return zone("indecisionBars");
    // Of the sorts in the table "ltp" is the one left. A new sort name needs its own branch above,
    // or its rows would be ordered by price.
    return number("ltp");
}

// Works on finished rows, so these minimums need no place in the section key that dowScan builds.
// Swings and trend lines pass untested.
bool dowKeeps(const QJsonObject &row, const DowQuery &query, int kind)
{
    // levelsOf drops groups of fewer than two swings, so the lowest minimum of 2 filters nothing.
    if (kind == 0 && row.value(QLatin1String("touches")).toInt() < query.minTouches)
        return false;
    if (kind == 3
        && row.value(QLatin1String("zone"))[QLatin1String("indecisionBars")].toInt() < query.minIndecisionBars)
        return false;
    return true;
}

QJsonObject dowParams(const DowQuery &query, int kind)
{
    QJsonObject params {{QStringLiteral("sort"), query.sort},
        {QStringLiteral("direction"), query.descending ? QStringLiteral("desc") : QStringLiteral("asc")},
        {QStringLiteral("limit"), query.limit}, {QStringLiteral("offset"), query.offset}};
    if (kind == 3) {
        // QJsonValue has no constructor for std::size_t, hence the casts to int.
        params.insert(QStringLiteral("shortWindow"), int(query.settings.shortSpan));
        params.insert(QStringLiteral("longWindow"), int(query.settings.longSpan));
        params.insert(QStringLiteral("maxWidthPct"), query.maxWidthPct);
        params.insert(QStringLiteral("minIndecisionBars"), query.minIndecisionBars);
        return params;
    }
    params.insert(QStringLiteral("breakoutWithinDays"), int(query.settings.breakWithin));
    params.insert(QStringLiteral("proximity"), query.settings.proximity);
    params.insert(QStringLiteral("strength"), query.strength);
    if (kind == 0)
        params.insert(QStringLiteral("minTouches"), query.minTouches);
    if (kind == 1)
        params.insert(QStringLiteral("targetCount"), query.targetCount);
    return params;
}

QJsonObject dowScan(MarketService &market, DaySections &sections, const Request &request, int kind)
{
    const DowKind &k = dowKind(kind);
    const DowQuery query = dowQueryOf(market, request, kind);
    const AskedDay asked = askedDay(market, request);
    const DowSettings &s = query.settings;
    // One key per setting that changes the kind's list.
    const QString key = kind == 3 ? QStringLiteral("dow-range %1 %2 %3 %4")
                                        .arg(s.breakWithin)
                                        .arg(s.shortSpan)
                                        .arg(s.longSpan)
                                        .arg(s.shortMaxWidthPct)
                                  : QStringLiteral("dow %1 %2").arg(s.breakWithin).arg(s.proximity);
    // The long box's width is left out of the range key because it follows from the short one, and
    // proximity because rangeRow does not use it. The other three scans share the second key form,
    // since one dowSection call makes all of their lists. The settings are captured by copy.
    const std::vector<QJsonObject> &all = sections.of(market, asked.day, key,
        [s](const SignalSeries &series, const QJsonObject &rowBase) { return dowSection(series, rowBase, s); });
    std::vector<std::vector<QJsonObject>> lists(std::size_t(k.types.size()));
    const MarketData &data = market.data();
    for (std::size_t security = 0; security < all.size(); ++security) {
        if (!inScanSector(data, int(security), query.sector))
            continue;
        for (const QJsonValue value : all[security].value(QLatin1String(k.section)).toArray()) {
            QJsonObject row = value.toObject();
            const qsizetype type = k.types.indexOf(row.value(QLatin1String("kind")).toString());
            if (type < 0 || !dowKeeps(row, query, kind))
                continue;
            if (kind == 1 && row.contains(QLatin1String("targets"))) {
                QJsonArray targets = row.value(QLatin1String("targets")).toArray();
                // Break rows of swing highs are built with two targets and cut here, so
                // targetCount needs no place in the key either. A count of 0 leaves an empty array
                // in the row, while a row without targets, such as brokeSwingLow, gets no field.
                while (targets.size() > query.targetCount)
                    targets.removeLast();
                row.insert(QStringLiteral("targets"), targets);
            }
            lists[std::size_t(type)].push_back(std::move(row));
        }
    }
    QJsonObject counts, listJson;
    int total = 0;
    for (std::size_t t = 0; t < lists.size(); ++t) {
        // Each type is sorted and paged by itself with the same offset and limit. With 70
        // breakouts and 10 breakdowns, an offset of 50 and a limit of 50, the breakouts show their
        // last 20 and the breakdowns none, while `counts` and `total` still say 70, 10 and 80.
        sortRows(
            lists[t], [&](const QJsonObject &row) { return dowSortKey(row, query.sort, kind); }, query.descending);
        counts.insert(k.types[qsizetype(t)], int(lists[t].size()));
        listJson.insert(k.types[qsizetype(t)], scanPage(lists[t], query.offset, query.limit));
        total += int(lists[t].size());
    }
    // "live" needs both the latest day and an open market, so an older day is never live.
    return {{QStringLiteral("kind"), QLatin1String(k.section)}, {QStringLiteral("counts"), counts},
        {QStringLiteral("lists"), listJson}, {QStringLiteral("total"), total},
        {QStringLiteral("date"), asked.day.date.toString(Qt::ISODate)},
        {QStringLiteral("requestedDate"), asked.requested}, {QStringLiteral("generatedAt"), market.fetchedAt()},
        {QStringLiteral("live"), asked.day.latest && market.isOpen()},
        {QStringLiteral("params"), dowParams(query, kind)}};
}

// The literals here and those in dowQueryOf have to agree, and both have to agree with the
// defaults of DowSettings, or a client that sends the announced defaults gets another list than
// one that sends nothing.
QJsonObject dowDiscovery(MarketService &market, int kind)
{
    const DowKind &k = dowKind(kind);
    const DowSettings document;
    QJsonObject defaults {{QStringLiteral("sort"), QLatin1String(k.sort)},
        {QStringLiteral("direction"), QLatin1String(k.direction)}, {QStringLiteral("limit"), 50}};
    if (kind == 3) {
        defaults.insert(QStringLiteral("shortWindow"), int(document.shortSpan));
        defaults.insert(QStringLiteral("longWindow"), int(document.longSpan));
        defaults.insert(QStringLiteral("maxWidthPct"), document.shortMaxWidthPct);
        defaults.insert(QStringLiteral("minIndecisionBars"), 0);
    } else {
        defaults.insert(QStringLiteral("breakoutWithinDays"), int(document.breakWithin));
        defaults.insert(QStringLiteral("proximity"), document.proximity);
        defaults.insert(QStringLiteral("strength"), 3);
        if (kind == 0)
            defaults.insert(QStringLiteral("minTouches"), 2);
        if (kind == 1)
            defaults.insert(QStringLiteral("targetCount"), 2);
    }
    return {{QStringLiteral("kind"), QLatin1String(k.section)}, {QStringLiteral("sectors"), scanSectors(market.data())},
        {QStringLiteral("defaults"), defaults}, {QStringLiteral("sortKeys"), QJsonArray::fromStringList(k.sorts)},
        {QStringLiteral("signalTypes"), QJsonArray::fromStringList(k.types)}};
}

} // namespace

void registerDowScanRoutes(Server &server, MarketService &market)
{
    MarketService *m = &market;
    // The shared pointer is copied into the four scan handlers, which keep the sections alive
    // after this function returns. `kind` is captured by value because the loop variable is gone
    // by the time a request comes.
    const auto sections = std::make_shared<DaySections>();
    for (int kind = 0; kind < 4; ++kind) {
        const QString base = QLatin1String(dowKind(kind).base);
        registerScanRoute(
            server, base + QStringLiteral("/list"), [m, kind](const Request &) { return dowDiscovery(*m, kind); });
        registerScanRoute(server, base + QStringLiteral("/scan"),
            [m, kind, sections](const Request &r) { return dowScan(*m, *sections, r, kind); });
    }
}

} // namespace tessaron::standin
