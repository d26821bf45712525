#pragma once

#include "kits/interface/tablesort.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

class DeskColumn;

// The rows of a DeskTable in the order shown.
//
// Design: a page hands the table any QAbstractItemModel (typically a
// notifier's GadgetListModel) and a list of DeskColumn descriptions. The
// table never copies or changes the page's rows: this model keeps an order
// of source rows and reads through to the source. The order is rebuilt on
// every change of the source, the columns, the sort or the row limit, the
// way the table is redrawn on every build: the source rows are ordered by
// the sort column's key (its sortKey function, else its sortRole), missing
// keys last in both directions, equal keys by the rows' "symbol" (a role, or a
// field of modelData) when they have one, then cut to maxRows.
//
// A source's insertion, removal, move or data change is passed on as the
// same kind of change where the rows shown moved: rows that left or joined
// the order are removed or inserted, rows that changed place are moved, and
// only rows whose data changed are updated (or only their "sourceRow" when a
// change elsewhere shifted it). A view so keeps the delegates of untouched
// rows and redraws only the cells that changed. A row that leaves and one
// that joins in one change share a place: the joining row is shown where the
// leaving one was (an update of that row), then moved where it goes. A
// GadgetListModel's changes for one new list (between its rowChangesBegin and
// rowChangesEnd) are taken as one change: sorted and told once, at the end.
// A change that has more than 16 rows leave or join (a screenful: a new list,
// or one shifted by a page) updates the positions in place instead, with rows
// added or cut at the end, telling only the positions that now show another
// or a changed row; so does any change of a limited table (a top list's few
// rows show a new order where they stand, cheaper to draw than rows moving
// past each other). A reset, a new layout, a new sort, a new sort column or
// limit update every row shown in place; new columns that keep the sort
// column change no row (the sort follows that column to its new place).
//
// The sort state is the table's own and lives as long as this model:
// initialSortColumn / initialAscending are read once when the model is
// complete (QML does that; C++ calls componentComplete()); afterwards only
// tapHeader() changes it. A tap on the sort column flips the direction,
// a tap on another sortable column starts it ascending (text) or descending
// (numeric), a tap on a column without a key changes nothing. A sort column
// beyond the columns, or without a key, shows the source order.
//
// Roles: "row" (the source row: its "modelData" when it has that role, else
// an object of all its roles; what cells and callbacks receive) and
// "sourceRow" (its index in the source).
class DeskTableRows : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QAbstractItemModel *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QQmlListProperty<tessaron::DeskColumn> columns READ columnList NOTIFY columnsChanged)
    // Below 0: no limit.
    Q_PROPERTY(int maxRows READ maxRows WRITE setMaxRows NOTIFY maxRowsChanged)
    Q_PROPERTY(int initialSortColumn READ initialSortColumn WRITE setInitialSortColumn NOTIFY initialSortChanged)
    Q_PROPERTY(bool initialAscending READ initialAscending WRITE setInitialAscending NOTIFY initialSortChanged)
    // -1 when none. It can be a column without a key (drawn active, unsorted).
    Q_PROPERTY(int sortColumn READ sortColumn NOTIFY sortChanged)
    Q_PROPERTY(bool ascending READ ascending NOTIFY sortChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { RowRole = Qt::UserRole + 1000, SourceRowRole };

    explicit DeskTableRows(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QAbstractItemModel *source() const { return m_source; }
    void setSource(QAbstractItemModel *source);
    QQmlListProperty<DeskColumn> columnList();
    const QList<DeskColumn *> &columns() const { return m_columns; }
    void setColumns(const QList<DeskColumn *> &columns);
    int maxRows() const { return m_maxRows; }
    void setMaxRows(int maxRows);
    int initialSortColumn() const { return m_initialSortColumn; }
    void setInitialSortColumn(int column);
    bool initialAscending() const { return m_initialAscending; }
    void setInitialAscending(bool ascending);
    int sortColumn() const { return m_sort.column; }
    bool ascending() const { return m_sort.order != TableSortOrder::descending; }
    int count() const { return int(m_order.size()); }
    // A change is being told to views (its rows handed to the delegates);
    // told() follows the last of its signals.
    bool telling() const { return m_telling > 0; }

    Q_INVOKABLE void tapHeader(int column);
    // The source row shown at that position: its row value, its index (-1 outside).
    Q_INVOKABLE QVariant rowAt(int position) const;
    Q_INVOKABLE int sourceRowAt(int position) const;
    // Back to the initial sort, as a table made afresh starts.
    Q_INVOKABLE void restart();

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void sourceChanged();
    void columnsChanged();
    void maxRowsChanged();
    void initialSortChanged();
    void sortChanged();
    void countChanged();
    void told();

private:
    static void appendColumn(QQmlListProperty<DeskColumn> *list, DeskColumn *column);
    static qsizetype columnCount(QQmlListProperty<DeskColumn> *list);
    static DeskColumn *columnAt(QQmlListProperty<DeskColumn> *list, qsizetype index);
    static void clearColumns(QQmlListProperty<DeskColumn> *list);

    // How the source's rows moved since the order was last built.
    struct SourceChange {
        // batch: the changes of one batch, already followed by the shown
        // order and the unit keys (see Batch).
        enum class Kind { unknown, data, inserted, removed, moved, batch };
        Kind kind = Kind::unknown;
        int first = 0;
        int last = -1;
        int destination = 0; // moved: the row the block goes before, counted before the move
        const QList<bool> *changed = nullptr; // batch: by source row, its data changed or it is new
        const QList<int> *wasAt = nullptr; // batch: the shown rows' source indices before it
        // A source row's index after the change (-1: removed).
        int map(int row) const;
        // The source row's data changed.
        bool touches(int row) const;
    };
    // A source's changes between rowChangesBegin and rowChangesEnd, published
    // once at the end. Meanwhile the shown order follows each structural
    // change (so a read in between finds the same rows), as do the unit keys.
    struct Batch {
        int depth = 0;
        bool unknown = false; // a change the order cannot follow: rebuilt at the end
        bool heard = false; // any change at all
        QList<int> wasAt; // the shown rows' source indices when it began
        QList<bool> changed; // by source row
    };

    // The sort's column from now on is the one at its place now.
    void followSortColumn();
    QList<SortableColumn> sortableColumns() const;
    // The column whose key orders the rows, or null.
    const DeskColumn *sortedBy() const;
    QVariant rowValue(int sourceRow) const;
    // The column's keys of the source rows from `first` to `last` (-1: the last row).
    QList<QVariant> sortKeys(const DeskColumn &column, int first = 0, int last = -1) const;
    // A source move shown as the same move: the rows are unsorted and unlimited.
    bool passMove(const SourceChange &change);
    // The rows' symbols that break ties, or none when the rows have no symbol.
    QStringList tieSymbols() const;
    void readSourceRoles();
    // Rebuilds the shown order and tells views what changed.
    void publish() { publish(SourceChange()); }
    void publish(const SourceChange &change);
    // A source's change: published at once, or followed within a batch.
    void takeSourceChange(const SourceChange &change);
    void beginBatch();
    void endBatch();
    // Shows `order` at the positions held (`held`: the shown rows' source
    // indices after the change; `wasAt` before it), with rows added or cut at the end.
    void updateInPlace(const SourceChange &change, const QList<int> &held, const QList<int> &wasAt, QList<int> order);
    // Takes `order`, inserting or removing the rows at the end.
    void resize(QList<int> order);
    // Turns the shown order into `order` by removals, moves and insertions;
    // `wasAt` follows each shown row's source index before the change.
    void reshape(const QList<int> &order, QList<int> &wasAt);

    QPointer<QAbstractItemModel> m_source;
    QList<QMetaObject::Connection> m_sourceConnections;
    QList<DeskColumn *> m_columns;
    int m_maxRows = -1;
    int m_initialSortColumn = -1;
    bool m_initialAscending = true;
    TableSortState m_sort;
    QPointer<DeskColumn> m_sortedColumn; // the sort's column, wherever the columns put it
    bool m_complete = false;
    QList<int> m_order; // source rows in the order shown
    int m_modelDataRole = -1;
    QHash<int, QByteArray> m_sourceRoles;
    Batch m_batch;
    int m_telling = 0;
};

} // namespace tessaron
