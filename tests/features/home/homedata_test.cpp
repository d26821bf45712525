/*
 * Tests the data rules behind the home page: market breadth, summary figures, discover cards,
 * sector lists, stock search, supply and demand, and the tabs. Small builders make stocks and
 * indices with just the fields a case needs, and list helpers reduce results to titles, names or
 * symbols so that order can be compared in one step. The tests share no state and run on values in
 * memory, so they can run in any order. Breadth counts and change summary tabs are checked on
 * similar stocks because both must sort a stock into the same groups.
 */
#include "features/home/discovercards.h"
#include "features/home/marketbreadth.h"
#include "features/home/sectordata.h"
#include "features/home/stocksearch.h"
#include "features/home/supplydemand.h"
#include "features/home/toptraders.h"
#include "market/models/stockmodel.h"

#include "core/errors/appexception.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tessaron;

namespace {

// Sets the change in rupees but not changePercent, so a test that ranks by percentage has to fill
// that in itself.
StockModel quote(const QString &symbol, double previousClose, double ltp)
{
    StockModel stock;
    stock.symbol = symbol;
    stock.previousClose = previousClose;
    stock.ltp = ltp;
    stock.change = ltp - previousClose;
    return stock;
}

MarketIndexModel index(int id, const QString &name, const QString &type, double perChange)
{
    MarketIndexModel model;
    model.id = id;
    model.index = name;
    model.type = type;
    model.perChange = perChange;
    return model;
}

QStringList titles(const QList<DiscoverCard> &cards)
{
    QStringList out;
    for (const DiscoverCard &card : cards)
        out.append(card.title);
    return out;
}

QStringList names(const QList<MarketIndexModel> &indices)
{
    QStringList out;
    for (const MarketIndexModel &model : indices)
        out.append(model.index);
    return out;
}

QStringList symbols(const QList<StockModel> &stocks)
{
    QStringList out;
    for (const StockModel &stock : stocks)
        out.append(stock.symbol);
    return out;
}

} // namespace

TEST(MarketBreadth, CircuitsAt1475PercentInclusive_ChangeCountsApart)
{
    // Prices are equal, so the change would be 0 and count as unchanged; replacing it with
    // not-a-number shows that the change field decides, not the prices.
    StockModel notANumber = quote(QStringLiteral("NAN"), 100, 100);
    notANumber.change = std::numeric_limits<double>::quiet_NaN();
    const QList<StockModel> stocks {quote("UP", 100, 114.75), quote("DOWN", 100, 85.25), quote("NEAR", 100, 114.74),
        quote("NEW", 0, 500), quote("FLAT", 250, 250), notANumber};
    const MarketBreadth breadth = MarketBreadth::of(stocks);
    EXPECT_EQ(breadth.positiveCircuit, 1) << "exactly +14.75 % counts; 14.74 % does not";
    EXPECT_EQ(breadth.negativeCircuit, 1);
    // UP, NEAR and NEW advance. NEW has a previous close of 0, so no percentage can be formed and
    // it reaches no circuit, yet its change of 500 is positive. The three change counts add up to
    // 5 of the 6 stocks.
    EXPECT_EQ(breadth.advanced, 3) << "a circuit stock also counts as advanced; no previous close still advances";
    EXPECT_EQ(breadth.declined, 1);
    EXPECT_EQ(breadth.unchanged, 1) << "the not-a-number change counts nowhere";
    EXPECT_EQ(MarketBreadth::of({}), MarketBreadth {});
}

TEST(MarketBreadth, ATinyChangeCountsByItsSign_InTheCountsAndInTheirTabs)
{
    const auto moved = [](const char *symbol, double change) {
        StockModel stock = quote(QString::fromLatin1(symbol), 100, 100 + change);
        // Set again from the literal, because quote() subtracts two prices and 100.004 - 100 would
        // carry a binary rounding error.
        stock.change = change;
        return stock;
    };
    const QList<StockModel> stocks {moved("TINYUP", 0.004), moved("TINYDOWN", -0.004), moved("HALF", 0.005),
        moved("CENT", -0.01), moved("ZERO", 0)};
    const MarketBreadth breadth = MarketBreadth::of(stocks);
    EXPECT_EQ(breadth.advanced, 2) << "0.004 advances though it shows as 0.00";
    EXPECT_EQ(breadth.declined, 2);
    EXPECT_EQ(breadth.unchanged, 1) << "only a change of exactly 0";
    // The tabs must list the same stocks that the counts took in: two advanced, two declined and
    // one unchanged, in list order.
    EXPECT_EQ(
        symbols(changesummary::stocksOf(0, stocks)), (QStringList {QStringLiteral("TINYUP"), QStringLiteral("HALF")}));
    EXPECT_EQ(symbols(changesummary::stocksOf(1, stocks)),
        (QStringList {QStringLiteral("TINYDOWN"), QStringLiteral("CENT")}));
    EXPECT_EQ(symbols(changesummary::stocksOf(2, stocks)), QStringList {QStringLiteral("ZERO")});
}

TEST(HomeSummary, TurnoverInTheMarketsOneUnits_AndIndianGrouping)
{
    // The unit is chosen before rounding shows: 999999999 is 99.9999999 Cr and prints as 100.00
    // Cr. Below 1000 there are two decimals and no unit, K has one decimal, L and Cr have two, and
    // 0 stands without decimals.
    const struct {
        double rupees;
        const char *text;
    } turnovers[] = {{999.5, "Rs 999.50"}, {1000, "Rs 1.0 K"}, {999999999, "Rs 100.00 Cr"}, {1000000, "Rs 10.00 L"},
        {2345678901, "Rs 234.57 Cr"}, {0, "Rs 0"}};
    for (const auto &c : turnovers)
        EXPECT_EQ(homesummary::formatTurnover(c.rupees), QString::fromLatin1(c.text)) << c.rupees;
    // The last three digits form one group and those before them go in pairs. The minus sign is no
    // digit, so it does not shift the groups.
    EXPECT_EQ(homesummary::formatNumber(12345678), QStringLiteral("1,23,45,678"));
    EXPECT_EQ(homesummary::formatNumber(999), QStringLiteral("999"));
    EXPECT_EQ(homesummary::formatNumber(100000), QStringLiteral("1,00,000"));
    EXPECT_EQ(homesummary::formatNumber(-1234567), QStringLiteral("-12,34,567"));
}

TEST(DiscoverCards, RotateFromTheSeed_OverTheAvailableCards)
{
    const auto all = [](const QString &) { return true; };
    const QList<DiscoverCard> &table = discoverCards();
    ASSERT_EQ(table.size(), 12);
    // 1700000003 leaves 11 when divided by 12, so the run starts at table[11] and wraps round to
    // table[0].
    EXPECT_EQ(titles(discoverCardsFor(8, 1700000003, all)),
        (QStringList {table[11].title, table[0].title, table[1].title, table[2].title, table[3].title, table[4].title,
            table[5].title, table[6].title}))
        << "start 11: cards 12, 1, 2 ... 7";
    EXPECT_EQ(discoverCardsFor(12, 1700000003, all).size(), 12);
    EXPECT_EQ(discoverCardsFor(20, 0, all).size(), 12) << "never more than there are";
    // The absolute value 13 leaves 1 when divided by 12, so the cards start at table[1] and no
    // negative index can arise.
    EXPECT_EQ(titles(discoverCardsFor(2, -13, all)), (QStringList {table[1].title, table[2].title}))
        << "the seed's absolute value";

    const QStringList five {table[0].title, table[3].title, table[5].title, table[8].title, table[10].title};
    const auto some = [&](const QString &title) { return five.contains(title); };
    // The remainder is taken over the available cards, not the whole table: 7 leaves 2 when
    // divided by 5, so the run starts at five[2]. Eight were asked for, but each of the five comes
    // once.
    EXPECT_EQ(titles(discoverCardsFor(8, 7, some)), (QStringList {five[2], five[3], five[4], five[0], five[1]}));
    // With no card available there is nothing to divide the seed by, so the result has to be empty
    // before any start is worked out.
    EXPECT_TRUE(discoverCardsFor(8, 7, [](const QString &) { return false; }).isEmpty());
}

TEST(DiscoverCards, EachCardIsReportedShownOnce)
{
    DiscoverShownLog log;
    EXPECT_TRUE(log.markShown(QStringLiteral("RSI Filter")));
    EXPECT_TRUE(log.markShown(QStringLiteral("Top Brokers")));
    // The answer is kept per title: reporting Top Brokers in between does not make RSI Filter new
    // again.
    EXPECT_FALSE(log.markShown(QStringLiteral("RSI Filter")));
}

TEST(SectorData, Selector_OneNepseAndEachSubIndexOnce_SectorsCopyWins_ThenSorted)
{
    // Both copies have id 58 but differ in name and change, so the result shows which one was
    // kept: the later one.
    MarketIndexModel firstNepse = index(58, QStringLiteral("NEPSE Index"), QStringLiteral("index"), 0.9);
    MarketIndexModel laterNepse = index(58, QStringLiteral("Nepse Index"), QStringLiteral("index"), 1.2);
    const QList<MarketIndexModel> indices {firstNepse, index(57, "Sensitive Index", "index", 5),
        index(51, "Banking (old)", "SECTOR", 0.1), laterNepse, index(0, "No id", "sector", 9)};
    const QList<MarketIndexModel> sectors {index(51, "Banking", "Sub_Index", 2.0), index(54, "Hydro", "sector", 0.5),
        index(-3, "Negative id", "sector", 7)};
    // Banking appears in both lists under id 51, and the copy from sectors, at 2.0, replaces the
    // old one at 0.1. The Sensitive Index and the entries with ids 0 and -3 are left out, which
    // leaves three names.
    const QList<MarketIndexModel> high = sectordata::selectorIndices(indices, sectors, SectorSortOption::changeHighest);
    EXPECT_EQ(names(high), (QStringList {"Banking", "Nepse Index", "Hydro"}))
        << "NEPSE at +1.2 % sorts between +2 % and +0.5 %";
    EXPECT_EQ(names(sectordata::selectorIndices(indices, sectors, SectorSortOption::changeLowest)),
        (QStringList {"Hydro", "Nepse Index", "Banking"}));
}

TEST(SectorData, RankingSector_SummaryTurnover_AndLocalLists)
{
    EXPECT_EQ(sectordata::topTradersSectorForIndex(index(51, "", "", 0)), TopTradersSector::banking);
    EXPECT_EQ(sectordata::topTradersSectorForIndex(index(67, "", "", 0)), TopTradersSector::investment);
    // These ids have no ranking sector, 58 for NEPSE among them, so the caller gets nullopt rather
    // than a default sector.
    for (int id : {57, 58, 62, 63, 0, 99})
        EXPECT_EQ(sectordata::topTradersSectorForIndex(index(id, "", "", 0)), std::nullopt) << id;

    RankingEntry a, b;
    a.turnover = 1000;
    b.turnover = 2500;
    StockModel other = quote("OTHER", 10, 11);
    other.subIndexId = 54;
    other.totalTradeValue = 5000;
    // With sub-index 51 the ranking entries are summed, 1000 + 2500, and the stock of sub-index 54
    // adds nothing. Without a sub-index the total comes from the stock list, here 5000, and the
    // rankings are not used.
    EXPECT_EQ(sectordata::summaryTurnover(index(51, "", "", 0), {other}, 51, {a, b}), 3500);
    EXPECT_EQ(sectordata::summaryTurnover(index(51, "", "", 0), {other}, std::nullopt, {a, b}), 5000);

    StockModel up = quote("UP", 10, 11), down = quote("DOWN", 10, 9), odd = quote("NAN", 10, 10);
    up.changePercent = 10;
    down.changePercent = -10;
    odd.changePercent = std::numeric_limits<double>::quiet_NaN();
    up.totalTradeValue = 1;
    down.totalTradeValue = 2;
    // Goes through pointers so that the stocks themselves change. This has to come before the list
    // below is built, as the list holds copies.
    for (StockModel *stock : {&up, &down, &odd})
        stock->subIndexId = 51;
    const QList<StockModel> stocks {odd, down, up, other};
    // DOWN fails on its sign, NAN because no comparison with not-a-number holds, and OTHER because
    // it belongs to sub-index 54.
    EXPECT_EQ(symbols(sectordata::topGainers(stocks, 51)), QStringList {"UP"});
    EXPECT_EQ(symbols(sectordata::topLosers(stocks, 51)), QStringList {"DOWN"});
    // Without a sub-index all four stocks take part, ordered by trade value from 5000 downwards;
    // NAN, whose value was not set, comes last.
    EXPECT_EQ(symbols(sectordata::turnoverLeaders(stocks, std::nullopt)), (QStringList {"OTHER", "DOWN", "UP", "NAN"}));
    EXPECT_EQ(symbols(sectordata::filterByIndex(stocks, std::nullopt)), symbols(stocks));
}

TEST(SectorData, EqualRequestsShareOneKey)
{
    const LiveNepseRankingRequest a {RankingType::turnover, TopTradersSector::hydroPower};
    const LiveNepseRankingRequest b {RankingType::turnover, TopTradersSector::hydroPower};
    EXPECT_EQ(a, b);
    // Equal values must hash alike, or a hash table would miss an entry that is already there. The
    // key must also tell different ranking types apart, as the last check shows.
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_EQ(providerKey(a), providerKey(b));
    EXPECT_NE(providerKey(a), providerKey(LiveNepseRankingRequest {RankingType::volume, TopTradersSector::hydroPower}));
}

TEST(StockSearch, MatchesAnywhereInSymbolOrNames_KeepingListOrder)
{
    // The stock called abc here has the symbol XYZ, so a hit for that search text can come from
    // its security name alone.
    StockModel nabil = quote("NABIL", 1, 1), abc = quote("XYZ", 1, 1), other = quote("HDL", 1, 1);
    nabil.companyName = QStringLiteral("Nabil Bank Limited");
    abc.securityName = QStringLiteral("Himalayan ABC Traders");
    other.companyName = QStringLiteral("Himalayan Distillery");
    const QList<StockModel> stocks {nabil, abc, other};
    EXPECT_EQ(symbols(stocksearch::filterStocks(stocks, QStringLiteral("abc"))), QStringList {"XYZ"});
    // Blanks around the text are cut off and case is ignored; the hits come through a security
    // name and a company name.
    EXPECT_EQ(symbols(stocksearch::filterStocks(stocks, QStringLiteral("  HIMAL "))), (QStringList {"XYZ", "HDL"}));
    EXPECT_EQ(symbols(stocksearch::filterStocks(stocks, QStringLiteral("bil"))), QStringList {"NABIL"});
    EXPECT_EQ(stocksearch::filterStocks(stocks, QStringLiteral("   ")).size(), 3) << "blanks only keep every stock";
    EXPECT_TRUE(stocksearch::filterStocks(stocks, QStringLiteral("zzz")).isEmpty());

    EXPECT_EQ(stocksearch::stockTitle(nabil), QStringLiteral("NABIL - Nabil Bank Limited"));
    // The title uses the company name, then the security name when there is none, and the bare
    // symbol when both are missing.
    EXPECT_EQ(stocksearch::stockTitle(abc), QStringLiteral("XYZ - Himalayan ABC Traders"));
    EXPECT_EQ(stocksearch::stockTitle(quote("SOLO", 1, 1)), QStringLiteral("SOLO"));
}

TEST(SupplyDemand, Reply_MissingPartsAreEmpty_AMalformedRowFailsTheWholeReply)
{
    const QVariantMap row {{"symbol", "A"}, {"totalQuantity", 100000}, {"totalOrder", 3}};
    const QVariantMap noSymbol {{"securityName", "No symbol"}, {"totalQuantity", 7}};
    const QVariantMap reply {{"data", QVariantMap {{"demandList", QVariantList {row, noSymbol}}}}};
    const SupplyDemandResponse response = parseSupplyDemand(reply);
    // The reply has no supplyList at all, which gives an empty list and no error.
    EXPECT_TRUE(response.supplyList.isEmpty());
    ASSERT_EQ(response.demandList.size(), 2);
    EXPECT_TRUE(response.demandList[0].tappable());
    EXPECT_FALSE(response.demandList[1].tappable()) << "a row without a symbol opens nothing";
    EXPECT_EQ(response.demandList[0].quantityText(), QStringLiteral("1.00 L"));

    EXPECT_EQ(parseSupplyDemand(QVariantMap {}), SupplyDemandResponse {});
    // Turns a parse into its error text so that outcomes can be compared as strings. It catches
    // AppException alone; any other exception would leave the lambda and fail the test.
    const auto failure = [](const QVariant &result) {
        try {
            parseSupplyDemand(result);
        } catch (const AppException &error) {
            return error.message();
        }
        return QStringLiteral("no failure");
    };
    EXPECT_EQ(failure(QVariantMap {{"success", false}}), QStringLiteral("Failed to fetch supply/demand data"));
    EXPECT_EQ(failure(QVariantMap {{"success", false}, {"error", "Closed"}}), QStringLiteral("Closed"));
    EXPECT_TRUE(failure(QVariantList {}).startsWith(QStringLiteral("Unexpected response format: ")));
    // A list that is absent is empty, but one that is present with the wrong type, here a string,
    // is an error.
    EXPECT_NE(failure(QVariantMap {{"data", QVariantMap {{"supplyList", "x"}}}}), QStringLiteral("no failure"));
    // One bad row fails the reply rather than showing a list with a hole in it.
    const QList<QVariant> badRows {QVariantMap {{"symbol", "B"}, {"totalQuantity", 5}, {"totalOrder", 12.0}},
        QVariantMap {{"symbol", 7}}, QVariantMap {{"symbol", "C"}, {"securityId", "x"}}, 42};
    // The rows fail in turn on a fractional type for totalOrder, a number as symbol, text as
    // securityId, and a value that is no map. A good row stands before each one, so a single valid
    // row does not save the reply.
    for (const QVariant &bad : badRows) {
        const QVariantMap withBad {{"data", QVariantMap {{"supplyList", QVariantList {row, bad}}}}};
        EXPECT_NE(failure(withBad), QStringLiteral("no failure")) << bad.toString().toStdString();
    }
}

TEST(SupplyDemand, QuantityForm)
{
    EXPECT_EQ(formatSupplyDemandQuantity(999), QStringLiteral("999"));
    // 99999 is already written in L: 0.99999 rounds up to 1.00.
    EXPECT_EQ(formatSupplyDemandQuantity(99999), QStringLiteral("1.00 L"));
    EXPECT_EQ(formatSupplyDemandQuantity(1234567), QStringLiteral("12.35 L"));
    EXPECT_EQ(formatSupplyDemandQuantity(25000000), QStringLiteral("2.50 Cr"));
}

TEST(TopTraders, TabIndexIsClamped)
{
    EXPECT_EQ(toptraders::clampTab(-4), 0);
    // Tabs run from 0 to 4, so 9 falls back to the last one and -4 to the first.
    EXPECT_EQ(toptraders::clampTab(9), 4);
    EXPECT_EQ(toptraders::rankingType(3), RankingType::volume);
}

TEST(ChangeSummary, GroupsUseTheBreadthTests_AndATabOutsideTheRangeIsClamped)
{
    // UP and DOWN sit exactly on the 14.75 % limit, so each belongs to two tabs: UP to 0 and 3,
    // DOWN to 1 and 4.
    const QList<StockModel> stocks {quote("UP", 100, 114.75), quote("DOWN", 100, 85.25), quote("FLAT", 100, 100)};
    EXPECT_EQ(symbols(changesummary::stocksOf(-3, stocks)), QStringList {"UP"}) << "clamped to Advanced";
    EXPECT_EQ(symbols(changesummary::stocksOf(1, stocks)), QStringList {"DOWN"});
    EXPECT_EQ(symbols(changesummary::stocksOf(2, stocks)), QStringList {"FLAT"});
    EXPECT_EQ(symbols(changesummary::stocksOf(3, stocks)), QStringList {"UP"});
    EXPECT_EQ(symbols(changesummary::stocksOf(9, stocks)), QStringList {"DOWN"}) << "clamped to -ve Circuit";
}
