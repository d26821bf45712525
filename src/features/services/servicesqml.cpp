/*
 * Turns catalogue entries into maps that QML can read and opens a tool when QML names it. The
 * title is the key between the two: the maps carry no location or page, so QML hands the title
 * back and the entry is looked up again among the searchable ones. The opener then resolves that
 * entry to a location or a page and starts the router's push detached, so its caller does not wait
 * for the navigation.
 */
#include "features/services/servicesqml.h"

#include "core/base/detached.h"
#include "core/routers/pageregistry.h"
#include "core/routers/router.h"
#include "features/portfolio_switch/portfoliostylestore.h"
#include "features/services/servicecatalogue.h"
#include "features/services/tradingdesk.h"

#include <QVariantMap>

#include <cmath>

namespace tessaron {

namespace {

QVariantList itemMaps(const QList<ServiceItem> &items)
{
    QVariantList list;
    list.reserve(items.size());
    for (const ServiceItem &item : items)
        list.append(ServicesCatalogue::itemMap(item));
    return list;
}

// Gives back a copy because the list searched is a temporary that ends with the loop. Titles must
// match exactly, case included.
std::optional<ServiceItem> searchableByTitle(const QString &title)
{
    for (const ServiceItem &item : ServicesData::allSearchableServices()) {
        if (item.title == title)
            return item;
    }
    return std::nullopt;
}

} // namespace

int serviceGridColumns(double windowWidth)
{
    // Rounding comes before the limits: 500 / 96 is about 5.2 and gives 5, 320 gives 3 and is
    // raised to 4, 1000 gives 10 and is cut to 8.
    const long columns = std::lround(windowWidth / 96.0);
    return int(std::clamp(columns, 4L, 8L));
}

QString serviceResultCountText(int count)
{
    return QString::number(count) + QStringLiteral(" result") + (count == 1 ? QString() : QStringLiteral("s"));
}

QVariantMap ServicesCatalogue::itemMap(const ServiceItem &item)
{
    return {{QStringLiteral("title"), item.title}, {QStringLiteral("icon"), item.icon},
        {QStringLiteral("svgIcon"), item.svgIcon}, {QStringLiteral("description"), item.description},
        {QStringLiteral("featureKey"), item.featureKey},
        {QStringLiteral("liveCapable"), ServicesData::isLiveCapable(item.featureKey)}};
}

QVariantList ServicesCatalogue::hubSections() const
{
    struct Section {
        const char *title;
        const char *subtitle;
        // The catalogue's lists are never rebuilt, so a reference avoids copying each one.
        const QList<ServiceItem> &items;
        bool liveByKey;
    };
    // The order here is the order QML receives. Titles are spelled out and not taken from
    // serviceSectionLabel(), so a renamed section must be changed in both places. Trade Tools
    // alone turns liveByKey off, although its item maps still carry liveCapable.
    const Section sections[] = {
        {"Unlocked Premium", "", ServicesData::unlockedPremium(), true},
        {"Smart Money Tracker", "", ServicesData::premium(), true},
        {"Stock Scanner", "Built for active traders to filter, analyze, and identify stocks with confidence",
            ServicesData::stockScanner(), true},
        {"Trade Lab", "", ServicesData::premiumPlus(), true},
        {"Trade Tools", "", ServicesData::tradeTools(), false},
        {"Live Market Data", "", ServicesData::liveMarketData(), true},
        {"Information", "", ServicesData::information(), true},
    };
    QVariantList list;
    for (const Section &s : sections) {
        list.append(QVariantMap {{QStringLiteral("title"), QString::fromLatin1(s.title)},
            {QStringLiteral("subtitle"), QString::fromLatin1(s.subtitle)}, {QStringLiteral("items"), itemMaps(s.items)},
            {QStringLiteral("liveByKey"), s.liveByKey}});
    }
    return list;
}

QVariantList ServicesCatalogue::search(const QString &query) const
{
    return itemMaps(ServicesData::searchServices(query));
}

QVariantList ServicesCatalogue::firstMatches(const QString &query, int limit) const
{
    return itemMaps(ServicesData::firstMatchingServices(query, limit));
}

QVariantList ServicesCatalogue::randomPick(int count) const
{
    return itemMaps(ServicesData::randomServices(count));
}

QVariantList ServicesCatalogue::deskItems(const QStringList &titles) const
{
    QVariantList list = itemMaps(ServicesData::tradingDesk());
    // Fetched once before the loop, since each call returns a whole list by value.
    const QList<ServiceItem> addable = ServicesData::addableServices();
    for (const QString &title : titles) {
        const auto found = std::find_if(
            addable.cbegin(), addable.cend(), [&](const ServiceItem &item) { return item.title == title; });
        // A title with no addable entry is skipped silently, so the result can be shorter than the
        // fixed tools plus `titles`; the order of `titles` is kept.
        if (found != addable.cend())
            list.append(itemMap(*found));
    }
    return list;
}

QVariantList ServicesCatalogue::addableGroups() const
{
    QVariantList list;
    for (const auto &[label, items] : ServicesData::addableServicesBySection())
        list.append(QVariantMap {{QStringLiteral("label"), label}, {QStringLiteral("items"), itemMaps(items)}});
    return list;
}

QVariantMap ServicesCatalogue::item(const QString &title) const
{
    const auto found = searchableByTitle(title);
    // An unknown title gives an empty map, not an invalid value.
    return found ? itemMap(*found) : QVariantMap();
}

bool ServicesCatalogue::isFixed(const QString &title) const
{
    return TradingDeskNotifier::isFixed(title);
}

bool ServicesCatalogue::isMarketOpen(const QString &marketStatus)
{
    return marketStatus.trimmed().toLower() == QLatin1String("open");
}

QUrl ServicesCatalogue::pageUrl(Router *router, const QString &pageName) const
{
    return router ? router->pages().url(pageName) : PageRegistry::placeholderUrl();
}

bool ServicesCatalogue::hasPage(Router *router, const QString &pageName) const
{
    return router && router->pages().contains(pageName);
}

// The store is kept by reference and must outlive the opener.
ServiceOpener::ServiceOpener(BoxStore &store, QObject *parent) : QObject(parent), m_store(store) { }

QString ServiceOpener::locationFor(const ServiceItem &item) const
{
    // The portfolio path is asked for at each call and not cached, so it follows the style held in
    // the store. A plain page leaves the switch and yields an empty location.
    switch (item.open) {
    case ServiceOpen::route: return item.location;
    case ServiceOpen::portfolio: return currentPortfolioPath(m_store);
    case ServiceOpen::plainPage: break;
    }
    return {};
}

QString ServiceOpener::location(const QString &title) const
{
    const auto item = searchableByTitle(title);
    return item ? locationFor(*item) : QString();
}

QString ServiceOpener::page(const QString &title) const
{
    const auto item = searchableByTitle(title);
    // Empty both for an unknown title and for a tool that opens by location.
    return item && item->open == ServiceOpen::plainPage ? item->page : QString();
}

void ServiceOpener::open(Router *router, const QString &title) const
{
    const auto item = searchableByTitle(title);
    // Without a router or a matching entry the call does nothing.
    if (!router || !item)
        return;
    if (item->open == ServiceOpen::plainPage) {
        // Its page has no route of its own; the router shows its placeholder
        // until the page's feature adds it.
        startDetached(router->pushPage(item->page));
        return;
    }
    // Plain pages have already returned, so locationFor() is asked here just for the kinds that
    // have a location.
    startDetached(router->push(locationFor(*item)));
}

} // namespace tessaron

#include "moc_servicesqml.cpp"
