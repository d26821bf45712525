/*
 * Checks the pure ordering, filtering and formatting behind the stock tables: which column a tap
 * sorts by, how rows are ranked, which stocks count as gainers or losers, and how figures are
 * written. Each test builds StockModel rows by hand and compares symbols or texts, with no network
 * or event loop. Much of the data is there for the edge cases, such as NaN, the two zeros, equal
 * values and repeated symbols, because an order must come out the same however such rows arrive.
 */
#include "core/base/rankedorder.h"
#include "market/models/rankedstocks.h"
#include "market/notifiers/livenepsesort.h"
#include "market/notifiers/stocklists.h"
#include "market/notifiers/topstockutils.h"
#include "stocknotifiertesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tessaron;
using test::symbolsOf;

namespace {

StockModel stock(const QString &symbol, double percent, const QString &sector = {}, double ltp = 0)
{
    StockModel s = test::stockNamed(symbol);
    s.changePercent = percent;
    s.sectorName = sector;
    s.ltp = ltp;
    return s;
}

} // namespace

TEST(LiveNepseSort, TapsFlipTheSameColumnAndStartOthersByKind)
{
    LiveNepseSort sort;
    EXPECT_EQ(sort.state(), (LiveNepseSortState {SortColumn::chPercent, SortOrder::descending}));
    // The taps go to one object, so each row starts from the state the row before it left, and
    // their order matters. A new column starts descending, except symbol, which starts ascending;
    // a second tap on the same column turns it round.
    const std::pair<SortColumn, LiveNepseSortState> taps[] = {
        {SortColumn::ch, {SortColumn::ch, SortOrder::descending}},
        {SortColumn::ch, {SortColumn::ch, SortOrder::ascending}},
        {SortColumn::symbol, {SortColumn::symbol, SortOrder::ascending}},
        {SortColumn::symbol, {SortColumn::symbol, SortOrder::descending}},
        {SortColumn::ltp, {SortColumn::ltp, SortOrder::descending}},
    };
    for (const auto &[column, expected] : taps) {
        sort.tapColumn(column);
        EXPECT_EQ(sort.state(), expected) << toString(column).toStdString();
    }
    EXPECT_EQ(toString(SortColumn::pClose), "SortColumn.pClose");
    EXPECT_EQ(toString(SortOrder::ascending), "SortOrder.ascending");
}

TEST(StockLists, LiveTableOrder_TiesBySymbolAscendingInEitherOrder)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A and C tie at 5, and stay in that order whichever way the column is sorted. NaN ranks above
    // every number, so D leads when descending and comes last when ascending. The zeros are told
    // apart: E with -0.0 ranks below F with 0.0.
    const QList<StockModel> stocks {stock("C", 0, {}, 5), stock("A", 0, {}, 5), stock("B", 0, {}, 9),
        stock("D", 0, {}, nan), stock("E", 0, {}, -0.0), stock("F", 0, {}, 0.0)};
    struct Case {
        LiveNepseSortState sort;
        QStringList expected;
    };
    const Case cases[] = {
        {{SortColumn::ltp, SortOrder::descending}, {"D", "B", "A", "C", "F", "E"}},
        {{SortColumn::ltp, SortOrder::ascending}, {"E", "F", "A", "C", "B", "D"}},
        {{SortColumn::none, SortOrder::descending}, {"A", "B", "C", "D", "E", "F"}},
        {{SortColumn::symbol, SortOrder::descending}, {"F", "E", "D", "C", "B", "A"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(symbolsOf(StockLists::sortedForLiveTable(stocks, c.sort)), c.expected)
            << toString(c.sort.column).toStdString() << " " << toString(c.sort.order).toStdString();
}

TEST(StockLists, GainersLosersAndSectorLists)
{
    // FLAT has neither risen nor fallen and belongs to neither list. The two spellings of banking
    // are kept to show that sectors are compared as written.
    const QList<StockModel> stocks {stock("UP1", 2, "Finance"), stock("DOWN", -3, "banking"), stock("FLAT", 0, ""),
        stock("UP2", 5, "Banking"), stock("dn2", -1, "Finance"), stock("TINYUP", 0.003), stock("TINYDN", -0.004)};
    // Any rise or fall counts, also one that shows as 0.00%.
    EXPECT_EQ(symbolsOf(StockLists::topGainers(stocks)), (QStringList {"UP2", "UP1", "TINYUP"}));
    EXPECT_EQ(symbolsOf(StockLists::topLosers(stocks)), (QStringList {"DOWN", "dn2", "TINYDN"}));
    EXPECT_EQ(symbolsOf(StockLists::inSector(stocks, "banking")), QStringList {"DOWN"}); // exact case
    EXPECT_EQ(StockLists::inSector(stocks, "All").size(), 7);
    // All comes first, then the names by character code, which puts capitals before small letters.
    // The empty sector of FLAT is left out.
    EXPECT_EQ(StockLists::availableSectors(stocks), (QStringList {"All", "Banking", "Finance", "banking"}));
    EXPECT_EQ(StockLists::availableSectors({}), QStringList {"All"});
    // The stock is listed as dn2 but found as DN2, so lookups in both collections must use the
    // upper-case symbol.
    EXPECT_TRUE(StockLists::listedSymbols(stocks).contains("DN2"));
    EXPECT_EQ(StockLists::symbolSectors(stocks).value("DN2"), "Finance");
    // A stock without a sector has no entry at all, rather than an entry with empty text.
    EXPECT_FALSE(StockLists::symbolSectors(stocks).contains("FLAT"));
}

TEST(TopStockUtils, TwoDecimalTextsAndPositiveFromZero)
{
    StockModel s = test::stockNamed("NABIL");
    s.change = -0.5;
    s.changePercent = -1.234;
    s.ltp = 250;
    const SymbolChangeItem item = TopStockUtils::toSymbolChangeItem(s);
    // The last field is the positive flag. It is false for a change of -0.50 and true for zero in
    // the case below, so an unchanged stock counts as positive.
    EXPECT_EQ(item, (SymbolChangeItem {"NABIL", "-0.50", "-1.23%", "250.00", false}));
    s.change = 0;
    s.changePercent = 0;
    s.ltp = 1443.9;
    EXPECT_EQ(TopStockUtils::toSymbolChangeItems({s}).first(),
        (SymbolChangeItem {"NABIL", "0.00", "0.00%", "1,443.90", true}))
        << "grouped as every other figure, no plus sign";
}

// The expected order is not written out but taken from rankedOrder(), so this test holds the two
// in step and would not notice a change made to both alike.
TEST(RankedStocks, SameOrderAsTheRankedOrderOfBoxedKeys)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The tables cover no rows, ties between capital and small letters, NaN with both infinities,
    // and signed zeros with M0 listed twice.
    const QList<QList<std::pair<QString, double>>> tables {
        {},
        {{"B", 1}, {"A", 1}, {"C", 2}, {"a", 1}},
        {{"N1", nan}, {"X", 3}, {"N0", nan}, {"Y", -inf}, {"Z", inf}},
        {{"Z0", 0.0}, {"M0", -0.0}, {"P", 0.5}, {"Q", -0.5}, {"M0", 0.0}},
    };
    for (const auto &table : tables) {
        QList<StockModel> stocks;
        QList<QVariant> keys;
        QStringList symbols;
        for (const auto &[symbol, value] : table) {
            StockModel s = stock(symbol, 0);
            s.totalTradeValue = value;
            stocks.append(s);
            // The three lists grow together, so an index returned by rankedOrder() finds the
            // matching symbol and stock.
            keys.append(value);
            symbols.append(symbol);
        }
        for (const bool descending : {true, false}) {
            QStringList expected;
            QList<qsizetype> expectedPlaces;
            // The direction is negated because rankedOrder() is told whether to ascend, and
            // rankedStocks() whether to descend.
            for (int at : rankedOrder(keys, !descending, symbols)) {
                expected.append(symbols.at(at));
                expectedPlaces.append(at);
            }
            const QList<StockModel> ranked = rankedStocks(
                stocks, [](const StockModel &s) { return s.totalTradeValue; }, descending);
            EXPECT_EQ(symbolsOf(ranked), expected) << expected.join(',').toStdString();
            // Places are indexes into the unsorted input. They tell the two M0 rows apart, at 1
            // and 4, where the list of symbols alone would look the same if they were swapped.
            EXPECT_EQ(rankedPlaces(
                          stocks, [](const StockModel &s) { return s.totalTradeValue; }, descending),
                expectedPlaces)
                << "places, repeated symbols in the order they came: " << expected.join(',').toStdString();
        }
    }
}
