/*
 * Turns one security's daily series into price levels, and those levels into JSON. Pivots come
 * from the open, high, low and close of one finished period, Fibonacci prices from the extremes of
 * a window of bars, and support and resistance from clustered turning points. Each family picks
 * its source bars, computes prices, then measures a price against them; the section functions at
 * the end chain these steps with the default settings and the last close. The functions share only
 * constant tables and expect the series oldest first, because dates are found by binary search.
 */
#include "standin/market/levelscans.h"

#include "standin/market/signalseries.h"

#include <algorithm>
#include <cmath>

namespace tessaron::standin {

namespace {

// A distance kept as a fraction to a hundredth of a percent, as the pages show it.
double roundFraction(double value)
{
    // For example 0.01234 becomes 123.4, then 123, then 0.0123, which is 1.23%.
    return std::round(value * 1e4) / 1e4;
}

// The index of the first bar on or after `day`.
std::size_t firstBarFrom(const SignalSeries &series, QDate day)
{
    // A day after the last bar gives size(), so a loop that starts there does nothing.
    return std::size_t(std::lower_bound(series.days.begin(), series.days.end(), day) - series.days.begin());
}

// Separate visits of the bars from `from` to a price band: runs of bars whose
// range reaches into it.
struct Visits {
    int count = 0;
    // Stays -1 when no bar reaches the band; srLadderItem turns that into an empty date.
    int last = -1;
};

// The count rises only when a bar touches and the one before it did not. For the band 99 to 101,
// bars of 100-102, 101-103, 104-106 and 100-105 give a count of 2 and a last index of 3.
Visits visitsOf(const SignalSeries &series, std::size_t from, double low, double high)
{
    Visits visits;
    bool inside = false;
    for (std::size_t i = from; i < series.size(); ++i) {
        // Two closed ranges overlap, so a bar that only meets the edge counts, and so does one
        // that spans the whole band.
        const bool touching = series.low[i] <= high && series.high[i] >= low;
        if (touching && !inside)
            ++visits.count;
        if (touching)
            visits.last = int(i);
        inside = touching;
    }
    return visits;
}

// A turning point: its bar index, its price, and whether it is a high or a low.
struct SrTurn {
    std::size_t at = 0;
    double price = 0;
    bool high = false;
};

// Highs (lows) that beat `strength` bars before them (at least equal) and after them.
std::vector<SrTurn> srTurns(const SignalSeries &series, std::size_t from, int strength)
{
    std::vector<SrTurn> turns;
    const auto k = std::size_t(strength);
    // The bounds keep i - k and i + k inside the series, so the last k bars give no turn yet. Bars
    // before `from` still serve as left neighbours. The sum i + k is compared, since size() - k
    // would wrap around on a short series.
    for (std::size_t i = std::max(from, k); i + k < series.size(); ++i) {
        bool high = true, low = true;
        for (std::size_t j = 1; j <= k; ++j) {
            // Equal on the left but strictly greater on the right makes a flat top give one turn,
            // at its last bar: with a strength of 1, highs of 5, 7, 7, 5 turn at the second 7
            // only.
            high = high && series.high[i] >= series.high[i - j] && series.high[i] > series.high[i + j];
            low = low && series.low[i] <= series.low[i - j] && series.low[i] < series.low[i + j];
        }
        // A bar that reaches beyond its neighbours both ways gives two turns, the high first.
        if (high)
            turns.push_back({i, series.high[i], true});
        if (low)
            turns.push_back({i, series.low[i], false});
    }
    return turns;
}

// The side and distance of a level from the price: a level at or above the
// price is a resistance, even when its zone reaches below it.
void placeLevel(SrLevel &level, double price)
{
    level.support = level.level < price;
    // The gap runs to the zone's near edge and is negative when the price is inside. A zone of 98
    // to 101 with its level at 99.5 and a price of 100 is a support with a gap of -1, which is
    // clamped to 0 below.
    const double gap = level.support ? price - level.high : level.low - price;
    // Rounded as sent, so the band a scan keeps it in is the one its figure shows.
    level.distancePct = price > 0 ? round2dp(std::max(0.0, gap) / price * 100) : 0;
}

} // namespace

// The order must match PivotMethod, because pivotMethodOf casts the index straight to the enum.
const QStringList &pivotMethodKeys()
{
    static const QStringList keys {QStringLiteral("STD"), QStringLiteral("FIB"), QStringLiteral("CAM"),
        QStringLiteral("WDI"), QStringLiteral("DM")};
    return keys;
}

// The match is exact and case-sensitive: "CAM" is at index 2, which is Camarilla, and "cam" gives
// nothing.
std::optional<PivotMethod> pivotMethodOf(const QString &key)
{
    const qsizetype at = pivotMethodKeys().indexOf(key);
    if (at < 0)
        return std::nullopt;
    return PivotMethod(at);
}

// Only Camarilla fills r4 and s4, and DeMark gives just r1, pp and s1, so a reader must allow for
// keys that a method leaves out.
const QStringList &pivotLevelKeys()
{
    static const QStringList keys {QStringLiteral("r4"), QStringLiteral("r3"), QStringLiteral("r2"),
        QStringLiteral("r1"), QStringLiteral("pp"), QStringLiteral("s1"), QStringLiteral("s2"), QStringLiteral("s3"),
        QStringLiteral("s4")};
    return keys;
}

// pivotSection dereferences the result unchecked, so kDefaultPivotTimeframe has to stay one of
// these three.
std::optional<ChartPeriod> pivotPeriodOf(const QString &timeframe)
{
    if (timeframe == QLatin1String("1D"))
        return ChartPeriod::Day;
    if (timeframe == QLatin1String("1W"))
        return ChartPeriod::Week;
    if (timeframe == QLatin1String("1M"))
        return ChartPeriod::Month;
    return std::nullopt;
}

std::optional<PivotSource> pivotSource(const SignalSeries &series, ChartPeriod period)
{
    return pivotSource(chartBars(series, period), series.days);
}

// The last bar is taken as the period still running and the one before it as the source. With
// monthly bars that start on 1 April and 2 May, April is the source and its end is the trading day
// just before 2 May.
std::optional<PivotSource> pivotSource(const std::vector<ChartBar> &bars, const std::vector<QDate> &days)
{
    if (bars.size() < 2)
        return std::nullopt;
    const ChartBar &source = bars[bars.size() - 2];
    // `days` must be ascending and include the source period; otherwise there may be no day to
    // step back to.
    const auto current = std::lower_bound(days.begin(), days.end(), bars.back().day);
    return PivotSource {source.open, source.high, source.low, source.close, source.day, *(current - 1)};
}

// With a high of 110, a low of 100 and a close of 105, the classic pivot is 105 and the range 10.
// Standard then gives r1 110, r2 115, r3 120, s1 100, s2 95 and s3 90.
PivotLevelList pivotLevels(PivotMethod method, const PivotSource &source)
{
    const double h = source.high, l = source.low, c = source.close, o = source.open;
    const double range = h - l;
    const double classic = (h + l + c) / 3;
    PivotLevelList levels;
    // Rounding happens only as a level is stored, so the formulas work on the exact pivot and
    // rounding errors do not add up.
    const auto add = [&](const char *key, double price) { levels.emplace_back(QLatin1String(key), round2dp(price)); };
    switch (method) {
    case PivotMethod::Standard:
        add("r3", h + 2 * (classic - l));
        add("r2", classic + range);
        add("r1", 2 * classic - l);
        add("pp", classic);
        add("s1", 2 * classic - h);
        add("s2", classic - range);
        add("s3", l - 2 * (h - classic));
        break;
    case PivotMethod::Fibonacci:
        add("r3", classic + range);
        add("r2", classic + 0.618 * range);
        add("r1", classic + 0.382 * range);
        add("pp", classic);
        add("s1", classic - 0.382 * range);
        add("s2", classic - 0.618 * range);
        add("s3", classic - range);
        break;
    // The levels spread around the close while pp stays the classic pivot, so pp may lie outside
    // r1 and s1. With a high and close of 110 and a low of 100, s1 is 109.08 but pp is 106.67,
    // below even s3 at 107.25.
    case PivotMethod::Camarilla:
        add("r4", c + range * 1.1 / 2);
        add("r3", c + range * 1.1 / 4);
        add("r2", c + range * 1.1 / 6);
        add("r1", c + range * 1.1 / 12);
        add("pp", classic);
        add("s1", c - range * 1.1 / 12);
        add("s2", c - range * 1.1 / 6);
        add("s3", c - range * 1.1 / 4);
        add("s4", c - range * 1.1 / 2);
        break;
    // The close counts twice: 110, 100 and 108 give a pivot of 106.5, where the classic one is
    // 106.
    case PivotMethod::Woodie: {
        const double pp = (h + l + 2 * c) / 4;
        add("r3", h + 2 * (pp - l));
        add("r2", pp + range);
        add("r1", 2 * pp - l);
        add("pp", pp);
        add("s1", 2 * pp - h);
        add("s2", pp - range);
        add("s3", l - 2 * (h - pp));
        break;
    }
    case PivotMethod::DeMark: {
        // The doubled term follows the bar's direction: the low after a fall, the high after a
        // rise, the close when it equals the open. Open 104, high 110, low 100 and close 108 give
        // x = 428, so r1 is 114, pp 107 and s1 104.
        const double x = c < o ? h + 2 * l + c : c > o ? 2 * h + l + c : h + l + 2 * c;
        add("r1", x / 2 - l);
        add("pp", x / 4);
        add("s1", x / 2 - h);
        break;
    }
    }
    return levels;
}

// Without levels or a positive price the result keeps its defaults: empty keys and no flag set.
PivotPosition pivotPosition(const PivotLevelList &levels, double price, double proximity)
{
    PivotPosition position;
    if (levels.empty() || price <= 0)
        return position;
    PivotLevelList sorted = levels;
    // The list's order is not always the price order, as Camarilla's pp shows, and the zone search
    // needs neighbours by price.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    double gap = 1e300;
    for (const auto &[key, value] : sorted) {
        // The strict comparison lets the higher level win a tie: a price of 105 between 110 and
        // 100 is nearest to 110.
        if (std::abs(value - price) < gap) {
            gap = std::abs(value - price);
            position.nearest = key;
        }
    }
    position.distance = roundFraction(gap / price);
    // The rounded distance is compared, so 0.01004 counts as near at a proximity of 0.01. The
    // small margin absorbs floating-point error at the limit.
    position.near = position.distance <= proximity + 1e-12;
    if (price > sorted.front().second) {
        position.zone = QStringLiteral("above_") + sorted.front().first;
    } else if (price < sorted.back().second) {
        position.zone = QStringLiteral("below_") + sorted.back().first;
    } else {
        for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
            // Both ends are inclusive and the search runs from the top, so a price exactly on r1
            // reads "between_r1_r2" when r2 is the next level up. The lower key is named first.
            if (sorted[i].second >= price && price >= sorted[i + 1].second) {
                position.zone = QStringLiteral("between_%1_%2").arg(sorted[i + 1].first, sorted[i].first);
                break;
            }
        }
    }
    // These flags look up r1 and s1 by key and are strict: a price exactly on r1 is no breakout.
    for (const auto &[key, value] : levels) {
        if (key == QLatin1String("r1"))
            position.breakout = price > value;
        if (key == QLatin1String("s1"))
            position.breakdown = price < value;
    }
    return position;
}

// QJsonObject sorts by key, so the highest-first order is lost here; pivotLevelKeys gives an order
// to read them in.
QJsonObject pivotLevelsJson(const PivotLevelList &levels)
{
    QJsonObject json;
    for (const auto &[key, value] : levels)
        json.insert(key, value);
    return json;
}

// Retracement ratios must stay below 1 and extension ratios above it, because fibPrice picks its
// formula from the ratio alone.
const std::vector<double> &fibRatios(FibMode mode)
{
    static const std::vector<double> retracement {0.236, 0.382, 0.5, 0.618, 0.786};
    static const std::vector<double> extension {1.272, 1.414, 1.618, 2.0, 2.618};
    return mode == FibMode::Retracement ? retracement : extension;
}

// 0.618 becomes 618, then 61.8. The 'g' format drops trailing zeros, so 0.5 reads "50%".
QString fibLabel(double ratio)
{
    return QString::number(std::round(ratio * 1000) / 10, 'g', 6) + QLatin1Char('%');
}

// Gives nothing for a lookback of 0 or when no bar remains after the skipped ones. An extension
// over 300 bars with a lookback of 63 searches bars 227 to 289; a history shorter than the
// lookback is searched from its start.
std::optional<FibSwing> fibSwing(const SignalSeries &series, std::size_t lookbackBars, FibMode mode)
{
    const std::size_t skipped = mode == FibMode::Extension ? kFibBreakoutBars : 0;
    if (series.size() <= skipped || lookbackBars == 0)
        return std::nullopt;
    const std::size_t end = series.size() - skipped;
    const std::size_t from = end > lookbackBars ? end - lookbackBars : 0;
    const auto highs = series.high.begin(), lows = series.low.begin();
    FibSwing swing;
    // Among equal extremes the earliest bar is taken, which can decide the direction below.
    swing.highAt = std::size_t(std::max_element(highs + long(from), highs + long(end)) - highs);
    swing.lowAt = std::size_t(std::min_element(lows + long(from), lows + long(end)) - lows);
    swing.high = series.high[swing.highAt];
    swing.low = series.low[swing.lowAt];
    // When one bar holds both extremes, daily data cannot tell which came first, so the bar's own
    // rise or fall decides.
    swing.up = swing.lowAt != swing.highAt ? swing.lowAt < swing.highAt
                                           : series.close[swing.highAt] >= series.open[swing.highAt];
    return swing;
}

double fibPrice(const FibSwing &swing, double ratio)
{
    const double range = swing.high - swing.low;
    if (ratio <= 1)
        return round2dp(swing.up ? swing.high - range * ratio : swing.low + range * ratio);
    return round2dp(swing.up ? swing.low + range * ratio : swing.high - range * ratio);
}

FibNearest nearestFib(const FibSwing &swing, const std::vector<double> &ratios, double price)
{
    FibNearest nearest;
    double gap = 1e300;
    for (const double ratio : ratios) {
        const double level = fibPrice(swing, ratio);
        // On a tie the earlier ratio stays, which is the smaller one in the lists of fibRatios.
        if (std::abs(level - price) < gap) {
            gap = std::abs(level - price);
            nearest = {ratio, level, 0};
        }
    }
    nearest.distancePct = price > 0 ? round2dp(gap / price * 100) : 0;
    return nearest;
}

QJsonArray fibLadder(const FibSwing &swing, FibMode mode)
{
    // The two ends go in where they keep the ratios ascending: around the retracement ratios, but
    // before the extension ones.
    std::vector<double> ratios {0.0};
    if (mode == FibMode::Retracement) {
        ratios.insert(ratios.end(), fibRatios(mode).begin(), fibRatios(mode).end());
        ratios.push_back(1.0);
    } else {
        ratios.push_back(1.0);
        ratios.insert(ratios.end(), fibRatios(mode).begin(), fibRatios(mode).end());
    }
    QJsonArray ladder;
    for (const double ratio : ratios) {
        ladder.append(QJsonObject {{QStringLiteral("ratio"), ratio}, {QStringLiteral("label"), fibLabel(ratio)},
            {QStringLiteral("price"), fibPrice(swing, ratio)}});
    }
    return ladder;
}

// Each position pairs with the bar count at the same index in fibLookbackBars, so change the two
// lists together.
const QStringList &fibLookbackKeys()
{
    static const QStringList keys {
        QStringLiteral("1M"), QStringLiteral("3M"), QStringLiteral("6M"), QStringLiteral("1Y")};
    return keys;
}

// An unknown key gives 0, which fibSwing answers with no swing.
int fibLookbackBars(const QString &key)
{
    static const int bars[] = {21, 63, 125, 250};
    const qsizetype at = fibLookbackKeys().indexOf(key);
    return at < 0 ? 0 : bars[at];
}

// Zones are built first, then anchors where no kept zone stands, and the sort comes last. An empty
// series gives no levels.
std::vector<SrLevel> srLevels(const SignalSeries &series, const SrSettings &settings)
{
    std::vector<SrLevel> levels;
    const std::size_t n = series.size();
    if (n == 0)
        return levels;
    const double price = series.close.back();
    const std::size_t from = firstBarFrom(series, series.days.back().addDays(-settings.lookbackDays));
    const double pad = settings.proximity;

    std::vector<SrTurn> turns = srTurns(series, from, settings.strength);
    // Sorted as a copy, because the search for the latest turn further down needs `turns` in bar
    // order.
    std::vector<SrTurn> byPrice = turns;
    std::sort(byPrice.begin(), byPrice.end(), [](const SrTurn &a, const SrTurn &b) { return a.price < b.price; });
    // A zone's width is measured from its lowest turn, not from the previous one, so it cannot
    // creep upwards. At 2.5%, turns at 100, 101.5, 102.4 and 103 make a zone of the first three
    // with its level at 101.3, and 103 starts the next.
    for (std::size_t i = 0, j = 0; i < byPrice.size(); i = j) {
        double sum = 0;
        for (j = i; j < byPrice.size() && byPrice[j].price <= byPrice[i].price * (1 + settings.clusterWidthPct / 100);
             ++j)
            sum += byPrice[j].price;
        SrLevel level;
        level.low = byPrice[i].price;
        level.high = byPrice[j - 1].price;
        level.level = round2dp(sum / double(j - i));
        // Touches count visits by bars, not turns, so several turns within one long stay count
        // once. A zone of 100 to 102.4 with a proximity of 0.01 is tested as 99 to 103.42.
        const Visits visits = visitsOf(series, from, level.low * (1 - pad), level.high * (1 + pad));
        level.touches = visits.count;
        level.lastTouch = visits.last;
        // A dropped zone covers nothing, so its price may still return as an anchor.
        if (level.touches < settings.minTouches)
            continue;
        placeLevel(level, price);
        levels.push_back(level);
    }

    // Anchors: the 52-week extremes and the last turns, where no zone stands.
    const std::size_t yearFrom = n > 250 ? n - 250 : 0;
    const auto yearHigh = std::max_element(series.high.begin() + long(yearFrom), series.high.end());
    const auto yearLow = std::min_element(series.low.begin() + long(yearFrom), series.low.end());
    const auto lastTurn = [&](bool high) -> std::optional<double> {
        for (auto turn = turns.rbegin(); turn != turns.rend(); ++turn) {
            if (turn->high == high)
                return turn->price;
        }
        return std::nullopt;
    };
    // The order decides the name when prices coincide: a yearly high that is also the last swing
    // high stays "week52High".
    const std::pair<const char *, std::optional<double>> anchors[] = {{"week52High", *yearHigh},
        {"week52Low", *yearLow}, {"recentSwingHigh", lastTurn(true)}, {"recentSwingLow", lastTurn(false)}};
    std::vector<double> anchored;
    for (const auto &[type, value] : anchors) {
        if (!value)
            continue;
        const double at = *value;
        // Anchors join `levels` inside this loop, so they are left out here; only a zone can cover
        // another anchor.
        const bool covered = std::any_of(levels.begin(), levels.end(), [&](const SrLevel &level) {
            return !level.anchor() && at >= level.low * (1 - pad) && at <= level.high * (1 + pad);
        });
        // Exact comparison works because equal anchors are unchanged copies of the same series'
        // prices.
        if (covered || std::find(anchored.begin(), anchored.end(), at) != anchored.end())
            continue;
        anchored.push_back(at);
        SrLevel level;
        level.low = level.high = level.level = at;
        level.anchorType = QLatin1String(type);
        const Visits visits = visitsOf(series, from, at * (1 - pad), at * (1 + pad));
        // Anchors are not held to minTouches and are kept even with no touch.
        level.touches = visits.count;
        level.lastTouch = visits.last;
        placeLevel(level, price);
        levels.push_back(level);
    }
    // Several zones can share a distance, above all 0 when the price is inside them; the exact gap
    // to the level then decides.
    std::stable_sort(levels.begin(), levels.end(), [&](const SrLevel &a, const SrLevel &b) {
        if (a.distancePct != b.distancePct)
            return a.distancePct < b.distancePct;
        return std::abs(a.level - price) < std::abs(b.level - price);
    });
    return levels;
}

// The distance here runs to the level itself, not to the zone's near edge, so it can differ from
// level.distancePct. At a price of 100, a level of 95 gives -5 as a signed percent and 0.05 as a
// fraction. The series must not be empty.
QJsonObject srLadderItem(const SignalSeries &series, const SrLevel &level, LadderDistance distance)
{
    const double price = series.close.back();
    const double away = price > 0 ? (level.level - price) / price : 0;
    return {{QStringLiteral("kind"), level.support ? QStringLiteral("support") : QStringLiteral("resistance")},
        {QStringLiteral("price"), level.level}, {QStringLiteral("low"), level.low},
        {QStringLiteral("high"), level.high}, {QStringLiteral("touches"), level.touches},
        {QStringLiteral("origin"), level.anchor() ? QStringLiteral("anchor") : QStringLiteral("cluster")},
        {QStringLiteral("anchorType"), level.anchorType},
        {QStringLiteral("lastTouch"), level.lastTouch >= 0 ? series.day(std::size_t(level.lastTouch)) : QString()},
        {QStringLiteral("distancePct"),
            distance == LadderDistance::SignedPercent ? round2dp(away * 100) : roundFraction(std::abs(away))}};
}

QJsonObject pivotSection(const SignalSeries &series)
{
    const QString timeframe = QLatin1String(kDefaultPivotTimeframe);
    const std::optional<PivotSource> source = pivotSource(series, *pivotPeriodOf(timeframe));
    // With no earlier month the reply has only these three keys, so readers must not count on the
    // others.
    if (!source)
        return {{QStringLiteral("levels"), QJsonObject()}, {QStringLiteral("breakout"), QString()},
            {QStringLiteral("breakdown"), QString()}};
    const PivotLevelList levels = pivotLevels(PivotMethod::Standard, *source);
    // The proximity is 0 because `near` is not sent.
    const PivotPosition position = pivotPosition(levels, series.close.back(), 0);
    return {{QStringLiteral("levels"), pivotLevelsJson(levels)},
        {QStringLiteral("breakout"), position.breakout ? QStringLiteral("r1") : QString()},
        {QStringLiteral("breakdown"), position.breakdown ? QStringLiteral("s1") : QString()},
        {QStringLiteral("method"), pivotMethodKeys().first()}, {QStringLiteral("timeframe"), timeframe},
        {QStringLiteral("sourceFrom"), source->from.toString(Qt::ISODate)},
        {QStringLiteral("sourceTo"), source->to.toString(Qt::ISODate)},
        {QStringLiteral("nearestLevel"), position.nearest}, {QStringLiteral("zone"), position.zone}};
}

// Only an empty series gives no swing here, and the reply is then just an empty `levels`.
QJsonObject fibonacciSection(const SignalSeries &series)
{
    const QString lookback = QLatin1String(kDefaultFibLookback);
    const std::optional<FibSwing> swing
        = fibSwing(series, std::size_t(fibLookbackBars(lookback)), FibMode::Retracement);
    if (!swing)
        return {{QStringLiteral("levels"), QJsonArray()}};
    const std::vector<double> &ratios = fibRatios(FibMode::Retracement);
    // The nearest level is sought among the inner ratios only, though the ladder also lists both
    // ends of the move.
    const FibNearest nearest = nearestFib(*swing, ratios, series.close.back());
    return {{QStringLiteral("trend"), swing->up ? QStringLiteral("up") : QStringLiteral("down")},
        {QStringLiteral("mode"), QStringLiteral("retracement")}, {QStringLiteral("lookback"), lookback},
        {QStringLiteral("nearestLevel"), nearest.ratio}, {QStringLiteral("nearestLevelLabel"), fibLabel(nearest.ratio)},
        {QStringLiteral("nearestLevelPrice"), nearest.price}, {QStringLiteral("distancePct"), nearest.distancePct},
        {QStringLiteral("swingHigh"), swing->high}, {QStringLiteral("swingLow"), swing->low},
        {QStringLiteral("swingHighDate"), series.day(swing->highAt)},
        {QStringLiteral("swingLowDate"), series.day(swing->lowAt)},
        {QStringLiteral("swingSizePct"), round2dp(swing->sizePct())},
        {QStringLiteral("levels"), fibLadder(*swing, FibMode::Retracement)}};
}

QJsonObject srSection(const SignalSeries &series)
{
    constexpr std::size_t kLadderSize = 8; // the chart draws eight lines
    const std::vector<SrLevel> levels = srLevels(series, SrSettings());
    QJsonArray ladder;
    // srLevels puts the nearest first, so the cut drops the farthest. An empty series gives no
    // levels, which keeps srLadderItem from reading a missing last close.
    for (std::size_t i = 0; i < levels.size() && i < kLadderSize; ++i)
        ladder.append(srLadderItem(series, levels[i], LadderDistance::SignedPercent));
    return {{QStringLiteral("ladder"), ladder}};
}

} // namespace tessaron::standin
