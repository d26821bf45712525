#pragma once

#include <QJsonObject>
#include <QString>

#include <cstddef>

namespace tessaron::standin {

struct SignalSeries;

// The box of the last `window` bars: their lowest low and highest high, and
// how many of them were quiet (a body at most 40 % of the bar's range).
struct ConsolidationBox {
    std::size_t from = 0, to = 0; // the first and last bar of the box
    double low = 0, high = 0;
    double widthPct = 0; // the box's height over its floor, in percent
    int quietBars = 0;

    // A box under 8 % (its width as sent, to 2 places) is a consolidation.
    bool consolidating() const;
};

// Needs at least window bars.
ConsolidationBox consolidationBox(const SignalSeries &series, std::size_t window = 20);

// The third of the box a position (0 at its floor, 100 at its top) sits in, as
// sent (2 places): "lowerBand", "midBand" or "upperBand".
QString consolidationBand(double positionPct);

// The signal document's "consolidation" section: a box under 8 % (as sent) is a consolidation.
QJsonObject consolidationSection(const ConsolidationBox &box);

} // namespace tessaron::standin
