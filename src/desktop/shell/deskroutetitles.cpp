/*
 * Works out the text of the top bar's title from the page on top of the stack. deskHeaderTitle
 * makes the choice: it hands pages of the route table to deskRouteTitle, pages pushed by name to
 * deskPlainPageTitle, and the tools page to deskSectionLabel. The fixed titles sit in two tables
 * that are built on first use and only read after that, while a tool pushed by name takes its
 * title from the services catalogue. An empty string stands for "no title known" throughout, and
 * nothing here replaces it with another text.
 */
#include "desktop/shell/deskroutetitles.h"

#include "desktop/shell/desknavigation.h"
#include "desktop/shell/deskshell.h"

#include <QHash>

namespace tessaron {

namespace {

// The pages' own titles (their app bar's, or the name their tool goes by).
const QHash<QString, QString> &routeTitles()
{
    // The keys are route patterns, not real paths: "/transactions/:symbol" is matched with its
    // placeholder as written, so a path with a symbol filled in finds nothing. Titles are not
    // unique (three portfolio patterns share "Portfolio"), so a title cannot be turned back into a
    // route. A pattern entered twice would keep the later title, since QHash replaces the value on
    // a repeated insert.
    static const QHash<QString, QString> titles {
        {"/splash", "Tessaron"},
        {"/login", "Log in"},
        {"/signup", "Sign up"},
        {"/auth/action", "Account"},
        {"/home", "Dashboard"},
        {"/portfolio", "Portfolio"},
        {"/portfolio-v2", "Portfolio"},
        {"/portfolio-v3", "Portfolio"},
        {"/watchlist", "Watchlist"},
        {"/services", "All Tools"},
        {"/profile", "Profile"},
        {"/feedback", "Feedback"},
        {"/stock-detail", "Stock"},
        {"/advance-chart", "Advance Chart"},
        {"/accumulation-distribution", "Accumulation/Distribution"},
        {"/slow-accumulation", "Slow Accumulation"},
        {"/top-brokers", "Top Brokers"},
        {"/broker-heatmap", "Broker Heatmap"},
        {"/broker-dominance", "Broker Dominance"},
        {"/sectorwise-broker-data", "Sector-Wise A/D"},
        {"/aggressive-accumulators", "Aggressive Accumulators"},
        {"/distribution-leaders", "Distribution Leaders"},
        {"/aggressive-holding", "Aggressive Holdings"},
        {"/matching-buy-sell", "Matching Buy/Sell"},
        {"/rsi-filter", "RSI Filter"},
        {"/macd-signal", "MACD Signal"},
        {"/fundamental-scanner", "Fundamental Scanner"},
        {"/ema-sma-scanner", "EMA / SMA Scanner"},
        {"/ema-scanner", "EMA Scanner"},
        {"/bollinger-scanner", "Bollinger Scanner"},
        {"/volume-scanner", "Volume Scanner"},
        {"/swing-trades", "Swing Trades"},
        {"/swing-trades/detail", "Swing Trade"},
        {"/smart-money-concepts", "Smart Money"},
        {"/strategies", "Strategies"},
        {"/strategies/detail", "Strategy"},
        {"/strategy-lab", "Strategy Lab"},
        {"/ai-watchlist", "AI Watchlist"},
        {"/pivot-points", "Pivot Points"},
        {"/stock-capitalization", "Stock Capitalization"},
        {"/fibonacci-levels", "Fibonacci Levels"},
        {"/support-resistance-levels", "Support & Resistance"},
        {"/dow-signals", "Dow Signals"},
        {"/trendline-breakout", "Trendline Breakout"},
        {"/price-volume", "Price & Volume"},
        {"/parallel-channel", "Parallel Channel"},
        {"/trend-continuation", "Trend Continuation"},
        {"/strong-trend", "Strong Trend"},
        {"/consolidation", "Consolidating"},
        {"/indicator-chart", "Indicator Chart"},
        {"/52w-high-low", "52W High/Low"},
        {"/settings", "Settings"},
        {"/notification-settings", "Notification Settings"},
        {"/select-stock", "Select Stock"},
        {"/market-indices", "Market Indices"},
        {"/sector-stocks", "Sector Stocks"},
        {"/sector-heatmap", "Sector Heatmap"},
        {"/strategy-watchlist", "Strategy Builder"},
        {"/strategy-build", "Build Strategy"},
        {"/strategy-detail", "Strategy Watchlist"},
        {"/live-nepse", "Live NEPSE"},
        {"/market-heatmap", "Market Heatmap"},
        {"/live-nepse-sector", "Live NEPSE Sectors"},
        {"/change-summary", "Change Summary"},
        {"/news", "News"},
        {"/calculator", "Calculator"},
        {"/compare-stocks", "Compare Stocks"},
        {"/bulk-transactions", "Bulk Transactions"},
        {"/top-gainers", "Top Gainers"},
        {"/highest-dividend", "Highest Dividend Stocks"},
        {"/dividend-leaderboard", "Dividend Leaderboard"},
        {"/top-losers", "Top Losers"},
        {"/top-transactions", "Volume Leaders"},
        {"/top-turnover", "Turnover Leaders"},
        {"/my-brokers", "Brokers"},
        {"/stock-alerts", "Stock Alerts"},
        {"/target-alerts", "Target Alerts"},
        {"/notes", "Trade Notes"},
        {"/hot-trending-stocks", "Hot / Trending Stocks"},
        {"/ipo-result", "IPO Result"},
        {"/mero-share", "Mero Share"},
        {"/floor-sheet", "Floor Sheet"},
        {"/price-history", "Price History"},
        {"/search", "Search"},
        {"/top-traders", "Top Traders"},
        {"/transactions/:symbol", "Transaction History"},
        {"/portfolio/import", "Import MeroShare"},
        {"/notes/edit", "Trade Note"},
        {"/alerts", "Stock Alert"},
        {"/education", "Education"},
        {"/tradeable-stocks", "Tradable Stocks"},
        {"/broker-holdings", "Broker Holdings"},
        {"/trending-stocks", "Trending Stocks"},
        {"/trading-journal", "Smart Trade Journal"},
        {"/trading-journal/edit", "New Trade Plan"},
        {"/admin", "Admin Panel"},
        {"/admin/weekly-summary", "Weekly Summary"},
        {"/admin/nepse-news", "NEPSE News"},
        {"/admin/weekly-watchlist", "Weekly Watchlist"},
        {"/admin/breakout-alerts", "Breakout Alerts"},
        {"/admin/education", "Education"},
        {"/admin/users", "Users"},
        {"/admin/brokers", "Brokers"},
        {"/admin/stocks-near-support", "Support Setups"},
        {"/admin/breakable-resistance", "Next Breakouts"},
        {"/admin/strong-consolidation", "Consolidating Picks"},
        {"/admin/breakout-stock", "Breakout Tradable"},
        {"/admin/weekly-trade-setup", "Weekly Trade Setups"},
        {"/admin/sip-stocks", "SIP In Stocks"},
        {"/admin/investment-stocks", "Investment Picks"},
        {"/admin/accumulation-distribution", "Acc/Dist Data Management"},
        {"/premium-insights", "Weekly Market Summary"},
        {"/weekly-summary/:id", "Weekly Summary"},
        {"/nepse-news/:id", "Market News"},
        {"/breakout-alert/:id", "Trade Idea"},
        {"/stocks-near-support", "Support Setups"},
        {"/breakable-resistance", "Next Breakouts"},
        {"/strong-consolidation", "Consolidating Picks"},
        {"/breakout-stock", "Breakout Tradable"},
        {"/weekly-trade-setup", "Weekly Trade Setups"},
        {"/sip-stocks", "SIP In Stocks"},
        {"/investment-stocks", "Investment Picks"},
        {"/admin/app-settings", "App Settings"},
        {"/admin/promo-banners", "Promo Banners"},
        {"/about-us", "About Us"},
        {"/broker-analysis", "Broker Activity"},
        {"/broker-favourite-stocks", "Broker Focus"},
        {"/paper-trading", "Paper Trading"},
        {"/paper-leaderboard", "Paper Leaderboard"},
        {"/paper-holdings", "Paper Holdings"},
        {"/paper-portfolio", "Paper Portfolio"},
        {"/paper-history", "Paper History"},
        {"/pending-settlements", "Pending Settlements"},
        {"/torva-paper-trading", "Paper Trading"},
        {"/risk-reward", "Risk Reward Calculator"},
        {"/promoter-unlock", "Lock-in Tracker"},
        {"/admin/promoter-unlock", "Promoter Unlock"},
        {"/ipo-pipeline", "IPO Pipeline"},
        {"/ipo-alerts", "IPO/FPO Alert"},
        {"/credentials", "Credentials"},
        {"/apply-history", "Apply History"},
        {"/share-market-journey", "Share Market Journey"},
        {"/admin/ipo-pipeline", "IPO Pipeline"},
        {"/admin/holding-info", "Holding Info"},
        {"/admin/broadcast-notification", "Broadcast Notification"},
        {"/admin/reviews", "Reviews"},
        {"/admin/feedback", "Feedback"},
        {"/smart-portfolio", "Smart Portfolio"},
        {"/notifications", "Notifications"},
        {"/seasonality", "Seasonality"},
        {"/workspace", "Workspace"},
    };
    // The table is a function static, so the reference outlives the call.
    return titles;
}

} // namespace

QString deskRouteTitle(const QString &pathPattern)
{
    // value() gives an empty string for a missing key and adds no entry. The match is exact:
    // "/news" gives "News", while "/news/" or "/News" gives nothing.
    return routeTitles().value(pathPattern);
}

// Looks in its own small table first and in the tools catalogue second, so an entry in the table
// wins over a tool that opens a page of the same name.
QString deskPlainPageTitle(const QString &pageName)
{
    // Each key must equal the name the page is pushed by. If a page is renamed and its key is not,
    // the lookup goes on to the catalogue and may end without a title.
    static const QHash<QString, QString> ownPages {
        {"AccountDevicesPage", "Your devices"},
        {"NewsRecapPage", "News Recap"},
        {"NewsWebView", "News"},
    };
    // Without this an empty name would go on to the scan below and match a plain-page tool whose
    // page is empty.
    if (pageName.isEmpty())
        return {};
    if (const auto own = ownPages.constFind(pageName); own != ownPages.cend())
        return own.value();
    // A linear scan on each call. The first matching tool gives the title, so the catalogue's
    // order decides when two tools open the same page.
    for (const ServiceItem &item : ServicesData::allSearchableServices()) {
        // Both tests are needed: a tool that opens in another way is passed over even when its
        // page text equals the name.
        if (item.open == ServiceOpen::plainPage && item.page == pageName)
            return item.title;
    }
    return {};
}

// The order of the tests is the rule of precedence: the page's own title, home at the bottom of
// the stack, the tools page, a page pushed by name, then the route table. Moving a test changes
// which title wins.
QString deskHeaderTitle(int depth, const DeskTopPage &top, std::optional<ServiceSection> servicesSection)
{
    // A title of blanks only counts as none, and blanks around a real one are dropped: "  ABC "
    // shows as "ABC", while "   " goes on to the tests below.
    if (!top.ownTitle.trimmed().isEmpty())
        return top.ownTitle.trimmed();
    // A depth of 0 is treated like 1. The title comes from the route table, where "/home" gives
    // "Dashboard".
    if (depth <= 1 && top.pathPattern == QLatin1String("/home"))
        return deskRouteTitle(top.pathPattern);
    // Without a title of its own the tools page always returns from this branch, so the header
    // does not use the "All Tools" entry of the route table.
    if (top.pathPattern == QLatin1String("/services")) {
        // The tools page is titled by the section it shows.
        const QStringList stack {QStringLiteral("/home"), top.pathPattern};
        // deskSectionLabel reads the page at index 1, which is why the stack is rebuilt with home
        // below the tools page, whatever the real depth is. With the active id "services" and the
        // section liveMarketData the result is "Live Market Data". The same stack goes to both
        // calls so that the id and the label describe the same page.
        return deskSectionLabel(stack, deskActiveId(stack, servicesSection), servicesSection);
    }
    // An empty pattern marks a page pushed by name. This has to come before the route lookup,
    // which has no entry for an empty key and would give no title.
    if (top.pathPattern.isEmpty())
        return deskPlainPageTitle(top.pageName);
    return deskRouteTitle(top.pathPattern);
}

} // namespace tessaron
