/*
 * Pins down the service catalogue: the size and order of its lists, the section and location of
 * its tools, and what search, the live check and the grid helpers give for known input. Most tests
 * compare titles, since a title identifies a tool in the merged searchable list. The counts depend
 * on one another, so adding or moving a tool usually means changing several of them together.
 */
#include "features/services/servicecatalogue.h"
#include "features/services/servicesqml.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

QStringList titles(const QList<ServiceItem> &items)
{
    QStringList list;
    for (const ServiceItem &item : items)
        list << item.title;
    return list;
}

// Gives a copy of the item with exactly this title, or nullopt. The tests below dereference the
// result directly, so they may only pass titles that are in the searchable list.
std::optional<ServiceItem> byTitle(const QString &title)
{
    for (const ServiceItem &item : ServicesData::allSearchableServices()) {
        if (item.title == title)
            return item;
    }
    return std::nullopt;
}

} // namespace

TEST(ServicesData, ListSizes_MatchTheCatalogue)
{
    // The ten sizes add up to 93. The searchable list has 92 because a repeated title is kept
    // once, and the addable list has 87 because the 4 desk tools and 2 featured ones are left out.
    EXPECT_EQ(ServicesData::tradingDesk().size(), 4);
    EXPECT_EQ(ServicesData::featured().size(), 2);
    EXPECT_EQ(ServicesData::learnAndGrow().size(), 1);
    EXPECT_EQ(ServicesData::information().size(), 15);
    EXPECT_EQ(ServicesData::liveMarketData().size(), 8);
    EXPECT_EQ(ServicesData::tradeTools().size(), 7);
    EXPECT_EQ(ServicesData::premiumPlus().size(), 13);
    EXPECT_EQ(ServicesData::unlockedPremium().size(), 12);
    EXPECT_EQ(ServicesData::stockScanner().size(), 23);
    EXPECT_EQ(ServicesData::premium().size(), 8);
}

TEST(ServicesData, StockScanner_IsReHomedAndRanked_DowSignalsBeforeTrendline)
{
    // The order is part of the check, as search results and chips follow the catalogue's order.
    // Dow Signals has to stay ahead of Trendline Breakout.
    const QStringList expected {"RSI Filter", "EMA Scanner", "Bollinger Scanner", "Volume Scanner", "Swing Trades",
        "Price & Volume", "Candlestick Pattern", "Pivot Points", "MACD Signal", "EMA / SMA Scanner",
        "Support & Resistance", "Fibonacci Levels", "Dow Signals", "Trendline Breakout", "Parallel Channel",
        "Trend Continuation", "Strong Trend", "Consolidating", "Stock Capitalization", "Fundamental Scanner",
        "Comparable Stock", "Strategy Builder", "Smart Money"};
    EXPECT_EQ(titles(ServicesData::stockScanner()), expected);
    // The items have to carry the section of the list they are in, because grouping by category
    // reads the item's own section.
    for (const ServiceItem &item : ServicesData::stockScanner())
        EXPECT_EQ(item.section, ServiceSection::stockScanner) << item.title.toStdString();
    EXPECT_EQ(titles(ServicesData::premium()),
        (QStringList {"Sector-Wise A/D", "Aggressive Accumulators", "Distribution Leaders", "Broker Heatmap",
            "Broker Dominance", "Aggressive Holdings", "Matching Buy/Sell", "Slow Accumulation"}));
    for (const ServiceItem &item : ServicesData::premium())
        EXPECT_EQ(item.section, ServiceSection::premium);
}

TEST(ServicesData, AllSearchable_Has92UniqueTitles_KeepingTheUnlockedPaperTrading)
{
    const QList<ServiceItem> all = ServicesData::allSearchableServices();
    EXPECT_EQ(all.size(), 92);
    const QStringList names = titles(all);
    // The set drops repeats, so an equal count proves that no title occurs twice.
    EXPECT_EQ(QSet<QString>(names.cbegin(), names.cend()).size(), 92);
    EXPECT_EQ(names.count("Paper Trading"), 1);
    const auto paper = byTitle("Paper Trading");
    // The section and the empty description, tag and colour show which Paper Trading entry is the
    // one kept.
    EXPECT_EQ(paper->section, ServiceSection::unlockedPremium);
    EXPECT_TRUE(paper->description.isEmpty());
    EXPECT_TRUE(paper->tag.isEmpty());
    EXPECT_TRUE(paper->tagColor.isEmpty());
    EXPECT_EQ(names.first(), "Portfolio");
}

TEST(ServicesData, Addable_Has87WithoutDeskOrFeatured_GroupedInOrder)
{
    const QList<ServiceItem> addable = ServicesData::addableServices();
    EXPECT_EQ(addable.size(), 87);
    for (const ServiceItem &item : addable) {
        EXPECT_NE(item.section, ServiceSection::tradingDesk);
        EXPECT_NE(item.section, ServiceSection::featured);
    }
    const ServiceGroups groups = ServicesData::addableServicesBySection();
    QStringList labels;
    qsizetype total = 0;
    for (const auto &[label, items] : groups) {
        labels << label;
        total += items.size();
    }
    // Labels are the display names, not the enum names: premium shows as Smart Money Tracker and
    // premiumPlus as Trade Lab. The group sizes in this order are 7, 8, 15, 12, 8, 23, 13 and 1,
    // which make 87.
    EXPECT_EQ(labels,
        (QStringList {"Trade Tools", "Live Market Data", "Information", "Unlocked Premium", "Smart Money Tracker",
            "Stock Scanner", "Trade Lab", "Learn & Grow"}));
    EXPECT_EQ(total, 87);
}

TEST(ServicesData, LiveCapable_ExactlyTheSevenLiveKeys_OnlyInTheScannerList)
{
    for (const char *key : {"rsi_filter", "ema_scanner", "bollinger_scanner", "price_volume_analysis",
             "candlestick_pattern", "pivot_points", "volume_scanner"})
        EXPECT_TRUE(ServicesData::isLiveCapable(QString::fromLatin1(key))) << key;
    EXPECT_FALSE(ServicesData::isLiveCapable("dow_theory"));
    EXPECT_FALSE(ServicesData::isLiveCapable(QString()));
    // Counting over the whole catalogue also catches a second tool that reuses a live key, which
    // the key checks above would not notice.
    int live = 0;
    for (const ServiceItem &item : ServicesData::allSearchableServices()) {
        if (ServicesData::isLiveCapable(item.featureKey)) {
            ++live;
            EXPECT_EQ(item.section, ServiceSection::stockScanner) << item.title.toStdString();
        }
    }
    EXPECT_EQ(live, 7);
}

TEST(ServicesData, Locations_OfTheSharedPagesAndTheirTabs)
{
    // Tools that share a page differ only in the query: the five /top-traders entries pick their
    // tab with initial-index 0 to 4. The two 52W tools share one location with no tab in it.
    const std::pair<const char *, const char *> cases[] = {
        {"52W High", "/52w-high-low"},
        {"52W Low", "/52w-high-low"},
        {"Top Gainers", "/top-traders?initial-index=0"},
        {"Top Losers", "/top-traders?initial-index=1"},
        {"Turnover Leaders", "/top-traders?initial-index=2"},
        {"Volume Leaders", "/top-traders?initial-index=3"},
        {"Top Traded", "/top-traders?initial-index=4"},
        {"Advanced Chart", "/advance-chart?symbol=NEPSE"},
        {"Trendline Breakout", "/trendline-breakout"},
        {"Parallel Channel", "/parallel-channel"},
        {"Highest Dividend", "/highest-dividend"},
        {"Strategy Lab", "/strategy-lab"},
        {"Alpha Plan", "/strategies"},
        {"Dividend Hunter", "/strategies/detail?kind-key=book-closure"},
    };
    for (const auto &[title, location] : cases)
        EXPECT_EQ(byTitle(title)->location, location) << title;
    // These two are told apart by how they open: the first has a kind of its own, and the second
    // is pushed as a page by name.
    EXPECT_EQ(byTitle("Portfolio")->open, ServiceOpen::portfolio);
    EXPECT_EQ(byTitle("Candlestick Pattern")->open, ServiceOpen::plainPage);
}

TEST(ServiceSection, LabelsAndTextForms)
{
    EXPECT_EQ(serviceSectionLabel(ServiceSection::premium), "Smart Money Tracker");
    EXPECT_EQ(serviceSectionLabel(ServiceSection::premiumPlus), "Trade Lab");
    // This section has no display label and falls back to its bare enum name. The desk's category
    // for it has its own title, More Tools.
    EXPECT_EQ(serviceSectionLabel(ServiceSection::featured), "featured");
    EXPECT_EQ(serviceSectionText(ServiceSection::learnAndGrow), "ServiceSection.learnAndGrow");
}

TEST(ServicesData, Search_MatchesTitlesAndKeywordsAsTyped)
{
    EXPECT_TRUE(ServicesData::searchServices(QString()).isEmpty());
    // AI Watchlist has no "rsi" in its title, so it is found through its keywords. Results keep
    // the catalogue's order instead of putting title matches first.
    EXPECT_EQ(titles(ServicesData::searchServices("rsi")), (QStringList {"AI Watchlist", "RSI Filter"}));
    EXPECT_EQ(titles(ServicesData::searchServices("RSI")), (QStringList {"AI Watchlist", "RSI Filter"}));
    EXPECT_EQ(titles(ServicesData::searchServices("ipo")),
        (QStringList {"Apply History", "IPO Result", "IPO/FPO Alert", "IPO Pipeline"}));
    EXPECT_EQ(
        titles(ServicesData::searchServices("smart money")), (QStringList {"Aggressive Accumulators", "Smart Money"}));
    const QList<ServiceItem> scan = ServicesData::searchServices("scan");
    EXPECT_EQ(scan.size(), 22);
    EXPECT_FALSE(titles(scan).contains("Comparable Stock"));
    // The text is not trimmed, so a single blank finds the tools whose searched text contains one,
    // 83 of the 92.
    EXPECT_EQ(ServicesData::searchServices(" ").size(), 83) << "a blank is searched as typed";
    for (const ServiceItem &item : ServicesData::allSearchableServices())
        EXPECT_TRUE(item.matchesSearch(QString()));
}

TEST(ServicesData, SearchChips_FirstFiveMatchesInOrder_OrFourDistinctDrawn)
{
    const QList<ServiceItem> scan = ServicesData::searchServices("scan");
    EXPECT_EQ(ServicesData::firstMatchingServices("scan", 5), scan.mid(0, 5));
    // The limit is an upper bound: two matches give two chips, with no filling up to five.
    EXPECT_EQ(titles(ServicesData::firstMatchingServices("rsi", 5)), (QStringList {"AI Watchlist", "RSI Filter"}));
    EXPECT_TRUE(ServicesData::firstMatchingServices("no such tool", 5).isEmpty());

    // The draw changes from run to run, so only its size, its distinct titles and its membership
    // in the catalogue can be checked.
    const QList<ServiceItem> drawn = ServicesData::randomServices(4);
    ASSERT_EQ(drawn.size(), 4);
    const QStringList drawnTitles = titles(drawn);
    EXPECT_EQ(QSet<QString>(drawnTitles.cbegin(), drawnTitles.cend()).size(), 4) << "no tool twice";
    for (const ServiceItem &item : drawn)
        EXPECT_TRUE(ServicesData::allSearchableServices().contains(item));
}

TEST(ServiceGridColumns, ThresholdsEvery96Pixels)
{
    const std::pair<double, int> cases[]
        = {{0, 4}, {300, 4}, {431, 4}, {432, 5}, {527, 5}, {528, 6}, {624, 7}, {719, 7}, {720, 8}, {2000, 8}};
    for (const auto &[width, columns] : cases)
        EXPECT_EQ(serviceGridColumns(width), columns) << width;
    // Only a count of exactly 1 takes the singular; 0 takes the plural.
    EXPECT_EQ(serviceResultCountText(1), "1 result");
    EXPECT_EQ(serviceResultCountText(0), "0 results");
    EXPECT_EQ(serviceResultCountText(12), "12 results");
}
