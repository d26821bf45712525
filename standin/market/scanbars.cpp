#include "standin/market/scanbars.h"

#include "standin/market/signalseries.h"

namespace tessaron::standin {

ScanBars scanBars(MarketService &market, int security, ChartPeriod period, bool live)
{
    ScanBars result {market.barsAsOf(security), {}, {}};
    if (!live && result.daily.live && result.daily.bars.size() > 1) {
        result.daily.bars.pop_back();
        result.daily.live = false;
        result.daily.sessionShare = 1;
    }
    result.bars = chartBars(SignalSeries(result.daily.bars, market.data().days()), period);
    result.closes.reserve(result.bars.size());
    for (const ChartBar &bar : result.bars)
        result.closes.push_back(bar.close);
    return result;
}

std::optional<ChartPeriod> timeframePeriod(const QString &timeframe)
{
    const QString key = timeframe.trimmed().toLower();
    if (key == QLatin1String("daily") || key == QLatin1String("1d"))
        return ChartPeriod::Day;
    if (key == QLatin1String("weekly") || key == QLatin1String("1w"))
        return ChartPeriod::Week;
    if (key == QLatin1String("monthly") || key == QLatin1String("1m"))
        return ChartPeriod::Month;
    return std::nullopt;
}

} // namespace tessaron::standin
