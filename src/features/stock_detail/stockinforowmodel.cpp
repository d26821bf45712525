/*
 * Serves a stored list of maps to QML, one role per map key. setRows is the way in: sameLabels
 * decides between a full model reset and dataChanged for the rows that differ. Afterwards
 * rowCount, data and roleNames answer from the stored list and the shared key table.
 */
#include "features/stock_detail/stockinforowmodel.h"

namespace tessaron {

namespace {

// A key's position fixes its role number: label is Qt::UserRole + 1 and locked is Qt::UserRole +
// 6. data and roleNames both rely on this order.
const QList<QByteArray> roleKeys {"label", "value", "shade", "tone", "toned", "locked"};

} // namespace

StockInfoRowModel::StockInfoRowModel(QObject *parent) : QAbstractListModel(parent) { }

StockInfoRowModel::~StockInfoRowModel() = default;

bool StockInfoRowModel::sameLabels(const QVariantList &rows) const
{
    if (rows.size() != m_rows.size())
        return false;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i].toMap().value(QStringLiteral("label")) != m_rows[i].toMap().value(QStringLiteral("label")))
            return false;
    }
    return true;
}

void StockInfoRowModel::setRows(const QVariantList &rows)
{
    if (!sameLabels(rows)) {
        const bool counted = rows.size() != m_rows.size();
        beginResetModel();
        m_rows = rows;
        endResetModel();
        if (counted)
            Q_EMIT countChanged();
        return;
    }
    // Both lists have the same length here, so one index serves both. Equal rows are skipped, and
    // two empty lists emit nothing.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i] == m_rows[i])
            continue;
        m_rows[i] = rows[i];
        const QModelIndex at = index(int(i));
        Q_EMIT dataChanged(at, at);
    }
}

int StockInfoRowModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant StockInfoRowModel::data(const QModelIndex &index, int role) const
{
    const int key = role - Qt::UserRole - 1;
    if (!index.isValid() || index.row() >= m_rows.size() || key < 0 || key >= roleKeys.size())
        return {};
    return m_rows[index.row()].toMap().value(QString::fromLatin1(roleKeys[key]));
}

QHash<int, QByteArray> StockInfoRowModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < roleKeys.size(); ++i)
        names.insert(Qt::UserRole + 1 + i, roleKeys[i]);
    return names;
}

} // namespace tessaron

#include "moc_stockinforowmodel.cpp"
