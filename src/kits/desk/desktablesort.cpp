#include "kits/desk/desktablesort.h"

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

} // namespace tessaron
