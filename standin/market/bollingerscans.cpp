/*
 * Calculates Bollinger bands from a list of closes and decides which signals a bar shows. Bands
 * are worked out from the newest bar backwards and only as far as asked: the filled index marks
 * the lowest bar done, and fillBollingerBands extends them later. bollingerRead then judges one
 * bar on the rounded bands, so signals agree with the figures sent. A caller must fill the bands
 * down to bollingerReadFrom of a bar before reading it. Two section builders at the end package
 * the fixed 20-bar, 2-deviation bands as JSON.
 */
#include "standin/market/bollingerscans.h"

#include "standin/market/signalseries.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace tessaron::standin {

namespace {

struct SignalText {
    const char *key, *label, *description;
};
// The order matters: it is the order of bollingerSignalKeys, and so of the keys listed to clients
// and of a read's active signals. The first entry is also the scan's default signal.
const SignalText kBollingerSignals[] = {
    {"breakout", "Breakout (Above Upper Band)", "Price closed strictly above the upper band, strong upside momentum."},
    {"bullish", "Bullish (Near Upper Band)", "Price is within proximity% of the upper band but not above."},
    {"squeeze", "Squeeze (Bands Narrowing)", "Band width at its lowest of the last 120 bars, volatility compression."},
    {"cross", "Cross (Crosses Mid Band)", "Close just crossed the basis (centerline), a trend-shift cue."},
    {"bearish", "Bearish (Near Lower Band)", "Price is within proximity% of the lower band but not below."},
    {"oversold", "Oversold (Below Lower Band)", "Price closed strictly below the lower band, strong downside."},
};

// Null for an unknown key; the label and description lookups each supply their own fallback.
const SignalText *signalText(const QString &key)
{
    for (const SignalText &text : kBollingerSignals) {
        if (key == QLatin1String(text.key))
            return &text;
    }
    return nullptr;
}

// The bands of bar i as the rows send them (two decimals) and their width
// over the basis (four): the signals are read on these.
struct ShownBands {
    double basis = 0, upper = 0, lower = 0, width = 0;
};

// Width is taken from the rounded bands: upper 110, lower 90 and basis 100 give 0.2. A basis of 0
// gives width 0 instead of a division by zero.
ShownBands shownAt(const BollingerBands &bands, std::size_t i)
{
    ShownBands shown {round2dp(bands.basis[i]), round2dp(bands.upper[i]), round2dp(bands.lower[i]), 0};
    shown.width = shown.basis > 0 ? round4dp((shown.upper - shown.lower) / shown.basis) : 0;
    return shown;
}

bool showsSignal(const BollingerBands &bands, const std::vector<double> &closes, std::size_t i, double proximity,
    const QString &signal)
{
    return bollingerRead(bands, closes, i, proximity).active.contains(signal);
}

// The last count values, or all of them when there are fewer. The comparison comes before the
// subtraction because an unsigned difference would wrap round.
QJsonArray bandTail(const std::vector<double> &values, std::size_t count)
{
    QJsonArray out;
    for (std::size_t i = values.size() > count ? values.size() - count : 0; i < values.size(); ++i)
        out.append(round2dp(values[i]));
    return out;
}

} // namespace

BollingerBands bollingerBands(const std::vector<double> &closes, int period, double multiplier)
{
    return bollingerBandsFrom(closes, period, multiplier, 0);
}

// The arrays are as long as closes, so one index serves both. Bars that are not worked out hold 0.
// Setting filled to n says that nothing is done yet, and it must come before the fill, which works
// up to that mark.
BollingerBands bollingerBandsFrom(const std::vector<double> &closes, int period, double multiplier, std::size_t from)
{
    BollingerBands bands;
    bands.period = period;
    bands.multiplier = multiplier;
    const std::size_t n = closes.size();
    bands.basis.assign(n, 0);
    bands.upper.assign(n, 0);
    bands.lower.assign(n, 0);
    bands.filled = n;
    fillBollingerBands(bands, closes, from);
    return bands;
}

// Works out the bars from "from" up to the filled mark, then lowers the mark; bars already done
// are not repeated. With filled at 80, a call from 70 calculates 70 to 79, and a later call from
// 75 does nothing.
void fillBollingerBands(BollingerBands &bands, const std::vector<double> &closes, std::size_t from)
{
    const std::size_t p = std::size_t(bands.period);
    // Never starts below the first bar with a full window, which also keeps i + 1 - p from
    // wrapping below zero.
    for (std::size_t i = std::max(from, bands.first()); i < bands.filled; ++i) {
        double sum = 0;
        for (std::size_t j = i + 1 - p; j <= i; ++j)
            sum += closes[j];
        const double mean = sum / double(p);
        double variance = 0;
        for (std::size_t j = i + 1 - p; j <= i; ++j)
            variance += (closes[j] - mean) * (closes[j] - mean);
        // Divides by the full count, not by one less. Closes 98, 100 and 102 have mean 100 and
        // deviation 1.63, so a multiplier of 2 puts the bands at 103.27 and 96.73.
        const double sd = std::sqrt(variance / double(p));
        bands.basis[i] = mean;
        bands.upper[i] = mean + bands.multiplier * sd;
        bands.lower[i] = mean - bands.multiplier * sd;
    }
    // The minimum keeps the mark from moving up again when "from" lies above it.
    bands.filled = std::min(bands.filled, std::max(from, bands.first()));
}

// The lowest bar whose bands a read of bar i looks at: the whole squeeze window once it fits,
// before that just the previous bar for the cross test. With period 20 and a window of 120 bars,
// bar 200 needs bands from 81 and bar 50 from 49.
std::size_t bollingerReadFrom(int period, std::size_t i)
{
    const std::size_t first = std::size_t(period - 1);
    if (i >= first + kSqueezeBars - 1)
        return i + 1 - kSqueezeBars;
    return std::max(first, i > 0 ? i - 1 : 0);
}

const QStringList &bollingerSignalKeys()
{
    static const QStringList keys = [] {
        QStringList list;
        for (const SignalText &text : kBollingerSignals)
            list.append(QLatin1String(text.key));
        return list;
    }();
    return keys;
}

// An unknown key is returned as its own label.
QString bollingerSignalLabel(const QString &key)
{
    const SignalText *text = signalText(key);
    return text ? QString::fromUtf8(text->label) : key;
}

QString bollingerSignalDescription(const QString &key)
{
    const SignalText *text = signalText(key);
    return text ? QString::fromUtf8(text->description) : QString();
}

// Tells the settled scan for which signals minHoldDays counts; for the others the parameter is not
// read.
bool bollingerSignalHolds(const QString &key)
{
    return key == QLatin1String("breakout") || key == QLatin1String("oversold");
}

BollingerRead bollingerRead(
    const BollingerBands &bands, const std::vector<double> &closes, std::size_t i, double proximity)
{
    BollingerRead read;
    read.close = closes[i];
    // Without bands for this bar only the close is set, and no signal is active.
    if (!bands.has(i))
        return read;
    // The bands must be filled this far down: an unfilled bar holds zeros and would count as width
    // 0 in the squeeze search.
    Q_ASSERT(bands.filled <= bollingerReadFrom(bands.period, i));
    const ShownBands shown = shownAt(bands, i);
    read.basis = shown.basis;
    read.upper = shown.upper;
    read.lower = shown.lower;
    read.width = shown.width;
    const double span = read.upper - read.lower;
    // 0 is the lower band and 1 the upper, and a close outside goes beyond: with bands at 90 and
    // 110, 115 gives 1.25. Bands that coincide give the middle, 0.5.
    read.percentB = span > 0 ? round4dp((read.close - read.lower) / span) : 0.5;
    // Through a band is a close beyond the band as sent: a close on it is near
    // it, and a close a little past it is through, whatever %B reads when
    // drawn with two decimals (-0.00 under the lower band is still below it).
    const double near = read.close * proximity / 100;
    // Near is a percentage of the close: at 200 with proximity 1 it is 2, so an upper band at 201
    // is bullish and one at 203 is not. In narrow bands a close can be bullish and bearish
    // together.
    if (read.close > read.upper)
        read.active.append(QStringLiteral("breakout"));
    else if (read.upper - read.close <= near)
        read.active.append(QStringLiteral("bullish"));
    // Needs a full window of widths, so a short history never shows a squeeze. A tie with the
    // narrowest earlier width counts.
    if (i >= bands.first() + kSqueezeBars - 1) {
        double narrowest = read.width;
        for (std::size_t j = i + 1 - kSqueezeBars; j < i; ++j)
            narrowest = std::min(narrowest, shownAt(bands, j).width);
        if (read.width <= narrowest)
            read.active.append(QStringLiteral("squeeze"));
    }
    // A close exactly on the basis counts as above it: from below the basis onto it is a cross,
    // from on it to above is not.
    if (bands.has(i - 1) && (closes[i - 1] < shownAt(bands, i - 1).basis) != (read.close < read.basis))
        read.active.append(QStringLiteral("cross"));
    if (read.close < read.lower)
        read.active.append(QStringLiteral("oversold"));
    else if (read.close - read.lower <= near)
        read.active.append(QStringLiteral("bearish"));
    // Keep the declared order: bearish before oversold.
    std::sort(read.active.begin(), read.active.end(), [](const QString &a, const QString &b) {
        return bollingerSignalKeys().indexOf(a) < bollingerSignalKeys().indexOf(b);
    });
    return read;
}

// Counts the bars in a row, ending with bar i, that show the signal; 0 if bar i itself does not.
// The bands are extended in place, so the caller's object comes back with more bars filled.
int bollingerHeldBars(
    BollingerBands &bands, const std::vector<double> &closes, std::size_t i, double proximity, const QString &signal)
{
    int held = 0;
    // The test comes before the decrement, so the last bar looked at is bands.first() and the
    // unsigned index does not wrap.
    for (std::size_t j = i + 1; j-- > bands.first();) {
        // Filling step by step ties the work to the length of the run and not to the whole
        // history.
        fillBollingerBands(bands, closes, bollingerReadFrom(bands.period, j));
        if (!showsSignal(bands, closes, j, proximity, signal))
            break;
        ++held;
    }
    return held;
}

// Needs at least one close. With fewer than 20 there are no bands, and the read keeps its defaults
// apart from the close.
QJsonObject bollingerSection(const std::vector<double> &closes, const QString &date)
{
    const BollingerBands bands = bollingerBands(closes, 20, 2);
    const BollingerRead read = bollingerRead(bands, closes, closes.size() - 1, 1);
    // The interpretation goes by %B at two decimals: 0.804 becomes 0.80 and is inside, 0.806
    // becomes 0.81 and is near the upper band. A breakout also reads as near the band.
    return {{QStringLiteral("upper"), round2dp(read.upper)}, {QStringLiteral("middle"), round2dp(read.basis)},
        {QStringLiteral("lower"), round2dp(read.lower)}, {QStringLiteral("percentB"), round2dp(read.percentB)},
        {QStringLiteral("width"), round4dp(read.width)}, {QStringLiteral("period"), 20},
        {QStringLiteral("squeeze"), read.active.contains(QStringLiteral("squeeze"))},
        {QStringLiteral("breakoutUp"), read.active.contains(QStringLiteral("breakout"))},
        {QStringLiteral("breakoutDown"), read.active.contains(QStringLiteral("oversold"))},
        {QStringLiteral("signals"), QJsonArray::fromStringList(read.active)}, {QStringLiteral("date"), date},
        {QStringLiteral("interpretation"),
            round2dp(read.percentB) > 0.8       ? QStringLiteral("Near the upper band")
                : round2dp(read.percentB) < 0.2 ? QStringLiteral("Near the lower band")
                                                : QStringLiteral("Inside the bands")}};
}

// The bands are calculated over all closes and cut afterwards, so the tail's first bars still use
// the closes before it. The four arrays have equal length and line up by index; bars without a
// full window carry 0 in the bands.
QJsonObject bollingerSeriesSection(const std::vector<double> &closes, std::size_t count)
{
    const BollingerBands bands = bollingerBands(closes, 20, 2);
    return {{QStringLiteral("close"), bandTail(closes, count)}, {QStringLiteral("upper"), bandTail(bands.upper, count)},
        {QStringLiteral("middle"), bandTail(bands.basis, count)},
        {QStringLiteral("lower"), bandTail(bands.lower, count)}};
}

} // namespace tessaron::standin
