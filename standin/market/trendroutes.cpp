/*
 * Serves four scans of the market for one day (strong trend, channel, trend continuation and
 * consolidation), each with a discovery route for its defaults and sort keys. A scan reads its
 * parameters, resolves the day asked for, and gets one JSON row per security from the DaySections
 * that the scans share. It then filters those rows and sorts them into ClassLists, which orders,
 * counts and pages each class. The row builders turn a price series into a row and know nothing of
 * the request's filters, so thresholds are applied in the scans. An empty row, or for strong trend
 * an empty class name, means the security doesn't take part.
 */
#include "standin/market/trendroutes.h"

#include "standin/core/request.h"
#include "standin/market/channelfit.h"
#include "standin/market/consolidationbox.h"
#include "standin/market/daysections.h"
#include "standin/market/marketservice.h"
#include "standin/market/scanroutes.h"
#include "standin/market/signalseries.h"
#include "standin/market/strongtrendsection.h"
#include "standin/market/trendread.h"

#include <QJsonArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

namespace tessaron::standin {

namespace {

// The largest "limit" a request may ask for, common to the four scans.
constexpr int kTrendMaxLimit = 500;
constexpr double kStrongNearPct = 2; // "near" a swing: within 2 % of it

// Limit and offset apply to each class list on its own, so a scan with three classes and a limit
// of 50 can send up to 150 rows.
struct Paging {
    QString sort;
    bool descending = true;
    int limit = 50, offset = 0;
};

// `sort` and `direction` are the scan's own defaults, while the limit and offset defaults are the
// same for all scans.
Paging pagingOf(const Request &request, const QStringList &sorts, const QString &sort, const QString &direction)
{
    return {scanparams::choice(request, QStringLiteral("sort"), sorts, sort), descendingOf(request, direction),
        scanparams::whole(request, QStringLiteral("limit"), 50, 1, kTrendMaxLimit),
        scanparams::whole(request, QStringLiteral("offset"), 0, 0, 100000)};
}

// A key that is absent or not a number reads as 0. Sorting relies on this: a row without the
// figure is ordered as if it were 0.
double numberOf(const QJsonObject &row, const char *key)
{
    return row.value(QLatin1String(key)).toDouble();
}

// Lists and counts by class, each list ordered and paged.
struct ClassLists {
    // Parallel to `rows`: the class at index k owns the list at index k.
    QStringList classes;
    std::vector<std::vector<QJsonObject>> rows;

    // Sizes `rows` from the member `classes`, as `names` has already been moved from. This works
    // because members are initialised in the order of declaration, so `classes` must stay declared
    // first.
    explicit ClassLists(QStringList names) : classes(std::move(names)), rows(std::size_t(classes.size())) { }
    void add(const QString &name, QJsonObject row)
    {
        // A row whose class isn't in the list is dropped silently and appears in no count.
        if (const qsizetype k = classes.indexOf(name); k >= 0)
            rows[std::size_t(k)].push_back(std::move(row));
    }
    // Sorts the stored lists in place, then builds the reply. Every class gets a count and a list,
    // even when it is empty.
    QJsonObject reply(const Paging &paging, const std::function<double(const QJsonObject &)> &key)
    {
        QJsonObject counts, lists;
        int total = 0;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            sortRows(rows[k], key, paging.descending);
            // Counted over the full list, not the page: with 120 rows, an offset of 100 and a
            // limit of 50, the count is 120 and the list holds the last 20.
            counts.insert(classes[qsizetype(k)], int(rows[k].size()));
            lists.insert(classes[qsizetype(k)], scanPage(rows[k], paging.offset, paging.limit));
            total += int(rows[k].size());
        }
        return {{QStringLiteral("counts"), counts}, {QStringLiteral("lists"), lists}, {QStringLiteral("total"), total}};
    }
};

// Adds the fields common to the scan replies. The reply is taken by value, so the caller's object
// stays as it was.
QJsonObject withDay(QJsonObject reply, MarketService &market, const AskedDay &asked, QJsonObject params)
{
    reply.insert(QStringLiteral("date"), asked.day.date.toString(Qt::ISODate));
    reply.insert(QStringLiteral("requestedDate"), asked.requested);
    reply.insert(QStringLiteral("generatedAt"), market.fetchedAt());
    // An older day is never live, even while the market is open.
    reply.insert(QStringLiteral("live"), asked.day.latest && market.isOpen());
    reply.insert(QStringLiteral("params"), params);
    return reply;
}

// Echoes the paging in effect, defaults included, so a client can see what it got without having
// sent anything.
QJsonObject pagingJson(const Paging &paging)
{
    return {{QStringLiteral("sort"), paging.sort},
        {QStringLiteral("direction"), paging.descending ? QStringLiteral("desc") : QStringLiteral("asc")},
        {QStringLiteral("limit"), paging.limit}, {QStringLiteral("offset"), paging.offset}};
}

// The shape common to the four discovery replies. `sorts` is the same list the scan checks its
// "sort" parameter against.
QJsonObject discovery(MarketService &market, QJsonObject defaults, const QStringList &sorts)
{
    return {{QStringLiteral("sectors"), scanSectors(market.data())}, {QStringLiteral("defaults"), defaults},
        {QStringLiteral("sortKeys"), QJsonArray::fromStringList(sorts)}};
}

// Strong trend: the signal document's run of swings, as a row of its class.

const QStringList &strongSorts()
{
    // Built once and returned by reference. A key added here is accepted and advertised at once,
    // but sorts by the day's change until strongScan's sort function handles it.
    static const QStringList sorts {QStringLiteral("change"), QStringLiteral("swings"), QStringLiteral("highMove"),
        QStringLiteral("lowMove"), QStringLiteral("ltp")};
    return sorts;
}

const QStringList &strongProximities()
{
    // The two letters are compared by name in strongScan, which derives from them whether highs or
    // lows are meant and which way they must step.
    static const QStringList kinds {
        QStringLiteral("nearHH"), QStringLiteral("nearHL"), QStringLiteral("nearLH"), QStringLiteral("nearLL")};
    return kinds;
}

// Lays the strong trend section over the base row, then adds each run's move and the price's
// distance from its last swing. It needs a series with at least one bar, since it takes the last
// close.
QJsonObject strongRow(const SignalSeries &series, const QJsonObject &rowBase)
{
    QJsonObject row = rowBase;
    const QJsonObject section = strongTrendSection(series);
    // Insert replaces an existing key, so the section wins over the base row where both have one.
    for (auto it = section.begin(); it != section.end(); ++it)
        row.insert(it.key(), it.value());
    const QString trend = section.value(QLatin1String("trend")).toString();
    // Must follow the copy above, which brings in the section's own "trend" value. This replaces
    // it with the scan's class name, or with an empty string that makes the scan skip the row.
    row.insert(QStringLiteral("trend"),
        trend == QLatin1String("strongUp")         ? QStringLiteral("strongUptrend")
            : trend == QLatin1String("strongDown") ? QStringLiteral("strongDowntrend")
                                                   : QString());
    const double price = series.close.back();
    // The same two figures for the run of highs and the run of lows. With highs of 500, 520 and
    // 550 and a price of 539, the move is 10 and the distance -2; a negative distance means the
    // price is below the swing.
    for (const auto &[run, move, distance] : {std::tuple {"highRun", "highRunMovePct", "distanceToLastHighPct"},
             std::tuple {"lowRun", "lowRunMovePct", "distanceToLastLowPct"}}) {
        const QJsonArray pivots = section.value(QLatin1String(run)).toArray();
        // An empty run leaves both keys out of the row, which the proximity filter recognises and
        // sorting reads as 0.
        if (pivots.isEmpty())
            continue;
        const double first = pivots.first()[QLatin1String("price")].toDouble();
        const double last = pivots.last()[QLatin1String("price")].toDouble();
        row.insert(QLatin1String(move), round2dp((last - first) / first * 100));
        row.insert(QLatin1String(distance), round2dp((price - last) / last * 100));
    }
    return row;
}

// Filters the day's strong trend rows by class, swing count, proximity and sector, and tallies
// them by sector next to the class lists.
QJsonObject strongScan(MarketService &market, DaySections &sections, const Request &request)
{
    MarketData &data = market.data();
    const int sector = scanparams::sector(data, request);
    const int strength = scanparams::whole(request, QStringLiteral("strength"), 3, 1, 10);
    const int minSwings = scanparams::whole(request, QStringLiteral("minSwings"), 2, 2, 10);
    const int lookbackDays = scanparams::whole(request, QStringLiteral("lookbackDays"), 180, 30, 730);
    const QString proximity = scanparams::choice(request, QStringLiteral("proximity"), strongProximities(), {});
    const QString only = scanparams::choice(
        request, QStringLiteral("trend"), {QStringLiteral("strongUptrend"), QStringLiteral("strongDowntrend")}, {});
    const Paging paging = pagingOf(request, strongSorts(), QStringLiteral("change"), QStringLiteral("desc"));
    const AskedDay asked = askedDay(market, request);
    // One row per security, at the security's index, which is why the loop can use its position to
    // look up the sector. The rows depend on the day and not on the thresholds of the request.
    const std::vector<QJsonObject> &rows = sections.of(market, asked.day, QStringLiteral("strong"), strongRow);
    ClassLists lists({QStringLiteral("strongUptrend"), QStringLiteral("strongDowntrend")});
    std::map<QString, std::pair<int, int>> bySector;
    for (std::size_t security = 0; security < rows.size(); ++security) {
        const QJsonObject &row = rows[security];
        const QString trend = row.value(QLatin1String("trend")).toString();
        const bool up = trend == QLatin1String("strongUptrend");
        if (trend.isEmpty() || (!only.isEmpty() && trend != only))
            continue;
        // The weaker side decides: four rising highs but only two rising lows make 2 steps, which
        // a minSwings of 3 refuses.
        const int steps = int(std::min(
            numberOf(row, up ? "risingHighs" : "fallingHighs"), numberOf(row, up ? "risingLows" : "fallingLows")));
        if (steps < minSwings)
            continue;
        if (!proximity.isEmpty()) {
            // The swing the kind names must be one of the class: HH and HL rise, LH and LL fall.
            const bool ofHighs = proximity == QLatin1String("nearHH") || proximity == QLatin1String("nearLH");
            // nearHL, for example, looks at the lows and needs an uptrend, and nearLH looks at the
            // highs and needs a downtrend.
            const bool rising = proximity == QLatin1String("nearHH") || proximity == QLatin1String("nearHL");
            const QJsonValue distance
                = row.value(ofHighs ? QLatin1String("distanceToLastHighPct") : QLatin1String("distanceToLastLowPct"));
            // The distance counts on either side of the swing, and exactly 2 % still passes.
            // isDouble is false when the run was empty and the key is missing; without that test
            // the missing value would read as 0 and pass as a perfect hit.
            if (rising != up || !distance.isDouble() || std::abs(distance.toDouble()) > kStrongNearPct)
                continue;
        }
        // Only what some list of the scan can show is counted.
        if (!inScanSector(data, int(security), -1))
            continue;
        // Tallied before the asked sector is applied, so "bySector" covers all sectors that can be
        // scanned even when the lists show a single one.
        auto &counts = bySector[row.value(QLatin1String("sector")).toString()];
        (up ? counts.first : counts.second) += 1;
        if (inScanSector(data, int(security), sector))
            lists.add(trend, row);
    }
    // "swings" orders by the sum of both runs, though the filter above uses the smaller one: four
    // highs and two lows sort as 6 but count as 2 steps.
    QJsonObject reply = lists.reply(paging, [&](const QJsonObject &row) {
        const bool up = row.value(QLatin1String("trend")).toString() == QLatin1String("strongUptrend");
        if (paging.sort == QLatin1String("swings"))
            return numberOf(row, up ? "risingHighs" : "fallingHighs")
                + numberOf(row, up ? "risingLows" : "fallingLows");
        if (paging.sort == QLatin1String("highMove"))
            return numberOf(row, "highRunMovePct");
        if (paging.sort == QLatin1String("lowMove"))
            return numberOf(row, "lowRunMovePct");
        // "change" has no branch of its own and ends here, as the default.
        return numberOf(row, paging.sort == QLatin1String("ltp") ? "ltp" : "changePct");
    });
    QJsonArray sectorCounts;
    // The map keeps its keys sorted, so the sectors come out in name order whatever the order of
    // the securities.
    for (const auto &[name, counts] : bySector) {
        sectorCounts.append(QJsonObject {{QStringLiteral("sector"), name},
            {QStringLiteral("strongUptrend"), counts.first}, {QStringLiteral("strongDowntrend"), counts.second}});
    }
    reply.insert(QStringLiteral("bySector"), sectorCounts);
    QJsonObject params = pagingJson(paging);
    params.insert(QStringLiteral("strength"), strength);
    params.insert(QStringLiteral("minSwings"), minSwings);
    params.insert(QStringLiteral("lookbackDays"), lookbackDays);
    // Echoed only when the request asked for it, since no proximity filter is applied by default.
    if (!proximity.isEmpty())
        params.insert(QStringLiteral("proximity"), proximity);
    return withDay(reply, market, asked, params);
}

QJsonObject strongDiscovery(MarketService &market)
{
    // These values repeat the fallbacks in strongScan and must be changed with them. The proximity
    // percentage comes from the constant itself.
    QJsonObject reply = discovery(market,
        {{QStringLiteral("strength"), 3}, {QStringLiteral("minSwings"), 2}, {QStringLiteral("lookbackDays"), 180},
            {QStringLiteral("sort"), QStringLiteral("change")}, {QStringLiteral("direction"), QStringLiteral("desc")},
            {QStringLiteral("limit"), 50}},
        strongSorts());
    reply.insert(QStringLiteral("proximityKinds"), QJsonArray::fromStringList(strongProximities()));
    reply.insert(QStringLiteral("proximityPct"), kStrongNearPct);
    return reply;
}

// Channel: the signal document's fit, with its cleanliness and height.

const QStringList &channelBands()
{
    // The classes of the channel scan. They must match the "band" values of the channel section,
    // because ClassLists drops a row with any other name.
    static const QStringList bands {
        QStringLiteral("lowerChannel"), QStringLiteral("middleChannel"), QStringLiteral("upperChannel")};
    return bands;
}

constexpr std::size_t kChannelSpan = 60; // the document's window, the three months its chart draws

// Fits the channel over the last 60 bars and adds its quality, type, slope and height to the
// section's figures. A shorter series gives an empty row, which the scan skips.
QJsonObject channelRow(const SignalSeries &series, const QJsonObject &rowBase)
{
    if (series.size() < kChannelSpan)
        return {};
    const ChannelFit fit = channelFit(series, kChannelSpan);
    QJsonObject row = rowBase;
    const QJsonObject section = channelSection(series, fit);
    for (auto it = section.begin(); it != section.end(); ++it)
        row.insert(it.key(), it.value());
    row.insert(QStringLiteral("fit"), round2dp(fit.fit));
    row.insert(QStringLiteral("touches"), fit.touches);
    row.insert(QStringLiteral("channelType"), channelType(fit.slope));
    // The middle line's move over the window, in percent.
    const double start = fit.middle - fit.slope * double(kChannelSpan - 1);
    // The line's value at the window's first bar is found by going back 59 steps from the last: a
    // middle of 559 with a slope of 1 starts at 500, a trend of 11.8 %. A steep rise can put that
    // start at or below zero, where a percentage means nothing, so 0 is sent.
    row.insert(QStringLiteral("trend"), round2dp(start > 0 ? (fit.middle - start) / start * 100 : 0));
    // The full height is twice the half width: a half width of 20 around a middle of 400 is 10 %.
    row.insert(QStringLiteral("heightPct"), round2dp(fit.middle > 0 ? 2 * fit.halfWidth / fit.middle * 100 : 0));
    return row;
}

const QStringList &channelSorts()
{
    // Each name is mapped to a row key in channelScan's sort function; one without a mapping there
    // would sort by the day's change.
    static const QStringList sorts {
        QStringLiteral("position"), QStringLiteral("fit"), QStringLiteral("ltp"), QStringLiteral("change")};
    return sorts;
}

// Keeps the channels that fit well enough and are high enough, then files them by the band the
// price is in.
QJsonObject channelScan(MarketService &market, DaySections &sections, const Request &request)
{
    MarketData &data = market.data();
    const int sector = scanparams::sector(data, request);
    const double minFit = scanparams::number(request, QStringLiteral("minFit"), 0.5, 0, 1);
    // Compared with the channel's full height in percent, as channelRow works it out.
    const double minSwingPct = scanparams::number(request, QStringLiteral("minSwingPct"), 8, 0, 100);
    const int lookbackDays = scanparams::whole(request, QStringLiteral("lookbackDays"), 365, 60, 730);
    const QString band = scanparams::choice(request, QStringLiteral("band"), channelBands(), {});
    // Ascending by default, unlike the other scans, so the lowest positions in the channel come
    // first.
    const Paging paging = pagingOf(request, channelSorts(), QStringLiteral("position"), QStringLiteral("asc"));
    const AskedDay asked = askedDay(market, request);
    const std::vector<QJsonObject> &rows = sections.of(market, asked.day, QStringLiteral("channel"), channelRow);
    ClassLists lists(channelBands());
    for (std::size_t security = 0; security < rows.size(); ++security) {
        const QJsonObject &row = rows[security];
        // The empty row is tested first, because its missing figures would read as 0 and could
        // pass thresholds of 0. The fit and height compared are the rounded ones sent in the row.
        if (row.isEmpty() || !inScanSector(data, int(security), sector) || numberOf(row, "fit") < minFit
            || numberOf(row, "heightPct") < minSwingPct)
            continue;
        // With a band asked for, the other two classes stay in the reply with a count of 0 and an
        // empty list.
        if (band.isEmpty() || row.value(QLatin1String("band")).toString() == band)
            lists.add(row.value(QLatin1String("band")).toString(), row);
    }
    const QJsonObject reply = lists.reply(paging, [&](const QJsonObject &row) {
        return numberOf(row,
            paging.sort == QLatin1String("position")  ? "positionPct"
                : paging.sort == QLatin1String("fit") ? "fit"
                : paging.sort == QLatin1String("ltp") ? "ltp"
                                                      : "changePct");
    });
    QJsonObject params = pagingJson(paging);
    params.insert(QStringLiteral("minFit"), minFit);
    params.insert(QStringLiteral("minSwingPct"), minSwingPct);
    params.insert(QStringLiteral("lookbackDays"), lookbackDays);
    return withDay(reply, market, asked, params);
}

// Trend continuation: the signal document's trend read.

QJsonObject trendRow(const SignalSeries &series, const QJsonObject &rowBase)
{
    // trendSection needs 40 bars and doesn't check for them, so shorter series must be turned away
    // here.
    if (series.size() < 40)
        return {};
    QJsonObject row = rowBase;
    const QJsonObject section = trendSection(series);
    // The section's "trend" is already one of the scan's class names and needs no translation,
    // unlike in strongRow.
    for (auto it = section.begin(); it != section.end(); ++it)
        row.insert(it.key(), it.value());
    return row;
}

const QStringList &trendClasses()
{
    // The same words trendSection gives as "trend". A different spelling on either side would
    // empty the class.
    static const QStringList classes {
        QStringLiteral("uptrend"), QStringLiteral("downtrend"), QStringLiteral("sideways")};
    return classes;
}

const QStringList &trendSorts()
{
    // "highMove" and "lowMove" order by the step between the two halves of the 40 bars, not by the
    // swing that trendSwingPct measures.
    static const QStringList sorts {
        QStringLiteral("change"), QStringLiteral("ltp"), QStringLiteral("highMove"), QStringLiteral("lowMove")};
    return sorts;
}

// The swing from the latest valley to the latest peak, in percent of the valley.
double trendSwingPct(const QJsonObject &row)
{
    // Both ends come from the newer 20 bars: a low of 400 and a high of 440 make a swing of 10 %.
    // A low that is missing or not above zero gives 0, which fails any minimum above 0.
    const double low = numberOf(row, "lowNew");
    return low > 0 ? std::abs(numberOf(row, "highNew") - low) / low * 100 : 0;
}

// Files the rows by trend after dropping those whose latest swing is too small. Sideways is a
// class like the others, so no security is left out for lacking a direction.
QJsonObject trendScan(MarketService &market, DaySections &sections, const Request &request)
{
    MarketData &data = market.data();
    const int sector = scanparams::sector(data, request);
    const double minSwingPct = scanparams::number(request, QStringLiteral("minSwingPct"), 8, 0, 100);
    const int minConsecutive = scanparams::whole(request, QStringLiteral("minConsecutive"), 2, 1, 10);
    const int lookbackDays = scanparams::whole(request, QStringLiteral("lookbackDays"), 365, 60, 730);
    const QString only = scanparams::choice(request, QStringLiteral("trend"), trendClasses(), {});
    const Paging paging = pagingOf(request, trendSorts(), QStringLiteral("change"), QStringLiteral("desc"));
    const AskedDay asked = askedDay(market, request);
    const std::vector<QJsonObject> &rows = sections.of(market, asked.day, QStringLiteral("trend"), trendRow);
    ClassLists lists(trendClasses());
    for (std::size_t security = 0; security < rows.size(); ++security) {
        const QJsonObject &row = rows[security];
        const QString trend = row.value(QLatin1String("trend")).toString();
        // The empty row is tested explicitly, as its swing of 0 would pass a minSwingPct of 0.
        if (row.isEmpty() || !inScanSector(data, int(security), sector) || trendSwingPct(row) < minSwingPct
            || (!only.isEmpty() && trend != only))
            continue;
        lists.add(trend, row);
    }
    // Moves are signed, so in descending order the largest rises come first and the deepest falls
    // last.
    const QJsonObject reply = lists.reply(paging, [&](const QJsonObject &row) {
        return numberOf(row,
            paging.sort == QLatin1String("highMove")      ? "highMovePct"
                : paging.sort == QLatin1String("lowMove") ? "lowMovePct"
                : paging.sort == QLatin1String("ltp")     ? "ltp"
                                                          : "changePct");
    });
    QJsonObject params = pagingJson(paging);
    params.insert(QStringLiteral("minSwingPct"), minSwingPct);
    params.insert(QStringLiteral("minConsecutive"), minConsecutive);
    params.insert(QStringLiteral("lookbackDays"), lookbackDays);
    return withDay(reply, market, asked, params);
}

// Consolidation: the signal document's box, with where the price sits in it.

const QStringList &boxBands()
{
    // The order matters beyond the listing: boxScan uses the index of a band here as the slot of
    // its sector tally, and reads slots 0, 1 and 2 back as lower, mid and upper.
    static const QStringList bands {
        QStringLiteral("lowerBand"), QStringLiteral("midBand"), QStringLiteral("upperBand")};
    return bands;
}

// Describes the box of the last `window` bars and where the last close sits in it. Unlike the
// other row builders it depends on a request parameter, so its rows are valid for that window
// alone.
QJsonObject boxRow(const SignalSeries &series, const QJsonObject &rowBase, std::size_t window)
{
    if (series.size() < window)
        return {};
    const ConsolidationBox box = consolidationBox(series, window);
    QJsonObject row = rowBase;
    const QJsonObject section = consolidationSection(box);
    for (auto it = section.begin(); it != section.end(); ++it)
        row.insert(it.key(), it.value());
    row.remove(QStringLiteral("consolidating")); // the scan's own width decides
    const double price = series.close.back();
    // In percent from the low: in a box of 480 to 520 a price of 510 is at 75. A box without
    // height would divide by zero, so the price is put in the middle, at 50.
    const double position = round2dp(box.high > box.low ? (price - box.low) / (box.high - box.low) * 100 : 50);
    const double ratio = double(box.quietBars) / double(window);
    row.insert(QStringLiteral("positionPct"), position);
    // Takes the rounded position, so that the band always agrees with the "positionPct" sent
    // beside it.
    row.insert(QStringLiteral("position"), consolidationBand(position));
    // Both distances are relative to the price, not to the box: for 510 in a box of 480 to 520
    // they are 1.96 up and 5.88 down.
    row.insert(QStringLiteral("distanceToBreakoutPct"), round2dp((box.high - price) / price * 100));
    row.insert(QStringLiteral("distanceToBreakdownPct"), round2dp((price - box.low) / price * 100));
    row.insert(QStringLiteral("indecisionBars"), box.quietBars);
    row.insert(QStringLiteral("indecisionRatio"), round4dp(ratio));
    row.insert(QStringLiteral("fromDate"), series.day(box.from));
    row.insert(QStringLiteral("toDate"), series.day(box.to));
    row.insert(QStringLiteral("window"), int(window));
    // A tight box weighs most, quiet candles the rest; a box of 10 % or more scores on quietness alone.
    const double tightness = std::clamp(1 - box.widthPct / 10, 0.0, 1.0);
    // A width of 4 % gives a tightness of 0.6, and 5 quiet bars of 20 a ratio of 0.25, so the
    // score is 36 + 10 = 46. The clamp keeps a very wide box from taking points away from the
    // quiet part.
    row.insert(QStringLiteral("score"), int(std::lround(60 * tightness + 40 * ratio)));
    return row;
}

const QStringList &boxSorts()
{
    // Each name but "score" has its own branch in boxScan's sort function, where "score" is what
    // remains.
    static const QStringList sorts {QStringLiteral("score"), QStringLiteral("width"), QStringLiteral("indecision"),
        QStringLiteral("position"), QStringLiteral("change"), QStringLiteral("ltp")};
    return sorts;
}

constexpr double kBoxMaxWidthPct = 8; // the document calls a box under this a consolidation

// Keeps the boxes that are narrow and quiet enough, files them by the band the price is in and
// tallies the bands for each sector.
QJsonObject boxScan(MarketService &market, DaySections &sections, const Request &request)
{
    MarketData &data = market.data();
    const int sector = scanparams::sector(data, request);
    const int window = scanparams::whole(request, QStringLiteral("window"), 20, 5, 120);
    const double maxWidthPct = scanparams::number(request, QStringLiteral("maxWidthPct"), kBoxMaxWidthPct, 0.5, 30);
    // Must be read after `window`, which is its upper limit: a box of 20 bars can't have more than
    // 20 quiet ones. The default of 3 fits even the smallest window of 5.
    const int minQuiet = scanparams::whole(request, QStringLiteral("minIndecisionBars"), 3, 0, window);
    const int lookbackDays = scanparams::whole(request, QStringLiteral("lookbackDays"), 120, 20, 730);
    const Paging paging = pagingOf(request, boxSorts(), QStringLiteral("score"), QStringLiteral("desc"));
    const AskedDay asked = askedDay(market, request);
    // The window is part of the name the rows are requested under, since rows for 20 bars must not
    // be taken for those of 50. The other scans build their rows the same way for every request
    // and use a fixed name.
    const std::vector<QJsonObject> &rows = sections.of(market, asked.day, QStringLiteral("box %1").arg(window),
        [window](
            const SignalSeries &series, const QJsonObject &base) { return boxRow(series, base, std::size_t(window)); });
    ClassLists lists(boxBands());
    std::map<QString, std::array<int, 3>> bySector;
    for (std::size_t security = 0; security < rows.size(); ++security) {
        const QJsonObject &row = rows[security];
        // A width equal to the maximum still passes, and so does a quiet count equal to the
        // minimum. The -1 stands for no particular sector; the one asked for is applied further
        // down, after the tally.
        if (row.isEmpty() || !inScanSector(data, int(security), -1) || numberOf(row, "widthPct") > maxWidthPct
            || row.value(QLatin1String("indecisionBars")).toInt() < minQuiet)
            continue;
        const QString band = row.value(QLatin1String("position")).toString();
        // A sector seen for the first time starts with three zeros. The index is used unchecked,
        // so consolidationBand must return one of the names in boxBands.
        ++bySector[row.value(QLatin1String("sector")).toString()][std::size_t(boxBands().indexOf(band))];
        if (inScanSector(data, int(security), sector))
            lists.add(band, row);
    }
    QJsonObject reply = lists.reply(paging, [&](const QJsonObject &row) {
        return numberOf(row,
            paging.sort == QLatin1String("width")            ? "widthPct"
                : paging.sort == QLatin1String("indecision") ? "indecisionBars"
                : paging.sort == QLatin1String("position")   ? "positionPct"
                : paging.sort == QLatin1String("change")     ? "changePct"
                : paging.sort == QLatin1String("ltp")        ? "ltp"
                                                             : "score");
    });
    // `counts` is a copy, so it has to be put back after the total is added. The total is then
    // found both inside "counts" and at the top level of the reply.
    QJsonObject counts = reply.value(QLatin1String("counts")).toObject();
    counts.insert(QStringLiteral("total"), reply.value(QLatin1String("total")));
    reply.insert(QStringLiteral("counts"), counts);
    QJsonArray sectorCounts;
    // Within the loop `counts` is the sector's array of three, not the JSON object above. Sectors
    // come out in name order, as the map is sorted.
    for (const auto &[name, counts] : bySector) {
        sectorCounts.append(QJsonObject {{QStringLiteral("sector"), name},
            {QStringLiteral("total"), counts[0] + counts[1] + counts[2]}, {QStringLiteral("lowerBand"), counts[0]},
            {QStringLiteral("midBand"), counts[1]}, {QStringLiteral("upperBand"), counts[2]}});
    }
    reply.insert(QStringLiteral("bySector"), sectorCounts);
    QJsonObject params = pagingJson(paging);
    params.insert(QStringLiteral("window"), window);
    params.insert(QStringLiteral("maxWidthPct"), maxWidthPct);
    params.insert(QStringLiteral("minIndecisionBars"), minQuiet);
    params.insert(QStringLiteral("lookbackDays"), lookbackDays);
    return withDay(reply, market, asked, params);
}

} // namespace

// Registers a "list" and a "scan" route for each of the four scans. The handlers hold a plain
// pointer to the market, which must therefore outlive the server's routes.
void registerTrendScanRoutes(Server &server, MarketService &market)
{
    MarketService *m = &market;
    // One store for all four scans, kept alive by the handlers that capture it. As it is shared,
    // each scan asks for its rows under a name of its own: "strong", "channel", "trend", or "box"
    // with the window.
    const auto sections = std::make_shared<DaySections>();
    registerScanRoute(
        server, QStringLiteral("/api/strong-trend/list"), [m](const Request &) { return strongDiscovery(*m); });
    registerScanRoute(server, QStringLiteral("/api/strong-trend/scan"),
        [m, sections](const Request &r) { return strongScan(*m, *sections, r); });
    registerScanRoute(server, QStringLiteral("/api/channel/list"), [m](const Request &) {
        // The defaults repeat the fallbacks that channelScan passes when reading its parameters;
        // change both together.
        return discovery(*m,
            {{QStringLiteral("minFit"), 0.5}, {QStringLiteral("minSwingPct"), 8}, {QStringLiteral("lookbackDays"), 365},
                {QStringLiteral("sort"), QStringLiteral("position")},
                {QStringLiteral("direction"), QStringLiteral("asc")}, {QStringLiteral("limit"), 50}},
            channelSorts());
    });
    registerScanRoute(server, QStringLiteral("/api/channel/scan"),
        [m, sections](const Request &r) { return channelScan(*m, *sections, r); });
    registerScanRoute(server, QStringLiteral("/api/trend/list"), [m](const Request &) {
        // These mirror the fallbacks in trendScan and must be kept equal to them.
        return discovery(*m,
            {{QStringLiteral("minSwingPct"), 8}, {QStringLiteral("minConsecutive"), 2},
                {QStringLiteral("lookbackDays"), 365}, {QStringLiteral("sort"), QStringLiteral("change")},
                {QStringLiteral("direction"), QStringLiteral("desc")}, {QStringLiteral("limit"), 50}},
            trendSorts());
    });
    registerScanRoute(server, QStringLiteral("/api/trend/scan"),
        [m, sections](const Request &r) { return trendScan(*m, *sections, r); });
    registerScanRoute(server, QStringLiteral("/api/consolidation/list"), [m](const Request &) {
        // The width default comes from the same constant boxScan uses; the other values are
        // written out in both places and must be kept equal.
        return discovery(*m,
            {{QStringLiteral("window"), 20}, {QStringLiteral("maxWidthPct"), kBoxMaxWidthPct},
                {QStringLiteral("minIndecisionBars"), 3}, {QStringLiteral("lookbackDays"), 120},
                {QStringLiteral("sort"), QStringLiteral("score")},
                {QStringLiteral("direction"), QStringLiteral("desc")}, {QStringLiteral("limit"), 50}},
            boxSorts());
    });
    registerScanRoute(server, QStringLiteral("/api/consolidation/scan"),
        [m, sections](const Request &r) { return boxScan(*m, *sections, r); });
}

} // namespace tessaron::standin
