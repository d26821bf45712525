/*
 * Turns a run of daily candles into the JSON fields of one smart-money concept. smcRead checks
 * that there are enough candles and hands them to the reader for the kind asked. The structure,
 * liquidity and event readers work from the turning points smcSwings finds; the order block, gap
 * and zone readers compare neighbouring candles directly, then look at what later candles did to
 * the band found. A reader gathers its finds as JSON objects, sorts them and picks the nearest or
 * latest from the sorted list, so sorting has to come before picking. No state is kept between
 * calls.
 */
#include "standin/market/smcscans.h"

#include "standin/market/signalseries.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace tessaron::standin {

namespace {

using Bars = std::vector<ChartBar>;

// The index is not checked, so callers pass positions taken from the same candles. The ISO form
// keeps days sortable as text.
QString smcDay(const Bars &bars, std::size_t i)
{
    return bars[i].day.toString(Qt::ISODate);
}

// The signed change from base to value, so the order of the arguments sets the sign: smcPct(110,
// 100) gives 10, smcPct(90, 100) gives -10. A base of zero or less gives 0 instead of a division
// by it.
double smcPct(double value, double base)
{
    return base > 0 ? round2dp((value - base) / base * 100) : 0;
}

// Nearest first by the size of the distance.
void smcByDistance(std::vector<QJsonObject> &items)
{
    // Bands that hold the price all have distance 0 and come first. The stable sort leaves such
    // ties in the order they were found, which for blocks, gaps and zones is oldest first.
    std::stable_sort(items.begin(), items.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return std::abs(a.value(QLatin1String("distancePct")).toDouble())
            < std::abs(b.value(QLatin1String("distancePct")).toDouble());
    });
}

// Keeps the front of the list, so the cut drops the farthest or oldest items only if the caller
// has sorted before.
QJsonArray smcArray(const std::vector<QJsonObject> &items, std::size_t max)
{
    QJsonArray out;
    for (std::size_t i = 0; i < items.size() && i < max; ++i)
        out.append(items[i]);
    return out;
}

// The first item of a kind among items sorted nearest first; null for none.
QJsonValue smcNearest(const std::vector<QJsonObject> &items, const char *key, const char *value)
{
    // Relies on the caller's order and does no comparing of distances itself: on an unsorted list
    // it would return the first found, not the nearest.
    for (const QJsonObject &item : items) {
        if (item.value(QLatin1String(key)).toString() == QLatin1String(value))
            return item;
    }
    return QJsonValue::Null;
}

// Replays the candles in time order to find the latest break of a swing level, then describes the
// swings around it. Gives nothing when no close ever broke a level, even if swings exist.
std::optional<QJsonObject> smcStructure(const Bars &bars)
{
    const std::vector<SmcSwing> swings = smcSwings(bars);
    // Walk the candles: a close through the last known swing high (low)
    // breaks it; with the break before in the same direction a BOS, against
    // it a CHoCH, with none before a range break.
    std::optional<std::size_t> high, low; // into swings
    std::size_t next = 0;
    int lastDirection = 0; // +1 bullish, -1 bearish
    struct Break {
        QString event;
        bool bullish = false;
        std::size_t swing = 0, at = 0;
    };
    std::optional<Break> last;
    for (std::size_t j = 0; j < bars.size(); ++j) {
        // A swing needs kSmcSwingSide candles after it to be confirmed, so one at candle 10 takes
        // effect from candle 13. Using it sooner would let the walk know of a turn before the
        // candles showed it. A newer swing replaces the older level of its kind, broken or not.
        while (next < swings.size() && swings[next].at + kSmcSwingSide < j) {
            (swings[next].high ? high : low) = next;
            ++next;
        }
        for (const bool bullish : {true, false}) {
            std::optional<std::size_t> &level = bullish ? high : low;
            // The comparison is strict: a close exactly on the level is no break.
            if (!level || (bullish ? bars[j].close <= swings[*level].price : bars[j].close >= swings[*level].price))
                continue;
            const int direction = bullish ? 1 : -1;
            // Must be read before lastDirection is updated below. Breaks going up, up, down come
            // out as rangeBreak, BOS, CHoCH.
            const QString event = lastDirection == 0 ? QStringLiteral("rangeBreak")
                : lastDirection == direction         ? QStringLiteral("BOS")
                                                     : QStringLiteral("CHoCH");
            last = Break {event, bullish, *level, j};
            lastDirection = direction;
            // A level can be broken once. Without the reset, each further close beyond it would
            // count as a new BOS and move the break date forward.
            level.reset();
        }
    }
    if (!last)
        return std::nullopt;
    // The trend of the last two swing highs and lows.
    std::vector<double> highs, lows;
    for (const SmcSwing &swing : swings)
        (swing.high ? highs : lows).push_back(swing.price);
    QString trend = QStringLiteral("sideways");
    // Highs and lows have to agree. Highs 100 then 104 with lows 90 then 93 make an up trend; with
    // lows 90 then 88 it stays sideways, as it does when either pair is equal or has fewer than
    // two values.
    if (highs.size() >= 2 && lows.size() >= 2) {
        const bool higher = highs.back() > highs[highs.size() - 2] && lows.back() > lows[lows.size() - 2];
        const bool lower = highs.back() < highs[highs.size() - 2] && lows.back() < lows[lows.size() - 2];
        trend = higher ? QStringLiteral("up") : lower ? QStringLiteral("down") : trend;
    }
    QJsonArray swingList;
    // The last twelve swings, oldest first. The size is tested before subtracting because the
    // unsigned difference would wrap round for a shorter list.
    for (std::size_t i = swings.size() > 12 ? swings.size() - 12 : 0; i < swings.size(); ++i)
        swingList.append(QJsonObject {{QStringLiteral("date"), smcDay(bars, swings[i].at)},
            {QStringLiteral("price"), swings[i].price},
            {QStringLiteral("type"), swings[i].high ? QStringLiteral("high") : QStringLiteral("low")}});
    // Here the distance runs from the level to the last close, so a close above the broken level
    // is positive. The other readers measure from the price to the level, with the opposite sign.
    const double level = swings[last->swing].price;
    return QJsonObject {{QStringLiteral("event"), last->event},
        {QStringLiteral("direction"), last->bullish ? QStringLiteral("bullish") : QStringLiteral("bearish")},
        {QStringLiteral("trend"), trend}, {QStringLiteral("brokenLevel"), level},
        {QStringLiteral("brokenLevelDate"), smcDay(bars, swings[last->swing].at)},
        {QStringLiteral("breakDate"), smcDay(bars, last->at)},
        {QStringLiteral("barsSinceBreak"), int(bars.size() - 1 - last->at)},
        {QStringLiteral("distancePct"), smcPct(bars.back().close, level)},
        {QStringLiteral("lastSwingHigh"), highs.empty() ? QJsonValue() : QJsonValue(highs.back())},
        {QStringLiteral("lastSwingLow"), lows.empty() ? QJsonValue() : QJsonValue(lows.back())},
        {QStringLiteral("swings"), swingList}};
}

// Groups swings of one kind at nearly the same price into pools and reports them while at least
// one is still unswept. Buy pools come from swing highs, sell pools from swing lows.
std::optional<QJsonObject> smcLiquidity(const Bars &bars)
{
    const std::vector<SmcSwing> swings = smcSwings(bars);
    const double price = bars.back().close;
    std::vector<QJsonObject> pools;
    for (const bool buy : {true, false}) {
        // Swing highs (lows) within kSmcEqualPct of the pool's first touch.
        std::vector<std::vector<std::size_t>> groups;
        for (std::size_t s = 0; s < swings.size(); ++s) {
            if (swings[s].high != buy)
                continue;
            // Compared with the first touch, not the latest, so a pool cannot drift. After a first
            // touch at 100, a high at 100.4 joins, but 100.8 is 0.8 % away and opens its own group
            // although it is close to 100.4. The first group that fits takes the swing.
            auto group = std::find_if(groups.begin(), groups.end(), [&](const std::vector<std::size_t> &g) {
                return std::abs(swings[s].price - swings[g.front()].price) / swings[g.front()].price * 100
                    <= kSmcEqualPct;
            });
            if (group == groups.end())
                groups.push_back({s});
            else
                group->push_back(s);
        }
        for (const std::vector<std::size_t> &group : groups) {
            // One touch is a plain swing, not a pool of equal prices.
            if (group.size() < 2)
                continue;
            double level = swings[group.front()].price;
            QJsonArray touches;
            for (const std::size_t s : group) {
                // The level moves to the outermost touch: highs at 100 and 100.4 give 100.4, so a
                // candle has to pass all the touches to sweep the pool.
                level = buy ? std::max(level, swings[s].price) : std::min(level, swings[s].price);
                touches.append(smcDay(bars, swings[s].at));
            }
            // Swept: a later candle trades through the pool.
            std::optional<std::size_t> swept;
            // Swings were added in time order, so the back of the group is the latest touch and
            // the search starts after it. It stops at the first candle through, which gives the
            // sweep date; merely reaching the level is not enough.
            for (std::size_t j = swings[group.back()].at + 1; j < bars.size() && !swept; ++j) {
                if (buy ? bars[j].high > level : bars[j].low < level)
                    swept = j;
            }
            pools.push_back({{QStringLiteral("side"), buy ? QStringLiteral("buy") : QStringLiteral("sell")},
                {QStringLiteral("level"), level}, {QStringLiteral("touches"), int(group.size())},
                {QStringLiteral("touchDates"), touches},
                {QStringLiteral("firstDate"), smcDay(bars, swings[group.front()].at)},
                {QStringLiteral("lastDate"), smcDay(bars, swings[group.back()].at)},
                {QStringLiteral("unswept"), !swept},
                {QStringLiteral("sweptDate"), swept ? QJsonValue(smcDay(bars, *swept)) : QJsonValue()},
                {QStringLiteral("distancePct"), smcPct(level, price)}});
        }
    }
    smcByDistance(pools);
    // Copied after the sort, so the unswept pools are nearest first too, as smcNearest needs.
    std::vector<QJsonObject> resting;
    std::copy_if(pools.begin(), pools.end(), std::back_inserter(resting),
        [](const QJsonObject &pool) { return pool.value(QLatin1String("unswept")).toBool(); });
    if (resting.empty())
        return std::nullopt;
    // The list may include swept pools among its eight, while the nearest ones and poolCount cover
    // the unswept alone; the count can therefore differ from the length of the list.
    return QJsonObject {{QStringLiteral("pools"), smcArray(pools, 8)},
        {QStringLiteral("nearestBuy"), smcNearest(resting, "side", "buy")},
        {QStringLiteral("nearestSell"), smcNearest(resting, "side", "sell")},
        {QStringLiteral("poolCount"), int(resting.size())}};
}

// Looks for a candle against the direction of the strong move that follows it and keeps its range
// as a band. Blocks a later close has gone through are dropped; with fresh set, those merely
// touched again are dropped as well.
std::optional<QJsonObject> smcOrderBlocks(const Bars &bars, bool fresh)
{
    const double price = bars.back().close;
    std::vector<QJsonObject> blocks;
    // The impulse is judged on the three candles after the block, so the last three candles cannot
    // be blocks yet.
    for (std::size_t i = 0; i + 3 < bars.size(); ++i) {
        const ChartBar &bar = bars[i];
        for (const bool bullish : {true, false}) {
            // The last opposite candle before a move that leaves it by kSmcImpulsePct.
            const bool opposite = bullish ? bar.close < bar.open : bar.close > bar.open;
            const ChartBar &turn = bars[i + 1];
            // The very next candle must already go the way of the move. A candle that closes where
            // it opened is opposite to neither side, and no candle can give two blocks.
            if (!opposite || !(bullish ? turn.close > turn.open : turn.close < turn.open))
                continue;
            // Starting values that the first close compared will replace, for the maximum and the
            // minimum alike.
            double extreme = bullish ? 0 : 1e300;
            for (std::size_t k = i + 1; k <= i + 3; ++k)
                extreme = bullish ? std::max(extreme, bars[k].close) : std::min(extreme, bars[k].close);
            // Judged to two decimals, as sent.
            const double impulse
                = round2dp(bullish ? (extreme / bar.close - 1) * 100 : (1 - extreme / bar.close) * 100);
            // Both tests count. From a close of 100, a best close of 103 within three candles is
            // an impulse of 3.00 and passes, but if the block's high was 103.5 the move has not
            // left the candle and is refused.
            if (impulse < kSmcImpulsePct || (bullish ? extreme <= bar.high : extreme >= bar.low))
                continue;
            bool tested = false, mitigated = false;
            // Starts after the three impulse candles, so the departure itself is not taken for a
            // return. A touch of the near edge tests the block; a close beyond the far edge
            // mitigates it.
            for (std::size_t j = i + 4; j < bars.size(); ++j) {
                tested = tested || (bullish ? bars[j].low <= bar.high : bars[j].high >= bar.low);
                mitigated = mitigated || (bullish ? bars[j].close < bar.low : bars[j].close > bar.high);
            }
            if (mitigated || (fresh && tested))
                continue;
            // Mitigated blocks have been skipped above, which is why the field is sent as a
            // constant false.
            blocks.push_back({{QStringLiteral("kind"), bullish ? QStringLiteral("bullish") : QStringLiteral("bearish")},
                {QStringLiteral("low"), bar.low}, {QStringLiteral("high"), bar.high},
                {QStringLiteral("date"), smcDay(bars, i)}, {QStringLiteral("impulsePct"), impulse},
                {QStringLiteral("tested"), tested}, {QStringLiteral("mitigated"), false},
                {QStringLiteral("distancePct"), round2dp(smcBandDistance(bar.low, bar.high, price))}});
        }
    }
    if (blocks.empty())
        return std::nullopt;
    smcByDistance(blocks);
    return QJsonObject {{QStringLiteral("orderBlocks"), smcArray(blocks, 10)},
        {QStringLiteral("nearestBullish"), smcNearest(blocks, "kind", "bullish")},
        {QStringLiteral("nearestBearish"), smcNearest(blocks, "kind", "bearish")}};
}

// Finds three-candle gaps, where the candles either side of the middle one do not overlap, and
// measures how much of each later candles have traded back. Filled gaps alone give no result.
std::optional<QJsonObject> smcGaps(const Bars &bars, bool unfilledOnly)
{
    const double price = bars.back().close;
    std::vector<QJsonObject> gaps;
    for (std::size_t i = 1; i + 1 < bars.size(); ++i) {
        const ChartBar &before = bars[i - 1], &after = bars[i + 1];
        const bool bullish = after.low > before.high, bearish = after.high < before.low;
        if (!bullish && !bearish)
            continue;
        // The band lies between the outer candles: a high of 100 before and a low of 104 after
        // make a bullish gap from 100 to 104. The strict tests above guarantee high > low, so the
        // share below never divides by zero.
        const double low = bullish ? before.high : after.high, high = bullish ? after.low : before.low;
        // How far the candles after it have come back into it.
        double reach = bullish ? high : low;
        // Begins at the edge facing the later price, so a gap with no candles after it is 0 %
        // filled. In the gap from 100 to 104 a later low of 101 fills 75 %; a low of 99 would give
        // 125 % and is clamped to 100.
        for (std::size_t j = i + 2; j < bars.size(); ++j)
            reach = bullish ? std::min(reach, bars[j].low) : std::max(reach, bars[j].high);
        // The share filled, in percent to two decimals as sent: a gap that shows 100 % is filled.
        const double fillPct = round2dp(
            std::clamp(bullish ? (high - reach) / (high - low) : (reach - low) / (high - low), 0.0, 1.0) * 100);
        const bool filled = fillPct >= 100;
        if (unfilledOnly && filled)
            continue;
        gaps.push_back({{QStringLiteral("kind"), bullish ? QStringLiteral("bullish") : QStringLiteral("bearish")},
            {QStringLiteral("low"), low}, {QStringLiteral("high"), high}, {QStringLiteral("date"), smcDay(bars, i)},
            {QStringLiteral("firstDate"), smcDay(bars, i - 1)}, {QStringLiteral("lastDate"), smcDay(bars, i + 1)},
            {QStringLiteral("gapPct"), round2dp((high - low) / low * 100)}, {QStringLiteral("fillPct"), fillPct},
            {QStringLiteral("filled"), filled},
            {QStringLiteral("distancePct"), round2dp(smcBandDistance(low, high, price))}});
    }
    std::vector<QJsonObject> open;
    std::copy_if(gaps.begin(), gaps.end(), std::back_inserter(open),
        [](const QJsonObject &gap) { return !gap.value(QLatin1String("filled")).toBool(); });
    if (open.empty())
        return std::nullopt;
    smcByDistance(open);
    // Open gaps go first, nearest first, then the filled ones, newest first, because gaps was
    // built in candle order and is walked backwards. With the cap of ten, filled gaps get just the
    // places left over.
    std::vector<QJsonObject> listed = open;
    for (auto gap = gaps.rbegin(); gap != gaps.rend(); ++gap) {
        if (gap->value(QLatin1String("filled")).toBool())
            listed.push_back(*gap);
    }
    // Kind can stand for side here: an unfilled bullish gap has not been traded down to its lower
    // edge, so the price is in it or above it. The bearish case mirrors this.
    return QJsonObject {{QStringLiteral("fvgs"), smcArray(listed, 10)},
        {QStringLiteral("nearestUnfilledBelow"), smcNearest(open, "kind", "bullish")},
        {QStringLiteral("nearestUnfilledAbove"), smcNearest(open, "kind", "bearish")}};
}

// Looks for a narrow base candle that a much larger one leaves, and keeps the base's range as a
// demand or supply band until a close goes through it.
std::optional<QJsonObject> smcZones(const Bars &bars, bool untestedOnly)
{
    const double price = bars.back().close;
    std::vector<QJsonObject> zones;
    // Starting at 11 leaves room for the ten candles of the average and the one leading in,
    // without the unsigned index going below zero. With fewer than 13 candles the loop finds
    // nothing.
    for (std::size_t i = 11; i + 1 < bars.size(); ++i) {
        const ChartBar &base = bars[i], &leave = bars[i + 1], &into = bars[i - 1];
        double bodies = 0;
        for (std::size_t k = i - 10; k < i; ++k)
            bodies += std::abs(bars[k].close - bars[k].open);
        // A small candle left by a candle of twice the usual body.
        const double body = std::abs(leave.close - leave.open);
        const double departure = round2dp(std::abs(leave.close - base.close) / base.close * 100); // as sent
        // The base needs a range, and a body of at most half of it: up to 2 for a candle from 98
        // to 102. If the ten bodies before add up to 20, the average is 2 and the leaving candle
        // needs a body of at least 4. The departure is measured from close to close.
        if (base.high <= base.low || std::abs(base.close - base.open) > 0.5 * (base.high - base.low)
            || body < 2 * bodies / 10 || departure < kSmcDeparturePct)
            continue;
        const bool demand = leave.close > base.close;
        bool tested = false, broken = false;
        // The leaving candle at i + 1 is passed over, since it may still overlap the base without
        // being a return to it.
        for (std::size_t j = i + 2; j < bars.size(); ++j) {
            tested = tested || (demand ? bars[j].low <= base.high : bars[j].high >= base.low);
            broken = broken || (demand ? bars[j].close < base.low : bars[j].close > base.high);
        }
        if (broken || (untestedOnly && tested))
            continue;
        // Names the candle before the base, then the way out: a falling candle before a demand
        // zone reads drop-base-rally. A candle that closes where it opened counts as a rally.
        const QString pattern = QLatin1String(into.close >= into.open ? "rally" : "drop") + QStringLiteral("-base-")
            + QLatin1String(demand ? "rally" : "drop");
        zones.push_back({{QStringLiteral("type"), demand ? QStringLiteral("demand") : QStringLiteral("supply")},
            {QStringLiteral("pattern"), pattern}, {QStringLiteral("low"), base.low},
            {QStringLiteral("high"), base.high}, {QStringLiteral("date"), smcDay(bars, i)},
            {QStringLiteral("departurePct"), departure},
            {QStringLiteral("widthPct"), round2dp((base.high - base.low) / base.low * 100)},
            {QStringLiteral("tested"), tested},
            {QStringLiteral("distancePct"), round2dp(smcBandDistance(base.low, base.high, price))}});
    }
    if (zones.empty())
        return std::nullopt;
    smcByDistance(zones);
    return QJsonObject {{QStringLiteral("zones"), smcArray(zones, 10)},
        {QStringLiteral("nearestDemand"), smcNearest(zones, "type", "demand")},
        {QStringLiteral("nearestSupply"), smcNearest(zones, "type", "supply")}};
}

// False breakouts (closes through the last swing, back within a few
// candles) or sweeps (a wick through it, the close back the same candle).
std::optional<QJsonObject> smcEvents(const Bars &bars, bool sweeps)
{
    // Follows the same walk as smcStructure: swings become levels once confirmed, and a level is
    // used up by the first candle that passes it in the sense of the mode chosen.
    const std::vector<SmcSwing> swings = smcSwings(bars);
    std::optional<std::size_t> high, low;
    std::size_t next = 0;
    std::vector<QJsonObject> events;
    for (std::size_t j = 0; j < bars.size(); ++j) {
        while (next < swings.size() && swings[next].at + kSmcSwingSide < j) {
            (swings[next].high ? high : low) = next;
            ++next;
        }
        for (const bool above : {true, false}) {
            std::optional<std::size_t> &swing = above ? high : low;
            if (!swing)
                continue;
            const double level = swings[*swing].price;
            const ChartBar &bar = bars[j];
            // The kind is the direction after the failure: a failed move above a high is bearish,
            // one below a low bullish.
            QJsonObject event {{QStringLiteral("kind"), above ? QStringLiteral("bearish") : QStringLiteral("bullish")},
                {QStringLiteral("level"), level}, {QStringLiteral("levelDate"), smcDay(bars, swings[*swing].at)}};
            std::size_t end = j;
            if (sweeps) {
                if (!(above ? bar.high > level : bar.low < level))
                    continue;
                // Done before the close is judged, so a candle that trades through and stays
                // beyond also spends the level, and a later candle cannot sweep it.
                swing.reset(); // traded through: used up
                if (above ? bar.close >= level : bar.close <= level)
                    continue;
                const double range = bar.high - bar.low;
                // The wick on the pierced side as a share of the candle. With level 100, open 98,
                // high 102, low 97 and close 99, the wick is 3 of a range of 5, so wickFrac is 0.6
                // and piercePct is 2.
                const double wick
                    = above ? bar.high - std::max(bar.open, bar.close) : std::min(bar.open, bar.close) - bar.low;
                event.insert(QStringLiteral("sweepDate"), smcDay(bars, j));
                event.insert(QStringLiteral("piercePct"),
                    round2dp(std::abs((above ? bar.high : bar.low) - level) / level * 100));
                event.insert(QStringLiteral("wickFrac"), range > 0 ? round4dp(wick / range) : 0.0);
            } else {
                if (!(above ? bar.close > level : bar.close < level))
                    continue;
                swing.reset(); // closed through: a breakout, false or not
                std::optional<std::size_t> reclaim;
                double extreme = bar.close;
                // Looks ahead without moving the outer walk. With level 100 and closes of 101, 103
                // and 99, the third reclaims it: reclaimBars is 2 and the pierce, taken from the
                // furthest close, is 3 %. A close exactly on the level does not reclaim it.
                for (std::size_t r = j + 1; r < bars.size() && r <= j + kSmcReclaimBars && !reclaim; ++r) {
                    if (above ? bars[r].close < level : bars[r].close > level)
                        reclaim = r;
                    else
                        extreme = above ? std::max(extreme, bars[r].close) : std::min(extreme, bars[r].close);
                }
                if (!reclaim)
                    continue;
                // The event is dated by the reclaim, not the breakout, so barsAgo counts from the
                // candle that proved the breakout false.
                end = *reclaim;
                event.insert(QStringLiteral("pierceDate"), smcDay(bars, j));
                event.insert(QStringLiteral("reclaimDate"), smcDay(bars, end));
                event.insert(QStringLiteral("reclaimBars"), int(end - j));
                event.insert(QStringLiteral("piercePct"), round2dp(std::abs(extreme - level) / level * 100));
            }
            event.insert(QStringLiteral("barsAgo"), int(bars.size() - 1 - end));
            event.insert(QStringLiteral("distancePct"), smcPct(level, bars.back().close));
            events.push_back(event);
        }
    }
    if (events.empty())
        return std::nullopt;
    // Newest first, unlike the other lists, so that the cut to five keeps recent events and the
    // front one is the latest.
    std::stable_sort(events.begin(), events.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(QLatin1String("barsAgo")).toInt() < b.value(QLatin1String("barsAgo")).toInt();
    });
    return QJsonObject {{sweeps ? QStringLiteral("sweeps") : QStringLiteral("traps"), smcArray(events, 5)},
        {QStringLiteral("latest"), events.front()}};
}

} // namespace

// A position here stands for the SmcConcept value of the same position, so a change to either
// order must be made in both. The list is built on the first call and the reference stays valid
// afterwards.
const QStringList &smcSegments()
{
    static const QStringList segments {QStringLiteral("structure"), QStringLiteral("liquidity"),
        QStringLiteral("order-blocks"), QStringLiteral("fvg"), QStringLiteral("zones"),
        QStringLiteral("false-breakout"), QStringLiteral("sweep")};
    return segments;
}

// Tests each candle that has two neighbours on both sides, as a high and then as a low, and merges
// runs of one kind so that highs and lows alternate. Fewer than five candles give an empty list.
std::vector<SmcSwing> smcSwings(const std::vector<ChartBar> &bars)
{
    std::vector<SmcSwing> swings;
    const std::size_t k = kSmcSwingSide;
    for (std::size_t i = k; i + k < bars.size(); ++i) {
        for (const bool high : {true, false}) {
            const double price = high ? bars[i].high : bars[i].low;
            bool turn = true;
            for (std::size_t j = i - k; j <= i + k && turn; ++j) {
                if (j == i)
                    continue;
                const double other = high ? bars[j].high : bars[j].low;
                // Strictly beyond the candles before, not beyond by those after.
                turn = j < i ? (high ? price > other : price < other) : (high ? price >= other : price <= other);
            }
            if (!turn)
                continue;
            if (!swings.empty() && swings.back().high == high) {
                // Two of a kind in a row: the more extreme stands.
                if (high ? price > swings.back().price : price < swings.back().price)
                    swings.back() = {i, price, high};
                continue;
            }
            swings.push_back({i, price, high});
        }
    }
    return swings;
}

// Measured from the price to the nearer edge. At a price of 100, a band from 95 to 98 gives -2 and
// one from 103 to 105 gives 3. A price of zero or less gives 0, which avoids dividing by it.
double smcBandDistance(double low, double high, double price)
{
    if (price <= 0 || (price >= low && price <= high))
        return 0;
    return ((price < low ? low : high) - price) / price * 100;
}

std::optional<QJsonObject> smcRead(SmcConcept kind, const std::vector<ChartBar> &bars, bool fresh)
{
    // Seven candles at least. The readers take the last candle without checking, so this test must
    // stay ahead of the switch.
    if (bars.size() < 2 * kSmcSwingSide + 3)
        return std::nullopt;
    // fresh matters for blocks, gaps and zones; the other kinds ignore it.
    switch (kind) {
    case SmcConcept::Structure: return smcStructure(bars);
    case SmcConcept::Liquidity: return smcLiquidity(bars);
    case SmcConcept::OrderBlocks: return smcOrderBlocks(bars, fresh);
    case SmcConcept::Fvg: return smcGaps(bars, fresh);
    case SmcConcept::Zones: return smcZones(bars, fresh);
    case SmcConcept::FalseBreakout: return smcEvents(bars, false);
    case SmcConcept::Sweep: return smcEvents(bars, true);
    }
    return std::nullopt;
}

} // namespace tessaron::standin
