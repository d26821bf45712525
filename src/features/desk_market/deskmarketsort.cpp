/*
 * Holds the rules for sorting a market table and moving through it by keyboard, as functions
 * without state. A header tap yields a new sort, and the keys of that column yield the row order.
 * For the keyboard, the page size feeds the target row, whose index then gives the scroll offset.
 */
#include "features/desk_market/deskmarketsort.h"

#include "core/base/rankedorder.h"

#include <QHashFunctions>

#include <algorithm>
#include <cmath>

namespace tessaron {

size_t qHash(const DeskSort &sort, size_t seed) noexcept
{
    return qHashMulti(seed, sort.column, sort.ascending);
}

QList<int> deskMarketOrder(const QList<QVariant> &keys, const QStringList &symbols, bool ascending)
{
    // The symbols set the row count: surplus keys are cut and missing ones become invalid
    // QVariants.
    QList<QVariant> padded = keys.mid(0, symbols.size());
    padded.resize(symbols.size());
    return rankedOrder(padded, ascending, symbols);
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
    // Height 400 with rows of 40 gives 10 - 1 = 9. The upper bound is tested before the cast, as
    // converting a double beyond int's range is undefined.
    return rows < 1 ? 1 : rows > 1e6 ? 1000000 : int(rows);
}

std::optional<int> deskKeyTarget(DeskTableKey key, int current, int count, int pageSize)
{
    if (count <= 0)
        return std::nullopt;
    // A current row past the end, as after the list shrinks, counts as none.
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
    // With rows of 40, a view of 200 and offset 0, row 6 ends at 280, so the offset becomes 80.
    const double top = index * rowHeight;
    double next = offset;
    if (top < offset)
        next = top;
    else if (top + rowHeight > offset + viewHeight)
        next = top + rowHeight - viewHeight;
    return std::clamp(next, 0.0, std::max(maxOffset, 0.0));
}

} // namespace tessaron
