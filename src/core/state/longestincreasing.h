#pragma once

#include <QList>

namespace tessaron {

// Which elements of a sequence of distinct values form a longest increasing
// run (by position in the sequence): the rows that can stay where they are
// while the others move.
QList<bool> longestIncreasing(const QList<qsizetype> &values);

} // namespace tessaron
