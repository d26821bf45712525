#include "core/state/gadgetlistmodel.h"

#include "core/state/longestincreasing.h"

#include <QHash>
#include <QMetaProperty>

#include <algorithm>

namespace tessaron {

namespace {

// Above this many structural steps, and when they touch more than half of the
// list, one reset is cheaper for a view than a signal per step: that is a new
// order for most of the list (a new sort), not a live update.
constexpr qsizetype ResetAboveSteps = 16;

// The n-th occurrence (n > 1) of a key in one list is a key of its own, so a
// list with repeated keys still maps every row one to one.
QList<QString> uniqueKeys(QList<QString> keys, QHash<QString, qsizetype> &indexOf)
{
    indexOf.reserve(keys.size());
    QHash<QString, int> repeats;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (indexOf.contains(keys[i])) {
            int &seen = repeats[keys[i]];
            seen = std::max(seen, 1);
            QString unique;
            do
                unique = keys[i] + QChar(0) + QString::number(++seen);
            while (indexOf.contains(unique));
            keys[i] = unique;
        }
        indexOf.insert(keys[i], i);
    }
    return keys;
}

// A live refresh compares every unchanged property of each changed row, so
// the common plain types skip QVariant (a metatype's construction, a copy
// into it and its comparison) for a typed read through the row type's own
// property reader, the one QMetaProperty calls.
template <typename V> bool typedDiffers(const GadgetListModel::Comparer &c, const void *a, const void *b)
{
    V left {};
    V right {};
    void *leftArgs[] = {&left};
    void *rightArgs[] = {&right};
    c.read(reinterpret_cast<QObject *>(const_cast<void *>(a)), QMetaObject::ReadProperty, c.index, leftArgs);
    c.read(reinterpret_cast<QObject *>(const_cast<void *>(b)), QMetaObject::ReadProperty, c.index, rightArgs);
    return !(left == right);
}

bool variantDiffers(const GadgetListModel::Comparer &c, const void *a, const void *b)
{
    return c.property.readOnGadget(a) != c.property.readOnGadget(b);
}

GadgetListModel::Comparer comparerFor(const QMetaProperty &property)
{
    GadgetListModel::Comparer c {
        &variantDiffers, property, property.enclosingMetaObject()->d.static_metacall, property.relativePropertyIndex()};
    if (!c.read || !property.isReadable())
        return c;
    switch (property.metaType().id()) {
    case QMetaType::Double: c.differs = &typedDiffers<double>; break;
    case QMetaType::Float: c.differs = &typedDiffers<float>; break;
    case QMetaType::Int: c.differs = &typedDiffers<int>; break;
    case QMetaType::LongLong: c.differs = &typedDiffers<qint64>; break;
    case QMetaType::Bool: c.differs = &typedDiffers<bool>; break;
    case QMetaType::QString: c.differs = &typedDiffers<QString>; break;
    default: break;
    }
    return c;
}

} // namespace

// What turns the stored rows into the incoming ones, in incoming order where
// not said otherwise.
struct GadgetListModel::Plan {
    QList<std::pair<int, int>> removed; // runs of stored rows whose key vanished, first to last
    QList<bool> isNew; // no stored row has the key
    QList<bool> stays; // a stored row that keeps its place among the others
    QList<qsizetype> targets; // the incoming index of each surviving stored row, in stored order
    qsizetype moves = 0;
    qsizetype insertRuns = 0;

    qsizetype steps() const { return removed.size() + moves + insertRuns; }
};

GadgetListModel::GadgetListModel(const QMetaObject &rowType, QMetaType rowMetaType, QObject *parent)
    : QAbstractListModel(parent),
      m_rowType(rowType),
      m_rowMetaType(rowMetaType),
      m_derived(rowType.propertyCount(), false)
{
    m_comparers.reserve(rowType.propertyCount());
    for (int i = 0; i < rowType.propertyCount(); ++i)
        m_comparers.append(comparerFor(rowType.property(i)));
    // A row type names the properties it derives from the others, which a
    // diff need not read (they may be costly to make), in its class info:
    //   Q_CLASSINFO("GadgetListDerived", "map")
    const int info = rowType.indexOfClassInfo("GadgetListDerived");
    if (info < 0)
        return;
    const QList<QByteArray> names = QByteArray(rowType.classInfo(info).value()).split(',');
    for (const QByteArray &name : names) {
        const int property = rowType.indexOfProperty(name.trimmed().constData());
        if (property >= 0)
            m_derived[property] = true;
    }
}

int GadgetListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant GadgetListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() != 0 || index.row() >= count())
        return {};
    if (role == ModelDataRole)
        return get(index.row());
    const int property = role - ModelDataRole - 1;
    if (property < 0 || property >= m_rowType.propertyCount())
        return {};
    return m_rowType.property(property).readOnGadget(storedRow(index.row()));
}

QHash<int, QByteArray> GadgetListModel::roleNames() const
{
    QHash<int, QByteArray> names {{ModelDataRole, QByteArrayLiteral("modelData")}};
    for (int i = 0; i < m_rowType.propertyCount(); ++i)
        names.insert(ModelDataRole + 1 + i, QByteArray(m_rowType.property(i).name()));
    return names;
}

QVariant GadgetListModel::get(int row) const
{
    if (row < 0 || row >= count())
        return {};
    return QVariant(m_rowMetaType, storedRow(row));
}

// The common case, the same keys in the same order, only compares rows. A
// list with no key in common, or a new order for most of a long list, is a
// reset. Else vanished rows are removed (from the back, a run at a time), the rows off a
// longest run already in the new order are moved next to their new
// predecessor, new rows are inserted (a run at a time), and the rows that
// stayed but compare unequal are changed in place.
void GadgetListModel::applyIncoming(QList<QString> keys)
{
    if (keys == m_keys) {
        Q_EMIT rowChangesBegin();
        updateChanged(keys, {});
        Q_EMIT rowChangesEnd();
        return;
    }
    QHash<QString, qsizetype> incomingIndex;
    keys = uniqueKeys(std::move(keys), incomingIndex);
    if (m_keys.isEmpty()) {
        if (keys.isEmpty())
            return;
        beginInsertRows({}, 0, int(keys.size() - 1));
        adoptIncoming();
        m_keys = std::move(keys);
        endInsertRows();
        Q_EMIT countChanged();
        return;
    }

    Plan plan;
    plan.isNew = QList<bool>(keys.size(), true);
    QList<qsizetype> survivorTargets;
    for (qsizetype row = 0; row < m_keys.size(); ++row) {
        const auto found = incomingIndex.constFind(m_keys[row]);
        if (found == incomingIndex.cend()) {
            if (!plan.removed.isEmpty() && plan.removed.last().second == row - 1)
                plan.removed.last().second = int(row);
            else
                plan.removed.append({int(row), int(row)});
            continue;
        }
        plan.isNew[*found] = false;
        survivorTargets.append(*found);
    }
    const QList<bool> inRun = longestIncreasing(survivorTargets);
    plan.targets = survivorTargets;
    plan.stays = QList<bool>(keys.size(), false);
    for (qsizetype i = 0; i < survivorTargets.size(); ++i) {
        plan.stays[survivorTargets[i]] = inRun[i];
        plan.moves += inRun[i] ? 0 : 1;
    }
    for (qsizetype i = 0; i < keys.size(); ++i)
        plan.insertRuns += plan.isNew[i] && (i == 0 || !plan.isNew[i - 1]) ? 1 : 0;

    // A list with no row in common is a new list: one reset tells a view
    // that, where removing every row and inserting the new ones would have
    // it put away every item on show and make it again.
    if (survivorTargets.isEmpty() && !keys.isEmpty()) {
        resetTo(std::move(keys));
        return;
    }
    if (!m_liveOrder && plan.steps() > ResetAboveSteps && plan.steps() * 2 > std::max(m_keys.size(), keys.size())) {
        resetTo(std::move(keys));
        return;
    }
    const qsizetype before = m_keys.size();
    Q_EMIT rowChangesBegin();
    removeVanished(plan);
    moveSurvivors(plan, keys);
    insertNew(plan, keys);
    updateChanged(keys, plan.isNew);
    Q_EMIT rowChangesEnd();
    if (m_keys.size() != before)
        Q_EMIT countChanged();
}

void GadgetListModel::resetIncoming(QList<QString> keys)
{
    QHash<QString, qsizetype> incomingIndex;
    resetTo(uniqueKeys(std::move(keys), incomingIndex));
}

void GadgetListModel::resetTo(QList<QString> keys)
{
    const qsizetype before = m_keys.size();
    beginResetModel();
    adoptIncoming();
    m_keys = std::move(keys);
    endResetModel();
    if (m_keys.size() != before)
        Q_EMIT countChanged();
}

void GadgetListModel::removeVanished(const Plan &plan)
{
    for (auto run = plan.removed.crbegin(); run != plan.removed.crend(); ++run) {
        const auto [first, last] = *run;
        beginRemoveRows({}, first, last);
        removeStored(first, last - first + 1);
        m_keys.remove(first, last - first + 1);
        endRemoveRows();
    }
}

// Each moved row goes right after the row before it in the new order, so the
// rows handled so far stay in the new order among themselves. Rows that move
// together (next to each other before and after) move as one block: a view
// and the tables over the list then take one move for them.
void GadgetListModel::moveSurvivors(const Plan &plan, const QList<QString> &keys)
{
    if (plan.moves == 0)
        return;
    // The rows found by their incoming index rather than by key: integers
    // compare at once, and a live list moves most of its rows.
    QList<qsizetype> at = plan.targets;
    qsizetype previous = -1; // incoming index of the last stored row handled
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (plan.isNew[i])
            continue;
        if (plan.stays[i]) {
            previous = i;
            continue;
        }
        const int from = int(at.indexOf(i));
        int count = 1;
        while (i + count < keys.size() && !plan.isNew[i + count] && !plan.stays[i + count] && from + count < at.size()
            && at[from + count] == i + count)
            ++count;
        const int after = previous < 0 ? -1 : int(at.indexOf(previous));
        // Where the block's first row ends, once the block is out of the list.
        const int to = from > after ? after + 1 : after - count + 1;
        if (from != to) {
            beginMoveRows({}, from, from + count - 1, {}, from < to ? to + count : to);
            if (from > to) {
                for (int k = 0; k < count; ++k) {
                    moveStored(from + k, to + k);
                    m_keys.move(from + k, to + k);
                    at.move(from + k, to + k);
                }
            } else {
                for (int k = count - 1; k >= 0; --k) {
                    moveStored(from + k, to + k);
                    m_keys.move(from + k, to + k);
                    at.move(from + k, to + k);
                }
            }
            endMoveRows();
        }
        i += count - 1;
        previous = i;
    }
}

void GadgetListModel::insertNew(const Plan &plan, const QList<QString> &keys)
{
    for (qsizetype first = 0; first < keys.size(); ++first) {
        if (!plan.isNew[first])
            continue;
        qsizetype last = first;
        while (last + 1 < keys.size() && plan.isNew[last + 1])
            ++last;
        beginInsertRows({}, int(first), int(last));
        insertIncoming(int(first), int(first), int(last - first + 1));
        m_keys = m_keys.first(first) + keys.mid(first, last - first + 1) + m_keys.sliced(first);
        endInsertRows();
        first = last;
    }
}

// Rows that stayed are compared in place; a run of neighbouring changed rows
// is one dataChanged with the roles that changed in any of them. A property
// already changed in the run is not compared again in its later rows: in a
// live refresh the same few values change in every row. The stored rows then
// equal the incoming ones row by row, so the incoming list is taken whole
// before the signals: shared with the caller's list rather than kept as a
// copy of its own, and the list it replaces is freed while still fresh.
void GadgetListModel::updateChanged(const QList<QString> &keys, const QList<bool> &isNew)
{
    struct Run {
        int first;
        int last;
        QList<bool> changed; // by property
    };
    QList<Run> runs;
    const int properties = m_rowType.propertyCount();
    for (int row = 0; row < int(keys.size()); ++row) {
        if ((!isNew.isEmpty() && isNew[row]) || storedEqualsIncoming(row, row))
            continue;
        if (runs.isEmpty() || runs.last().last != row - 1)
            runs.append(Run {row, row, QList<bool>(properties, false)});
        Run &run = runs.last();
        run.last = row;
        markChangedProperties(row, row, run.changed);
    }
    adoptIncoming();
    for (const Run &run : runs) {
        QList<int> roles {ModelDataRole};
        for (int i = 0; i < properties; ++i) {
            if (run.changed[i])
                roles.append(ModelDataRole + 1 + i);
        }
        Q_EMIT dataChanged(index(run.first), index(run.last), roles);
    }
}

void GadgetListModel::markChangedProperties(int row, int index, QList<bool> &changed) const
{
    const void *stored = storedRow(row);
    const void *incoming = incomingRow(index);
    for (int i = 0; i < int(changed.size()); ++i) {
        if (changed[i])
            continue;
        if (m_derived[i]) {
            changed[i] = true;
            continue;
        }
        const Comparer &comparer = m_comparers[i];
        changed[i] = comparer.differs(comparer, stored, incoming);
    }
}

} // namespace tessaron

#include "moc_gadgetlistmodel.cpp"
