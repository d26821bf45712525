#pragma once

#include "standin/market/chartbars.h"
#include "standin/market/signalseries.h"

#include <QJsonObject>
#include <QString>

#include <vector>

namespace tessaron::standin {

// The volume reads of the volume scans, the per-stock volume history and the
// signal document: a bar's volume against the mean of the bars before it
// (SignalSeries::averageVolume), so a stock reads the same on every page.

struct VolumeRead {
    double volume = 0, avgVolume = 0, ratio = 0; // the last two to two decimals; ratio 0 without bars before
    double close = 0, prevClose = 0;
    QString direction; // "bullish", "bearish" or "flat": the close against the one before
};
VolumeRead volumeReadAt(const SignalSeries &series, std::size_t i, int period);

// Chart bars (days, weeks, months) as a series, one entry a bar.
SignalSeries volumeSeriesOf(const std::vector<ChartBar> &bars);

// "all" takes every direction.
bool volumeDirectionMatches(const QString &wanted, const QString &direction);

// The signal document's "volume" section: the last day against its 20 before.
QJsonObject volumeSection(const SignalSeries &daily);

} // namespace tessaron::standin
