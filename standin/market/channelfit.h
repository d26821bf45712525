#pragma once

#include <QJsonObject>
#include <QString>

#include <cstddef>

namespace tessaron::standin {

struct SignalSeries;

// The parallel channel of the last span closes: the least-squares line
// through them (the middle) and two lines parallel to it through the close
// farthest from it, the same distance either side.
struct ChannelFit {
    std::size_t from = 0, to = 0; // the first and last bar fitted
    double slope = 0; // rupees per bar
    double middle = 0, halfWidth = 0; // on the last bar
    double positionPct = 50; // the last close from the lower line (0) to the upper (100)
    double fit = 0; // the share of the closes' variance the line explains, 0 to 1
    int touches = 0; // runs of closes within a tenth of the channel's height of a line
    QString band; // "lowerChannel", "middleChannel" or "upperChannel", of the position rounded as sent
};

// Needs at least span bars.
ChannelFit channelFit(const SignalSeries &series, std::size_t span = 60);

// The band of a position as sent (2 places): "upperChannel" above 66,
// "lowerChannel" under 33, else "middleChannel".
QString channelBand(double positionPct);
// The slope per bar as sent (rupees, 2 places) and the type it gives:
// "ascending" when that is 0 or more, else "descending".
double channelSlopeShown(double slope);
QString channelType(double slope);

// The signal document's "channel" section of a fit.
QJsonObject channelSection(const SignalSeries &series, const ChannelFit &fit);

} // namespace tessaron::standin
