#include "features/desk_market/deskmarketsort.h"

#include "kits/desk/desktablesort.h"

#include <QHashFunctions>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tessaron {

size_t qHash(const DeskSort &sort, size_t seed) noexcept
{
    return qHashMulti(seed, sort.column, sort.ascending);
}

QList<int> deskMarketOrder(const QList<QVariant> &keys, const QStringList &symbols, bool ascending)
{
    QList<int> order(symbols.size());
    std::iota(order.begin(), order.end(), 0);
    const auto keyOf = [&](int row) { return row < keys.size() ? keys.at(row) : QVariant(); };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const QVariant ka = keyOf(a);
        const QVariant kb = keyOf(b);
        const bool missingA = isMissingSortKey(ka);
        const bool missingB = isMissingSortKey(kb);
        if (missingA != missingB)
            return missingB;
        if (!missingA) {
            const int c = compareSortKeys(ka, kb);
            if (c != 0)
                return ascending ? c < 0 : c > 0;
        }
        return symbols.at(a) < symbols.at(b);
    });
    return order;
}

std::optional<DeskSort> deskHeaderTap(std::optional<DeskSort> current, int column, bool sortable, bool numeric)
{
    if (!sortable)
        return current;
    if (current && current->column == column)
        return DeskSort {column, !current->ascending};
    return DeskSort {column, !numeric};
}

int deskPageSize(std::optional<double> visibleHeight, double rowHeight)
{
    if (!visibleHeight || !std::isfinite(*visibleHeight) || !std::isfinite(rowHeight) || rowHeight <= 0)
        return 10;
    const double rows = std::floor(*visibleHeight / rowHeight) - 1;
    return rows < 1 ? 1 : rows > 1e6 ? 1000000 : int(rows);
}

std::optional<int> deskKeyTarget(DeskTableKey key, int current, int count, int pageSize)
{
    if (count <= 0)
        return std::nullopt;
    const bool none = current < 0 || current >= count;
    int target = 0;
    switch (key) {
    case DeskTableKey::down: target = none ? 0 : current + 1; break;
    case DeskTableKey::up: target = none ? 0 : current - 1; break;
    case DeskTableKey::pageDown: target = none ? pageSize : current + pageSize; break;
    case DeskTableKey::pageUp: target = none ? -pageSize : current - pageSize; break;
    case DeskTableKey::home: target = 0; break;
    case DeskTableKey::end: target = count - 1; break;
    case DeskTableKey::enter:
    case DeskTableKey::other: return std::nullopt;
    }
    return std::clamp(target, 0, count - 1);
}

double deskRevealOffset(int index, double rowHeight, double offset, double viewHeight, double maxOffset)
{
    const double top = index * rowHeight;
    double next = offset;
    if (top < offset)
        next = top;
    else if (top + rowHeight > offset + viewHeight)
        next = top + rowHeight - viewHeight;
    return std::clamp(next, 0.0, std::max(maxOffset, 0.0));
}

} // namespace tessaron
