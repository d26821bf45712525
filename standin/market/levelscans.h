#pragma once

#include "standin/market/chartbars.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace tessaron::standin {

struct SignalSeries;

// The price levels of the level scans (pivots, Fibonacci, support and
// resistance), computed from a security's daily history as of one day. The
// scans and the signal document read them through these functions alone, so
// a stock's levels read the same on every page.

// ---- Pivot points

enum class PivotMethod { Standard, Fibonacci, Camarilla, Woodie, DeMark };

// "STD", "FIB", "CAM", "WDI", "DM", in this order.
const QStringList &pivotMethodKeys();
std::optional<PivotMethod> pivotMethodOf(const QString &key);
// Every level key a method gives, from the highest resistance down.
const QStringList &pivotLevelKeys();

// The period the levels come from.
struct PivotSource {
    double open = 0, high = 0, low = 0, close = 0;
    QDate from, to; // its first and last trading day
};

// The period before the one that holds the last day: the levels that apply
// during a week (month) come from the week (month) before, daily ones from
// the day before. None without such a period.
std::optional<PivotSource> pivotSource(const SignalSeries &series, ChartPeriod period);
// The same of a history already in bars of the period, over its trading days.
std::optional<PivotSource> pivotSource(const std::vector<ChartBar> &bars, const std::vector<QDate> &days);

// (key, price) from the highest resistance down; prices to two decimals.
using PivotLevelList = std::vector<std::pair<QString, double>>;
PivotLevelList pivotLevels(PivotMethod method, const PivotSource &source);

// Where a price sits against its levels.
struct PivotPosition {
    QString nearest; // the key of the nearest level
    double distance = 0; // from the nearest level, a fraction of the price
    QString zone; // "above_r3", "between_pp_r1", "below_s3"
    bool breakout = false; // above R1
    bool breakdown = false; // below S1
    bool near = false; // within the proximity (a fraction) of its nearest level
};
PivotPosition pivotPosition(const PivotLevelList &levels, double price, double proximity);

QJsonObject pivotLevelsJson(const PivotLevelList &levels);

// ---- Fibonacci

enum class FibMode { Retracement, Extension };

// The ratios a mode offers, smallest first.
const std::vector<double> &fibRatios(FibMode mode);
// "61.8%", "50%", "161.8%"
QString fibLabel(double ratio);

// The move between the highest high and the lowest low of the lookback's
// bars. A retracement measures the bars up to the last one; an extension
// the bars before the last two weeks, whose move the price may have left.
inline constexpr std::size_t kFibBreakoutBars = 10;
struct FibSwing {
    double high = 0, low = 0;
    std::size_t highAt = 0, lowAt = 0;
    bool up = false; // the low came first
    double sizePct() const { return low > 0 ? (high - low) / low * 100 : 0; }
};
std::optional<FibSwing> fibSwing(const SignalSeries &series, std::size_t lookbackBars, FibMode mode);

// A retracement ratio (up to 1) measured back from the end of the move, an
// extension ratio (above 1) from its start beyond its end; to two decimals.
double fibPrice(const FibSwing &swing, double ratio);

struct FibNearest {
    double ratio = 0;
    double price = 0;
    double distancePct = 0; // from the price, in percent of it to two decimals, as the pages show it
};
// The nearest of the ratios to the price; ratios must not be empty.
FibNearest nearestFib(const FibSwing &swing, const std::vector<double> &ratios, double price);

// {"ratio", "label", "price"} for both ends of the move and every ratio of the
// mode, smallest ratio first.
QJsonArray fibLadder(const FibSwing &swing, FibMode mode);

// ---- Support and resistance

struct SrSettings {
    int strength = 3; // a turn's high (low) beats this many bars either side
    double clusterWidthPct = 2.5; // turns this close make one zone
    double proximity = 0.01; // a bar this close to a zone (a fraction) touches it
    int minTouches = 2;
    int lookbackDays = 365; // calendar days before the last bar
};

struct SrLevel {
    bool support = false;
    double low = 0, high = 0; // the zone; both the price for an anchor
    double level = 0; // its middle
    int touches = 0; // separate visits of the bars
    int lastTouch = -1; // bar index
    QString anchorType; // "week52High", "week52Low", "recentSwingHigh", "recentSwingLow"; empty for a zone of turns
    double distancePct = 0; // from the price to the zone's near edge, in percent of the price to two decimals; 0 inside

    bool anchor() const { return !anchorType.isEmpty(); }
};

// Zones of clustered turns with at least minTouches touches, and the anchors
// that no zone covers, nearest the last close first.
std::vector<SrLevel> srLevels(const SignalSeries &series, const SrSettings &settings);

// One ladder item: {"kind", "price", "low", "high", "touches", "origin",
// "anchorType", "lastTouch", "distancePct"}; the distance of the level from
// the price signed in percent, or unsigned as a fraction.
enum class LadderDistance { SignedPercent, Fraction };
QJsonObject srLadderItem(const SignalSeries &series, const SrLevel &level, LadderDistance distance);

// ---- The scans' defaults, which the signal document reads too.

inline constexpr const char *kDefaultPivotTimeframe = "1M";
inline constexpr const char *kDefaultFibLookback = "3M";

// "1D", "1W", "1M": the period of pivots' source bars.
std::optional<ChartPeriod> pivotPeriodOf(const QString &timeframe);

// "1M", "3M", "6M", "1Y" and their trading days.
const QStringList &fibLookbackKeys();
int fibLookbackBars(const QString &key);

// ---- The signal document's sections.

// Standard pivots of the month before, as the pivot scan's default query.
QJsonObject pivotSection(const SignalSeries &series);
// The retracement ladder of the last three months' move.
QJsonObject fibonacciSection(const SignalSeries &series);
// {"ladder": the nearest levels of the default settings}
QJsonObject srSection(const SignalSeries &series);

} // namespace tessaron::standin
