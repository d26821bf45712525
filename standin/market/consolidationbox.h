#pragma once

#include <QJsonObject>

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

    // A box under 8 % is a consolidation.
    bool consolidating() const { return widthPct < 8; }
};

// Needs at least window bars.
ConsolidationBox consolidationBox(const SignalSeries &series, std::size_t window = 20);

// The signal document's "consolidation" section: a box under 8 % is a consolidation.
QJsonObject consolidationSection(const ConsolidationBox &box);

} // namespace tessaron::standin
