/*
 * Filters a source model by a text query and finds rows by key, among the shown rows and the
 * hidden ones. resolveRoles turns the role names set from outside into ids, and runs again when a
 * name or the source model changes or the source resets; the filter and the key look-ups use those
 * ids. The filter compares against m_needle, the trimmed lower-case form of the query.
 * countChanged serves both count and total, so it follows changes of the proxy and of its source.
 */
#include "features/smart_money/smtoolrows.h"

#include "features/smart_money/smstocks.h"

#include <QVariantMap>

namespace tessaron {

SmToolRows::SmToolRows(QObject *parent) : QSortFilterProxyModel(parent)
{
    const auto counted = [this] { Q_EMIT countChanged(); };
    connect(this, &QAbstractItemModel::rowsInserted, this, counted);
    connect(this, &QAbstractItemModel::rowsRemoved, this, counted);
    connect(this, &QAbstractItemModel::modelReset, this, counted);
    connect(this, &QAbstractItemModel::layoutChanged, this, counted);
    connect(this, &QSortFilterProxyModel::sourceModelChanged, this, [this] {
        resolveRoles();
        if (sourceModel()) {
            // A source whose roles are known only once rows arrive.
            connect(sourceModel(), &QAbstractItemModel::modelReset, this, &SmToolRows::resolveRoles);
            // A source row the query hides changes total without any row signal from the proxy, so
            // the source's own inserts and removals are heard too.
            connect(sourceModel(), &QAbstractItemModel::rowsInserted, this, [this] { Q_EMIT countChanged(); });
            connect(sourceModel(), &QAbstractItemModel::rowsRemoved, this, [this] { Q_EMIT countChanged(); });
        }
        Q_EMIT countChanged();
    });
}

void SmToolRows::setQuery(const QString &query)
{
    if (m_query == query)
        return;
    m_query = query;
    const QString needle = query.trimmed().toLower();
    Q_EMIT queryChanged();
    // Going from "nabil" to "Nabil " changes the query text but not the needle, so the rows need
    // no new filtering.
    if (needle == m_needle)
        return;
    m_needle = needle;
    invalidateRowsFilter();
    Q_EMIT countChanged();
}

void SmToolRows::setSearchRoles(const QStringList &roles)
{
    if (m_searchRoles == roles)
        return;
    m_searchRoles = roles;
    resolveRoles();
    Q_EMIT searchRolesChanged();
}

void SmToolRows::setKeyRole(const QString &role)
{
    if (m_keyRole == role)
        return;
    m_keyRole = role;
    resolveRoles();
    Q_EMIT keyRoleChanged();
}

void SmToolRows::setSymbolRole(const QString &role)
{
    if (m_symbolRole == role)
        return;
    m_symbolRole = role;
    resolveRoles();
    Q_EMIT symbolRoleChanged();
}

SmStocksBySymbol *SmToolRows::companyNames() const
{
    return m_companyNames;
}

void SmToolRows::setCompanyNames(SmStocksBySymbol *names)
{
    if (m_companyNames == names)
        return;
    // Without this the former map would go on refiltering the rows at each of its changes.
    if (m_companyNames)
        disconnect(m_companyNames, nullptr, this, nullptr);
    m_companyNames = names;
    if (names) {
        connect(names, &SmStocksBySymbol::changed, this, [this] {
            // With a blank query every row is shown whatever the company names are, so live
            // updates cost no filtering.
            if (!m_needle.isEmpty()) {
                invalidateRowsFilter();
                Q_EMIT countChanged();
            }
        });
    }
    invalidateRowsFilter();
    Q_EMIT countChanged();
    Q_EMIT companyNamesChanged();
}

// Ids fall back to -1 when there is no source or it lacks the role, which the look-ups read as no
// key and the filter as no company name search.
void SmToolRows::resolveRoles()
{
    m_searchRoleIds.clear();
    m_keyRoleId = -1;
    m_symbolRoleId = -1;
    if (const auto *source = sourceModel()) {
        const auto names = source->roleNames();
        for (const QString &role : std::as_const(m_searchRoles)) {
            // roleNames maps ids to names, so key() searches it backwards; a search role the
            // source lacks is left out.
            const int id = names.key(role.toUtf8(), -1);
            if (id >= 0)
                m_searchRoleIds.append(id);
        }
        m_keyRoleId = names.key(m_keyRole.toUtf8(), -1);
        m_symbolRoleId = names.key(m_symbolRole.toUtf8(), -1);
    }
    invalidateRowsFilter();
    Q_EMIT countChanged();
}

bool SmToolRows::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_needle.isEmpty())
        return true;
    const auto *source = sourceModel();
    const QModelIndex index = source->index(sourceRow, 0, sourceParent);
    for (const int role : m_searchRoleIds) {
        if (source->data(index, role).toString().toLower().contains(m_needle))
            return true;
    }
    // Reached only when no search role held the needle. A symbol missing from the stock map leaves
    // the row hidden.
    if (m_companyNames && m_symbolRoleId >= 0) {
        const auto *stock = m_companyNames->find(source->data(index, m_symbolRoleId).toString());
        return stock && stock->companyName.toLower().contains(m_needle);
    }
    return false;
}

QString SmToolRows::keyAt(int row) const
{
    if (row < 0 || row >= rowCount() || m_keyRoleId < 0)
        return {};
    return data(index(row, 0), m_keyRoleId).toString();
}

// Walks the shown rows and compares keys as text, so a numeric key matches its digits; the first
// match wins.
int SmToolRows::indexOfKey(const QString &key) const
{
    if (m_keyRoleId < 0)
        return -1;
    for (int row = 0, rows = rowCount(); row < rows; ++row) {
        if (data(index(row, 0), m_keyRoleId).toString() == key)
            return row;
    }
    return -1;
}

// Searches the source and not the proxy, which is how rowOfKey reaches a row the query hides. The
// result is a source row number and must not be used as a shown one.
int SmToolRows::sourceRowOfKey(const QString &key) const
{
    const auto *source = sourceModel();
    if (!source || m_keyRoleId < 0)
        return -1;
    for (int row = 0, rows = source->rowCount(); row < rows; ++row) {
        if (source->data(source->index(row, 0), m_keyRoleId).toString() == key)
            return row;
    }
    return -1;
}

QVariant SmToolRows::sourceRow(int row) const
{
    const auto *source = sourceModel();
    if (!source || row < 0 || row >= source->rowCount())
        return {};
    const QModelIndex index = source->index(row, 0);
    const auto names = source->roleNames();
    // A model with a modelData role hands over its whole item; for others the roles are gathered
    // into a map by name.
    const int whole = names.key(QByteArrayLiteral("modelData"), -1);
    if (whole >= 0)
        return source->data(index, whole);
    QVariantMap map;
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        map.insert(QString::fromUtf8(it.value()), source->data(index, it.key()));
    return map;
}

QVariant SmToolRows::rowAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    // Shown and source numbers differ once rows are hidden: the first shown row may be the fifth
    // of the source.
    return sourceRow(mapToSource(index(row, 0)).row());
}

QVariant SmToolRows::rowOfKey(const QString &key) const
{
    const int shown = indexOfKey(key);
    if (shown >= 0)
        return rowAt(shown);
    // A key found nowhere arrives as -1, which sourceRow answers with an empty variant.
    return sourceRow(sourceRowOfKey(key));
}

} // namespace tessaron

#include "moc_smtoolrows.cpp"
