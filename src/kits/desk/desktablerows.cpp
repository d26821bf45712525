/*
 * Holds an order of source row indices, sorted by one column and cut to a limit, and shows it as a
 * list model. Source signals become SourceChange values, which takeSourceChange publishes at once
 * or gathers in m_batch while a GadgetListModel batch is open. Changes of source, sort, limit or
 * columns go to publish directly. publish works out the new order and tells views through
 * passMove, updateInPlace, reshape or a plain resize. Row values and sort keys are looked up
 * through cached role numbers, so readSourceRoles has to run before a publish that follows a
 * change of roles.
 */
#include "kits/desk/desktablerows.h"

#include "core/state/gadgetlistmodel.h"
#include "core/state/longestincreasing.h"
#include "kits/desk/deskcolumn.h"
#include "kits/desk/deskformat.h"
#include "kits/desk/desknumber.h"
#include "kits/desk/deskrowmember.h"
#include "kits/desk/desktablesort.h"

#include <QJSEngine>
#include <QScopeGuard>
#include <QtQml/qqmlinfo.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace tessaron {

namespace {

// In the source indices before a change: a row that joined the order.
constexpr int FreshRow = -2;

// Keeps a list by source row in step with a source's insertion, removal or
// move of rows (new rows take `fresh`); false when the list was not in step.
template <typename Change, typename T> bool followRows(QList<T> &list, const Change &change, const T &fresh)
{
    using Kind = typename Change::Kind;
    const int first = change.first;
    const int last = change.last;
    // Both ends are inclusive, as in the model signals: 2 to 4 is a size of 3.
    const int size = last - first + 1;
    if (first < 0 || size <= 0)
        return false;
    switch (change.kind) {
    case Kind::inserted:
        // first may equal the size, which appends; beyond it the list has missed an earlier
        // change.
        if (first > list.size())
            return false;
        list.insert(first, size, fresh);
        return true;
    case Kind::removed:
        if (last >= list.size())
            return false;
        list.remove(first, size);
        return true;
    case Kind::moved: {
        // As in rowsMoved, the destination is the row the block lands before, counted before the
        // move; the list's size means the end.
        const int destination = change.destination;
        if (last >= list.size() || destination < 0 || destination > list.size())
            return false;
        // Moving a block is a rotation of the span between its old and new place. With [a b c d
        // e], first 1, last 2 and destination 5, the rotation gives [a d e b c]. A destination
        // inside the block changes nothing.
        const auto at = [&list](int row) { return list.begin() + row; };
        if (destination > last)
            std::rotate(at(first), at(last + 1), at(destination));
        else if (destination < first)
            std::rotate(at(destination), at(first), at(last + 1));
        return true;
    }
    default: return false;
    }
}

} // namespace

// The order starts empty; rows appear with the first publish that finds a source.
DeskTableRows::DeskTableRows(QObject *parent) : QAbstractListModel(parent) { }

int DeskTableRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant DeskTableRows::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    // The row is read from the source at each call, so no copy here can go stale; views depend on
    // dataChanged to ask again.
    case RowRole: return rowValue(m_order.at(index.row()));
    case SourceRowRole: return m_order.at(index.row());
    default: return {};
    }
}

QHash<int, QByteArray> DeskTableRows::roleNames() const
{
    return {{RowRole, "row"}, {SourceRowRole, "sourceRow"}};
}

void DeskTableRows::setSource(QAbstractItemModel *source)
{
    // Setting the same source again must not reconnect, or each change would be handled twice.
    if (source == m_source)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    m_source = source;
    // The old source's rowChangesEnd can no longer arrive, so a batch left open would hold back
    // publish for good.
    m_batch = Batch();
    if (source) {
        // Any change of the source rebuilds the order: a changed key can move
        // a row, and the limit decides which rows show at all. Changes of a
        // list's rows say which rows moved, so the table passes on as little.
        using Kind = SourceChange::Kind;
        const auto rebuild = [this] { takeSourceChange(SourceChange()); };
        const auto rowsChange = [this](Kind kind) {
            return [this, kind](const QModelIndex &parent, int first, int last) {
                // A change below a valid parent says nothing about top-level row numbers, so it is
                // passed on as an unknown change and leads to a full rebuild.
                takeSourceChange(parent.isValid() ? SourceChange() : SourceChange {kind, first, last});
            };
        };
        m_sourceConnections = {connect(source, &QAbstractItemModel::rowsInserted, this, rowsChange(Kind::inserted)),
            connect(source, &QAbstractItemModel::rowsRemoved, this, rowsChange(Kind::removed)),
            connect(source, &QAbstractItemModel::rowsMoved, this,
                [this](const QModelIndex &parent, int first, int last, const QModelIndex &to, int row) {
                    takeSourceChange(parent.isValid() || to.isValid() ? SourceChange()
                                                                      : SourceChange {Kind::moved, first, last, row});
                }),
            connect(source, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                    takeSourceChange(topLeft.parent().isValid()
                            ? SourceChange()
                            : SourceChange {Kind::data, topLeft.row(), bottomRight.row()});
                }),
            connect(source, &QAbstractItemModel::layoutChanged, this, rebuild),
            connect(source, &QAbstractItemModel::modelReset, this,
                [this] {
                    // A reset may bring other role names, and the publish that follows reads
                    // values and keys by the cached numbers.
                    readSourceRoles();
                    takeSourceChange(SourceChange());
                }),
            connect(source, &QObject::destroyed, this, [this] {
                // Drops an open batch first, since publish would otherwise only mark it and keep
                // showing the rows of a source that is gone.
                m_batch = Batch();
                publish();
            })};
        // A new list's changes of rows, one sort and one set of changes a tick.
        if (auto *list = qobject_cast<GadgetListModel *>(source)) {
            m_sourceConnections.append(
                connect(list, &GadgetListModel::rowChangesBegin, this, &DeskTableRows::beginBatch));
            m_sourceConnections.append(connect(list, &GadgetListModel::rowChangesEnd, this, &DeskTableRows::endBatch));
        }
    }
    // The roles come before publish, and sourceChanged after it, so a listener already finds the
    // new rows.
    readSourceRoles();
    publish();
    Q_EMIT sourceChanged();
}

QQmlListProperty<DeskColumn> DeskTableRows::columnList()
{
    // The list functions work on a copy of m_columns and hand it to setColumns, so QML appending
    // or clearing columns takes the same path as setting the whole list.
    return {this, nullptr, &appendColumn, &columnCount, &columnAt, &clearColumns};
}

void DeskTableRows::setColumns(const QList<DeskColumn *> &columns)
{
    if (columns == m_columns)
        return;
    // Compares the effective sort column before and after, not its index: the same column at
    // another index needs no new sort.
    const DeskColumn *sortedBefore = sortedBy();
    // The sort's column at another place (columns that do not fit a narrow
    // table drop out before it) stays the sort column. It is followed across
    // lists without it, since a list is written one column at a time.
    const qsizetype movedTo = m_sortedColumn ? columns.indexOf(m_sortedColumn.data()) : -1;
    m_columns = columns;
    // Say C at index 2 is the sort column and the list is cleared and rewritten as A, C. While C
    // is absent m_sort.column stays 2, nothing is sorted, and m_sortedColumn still names C.
    // Appending C finds it at 1, so the index becomes 1 and the sort returns.
    const bool sortMoved = movedTo >= 0 && movedTo != m_sort.column;
    if (sortMoved)
        m_sort.column = int(movedTo);
    // Columns that keep the sort key keep the order, and a row's value does
    // not depend on the columns: the rows shown stay as they are.
    if (sortedBy() != sortedBefore)
        publish();
    Q_EMIT columnsChanged();
    if (sortMoved)
        Q_EMIT sortChanged();
}

void DeskTableRows::appendColumn(QQmlListProperty<DeskColumn> *list, DeskColumn *column)
{
    auto *self = static_cast<DeskTableRows *>(list->object);
    QList<DeskColumn *> columns = self->m_columns;
    columns.append(column);
    self->setColumns(columns);
}

qsizetype DeskTableRows::columnCount(QQmlListProperty<DeskColumn> *list)
{
    return static_cast<DeskTableRows *>(list->object)->m_columns.size();
}

DeskColumn *DeskTableRows::columnAt(QQmlListProperty<DeskColumn> *list, qsizetype index)
{
    // An index out of range gives a null column rather than an assertion.
    return static_cast<DeskTableRows *>(list->object)->m_columns.value(index);
}

void DeskTableRows::clearColumns(QQmlListProperty<DeskColumn> *list)
{
    static_cast<DeskTableRows *>(list->object)->setColumns({});
}

void DeskTableRows::setMaxRows(int maxRows)
{
    if (maxRows == m_maxRows)
        return;
    // A negative limit means no limit, and 0 shows no rows.
    m_maxRows = maxRows;
    publish();
    Q_EMIT maxRowsChanged();
}

void DeskTableRows::setInitialSortColumn(int column)
{
    if (column == m_initialSortColumn)
        return;
    // Only stored: the initial sort takes effect in componentComplete or restart, not here.
    m_initialSortColumn = column;
    Q_EMIT initialSortChanged();
}

void DeskTableRows::setInitialAscending(bool ascending)
{
    if (ascending == m_initialAscending)
        return;
    m_initialAscending = ascending;
    Q_EMIT initialSortChanged();
}

void DeskTableRows::tapHeader(int column)
{
    // The next sort state is decided by TableSortState from the columns that can be sorted now; a
    // tap that leaves the state as it was causes no publish and no signal.
    const TableSortState tapped = m_sort.tapped(column, sortableColumns());
    if (tapped == m_sort)
        return;
    m_sort = tapped;
    followSortColumn();
    publish();
    Q_EMIT sortChanged();
}

QVariant DeskTableRows::rowAt(int position) const
{
    return position >= 0 && position < count() ? rowValue(m_order.at(position)) : QVariant();
}

int DeskTableRows::sourceRowAt(int position) const
{
    // Within a batch this can also be -1 for a position whose row the source has removed.
    return position >= 0 && position < count() ? m_order.at(position) : -1;
}

void DeskTableRows::restart()
{
    // A negative initial column means the unsorted state, so restart can also clear a sort the
    // user chose.
    const TableSortState initial = m_initialSortColumn >= 0 ? TableSortState {m_initialSortColumn,
                                       m_initialAscending ? TableSortOrder::ascending : TableSortOrder::descending}
                                                            : TableSortState();
    if (initial == m_sort)
        return;
    m_sort = initial;
    followSortColumn();
    publish();
    Q_EMIT sortChanged();
}

void DeskTableRows::componentComplete()
{
    // Runs once, so a repeated call cannot throw away a sort tapped since.
    if (m_complete)
        return;
    m_complete = true;
    if (m_initialSortColumn < 0)
        return;
    // Set without comparing to the current state, so the rows are published and sortChanged is
    // emitted even if the state was already the same.
    m_sort = {m_initialSortColumn, m_initialAscending ? TableSortOrder::ascending : TableSortOrder::descending};
    followSortColumn();
    publish();
    Q_EMIT sortChanged();
}

void DeskTableRows::followSortColumn()
{
    // Remembers the column itself beside its index, which setColumns needs to find the sort again
    // once the columns around it change. An index past the list gives null.
    m_sortedColumn = m_sort.column >= 0 ? m_columns.value(m_sort.column) : nullptr;
}

QList<SortableColumn> DeskTableRows::sortableColumns() const
{
    QList<SortableColumn> sortable;
    for (int i = 0; i < m_columns.size(); ++i) {
        // The index kept is the place in m_columns, not in this shorter list, so it can be used as
        // m_sort.column.
        if (m_columns.at(i) && m_columns.at(i)->isSortable())
            sortable.append({i, m_columns.at(i)->isNumeric() ? SortType::numeric : SortType::string});
    }
    return sortable;
}

QVariant DeskTableRows::rowValue(int sourceRow) const
{
    // Within a batch a shown row the source removed is -1 until the end.
    if (!m_source || sourceRow < 0 || sourceRow >= m_source->rowCount())
        return {};
    const QModelIndex index = m_source->index(sourceRow, 0);
    // A source with a modelData role hands its rows over whole; otherwise a row is a map from role
    // name to value.
    if (m_modelDataRole >= 0)
        return m_source->data(index, m_modelDataRole);
    QVariantMap fields;
    for (auto role = m_sourceRoles.cbegin(); role != m_sourceRoles.cend(); ++role)
        fields.insert(QString::fromUtf8(role.value()), m_source->data(index, role.key()));
    return fields;
}

QList<QVariant> DeskTableRows::sortKeys(const DeskColumn &column, int first, int last) const
{
    // A negative last means up to the source's end. The result holds one key per row starting at
    // first, so its index is the row minus first. An empty result for a source with rows tells
    // publish to leave them in source order.
    const int rows = last < 0 ? m_source->rowCount() : last + 1;
    QList<QVariant> keys;
    keys.reserve(rows - first);
    if (column.hasSortFunction()) {
        // The column's own engine is preferred, and the one of this object serves a column created
        // outside QML.
        QJSEngine *engine = qjsEngine(&column);
        if (!engine)
            engine = qjsEngine(this);
        if (!engine) {
            qmlWarning(this) << "column \"" << column.label() << "\" has a sortKey but no engine to call it; unsorted";
            return {};
        }
        QJSValue key = column.sortKey();
        for (int row = first; row < rows; ++row) {
            const QJSValue value = key.call({engine->toScriptValue(rowValue(row))});
            if (value.isError()) {
                qmlWarning(this) << "sortKey of column \"" << column.label() << "\" failed on row " << row << ": "
                                 << value.toString() << "; the row sorts last";
                // The placeholder keeps the keys aligned with the rows. Leaving it out would shift
                // later keys to the wrong rows and fail the size check in publish.
                keys.append(QVariant());
                continue;
            }
            keys.append(value.toVariant());
        }
        return keys;
    }
    const int role = m_sourceRoles.key(column.sortRole().toUtf8(), -1);
    if (role >= 0) {
        for (int row = first; row < rows; ++row)
            keys.append(m_source->data(m_source->index(row, 0), role));
        return keys;
    }
    if (m_modelDataRole < 0) {
        qmlWarning(this) << "sortRole \"" << column.sortRole() << "\" of column \"" << column.label()
                         << "\" is no role of the rows; unsorted";
        return {};
    }
    // A list of gadgets or objects: the field of each row's modelData.
    for (int row = first; row < rows; ++row)
        keys.append(deskRowMember(m_source->data(m_source->index(row, 0), m_modelDataRole), column.sortRole()));
    return keys;
}

QStringList DeskTableRows::tieSymbols() const
{
    // Gives deskSortedOrder one symbol per source row to settle equal keys, in source order and
    // with an empty string for a row without one. The list is empty when no row has a symbol at
    // all.
    const int rows = m_source ? m_source->rowCount() : 0;
    const int role = m_sourceRoles.key(QByteArrayLiteral("symbol"), -1);
    if (rows == 0 || (role < 0 && m_modelDataRole < 0))
        return {};
    QStringList symbols;
    symbols.reserve(rows);
    bool any = false;
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = m_source->index(row, 0);
        QString symbol;
        if (role >= 0) {
            symbol = m_source->data(index, role).toString();
        } else {
            const QVariant value = m_source->data(index, m_modelDataRole);
            const QMetaType type = value.metaType();
            // Pointers to QObject are tested first because their type has a meta object too, and
            // readOnGadget needs the address of the gadget itself, not of a pointer.
            if (type.flags() & QMetaType::PointerToQObject) {
                if (const QObject *object = value.value<QObject *>())
                    symbol = object->property("symbol").toString();
            } else if (const QMetaObject *meta = type.metaObject()) {
                if (const int property = meta->indexOfProperty("symbol"); property >= 0)
                    symbol = meta->property(property).readOnGadget(value.constData()).toString();
            } else {
                symbol = value.toMap().value(QStringLiteral("symbol")).toString();
            }
        }
        any = any || !symbol.isEmpty();
        symbols.append(symbol);
    }
    return any ? symbols : QStringList();
}

void DeskTableRows::readSourceRoles()
{
    m_sourceRoles = m_source ? m_source->roleNames() : QHash<int, QByteArray>();
    // -1 stands for no such role, which rowValue, sortKeys and tieSymbols test for.
    m_modelDataRole = m_sourceRoles.key(QByteArrayLiteral("modelData"), -1);
}

// Gives the index a source row has after the change, or -1 if it was removed. For removed rows 2
// to 3, row 5 becomes 3 and row 2 becomes -1; for inserted rows 2 to 3, row 2 becomes 4.
int DeskTableRows::SourceChange::map(int row) const
{
    const int size = last - first + 1;
    switch (kind) {
    case Kind::inserted: return row >= first ? row + size : row;
    case Kind::removed: return row < first ? row : row > last ? row - size : -1;
    case Kind::moved:
        // The destination counts rows before the move, hence the -1. Moving 1 to 2 before 5 sends
        // row 1 to 1 + 5 - 2 - 1 = 3, and the passed rows 3 and 4 go up by the block's size to 1
        // and 2.
        if (destination > last) {
            if (row >= first && row <= last)
                return row + destination - last - 1;
            return row > last && row < destination ? row - size : row;
        }
        if (row >= first && row <= last)
            return row - (first - destination);
        return row >= destination && row < first ? row + size : row;
    // Data changes move no row, and for a batch m_order was already mapped step by step in
    // takeSourceChange.
    case Kind::data:
    case Kind::batch:
    case Kind::unknown: break;
    }
    return row;
}

bool DeskTableRows::SourceChange::touches(int row) const
{
    switch (kind) {
    case Kind::data: return row >= first && row <= last;
    // The flags are indexed by the source rows as they stand after the batch, since followRows
    // moved them along with each change.
    case Kind::batch: return changed && row >= 0 && row < changed->size() && changed->at(row);
    default: return false;
    }
}

void DeskTableRows::takeSourceChange(const SourceChange &change)
{
    if (m_batch.depth == 0) {
        publish(change);
        return;
    }
    // From here on the batch has something to publish. Once it is unknown, tracking stops, because
    // endBatch then rebuilds anyway.
    m_batch.heard = true;
    if (m_batch.unknown)
        return;
    using Kind = SourceChange::Kind;
    switch (change.kind) {
    case Kind::data:
        if (change.first < 0 || change.last < change.first || change.last >= m_batch.changed.size()) {
            m_batch.unknown = true;
            return;
        }
        std::fill(m_batch.changed.begin() + change.first, m_batch.changed.begin() + change.last + 1, true);
        return;
    case Kind::inserted:
    case Kind::removed:
    case Kind::moved:
        // Inserted rows are flagged as changed.
        if (!followRows(m_batch.changed, change, true)) {
            m_batch.unknown = true;
            return;
        }
        // Keeps the shown rows pointing at the same source rows while the batch runs, so rowAt
        // still reads the right ones. A row already at -1 stays there, as mapping it could turn it
        // into a real index.
        for (int &row : m_order)
            row = row < 0 ? row : change.map(row);
        return;
    case Kind::batch:
    case Kind::unknown: break;
    }
    m_batch.unknown = true;
}

void DeskTableRows::beginBatch()
{
    // Batches nest; the snapshot is taken at the outermost begin, because a later one would lose
    // the state the views were last told.
    if (m_batch.depth++ > 0)
        return;
    const int sourceRows = m_source ? m_source->rowCount() : 0;
    m_batch.unknown = false;
    m_batch.heard = false;
    // The indices as the views know them, by position, to tell later which rows got another source
    // index.
    m_batch.wasAt = m_order;
    m_batch.changed = QList<bool>(sourceRows, false);
}

void DeskTableRows::endBatch()
{
    // An end without a begin is ignored, and an inner end leaves the work to the outermost.
    if (m_batch.depth == 0 || --m_batch.depth > 0)
        return;
    // The batch is taken out before publishing: publish puts itself off while m_batch.depth is
    // above 0. The local copy also keeps alive the lists that change points to.
    const Batch batch = std::exchange(m_batch, Batch());
    if (!batch.heard)
        return;
    if (batch.unknown || !m_source) {
        publish();
        return;
    }
    SourceChange change {SourceChange::Kind::batch};
    change.changed = &batch.changed;
    change.wasAt = &batch.wasAt;
    publish(change);
}

const DeskColumn *DeskTableRows::sortedBy() const
{
    // Null when no order is set, the index is outside the list, or the column there is null or not
    // sortable; publish then uses source order.
    return m_sort.order != TableSortOrder::none && m_sort.column >= 0 && m_sort.column < m_columns.size()
            && m_columns.at(m_sort.column) && m_columns.at(m_sort.column)->isSortable()
        ? m_columns.at(m_sort.column)
        : nullptr;
}

// The short path for a move in a table that mirrors its source: one move is passed on without
// building an order. It returns false, with nothing told, when a sort, a limit, a differing row
// count or a move to its own place rules this out.
bool DeskTableRows::passMove(const SourceChange &change)
{
    const int sourceRows = m_source ? m_source->rowCount() : 0;
    if (change.kind != SourceChange::Kind::moved || sortedBy() || m_maxRows >= 0 || count() != sourceRows
        || change.first < 0 || change.last < change.first || change.last >= sourceRows || change.destination < 0
        || change.destination > sourceRows
        || (change.destination >= change.first && change.destination <= change.last + 1))
        return false;
    // Unsorted and unlimited, the order shows every source row in place: it
    // stays so, and the moved rows and those they passed show a new index.
    beginMoveRows({}, change.first, change.last, {}, change.destination);
    endMoveRows();
    // For rows 1 to 2 moved before 5, the rows that get another index are 1 to max(2, 4) = 4.
    const int top = std::min(change.first, change.destination);
    const int bottom = std::max(change.last, change.destination - 1);
    Q_EMIT dataChanged(index(top), index(bottom), {SourceRowRole});
    return true;
}

void DeskTableRows::publish(const SourceChange &change)
{
    // Asked within a source's batch (a new limit, sort or columns): at its end.
    if (m_batch.depth > 0) {
        m_batch.heard = true;
        // A new limit, sort or column is no change of the source that could be mapped, so the
        // batch ends in a full rebuild.
        m_batch.unknown = true;
        return;
    }
    // A listener to the signals below may cause another publish. The count holds told back until
    // the outermost one ends, and the guard covers each return.
    ++m_telling;
    const auto done = qScopeGuard([this] {
        if (--m_telling == 0)
            Q_EMIT told();
    });
    if (passMove(change))
        return;
    const int sourceRows = m_source ? m_source->rowCount() : 0;
    const std::optional<int> limit = m_maxRows >= 0 ? std::optional<int>(m_maxRows) : std::nullopt;
    const DeskColumn *sortBy = sortedBy();
    const QList<QVariant> keys = sortBy && sourceRows > 0 ? sortKeys(*sortBy) : QList<QVariant>();
    QList<int> order;
    // One key per row is needed to sort; missing keys fall back to source order, cut to the limit.
    if (keys.size() == sourceRows && sortBy) {
        order = deskSortedOrder(keys, m_sort.order == TableSortOrder::ascending, limit, tieSymbols());
    } else {
        const int shown = limit ? std::clamp(*limit, 0, sourceRows) : sourceRows;
        order.reserve(shown);
        for (int row = 0; row < shown; ++row)
            order.append(row);
    }

    const int before = count();
    // An unknown change gives no way to match old rows to new ones, so it skips to the end, where
    // the kept positions are told in full.
    if (change.kind != SourceChange::Kind::unknown && m_source) {
        QList<int> held;
        held.reserve(before);
        for (int row : std::as_const(m_order))
            held.append(change.map(row));
        // held has the old rows by position under their new source indices, -1 where removed, so
        // it compares directly with order.
        const DeskShownChanges plan = deskShownChanges(held, order, sourceRows);
        // A new order for most rows (a re-sort) is cheaper redrawn in place
        // than as a move per row, and so is a screenful of rows that leave or
        // join (a new list, or one replaced row by row): as removals and
        // insertions a view would put every row on show away and make it again.
        // A limited table (a top list) redraws a new order in place too: its
        // few rows show other rows where they stand, which costs a frame less
        // than rows moving past each other.
        const bool inPlace = m_maxRows >= 0
            || (plan.steps() > 16 && plan.steps() * 2 > std::max(before, int(order.size())))
            || plan.removedRows + plan.insertedRows > 16;
        QList<int> wasAt = change.wasAt ? *change.wasAt : m_order;
        if (inPlace) {
            updateInPlace(change, held, wasAt, std::move(order));
            return;
        }
        // The renumbered old rows are the start reshape works from; it edits m_order and wasAt
        // together so that positions in both keep matching.
        m_order = std::move(held);
        reshape(order, wasAt);
        const auto rolesAt = [&](int position) {
            const int row = m_order.at(position);
            // Fresh rows are left out here because reshape already told them, by an insertion or a
            // dataChanged.
            if (change.touches(row) && wasAt.at(position) != FreshRow)
                return QList<int> {RowRole, SourceRowRole};
            if (wasAt.at(position) != row && wasAt.at(position) != FreshRow)
                return QList<int> {SourceRowRole};
            return QList<int>();
        };
        // Neighbouring positions with the same roles are joined into one signal.
        for (int first = 0; first < count();) {
            const QList<int> roles = rolesAt(first);
            int last = first;
            while (last + 1 < count() && rolesAt(last + 1) == roles)
                ++last;
            if (!roles.isEmpty())
                Q_EMIT dataChanged(index(first), index(last), roles);
            first = last + 1;
        }
        if (count() != before)
            Q_EMIT countChanged();
        return;
    }

    const int after = int(order.size());
    // Positions kept are updated in place, so a view keeps its delegates and
    // scroll position through live updates and re-sorts.
    resize(std::move(order));
    if (const int kept = std::min(before, after); kept > 0)
        Q_EMIT dataChanged(index(0), index(kept - 1), {RowRole, SourceRowRole});
    if (after != before)
        Q_EMIT countChanged();
}

void DeskTableRows::updateInPlace(
    const SourceChange &change, const QList<int> &held, const QList<int> &wasAt, QList<int> order)
{
    // Positions stay and the rows behind them change. If a source row joins at 0 and held is [1,
    // 2, 3], a new order [1, 2, 3] has the same rows and tells just their new index, while [0, 1,
    // 2] tells each position in full.
    const int before = count();
    const int after = int(order.size());
    resize(std::move(order));
    // Only the positions that show another row, a changed row or a row the
    // source moved are told.
    const auto rolesAt = [&](int position) {
        const int row = m_order.at(position);
        if (held.at(position) != row || change.touches(row))
            return QList<int> {RowRole, SourceRowRole};
        if (wasAt.at(position) != row)
            return QList<int> {SourceRowRole};
        return QList<int>();
    };
    // Positions past the shorter length were told by resize as inserted or removed.
    const int kept = std::min(before, after);
    for (int first = 0; first < kept;) {
        const QList<int> roles = rolesAt(first);
        int last = first;
        while (last + 1 < kept && rolesAt(last + 1) == roles)
            ++last;
        if (!roles.isEmpty())
            Q_EMIT dataChanged(index(first), index(last), roles);
        first = last + 1;
    }
    if (after != before)
        Q_EMIT countChanged();
}

void DeskTableRows::resize(QList<int> order)
{
    // Adds or drops positions at the end, whatever rows really joined or left, and replaces the
    // whole order. The caller has to send dataChanged for the kept positions, as nothing here
    // tells them.
    const int before = count();
    const int after = int(order.size());
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        m_order = std::move(order);
        endRemoveRows();
    } else if (after > before) {
        beginInsertRows({}, before, after - 1);
        m_order = std::move(order);
        endInsertRows();
    } else {
        m_order = std::move(order);
    }
}

void DeskTableRows::reshape(const QList<int> &order, QList<int> &wasAt)
{
    // Turns m_order into order in four steps: fill places of leaving rows, remove the rest, move,
    // insert. wasAt gets the same edits at each step.
    const int sourceRows = m_source ? m_source->rowCount() : 0;
    // The new position by source row, -1 for a row not shown, which saves searching order for each
    // row.
    QList<int> target(sourceRows, -1);
    for (int i = 0; i < order.size(); ++i)
        target[order.at(i)] = i;
    const auto leaves = [&](int row) { return row < 0 || row >= sourceRows || target.at(row) < 0; };
    // A row that leaves and one that joins share a place (a stock dropping
    // out of a top list as another enters): the view keeps its delegate and
    // cells, which take the joining row, rather than making a whole row anew.
    {
        QList<bool> held(order.size(), false);
        for (int row : std::as_const(m_order)) {
            if (!leaves(row))
                held[target.at(row)] = true;
        }
        // joining runs through the new positions whose row is not shown yet. For rows [4, -1, 2]
        // and order [4, 7, 2] it is 1, so position 1 takes row 7.
        qsizetype joining = held.indexOf(false);
        for (int position = 0; position < m_order.size() && joining >= 0; ++position) {
            if (!leaves(m_order.at(position)))
                continue;
            int last = position;
            while (joining >= 0 && last < m_order.size() && leaves(m_order.at(last))) {
                m_order[last] = order.at(joining);
                wasAt[last] = FreshRow; // told in full here
                joining = held.indexOf(false, joining + 1);
                ++last;
            }
            Q_EMIT dataChanged(index(position), index(last - 1), {RowRole, SourceRowRole});
            position = last - 1;
        }
    }
    // Leaving rows remain only if the joining ones ran out, so removals and the insertions below
    // never both happen. Going from the end keeps the earlier positions valid.
    for (int last = int(m_order.size()) - 1; last >= 0; --last) {
        if (!leaves(m_order.at(last)))
            continue;
        int first = last;
        while (first > 0 && leaves(m_order.at(first - 1)))
            --first;
        beginRemoveRows({}, first, last);
        m_order.remove(first, last - first + 1);
        wasAt.remove(first, last - first + 1);
        endRemoveRows();
        last = first;
    }
    QList<qsizetype> targets;
    targets.reserve(m_order.size());
    for (int row : std::as_const(m_order))
        targets.append(target.at(row));
    // Rows marked here are already in the right order among themselves and stay put; the others
    // move. For [0, 1, 2, 3] to become [1, 2, 3, 0] the targets are [3, 0, 1, 2], so row 0 alone
    // moves.
    const QList<bool> inRun = longestIncreasing(targets);
    QList<bool> shown(order.size(), false);
    QList<bool> stays(order.size(), false);
    for (qsizetype i = 0; i < targets.size(); ++i) {
        shown[targets.at(i)] = true;
        stays[targets.at(i)] = inRun.at(i);
    }
    // Each moved row goes right after the row before it in the new order.
    int previous = -1;
    for (int i = 0; i < order.size(); ++i) {
        if (!shown.at(i))
            continue;
        if (!stays.at(i)) {
            const int from = int(m_order.indexOf(order.at(i)));
            const int after = previous < 0 ? -1 : int(m_order.indexOf(order.at(previous)));
            // Taking a row out from above its predecessor shifts the predecessor up by one, so the
            // row then takes the predecessor's old place.
            const int to = from > after ? after + 1 : after;
            if (from != to) {
                // beginMoveRows counts the destination before the move, QList::move after it,
                // hence the extra 1 on the way down. Moving 0 to 3 is announced as destination 4.
                beginMoveRows({}, from, from, {}, from < to ? to + 1 : to);
                m_order.move(from, to);
                wasAt.move(from, to);
                endMoveRows();
            }
        }
        previous = i;
    }
    // Going upward, the rows before first are already final, so a position in order is also the
    // position to insert at.
    for (int first = 0; first < order.size(); ++first) {
        if (shown.at(first))
            continue;
        int last = first;
        while (last + 1 < order.size() && !shown.at(last + 1))
            ++last;
        beginInsertRows({}, first, last);
        m_order.insert(first, last - first + 1, 0);
        wasAt.insert(first, last - first + 1, FreshRow);
        // The real rows replace the filler before endInsertRows, when views start to read them.
        for (int i = first; i <= last; ++i)
            m_order[i] = order.at(i);
        endInsertRows();
        first = last;
    }
}

} // namespace tessaron

#include "moc_desktablerows.cpp"
