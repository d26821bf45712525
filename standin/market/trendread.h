#pragma once

#include <QJsonObject>

namespace tessaron::standin {

struct SignalSeries;

// The trend of the last 40 bars: the lowest low and highest high of the last
// 20 against those of the 20 before. Higher highs and higher lows are an
// "uptrend", lower ones a "downtrend", anything else "sideways"; "highSeq" is "HH",
// "LH" or "EH" (equal), "lowSeq" "HL", "LL" or "EL". Needs 40 bars.
QJsonObject trendSection(const SignalSeries &series);

} // namespace tessaron::standin
