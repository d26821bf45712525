#include "standin/market/crossscans.h"

#include "standin/market/signalseries.h"

#include <algorithm>

namespace tessaron::standin {

std::vector<double> movingAverage(const std::vector<double> &values, const QString &indicator, int period)
{
    if (indicator != QLatin1String("sma"))
        return emaSeries(values, period);
    std::vector<double> out(values.size());
    double sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        sum += values[i];
        if (i >= std::size_t(period))
            sum -= values[i - std::size_t(period)];
        out[i] = sum / double(std::min(i + 1, std::size_t(period)));
    }
    return out;
}

CrossRead crossRead(const std::vector<double> &fast, const std::vector<double> &slow, std::size_t first)
{
    CrossRead read;
    if (fast.empty() || fast.size() <= first)
        return read;
    const auto sideAt = [&](std::size_t i) {
        const double f = round2dp(fast[i]), s = round2dp(slow[i]);
        return f > s ? 1 : f < s ? -1 : 0;
    };
    // Each bar's side, a tie taking the side before it.
    int side = 0;
    std::optional<std::size_t> crossAt;
    for (std::size_t i = first; i < fast.size(); ++i) {
        const int now = sideAt(i);
        if (now != 0 && side != 0 && now != side)
            crossAt = i;
        if (now != 0)
            side = now;
    }
    read.bullish = side > 0;
    read.apart = sideAt(fast.size() - 1) != 0;
    read.crossAt = crossAt;
    return read;
}

double crossGapPct(double fast, double slow)
{
    const double f = round2dp(fast), s = round2dp(slow);
    return s != 0 ? round2dp((f - s) / s * 100) : 0;
}

QJsonObject emaSection(const SignalSeries &series)
{
    const std::vector<double> fast = movingAverage(series.close, QStringLiteral("ema"), 20);
    const std::vector<double> slow = movingAverage(series.close, QStringLiteral("ema"), 50);
    const CrossRead read = crossRead(fast, slow, 0);
    const std::size_t last = series.size() - 1;
    const std::size_t crossAt = read.crossAt.value_or(0);
    const double close = series.close[last];
    return {{QStringLiteral("fast"), 20}, {QStringLiteral("slow"), 50},
        {QStringLiteral("gapPct"), crossGapPct(fast[last], slow[last])},
        {QStringLiteral("cross"), read.bullish ? QStringLiteral("golden") : QStringLiteral("death")},
        {QStringLiteral("crossDate"), series.day(crossAt)}, {QStringLiteral("daysSinceCross"), int(last - crossAt)},
        {QStringLiteral("direction"), read.bullish ? QStringLiteral("bullish") : QStringLiteral("bearish")},
        {QStringLiteral("indicator"), QStringLiteral("ema")},
        {QStringLiteral("priceAboveFast"), close > round2dp(fast[last])},
        {QStringLiteral("priceAboveSlow"), close > round2dp(slow[last])}};
}

} // namespace tessaron::standin
