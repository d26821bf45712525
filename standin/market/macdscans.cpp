#include "standin/market/macdscans.h"

#include "standin/market/signalseries.h"

#include <algorithm>
#include <cmath>

namespace tessaron::standin {

namespace {

constexpr std::size_t kMacdLookback = 20;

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
    QString divergence = divergenceAt(closes, macd, i, kMacdFirstBar);
    if (!divergence.isEmpty() || i < kMacdFirstBar + kMacdLookback)
        return divergence;
    // A new high (low) of the closes that MACD confirms with its own.
    const auto from = long(i - kMacdLookback), to = long(i);
    const double highClose = *std::max_element(closes.begin() + from, closes.begin() + to);
    const double lowClose = *std::min_element(closes.begin() + from, closes.begin() + to);
    const double highMacd = *std::max_element(macd.begin() + from, macd.begin() + to);
    const double lowMacd = *std::min_element(macd.begin() + from, macd.begin() + to);
    if (closes[i] > highClose && macd[i] >= highMacd)
        return QStringLiteral("bullish_confirmation");
    if (closes[i] < lowClose && macd[i] <= lowMacd)
        return QStringLiteral("bearish_confirmation");
    return {};
}

MacdRead macdRead(const std::vector<double> &closes)
{
    MacdRead read;
    const std::size_t n = closes.size();
    if (n <= kMacdFirstBar + 1)
        return read;
    const MacdLines lines = macdLines(closes);
    const std::size_t last = n - 1;
    // Read on the figures as the rows (and the series) send them, to four
    // decimals, so a row's signals never contradict its histogram.
    const auto histogramAt = [&](std::size_t i) { return round4dp(lines.histogram[i]); };
    read.enough = true;
    read.macd = round4dp(lines.macd[last]);
    read.signal = round4dp(lines.signal[last]);
    read.histogram = histogramAt(last);
    // A bar where the lines read the same keeps the side before it.
    bool above = histogramAt(kMacdFirstBar) > 0;
    for (std::size_t i = kMacdFirstBar + 1; i <= last; ++i) {
        const double histogram = histogramAt(i);
        if (histogram == 0 || (histogram > 0) == above)
            continue;
        above = histogram > 0;
        if (i + kMacdCrossBars > last) {
            read.crossAt = i;
            read.bullishCross = above;
        }
    }
    const double now = std::abs(read.histogram), before = std::abs(histogramAt(last - 1));
    read.expanding = now > before;
    read.contracting = now < before;
    read.divergence = macdDivergenceAt(closes, lines.macd, last);
    return read;
}

QJsonObject macdSection(const std::vector<double> &closes, const QStringList &days)
{
    const MacdRead read = macdRead(closes);
    const QString crossover = !read.crossAt ? QStringLiteral("none")
        : read.bullishCross                 ? QStringLiteral("bullish")
                                            : QStringLiteral("bearish");
    return {{QStringLiteral("macd"), round2dp(read.macd)}, {QStringLiteral("signal"), round2dp(read.signal)},
        {QStringLiteral("histogram"), round2dp(read.histogram)}, {QStringLiteral("crossover"), crossover},
        {QStringLiteral("date"), read.crossAt ? days[qsizetype(*read.crossAt)] : days.back()},
        {QStringLiteral("aboveZero"), read.macd > 0},
        {QStringLiteral("divergence"), read.divergence.isEmpty() ? QStringLiteral("none") : read.divergence},
        {QStringLiteral("signals"), read.signalFlags()}};
}

} // namespace tessaron::standin
