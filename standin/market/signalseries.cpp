/*
 * Turns daily bars into columns of rupee values and computes indicators over such columns:
 * averages, relative strength, MACD and divergence. The series functions return one value per
 * input, so an index means the same bar in closes and results, which the divergence test relies on
 * when it compares the two. The exponential averages share one smoothing step, while the strength
 * index weights each new move by 1 / period.
 */
#include "standin/market/signalseries.h"

#include <algorithm>
#include <cmath>

namespace tessaron::standin {

// The two lists are paired by index from the front, so their first entries must be the same day;
// the surplus of the longer one is ignored.
SignalSeries::SignalSeries(const std::vector<DailyBar> &bars, const std::vector<QDate> &tradingDays)
    : days(tradingDays.begin(), tradingDays.begin() + long(std::min(bars.size(), tradingDays.size())))
{
    const std::size_t n = days.size();
    open.resize(n);
    high.resize(n);
    low.resize(n);
    close.resize(n);
    volume.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        open[i] = rupees(bars[i].open);
        high[i] = rupees(bars[i].high);
        low[i] = rupees(bars[i].low);
        close[i] = rupees(bars[i].close);
        volume[i] = bars[i].volume;
    }
}

double SignalSeries::averageVolume(std::size_t i, std::size_t count) const
{
    // Bar i itself is left out. Near the start the window shrinks: at i = 3 with count 20 it
    // averages the three bars there are, and at i = 0 the result is 0.
    const std::size_t from = i > count ? i - count : 0;
    if (from >= i)
        return 0;
    double sum = 0;
    for (std::size_t j = from; j < i; ++j)
        sum += volume[j];
    return sum / double(i - from);
}

double round2dp(double value)
{
    return std::round(value * 100.0) / 100.0;
}

double round4dp(double value)
{
    return std::round(value * 10000.0) / 10000.0;
}

std::vector<double> emaSeries(const std::vector<double> &values, int period)
{
    std::vector<double> out(values.size());
    const double k = 2.0 / (period + 1);
    for (std::size_t i = 0; i < values.size(); ++i)
        out[i] = i == 0 ? values[0] : emaStep(out[i - 1], values[i], k);
    return out;
}

std::vector<double> rsiSeries(const std::vector<double> &closes, int period)
{
    std::vector<double> out(closes.size(), 50.0);
    double gain = 0, loss = 0;
    for (std::size_t i = 1; i < closes.size(); ++i) {
        const double delta = closes[i] - closes[i - 1];
        gain = (gain * (period - 1) + std::max(delta, 0.0)) / period;
        loss = (loss * (period - 1) + std::max(-delta, 0.0)) / period;
        // Closes 100, 102, 101 over 14 give a gain-to-loss ratio of 13/7, hence 65. The branch for
        // no loss avoids dividing by zero.
        out[i] = loss <= 0 ? 100.0 : 100.0 - 100.0 / (1.0 + gain / loss);
    }
    return out;
}

void MacdAverages::take(double close)
{
    if (count++ == 0) {
        fast = slow = close;
        signal = macd();
        return;
    }
    fast = emaStep(fast, close, 2.0 / (12 + 1));
    slow = emaStep(slow, close, 2.0 / (26 + 1));
    // Fast and slow must move first, because macd() reads them.
    signal = emaStep(signal, macd(), 2.0 / (9 + 1));
}

MacdLines macdLines(const std::vector<double> &closes)
{
    MacdLines lines;
    lines.macd.reserve(closes.size());
    lines.signal.reserve(closes.size());
    lines.histogram.reserve(closes.size());
    MacdAverages averages;
    for (const double close : closes) {
        averages.take(close);
        lines.macd.push_back(averages.macd());
        lines.signal.push_back(averages.signal);
        lines.histogram.push_back(averages.histogram());
    }
    return lines;
}

QString divergenceAt(
    std::span<const double> closes, std::span<const double> indicator, std::size_t i, std::size_t firstValid)
{
    constexpr std::size_t lookback = 20;
    if (i < firstValid + lookback)
        return {};
    const auto begin = long(i - lookback), end = long(i);
    const auto lowClose = *std::min_element(closes.begin() + begin, closes.begin() + end);
    const auto highClose = *std::max_element(closes.begin() + begin, closes.begin() + end);
    const auto lowIndicator = *std::min_element(indicator.begin() + begin, indicator.begin() + end);
    const auto highIndicator = *std::max_element(indicator.begin() + begin, indicator.begin() + end);
    // If the indicator ran from 30 to 70, the margin is 0.8 and a bullish case needs more than
    // 30.8. The floor keeps the margin above zero when the indicator was flat.
    const double margin = 0.02 * std::max(1e-9, highIndicator - lowIndicator);
    if (closes[i] < lowClose && indicator[i] > lowIndicator + margin)
        return QStringLiteral("bullish_divergence");
    if (closes[i] > highClose && indicator[i] < highIndicator - margin)
        return QStringLiteral("bearish_divergence");
    return {};
}

} // namespace tessaron::standin
