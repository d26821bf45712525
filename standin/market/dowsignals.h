#pragma once

#include <QJsonObject>

namespace tessaron::standin {

struct SignalSeries;

// The Dow-theory breaks and near misses in which the security takes part on
// its last trading day, one list per scan: "level" (clusters of earlier swing
// highs and lows), "swing" (the last swing high or low), "trendline" (the line
// through the last two swing highs or lows) and "range" (a tight box of the
// previous 10 or 20 sessions). A break counts for five sessions; "near" means
// within 2 % of the price. Every row starts from rowBase (symbol, name, sector,
// price and change). Lists may be empty.
QJsonObject dowSection(const SignalSeries &series, const QJsonObject &rowBase);

} // namespace tessaron::standin
