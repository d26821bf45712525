#pragma once

#include "kits/interface/tablecellsign.h"
#include "kits/interface/tablesort.h"

#include <QAbstractListModel>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The rows of the kit's text tables in the order shown. The page's rows (lists
// of already formatted texts) are never changed: a sort keeps a shown order
// of indices into them, rebuilt whenever the rows, the sortable columns or the
// sort change. Without a sort, rows show in the page's order.
//
// The sort starts from initialSortColumn / initialSortOrder, read once when
// the model is complete (QML does that; C++ calls componentComplete()); later
// only header taps and clearSort() change it. Column -1 means none.
//
// Roles: "cells" (the row as the page gave it), "texts" (one text per header,
// "-" where the row is too short) and "position" (the index shown).
class TableRowsModel : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QStringList headers READ headers WRITE setHeaders NOTIFY headersChanged)
    Q_PROPERTY(QList<QStringList> rows READ rows WRITE setRows NOTIFY rowsChanged)
    // Entries are SortableColumn values or objects { columnIndex, type }.
    Q_PROPERTY(
        QVariantList sortableColumns READ sortableColumnsList WRITE setSortableColumns NOTIFY sortableColumnsChanged)
    Q_PROPERTY(bool hasSortableColumns READ hasSortableColumns NOTIFY sortableColumnsChanged)
    Q_PROPERTY(QList<int> columnAlignments READ columnAlignments WRITE setColumnAlignments NOTIFY alignmentsChanged)
    // One alignment per header after the fallback rule.
    Q_PROPERTY(QList<int> alignments READ alignments NOTIFY alignmentsChanged)
    Q_PROPERTY(int initialSortColumn READ initialSortColumn WRITE setInitialSortColumn NOTIFY initialSortChanged)
    Q_PROPERTY(tessaron::TableSortOrders::TableSortOrder initialSortOrder READ initialSortOrder WRITE
            setInitialSortOrder NOTIFY initialSortChanged)
    Q_PROPERTY(int sortColumn READ sortColumn NOTIFY sortStateChanged)
    Q_PROPERTY(tessaron::TableSortOrders::TableSortOrder sortOrder READ sortOrder NOTIFY sortStateChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { CellsRole = Qt::UserRole, TextsRole, PositionRole };

    explicit TableRowsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QStringList &headers() const { return m_headers; }
    void setHeaders(const QStringList &headers);
    const QList<QStringList> &rows() const { return m_rows; }
    void setRows(const QList<QStringList> &rows);
    QVariantList sortableColumnsList() const;
    const QList<SortableColumn> &sortableColumns() const { return m_sortable; }
    void setSortableColumns(const QVariantList &columns);
    void setSortableColumns(const QList<SortableColumn> &columns);
    bool hasSortableColumns() const { return !m_sortable.isEmpty(); }
    const QList<int> &columnAlignments() const { return m_givenAlignments; }
    void setColumnAlignments(const QList<int> &alignments);
    QList<int> alignments() const;
    int initialSortColumn() const { return m_initialSortColumn; }
    void setInitialSortColumn(int column);
    TableSortOrder initialSortOrder() const { return m_initialSortOrder; }
    void setInitialSortOrder(TableSortOrder order);
    int sortColumn() const { return m_sort.column; }
    TableSortOrder sortOrder() const { return m_sort.order; }
    int count() const { return int(m_rows.size()); }

    Q_INVOKABLE bool isSortable(int column) const;
    // A tap on a header: see TableSortState::tapped; tells sortChanged when
    // the sort changed.
    Q_INVOKABLE void tapHeader(int column);
    // Back to the page's order; tells sortChanged(-1, none).
    Q_INVOKABLE void clearSort();
    // The page's row shown at that position (empty outside the list).
    Q_INVOKABLE QStringList rowAt(int position) const;
    // For sign-coloured cells.
    Q_INVOKABLE static tessaron::CellSigns::CellSign signOf(const QString &text);

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void headersChanged();
    void rowsChanged();
    void sortableColumnsChanged();
    void alignmentsChanged();
    void initialSortChanged();
    void sortStateChanged();
    void countChanged();
    // The user changed the sort (a header tap or clearSort()).
    void sortChanged(int column, tessaron::TableSortOrders::TableSortOrder order);

private:
    int sourceRow(int position) const { return m_sorted ? m_order.at(position) : position; }
    // Shows these rows under the current sort and tells views what changed.
    void publish(QList<QStringList> rows);
    void setSort(TableSortState sort);

    QStringList m_headers;
    QList<QStringList> m_rows;
    QList<SortableColumn> m_sortable;
    QList<int> m_givenAlignments;
    int m_initialSortColumn = -1;
    TableSortOrder m_initialSortOrder = TableSortOrder::descending;
    TableSortState m_sort;
    bool m_complete = false;
    bool m_sorted = false; // m_order holds the shown order
    QList<int> m_order;
};

} // namespace tessaron
