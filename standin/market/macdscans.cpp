/*
 * Reads MACD from daily closes: rounded values, a recent crossing, the histogram's direction and
 * any divergence. Closes enter a MacdRun one at a time through take; macdRead carries a run to the
 * last close and copies its state into a MacdRead, from which holds, signalFlags and macdSection
 * answer. A run kept between calls must have taken the leading closes of the same series, since
 * its bar numbers serve as indices into closes.
 */
#include "standin/market/macdscans.h"

#include "standin/market/signalseries.h"

#include <algorithm>
#include <cmath>

namespace tessaron::standin {

namespace {

// The divergence of the last of kMacdLookback + 1 closes against their MACD.
QString divergenceOfLast(std::span<const double> closes, std::span<const double> macd)
{
    // Both spans hold 21 values and index 20 is the bar being judged. divergenceAt goes first, so
    // a confirmation is reported only when it finds nothing.
    QString divergence = divergenceAt(closes, macd, kMacdLookback, 0);
    if (!divergence.isEmpty())
        return divergence;
    // A new high (low) of the closes that MACD confirms with its own.
    const auto to = long(kMacdLookback);
    const double highClose = *std::max_element(closes.begin(), closes.begin() + to);
    const double lowClose = *std::min_element(closes.begin(), closes.begin() + to);
    const double highMacd = *std::max_element(macd.begin(), macd.begin() + to);
    const double lowMacd = *std::min_element(macd.begin(), macd.begin() + to);
    // The close must beat the 20 before it outright, while MACD may equal its own high. Against
    // earlier highs of 105 and 1.2, a close of 106 with MACD at 1.2 confirms; a close of 105 does
    // not.
    if (closes[kMacdLookback] > highClose && macd[kMacdLookback] >= highMacd)
        return QStringLiteral("bullish_confirmation");
    if (closes[kMacdLookback] < lowClose && macd[kMacdLookback] <= lowMacd)
        return QStringLiteral("bearish_confirmation");
    return {};
}

} // namespace

const QStringList &macdSignalKeys()
{
    static const QStringList keys {QStringLiteral("bullish_crossover"), QStringLiteral("bearish_crossover"),
        QStringLiteral("above_zero"), QStringLiteral("below_zero"), QStringLiteral("histogram_expanding"),
        QStringLiteral("histogram_contracting")};
    return keys;
}

const QStringList &macdScanSignalKeys()
{
    // signalFlags walks only the shorter list, so "bullish" and "bearish" can be asked of holds
    // but are not among the flags.
    static const QStringList keys
        = macdSignalKeys() + QStringList {QStringLiteral("bullish"), QStringLiteral("bearish")};
    return keys;
}

const QStringList &macdDivergenceKeys()
{
    static const QStringList keys {QStringLiteral("bullish_divergence"), QStringLiteral("bearish_divergence"),
        QStringLiteral("bullish_confirmation"), QStringLiteral("bearish_confirmation"), QStringLiteral("none")};
    return keys;
}

bool MacdRead::holds(const QString &key) const
{
    if (!enough)
        return false;
    // A crossing still holds while MACD stays on its side of the signal.
    if (key == QLatin1String("bullish_crossover"))
        return crossAt && bullishCross && histogram > 0;
    if (key == QLatin1String("bearish_crossover"))
        return crossAt && !bullishCross && histogram < 0;
    if (key == QLatin1String("above_zero"))
        return macd > 0;
    if (key == QLatin1String("below_zero"))
        return macd < 0;
    if (key == QLatin1String("histogram_expanding"))
        return expanding;
    if (key == QLatin1String("histogram_contracting"))
        return contracting;
    if (key == QLatin1String("bullish"))
        return histogram > 0;
    if (key == QLatin1String("bearish"))
        return histogram < 0;
    return false;
}

QJsonObject MacdRead::signalFlags() const
{
    QJsonObject out;
    for (const QString &key : macdSignalKeys())
        out.insert(key, holds(key));
    return out;
}

QString macdDivergenceAt(const std::vector<double> &closes, const std::vector<double> &macd, std::size_t i)
{
    // Bar 53 is the first to qualify: its window starts at bar 33, the first settled one, so no
    // unsettled MACD value is compared.
    if (i < kMacdFirstBar + kMacdLookback)
        return {};
    const std::size_t from = i - kMacdLookback, count = kMacdLookback + 1;
    return divergenceOfLast(std::span(closes).subspan(from, count), std::span(macd).subspan(from, count));
}

void MacdRun::take(double close)
{
    // Read before averages.take moves the count on, so that it is the index of this close and
    // picks its slot in the ring.
    const std::size_t i = count();
    averages.take(close);
    recentMacd[i % recentMacd.size()] = averages.macd();
    // Read on the figures as the rows (and the series) send them, to four
    // decimals, so a row's signals never contradict its histogram.
    histogramBefore = histogram;
    histogram = round4dp(averages.histogram());
    // The first settled bar only fixes the starting side; a crossing can be recorded from the next
    // bar on.
    if (i == kMacdFirstBar) {
        above = histogram > 0;
    } else if (i > kMacdFirstBar && histogram != 0 && (histogram > 0) != above) {
        // A zero histogram leaves the side alone: 0.02, 0, 0.01 is no crossing, while 0.02, 0,
        // -0.01 is one, dated at the third bar.
        above = histogram > 0;
        lastCross = i;
    }
}

MacdRun macdRun(const std::vector<double> &closes, std::size_t count)
{
    // closes must hold at least count values; the loop does not check.
    MacdRun run;
    for (std::size_t i = 0; i < count; ++i)
        run.take(closes[i]);
    return run;
}

MacdRead macdRead(const std::vector<double> &closes)
{
    return macdRead(closes, {});
}

MacdRead macdRead(const std::vector<double> &closes, MacdRun run)
{
    Q_ASSERT(run.count() <= closes.size());
    MacdRead read;
    const std::size_t n = closes.size();
    // A read takes at least 35 closes: bars 33 and 34 are then both settled, and expanding and
    // contracting compare the two.
    if (n <= kMacdFirstBar + 1)
        return read;
    for (std::size_t i = run.count(); i < n; ++i)
        run.take(closes[i]);
    const std::size_t last = n - 1;
    read.enough = true;
    read.macd = round4dp(run.averages.macd());
    read.signal = round4dp(run.averages.signal);
    read.histogram = run.histogram;
    // A crossing counts while it is recent; MACD is on its side since.
    if (run.lastCross && *run.lastCross + kMacdCrossBars > last) {
        // With the last bar at 100, a crossing at 92 counts (92 + 9 > 100) and one at 91 no longer
        // does.
        read.crossAt = run.lastCross;
        read.bullishCross = run.above;
    }
    // Sizes are compared without sign, so -0.3 after -0.2 expands. Equal sizes set neither flag.
    const double now = std::abs(read.histogram), before = std::abs(run.histogramBefore);
    read.expanding = now > before;
    read.contracting = now < before;
    if (last >= kMacdFirstBar + kMacdLookback) {
        std::array<double, kMacdLookback + 1> macd;
        // Unrolls the ring oldest first to line up with the closes. With last at 100, k = 0 reads
        // bar 80 from slot 80 % 21 = 17 and k = 20 reads bar 100 from slot 16.
        for (std::size_t k = 0; k < macd.size(); ++k)
            macd[k] = run.recentMacd[(last - kMacdLookback + k) % macd.size()];
        read.divergence = divergenceOfLast(std::span(closes).subspan(last - kMacdLookback), macd);
    }
    return read;
}

QJsonObject macdSection(const std::vector<double> &closes, const QStringList &days)
{
    // days needs one entry per close and at least one in all: it is indexed by bar, and its last
    // entry is the date when there is no crossing.
    const MacdRead read = macdRead(closes);
    const QString crossover = !read.crossAt ? QStringLiteral("none")
        : read.bullishCross                 ? QStringLiteral("bullish")
                                            : QStringLiteral("bearish");
    // Only the figures sent are cut to two decimals. The flags use the four-decimal ones, so a
    // MACD of 0.004 goes out as 0 with aboveZero true.
    return {{QStringLiteral("macd"), round2dp(read.macd)}, {QStringLiteral("signal"), round2dp(read.signal)},
        {QStringLiteral("histogram"), round2dp(read.histogram)}, {QStringLiteral("crossover"), crossover},
        {QStringLiteral("date"), read.crossAt ? days[qsizetype(*read.crossAt)] : days.back()},
        {QStringLiteral("aboveZero"), read.macd > 0},
        {QStringLiteral("divergence"), read.divergence.isEmpty() ? QStringLiteral("none") : read.divergence},
        {QStringLiteral("signals"), read.signalFlags()}};
}

} // namespace tessaron::standin
