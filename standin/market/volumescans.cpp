/*
 * Measures a bar's volume and close against the bars before it, and turns chart bars into the
 * series that volumeReadAt works on. It holds no state.
 */
#include "standin/market/volumescans.h"

namespace tessaron::standin {

// The position must lie within the series; nothing here checks it.
VolumeRead volumeReadAt(const SignalSeries &series, std::size_t i, int period)
{
    VolumeRead read;
    read.volume = series.volume[i];
    const double average = series.averageVolume(i, std::size_t(period));
    // Both to two decimals, as every route sends them: a spike is judged on the ratio shown.
    read.avgVolume = round2dp(average);
    // Divides by the unrounded average, so rounding enters once; a zero average gives 0 instead of
    // a division by zero.
    read.ratio = average > 0 ? round2dp(read.volume / average) : 0;
    read.close = series.close[i];
    // The first bar is compared with itself and so reads "flat".
    read.prevClose = i > 0 ? series.close[i - 1] : read.close;
    read.direction = read.close > read.prevClose ? QStringLiteral("bullish")
        : read.close < read.prevClose            ? QStringLiteral("bearish")
                                                 : QStringLiteral("flat");
    return read;
}

SignalSeries volumeSeriesOf(const std::vector<ChartBar> &bars)
{
    // The lists grow together, so one position means the same bar in each.
    SignalSeries series({}, {});
    for (const ChartBar &bar : bars) {
        series.open.push_back(bar.open);
        series.high.push_back(bar.high);
        series.low.push_back(bar.low);
        series.close.push_back(bar.close);
        series.volume.push_back(double(bar.volume));
        series.days.push_back(bar.day);
    }
    return series;
}

bool volumeDirectionMatches(const QString &wanted, const QString &direction)
{
    return wanted == QLatin1String("all") || wanted == direction;
}

QJsonObject volumeSection(const SignalSeries &daily)
{
    // Needs at least one day. An unchanged close counts as "up" here, not "flat".
    const VolumeRead read = volumeReadAt(daily, daily.size() - 1, 20);
    return {{QStringLiteral("evaluation"),
        QJsonObject {{QStringLiteral("volume"), read.volume}, {QStringLiteral("avgVolume"), read.avgVolume},
            {QStringLiteral("ratio"), read.ratio},
            {QStringLiteral("direction"), read.close >= read.prevClose ? QStringLiteral("up") : QStringLiteral("down")},
            {QStringLiteral("isSpike"), read.ratio >= 2.0}}}};
}

} // namespace tessaron::standin
