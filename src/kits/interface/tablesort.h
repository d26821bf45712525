#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// How a sortable column compares its cell texts. QML: SortTypes.SortType.numeric.
namespace SortTypes {
Q_NAMESPACE
QML_ELEMENT
enum class SortType { string, numeric, percentage };
Q_ENUM_NS(SortType)
} // namespace SortTypes
using SortTypes::SortType;

// QML: TableSortOrders.TableSortOrder.descending.
namespace TableSortOrders {
Q_NAMESPACE
QML_ELEMENT
enum class TableSortOrder { none, ascending, descending };
Q_ENUM_NS(TableSortOrder)
} // namespace TableSortOrders
using TableSortOrders::TableSortOrder;

// A column that reacts to header taps, with how its texts compare. QML pages
// pass plain objects: { columnIndex: 2, type: SortTypes.SortType.numeric }.
struct SortableColumn {
    Q_GADGET
    QML_VALUE_TYPE(sortableColumn)
    Q_PROPERTY(int columnIndex MEMBER columnIndex)
    Q_PROPERTY(tessaron::SortTypes::SortType type MEMBER type)

public:
    int columnIndex = 0;
    SortType type = SortType::string;

    bool operator==(const SortableColumn &) const = default;
};

// Which column is sorted and how; column -1 exactly when the order is none.
struct TableSortState {
    int column = -1;
    TableSortOrder order = TableSortOrder::none;

    // After a tap on a column's header: the sorted column flips its order (a
    // tap never unsorts); another sortable column starts ascending for text
    // and descending (largest first) for numbers; other columns change nothing.
    TableSortState tapped(int tappedColumn, const QList<SortableColumn> &sortable) const;

    bool operator==(const TableSortState &) const = default;
};

// The first descriptor of that column, or none.
const SortableColumn *findSortableColumn(const QList<SortableColumn> &sortable, int column);

// The shown order of `rows` sorted by one column: indices into `rows`. Keys
// are read once per row; a row without that cell reads the empty text. Rows
// with equal keys keep the page's order. Text compares code unit by code unit.
QList<int> sortedRowOrder(const QList<QStringList> &rows, int column, SortType type, TableSortOrder order);

// One alignment per column: the given ones when there is exactly one per
// column, else the first column left and every other right.
QList<int> resolveColumnAlignments(qsizetype columns, const QList<int> &given);

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::SortableColumn)
