#include "kits/desk/deskcolumnlatch.h"

#include "kits/desk/deskcolumn.h"
#include "kits/desk/desktablerows.h"

namespace tessaron {

DeskColumnLatch::DeskColumnLatch(QQuickItem *parent) : QQuickItem(parent) { }

QQmlListProperty<DeskColumn> DeskColumnLatch::columnList()
{
    return {this, nullptr, &appendColumn, &columnCount, &columnAt, &clearColumns};
}

QQmlListProperty<DeskColumn> DeskColumnLatch::shownList()
{
    return {this, nullptr, &shownCount, &shownAt};
}

void DeskColumnLatch::setRows(DeskTableRows *rows)
{
    if (rows == m_rows)
        return;
    m_rows = rows;
    m_pending = true;
    changed();
    Q_EMIT rowsChanged();
}

void DeskColumnLatch::apply()
{
    if (!m_pending)
        return;
    m_pending = false;
    if (m_rows)
        m_rows->setColumns(m_columns);
    if (m_columns == m_shown)
        return;
    m_shown = m_columns;
    Q_EMIT shownChanged();
}

void DeskColumnLatch::componentComplete()
{
    QQuickItem::componentComplete();
    apply();
    if (window())
        polish(); // the first frame ends the making
}

void DeskColumnLatch::updatePolish()
{
    m_making = false;
    apply();
}

void DeskColumnLatch::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    // Out of a window no frame comes to hand the list over.
    if (!value.window)
        apply();
    else if (m_making)
        polish();
}

void DeskColumnLatch::changed()
{
    m_pending = true;
    if (!isComponentComplete())
        return;
    // What a page sets up with the table, before its first frame, shows at once.
    if (m_making || !window())
        apply();
    else
        polish();
}

void DeskColumnLatch::appendColumn(QQmlListProperty<DeskColumn> *list, DeskColumn *column)
{
    auto *self = static_cast<DeskColumnLatch *>(list->object);
    self->m_columns.append(column);
    self->changed();
    Q_EMIT self->columnsChanged();
}

qsizetype DeskColumnLatch::columnCount(QQmlListProperty<DeskColumn> *list)
{
    return static_cast<DeskColumnLatch *>(list->object)->m_columns.size();
}

DeskColumn *DeskColumnLatch::columnAt(QQmlListProperty<DeskColumn> *list, qsizetype index)
{
    return static_cast<DeskColumnLatch *>(list->object)->m_columns.value(index);
}

void DeskColumnLatch::clearColumns(QQmlListProperty<DeskColumn> *list)
{
    auto *self = static_cast<DeskColumnLatch *>(list->object);
    self->m_columns.clear();
    self->changed();
    Q_EMIT self->columnsChanged();
}

qsizetype DeskColumnLatch::shownCount(QQmlListProperty<DeskColumn> *list)
{
    return static_cast<DeskColumnLatch *>(list->object)->m_shown.size();
}

DeskColumn *DeskColumnLatch::shownAt(QQmlListProperty<DeskColumn> *list, qsizetype index)
{
    return static_cast<DeskColumnLatch *>(list->object)->m_shown.value(index);
}

} // namespace tessaron

#include "moc_deskcolumnlatch.cpp"
