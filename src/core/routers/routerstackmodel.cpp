/*
 * Mirrors the router's stack as a flat list model, holding its own copy of the entries. The router
 * changes its own stack first and then calls reset(), pushed(), popped() or replacedTop(), which
 * announce the same change to views. Views read a row by role or as a property map, and page URLs
 * are looked up in the router's registry at each read. Entry ids let a view work out through
 * keptCount() which of its pages can stay.
 */
#include "core/routers/routerstackmodel.h"

#include "core/base/redact.h"
#include "core/routers/pageregistry.h"
#include "core/routers/router.h"

namespace tessaron {

RouterStackModel::RouterStackModel(Router *router) : QAbstractListModel(router), m_router(router) { }

// A valid parent is a row, and rows of a flat list have no children.
int RouterStackModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant RouterStackModel::data(const QModelIndex &index, int role) const
{
    // Rejects rows out of range, so the at() below cannot go past the end.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const RouterEntry &entry = m_entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case PageNameRole: return entry.pageName;
    case EntryIdRole: return entry.id;
    case LocationRole: return entry.location;
    case DisplayLocationRole: return redactSecrets(entry.location);
    case PathRole: return entry.path;
    case RouteNameRole: return entry.routeName();
    case PageArgumentsRole: return entry.pageArguments;
    case PageUrlRole: return m_router->pages().url(entry.pageName);
    case FramedRole: return entry.framed;
    case OwnPageRole: return entry.ownPage;
    case ErrorRole: return entry.isError();
    default: return {};
    }
}

QHash<int, QByteArray> RouterStackModel::roleNames() const
{
    return {{EntryIdRole, "entryId"}, {LocationRole, "location"}, {DisplayLocationRole, "displayLocation"},
        {PathRole, "path"}, {RouteNameRole, "routeName"}, {PageNameRole, "pageName"},
        {PageArgumentsRole, "pageArguments"}, {PageUrlRole, "pageUrl"}, {FramedRole, "framed"},
        {OwnPageRole, "ownPage"}, {ErrorRole, "isError"}};
}

QVariantMap RouterStackModel::get(int row) const
{
    QVariantMap map;
    if (row < 0 || row >= count())
        return map;
    // Keys are the role names as QML sees them, and values come from data(), so both ways of
    // reading a row agree.
    const QHash<int, QByteArray> roles = roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        map.insert(QString::fromLatin1(it.value()), data(index(row), it.key()));
    return map;
}

QVariantMap RouterStackModel::pageProperties(const RouterEntry &entry) const
{
    return {{QStringLiteral("router"), QVariant::fromValue(static_cast<QObject *>(m_router))},
        {QStringLiteral("location"), entry.location},
        {QStringLiteral("displayLocation"), redactSecrets(entry.location)},
        {QStringLiteral("pageName"), entry.pageName}, {QStringLiteral("pageArguments"), entry.pageArguments}};
}

QVariantMap RouterStackModel::hostProperties(int row) const
{
    if (row < 0 || row >= count())
        return {};
    const RouterEntry &entry = m_entries.at(row);
    // The placeholder stands in for a page nobody has added yet: it shows the
    // page's name and location and takes none of its arguments.
    const bool registered = m_router->pages().contains(entry.pageName);
    // For an unregistered page only this entry's direct arguments are emptied; the offered values
    // in pageProperties still carry them.
    return {{QStringLiteral("entryId"), entry.id}, {QStringLiteral("source"), m_router->pages().url(entry.pageName)},
        {QStringLiteral("pageName"), entry.pageName},
        {QStringLiteral("pageArguments"), registered ? entry.pageArguments : QVariantMap()},
        {QStringLiteral("pageProperties"), pageProperties(entry)}, {QStringLiteral("framed"), entry.framed},
        {QStringLiteral("path"), entry.path}, {QStringLiteral("ownPage"), entry.ownPage}};
}

// Compares from the bottom and stops at the first difference: shown ids 1, 2, 3 against rows 1, 2,
// 4 give 2, so pages from row 2 on are rebuilt. After go() the new entry has a fresh id and the
// count is 0. Ids start at 1, so a value that does not convert to a number, read as 0, never
// matches.
int RouterStackModel::keptCount(const QVariantList &shownIds) const
{
    int kept = 0;
    while (kept < shownIds.size() && kept < count() && shownIds.at(kept).toInt() == m_entries.at(kept).id)
        ++kept;
    return kept;
}

void RouterStackModel::reset(const QList<RouterEntry> &entries)
{
    beginResetModel();
    m_entries = entries;
    endResetModel();
    Q_EMIT countChanged();
}

void RouterStackModel::pushed(const RouterEntry &entry)
{
    // Must come before the append, while count() is still the new row's index: with two rows, row
    // 2 is announced.
    beginInsertRows({}, count(), count());
    m_entries.append(entry);
    endInsertRows();
    Q_EMIT countChanged();
}

void RouterStackModel::popped()
{
    if (m_entries.isEmpty())
        return;
    beginRemoveRows({}, count() - 1, count() - 1);
    m_entries.removeLast();
    endRemoveRows();
    Q_EMIT countChanged();
}

void RouterStackModel::replacedTop(const RouterEntry &entry)
{
    if (m_entries.isEmpty())
        return pushed(entry);
    // The row stays in place and the count is unchanged, so countChanged is not emitted. The new
    // id still makes keptCount() stop at this row.
    m_entries.last() = entry;
    const QModelIndex top = index(count() - 1);
    // Without a list of roles the signal means that all of them may have changed.
    Q_EMIT dataChanged(top, top);
}

} // namespace tessaron

#include "moc_routerstackmodel.cpp"
