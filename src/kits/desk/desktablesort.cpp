/*
 * Works out which source rows a table shows and how far the rows on show are from that order.
 * deskSortedOrder ranks the whole list before cutting it; deskShownChanges only counts steps and
 * changes neither list.
 */
#include "kits/desk/desktablesort.h"

#include "core/state/longestincreasing.h"

#include <algorithm>

namespace tessaron {

QList<int> deskSortedOrder(
    const QList<QVariant> &keys, bool ascending, std::optional<int> limit, const QStringList &ties)
{
    QList<int> order = rankedOrder(keys, ascending, ties);
    if (limit && order.size() > std::max(*limit, 0))
        order.resize(std::max(*limit, 0));
    return order;
}

DeskShownChanges deskShownChanges(const QList<int> &held, const QList<int> &order, int sourceRows)
{
    // Each source row's position in `order`, -1 when it is not shown. The rows in `order` index
    // this list, so they must lie below sourceRows.
    QList<int> target(sourceRows, -1);
    for (int i = 0; i < order.size(); ++i)
        target[order.at(i)] = i;
    QList<bool> shown(order.size(), false);
    QList<qsizetype> targets;
    DeskShownChanges changes;
    bool removing = false;
    for (int row : held) {
        const bool leaves = row < 0 || row >= sourceRows || target.at(row) < 0;
        changes.removedRuns += leaves && !removing ? 1 : 0;
        changes.removedRows += leaves ? 1 : 0;
        removing = leaves;
        if (!leaves) {
            targets.append(target.at(row));
            shown[target.at(row)] = true;
        }
    }
    // Staying rows already in rising order need no move: held 3, 1, 2 against order 1, 2, 3 gives
    // targets 2, 0, 1, so 0, 1 stay and one row moves.
    const QList<bool> inRun = longestIncreasing(targets);
    changes.moves = int(std::count(inRun.cbegin(), inRun.cend(), false));
    for (int i = 0; i < order.size(); ++i) {
        changes.insertedRuns += !shown.at(i) && (i == 0 || shown.at(i - 1)) ? 1 : 0;
        changes.insertedRows += shown.at(i) ? 0 : 1;
    }
    return changes;
}

} // namespace tessaron
