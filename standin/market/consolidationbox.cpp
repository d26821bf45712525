/*
 * Measures the last bars of a series as a price box, then grades it and writes it as JSON. The box
 * keeps unrounded values. Rounding happens on reading, so each verdict agrees with the number
 * sent.
 */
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
    // Relative to the floor: low 200 and high 215 give 7.5.
    box.widthPct = (box.high - box.low) / box.low * 100;
    for (std::size_t i = box.from; i < n; ++i)
        box.quietBars += std::abs(series.close[i] - series.open[i]) <= 0.4 * (series.high[i] - series.low[i]) ? 1 : 0;
    return box;
}

bool ConsolidationBox::consolidating() const
{
    // Rounding first makes 7.996 count as 8, which is no consolidation.
    return round2dp(widthPct) < 8;
}

QString consolidationBand(double positionPct)
{
    // 33.33 is lower, 33.34 and 66.66 are middle, 66.67 is upper.
    const double shown = round2dp(positionPct);
    return shown < 100.0 / 3 ? QStringLiteral("lowerBand")
        : shown > 200.0 / 3  ? QStringLiteral("upperBand")
                             : QStringLiteral("midBand");
}

QJsonObject consolidationSection(const ConsolidationBox &box)
{
    const double widthPct = round2dp(box.widthPct);
    return {{QStringLiteral("consolidating"), box.consolidating()}, {QStringLiteral("lowerRange"), box.low},
        {QStringLiteral("upperRange"), box.high}, {QStringLiteral("midRange"), round2dp((box.high + box.low) / 2)},
        {QStringLiteral("widthPct"), widthPct}};
}

} // namespace tessaron::standin
