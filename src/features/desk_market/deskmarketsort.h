#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace tessaron {

// The sort a market table shows: a column index and its direction.
struct DeskSort {
    int column = 0;
    bool ascending = true;
    bool operator==(const DeskSort &) const = default;
};

size_t qHash(const DeskSort &sort, size_t seed = 0) noexcept;

// The display order of a market table: indices into `keys` (the sort column's
// key of each row, an invalid QVariant when the column has none or the row
// lacks it). Rows without a key go last in both directions; equal keys, and
// every row when `keys` is empty, follow their symbols' character codes,
// ascending in both directions.
QList<int> deskMarketOrder(const QList<QVariant> &keys, const QStringList &symbols, bool ascending);

// The table's own sort after a tap on a header: unsortable columns change
// nothing; the sorted column flips; any other starts ascending for text and
// descending for numbers.
std::optional<DeskSort> deskHeaderTap(std::optional<DeskSort> current, int column, bool sortable, bool numeric);

// Keyboard moves of a market table.
enum class DeskTableKey { down, up, pageDown, pageUp, home, end, enter, other };

// Rows a page key moves: 10 before the list is laid out, else the whole rows
// that fit less one, at least 1.
int deskPageSize(std::optional<double> visibleHeight, double rowHeight);

// The row a key moves to among `count` rows from `current` (-1 for none),
// clamped; none when the key is not a move or there are no rows.
std::optional<int> deskKeyTarget(DeskTableKey key, int current, int count, int pageSize);

// The scroll offset that brings row `index` into view at the nearest edge, or
// `offset` itself when it is already in view.
double deskRevealOffset(int index, double rowHeight, double offset, double viewHeight, double maxOffset);

} // namespace tessaron
