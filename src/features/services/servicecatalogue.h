#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace tessaron {

// The catalogue's sections, in declared order.
enum class ServiceSection {
    featured,
    tradingDesk,
    unlockedPremium,
    premium,
    stockScanner,
    premiumPlus,
    tradeTools,
    liveMarketData,
    information,
    learnAndGrow,
};

// "Smart Money Tracker" for premium, "Trade Lab" for premiumPlus, ...
QString serviceSectionLabel(ServiceSection section);
// "ServiceSection." followed by the value's name.
QString serviceSectionText(ServiceSection section);

// How an entry opens its tool.
enum class ServiceOpen {
    route, // pushes `location`
    portfolio, // the portfolio pages of the user's portfolio style
    plainPage, // pushes the page `page`, which has no route of its own
};

// One tool of the catalogue. Every entry is drawn by its glyph (`icon`, a
// name of the bundled icon set) unless it carries a picture (`svgIcon`).
struct ServiceItem {
    QString title;
    ServiceSection section = ServiceSection::tradeTools;
    ServiceOpen open = ServiceOpen::route;
    QString location; // for route
    QString page; // for plainPage
    QString icon;
    QString svgIcon;
    QString description;
    QString tag;
    QString tagColor;
    QStringList keywords; // lower case
    QString featureKey;
    bool tick = false; // a light haptic impact before opening

    // True for an empty query; otherwise whether the lower-cased query is
    // inside the lower-cased title or any keyword.
    bool matchesSearch(const QString &query) const;
    ServiceItem withSection(ServiceSection s) const
    {
        ServiceItem copy = *this;
        copy.section = s;
        return copy;
    }
    bool operator==(const ServiceItem &) const = default;
};

using ServiceGroups = QList<std::pair<QString, QList<ServiceItem>>>;

// The built-in catalogue. Lists are built on first use and never change.
namespace ServicesData {

const QList<ServiceItem> &tradingDesk();
const QList<ServiceItem> &featured();
const QList<ServiceItem> &learnAndGrow();
const QList<ServiceItem> &information();
const QList<ServiceItem> &liveMarketData();
const QList<ServiceItem> &tradeTools();
const QList<ServiceItem> &premiumPlus();
const QList<ServiceItem> &unlockedPremium();
// The scanner tools of the smart-money source list, re-homed and ranked.
const QList<ServiceItem> &stockScanner();
// The rest of that source list.
const QList<ServiceItem> &premium();

// Every list once per title, first entry wins (92 entries).
QList<ServiceItem> allSearchableServices();
// The tools a user may pin to the Trading Desk (87 entries).
QList<ServiceItem> addableServices();
// addableServices() grouped under section labels, in first-met order.
ServiceGroups addableServicesBySection();
bool isLiveCapable(const QString &featureKey);
// Nothing for an empty query (not trimmed); otherwise the searchable
// entries that match, in catalogue order.
QList<ServiceItem> searchServices(const QString &query);
// The stock search's tool chips: the first `limit` searchable entries that
// match (every entry matches an empty query), in catalogue order.
QList<ServiceItem> firstMatchingServices(const QString &query, int limit);
// `count` searchable entries drawn at random (fewer when there are fewer).
QList<ServiceItem> randomServices(int count);

} // namespace ServicesData

} // namespace tessaron
