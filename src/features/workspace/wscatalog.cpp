/*
 * Builds the tool lists offered for a pane and works out the title and glyph of a pane's location.
 * Tools come from ServicesData and are matched by exact title. wsRememberService() fills a
 * process-wide table from path to tool, which wsDescribe() consults before it tries the stored
 * title, the fixed pages and finally a title made from the path.
 */
#include "features/workspace/wscatalog.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QUrlQuery>

namespace tessaron {

namespace {

// Keeps the given order and leaves out titles the tools hub does not have, so the result may be
// shorter than the list of names.
QList<ServiceItem> byNames(std::initializer_list<const char *> names)
{
    QList<ServiceItem> items;
    for (const char *name : names) {
        if (auto item = wsServiceByTitle(QString::fromUtf8(name)))
            items << *item;
    }
    return items;
}

// Shared by the remember, forget and describe functions. Being a local static, it is created at
// first use, whatever the order of static initialisation.
QHash<QString, ServiceItem> &servicesByPath()
{
    static QHash<QString, ServiceItem> remembered;
    return remembered;
}

// How many tools of the catalogue open each path.
const QHash<QString, int> &toolsPerPath()
{
    // Counted once, at first use. Two tools at "/x?tab=1" and "/x?tab=2" both count for "/x",
    // giving 2. wsCatalog() lists a title once, so a tool present in two sections is not mistaken
    // for two tools.
    static const QHash<QString, int> counts = [] {
        QHash<QString, int> result;
        for (const WsCatalogSection &section : wsCatalog()) {
            for (const ServiceItem &item : section.items) {
                if (item.open == ServiceOpen::route && !item.location.isEmpty())
                    ++result[wsPathOf(item.location)];
            }
        }
        return result;
    }();
    return counts;
}

struct FixedPage {
    const char *path;
    const char *title;
    const char *glyph;
};

// Looked up by exact path, without query, after no tool has been found for the location.
constexpr FixedPage kFixedPages[] = {
    {"/watchlist", "Watchlist", "star"},
    {"/portfolio", "Portfolio", "briefcase"},
    {"/portfolio-v2", "Portfolio", "briefcase"},
    {"/portfolio-v3", "Portfolio", "briefcase"},
    {"/live-nepse", "Live NEPSE", "activity"},
    {"/live-nepse-sector", "Live Sectors", "activity"},
    {"/market-heatmap", "Heatmap", "layout-grid"},
    {"/sector-heatmap", "Sector Heatmap", "layout-grid"},
    {"/market-indices", "Market Indices", "bar-chart-3"},
    {"/news", "News", "newspaper"},
    {"/stock-alerts", "Stock Alerts", "bell"},
    {"/target-alerts", "Price Alerts", "bell"},
    {"/trading-journal", "Trade Journal", "book-open"},
    {"/notes", "Trade Notes", "sticky-note"},
    {"/services", "All Tools", "wrench"},
    {"/floor-sheet", "Floor Sheet", "list"},
    {"/top-traders", "Top Traders", "trophy"},
    {"/notifications", "Notifications", "bell-ring"},
};

} // namespace

std::optional<ServiceItem> wsServiceByTitle(const QString &title)
{
    for (const ServiceItem &item : ServicesData::allSearchableServices()) {
        if (item.title == title)
            return item;
    }
    return std::nullopt;
}

// Drops query and fragment: "/stock-detail?symbol=ABC" gives "/stock-detail".
QString wsPathOf(const QString &location)
{
    const QUrl url(location);
    if (!url.isValid() || location.isEmpty())
        return location;
    return url.path();
}

// The order of sections decides where a tool listed twice appears. "Pages" comes first, so its
// tools are left out of the later sections.
QList<WsCatalogSection> wsCatalog()
{
    QList<WsCatalogSection> sections {
        {QStringLiteral("Pages"),
            byNames({"Watchlist", "Portfolio", "Live NEPSE", "Market Heatmap", "Floor Sheet", "News", "Stock Alerts",
                "Smart Trade Journal", "Trade Notes"})},
        {QStringLiteral("Live Market Data"), ServicesData::liveMarketData()},
        {QStringLiteral("Smart Money Tracker"), ServicesData::premium()},
        {QStringLiteral("Stock Scanner"), ServicesData::stockScanner()},
        {QStringLiteral("Trade Lab"), ServicesData::premiumPlus()},
        {QStringLiteral("Unlocked Premium"), ServicesData::unlockedPremium()},
        {QStringLiteral("Trade Tools"), ServicesData::tradeTools()},
        {QStringLiteral("Information"), ServicesData::information()},
    };
    // Titles seen so far across all sections; the title serves as the tool's identity, as it does
    // in wsServiceByTitle().
    QSet<QString> kept;
    QList<WsCatalogSection> result;
    for (WsCatalogSection &section : sections) {
        QList<ServiceItem> items;
        for (const ServiceItem &item : std::as_const(section.items)) {
            if (kept.contains(item.title))
                continue;
            kept.insert(item.title);
            items << item;
        }
        if (!items.isEmpty())
            result.append({section.title, items});
    }
    return result;
}

QList<ServiceItem> wsQuickPicks()
{
    return byNames(
        {"Watchlist", "Live NEPSE", "Market Heatmap", "RSI Filter", "Floor Sheet", "Top Gainers", "News", "Portfolio"});
}

void wsRememberService(const QString &path, const ServiceItem &item)
{
    // A path the catalogue does not open counts as 0 and may be remembered; from 2 upwards its
    // title would be ambiguous.
    if (path.isEmpty() || toolsPerPath().value(path) > 1)
        return;
    // insert() would overwrite an existing entry, so the test is what makes the first tool stay.
    if (!servicesByPath().contains(path))
        servicesByPath().insert(path, item);
}

void wsForgetRememberedServices()
{
    servicesByPath().clear();
}

// Uses only the last piece of the path: "/tools/rsi-filter" gives "RSI Filter". Words in the set
// are fully capitalised; others get a capital first letter and keep the rest as written.
QString wsPrettify(const QString &path)
{
    static const QSet<QString> upper {QStringLiteral("rsi"), QStringLiteral("ema"), QStringLiteral("sma"),
        QStringLiteral("macd"), QStringLiteral("ai"), QStringLiteral("ipo"), QStringLiteral("fpo"),
        QStringLiteral("nepse"), QStringLiteral("smc"), QStringLiteral("sip"), QStringLiteral("ad"),
        QStringLiteral("52w"), QStringLiteral("pva"), QStringLiteral("ltp")};
    const QStringList pieces = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return QStringLiteral("Page");
    static const QRegularExpression separators(QStringLiteral("[-_]"));
    QStringList words;
    for (const QString &part : pieces.last().split(separators, Qt::SkipEmptyParts)) {
        if (upper.contains(part.toLower()))
            words << part.toUpper();
        else
            words << part.left(1).toUpper() + part.mid(1);
    }
    // A piece made up of separators alone, as in "/--", leaves no words.
    return words.isEmpty() ? QStringLiteral("Page") : words.join(QLatin1Char(' '));
}

// The first source that answers wins, so the order of the steps is the order of trust.
WsPageDescription wsDescribe(const QString &location, const std::optional<QString> &storedTitle)
{
    const QString path = wsPathOf(location);
    // Handled first because the symbol in the query makes the title: "?symbol=abc" gives "ABC",
    // whatever title was stored.
    if (path == QLatin1String("/stock-detail")) {
        const QString symbol = QUrlQuery(QUrl(location)).queryItemValue(QStringLiteral("symbol")).toUpper();
        return {symbol.isEmpty() ? QStringLiteral("Stock") : symbol, wsChartGlyph, std::nullopt};
    }
    std::optional<ServiceItem> item;
    // A remembered tool beats the stored title; the stored title is tried as a tool's name only
    // when the path has no entry.
    if (auto found = servicesByPath().find(path); found != servicesByPath().end())
        item = *found;
    else if (storedTitle)
        item = wsServiceByTitle(*storedTitle);
    if (item)
        return {item->title, wsPageGlyph, item};
    for (const FixedPage &page : kFixedPages) {
        if (path == QLatin1String(page.path))
            return {QString::fromUtf8(page.title), QString::fromUtf8(page.glyph), std::nullopt};
    }
    // Reached when the stored title names no tool and the path is not a fixed page, so such a
    // title on "/news" still shows "News".
    if (storedTitle)
        return {*storedTitle, wsPageGlyph, std::nullopt};
    if (!path.isEmpty() && path != QLatin1String("/"))
        return {wsPrettify(path), wsPageGlyph, std::nullopt};
    return {QStringLiteral("Page"), wsPageGlyph, std::nullopt};
}

} // namespace tessaron
