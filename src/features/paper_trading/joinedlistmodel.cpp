/*
 * Presents two source models as one flat list by shifting row numbers and translating role
 * numbers. The setters swap or hide a source, connectTo passes a source's signals on at joined
 * rows, and data goes the other way, from a joined row to its source. The row arithmetic rests on
 * rowsOf and offsetOf, so the flags they read must change exactly between the begin and end call
 * of each announced step. Role numbers are rebuilt only in the constructor or inside a model
 * reset.
 */
#include "features/paper_trading/joinedlistmodel.h"

namespace tessaron {

JoinedListModel::JoinedListModel(QObject *parent) : QAbstractListModel(parent)
{
    remapRoles();
}

void JoinedListModel::setFirst(QAbstractItemModel *model)
{
    if (model == m_firstSource.model)
        return;
    replace(m_firstSource, model);
}

void JoinedListModel::setSecond(QAbstractItemModel *model)
{
    if (model == m_secondSource.model)
        return;
    replace(m_secondSource, model);
}

void JoinedListModel::setFirstShown(bool shown)
{
    if (shown == m_firstShown)
        return;
    // Asks the source itself, because rowsOf gives 0 while the first list is hidden and the rows
    // about to appear would be missed.
    const int rows = m_firstSource.model ? m_firstSource.model->rowCount() : 0;
    if (rows > 0)
        shown ? beginInsertRows({}, 0, rows - 1) : beginRemoveRows({}, 0, rows - 1);
    // Flipped between begin and end, so that rowCount gives the old count before the step and the
    // new one after it.
    m_firstShown = shown;
    if (rows > 0)
        shown ? endInsertRows() : endRemoveRows();
    Q_EMIT sourcesChanged();
}

int JoinedListModel::rowsOf(const Source &source) const
{
    return follows(source) && !source.between ? source.model->rowCount() : 0;
}

// Tells whether signals are passed on. Only the first list can be hidden; the test compares
// addresses, so callers must pass the member itself, not a copy.
bool JoinedListModel::follows(const Source &source) const
{
    return source.model && (&source != &m_firstSource || m_firstShown);
}

// The second list starts after the first's counted rows: at 3 when the first shows three rows, at
// 0 when it is hidden or being reset.
int JoinedListModel::offsetOf(const Source &source) const
{
    return &source == &m_firstSource ? 0 : rowsOf(m_firstSource);
}

int JoinedListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return rowsOf(m_firstSource) + rowsOf(m_secondSource);
}

QVariant JoinedListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int split = rowsOf(m_firstSource);
    const bool inFirst = index.row() < split;
    if (role == PartRole)
        return inFirst ? 0 : 1;
    const Source &source = inFirst ? m_firstSource : m_secondSource;
    const auto sourceRole = source.toSource.constFind(role);
    if (sourceRole == source.toSource.cend())
        return {};
    // With three rows in the first list, joined row 4 is row 1 of the second.
    const int row = inFirst ? index.row() : index.row() - split;
    return source.model->data(source.model->index(row, 0), *sourceRole);
}

QHash<int, QByteArray> JoinedListModel::roleNames() const
{
    return m_names;
}

// The old connections go before the new model is set, since their handlers would otherwise report
// the old model's rows as the new one's. The role names may change too, which calls for a full
// reset.
void JoinedListModel::replace(Source &source, QAbstractItemModel *model)
{
    beginResetModel();
    for (const QMetaObject::Connection &connection : std::as_const(source.connections))
        disconnect(connection);
    source.connections.clear();
    source.model = model;
    remapRoles();
    if (model)
        connectTo(source);
    endResetModel();
    Q_EMIT sourcesChanged();
}

// The first list's names first, then the second's it lacks, in role order.
void JoinedListModel::remapRoles()
{
    m_names = {{PartRole, QByteArrayLiteral("part")}};
    QHash<QByteArray, int> byName {{QByteArrayLiteral("part"), PartRole}};
    for (Source *source : {&m_firstSource, &m_secondSource}) {
        source->toSource.clear();
        source->fromSource.clear();
        if (!source->model)
            continue;
        const QHash<int, QByteArray> names = source->model->roleNames();
        QList<int> roles = names.keys();
        // QHash gives its keys in no fixed order; sorting makes the joined numbers the same for
        // the same models.
        std::sort(roles.begin(), roles.end());
        for (int role : std::as_const(roles)) {
            const QByteArray &name = names[role];
            auto joined = byName.constFind(name);
            if (joined == byName.cend()) {
                // The next free number follows from the names held so far. If the first list has a
                // and b and the second b and c, then a, b and c get PartRole + 1, + 2 and + 3, and
                // b is shared.
                joined = byName.insert(name, PartRole + int(m_names.size()));
                m_names.insert(*joined, name);
            }
            // A source role that is itself named "part" stays unmapped, so it cannot hide the
            // joined one.
            if (*joined == PartRole)
                continue;
            source->toSource.insert(*joined, role);
            source->fromSource.insert(role, *joined);
        }
    }
}

// The handlers hold source by reference, which works because both sources are members of this
// object. Each begin handler has an end handler with the same follows test, so the calls stay
// paired.
void JoinedListModel::connectTo(Source &source)
{
    QAbstractItemModel *model = source.model;
    auto &c = source.connections;
    const auto on = [&](auto signal, auto slot) { c.append(connect(model, signal, this, slot)); };
    on(&QAbstractItemModel::rowsAboutToBeInserted, [this, &source](const QModelIndex &, int first, int last) {
        // An insert at rows 0 to 1 of the second list, behind three first rows, is told as rows 3
        // to 4.
        if (follows(source))
            beginInsertRows({}, offsetOf(source) + first, offsetOf(source) + last);
    });
    on(&QAbstractItemModel::rowsInserted, [this, &source] {
        if (follows(source))
            endInsertRows();
    });
    on(&QAbstractItemModel::rowsAboutToBeRemoved, [this, &source](const QModelIndex &, int first, int last) {
        if (follows(source))
            beginRemoveRows({}, offsetOf(source) + first, offsetOf(source) + last);
    });
    on(&QAbstractItemModel::rowsRemoved, [this, &source] {
        if (follows(source))
            endRemoveRows();
    });
    on(&QAbstractItemModel::rowsAboutToBeMoved,
        [this, &source](const QModelIndex &, int first, int last, const QModelIndex &, int to) {
            if (!follows(source))
                return;
            const int at = offsetOf(source);
            // The destination counts rows as they stand before the move, as the source's signal
            // does, so the same shift fits all three numbers.
            beginMoveRows({}, at + first, at + last, {}, at + to);
        });
    on(&QAbstractItemModel::rowsMoved, [this, &source] {
        if (follows(source))
            endMoveRows();
    });
    on(&QAbstractItemModel::dataChanged,
        [this, &source](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
            if (!follows(source))
                return;
            QList<int> joined;
            for (int role : roles) {
                if (const auto found = source.fromSource.constFind(role); found != source.fromSource.cend())
                    joined.append(*found);
            }
            // An empty role list means that every role changed, so it is passed on as it is. A
            // list that becomes empty because none of its roles is mapped must stop here, or it
            // would be read as a change of everything.
            if (joined.isEmpty() && !roles.isEmpty())
                return;
            const int at = offsetOf(source);
            Q_EMIT dataChanged(index(at + topLeft.row()), index(at + bottomRight.row()), joined);
        });
    const auto beginReset = [this, &source] {
        if (!follows(source))
            return;
        // Counted while the source still has its old rows; after the reset that number is lost.
        const int rows = rowsOf(source);
        if (rows > 0)
            beginRemoveRows({}, offsetOf(source), offsetOf(source) + rows - 1);
        source.between = true;
        if (rows > 0)
            endRemoveRows();
    };
    const auto endReset = [this, &source] {
        // Cleared for a moment so that rowsOf can count the new rows. It is set again below,
        // because beginInsertRows must still see the old count.
        source.between = false;
        const int rows = rowsOf(source);
        if (rows == 0)
            return;
        // Told as inserted: counted as empty until then.
        source.between = true;
        beginInsertRows({}, offsetOf(source), offsetOf(source) + rows - 1);
        source.between = false;
        endInsertRows();
    };
    on(&QAbstractItemModel::modelAboutToBeReset, beginReset);
    on(&QAbstractItemModel::modelReset, endReset);
    on(&QAbstractItemModel::layoutAboutToBeChanged, beginReset);
    on(&QAbstractItemModel::layoutChanged, endReset);
    // The model's own part is already destroyed when this signal comes, so its rows can no longer
    // be counted and removed; a full reset takes their place.
    on(&QObject::destroyed, [this, &source] {
        beginResetModel();
        source.connections.clear();
        source.model = nullptr;
        remapRoles();
        endResetModel();
        Q_EMIT sourcesChanged();
    });
}

} // namespace tessaron

#include "moc_joinedlistmodel.cpp"
