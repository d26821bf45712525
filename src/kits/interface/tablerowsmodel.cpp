/*
 * Serves table rows to views in a shown order that is kept apart from the rows themselves. Changes
 * to the rows, the sortable columns or the sort all end in publish(), which recomputes the order
 * and sends the model signals. Reads by position go through sourceRow(), which maps a shown
 * position to the page's row. Headers and alignments do not affect the order.
 */
#include "kits/interface/tablerowsmodel.h"

#include <QMetaEnum>
#include <QtQml/qqmlinfo.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace tessaron {

namespace {

const QString MissingCell = QStringLiteral("-");

// Accepts the enum's key as a string or its number. A missing field converts to no number and so
// yields nothing, as does a number outside the enum's range.
std::optional<SortType> sortTypeOf(const QVariant &value)
{
    bool ok = false;
    const int number = value.metaType() == QMetaType::fromType<QString>()
        ? QMetaEnum::fromType<SortType>().keyToValue(value.toString().toLatin1().constData(), &ok)
        : value.toInt(&ok);
    if (!ok || number < int(SortType::string) || number > int(SortType::percentage))
        return std::nullopt;
    return SortType(number);
}

} // namespace

TableRowsModel::TableRowsModel(QObject *parent) : QAbstractListModel(parent) { }

int TableRowsModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant TableRowsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QStringList &row = m_rows.at(sourceRow(index.row()));
    switch (role) {
    case CellsRole: return row;
    case PositionRole: return index.row();
    case TextsRole: {
        // With three headers, the row ["a"] becomes "a", "-", "-"; cells beyond the last header
        // are cut off here but stay in CellsRole.
        QStringList texts = row.mid(0, m_headers.size());
        while (texts.size() < m_headers.size())
            texts.append(MissingCell);
        return texts;
    }
    default: return {};
    }
}

QHash<int, QByteArray> TableRowsModel::roleNames() const
{
    return {{CellsRole, "cells"}, {TextsRole, "texts"}, {PositionRole, "position"}};
}

void TableRowsModel::setHeaders(const QStringList &headers)
{
    if (headers == m_headers)
        return;
    m_headers = headers;
    Q_EMIT headersChanged();
    Q_EMIT alignmentsChanged();
    // The number of headers sets the length of each row's texts, so only that role changes.
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0), index(count() - 1), {TextsRole});
}

void TableRowsModel::setRows(const QList<QStringList> &rows)
{
    if (rows == m_rows)
        return;
    publish(rows);
    // Signalled after publishing, so handlers already read the new rows and order.
    Q_EMIT rowsChanged();
}

QVariantList TableRowsModel::sortableColumnsList() const
{
    QVariantList list;
    for (const SortableColumn &column : m_sortable)
        list.append(QVariant::fromValue(column));
    return list;
}

void TableRowsModel::setSortableColumns(const QVariantList &columns)
{
    QList<SortableColumn> parsed;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QVariant &entry = columns.at(i);
        // Ready-made values are taken as they are; everything else is read as a map. An entry that
        // cannot be read is skipped with a warning, and the rest still apply.
        if (entry.metaType() == QMetaType::fromType<SortableColumn>()) {
            parsed.append(entry.value<SortableColumn>());
            continue;
        }
        const QVariantMap fields = entry.toMap();
        bool indexOk = false;
        const int columnIndex = fields.value(QStringLiteral("columnIndex")).toInt(&indexOk);
        const std::optional<SortType> type = sortTypeOf(fields.value(QStringLiteral("type")));
        if (!indexOk || !type) {
            qmlWarning(this) << "sortableColumns[" << i << "] is no { columnIndex, type } (type one of "
                             << "SortTypes.SortType.string, numeric, percentage): " << entry << "; column skipped";
            continue;
        }
        parsed.append({columnIndex, *type});
    }
    setSortableColumns(parsed);
}

void TableRowsModel::setSortableColumns(const QList<SortableColumn> &columns)
{
    if (columns == m_sortable)
        return;
    m_sortable = columns;
    Q_EMIT sortableColumnsChanged();
    // The same rows are published again because a descriptor may have appeared, gone or changed
    // its type. The sort state stays, so it takes effect again once its column is sortable again.
    publish(m_rows);
}

void TableRowsModel::setColumnAlignments(const QList<int> &alignments)
{
    if (alignments == m_givenAlignments)
        return;
    m_givenAlignments = alignments;
    Q_EMIT alignmentsChanged();
}

QList<int> TableRowsModel::alignments() const
{
    return resolveColumnAlignments(m_headers.size(), m_givenAlignments);
}

void TableRowsModel::setInitialSortColumn(int column)
{
    if (column == m_initialSortColumn)
        return;
    m_initialSortColumn = column;
    Q_EMIT initialSortChanged();
}

void TableRowsModel::setInitialSortOrder(TableSortOrder order)
{
    if (order == m_initialSortOrder)
        return;
    m_initialSortOrder = order;
    Q_EMIT initialSortChanged();
}

bool TableRowsModel::isSortable(int column) const
{
    return findSortableColumn(m_sortable, column) != nullptr;
}

void TableRowsModel::tapHeader(int column)
{
    const TableSortState tapped = m_sort.tapped(column, m_sortable);
    if (tapped == m_sort)
        return;
    // The rows are reordered before sortChanged goes out, so its handlers see the new order.
    setSort(tapped);
    Q_EMIT sortChanged(m_sort.column, m_sort.order);
}

void TableRowsModel::clearSort()
{
    setSort({});
    // Sent even when there was no sort to clear.
    Q_EMIT sortChanged(m_sort.column, m_sort.order);
}

QStringList TableRowsModel::rowAt(int position) const
{
    return position >= 0 && position < count() ? m_rows.at(sourceRow(position)) : QStringList();
}

CellSign TableRowsModel::signOf(const QString &text)
{
    return cellSign(text);
}

void TableRowsModel::componentComplete()
{
    // The initial sort is applied once; a repeated call must not override what the user has chosen
    // since.
    if (m_complete)
        return;
    m_complete = true;
    if (m_initialSortColumn < 0)
        return;
    TableSortOrder order = m_initialSortOrder;
    if (order == TableSortOrder::none) {
        qmlWarning(this) << "initialSortOrder is none with initialSortColumn " << m_initialSortColumn
                         << "; sorting descending";
        order = TableSortOrder::descending;
    }
    // Goes through setSort() directly, so sortChanged, which reports user changes, is not sent.
    setSort({m_initialSortColumn, order});
}

void TableRowsModel::setSort(TableSortState sort)
{
    if (sort == m_sort)
        return;
    m_sort = sort;
    Q_EMIT sortStateChanged();
    publish(m_rows);
}

// Taken by value because callers pass m_rows itself, which adopt() overwrites.
void TableRowsModel::publish(QList<QStringList> rows)
{
    // A sort by a column that has no descriptor (any more) shows the page's order.
    const SortableColumn *descriptor = findSortableColumn(m_sortable, m_sort.column);
    const bool sorted = m_sort.order != TableSortOrder::none && descriptor;
    // Computed from the incoming rows while m_rows still holds the old ones, so the model stays
    // consistent until adopt().
    QList<int> order = sorted ? sortedRowOrder(rows, m_sort.column, descriptor->type, m_sort.order) : QList<int>();

    const int before = count();
    const int after = int(rows.size());
    // Rows, order and the sorted flag change together: count() reads the first and sourceRow() the
    // others, and a mix could index past the end. When the count differs, this must happen between
    // the begin and end calls.
    auto adopt = [&] {
        m_rows = std::move(rows);
        m_order = std::move(order);
        m_sorted = sorted;
    };
    // Rows shown at the same positions are updated in place, so a view keeps
    // its delegates and scroll position through live updates and re-sorts.
    if (after < before) {
        // Going from 5 rows to 3 removes positions 3 and 4, whichever rows were shown there; the
        // update below then refreshes positions 0 to 2.
        beginRemoveRows({}, after, before - 1);
        adopt();
        endRemoveRows();
    } else if (after > before) {
        beginInsertRows({}, before, after - 1);
        adopt();
        endInsertRows();
    } else {
        adopt();
    }
    // Any kept position may now show another row. PositionRole is left out since its value depends
    // on the position alone.
    if (const int kept = std::min(before, after); kept > 0)
        Q_EMIT dataChanged(index(0), index(kept - 1), {CellsRole, TextsRole});
    if (after != before)
        Q_EMIT countChanged();
}

} // namespace tessaron

#include "moc_tablerowsmodel.cpp"
