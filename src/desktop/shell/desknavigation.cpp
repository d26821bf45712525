/*
 * Keeps the fixed table of desktop destinations and answers questions about it. The lookups and
 * the shortcut search walk the table. deskActiveId goes the other way, from the route stack back
 * to an id, by section for the services page and by `routes` for the others. deskOpenSectionStep
 * only describes a stack change and leaves carrying it out to the caller. Nothing here holds
 * changing state; the portfolio style is read from the store on demand.
 */
#include "desktop/shell/desknavigation.h"

#include "features/portfolio_switch/portfoliostylestore.h"
#include "features/services/desktoolcatalog.h"

#include <QUrl>

namespace tessaron {

namespace {

using S = ServiceSection;

const QString market = QStringLiteral("Market");
const QString trading = QStringLiteral("My trading");
const QString tools = QStringLiteral("Tools");

} // namespace

std::span<const DeskDestination> deskDestinations()
{
    // Built on the first call and kept until exit, so the spans and pointers handed out stay
    // valid. It copies the group names above, so the first call must come after this file's
    // globals are initialised.
    static const DeskDestination all[] = {
        {"dashboard", "Dashboard", "home", false, {}, market, "/home", {}, {}, 1},
        {"workspace", "Workspace", "layout-panel-left", false, {}, market, "/workspace", {}, {"/workspace"}},
        {"live", "Live Market", "activity", true, {}, market, "/live-nepse", {},
            {"/live-nepse", "/live-nepse-sector", "/market-indices", "/top-traders", "/change-summary",
                "/sector-heatmap", "/sector-stocks", "/floor-sheet", "/top-gainers", "/top-losers", "/top-turnover",
                "/top-transactions", "/52w-high-low"},
            4},
        {"heatmap", "Heatmap", "blocks", true, {}, market, "/market-heatmap", {}, {"/market-heatmap"}},
        {"news", "News", "newspaper", false, {}, market, "/news", {}, {"/news"}},
        {"portfolio", "Portfolio", "briefcase-business", false, "assets/images/icons/portofolio.svg", trading,
            "/portfolio", {}, {"/portfolio", "/portfolio-v2", "/portfolio-v3"}, 2},
        {"watchlist", "Watchlist", "eye", false, "assets/images/icons/watchlist.svg", trading, "/watchlist", {},
            {"/watchlist"}, 3},
        {"alerts", "Alerts", "bell-dot", true, {}, trading, "/stock-alerts", {},
            {"/stock-alerts", "/target-alerts", "/alerts"}, 7},
        {"journal", "Trade Journal", "book-open", false, "assets/images/icons/smart_trade_journel.svg", trading,
            "/trading-journal", {}, {"/trading-journal"}, 8},
        {"notes", "Trade Notes", "notebook-pen", false, {}, trading, "/notes", {}, {"/notes"}},
        {"smart_money", "Smart Money Tracker", "landmark", false, {}, tools, "/services", S::premium, {}, 5},
        {"scanner", "Stock Scanner", "scan-search", false, {}, tools, "/services", S::stockScanner, {}, 6},
        {"trade_lab", "Trade Lab", "flask-conical", false, {}, tools, "/services", S::premiumPlus, {}},
        {"trade_tools", "Trade Tools", "calculator", false, deskTradeToolsPicture, tools, "/services", S::tradeTools,
            {}},
        {"premium", "Unlocked Premium", "lock-open", false, {}, tools, "/services", S::unlockedPremium, {}},
        {"services", "All Tools", "layout-dashboard", false, {}, tools, "/services", {}, {}, 9},
    };
    return all;
}

const DeskDestination *deskDestination(QStringView id)
{
    for (const DeskDestination &d : deskDestinations()) {
        if (d.id == id)
            return &d;
    }
    return nullptr;
}

const DeskDestination *deskDestinationForDigit(int digit)
{
    // Entries without a shortcut store 0, so without this check digit 0 would find "workspace",
    // the first of them.
    if (digit == 0)
        return nullptr;
    for (const DeskDestination &d : deskDestinations()) {
        if (d.shortcutDigit == digit)
            return &d;
    }
    return nullptr;
}

QString deskDestinationLocation(const DeskDestination &destination, const BoxStore &store)
{
    // The portfolio's table path is not what opens: the store decides the page. Its three routes
    // keep the entry lit whichever style is in use.
    return destination.followsPortfolioStyle() ? currentPortfolioPath(store) : destination.path;
}

QString deskActiveId(const QStringList &stack, std::optional<ServiceSection> section)
{
    if (stack.size() < 2)
        return QStringLiteral("dashboard");
    // Only the section above home counts: a page pushed over it keeps the
    // section's entry lit.
    const QString &path = stack.at(1);
    if (path == QLatin1String("/services")) {
        // Several entries share this path, so the section tells them apart: S::premium gives
        // "smart_money", and no section matches "services", whose own section is unset.
        for (const DeskDestination &d : deskDestinations()) {
            if (d.isServices() && d.section == section)
                return d.id;
        }
        // A section that has no entry of its own lights All Tools.
        return QStringLiteral("services");
    }
    // Routes are compared whole, so "/top-gainers" lights "live" but a path with a query would
    // match nothing.
    for (const DeskDestination &d : deskDestinations()) {
        if (d.routes.contains(path))
            return d.id;
    }
    // These ids have no entry in the table, so deskDestination returns null for them.
    if (path == QLatin1String("/settings") || path == QLatin1String("/notification-settings"))
        return QStringLiteral("settings");
    if (path == QLatin1String("/profile"))
        return QStringLiteral("profile");
    return {};
}

bool deskShowsChrome(const QStringList &stack, bool homeMounted)
{
    static const QStringList bare {"/splash", "/login", "/signup", "/auth/action"};
    // The empty check must come first, as first() and last() need an element. The top page counts
    // too: "/login" pushed over home hides the chrome.
    return !stack.isEmpty() && stack.first() == QLatin1String("/home") && homeMounted && !bare.contains(stack.last());
}

DeskSectionStep deskOpenSectionStep(const QStringList &stack, const QString &location)
{
    // Stack entries are compared as bare paths, so the query is cut off here; the push below still
    // carries the full location.
    const QString path = QUrl(location).path();
    // Home is never pushed: pages above it are popped, and a stack of home alone gives a step that
    // does nothing.
    if (path == QLatin1String("/home"))
        return {stack.size() > 1, {}};
    // Only a section lying directly on home with nothing above it stays as it is. From home,
    // "/news" and a third page, opening "/news" pops to home and pushes it again.
    if (stack.size() == 2 && stack.at(1) == path)
        return {};
    return {true, location};
}

} // namespace tessaron
