/*
 * Computes moving averages and finds where a fast one crosses a slow one. A MovingAverageRun
 * advances one value at a time; a CrossRun pairs two of them and feeds each bar to CrossSides,
 * which remembers the side and the last crossing. Whole vectors and resumed runs go through the
 * same steps, so both give the same answer.
 */
#include "standin/market/crossscans.h"

#include "standin/market/signalseries.h"

#include <algorithm>

namespace tessaron::standin {

std::vector<double> movingAverage(const std::vector<double> &values, const QString &indicator, int period)
{
    MovingAverageRun run = movingAverageRun(indicator, period);
    std::vector<double> out;
    out.reserve(values.size());
    while (run.count < values.size()) {
        run.take(values);
        out.push_back(run.value);
    }
    return out;
}

void MovingAverageRun::take(const std::vector<double> &values)
{
    const std::size_t i = count++;
    if (!simple) {
        // Period 9 weighs the new value by 0.2.
        value = i == 0 ? values[0] : emaStep(value, values[i], 2.0 / (period + 1));
        return;
    }
    sum += values[i];
    // Period 3 over 1, 2, 3, 4: the sum 10 drops the 1, giving 9 / 3 = 3. This needs the same
    // series from its start at every call.
    if (i >= std::size_t(period))
        sum -= values[i - std::size_t(period)];
    value = sum / double(std::min(i + 1, std::size_t(period)));
}

MovingAverageRun movingAverageRun(const QString &indicator, int period)
{
    MovingAverageRun run;
    run.simple = indicator == QLatin1String("sma");
    run.period = period;
    return run;
}

void CrossSides::take(std::size_t i, double fast, double slow)
{
    const double f = round2dp(fast), s = round2dp(slow);
    last = f > s ? 1 : f < s ? -1 : 0;
    // Sides 1, 0, -1 cross on the third bar; 1, 0, 1 do not cross. The first side found is no
    // crossing.
    if (last != 0 && side != 0 && last != side)
        crossAt = i;
    if (last != 0)
        side = last;
}

CrossRead CrossSides::read() const
{
    return {side > 0, last != 0, crossAt};
}

CrossRead crossRead(const std::vector<double> &fast, const std::vector<double> &slow, std::size_t first)
{
    if (fast.empty() || fast.size() <= first)
        return {};
    CrossSides sides;
    for (std::size_t i = first; i < fast.size(); ++i)
        sides.take(i, fast[i], slow[i]);
    return sides.read();
}

void CrossRun::take(const std::vector<double> &values)
{
    // Read before the averages advance, since count() moves with the fast one.
    const std::size_t i = count();
    fast.take(values);
    slow.take(values);
    if (i >= first)
        sides.take(i, fast.value, slow.value);
}

CrossRun crossRun(const QString &indicator, int fast, int slow, std::size_t first)
{
    return {movingAverageRun(indicator, fast), movingAverageRun(indicator, slow), first, {}};
}

CrossRead crossRead(const std::vector<double> &values, CrossRun &run)
{
    Q_ASSERT(run.count() <= values.size());
    while (run.count() < values.size())
        run.take(values);
    // Before the bar first no side has been taken, so the read stays empty.
    return values.size() > run.first ? run.sides.read() : CrossRead {};
}

double crossGapPct(double fast, double slow)
{
    const double f = round2dp(fast), s = round2dp(slow);
    // Lines at 105 and 100 give 5; a slow line at 0 gives 0 instead of a division by zero.
    return s != 0 ? round2dp((f - s) / s * 100) : 0;
}

QJsonObject emaSection(const SignalSeries &series)
{
    const std::vector<double> fast = movingAverage(series.close, QStringLiteral("ema"), 20);
    const std::vector<double> slow = movingAverage(series.close, QStringLiteral("ema"), 50);
    const CrossRead read = crossRead(fast, slow, 0);
    const std::size_t last = series.size() - 1;
    // Without a crossing the series' first bar stands in, so the days count spans the whole
    // series.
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
