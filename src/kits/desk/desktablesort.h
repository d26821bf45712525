#pragma once

#include "core/base/rankedorder.h"

#include <QList>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace tessaron {

// The order in which a table shows its rows: rankedOrder (missing keys last
// in both directions, equal keys by `ties`, the rows' symbols when they have
// them, then in the given order), cut to `limit` rows, so a limited table
// shows the top rows of the whole list.
QList<int> deskSortedOrder(
    const QList<QVariant> &keys, bool ascending, std::optional<int> limit = std::nullopt, const QStringList &ties = {});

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
