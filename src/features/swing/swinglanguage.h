#pragma once

#include "features/swing/swingmodels.h"

#include <QString>

namespace tessaron {

// The plain words of the swing tool: one sentence on why a row is listed and
// one phrase per move, so a stock reads the same on every screen.
namespace SwingLanguage {

// One sentence ending in a full stop. The side and the break type choose the
// headline move of the breakout and shift rows.
QString whyLine(const SwingRow &row, SwingSide side = SwingSide::both, SwingBreakType type = SwingBreakType::all);
// A phrase with a capital first letter and no full stop.
QString eventLine(const SwingEvent &move);
// "once", "twice", "3 times".
QString times(int count);
// The sentence of a row that lacks the zone, line or move its section needs.
QString fallbackLine(SwingSetup setup);

} // namespace SwingLanguage

} // namespace tessaron
