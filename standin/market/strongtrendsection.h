#pragma once

#include <QJsonObject>

namespace tessaron::standin {

struct SignalSeries;

// The run of swings at the end of the last 120 sessions. A swing high (low)
// is a bar whose high (low) no bar of the three before beats and each of the
// three after stays under (above). "risingHighs" counts how many of the last
// swing highs in a row stood above the one before, "fallingHighs" how many
// stood below it, and the same for the lows. "trend" is "strongUp" when
// both highs and lows rose at least twice in a row and the last close has not
// fallen below the last swing low, "strongDown" for the mirror image, else
// "none". "highRun" and "lowRun" are the swing points of the current runs
// ({"date", "price"}, oldest first).
QJsonObject strongTrendSection(const SignalSeries &series);

} // namespace tessaron::standin
