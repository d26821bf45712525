/*
 * Sorts row indices and leaves the keys where they are. Each key is first classed as missing or
 * present; the comparison then settles missing against present, key against key, and last the tie
 * texts.
 */
#include "core/base/rankedorder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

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

QList<int> rankedOrder(const QList<QVariant> &keys, bool ascending, const QStringList &ties)
{
    QList<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    QList<bool> missing(keys.size());
    for (qsizetype i = 0; i < keys.size(); ++i)
        missing[i] = isMissingSortKey(keys.at(i));
    // A list of any other length is ignored, so ties.at() stays in range.
    const bool tied = ties.size() == keys.size();
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        // Settled before the direction is looked at: keys 5, null, 3 give 2, 0, 1 ascending and 0,
        // 2, 1 descending.
        if (missing.at(a) != missing.at(b))
            return missing.at(b);
        if (!missing.at(a)) {
            const int c = compareSortKeys(keys.at(a), keys.at(b));
            if (c != 0)
                return ascending ? c < 0 : c > 0;
        }
        return tied && ties.at(a) < ties.at(b);
    });
    return order;
}

} // namespace tessaron
