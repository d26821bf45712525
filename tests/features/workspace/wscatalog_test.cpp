/*
 * Checks what a user can put into a pane: the tool catalogue, the title and icon derived for a
 * page location, and the search for symbols and indices. Catalogue tests read the sections through
 * free functions and clear the remembered tools around each test, because that memory is shared by
 * the whole process. The symbol tests pass in their own lists of stocks and indices, flatten the
 * resulting entries to plain strings and compare content and order.
 */
#include "features/workspace/wscatalog.h"
#include "features/workspace/wssymbolsearch.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

QStringList titlesOf(const QList<ServiceItem> &items)
{
    QStringList titles;
    for (const ServiceItem &item : items)
        titles << item.title;
    return titles;
}

// Finds a catalogue item by its exact title. An unknown title marks the test as failed but does
// not stop it, and the caller goes on with an empty item.
ServiceItem tool(const QString &title)
{
    for (const WsCatalogSection &section : wsCatalog()) {
        for (const ServiceItem &item : section.items) {
            if (item.title == title)
                return item;
        }
    }
    ADD_FAILURE() << "no tool " << title.toStdString();
    return {};
}

// Remembered tools outlive a test, so they are cleared before it as well as after it. Otherwise a
// title remembered in one test could change what wsDescribe returns in the next.
class WsCatalogTest : public ::testing::Test {
protected:
    void SetUp() override { wsForgetRememberedServices(); }
    void TearDown() override { wsForgetRememberedServices(); }
};

TEST_F(WsCatalogTest, EachToolIsListedOnceInTheFirstSectionThatHoldsIt)
{
    QStringList sections;
    QStringList all;
    for (const WsCatalogSection &section : wsCatalog()) {
        sections << section.title;
        EXPECT_FALSE(section.items.isEmpty()) << section.title.toStdString();
        all << titlesOf(section.items);
        if (section.title == QLatin1String("Pages")) {
            EXPECT_EQ(titlesOf(section.items),
                QStringList({"Watchlist", "Portfolio", "Live NEPSE", "Market Heatmap", "Floor Sheet", "News",
                    "Stock Alerts", "Smart Trade Journal", "Trade Notes"}));
        }
        if (section.title != QLatin1String("Pages")) {
            // These are listed under Pages, which comes first, so no later section may offer them
            // again.
            for (const char *once : {"Floor Sheet", "News", "Smart Trade Journal"})
                EXPECT_FALSE(titlesOf(section.items).contains(QLatin1String(once))) << section.title.toStdString();
        }
    }
    EXPECT_EQ(sections.first(), QStringLiteral("Pages"));
    // A set drops repeated titles, so equal sizes mean that no title occurs twice across all
    // sections.
    EXPECT_EQ(all.size(), QSet<QString>(all.begin(), all.end()).size());
    EXPECT_EQ(titlesOf(wsQuickPicks()).mid(0, 6),
        QStringList({"Watchlist", "Live NEPSE", "Market Heatmap", "RSI Filter", "Floor Sheet", "Top Gainers"}));
}

TEST_F(WsCatalogTest, DescribesALocation)
{
    // The stored title is the one saved with the pane, if there is one. The last field tells
    // whether the description must carry a catalogue item.
    struct Case {
        QString location;
        std::optional<QString> stored;
        QString title;
        QString glyph;
        bool fromTool;
    };
    // A stored title wins over one made from the path, and one that equals a tool's title also
    // brings that tool. Without it the query is cut off, the path is split at hyphens and
    // underscores, and words such as 52w, ema and sma go to capitals: /ema_sma-scanner gives "EMA
    // SMA Scanner". A path with no words gives "Page". The stock page shows its symbol in capitals
    // instead.
    const Case cases[] = {
        {"/stock-detail?symbol=sagbl", std::nullopt, "SAGBL", wsChartGlyph, false},
        {"/stock-detail", std::nullopt, "Stock", wsChartGlyph, false},
        {"/market-heatmap", QStringLiteral("Heatmap"), "Heatmap", "layout-grid", false},
        {"/market-heatmap", QStringLiteral("Market Heatmap"), "Market Heatmap", wsPageGlyph, true},
        {"/top-traders?tab=losers", std::nullopt, "Top Traders", "trophy", false},
        {"/dividend-leaderboard", std::nullopt, "Dividend Leaderboard", wsPageGlyph, false},
        {"/52w-high-low", std::nullopt, "52W High Low", wsPageGlyph, false},
        {"/ema_sma-scanner", std::nullopt, "EMA SMA Scanner", wsPageGlyph, false},
        {"/somewhere", QStringLiteral("Kept Title"), "Kept Title", wsPageGlyph, false},
        {"/", std::nullopt, "Page", wsPageGlyph, false},
        {"", std::nullopt, "Page", wsPageGlyph, false},
    };
    for (const Case &c : cases) {
        const WsPageDescription d = wsDescribe(c.location, c.stored);
        EXPECT_EQ(d.title, c.title) << c.location.toStdString();
        EXPECT_EQ(d.glyph, c.glyph) << c.location.toStdString();
        EXPECT_EQ(d.item.has_value(), c.fromTool) << c.location.toStdString();
    }
}

TEST_F(WsCatalogTest, ARememberedToolTitlesItsPath_TheFirstStays_APathOfSeveralToolsIsRememberedForNone)
{
    wsRememberService(QStringLiteral("/rsi-filter"), tool(QStringLiteral("RSI Filter")));
    // The path already has a tool, so this second one is ignored. The check that follows adds a
    // query to show that the lookup goes by the path alone.
    wsRememberService(QStringLiteral("/rsi-filter"), tool(QStringLiteral("EMA Scanner")));
    EXPECT_EQ(wsDescribe(QStringLiteral("/rsi-filter?x=1"), std::nullopt).title, QStringLiteral("RSI Filter"));

    // Every tab of the top traders page would take one tab's name.
    wsRememberService(QStringLiteral("/top-traders"), tool(QStringLiteral("Top Losers")));
    EXPECT_EQ(
        wsDescribe(QStringLiteral("/top-traders?tab=gainers"), std::nullopt).title, QStringLiteral("Top Traders"));
    // This path also serves more than one tool, so nothing is remembered and the title still comes
    // from the words of the path.
    wsRememberService(QStringLiteral("/52w-high-low"), tool(QStringLiteral("52W High")));
    EXPECT_EQ(wsDescribe(QStringLiteral("/52w-high-low"), std::nullopt).title, QStringLiteral("52W High Low"));
}

} // namespace

namespace {

MarketIndexModel indexOf(const QString &name, const QString &key, const QString &type, double change = 0)
{
    MarketIndexModel index;
    index.index = name;
    index.key = key;
    index.type = type;
    index.perChange = change;
    return index;
}

StockModel stockOf(const QString &symbol, const QString &company)
{
    StockModel stock;
    stock.symbol = symbol;
    stock.companyName = company;
    return stock;
}

// Turns the entry list into lines that can be compared at once: a header becomes its text behind
// "# ", any other entry the symbol of its item.
QStringList shown(const QVariantList &entries)
{
    QStringList lines;
    for (const QVariant &entry : entries) {
        const QVariantMap map = entry.toMap();
        lines << (map.contains(QStringLiteral("header")) ? QStringLiteral("# ") + map.value("header").toString()
                                                         : map.value("item").toMap().value("symbol").toString());
    }
    return lines;
}

TEST(WsSymbolEntries, IndicesThenSectorsWithoutAQuery_StocksThenAtMostEightIndicesWithOne)
{
    // Sensitive stands first on purpose: the expected order has NEPSE ahead of it, which shows
    // that the list is not passed through as it came.
    const QList<MarketIndexModel> indices {
        indexOf("Sensitive Index", "SENSITIVE", "index"), indexOf("NEPSE Index", "NEPSE", "index")};
    QList<MarketIndexModel> sectors;
    for (int i = 0; i < 10; ++i)
        sectors << indexOf(QStringLiteral("Bank %1 SubIndex").arg(i), QStringLiteral("BANK%1").arg(i), "sector");
    const QList<StockModel> stocks {stockOf("SAGBL", "Saga Bank Limited"), stockOf("BANKX", "Other"),
        stockOf("BAN", "Ban Hydro"), stockOf("DEUBL", "Deu Bank")};

    const QStringList empty = shown(wsSymbolEntries(QString(), indices, sectors, stocks));
    EXPECT_EQ(empty.mid(0, 4), QStringList({"# Indices", "NEPSE", "SENSITIVE", "# Sectors"}));
    // Two headers and two indices, then all ten sectors: the limit of eight does not apply without
    // a query.
    EXPECT_EQ(empty.size(), 4 + 10);

    // Outer spaces and case in the query do not matter. BANKX starts with the word, SAGBL and
    // DEUBL have it in the company name, and BAN has it in neither and drops out. All ten sectors
    // match, and eight of them remain under the Indices header.
    const QStringList bank = shown(wsSymbolEntries(QStringLiteral(" Bank "), indices, sectors, stocks));
    EXPECT_EQ(bank.mid(0, 5), QStringList({"# Stocks", "BANKX", "SAGBL", "DEUBL", "# Indices"}))
        << "a symbol starting with the query first, then names holding it in list order";
    EXPECT_EQ(bank.size(), 5 + 8) << "at most 8 indices, no sectors header";
    EXPECT_FALSE(bank.contains(QStringLiteral("# Sectors")));

    // BAN comes before BANKX because it is shorter, although the stock list has them the other way
    // round.
    EXPECT_EQ(shown(wsSymbolEntries(QStringLiteral("ban"), {}, {}, stocks)).mid(0, 3),
        QStringList({"# Stocks", "BAN", "BANKX"}))
        << "starting symbols by length";
    // Without a match the result is empty, with no header left standing alone.
    EXPECT_TRUE(wsSymbolEntries(QStringLiteral("zzz"), indices, sectors, stocks).isEmpty());
}

TEST(WsFindIndex, AChartPaneOnNepseFindsTheMarketIndexHoweverTheFeedKeysIt)
{
    // Keys as the feed derives them from the names ("NEPSE Index" -> "NEPSE_INDEX").
    const QList<MarketIndexModel> fed {indexOf("Sensitive Index", "SENSITIVE_INDEX", "index"),
        indexOf("NEPSE Index", "NEPSE_INDEX", "index"), indexOf("Banking SubIndex", "BANKING_SUBINDEX", "sector")};
    const QList<MarketIndexModel> keyed {indexOf("Nepse", "NEPSE", "index")};
    const struct {
        const char *symbol;
        // Refers to the lists above without copying them. The row written with {} binds to a
        // temporary empty list, which lives as long as the array.
        const QList<MarketIndexModel> &list;
        const char *found; // the entry's name; null for none
    } cases[] = {
        {"NEPSE", fed, "NEPSE Index"},
        {"nepse", fed, "NEPSE Index"},
        {"NEPSE_INDEX", fed, "NEPSE Index"},
        {"NEPSE INDEX", fed, "NEPSE Index"},
        {"sensitive_index", fed, "Sensitive Index"},
        {"BANKING_SUBINDEX", fed, "Banking SubIndex"},
        {"NEPSE", keyed, "Nepse"},
        {"NEPSE", {}, nullptr},
        {"SAGBL", fed, nullptr},
    };
    for (const auto &c : cases) {
        // The result points into the list that was passed in and is null when nothing matches.
        // Case is ignored, a space counts like an underscore, and the short NEPSE finds the key
        // NEPSE_INDEX.
        const MarketIndexModel *index = wsFindIndex(QString::fromLatin1(c.symbol), c.list);
        // A null expected name turns into a null string, so a row without a match compares equal
        // to the empty string used when no index is found.
        EXPECT_EQ(index ? index->index : QString(), QString::fromLatin1(c.found)) << c.symbol;
    }
    EXPECT_EQ(wsIndexName(fed[1]), QStringLiteral("NEPSE")) << "the pane titles the market index NEPSE";
}

} // namespace
