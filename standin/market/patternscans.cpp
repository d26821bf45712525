/*
 * Recognises candlestick patterns on a bar of a SignalSeries and scores them. patternsAt does the
 * central work: it derives the trend, volume and range position around the bar, asks matches about
 * each key in kPatterns, and fills a PatternHit for each one that fits. The remaining functions
 * either look up a pattern's texts in that table or turn hits into JSON, as a full row, a short
 * section entry or a bare key. Table and rules are linked only by the key strings, so the two must
 * be changed together.
 */
#include "standin/market/patternscans.h"

#include "standin/market/signalseries.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace tessaron::standin {

namespace {

// The candles field only describes the pattern to callers; matches makes its own checks for enough
// earlier bars.
struct PatternInfo {
    const char *key, *bias, *name, *description;
    int candles;
};
// The order here becomes the order of patternKeys() and so of the hits on one bar. A row without a
// branch of the same key in matches is listed in the catalogue but is never found.
const PatternInfo kPatterns[] = {
    {"dragonfly_doji", "bullish", "Dragonfly Doji",
        "Opens and closes at the high after a deep dip: buyers pushed back.", 1},
    {"hammer", "bullish", "Hammer", "A small body atop a long lower wick after a fall: selling was refused.", 1},
    {"inverted_hammer", "bullish", "Inverted Hammer", "A small body under a long upper wick after a fall.", 1},
    {"bullish_marubozu", "bullish", "Bullish Marubozu", "A full rising body with almost no wicks.", 1},
    {"bullish_engulfing", "bullish", "Bullish Engulfing", "A rising body that swallows the falling body before it.", 2},
    {"piercing", "bullish", "Piercing Line", "Rises from below the close before to beyond the middle of its body.", 2},
    {"bullish_harami", "bullish", "Bullish Harami", "A small rising body inside the big falling body before it.", 2},
    {"tweezer_bottom", "bullish", "Tweezer Bottom", "Two candles with the same low, the second rising.", 2},
    {"rising_window", "bullish", "Rising Window", "The whole candle sits above the high before it: a gap up.", 2},
    {"three_white_soldiers", "bullish", "Three White Soldiers", "Three rising bodies, each closing higher.", 3},
    {"gravestone_doji", "bearish", "Gravestone Doji", "Opens and closes at the low after a high poke: sellers won.", 1},
    {"hanging_man", "bearish", "Hanging Man", "A small body atop a long lower wick after a rise.", 1},
    {"shooting_star", "bearish", "Shooting Star", "A small body under a long upper wick after a rise.", 1},
    {"bearish_engulfing", "bearish", "Bearish Engulfing", "A falling body that swallows the rising body before it.", 2},
    {"dark_cloud", "bearish", "Dark Cloud Cover", "Falls from above the close before to below the middle of its body.",
        2},
    {"bearish_harami", "bearish", "Bearish Harami", "A small falling body inside the big rising body before it.", 2},
    {"doji", "indecision", "Doji", "Opens and closes at nearly the same price: neither side won.", 1},
};

// Returns null for an unknown key, and each accessor below chooses its own fallback.
const PatternInfo *infoOf(const QString &key)
{
    for (const PatternInfo &info : kPatterns) {
        if (key == QLatin1String(info.key))
            return &info;
    }
    return nullptr;
}

// One bar's shape in whole paisa, so a rule's fraction of the range (a body
// of at most a tenth, ...) is decided exactly on the prices shown.
struct Candle {
    // The wicks come out non-negative only while low and high enclose both open and close.
    qint64 open, high, low, close;
    qint64 body() const { return std::abs(close - open); }
    qint64 range() const { return high - low; }
    qint64 upperWick() const { return high - std::max(open, close); }
    qint64 lowerWick() const { return std::min(open, close) - low; }
    bool rising() const { return close > open; }
    bool falling() const { return close < open; }
    qint64 bodyTop() const { return std::max(open, close); }
    qint64 bodyBottom() const { return std::min(open, close); }
    // part <= percent % of the range, and part >= percent % of it.
    bool atMost(qint64 part, int percent) const { return part * 100 <= qint64(percent) * range(); }
    // Both tests multiply out instead of dividing, so a range of zero is allowed and a part of 0
    // then passes both. The limits are inclusive: with a range of 300, a part of 30 passes either
    // test at 10 %.
    bool atLeast(qint64 part, int percent) const { return part * 100 >= qint64(percent) * range(); }
};

// Rounds rather than truncates, since 1.15 * 100 is slightly below 115 in floating point and a
// plain cast would give 114.
qint64 paisa(double price)
{
    return std::llround(price * 100);
}

Candle candleAt(const SignalSeries &series, std::size_t i)
{
    return {paisa(series.open[i]), paisa(series.high[i]), paisa(series.low[i]), paisa(series.close[i])};
}

// The order of the branches matters. One-candle rules come first, rules that use the candle before
// follow the i < 1 check, and the three-candle rule has a check of its own; a rule placed too
// early would read before the start of the series.
bool matches(const QString &key, const SignalSeries &series, std::size_t i, double priorTrendPct)
{
    const Candle c = candleAt(series, i);
    const bool dojiBody = c.atMost(c.body(), 10);
    // A bar without a range is a plain doji: no wick is long.
    const bool flat = c.range() == 0;
    // A trend of exactly 0 is neither a fall nor a rise. patternsAt passes 0 for the first six
    // bars, so rules that need a trend cannot match there.
    const bool afterFall = priorTrendPct<0, afterRise = priorTrendPct> 0;
    // Hammer and star shapes: a small body at one end of a long wick.
    const bool smallBody = !dojiBody && c.atMost(c.body(), 35);
    // Open 103, high 106, low 95 and close 105 fit: the body of 2 is 18 % of the range of 11, the
    // lower wick of 8 is at least twice the body, and the upper wick of 1 is no longer than it.
    // Whether the body rises or falls does not matter.
    const bool hammerShape = smallBody && c.lowerWick() >= 2 * c.body() && c.upperWick() <= c.body();
    const bool starShape = smallBody && c.upperWick() >= 2 * c.body() && c.lowerWick() <= c.body();
    // Without the flat test a bar with no range would pass, as all its parts are 0 and both
    // percentage tests hold.
    if (key == QLatin1String("dragonfly_doji"))
        return dojiBody && !flat && c.atMost(c.upperWick(), 10) && c.atLeast(c.lowerWick(), 60);
    if (key == QLatin1String("gravestone_doji"))
        return dojiBody && !flat && c.atMost(c.lowerWick(), 10) && c.atLeast(c.upperWick(), 60);
    // The plain doji is what the two special ones leave over, so one bar never reports two kinds.
    // The recursion goes one level deep, because those keys return above.
    if (key == QLatin1String("doji"))
        return dojiBody && !matches(QStringLiteral("dragonfly_doji"), series, i, priorTrendPct)
            && !matches(QStringLiteral("gravestone_doji"), series, i, priorTrendPct);
    // Hammer and hanging man are the same shape; the trend alone decides the name, so they exclude
    // each other. The two star patterns below work the same way.
    if (key == QLatin1String("hammer"))
        return hammerShape && afterFall;
    if (key == QLatin1String("hanging_man"))
        return hammerShape && afterRise;
    if (key == QLatin1String("inverted_hammer"))
        return starShape && afterFall;
    if (key == QLatin1String("shooting_star"))
        return starShape && afterRise;
    // With the body at 90 % or more, both wicks together have at most 10 % of the range.
    if (key == QLatin1String("bullish_marubozu"))
        return c.rising() && c.atLeast(c.body(), 90);
    if (i < 1)
        return false;
    const Candle p = candleAt(series, i - 1);
    // The edges may touch, but the body must be strictly larger, so a candle that exactly retraces
    // the one before does not count. A fall from 105 to 100 followed by a rise from 99 to 106
    // does.
    if (key == QLatin1String("bullish_engulfing"))
        return p.falling() && c.rising() && c.close >= p.open && c.open <= p.close && c.body() > p.body();
    if (key == QLatin1String("bearish_engulfing"))
        return p.rising() && c.falling() && c.open >= p.close && c.close <= p.open && c.body() > p.body();
    // The doubled close is compared with the sum to avoid halving the midpoint. After a fall from
    // 110 to 100, opening at 98 and closing at 106 fits, as 212 > 210. A close at 110 or above is
    // left to the engulfing rule.
    if (key == QLatin1String("piercing"))
        return p.falling() && c.rising() && c.open < p.close && 2 * c.close > p.open + p.close && c.close < p.open;
    if (key == QLatin1String("dark_cloud"))
        return p.rising() && c.falling() && c.open > p.close && 2 * c.close < p.open + p.close && c.close > p.open;
    // The earlier body must fill at least 60 % of its range to count as big, and the new body must
    // lie strictly inside it, without touching either edge.
    if (key == QLatin1String("bullish_harami"))
        return p.falling() && p.atLeast(p.body(), 60) && c.rising() && c.bodyTop() < p.bodyTop()
            && c.bodyBottom() > p.bodyBottom();
    if (key == QLatin1String("bearish_harami"))
        return p.rising() && p.atLeast(p.body(), 60) && c.falling() && c.bodyTop() < p.bodyTop()
            && c.bodyBottom() > p.bodyBottom();
    // Lows within 0.2 % of the close.
    if (key == QLatin1String("tweezer_bottom"))
        return p.falling() && c.rising() && 500 * std::abs(c.low - p.low) <= c.close && afterFall;
    // Compares wicks, not bodies, and a low equal to the earlier high is no gap.
    if (key == QLatin1String("rising_window"))
        return c.low > p.high;
    if (key == QLatin1String("three_white_soldiers")) {
        if (i < 2)
            return false;
        // Each later candle opens within the body before it and closes higher. The smallest body
        // must be at least half the largest range of the three, so with a largest range of 400
        // each body needs 200 or more.
        const Candle a = candleAt(series, i - 2);
        return a.rising() && p.rising() && c.rising() && p.close > a.close && c.close > p.close && p.open >= a.open
            && p.open <= a.close && c.open >= p.open && c.open <= p.close
            && 2 * std::min({a.body(), p.body(), c.body()}) >= std::max({a.range(), p.range(), c.range()});
    }
    return false;
}

// The value is computed by the caller even when it is not sent, so the expression must be valid in
// both cases.
QJsonValue patternNullable(double value, bool present)
{
    return present ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

} // namespace

const QStringList &patternKeys()
{
    // Filled on the first call and shared afterwards, which is why a reference can be returned.
    static const QStringList keys = [] {
        QStringList list;
        for (const PatternInfo &info : kPatterns)
            list.append(QLatin1String(info.key));
        return list;
    }();
    return keys;
}

QString patternBias(const QString &key)
{
    const PatternInfo *info = infoOf(key);
    return info ? QLatin1String(info->bias) : QString();
}

// An unknown key serves as its own name, so a label is still shown; bias and description come back
// empty instead.
QString patternName(const QString &key)
{
    const PatternInfo *info = infoOf(key);
    return info ? QLatin1String(info->name) : key;
}

QString patternDescription(const QString &key)
{
    const PatternInfo *info = infoOf(key);
    return info ? QLatin1String(info->description) : QString();
}

int patternCandles(const QString &key)
{
    const PatternInfo *info = infoOf(key);
    return info ? info->candles : 1;
}

// The trend is the move over five bars ending just before bar i, so the pattern's own candle does
// not count towards it: closes of 200 at i - 6 and 190 at i - 1 give -5. It is rounded before the
// rules see it, so a fall of 0.004 % counts as no trend.
std::vector<PatternHit> patternsAt(const SignalSeries &series, std::size_t i)
{
    std::vector<PatternHit> hits;
    if (i >= series.size())
        return hits;
    // The context is read as the hit sends it: the trend and the volume ratio
    // to two decimals, the range position to four.
    const double priorTrendPct = i >= 6 && series.close[i - 6] > 0
        ? round2dp((series.close[i - 1] - series.close[i - 6]) / series.close[i - 6] * 100)
        : 0;
    // The range covers up to 60 bars including bar i: for i = 100 it runs from 41 to 100. Earlier
    // in the series it uses what there is.
    const std::size_t from = i >= 59 ? i - 59 : 0;
    // The extra 1 makes bar i itself part of the range, since the end iterator is exclusive.
    const double low = *std::min_element(series.low.begin() + long(from), series.low.begin() + long(i) + 1);
    const double high = *std::max_element(series.high.begin() + long(from), series.high.begin() + long(i) + 1);
    const double average = series.averageVolume(i, 20);
    for (const QString &key : patternKeys()) {
        if (!matches(key, series, i, priorTrendPct))
            continue;
        // Strength is worked out last because it reads the volume ratio and atExtreme(). It starts
        // at 30 and gains 25 for each multiple of average volume, up to two: a ratio of 1.5 gives
        // 67.5, or 87.5 at an extreme. The highest sum is 100.
        PatternHit hit;
        hit.key = key;
        hit.at = i;
        hit.priorTrendPct = priorTrendPct;
        hit.volumeRatio = round2dp(average > 0 ? series.volume[i] / average : 0);
        // A close of 108 in a range from 100 to 110 gives 0.8. A range without height has no ends,
        // so it counts as the middle.
        hit.rangePosition = round4dp(high > low ? (series.close[i] - low) / (high - low) : 0.5);
        // A pattern counts more on heavy volume and at an end of the range.
        hit.strength = std::clamp(30 + 25 * std::min(hit.volumeRatio, 2.0) + (hit.atExtreme() ? 20 : 0), 0.0, 100.0);
        hits.push_back(hit);
    }
    return hits;
}

// The hit must come from this same series, as its index is used unchecked. The hit's fields are
// added to the caller's base, which is passed by value and stays reusable.
QJsonObject patternHitJson(const SignalSeries &series, const PatternHit &hit, QJsonObject base)
{
    const std::size_t i = hit.at;
    // The first bar has no close before it. Its open is used just to give the formula a value, and
    // changePct is then sent as null.
    const double previous = i > 0 ? series.close[i - 1] : series.open[i];
    QJsonArray factors;
    if (hit.volumeConfirmed())
        factors.append(QStringLiteral("Volume %1x its 20-day average").arg(round2dp(hit.volumeRatio)));
    if (hit.atExtreme())
        factors.append(hit.rangePosition <= 0.1 ? QStringLiteral("At the low of its 60-day range")
                                                : QStringLiteral("At the high of its 60-day range"));
    // The same bound as in patternsAt: for earlier bars the trend of 0 means that none was
    // measured, so it is not offered as a factor.
    if (i >= 6)
        factors.append(QStringLiteral("%1% over the five days before").arg(round2dp(hit.priorTrendPct)));
    base.insert(QStringLiteral("patternKey"), hit.key);
    base.insert(QStringLiteral("patternName"), patternName(hit.key));
    base.insert(QStringLiteral("bias"), patternBias(hit.key));
    base.insert(QStringLiteral("date"), series.day(i));
    base.insert(QStringLiteral("open"), series.open[i]);
    base.insert(QStringLiteral("high"), series.high[i]);
    base.insert(QStringLiteral("low"), series.low[i]);
    base.insert(QStringLiteral("close"), series.close[i]);
    base.insert(
        QStringLiteral("changePct"), patternNullable(round2dp((series.close[i] - previous) / previous * 100), i > 0));
    base.insert(QStringLiteral("description"), patternDescription(hit.key));
    base.insert(QStringLiteral("factors"), factors);
    base.insert(QStringLiteral("strength"), round2dp(hit.strength));
    base.insert(QStringLiteral("volumeRatio"), round2dp(hit.volumeRatio));
    base.insert(QStringLiteral("volumeConfirmed"), hit.volumeConfirmed());
    base.insert(QStringLiteral("rangePosition"), round4dp(hit.rangePosition));
    base.insert(QStringLiteral("atExtreme"), hit.atExtreme());
    base.insert(QStringLiteral("priorTrendPct"), round2dp(hit.priorTrendPct));
    return base;
}

// Covers the last five bars, oldest first, where the market scans go newest first.
QJsonArray candlestickSection(const SignalSeries &series)
{
    QJsonArray hits;
    const std::size_t n = series.size();
    // The comparison guards the unsigned subtraction: with 3 bars, n - 5 would wrap to a huge
    // number and the loop would find nothing.
    for (std::size_t i = n > 5 ? n - 5 : 0; i < n; ++i) {
        for (const PatternHit &hit : patternsAt(series, i)) {
            const QString label = patternName(hit.key);
            // The label and the strength each go out under two field names with equal values, so
            // both must be kept in step.
            hits.append(QJsonObject {{QStringLiteral("date"), series.day(i)}, {QStringLiteral("pattern"), hit.key},
                {QStringLiteral("label"), label}, {QStringLiteral("patternLabel"), label},
                {QStringLiteral("bias"), patternBias(hit.key)},
                {QStringLiteral("interpretation"), label + QStringLiteral(" on ") + series.day(i)},
                {QStringLiteral("confidence"), round2dp(hit.strength)},
                {QStringLiteral("strength"), round2dp(hit.strength)}, {QStringLiteral("close"), series.close[i]}});
        }
    }
    return hits;
}

QJsonArray lastCandlePatterns(const SignalSeries &series)
{
    QJsonArray keys;
    // For an empty series the subtraction wraps to the largest index, which patternsAt rejects as
    // past the end, so the result is an empty list.
    for (const PatternHit &hit : patternsAt(series, series.size() - 1))
        keys.append(hit.key);
    return keys;
}

} // namespace tessaron::standin
