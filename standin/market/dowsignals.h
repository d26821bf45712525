#pragma once

#include <QJsonObject>

#include <cstddef>

namespace tessaron::standin {

struct SignalSeries;

// What the lists look for. The signal document reads the defaults; a scan
// may ask for other windows.
struct DowSettings {
    std::size_t breakWithin = 5; // sessions a break stays news
    double proximity = 0.02; // "near": within this fraction of the price
    std::size_t shortSpan = 10, longSpan = 20; // sessions of a regular and a big box
    double shortMaxWidthPct = 6, longMaxWidthPct = 10; // the widest each box may be
};

// The Dow-theory breaks and near misses in which the security takes part on
// its last trading day, one list per scan: "level" (clusters of earlier swing
// highs and lows), "swing" (the last swing high or low), "trendline" (the line
// through the last two swing highs or lows) and "range" (a tight box of the
// previous 10 or 20 sessions). By default a break counts for five sessions and
// "near" means within 2 % of the price. Every row starts from rowBase (symbol,
// name, sector, price and change). Lists may be empty.
QJsonObject dowSection(const SignalSeries &series, const QJsonObject &rowBase, const DowSettings &settings = {});

} // namespace tessaron::standin
