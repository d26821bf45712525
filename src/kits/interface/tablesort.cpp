/*
 * Turns header taps and cell texts into the order in which a table shows its rows. A tap goes
 * through TableSortState::tapped, which picks the next column and order; sortedRowOrder then
 * derives one key per row and returns row indices, leaving the rows themselves untouched. Nothing
 * is remembered between calls.
 */
#include "kits/interface/tablesort.h"

#include "kits/interface/tablesortkeys.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tessaron {

namespace {

template <typename Key, typename ReadKey>
QList<int> orderByKeys(const QList<QStringList> &rows, int column, TableSortOrder order, ReadKey readKey)
{
    std::vector<std::pair<Key, int>> keyed;
    keyed.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList &row = rows.at(i);
        // With column -1 each row gets the same empty key, so the unsorted state comes out in the
        // page's own order.
        keyed.emplace_back(
            readKey(column >= 0 && column < row.size() ? QStringView(row.at(column)) : QStringView()), i);
    }
    if (order == TableSortOrder::descending) {
        // Swapping the operands, rather than reversing an ascending result, keeps ties in page
        // order: keys 5, 9, 5 give 1, 0, 2, where a reversal would give 1, 2, 0.
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return b.first < a.first; });
    } else {
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    }
    QList<int> shown;
    shown.reserve(rows.size());
    for (const auto &entry : keyed)
        shown.append(entry.second);
    return shown;
}

} // namespace

TableSortState TableSortState::tapped(int tappedColumn, const QList<SortableColumn> &sortable) const
{
    const SortableColumn *descriptor = findSortableColumn(sortable, tappedColumn);
    if (!descriptor)
        return *this;
    if (tappedColumn == column && order != TableSortOrder::none) {
        return {column, order == TableSortOrder::ascending ? TableSortOrder::descending : TableSortOrder::ascending};
    }
    // Repeated taps on a numeric column thus go descending, ascending, descending.
    return {
        tappedColumn, descriptor->type == SortType::string ? TableSortOrder::ascending : TableSortOrder::descending};
}

const SortableColumn *findSortableColumn(const QList<SortableColumn> &sortable, int column)
{
    const auto found = std::find_if(
        sortable.begin(), sortable.end(), [column](const SortableColumn &c) { return c.columnIndex == column; });
    // The pointer leads into the caller's list and holds only while that list is alive and
    // unchanged.
    return found == sortable.end() ? nullptr : &*found;
}

QList<int> sortedRowOrder(const QList<QStringList> &rows, int column, SortType type, TableSortOrder order)
{
    switch (type) {
    case SortType::numeric: return orderByKeys<double>(rows, column, order, parseNumericCell);
    case SortType::percentage: return orderByKeys<double>(rows, column, order, parsePercentageCell);
    case SortType::string: break;
    }
    // The views point into the page's rows, which outlive the sort.
    return orderByKeys<QStringView>(rows, column, order, [](QStringView text) { return text; });
}

QList<int> resolveColumnAlignments(qsizetype columns, const QList<int> &given)
{
    if (given.size() == columns)
        return given;
    // A list of the wrong length is dropped as a whole: two alignments given for three columns
    // still yield left, right, right.
    QList<int> alignments(columns, Qt::AlignRight);
    if (columns > 0)
        alignments[0] = Qt::AlignLeft;
    return alignments;
}

} // namespace tessaron

#include "moc_tablesort.cpp"
