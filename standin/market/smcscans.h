#pragma once

#include "standin/market/chartbars.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tessaron::standin {

// The smart-money reads of one security's daily candles (the chart's, as of
// the moment asked), oldest first: swing structure, pools of equal highs and
// lows, order blocks, gaps, supply and demand zones, false breakouts and
// sweeps. Every price and day a read names is one of those candles.

enum class SmcConcept { Structure, Liquidity, OrderBlocks, Fvg, Zones, FalseBreakout, Sweep };

// The REST segment of each kind, in the enumeration's order.
const QStringList &smcSegments();

// A swing: a high above the two candles either side (a low below them),
// known two candles later. Consecutive swings alternate.
struct SmcSwing {
    std::size_t at = 0;
    double price = 0;
    bool high = false;
};
inline constexpr std::size_t kSmcSwingSide = 2;
std::vector<SmcSwing> smcSwings(const std::vector<ChartBar> &bars);

// A band's distance from the price in percent: 0 inside, negative below it.
double smcBandDistance(double low, double high, double price);

// Two highs (lows) within this of each other make a pool.
inline constexpr double kSmcEqualPct = 0.5;
// An order block's move away and a zone's departure must reach these.
inline constexpr double kSmcImpulsePct = 3;
inline constexpr double kSmcDeparturePct = 2.5;
// A false breakout closes back within this many candles.
inline constexpr int kSmcReclaimBars = 3;

// The kind's fields of a row (without the stock's columns); none when the
// candles show nothing of the kind. fresh: only untouched blocks, unfilled
// gaps and untested zones count.
std::optional<QJsonObject> smcRead(SmcConcept kind, const std::vector<ChartBar> &bars, bool fresh);

} // namespace tessaron::standin
