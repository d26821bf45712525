/*
 * Reads a trend by splitting the last 40 bars into two halves of 20 and comparing their extremes.
 * The four extreme bars are found first, and the trend, the sequence codes, the dates and the
 * percentage moves all derive from them.
 */
#include "standin/market/trendread.h"

#include "standin/market/signalseries.h"

namespace tessaron::standin {

// The caller must make sure of the 40 bars: the sizes are unsigned, so n - 40 would wrap on a
// shorter series.
QJsonObject trendSection(const SignalSeries &series)
{
    const std::vector<double> &highs = series.high, &lows = series.low;
    const std::size_t n = series.size();
    // Index of the highest high or lowest low in [from, to). The strict comparison keeps the
    // earliest bar among equals, which decides the date sent.
    const auto extreme = [&](std::size_t from, std::size_t to, bool high) {
        std::size_t at = from;
        for (std::size_t i = from; i < to; ++i)
            at = high ? (highs[i] > highs[at] ? i : at) : (lows[i] < lows[at] ? i : at);
        return at;
    };
    const std::size_t lowOld = extreme(n - 40, n - 20, false), lowNew = extreme(n - 20, n, false);
    const std::size_t highOld = extreme(n - 40, n - 20, true), highNew = extreme(n - 20, n, true);
    // An equal peak or valley steps neither way, so the trend it leaves is sideways.
    const bool higherLows = lows[lowNew] > lows[lowOld], higherHighs = highs[highNew] > highs[highOld];
    const bool lowerLows = lows[lowNew] < lows[lowOld], lowerHighs = highs[highNew] < highs[highOld];
    // Both lows and highs must step the same way. A higher high with a lower or equal low is
    // sideways.
    const QString trend = higherLows && higherHighs ? QStringLiteral("uptrend")
        : lowerLows && lowerHighs                   ? QStringLiteral("downtrend")
                                                    : QStringLiteral("sideways");
    const auto code = [](double now, double before, const char *higher, const char *lower, const char *equal) {
        return QLatin1String(now > before ? higher : now < before ? lower : equal);
    };
    // Moves are relative to the older extreme: lows of 400 and then 420 give "HL" and a lowMovePct
    // of 5.
    return {{QStringLiteral("trend"), trend},
        {QStringLiteral("lowSeq"), code(lows[lowNew], lows[lowOld], "HL", "LL", "EL")},
        {QStringLiteral("highSeq"), code(highs[highNew], highs[highOld], "HH", "LH", "EH")},
        {QStringLiteral("lowDate"), series.day(lowNew)}, {QStringLiteral("highDate"), series.day(highNew)},
        {QStringLiteral("lowOld"), lows[lowOld]}, {QStringLiteral("lowNew"), lows[lowNew]},
        {QStringLiteral("highOld"), highs[highOld]}, {QStringLiteral("highNew"), highs[highNew]},
        // + 0.0: a move rounding to zero from below is sent as 0, not -0.
        {QStringLiteral("lowMovePct"), round2dp((lows[lowNew] - lows[lowOld]) / lows[lowOld] * 100) + 0.0},
        {QStringLiteral("highMovePct"), round2dp((highs[highNew] - highs[highOld]) / highs[highOld] * 100) + 0.0}};
}

} // namespace tessaron::standin
