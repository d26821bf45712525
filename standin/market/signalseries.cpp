#include "standin/market/signalseries.h"

#include <algorithm>
#include <cmath>

namespace tessaron::standin {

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

} // namespace tessaron::standin
