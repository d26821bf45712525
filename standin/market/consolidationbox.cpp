#include "standin/market/consolidationbox.h"

#include "standin/market/signalseries.h"

#include <algorithm>
#include <cmath>

namespace tessaron::standin {

ConsolidationBox consolidationBox(const SignalSeries &series, std::size_t window)
{
    const std::size_t n = series.size();
    ConsolidationBox box;
    box.from = n - window;
    box.to = n - 1;
    box.high = *std::max_element(series.high.end() - long(window), series.high.end());
    box.low = *std::min_element(series.low.end() - long(window), series.low.end());
    box.widthPct = (box.high - box.low) / box.low * 100;
    for (std::size_t i = box.from; i < n; ++i)
        box.quietBars += std::abs(series.close[i] - series.open[i]) <= 0.4 * (series.high[i] - series.low[i]) ? 1 : 0;
    return box;
}

QJsonObject consolidationSection(const ConsolidationBox &box)
{
    return {{QStringLiteral("consolidating"), box.consolidating()}, {QStringLiteral("lowerRange"), box.low},
        {QStringLiteral("upperRange"), box.high}, {QStringLiteral("midRange"), round2dp((box.high + box.low) / 2)},
        {QStringLiteral("widthPct"), round2dp(box.widthPct)}};
}

} // namespace tessaron::standin
