#pragma once

#include "features/swing/swingmodels.h"

#include <QList>

namespace tessaron {

// The moves of one day, one direction and one outcome merged into the
// strongest of them (extraLevels counts the other levels it stood for),
// ordered newest first and, among moves of one age, strongest first. Moves
// without a date are never merged.
QList<SwingEvent> collapseSwingMoves(const QList<SwingEvent> &moves);

// Orders the rows of one list in place for the sort, with the side and the
// break type that choose each row's headline move.
void sortSwingRows(QList<SwingRow> &rows, SwingSort sort, SwingSide side, SwingBreakType type);

} // namespace tessaron
