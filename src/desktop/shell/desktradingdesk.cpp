/*
 * Builds the sidebar's Trading Desk group from fixed tools followed by pinned ones.
 * deskTradingDeskEntries() joins each tool to a destination, and deskTradingDeskMenu() shapes the
 * context menu by whether the entry is fixed. Titles are the keys throughout, so the spellings in
 * the fixed list and in the destination map must stay identical.
 */
#include "desktop/shell/desktradingdesk.h"

#include "desktop/shell/desknavigation.h"

namespace tessaron {

namespace {

// Both texts must be Latin-1; subtitle and keywords stay empty.
DeskTool fixedTool(const char *title, const char *icon)
{
    DeskTool tool;
    tool.title = QString::fromLatin1(title);
    tool.icon = QString::fromLatin1(icon);
    tool.section = ServiceSection::tradingDesk;
    return tool;
}

} // namespace

const QList<DeskTool> &deskTradingDeskFixedItems()
{
    static const QList<DeskTool> fixed {fixedTool("Portfolio", "briefcase-business"), fixedTool("Watchlist", "eye"),
        fixedTool("Trade Notes", "notebook-pen"), fixedTool("Stock Alerts", "bell-dot")};
    return fixed;
}

bool deskTradingDeskIsFixed(QStringView title)
{
    const QList<DeskTool> &fixed = deskTradingDeskFixedItems();
    // The comparison is exact, letter case included: "portfolio" is not a fixed title.
    return std::any_of(fixed.cbegin(), fixed.cend(), [&](const DeskTool &tool) { return tool.title == title; });
}

DeskTradingDeskList::DeskTradingDeskList(QList<DeskTool> pinned, QObject *parent)
    : DeskTradingDesk(parent), m_pinned(std::move(pinned))
{
}

QList<DeskTool> DeskTradingDeskList::items() const
{
    return deskTradingDeskFixedItems() + m_pinned;
}

void DeskTradingDeskList::togglePin(const QString &title)
{
    const auto pinned
        = std::find_if(m_pinned.cbegin(), m_pinned.cend(), [&](const DeskTool &tool) { return tool.title == title; });
    // A fixed or unknown title changes nothing and emits nothing.
    if (deskTradingDeskIsFixed(title) || pinned == m_pinned.cend())
        return;
    m_pinned.erase(pinned);
    emit itemsChanged();
}

void DeskTradingDeskList::setPinned(QList<DeskTool> pinned)
{
    m_pinned = std::move(pinned);
    // Emitted even for an equal list; DeskTradingDeskEntries compares before it passes a change
    // on.
    emit itemsChanged();
}

QString deskTradingDeskDestinationId(QStringView title)
{
    // "Smart Trade Journal" is not among the fixed items: when pinned it opens a destination yet
    // can still be removed.
    static const std::pair<QLatin1String, QLatin1String> map[] = {
        {QLatin1String("Portfolio"), QLatin1String("portfolio")},
        {QLatin1String("Watchlist"), QLatin1String("watchlist")},
        {QLatin1String("Trade Notes"), QLatin1String("notes")},
        {QLatin1String("Stock Alerts"), QLatin1String("alerts")},
        {QLatin1String("Smart Trade Journal"), QLatin1String("journal")},
    };
    for (const auto &[itemTitle, id] : map) {
        if (itemTitle == title)
            return id;
    }
    return {};
}

QList<DeskTradingDeskEntry> deskTradingDeskEntries(const QList<DeskTool> &items)
{
    QList<DeskTradingDeskEntry> entries;
    entries.reserve(items.size());
    for (const DeskTool &item : items) {
        DeskTradingDeskEntry entry;
        entry.title = item.title;
        entry.icon = item.icon;
        entry.fixed = deskTradingDeskIsFixed(item.title);
        // The destination supplies id and look, but the label stays the tool's title: "Trade
        // Notes" keeps its name while taking the look of "notes". Without a destination the id
        // stays empty, so isActive() is false.
        if (const DeskDestination *d = deskDestination(deskTradingDeskDestinationId(item.title))) {
            entry.destinationId = d->id;
            entry.icon = d->icon;
            entry.heavyIcon = d->heavyIcon;
            entry.svg = d->svg;
        }
        entries.append(entry);
    }
    return entries;
}

QList<DeskSidebarMenuEntry> deskTradingDeskMenu(const DeskTradingDeskEntry &entry)
{
    QList<DeskSidebarMenuEntry> menu {
        {QStringLiteral("Open"), QStringLiteral("arrow-up-right"), QStringLiteral("open")}};
    // The last value marks the row as destructive. A pinned entry gets four rows with the divider,
    // a fixed one three.
    if (!entry.fixed)
        menu.append({QStringLiteral("Remove from desk"), QStringLiteral("pin-off"), QStringLiteral("remove"), true});
    menu.append(DeskSidebarMenuEntry());
    menu.append({QStringLiteral("Edit Trading Desk"), QStringLiteral("settings-2"), QStringLiteral("edit")});
    return menu;
}

} // namespace tessaron

#include "moc_desktradingdesk.cpp"
