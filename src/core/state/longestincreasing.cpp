/*
 * Makes one pass with a binary search per element, O(n log n), then follows the back links from
 * the longest run's end to mark its members.
 */
#include "core/state/longestincreasing.h"

#include <algorithm>

namespace tessaron {

QList<bool> longestIncreasing(const QList<qsizetype> &values)
{
    QList<qsizetype> tails; // position of the smallest last value of a run of each length
    QList<qsizetype> previous(values.size(), -1);
    for (qsizetype i = 0; i < values.size(); ++i) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), values[i],
            [&](qsizetype tail, qsizetype value) { return values[tail] < value; });
        if (at != tails.begin())
            previous[i] = *(at - 1);
        // For 2, 0, 1 tails holds positions [0], then [1], then [1, 2], so the second and third
        // elements are marked.
        if (at == tails.end())
            tails.append(i);
        else
            *at = i;
    }
    QList<bool> inRun(values.size(), false);
    for (qsizetype i = tails.isEmpty() ? -1 : tails.last(); i >= 0; i = previous[i])
        inRun[i] = true;
    return inRun;
}

} // namespace tessaron
