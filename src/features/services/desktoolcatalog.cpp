/*
 * Arranges the service catalogue for the desktop tools pages: sections with their items, search
 * results, a picker for pinning, and the tile grid. The free functions work on typed items and
 * categories, and the DeskToolCatalog methods turn their results into variant maps and lists for
 * QML. The table in deskToolCategories() sets the order of the sections throughout. No pins are
 * stored here: callers pass the pinned titles each time, and they are resolved against the addable
 * services.
 */
#include "features/services/desktoolcatalog.h"

#include "features/services/servicesqml.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

using S = ServiceSection;

// The switch names each section and has no default label, so a compiler that checks enum switches
// can point at one added later. Featured, or a number outside the enum, falls through to the
// featured list.
const QList<ServiceItem> &catalogueListOf(ServiceSection section)
{
    switch (section) {
    case S::tradingDesk: return ServicesData::tradingDesk();
    case S::unlockedPremium: return ServicesData::unlockedPremium();
    case S::premium: return ServicesData::premium();
    case S::stockScanner: return ServicesData::stockScanner();
    case S::premiumPlus: return ServicesData::premiumPlus();
    case S::tradeTools: return ServicesData::tradeTools();
    case S::liveMarketData: return ServicesData::liveMarketData();
    case S::information: return ServicesData::information();
    case S::learnAndGrow: return ServicesData::learnAndGrow();
    case S::featured: break;
    }
    return ServicesData::featured();
}

QVariantList toolItemMaps(const QList<ServiceItem> &items)
{
    QVariantList list;
    list.reserve(items.size());
    for (const ServiceItem &item : items)
        list.append(ServicesCatalogue::itemMap(item));
    return list;
}

// The section goes out as a plain int, the same number that DeskToolCatalog::category() takes
// back.
QVariantMap toolCategoryMap(const DeskToolCategory &category)
{
    return {{QStringLiteral("section"), int(category.section)}, {QStringLiteral("title"), category.title},
        {QStringLiteral("icon"), category.icon}, {QStringLiteral("picture"), category.picture}};
}

QVariantList toolGroupMaps(const QList<std::pair<DeskToolCategory, QList<ServiceItem>>> &groups)
{
    QVariantList list;
    for (const auto &[category, items] : groups) {
        QVariantMap map = toolCategoryMap(category);
        map.insert(QStringLiteral("items"), toolItemMaps(items));
        list.append(map);
    }
    return list;
}

// The fixed trading desk tools come first, then the pinned ones in the order of their titles.
// pinnedTools() cuts the fixed ones off by count, so they must stay in front.
QList<ServiceItem> pinnedDeskTools(const QStringList &pinned)
{
    QList<ServiceItem> tools = ServicesData::tradingDesk();
    const QList<ServiceItem> addable = ServicesData::addableServices();
    for (const QString &title : pinned) {
        const auto found = std::find_if(
            addable.cbegin(), addable.cend(), [&](const ServiceItem &item) { return item.title == title; });
        // A title that no addable service carries is dropped without notice, so a stale pin leaves
        // no empty tile.
        if (found != addable.cend())
            tools.append(*found);
    }
    return tools;
}

} // namespace

// Featured has no row here on purpose of lookup: deskCategoryFor() then falls back to "More Tools"
// for it, and code that walks this table leaves featured items out unless it adds that category
// itself.
const QList<DeskToolCategory> &deskToolCategories()
{
    static const QList<DeskToolCategory> table {
        {S::tradingDesk, QStringLiteral("Your Trading Desk"), QStringLiteral("briefcase-business"), {}},
        {S::unlockedPremium, QStringLiteral("Unlocked Premium"), QStringLiteral("lock-open"), {}},
        {S::premium, QStringLiteral("Smart Money Tracker"), QStringLiteral("landmark"), {}},
        {S::stockScanner, QStringLiteral("Stock Scanner"), QStringLiteral("scan-search"), {}},
        {S::premiumPlus, QStringLiteral("Trade Lab"), QStringLiteral("flask-conical"), {}},
        {S::tradeTools, QStringLiteral("Trade Tools"), QStringLiteral("calculator"),
            QString::fromLatin1(deskTradeToolsPicture)},
        {S::liveMarketData, QStringLiteral("Live Market Data"), QStringLiteral("activity"), {}},
        {S::information, QStringLiteral("Information"), QStringLiteral("info"), {}},
        {S::learnAndGrow, QStringLiteral("Learn & Grow"), QStringLiteral("graduation-cap"), {}},
    };
    return table;
}

DeskToolCategory deskCategoryFor(ServiceSection section)
{
    for (const DeskToolCategory &category : deskToolCategories()) {
        if (category.section == section)
            return category;
    }
    return {S::featured, QStringLiteral("More Tools"), QStringLiteral("sparkles"), {}};
}

// For the trading desk the passed list is returned as it is, so it must already hold the fixed
// tools as well as the pinned ones. Other sections ignore it.
QList<ServiceItem> deskCategoryItems(ServiceSection section, const QList<ServiceItem> &pinnedDeskTools)
{
    return section == S::tradingDesk ? pinnedDeskTools : catalogueListOf(section);
}

DeskToolGrid deskToolGrid(double paneWidth)
{
    // A pane narrower than 56 counts as no space instead of a negative width.
    const double available = std::max(0.0, paneWidth - 56);
    // n columns need n - 1 gaps of 12, so one gap is added to the space before dividing by a step
    // of 120, a 108 tile and its gap. A pane of 800 leaves 744, and 756 / 120 gives 6 columns.
    const int columns = std::clamp(int(std::floor((available + 12) / 120)), 2, 10);
    const double gaps = (columns - 1) * 12.0;
    // Six columns in 744 have 60 of gaps, so a tile is 684 / 6 = 114 and the grid fills the 744.
    // At the limits the width no longer matches the space: a pane of 1500 gets 10 tiles of 120 and
    // a grid of 1308 out of 1444, while a pane of 200 keeps two tiles of 86.4 and a grid of 184.8
    // out of 144.
    const double tile = std::clamp((available - gaps) / columns, 86.4, 120.0);
    return {columns, tile, columns * tile + gaps};
}

QList<std::pair<DeskToolCategory, QList<ServiceItem>>> deskToolSearchGroups(const QString &query)
{
    const QList<ServiceItem> found = ServicesData::searchServices(query.trimmed());
    QList<std::pair<DeskToolCategory, QList<ServiceItem>>> groups;
    QList<DeskToolCategory> order = deskToolCategories();
    // The table has no featured row, so without this last group a found featured item would be
    // missing from the results.
    order.append(deskCategoryFor(S::featured));
    for (const DeskToolCategory &category : order) {
        QList<ServiceItem> items;
        for (const ServiceItem &item : found) {
            if (item.section == category.section)
                items.append(item);
        }
        if (!items.isEmpty())
            groups.append({category, items});
    }
    return groups;
}

QList<std::pair<DeskToolCategory, QList<ServiceItem>>> deskToolPickGroups(const QString &query)
{
    const QString q = query.trimmed().toLower();
    const QList<ServiceItem> addable = ServicesData::addableServices();
    QList<std::pair<DeskToolCategory, QList<ServiceItem>>> groups;
    for (const DeskToolCategory &category : deskToolCategories()) {
        // The trading desk's own tools are fixed, so they are not offered for pinning.
        if (category.section == S::tradingDesk)
            continue;
        QSet<QString> seen;
        QList<ServiceItem> items;
        for (const ServiceItem &item : addable) {
            if (item.section != category.section || seen.contains(item.title))
                continue;
            // Noted before the search test, so the first item of a title decides: when it does not
            // match the query, a later one with the same title stays hidden too. The set starts
            // empty for each category, so a title may still appear under two of them.
            seen.insert(item.title);
            if (q.isEmpty() || item.matchesSearch(q))
                items.append(item);
        }
        if (!items.isEmpty())
            groups.append({category, items});
    }
    return groups;
}

QVariantList DeskToolCatalog::categories(const QStringList &pinned) const
{
    const QList<ServiceItem> desk = pinnedDeskTools(pinned);
    QVariantList list;
    for (const DeskToolCategory &category : deskToolCategories()) {
        const QList<ServiceItem> items = deskCategoryItems(category.section, desk);
        QVariantMap map = toolCategoryMap(category);
        map.insert(QStringLiteral("items"), toolItemMaps(items));
        // Counts this section alone. A tool pinned to the desk and listed in its own section adds
        // to both counts, so their sum can exceed totalTools().
        map.insert(QStringLiteral("count"), int(items.size()));
        list.append(map);
    }
    return list;
}

QVariantMap DeskToolCatalog::category(int section) const
{
    // Checked before the cast to the enum. A number outside the range, such as -1, gets the "More
    // Tools" category. The upper bound is learnAndGrow, so a section numbered after it would also
    // read as "More Tools" until the bound moves.
    const bool known = section >= 0 && section <= int(S::learnAndGrow);
    return toolCategoryMap(deskCategoryFor(known ? ServiceSection(section) : S::featured));
}

int DeskToolCatalog::totalTools(const QStringList &pinned) const
{
    const QList<ServiceItem> desk = pinnedDeskTools(pinned);
    // Collected by title, so a tool that is both pinned and listed in its section counts once.
    QSet<QString> titles;
    for (const DeskToolCategory &category : deskToolCategories()) {
        for (const ServiceItem &item : deskCategoryItems(category.section, desk))
            titles.insert(item.title);
    }
    return int(titles.size());
}

QVariantMap DeskToolCatalog::grid(double paneWidth) const
{
    const DeskToolGrid g = deskToolGrid(paneWidth);
    return {
        {QStringLiteral("columns"), g.columns}, {QStringLiteral("tile"), g.tile}, {QStringLiteral("width"), g.width}};
}

QVariantList DeskToolCatalog::searchGroups(const QString &query) const
{
    return toolGroupMaps(deskToolSearchGroups(query));
}

QVariantList DeskToolCatalog::pickGroups(const QString &query) const
{
    return toolGroupMaps(deskToolPickGroups(query));
}

QVariantList DeskToolCatalog::pinnedTools(const QStringList &pinned) const
{
    QList<ServiceItem> tools = pinnedDeskTools(pinned);
    // What remains is the pinned tools that were found, in pinned order.
    tools.remove(0, ServicesData::tradingDesk().size());
    return toolItemMaps(tools);
}

QVariantList DeskToolCatalog::fixedTools() const
{
    return toolItemMaps(ServicesData::tradingDesk());
}

} // namespace tessaron

#include "moc_desktoolcatalog.cpp"
