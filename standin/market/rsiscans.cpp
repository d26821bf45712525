/*
 * Reads a list of closes as an RSI value with its zone, its crossing since the close before and
 * its agreement with price, and packs the 14-bar case as JSON. rsiRead does the main work: it
 * passes the last two values of rsiSeries through rsiZoneOf and rsiCrossingOf, then takes the
 * divergence from divergenceAt or, if that gives none, looks for a confirmation itself. Zones,
 * crossings and the shown change rest on two-decimal figures, the divergence measures on unrounded
 * ones.
 */
#include "standin/market/rsiscans.h"

#include "standin/market/signalseries.h"

#include <algorithm>
#include <cmath>

namespace tessaron::standin {

namespace {

constexpr std::size_t kRsiSignalLookback = 20;

} // namespace

// Rounding comes before the comparison, so 70.004 counts as 70.00 and stays in bullish_zone, while
// 70.01 is overbought.
QString rsiZoneOf(double rsi)
{
    const double shown = round2dp(rsi);
    return shown > 70 ? QStringLiteral("overbought")
        : shown >= 50 ? QStringLiteral("bullish_zone")
        : shown >= 30 ? QStringLiteral("bearish_zone")
                      : QStringLiteral("oversold");
}

const QStringList &rsiZoneKeys()
{
    static const QStringList keys {QStringLiteral("overbought"), QStringLiteral("bullish_zone"),
        QStringLiteral("bearish_zone"), QStringLiteral("oversold")};
    return keys;
}

// The open edges lie between two figures of two decimals: 70.001 leaves out 70.00 but takes 70.01,
// and 49.999 takes 49.99 but not 50.00. A key that matches none of the tests gets the oversold
// bounds.
RsiZoneBounds rsiZoneBounds(const QString &zone)
{
    if (zone == QLatin1String("overbought"))
        return {70.001, 100};
    if (zone == QLatin1String("bullish_zone"))
        return {50, 70};
    if (zone == QLatin1String("bearish_zone"))
        return {30, 49.999};
    return {0, 29.999};
}

QString rsiCrossingOf(double previous, double now)
{
    const QString before = rsiZoneOf(previous), after = rsiZoneOf(now);
    // The extreme zones are tested before the 50 line, and entering overbought before leaving
    // oversold. So 72 to 45 gives out_of_overbought, not below_50, and 25 to 75 gives
    // into_overbought.
    if (after == QLatin1String("overbought") && before != after)
        return QStringLiteral("into_overbought");
    if (before == QLatin1String("overbought") && before != after)
        return QStringLiteral("out_of_overbought");
    if (after == QLatin1String("oversold") && before != after)
        return QStringLiteral("into_oversold");
    if (before == QLatin1String("oversold") && before != after)
        return QStringLiteral("out_of_oversold");
    // Both sides are rounded as in rsiZoneOf, so 49.996 already counts as 50.00 and a move from
    // there to 51 is no crossing.
    if (round2dp(previous) < 50 && round2dp(now) >= 50)
        return QStringLiteral("above_50");
    if (round2dp(previous) >= 50 && round2dp(now) < 50)
        return QStringLiteral("below_50");
    return {};
}

const QStringList &rsiCrossingKeys()
{
    static const QStringList keys {QStringLiteral("into_overbought"), QStringLiteral("out_of_overbought"),
        QStringLiteral("into_oversold"), QStringLiteral("out_of_oversold"), QStringLiteral("above_50"),
        QStringLiteral("below_50")};
    return keys;
}

// rsiRead leaves the divergence empty where there is none, so "none" has to be matched against an
// empty field.
const QStringList &rsiDivergenceKeys()
{
    static const QStringList keys {QStringLiteral("bullish_divergence"), QStringLiteral("bearish_divergence"),
        QStringLiteral("bullish_confirmation"), QStringLiteral("bearish_confirmation"), QStringLiteral("none")};
    return keys;
}

double rsiShownChange(const RsiRead &read)
{
    // With 59.994 and 60.006 the row shows 59.99 and 60.01, so the change is 0.02, though the raw
    // difference would round to 0.01. The outer rounding drops the binary remainder of the
    // subtraction.
    return round2dp(round2dp(read.rsi) - round2dp(read.previousRsi));
}

RsiRead rsiRead(const std::vector<double> &closes, int period)
{
    const std::vector<double> rsi = rsiSeries(closes, period);
    // The size is unsigned: with no closes this would wrap around, and with one close last - 1
    // would.
    const std::size_t last = closes.size() - 1;
    RsiRead read;
    read.rsi = rsi[last];
    read.previousRsi = rsi[last - 1];
    read.zone = rsiZoneOf(read.rsi);
    read.crossing = rsiCrossingOf(read.previousRsi, read.rsi);
    read.divergence = divergenceAt(closes, rsi, last, std::size_t(period));
    // With period 14 this needs 35 closes: last is then 34 and the window starts at index 14, the
    // first close with 14 changes behind it. With fewer, a divergence already found is kept, but
    // its three figures stay 0.
    if (last < std::size_t(period) + kRsiSignalLookback)
        return read;
    // The end is exclusive, so the last close is compared with the 20 before it and not with
    // itself.
    const auto begin = closes.begin() + long(last - kRsiSignalLookback), end = closes.begin() + long(last);
    const auto rsiBegin = rsi.begin() + long(last - kRsiSignalLookback), rsiEnd = rsi.begin() + long(last);
    const double lowClose = *std::min_element(begin, end), highClose = *std::max_element(begin, end);
    const double lowRsi = *std::min_element(rsiBegin, rsiEnd), highRsi = *std::max_element(rsiBegin, rsiEnd);
    const double close = closes[last];
    if (read.divergence.isEmpty()) {
        // Price must pass its extreme, while the RSI may merely equal its own.
        if (close > highClose && read.rsi >= highRsi)
            read.divergence = QStringLiteral("bullish_confirmation");
        else if (close < lowClose && read.rsi <= lowRsi)
            read.divergence = QStringLiteral("bearish_confirmation");
    }
    if (read.divergence.isEmpty())
        return read;
    // A new low (bullish divergence, bearish confirmation) is measured against the lows.
    const bool atLow = read.divergence == QLatin1String("bullish_divergence")
        || read.divergence == QLatin1String("bearish_confirmation");
    const double closeExtreme = atLow ? lowClose : highClose;
    // A close of 95 against a low of 100 gives -5.
    read.pricePct = (close - closeExtreme) / closeExtreme * 100;
    read.rsiDelta = read.rsi - (atLow ? lowRsi : highRsi);
    // Five points of strength for each RSI point: an RSI of 34 against a low of 28 gives 30, and a
    // gap of 20 or more gives 100.
    read.divStrength = std::min(100.0, 5 * std::abs(read.rsiDelta));
    return read;
}

QJsonObject rsiSection(const std::vector<double> &closes)
{
    constexpr int period = 14;
    const RsiRead read = rsiRead(closes, period);
    const QString zone = read.zone == QLatin1String("overbought") ? QStringLiteral("Overbought")
        : read.zone == QLatin1String("oversold")                  ? QStringLiteral("Oversold")
                                                                  : QStringLiteral("Neutral");
    // Confirmations do not pass this test, so the section reports them as "none" with an empty
    // label.
    const bool divergence = read.divergence.endsWith(QLatin1String("_divergence"));
    const QString label = !divergence ? QString()
        : read.divergence.startsWith(QLatin1String("bullish"))
        ? QStringLiteral("Bullish divergence: a new price low without a new RSI low")
        : QStringLiteral("Bearish divergence: a new price high without a new RSI high");
    return {{QStringLiteral("value"), round2dp(read.rsi)}, {QStringLiteral("rsiChange"), rsiShownChange(read)},
        {QStringLiteral("period"), period}, {QStringLiteral("zone"), read.zone}, {QStringLiteral("zoneLabel"), zone},
        {QStringLiteral("divergence"), divergence ? read.divergence : QStringLiteral("none")},
        {QStringLiteral("divergenceLabel"), label},
        {QStringLiteral("interpretation"), QStringLiteral("RSI %1 is %2").arg(round2dp(read.rsi)).arg(zone.toLower())}};
}

} // namespace tessaron::standin
