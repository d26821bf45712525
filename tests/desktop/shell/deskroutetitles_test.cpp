/*
 * Checks which title the desktop top bar shows for the page on top of the stack. One test walks
 * the desktop route table and holds deskHeaderTitle against deskRouteTitle for every framed route
 * but one; the others run hand-written pages through tables of cases. A page is given as path,
 * page name and own title, next to the stack depth and an optional services section. The tests
 * share no state, so their order does not matter.
 */
#include "core/routers/approutes.h"
#include "desktop/shell/desknavigation.h"
#include "desktop/shell/deskroutetitles.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The third field is left empty, so the page offers no title of its own and the answer has to come
// from its path or page name. Depth 2 stands for one page opened above home.
QString titleAbove(const RouteDescriptor &route)
{
    return deskHeaderTitle(2, {route.path, route.page, {}}, std::nullopt);
}

} // namespace

// Every page the desktop frames names itself in the top bar: no empty title,
// and a page of a sidebar group shows its own name, never the group's.
TEST(DeskRouteTitles, EveryFramedRouteGivesItsOwnTitle)
{
    int framed = 0;
    const RouteTable table = desktopRouteTable();
    for (const RouteDescriptor &route : table.routes()) {
        // The services page is left out because its title depends on the section shown: "Stock
        // Scanner" for one, "All Tools" for none. ThePageOnTopDecides covers it.
        if (!route.framed || route.path == QLatin1String("/services"))
            continue;
        ++framed;
        const QString title = titleAbove(route);
        EXPECT_FALSE(title.trimmed().isEmpty()) << route.path.toStdString();
        EXPECT_EQ(title, deskRouteTitle(route.path)) << route.path.toStdString();
        // The group is found the way the sidebar finds its lit entry, from a stack of home plus
        // this route. The result can be null, when nothing is lit. A group's own landing page is
        // let through by the path comparison below, since there both names may rightly agree.
        const DeskDestination *group = deskDestination(deskActiveId({"/home", route.path}, std::nullopt));
        if (group && group->path != route.path && !group->followsPortfolioStyle()) {
            EXPECT_NE(title, group->label) << route.path.toStdString() << " shows its group's name";
        }
    }
    // If no route were framed, the loop would check nothing and still pass; this makes such a
    // table fail.
    EXPECT_GT(framed, 0);
}

TEST(DeskRouteTitles, MarketPagesAreNamedAfterThemselves)
{
    const struct {
        const char *path;
        const char *title;
    } cases[] = {
        {"/live-nepse", "Live NEPSE"},
        {"/live-nepse-sector", "Live NEPSE Sectors"},
        {"/market-indices", "Market Indices"},
        {"/top-traders", "Top Traders"},
        {"/change-summary", "Change Summary"},
        {"/sector-heatmap", "Sector Heatmap"},
        {"/sector-stocks", "Sector Stocks"},
        {"/floor-sheet", "Floor Sheet"},
        {"/top-gainers", "Top Gainers"},
        {"/top-losers", "Top Losers"},
        {"/top-turnover", "Turnover Leaders"},
        {"/top-transactions", "Volume Leaders"},
        {"/52w-high-low", "52W High/Low"},
        {"/market-heatmap", "Market Heatmap"},
    };
    for (const auto &c : cases) {
        // The page name is empty as well, so the path alone must be enough to find the title.
        EXPECT_EQ(deskHeaderTitle(3, {QString::fromLatin1(c.path), {}, {}}, std::nullopt), QLatin1String(c.title))
            << c.path;
    }
}

TEST(DeskRouteTitles, ThePageOnTopDecides)
{
    // The rows show the order of precedence. An own title wins once trimmed, so " NICA
    // Transactions " loses its outer blanks, while "  " trims to nothing and "/stock-detail" falls
    // back to "Stock". A page pushed without a path is looked up by its page name. Whatever is
    // unknown gives an empty title, not the raw path or class name.
    const struct {
        const char *what;
        int depth;
        DeskTopPage top;
        std::optional<ServiceSection> section;
        const char *title;
    } cases[] = {
        {"home alone", 1, {"/home", "DeviceSessionGate", {}}, {}, "Dashboard"},
        {"a stock's own title", 3, {"/stock-detail", "StockDetailPage", "NABIL"}, {}, "NABIL"},
        {"a blank own title falls back", 2, {"/stock-detail", "StockDetailPage", "  "}, {}, "Stock"},
        {"own title trimmed", 2, {"/transactions/:symbol", "TransactionHistoryPage", " NICA Transactions "}, {},
            "NICA Transactions"},
        {"tools page of a section", 2, {"/services", "ServicesScreen", {}}, ServiceSection::stockScanner,
            "Stock Scanner"},
        {"tools page of a section without an entry", 2, {"/services", "ServicesScreen", {}},
            ServiceSection::learnAndGrow, "Learn & Grow"},
        {"tools page, every section", 3, {"/services", "ServicesScreen", {}}, {}, "All Tools"},
        {"page pushed by name from the catalogue", 3, {{}, "CandlestickPatternPage", {}}, {}, "Candlestick Pattern"},
        {"page pushed by name from the settings", 3, {{}, "AccountDevicesPage", {}}, {}, "Your devices"},
        {"page pushed by name it does not know", 3, {{}, "SomeSheetPage", {}}, {}, ""},
        {"path it does not know", 2, {"/nowhere", "NotFoundPage", {}}, {}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(deskHeaderTitle(c.depth, c.top, c.section), QString::fromUtf8(c.title)) << c.what;
}

// A page whose own header names it differently from its catalogue entry: the
// top bar takes the header's name, so one page reads one name.
TEST(DeskRouteTitles, PagesKeepTheNameTheirHeaderShows)
{
    // Paths have to match as a whole: "/promoter-unlock" and "/admin/promoter-unlock" end alike
    // but carry different names, and "/stock-alerts" and "/alerts" differ only by the plural.
    const struct {
        const char *path;
        const char *title;
    } cases[] = {
        {"/promoter-unlock", "Lock-in Tracker"},
        {"/admin/promoter-unlock", "Promoter Unlock"},
        {"/share-market-journey", "Share Market Journey"},
        {"/trading-journal/edit", "New Trade Plan"},
        {"/stock-alerts", "Stock Alerts"},
        {"/alerts", "Stock Alert"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(deskHeaderTitle(2, {QString::fromLatin1(c.path), {}, {}}, std::nullopt), QLatin1String(c.title))
            << c.path;
    // The path's name, "New Trade Plan", is only the default for this route. The same route opened
    // on an existing plan passes its own title, which must win.
    EXPECT_EQ(deskHeaderTitle(2, {"/trading-journal/edit", "CreateEditJournalPage", "Edit Trade Plan"}, std::nullopt),
        QLatin1String("Edit Trade Plan"));
}
