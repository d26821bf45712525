/*
 * Filters a source model down to the rows whose named role holds a given text, and keeps a count
 * property current for QML. The setters store their input, re-run the filter and then signal;
 * resolveRole() turns the role name into the number by which filterAcceptsRow() reads each row.
 */
#include "features/premium_content/researchrowfilter.h"

namespace tessaron {

ResearchRowFilter::ResearchRowFilter(QObject *parent) : QSortFilterProxyModel(parent)
{
    // A change in the source can alter the number of rows without a setter being called, so the
    // proxy's own signals also drive the count.
    connect(this, &QAbstractItemModel::rowsInserted, this, &ResearchRowFilter::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &ResearchRowFilter::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &ResearchRowFilter::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &ResearchRowFilter::countChanged);
}

void ResearchRowFilter::setSource(QAbstractItemModel *source)
{
    if (source == sourceModel())
        return;
    setSourceModel(source);
    // The same role name may have another number in the new model.
    resolveRole();
    Q_EMIT sourceChanged();
    Q_EMIT countChanged();
}

void ResearchRowFilter::setRole(const QString &role)
{
    if (role == m_role)
        return;
    m_role = role;
    resolveRole();
    Q_EMIT filterChanged();
    Q_EMIT countChanged();
}

void ResearchRowFilter::setValue(const QString &value)
{
    if (value == m_value)
        return;
    m_value = value;
    invalidateFilter();
    Q_EMIT filterChanged();
    Q_EMIT countChanged();
}

void ResearchRowFilter::resolveRole()
{
    m_roleId = -1;
    if (sourceModel()) {
        const auto names = sourceModel()->roleNames();
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            if (QString::fromUtf8(it.value()) == m_role)
                m_roleId = it.key();
        }
    }
    invalidateFilter();
}

bool ResearchRowFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // A role the source does not know lets every row through rather than hiding all.
    if (m_value.isEmpty() || m_roleId < 0)
        return true;
    return sourceModel()->index(sourceRow, 0, sourceParent).data(m_roleId).toString() == m_value;
}

QVariant ResearchRowFilter::get(int row) const
{
    // A row out of range gives an invalid index and so a null value.
    const QModelIndex source = mapToSource(index(row, 0));
    return source.isValid() ? source.data(Qt::UserRole) : QVariant();
}

} // namespace tessaron

#include "moc_researchrowfilter.cpp"
