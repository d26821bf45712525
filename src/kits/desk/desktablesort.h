#pragma once

#include <QList>
#include <QVariant>

#include <optional>

namespace tessaron {

// A key that sorts after every present key whichever the direction: an
// invalid value, null (undefined or null from QML) or NaN.
bool isMissingSortKey(const QVariant &key);

// Natural order of two present keys: numbers by value (integers and reals
// together), dates and times chronologically, texts by UTF-16 code unit (so
// "B" < "a"). Keys that do not compare (different kinds) count as equal.
int compareSortKeys(const QVariant &a, const QVariant &b);

// The order in which a table shows its rows: indices into `keys` (one key per
// row) sorted by key, missing keys last in both directions, equal keys in the
// given order; then cut to `limit` rows, so a limited table shows the top
// rows of the whole list.
QList<int> deskSortedOrder(const QList<QVariant> &keys, bool ascending, std::optional<int> limit = std::nullopt);

// The steps that turn the rows shown (`held`: source rows, -1 for a row the
// source removed) into `order` (source rows below `sourceRows`): runs of rows
// removed, rows moved, runs of rows inserted, and the rows that leave and join.
struct DeskShownChanges {
    int removedRuns = 0;
    int moves = 0;
    int insertedRuns = 0;
    int removedRows = 0;
    int insertedRows = 0;

    int steps() const { return removedRuns + moves + insertedRuns; }
};
DeskShownChanges deskShownChanges(const QList<int> &held, const QList<int> &order, int sourceRows);

} // namespace tessaron
