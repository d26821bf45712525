/*
 * Serves a list of values to views as a flat Qt model with a single role.
 */
#include "kits/desk/desklistrows.h"

namespace tessaron {

void DeskListRows::setRows(const QVariantList &rows)
{
    // The swap must stay between these two calls, so that views drop their old indexes and read
    // the new count.
    beginResetModel();
    m_rows = rows;
    endResetModel();
    Q_EMIT rowsChanged();
}

int DeskListRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant DeskListRows::data(const QModelIndex &index, int role) const
{
    if (role != Qt::UserRole || !index.isValid() || index.row() >= m_rows.size())
        return {};
    return m_rows.at(index.row());
}

QHash<int, QByteArray> DeskListRows::roleNames() const
{
    return {{Qt::UserRole, QByteArrayLiteral("modelData")}};
}

} // namespace tessaron

#include "moc_desklistrows.cpp"
