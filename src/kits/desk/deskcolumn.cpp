#include "kits/desk/deskcolumn.h"

namespace tessaron {

DeskColumn::DeskColumn(QObject *parent) : QObject(parent)
{
    for (const auto signal :
        {&DeskColumn::labelChanged, &DeskColumn::widthChanged, &DeskColumn::flexChanged, &DeskColumn::numericChanged,
            &DeskColumn::tooltipChanged, &DeskColumn::roleChanged, &DeskColumn::sortRoleChanged,
            &DeskColumn::sortKeyChanged, &DeskColumn::cellChanged, &DeskColumn::rowFieldsChanged,
            &DeskColumn::cellTypeChanged, &DeskColumn::cellFillsChanged, &DeskColumn::cellMakerChanged})
        connect(this, signal, this, &DeskColumn::columnChanged);
}

void DeskColumn::setLabel(const QString &label)
{
    if (label == m_label)
        return;
    m_label = label;
    Q_EMIT labelChanged();
}

void DeskColumn::setNumeric(bool numeric)
{
    if (numeric == m_numeric)
        return;
    m_numeric = numeric;
    Q_EMIT numericChanged();
}

void DeskColumn::setSortRole(const QString &role)
{
    if (role == m_sortRole)
        return;
    const bool wasSortable = isSortable();
    m_sortRole = role;
    Q_EMIT sortRoleChanged();
    if (isSortable() != wasSortable)
        Q_EMIT sortableChanged();
}

void DeskColumn::setSortKey(const QJSValue &key)
{
    if (key.strictlyEquals(m_sortKey))
        return;
    const bool wasSortable = isSortable();
    m_sortKey = key;
    Q_EMIT sortKeyChanged();
    if (isSortable() != wasSortable)
        Q_EMIT sortableChanged();
}

void DeskColumn::setRowFields(const QStringList &fields)
{
    if (m_namesRowFields && fields == m_rowFields)
        return;
    m_rowFields = fields;
    m_namesRowFields = true;
    Q_EMIT rowFieldsChanged();
}

} // namespace tessaron

#include "moc_deskcolumn.cpp"
