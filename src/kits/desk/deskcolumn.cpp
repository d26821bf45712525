#include "kits/desk/deskcolumn.h"

namespace tessaron {

DeskColumn::DeskColumn(QObject *parent) : QObject(parent) { }

void DeskColumn::setLabel(const QString &label)
{
    m_label = label;
    Q_EMIT columnChanged();
}

void DeskColumn::setNumeric(bool numeric)
{
    m_numeric = numeric;
    Q_EMIT columnChanged();
}

void DeskColumn::setSortRole(const QString &role)
{
    m_sortRole = role;
    Q_EMIT columnChanged();
}

void DeskColumn::setSortKey(const QJSValue &key)
{
    m_sortKey = key;
    Q_EMIT columnChanged();
}

} // namespace tessaron

#include "moc_deskcolumn.cpp"
