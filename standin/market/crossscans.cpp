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
    const std::size_t last = fast.size() - 1;
    read.bullish = fast[last] > slow[last];
    for (std::size_t i = last; i > first; --i) {
        if ((fast[i] > slow[i]) != (fast[i - 1] > slow[i - 1])) {
            read.crossAt = i;
            break;
        }
    }
    return read;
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
        {QStringLiteral("gapPct"), round2dp((fast[last] - slow[last]) / slow[last] * 100)},
        {QStringLiteral("cross"), read.bullish ? QStringLiteral("golden") : QStringLiteral("death")},
        {QStringLiteral("crossDate"), series.day(crossAt)}, {QStringLiteral("daysSinceCross"), int(last - crossAt)},
        {QStringLiteral("direction"), read.bullish ? QStringLiteral("bullish") : QStringLiteral("bearish")},
        {QStringLiteral("indicator"), QStringLiteral("EMA 20/50")},
        {QStringLiteral("priceAboveFast"), close > fast[last]}, {QStringLiteral("priceAboveSlow"), close > slow[last]}};
}

} // namespace tessaron::standin
