/*
 * Reads the swing structure of one stock's bars and turns it into JSON. analyseSwings first finds
 * the zigzag's turns; the range, the zones and the trend lines are all derived from them, then the
 * trend, and last the recent moves through those levels. Everything refers to bars by their index
 * in the whole series, even though the turns come only from its last stretch. A move is judged
 * only against turns confirmed before its bar, so nothing is read with hindsight. swingRows sorts
 * the finished analysis into setups for the scan, while swingAnalysisJson lays out all of it for
 * one stock.
 */
#include "standin/market/swingscans.h"

#include "standin/market/signalseries.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace tessaron::standin {

namespace {

// Also the number of bars at the start over which the average is a plain mean.
constexpr int kSwingAtrPeriod = 14;
constexpr std::size_t kSwingFailWithin = 3; // a break closed back within this many bars failed
// How many of the newest turns a scan row carries.
constexpr std::size_t kSwingRecentTurns = 6;
// Applied to the live and the broken zones separately, so a stock's answer can hold up to twice as
// many.
constexpr std::size_t kSwingZoneKeep = 8;
// In percent of the line's value: with support at 200, a low of 201 is a touch and a low of 203 is
// not.
constexpr double kSwingLineTouchPct = 1.0;

// Wilder's average true range at every bar.
std::vector<double> swingAtr(const SignalSeries &s)
{
    std::vector<double> atr(s.size(), 0);
    double value = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The first bar has no close before it, so its range is just high less low; later bars
        // also count the gap from the previous close.
        const double range = i == 0 ? s.high[i] - s.low[i]
                                    : std::max({s.high[i] - s.low[i], std::abs(s.high[i] - s.close[i - 1]),
                                        std::abs(s.low[i] - s.close[i - 1])});
        // The first 14 bars take the mean of the ranges so far, and from then on each new range
        // weighs one fourteenth. Ranges of 4 and 6 give 4, then (4 * 1 + 6) / 2 = 5; a settled
        // value of 5 followed by a range of 19 gives (5 * 13 + 19) / 14 = 6.
        value = i < std::size_t(kSwingAtrPeriod) ? (value * double(i) + range) / double(i + 1)
                                                 : (value * (kSwingAtrPeriod - 1) + range) / kSwingAtrPeriod;
        atr[i] = value;
    }
    return atr;
}

// A zigzag: a high becomes a turn once the price falls the threshold below
// it, a low once it rises the threshold above it.
std::vector<SwingTurn> swingTurns(const SignalSeries &s, std::size_t from, double thresholdPct)
{
    std::vector<SwingTurn> turns;
    const double t = thresholdPct / 100;
    // While it is 0 no turn is known yet, so the highest high and the lowest low are both followed
    // until one of them is confirmed.
    int direction = 0; // 1: following a rise to its high, -1: a fall to its low
    std::size_t hiAt = from, loAt = from;
    // The lowest bar in (after, to], the earliest one on a tie. after must lie before to, which
    // the checks on hiAt and loAt below ensure.
    const auto lowestAfter = [&](std::size_t after, std::size_t to) {
        std::size_t at = after + 1;
        for (std::size_t i = at; i <= to; ++i)
            at = s.low[i] < s.low[at] ? i : at;
        return at;
    };
    const auto highestAfter = [&](std::size_t after, std::size_t to) {
        std::size_t at = after + 1;
        for (std::size_t i = at; i <= to; ++i)
            at = s.high[i] > s.high[at] ? i : at;
        return at;
    };
    for (std::size_t i = from; i < s.size(); ++i) {
        if (direction >= 0 && s.high[i] > s.high[hiAt]) {
            hiAt = i;
            // With the direction still open the bar goes on to the low's test, since a wide bar
            // can set a new high and a new low together.
            if (direction > 0)
                continue;
        }
        if (direction <= 0 && s.low[i] < s.low[loAt]) {
            loAt = i;
            if (direction < 0)
                continue;
        }
        // A bar cannot confirm its own high, as the order of prices within a bar is unknown; hence
        // hiAt < i. With a threshold of 8 a high of 500 is confirmed by a later low of 459, but
        // not by one of 465.
        if (direction >= 0 && hiAt < i && s.low[i] <= s.high[hiAt] * (1 - t)) {
            turns.push_back({hiAt, i, s.high[hiAt], true, {}});
            // Flipping the direction after each turn makes highs and lows alternate. The search
            // for the next extreme starts on the bar after the turn, so it can't pick up a price
            // from the leg before.
            direction = -1;
            loAt = lowestAfter(hiAt, i);
        } else if (direction <= 0 && loAt < i && s.high[i] >= s.low[loAt] * (1 + t)) {
            turns.push_back({loAt, i, s.low[loAt], false, {}});
            direction = 1;
            hiAt = highestAfter(loAt, i);
        }
    }
    // These point into the vector, which is sound because it no longer grows. Labelling compares a
    // turn with the last one of its own side, so the first high and the first low stay without a
    // label.
    const SwingTurn *lastHigh = nullptr, *lastLow = nullptr;
    for (SwingTurn &turn : turns) {
        const SwingTurn *&previous = turn.high ? lastHigh : lastLow;
        // An equal price is not higher, so it reads as LH or LL: highs of 500, 520 and 520 get no
        // label, HH and LH.
        if (previous) {
            if (turn.high)
                turn.label = turn.price > previous->price ? QStringLiteral("HH") : QStringLiteral("LH");
            else
                turn.label = turn.price > previous->price ? QStringLiteral("HL") : QStringLiteral("LL");
        }
        previous = &turn;
    }
    return turns;
}

// The range the last turns stay in: at least four turns whose highs and
// whose lows each lie within half the threshold of one another.
std::optional<SwingRangeRead> swingRange(
    const SignalSeries &s, const std::vector<SwingTurn> &turns, std::size_t count, double thresholdPct, double atr)
{
    // Half the threshold as a fraction: at 8 it is 0.04, so highs of 500 and 519 still belong
    // together, while 500 and 521 do not.
    const double band = thresholdPct / 200;
    std::optional<SwingRangeRead> found;
    double topHigh = 0, bottomHigh = 1e300, topLow = 0, bottomLow = 1e300;
    int highs = 0, lows = 0;
    // Walks back from the newest of the first count turns, so the range found is the longest one
    // that ends there. Callers pass a smaller count to see the range as it stood on an earlier
    // bar.
    for (std::size_t k = count; k-- > 0;) {
        const SwingTurn &turn = turns[k];
        if (turn.high) {
            topHigh = std::max(topHigh, turn.price);
            bottomHigh = std::min(bottomHigh, turn.price);
            ++highs;
        } else {
            topLow = std::max(topLow, turn.price);
            bottomLow = std::min(bottomLow, turn.price);
            ++lows;
        }
        // Tested before the range is stored, so the turn that breaks the band is left out and the
        // last stretch that fitted remains the result.
        if ((highs && topHigh > bottomHigh * (1 + band)) || (lows && topLow > bottomLow * (1 + band)))
            break;
        // Each further turn that fits overwrites the range with a longer one. The edges are the
        // highest high and the lowest low, so no turn of the range pokes out of it.
        if (count - k >= 4 && highs >= 2 && lows >= 2) {
            SwingRangeRead range;
            range.top = topHigh;
            range.bottom = bottomLow;
            range.touchesTop = highs;
            range.touchesBottom = lows;
            range.from = turn.at;
            range.widthPct = (topHigh - bottomLow) / bottomLow * 100;
            range.widthAtr = atr > 0 ? (topHigh - bottomLow) / atr : 0;
            found = range;
        }
    }
    // Runs to the last bar of the series by default; addRangeMoves puts in the bar before the
    // break instead.
    if (found)
        found->to = s.size() - 1;
    return found;
}

double swingVolumeRatio(const SignalSeries &s, std::size_t at)
{
    // Without an average volume the ratio is 0, so the volume tests for a strong or forceful move
    // fail rather than divide by zero.
    const double average = s.averageVolume(at, 20);
    return average > 0 ? s.volume[at] / average : 0;
}

// Fills in what the four kinds of move share; the caller adds failed, event, range or line. The
// push is positive when the close lies beyond the level in the move's direction: a bullish move
// through 400 that closes at 410 has a push of 2.5.
SwingMove swingMoveAt(const SignalSeries &s, const std::vector<double> &atr, SwingMove::Kind kind, bool bullish,
    double level, std::size_t levelAt, std::size_t at)
{
    SwingMove move;
    move.kind = kind;
    move.bullish = bullish;
    move.level = level;
    move.levelAt = levelAt;
    move.at = at;
    // To two decimals, as sent: the strength and the shift's kind are read off these.
    move.pushPct = round2dp((bullish ? s.close[at] - level : level - s.close[at]) / level * 100);
    move.volumeRatio = round2dp(swingVolumeRatio(s, at));
    // The candle's body is measured against the average range of the bar before, so a huge bar
    // does not raise the yardstick it is held to. The first bar has no such average and gets 0.
    move.displacementAtr = round2dp(at > 0 && atr[at - 1] > 0 ? std::abs(s.close[at] - s.open[at]) / atr[at - 1] : 0);
    return move;
}

// Whether a close came back across the level within a few bars of the break.
bool swingClosedBack(const SignalSeries &s, std::size_t at, double level, bool bullish)
{
    // A break on bar 10 is judged by the closes of bars 11 to 13, and a close exactly on the level
    // counts as back. Near the end of the series fewer bars are there, so a fresh break can still
    // turn into a failed one later.
    for (std::size_t i = at + 1; i < s.size() && i <= at + kSwingFailWithin; ++i) {
        if (bullish ? s.close[i] <= level : s.close[i] >= level)
            return true;
    }
    return false;
}

// Breaks of each turn's price after the turn was confirmed: the first close
// beyond it, and a poke past it that closed back inside.
void addLevelMoves(const SignalSeries &s, const std::vector<double> &atr, const std::vector<SwingTurn> &turns,
    std::size_t recentFrom, std::vector<SwingMove> &moves)
{
    // Each turn gives at most two moves: the first poke past its price and the first close beyond
    // it.
    for (const SwingTurn &turn : turns) {
        const bool bullish = turn.high;
        bool poked = false;
        // Starts after the confirming bar, because until then the level was not known as a turn.
        for (std::size_t b = turn.confirmedAt + 1; b < s.size(); ++b) {
            const bool through = bullish ? s.high[b] > turn.price : s.low[b] < turn.price;
            const bool closed = bullish ? s.close[b] > turn.price : s.close[b] < turn.price;
            if (!through)
                continue;
            if (!closed) {
                // Only the first poke counts. One from before the recent bars still sets poked, so
                // a level already tested long ago reports no later pokes.
                if (!poked && b >= recentFrom) {
                    SwingMove move = swingMoveAt(s, atr, SwingMove::Kind::Swing, bullish, turn.price, turn.at, b);
                    move.failed = true;
                    // Replaces the push taken from the close, which here ended on or inside the
                    // level, by how far the wick reached.
                    move.pushPct = (bullish ? s.high[b] - turn.price : turn.price - s.low[b]) / turn.price * 100;
                    moves.push_back(move);
                }
                poked = true;
                continue;
            }
            if (b >= recentFrom) {
                SwingMove move = swingMoveAt(s, atr, SwingMove::Kind::Swing, bullish, turn.price, turn.at, b);
                move.failed = swingClosedBack(s, b, turn.price, bullish);
                moves.push_back(move);
            }
            // The first close beyond uses the level up, whether it is recent enough to report or
            // not.
            break;
        }
    }
}

// Closes out of the range the turns confirmed before the bar made.
void addRangeMoves(const SignalSeries &s, const std::vector<double> &atr, const std::vector<SwingTurn> &turns,
    double thresholdPct, std::size_t recentFrom, std::vector<SwingMove> &moves)
{
    // Starts at bar 1 at the earliest, as the close and the average range of the bar before are
    // read.
    for (std::size_t b = std::max<std::size_t>(recentFrom, 1); b < s.size(); ++b) {
        // Turns are stored in the order of their confirmation, so those known before bar b are the
        // first ones of the vector and a count is enough to pick them.
        const std::size_t known = std::size_t(
            std::count_if(turns.begin(), turns.end(), [&](const SwingTurn &turn) { return turn.confirmedAt < b; }));
        std::optional<SwingRangeRead> range = swingRange(s, turns, known, thresholdPct, atr[b - 1]);
        if (!range)
            continue;
        // The range ends on the bar before the one that may leave it.
        range->to = b - 1;
        for (const bool bullish : {true, false}) {
            const double edge = bullish ? range->top : range->bottom;
            // The close before must still have been on the inner side, so a run of closes outside
            // gives one move: with a top of 520, closes of 518, 523 and 526 report only the 523. A
            // return inside followed by another exit is reported again.
            const bool left
                = bullish ? s.close[b] > edge && s.close[b - 1] <= edge : s.close[b] < edge && s.close[b - 1] >= edge;
            if (!left)
                continue;
            // The level's date is the range's oldest turn, not the turn that set this edge.
            SwingMove move = swingMoveAt(s, atr, SwingMove::Kind::Range, bullish, edge, range->from, b);
            move.failed = swingClosedBack(s, b, edge, bullish);
            move.range = range;
            moves.push_back(move);
        }
    }
}

// A close through the last turn of the other side shifts the structure:
// with the trend (a higher high broken upward) it continues, against it (a
// lower high broken upward) it changes character, with a big candle on
// heavy volume it shifts.
void addStructureMoves(const SignalSeries &s, const std::vector<double> &atr, const std::vector<SwingTurn> &turns,
    std::size_t recentFrom, std::vector<SwingMove> &moves)
{
    for (std::size_t b = std::max<std::size_t>(recentFrom, 1); b < s.size(); ++b) {
        const SwingTurn *high = nullptr, *low = nullptr;
        // Later turns overwrite earlier ones, which leaves the newest high and low already
        // confirmed before bar b.
        for (const SwingTurn &turn : turns) {
            if (turn.confirmedAt < b)
                (turn.high ? high : low) = &turn;
        }
        for (const SwingTurn *turn : {high, low}) {
            if (!turn)
                continue;
            const bool bullish = turn->high;
            // Needs the close before on the other side of the level, so staying beyond it does not
            // repeat the move.
            const bool crossed = bullish ? s.close[b] > turn->price && s.close[b - 1] <= turn->price
                                         : s.close[b] < turn->price && s.close[b - 1] >= turn->price;
            if (!crossed)
                continue;
            SwingMove move = swingMoveAt(s, atr, SwingMove::Kind::Structure, bullish, turn->price, turn->at, b);
            // A turn without a label never counts as against the trend, so breaking the first high
            // or low gives BOS.
            const bool against = turn->label == (bullish ? QLatin1String("LH") : QLatin1String("HL"));
            // Both conditions must hold, and they matter only against the trend. A body of 1.2
            // average ranges on 1.6 times the volume makes MSS of a broken LH, but a broken HH
            // stays BOS.
            const bool forceful = move.displacementAtr >= 1.0 && move.volumeRatio >= 1.5;
            move.event = !against ? QStringLiteral("BOS") : forceful ? QStringLiteral("MSS") : QStringLiteral("CHOCH");
            moves.push_back(move);
        }
    }
}

// The last two lows rising make a support line, the last two highs falling a ceiling.
std::vector<SwingLineRead> swingLines(const SignalSeries &s, const std::vector<SwingTurn> &turns)
{
    std::vector<SwingLineRead> lines;
    // Gives at most one line per direction.
    for (const bool ascending : {true, false}) {
        const SwingTurn *b = nullptr, *a = nullptr;
        // Goes back from the newest turn, skipping highs for the rising line and lows for the
        // falling one. The newest match becomes b, the one before it a.
        for (auto turn = turns.rbegin(); turn != turns.rend() && !a; ++turn) {
            if (turn->high == ascending)
                continue;
            (b ? a : b) = &*turn;
        }
        // Equal prices make no line in either direction, nor does a side with fewer than two
        // turns.
        if (!a || (ascending ? b->price <= a->price : b->price >= a->price))
            continue;
        SwingLineRead line {ascending, a->at, b->at, a->price, b->price, 0, std::nullopt};
        bool touching = false;
        // The bars up to b's confirmation made the anchor itself, so they count neither as touches
        // nor as a break.
        for (std::size_t i = b->confirmedAt + 1; i < s.size(); ++i) {
            const double value = line.at(i);
            // One close on the wrong side ends the line for good; a wick through it is only a
            // touch.
            if (ascending ? s.close[i] < value : s.close[i] > value) {
                line.brokenAt = i;
                break;
            }
            const bool touch = ascending ? s.low[i] <= value * (1 + kSwingLineTouchPct / 100)
                                         : s.high[i] >= value * (1 - kSwingLineTouchPct / 100);
            // Neighbouring bars that all stay near the line are one touch; the price has to move
            // away before the next one counts.
            line.touches += touch && !touching;
            touching = touch;
        }
        lines.push_back(line);
    }
    return lines;
}

// A buying zone is the body and wick of a low turn's bar, a selling zone of
// a high turn's; each counts once the price left it far enough.
std::vector<SwingZoneRead> swingZones(const SignalSeries &s, const std::vector<SwingTurn> &turns)
{
    std::vector<SwingZoneRead> zones;
    for (std::size_t k = 0; k < turns.size(); ++k) {
        const SwingTurn &turn = turns[k];
        const std::size_t i = turn.at;
        SwingZoneRead zone;
        zone.demand = !turn.high;
        zone.formedAt = i;
        if (zone.demand) {
            zone.bottom = s.low[i];
            // The zone runs from the low up to the higher of open and close. When both sit on the
            // low that would be flat, so the bar's high is used: open and close at 300 with a high
            // of 306 give a zone from 300 to 306.
            zone.top = std::max(s.open[i], s.close[i]) > zone.bottom ? std::max(s.open[i], s.close[i]) : s.high[i];
        } else {
            zone.top = s.high[i];
            zone.bottom = std::min(s.open[i], s.close[i]) < zone.top ? std::min(s.open[i], s.close[i]) : s.low[i];
        }
        // The furthest the price went after the turn: the next turn's price or, for the newest
        // turn, the extreme of the bars since. That search starts at the zone's own edge, so its
        // departure is never negative.
        double reach = k + 1 < turns.size() ? turns[k + 1].price : (zone.demand ? zone.top : zone.bottom);
        if (k + 1 >= turns.size()) {
            for (std::size_t j = i + 1; j < s.size(); ++j)
                reach = zone.demand ? std::max(reach, s.high[j]) : std::min(reach, s.low[j]);
        }
        // Measured from the edge facing the move: a buying zone with its top at 400 and a next
        // high of 440 departed by 10 %. It is rounded before the comparison, so the value sent
        // agrees with the decision.
        zone.departurePct
            = round2dp(zone.demand ? (reach - zone.top) / zone.top * 100 : (zone.bottom - reach) / zone.bottom * 100);
        if (zone.departurePct < kSwingMinDeparturePct)
            continue;
        bool inside = false;
        for (std::size_t b = turn.confirmedAt + 1; b < s.size(); ++b) {
            // Only a close past the far side breaks a zone. Bars after the break are not looked
            // at, so the touches are those of its lifetime.
            if (zone.demand ? s.close[b] < zone.bottom : s.close[b] > zone.top) {
                zone.brokenAt = b;
                break;
            }
            const bool entered = zone.demand ? s.low[b] <= zone.top : s.high[b] >= zone.bottom;
            // Counts entries, not bars: several bars in a row inside the zone are one touch.
            zone.touches += entered && !inside;
            inside = entered;
        }
        zones.push_back(zone);
    }
    return zones;
}

// Signed distance in percent of the price from a zone: 0 inside, positive above.
double swingZoneDistance(const SwingZoneRead &zone, double price)
{
    // For a zone from 400 to 410, a price of 418.2 gives 2, one of 405 gives 0 and one of 392
    // gives -2; the distance is taken from the nearer edge.
    if (price <= 0 || (price >= zone.bottom && price <= zone.top))
        return 0;
    const double edge = price > zone.top ? zone.top : zone.bottom;
    return (price - edge) / edge * 100;
}

double swingRound(double value)
{
    return std::round(value * 100) / 100;
}

QJsonObject swingPointJson(const SignalSeries &s, std::size_t at, double price)
{
    return {{QStringLiteral("date"), s.day(at)}, {QStringLiteral("price"), swingRound(price)}};
}

QJsonObject swingTurnJson(const SignalSeries &s, const SwingTurn &turn)
{
    QJsonObject json {{QStringLiteral("date"), s.day(turn.at)}, {QStringLiteral("price"), turn.price},
        {QStringLiteral("type"), turn.high ? QStringLiteral("high") : QStringLiteral("low")},
        {QStringLiteral("confirmedOn"), s.day(turn.confirmedAt)}};
    // The first high and the first low have nothing to be compared with, so they are sent without
    // the field.
    if (!turn.label.isEmpty())
        json.insert(QStringLiteral("label"), turn.label);
    return json;
}

QJsonObject swingRangeJson(const SignalSeries &s, const SwingRangeRead &range)
{
    return {{QStringLiteral("top"), range.top}, {QStringLiteral("bottom"), range.bottom},
        {QStringLiteral("touchesTop"), range.touchesTop}, {QStringLiteral("touchesBottom"), range.touchesBottom},
        {QStringLiteral("widthPct"), swingRound(range.widthPct)},
        {QStringLiteral("widthAtr"), swingRound(range.widthAtr)}, {QStringLiteral("fromDate"), s.day(range.from)},
        {QStringLiteral("toDate"), s.day(range.to)}};
}

QJsonObject swingZoneJson(const SignalSeries &s, const SwingZoneRead &zone)
{
    // Ages here count bars of the series, not calendar days.
    const std::size_t last = s.size() - 1;
    QJsonObject json {{QStringLiteral("type"), QStringLiteral("zone")},
        {QStringLiteral("side"), zone.demand ? QStringLiteral("demand") : QStringLiteral("supply")},
        {QStringLiteral("top"), zone.top}, {QStringLiteral("bottom"), zone.bottom},
        {QStringLiteral("status"), zone.status()}, {QStringLiteral("touches"), zone.touches},
        {QStringLiteral("formedOn"), s.day(zone.formedAt)},
        {QStringLiteral("departurePct"), swingRound(zone.departurePct)},
        {QStringLiteral("widthPct"), swingRound((zone.top - zone.bottom) / zone.bottom * 100)},
        {QStringLiteral("distancePct"), swingRound(swingZoneDistance(zone, s.close.back()))},
        {QStringLiteral("ageBars"), qint64(last - zone.formedAt)}};
    if (zone.brokenAt) {
        json.insert(QStringLiteral("brokenOn"), s.day(*zone.brokenAt));
        json.insert(QStringLiteral("barsSinceBroken"), qint64(last - *zone.brokenAt));
    }
    return json;
}

QJsonObject swingLineJson(const SignalSeries &s, const SwingLineRead &line)
{
    // The line carried on to the newest bar, the value today's price is compared with.
    const double projected = line.at(s.size() - 1);
    // A line is valid until a close breaks it, while validated only asks for two touches and so
    // outlives a break. The confidence starts at 40: two touches on an unbroken line give 40 + 30
    // + 10 = 80, the same line broken gives 70, and 95 is the cap.
    QJsonObject json {{QStringLiteral("type"), QStringLiteral("trendline")},
        {QStringLiteral("kind"), line.ascending ? QStringLiteral("ascending") : QStringLiteral("descending")},
        {QStringLiteral("valid"), !line.brokenAt},
        {QStringLiteral("anchorA"), swingPointJson(s, line.aAt, line.aPrice)},
        {QStringLiteral("anchorB"), swingPointJson(s, line.bAt, line.bPrice)},
        {QStringLiteral("slopePerBar"), swingRound(line.at(line.bAt + 1) - line.bPrice)},
        {QStringLiteral("projected"), swingRound(projected)}, {QStringLiteral("touches"), line.touches},
        {QStringLiteral("validated"), line.touches >= 2},
        {QStringLiteral("confidence"), std::min(95, 40 + 15 * line.touches + (line.brokenAt ? 0 : 10))},
        {QStringLiteral("distancePct"), swingRound((s.close.back() - projected) / projected * 100)}};
    if (line.brokenAt)
        json.insert(QStringLiteral("brokenOn"), s.day(*line.brokenAt));
    return json;
}

QJsonObject swingMoveJson(const SignalSeries &s, const SwingMove &move)
{
    QJsonObject json {
        {QStringLiteral("direction"), move.bullish ? QStringLiteral("bullish") : QStringLiteral("bearish")},
        {QStringLiteral("level"), swingRound(move.level)}, {QStringLiteral("levelDate"), s.day(move.levelAt)},
        {QStringLiteral("brokenOn"), s.day(move.at)}, {QStringLiteral("barsSince"), qint64(s.size() - 1 - move.at)},
        {QStringLiteral("pushPct"), swingRound(move.pushPct)},
        {QStringLiteral("volumeRatio"), swingRound(move.volumeRatio)},
        {QStringLiteral("displacementAtr"), swingRound(move.displacementAtr)}};
    // Structure moves leave early: they are told by their event and carry neither a strength nor a
    // false-breakout flag.
    if (move.kind == SwingMove::Kind::Structure) {
        json.insert(QStringLiteral("type"), QStringLiteral("smc"));
        json.insert(QStringLiteral("event"), move.event);
        return json;
    }
    json.insert(QStringLiteral("type"), QStringLiteral("breakout"));
    json.insert(QStringLiteral("kind"),
        move.kind == SwingMove::Kind::Range           ? QStringLiteral("range")
            : move.kind == SwingMove::Kind::Trendline ? QStringLiteral("trendline")
                                                      : QStringLiteral("swing"));
    json.insert(QStringLiteral("falseBreakout"), move.failed);
    // Either heavy volume or a big body is enough here, unlike the MSS event, which needs both.
    json.insert(QStringLiteral("strength"),
        move.volumeRatio >= 1.5 || move.displacementAtr >= 1.0 ? QStringLiteral("strong") : QStringLiteral("normal"));
    if (move.range)
        json.insert(QStringLiteral("range"), swingRangeJson(s, *move.range));
    if (move.line)
        json.insert(QStringLiteral("trendline"), swingLineJson(s, *move.line));
    return json;
}

} // namespace

// The steps build on one another: turns first, then what is derived from them, then the moves
// through those levels. A series shorter than two bars comes back as a transition with nothing
// else filled in.
SwingAnalysis analyseSwings(const SignalSeries &series, const SwingSettings &settings)
{
    SwingAnalysis analysis;
    const std::size_t n = series.size();
    analysis.trend = QStringLiteral("transition");
    if (n < 2)
        return analysis;
    // Turns are sought only in the last kSwingBars bars, but the average range runs over the whole
    // series, so it has settled by the time a longer series reaches that window.
    analysis.from = n > kSwingBars ? n - kSwingBars : 0;
    const std::vector<double> atr = swingAtr(series);
    analysis.atr = atr.back();
    analysis.atrPct = series.close.back() > 0 ? atr.back() / series.close.back() * 100 : 0;
    analysis.turns = swingTurns(series, analysis.from, settings.thresholdPct);
    const std::vector<SwingTurn> &turns = analysis.turns;
    analysis.range = swingRange(series, turns, turns.size(), settings.thresholdPct, analysis.atr);
    analysis.zones = swingZones(series, turns);
    analysis.lines = swingLines(series, turns);

    // The trend: the last high and low both higher (lower) than the ones
    // before, with the price not through the last one; sideways while the
    // price holds inside the range.
    const double close = series.close.back();
    const SwingTurn *lastHigh = nullptr, *lastLow = nullptr;
    // Turns are in order of time, so the last assignment leaves the newest high and the newest
    // low.
    for (const SwingTurn &turn : turns)
        (turn.high ? lastHigh : lastLow) = &turn;
    const auto structured = [&](const char *high, const char *low) {
        return lastHigh && lastLow && lastHigh->label == QLatin1String(high) && lastLow->label == QLatin1String(low);
    };
    // Counts the turns at the end that carry either label; the labels none, none, HH, HL, HH give
    // 3.
    const auto trailing = [&](const char *a, const char *b) {
        int count = 0;
        for (auto turn = turns.rbegin(); turn != turns.rend(); ++turn, ++count) {
            if (turn->label != QLatin1String(a) && turn->label != QLatin1String(b))
                break;
        }
        return count;
    };
    // Tested before the labels, since turns inside a range can rise a little too: highs of 500 and
    // 505 with lows of 470 and 474 read HH and HL, yet at a threshold of 8 they form a range and
    // the stock is sideways.
    if (analysis.range && close >= analysis.range->bottom && close <= analysis.range->top) {
        analysis.trend = QStringLiteral("sideways");
        analysis.confirmations = analysis.range->touchesTop + analysis.range->touchesBottom;
    } else if (structured("HH", "HL") && close >= lastLow->price) {
        analysis.trend = QStringLiteral("uptrend");
        analysis.confirmations = trailing("HH", "HL");
    } else if (structured("LH", "LL") && close <= lastHigh->price) {
        analysis.trend = QStringLiteral("downtrend");
        analysis.confirmations = trailing("LH", "LL");
    }

    // The first bar whose moves are reported. With 250 bars and a setting of 10 it is 249 - 10 =
    // 239, so a move may be up to 10 bars old.
    const std::size_t recentFrom
        = n - 1 > std::size_t(settings.maxBarsSince) ? n - 1 - std::size_t(settings.maxBarsSince) : 0;
    std::vector<SwingMove> &moves = analysis.moves;
    addLevelMoves(series, atr, turns, recentFrom, moves);
    addRangeMoves(series, atr, turns, settings.thresholdPct, recentFrom, moves);
    addStructureMoves(series, atr, turns, recentFrom, moves);
    for (const SwingLineRead &line : analysis.lines) {
        // Addresses only breaks within the recent bars, like the other moves.
        if (!line.brokenAt || *line.brokenAt < recentFrom)
            continue;
        // Falling through a rising line is bearish and climbing through a falling one bullish,
        // hence the negation. A line has no fixed price, so the level is its value on the bar of
        // the break, dated by the newer anchor.
        SwingMove move = swingMoveAt(series, atr, SwingMove::Kind::Trendline, !line.ascending, line.at(*line.brokenAt),
            line.bAt, *line.brokenAt);
        move.failed = swingClosedBack(series, *line.brokenAt, move.level, move.bullish);
        move.line = line;
        moves.push_back(move);
    }
    // Brings the moves of all four sources into order of time, which swingAnalysisJson relies on
    // to find the newest structure move. Moves of the same bar keep the order they were added in.
    std::stable_sort(moves.begin(), moves.end(), [](const SwingMove &a, const SwingMove &b) { return a.at < b.at; });
    return analysis;
}

// The one list of setup names. Positions in it index the evidence in swingRows and the lists of
// the scan, and the four trend names must be spelled as analyseSwings writes them, since the two
// are compared as text.
const QStringList &swingSetupKeys()
{
    static const QStringList keys {QStringLiteral("breakoutBullish"), QStringLiteral("breakoutBearish"),
        QStringLiteral("falseBreakout"), QStringLiteral("atDemand"), QStringLiteral("atSupply"),
        QStringLiteral("brokeSupply"), QStringLiteral("brokeDemand"), QStringLiteral("uptrend"),
        QStringLiteral("downtrend"), QStringLiteral("sideways"), QStringLiteral("transition"), QStringLiteral("bos"),
        QStringLiteral("choch"), QStringLiteral("mss"), QStringLiteral("ascendingLine"),
        QStringLiteral("descendingLine")};
    return keys;
}

// Collects the evidence for each setup first, then makes a row for each setup that has some, plus
// one for the trend. rowBase is taken by value, because the fields common to all rows are added to
// it here.
std::vector<std::pair<QString, QJsonObject>> swingRows(
    const SignalSeries &series, const SwingAnalysis &analysis, const SwingSettings &settings, QJsonObject rowBase)
{
    const std::size_t last = series.size() - 1;
    const double price = series.close.back();
    rowBase.insert(QStringLiteral("trend"), analysis.trend);
    rowBase.insert(QStringLiteral("confirmations"), analysis.confirmations);
    rowBase.insert(QStringLiteral("atrPct"), swingRound(analysis.atrPct));
    if (analysis.range)
        rowBase.insert(QStringLiteral("range"), swingRangeJson(series, *analysis.range));
    QJsonArray recent;
    const std::size_t first = analysis.turns.size() > kSwingRecentTurns ? analysis.turns.size() - kSwingRecentTurns : 0;
    for (std::size_t k = first; k < analysis.turns.size(); ++k)
        recent.append(swingTurnJson(series, analysis.turns[k]));
    rowBase.insert(QStringLiteral("recentSwings"), recent);

    std::vector<QJsonArray> evidence(std::size_t(swingSetupKeys().size()));
    // The index is used unchecked, so setup has to be one of swingSetupKeys().
    const auto add = [&](const char *setup, const QJsonObject &item) {
        evidence[std::size_t(swingSetupKeys().indexOf(QLatin1String(setup)))].append(item);
    };
    for (const SwingMove &move : analysis.moves) {
        const QJsonObject json = swingMoveJson(series, move);
        // A failed move goes to falseBreakout whichever way it pointed; its direction is still in
        // the item.
        if (move.kind == SwingMove::Kind::Structure)
            add(move.event == QLatin1String("BOS")         ? "bos"
                    : move.event == QLatin1String("CHOCH") ? "choch"
                                                           : "mss",
                json);
        else if (move.failed)
            add("falseBreakout", json);
        else
            add(move.bullish ? "breakoutBullish" : "breakoutBearish", json);
    }
    for (const SwingZoneRead &zone : analysis.zones) {
        const double distance = swingRound(swingZoneDistance(zone, price)); // as sent
        // An unbroken zone counts when the price is inside it or has come near from its open side:
        // above a demand zone, below a supply zone. The rounded distance decides, so 2.004 is sent
        // as 2 and passes a setting of 2.
        if (!zone.brokenAt) {
            if (zone.demand && distance >= 0 && distance <= settings.nearZonePct)
                add("atDemand", swingZoneJson(series, zone));
            if (!zone.demand && distance <= 0 && distance >= -settings.nearZonePct)
                add("atSupply", swingZoneJson(series, zone));
            continue;
        }
        // A broken zone counts while the break is recent and every close since stays beyond it.
        const std::size_t at = *zone.brokenAt;
        if (last - at > std::size_t(settings.maxBarsSince))
            continue;
        // Starts with the breaking bar itself and runs to the newest, so a single close back in
        // the zone or on its edge drops it.
        const bool held = std::all_of(series.close.begin() + long(at), series.close.end(),
            [&](double value) { return zone.demand ? value < zone.bottom : value > zone.top; });
        if (held)
            add(zone.demand ? "brokeDemand" : "brokeSupply", swingZoneJson(series, zone));
    }
    for (const SwingLineRead &line : analysis.lines) {
        const double projected = line.at(last);
        // Near means either side of the line, and a broken line never counts, however close the
        // price is.
        if (!line.brokenAt && std::abs(swingRound((price - projected) / projected * 100)) <= settings.nearLinePct)
            add(line.ascending ? "ascendingLine" : "descendingLine", swingLineJson(series, line));
    }

    std::vector<std::pair<QString, QJsonObject>> rows;
    for (qsizetype k = 0; k < swingSetupKeys().size(); ++k) {
        const QString &setup = swingSetupKeys()[k];
        // The trend's row is made even without evidence, with empty signals. No evidence is ever
        // filed under a trend name, so just one of the four trends gets a row.
        const bool trend = setup == analysis.trend;
        if (!trend && evidence[std::size_t(k)].isEmpty())
            continue;
        QJsonObject row = rowBase;
        row.insert(QStringLiteral("signals"), evidence[std::size_t(k)]);
        rows.emplace_back(setup, row);
    }
    return rows;
}

// Unlike the scan's rows this keeps all turns, moves and lines, whether or not the price is near
// them; only the zones are cut.
QJsonObject swingAnalysisJson(const SignalSeries &series, const SwingAnalysis &analysis, const QString &symbol)
{
    QJsonArray swings, active, historical, smc, breakouts, falseBreakouts, trendlines;
    for (const SwingTurn &turn : analysis.turns)
        swings.append(swingTurnJson(series, turn));
    // Pointers into the analysis, which outlives this call, so sorting the zones copies none of
    // them.
    std::vector<const SwingZoneRead *> live, broken;
    for (const SwingZoneRead &zone : analysis.zones)
        (zone.brokenAt ? broken : live).push_back(&zone);
    for (auto *list : {&live, &broken}) {
        // Zones follow their turns from oldest to newest, so erasing at the front keeps the newest
        // eight: of eleven live zones the first three go.
        if (list->size() > kSwingZoneKeep)
            list->erase(list->begin(), list->end() - long(kSwingZoneKeep));
    }
    for (const SwingZoneRead *zone : live)
        active.append(swingZoneJson(series, *zone));
    for (const SwingZoneRead *zone : broken)
        historical.append(swingZoneJson(series, *zone));
    for (const SwingMove &move : analysis.moves) {
        const QJsonObject json = swingMoveJson(series, move);
        (move.kind == SwingMove::Kind::Structure ? smc : move.failed ? falseBreakouts : breakouts).append(json);
    }
    for (const SwingLineRead &line : analysis.lines)
        trendlines.append(swingLineJson(series, line));
    // swings and labeled carry the same array. The bars analysed are those of the turns' window,
    // not the whole series.
    QJsonObject json {{QStringLiteral("symbol"), symbol}, {QStringLiteral("ltp"), series.close.back()},
        {QStringLiteral("trend"), analysis.trend}, {QStringLiteral("confirmations"), analysis.confirmations},
        {QStringLiteral("swings"), swings}, {QStringLiteral("labeled"), swings},
        {QStringLiteral("zones"),
            QJsonObject {{QStringLiteral("active"), active}, {QStringLiteral("historical"), historical}}},
        {QStringLiteral("smc"), smc}, {QStringLiteral("breakouts"), breakouts},
        {QStringLiteral("falseBreakouts"), falseBreakouts}, {QStringLiteral("trendlines"), trendlines},
        {QStringLiteral("atr"), swingRound(analysis.atr)}, {QStringLiteral("atrPct"), swingRound(analysis.atrPct)},
        {QStringLiteral("barsAnalyzed"), qint64(series.size() - analysis.from)},
        {QStringLiteral("asOf"), series.day(series.size() - 1)}};
    if (analysis.range)
        json.insert(QStringLiteral("range"), swingRangeJson(series, *analysis.range));
    // The moves are sorted by bar, so the last structure move is the newest. Without one the field
    // is left out.
    if (analysis.trend == QLatin1String("transition") && !smc.isEmpty())
        json.insert(QStringLiteral("transitionConfirmedBy"), smc.last()[u"event"].toString());
    return json;
}

} // namespace tessaron::standin
