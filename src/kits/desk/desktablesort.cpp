#include "kits/desk/desktablesort.h"

#include "core/state/longestincreasing.h"

#include <algorithm>
#include <cmath>

namespace tessaron {

bool isMissingSortKey(const QVariant &key)
{
    if (!key.isValid() || key.isNull())
        return true;
    const int type = key.metaType().id();
    return (type == QMetaType::Double || type == QMetaType::Float) && std::isnan(key.toDouble());
}

int compareSortKeys(const QVariant &a, const QVariant &b)
{
    const QPartialOrdering order = QVariant::compare(a, b);
    if (order == QPartialOrdering::Less)
        return -1;
    if (order == QPartialOrdering::Greater)
        return 1;
    return 0;
}

QList<int> deskSortedOrder(const QList<QVariant> &keys, bool ascending, std::optional<int> limit)
{
    QList<int> present;
    QList<int> missing;
    present.reserve(keys.size());
    for (int i = 0; i < keys.size(); ++i)
        (isMissingSortKey(keys.at(i)) ? missing : present).append(i);
    const int sign = ascending ? 1 : -1;
    std::stable_sort(present.begin(), present.end(),
        [&](int a, int b) { return sign * compareSortKeys(keys.at(a), keys.at(b)) < 0; });
    present.append(missing);
    if (limit && present.size() > std::max(*limit, 0))
        present.resize(std::max(*limit, 0));
    return present;
}

DeskShownChanges deskShownChanges(const QList<int> &held, const QList<int> &order, int sourceRows)
{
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
    const QList<bool> inRun = longestIncreasing(targets);
    changes.moves = int(std::count(inRun.cbegin(), inRun.cend(), false));
    for (int i = 0; i < order.size(); ++i) {
        changes.insertedRuns += !shown.at(i) && (i == 0 || shown.at(i - 1)) ? 1 : 0;
        changes.insertedRows += shown.at(i) ? 0 : 1;
    }
    return changes;
}

} // namespace tessaron
