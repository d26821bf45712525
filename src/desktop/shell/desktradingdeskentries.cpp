/*
 * Turns a desk's items into maps that QML can read. Setting a desk moves the subscription to it,
 * and each itemsChanged leads to read(), which rebuilds the cached entries and signals only a real
 * difference. Both the entry list and the menus are made from that cache, not from the desk.
 */
#include "desktop/shell/desktradingdeskentries.h"

#include "desktop/shell/desksidebar.h"

namespace tessaron {

void DeskTradingDeskEntries::setDesk(DeskTradingDesk *desk)
{
    if (desk == m_desk)
        return;
    // Otherwise the former desk would go on triggering reads.
    disconnect(m_itemsChanged);
    m_desk = desk;
    if (desk)
        m_itemsChanged = connect(desk, &DeskTradingDesk::itemsChanged, this, &DeskTradingDeskEntries::read);
    // Read first, so that handlers of deskChanged already find the new desk's entries.
    read();
    emit deskChanged();
}

void DeskTradingDeskEntries::read()
{
    // The guarded pointer turns null when the desk is destroyed, and the next read then gives an
    // empty list.
    QList<DeskTradingDeskEntry> entries
        = m_desk ? deskTradingDeskEntries(m_desk->items()) : QList<DeskTradingDeskEntry>();
    // Signalling an equal list would make QML views rebuild their delegates for nothing.
    if (entries == m_entries)
        return;
    m_entries = std::move(entries);
    emit entriesChanged();
}

QVariantList DeskTradingDeskEntries::entries() const
{
    QVariantList list;
    for (const DeskTradingDeskEntry &e : m_entries) {
        list.append(QVariantMap {{QStringLiteral("title"), e.title}, {QStringLiteral("destinationId"), e.destinationId},
            {QStringLiteral("icon"), e.icon}, {QStringLiteral("heavy"), e.heavyIcon},
            {QStringLiteral("image"), deskSidebarImage(e.svg)}, {QStringLiteral("fixed"), e.fixed}});
    }
    return list;
}

QVariantList DeskTradingDeskEntries::menu(const QString &title) const
{
    QVariantList list;
    const auto entry = std::find_if(
        m_entries.cbegin(), m_entries.cend(), [&](const DeskTradingDeskEntry &e) { return e.title == title; });
    if (entry == m_entries.cend())
        return list;
    for (const DeskSidebarMenuEntry &row : deskTradingDeskMenu(*entry)) {
        list.append(QVariantMap {{QStringLiteral("label"), row.label}, {QStringLiteral("icon"), row.icon},
            {QStringLiteral("action"), row.action}, {QStringLiteral("destructive"), row.destructive}});
    }
    return list;
}

} // namespace tessaron

#include "moc_desktradingdeskentries.cpp"
