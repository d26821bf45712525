/*
 * Serves a plain list to QML views, with data() relying on the bounds check in get() and each new
 * list resetting the model.
 */
#include "features/discovery/discolistmodel.h"

namespace tessaron {

int DiscoListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant DiscoListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::UserRole || !index.isValid())
        return {};
    return get(index.row());
}

QHash<int, QByteArray> DiscoListModel::roleNames() const
{
    return {{Qt::UserRole, QByteArrayLiteral("modelData")}};
}

void DiscoListModel::setRows(const QVariantList &rows)
{
    beginResetModel();
    // The swap must lie between the two reset calls, since views discard their old indexes there.
    m_rows = rows;
    endResetModel();
    Q_EMIT rowsChanged();
}

QVariant DiscoListModel::get(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows[row] : QVariant();
}

} // namespace tessaron

#include "moc_discolistmodel.cpp"
