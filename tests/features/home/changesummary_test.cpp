/*
 * Tests how a stock list is split into the five tabs of the change summary, and how the table
 * model shows one tab live. The first tests call the row functions directly: a tab number and a
 * list go in, finished rows with texts and numbers come out, and sorting is a separate step. The
 * model tests attach a table to a fake market, publish lists and read the rows after a short wait.
 * Tabs 0 to 4 are advanced, declined, unchanged, upper circuit and lower circuit.
 */
#include "features/home/changesummary.h"
#include "livemarkettesting.h"

#include "asynctesting.h"
#include "logcapture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace tessaron;
using test::MarketPageFixture;

namespace {

QStringList symbolsOf(const QList<ChangeSummaryRow> &rows)
{
    QStringList symbols;
    for (const ChangeSummaryRow &row : rows)
        symbols.append(row.symbol);
    return symbols;
}

} // namespace

TEST(ChangeSummaryRows, CircuitGroupsAtFourteenPointSevenFivePercentInclusive)
{
    // The fixture takes symbol, last price, previous close and change. UP sits exactly on the
    // limit, 59 / 400 = 14.75%, and counts; ALMOST, at 58.96 / 400 = 14.74%, does not. NOCLOSE has
    // a previous close of 0, so no percentage can be formed and it must stay out of the circuit
    // groups, yet its change of 1 still makes it an advance.
    const QList<StockModel> stocks {MarketPageFixture::stock("UP", 459, 400, 59),
        MarketPageFixture::stock("ALMOST", 458.96, 400, 58.96), MarketPageFixture::stock("DOWN", 341, 400, -59),
        MarketPageFixture::stock("NOCLOSE", 459, 0, 1)};
    EXPECT_EQ(symbolsOf(changesummary::rowsOf(3, stocks)), QStringList {"UP"});
    EXPECT_EQ(symbolsOf(changesummary::rowsOf(4, stocks)), QStringList {"DOWN"});
    EXPECT_EQ(symbolsOf(changesummary::rowsOf(0, stocks)), (QStringList {"UP", "ALMOST", "NOCLOSE"}))
        << "a circuit stock is an advance too, in the list's order";
    EXPECT_EQ(symbolsOf(changesummary::rowsOf(9, stocks)), QStringList {"DOWN"}) << "a tab past the end is clamped";
    // A negative tab is clamped as well, to the first group.
    EXPECT_EQ(symbolsOf(changesummary::rowsOf(-3, stocks)), symbolsOf(changesummary::rowsOf(0, stocks)));
}

TEST(ChangeSummaryRows, TextsCarryTheGroupsSign)
{
    // The price stands above the previous close while the change is negative. The stock still
    // belongs to the declined group, because the change decides there, not the two prices.
    StockModel up = MarketPageFixture::stock("UP", 1234.5, 1200, -1.5);
    up.changePercent = -0.126;
    const ChangeSummaryRow advanced = changesummary::rowsOf(3, {MarketPageFixture::stock("C", 459, 400, 59)}).first();
    EXPECT_EQ(advanced.changeText, "+59.00");
    EXPECT_EQ(advanced.changePercentText, "+14.75%");
    EXPECT_EQ(advanced.ltpText, "459.00");
    EXPECT_TRUE(advanced.positive);

    const ChangeSummaryRow declined = changesummary::rowsOf(1, {up}).first();
    EXPECT_EQ(declined.changeText, "-1.50");
    EXPECT_EQ(declined.changePercentText, "-0.13%");
    EXPECT_EQ(declined.ltpText, "1,234.50") << "grouped as every figure is";
    EXPECT_FALSE(declined.positive);

    // A change of 0 alone makes a stock unchanged, even with 410 against a close of 400. The
    // stated 2.5% is then replaced by zero in both the text and the number, so that the row does
    // not contradict its group.
    StockModel flat = MarketPageFixture::stock("FLAT", 410, 400, 0);
    flat.changePercent = 2.5;
    const ChangeSummaryRow unchanged = changesummary::rowsOf(2, {flat}).first();
    EXPECT_EQ(unchanged.changeText, "0.00");
    EXPECT_EQ(unchanged.changePercentText, "0.00%");
    EXPECT_DOUBLE_EQ(unchanged.changePercent, 0);
    EXPECT_TRUE(unchanged.positive) << "unchanged rows show in the gain colour";

    // The rising groups sign every move with "+", the falling ones only with a minus.
    StockModel tiny = MarketPageFixture::stock("TINY", 400.001, 400, 0.001);
    // Both values round to 0.00, but the plus remains because the group is a rising one, not
    // because of the rounded figure.
    tiny.changePercent = 0.0002;
    const ChangeSummaryRow tinyRise = changesummary::rowsOf(0, {tiny}).first();
    EXPECT_EQ(tinyRise.changeText, "+0.00");
    EXPECT_EQ(tinyRise.changePercentText, "+0.00%");
    // The circuit group comes from the prices, (341 - 400) / 400 = -14.75%, whereas the texts come
    // from the change fields. Setting these against each other shows that the group does not force
    // a minus onto a positive change.
    StockModel against = MarketPageFixture::stock("AGAINST", 341, 400, 2);
    against.changePercent = 0.5;
    const ChangeSummaryRow lowerCircuit = changesummary::rowsOf(4, {against}).first();
    EXPECT_EQ(lowerCircuit.changeText, "2.00") << "no plus in a falling group";
    EXPECT_EQ(lowerCircuit.changePercentText, "0.50%");
}

// Comparison goes by character code, so capitals come before small letters: "C" precedes "b". An
// order that ignored case would give A, b, C.
TEST(ChangeSummaryRows, UnchangedRowsFollowTheSymbolsCodeUnits)
{
    const QList<StockModel> stocks {MarketPageFixture::stock("b", 1, 1, 0), MarketPageFixture::stock("C", 1, 1, 0),
        MarketPageFixture::stock("A", 1, 1, 0)};
    EXPECT_EQ(symbolsOf(changesummary::rowsOf(2, stocks)), (QStringList {"A", "C", "b"}));
}

TEST(ChangeSummaryRows, SortByNumbersNotTexts_AndNoneKeepsTheOrderGiven)
{
    QList<ChangeSummaryRow> rows = changesummary::rowsOf(0,
        {MarketPageFixture::stock("A", 9, 8, 1), MarketPageFixture::stock("B", 100, 80, 20),
            MarketPageFixture::stock("C", 10, 5, 5)});
    // Compared as texts, "9.00" would come out above "100.00" and A would lead.
    EXPECT_EQ(symbolsOf(changesummary::sortedRows(rows, {SortColumn::ltp, SortOrder::descending})),
        (QStringList {"B", "C", "A"}));
    // The percentages are 12.5, 25 and 100. As texts, "+100.00%" would sort before "+12.50%" and
    // put C first.
    EXPECT_EQ(symbolsOf(changesummary::sortedRows(rows, {SortColumn::chPercent, SortOrder::ascending})),
        (QStringList {"A", "B", "C"}));
    EXPECT_EQ(symbolsOf(changesummary::sortedRows(rows, {SortColumn::symbol, SortOrder::descending})),
        (QStringList {"C", "B", "A"}));
    // Without a column the direction has no effect; descending does not reverse the list.
    EXPECT_EQ(symbolsOf(changesummary::sortedRows(rows, {SortColumn::none, SortOrder::descending})),
        (QStringList {"A", "B", "C"}));
}

// Rising tabs open with the largest gain and falling tabs with the deepest loss, so the strongest
// move is on top in both. The unchanged tab has no sort and thereby keeps the symbol order its
// rows are built in.
TEST(ChangeSummaryRows, InitialSortPerTab)
{
    EXPECT_EQ(changesummary::initialSort(0), (LiveNepseSortState {SortColumn::chPercent, SortOrder::descending}));
    EXPECT_EQ(changesummary::initialSort(1), (LiveNepseSortState {SortColumn::chPercent, SortOrder::ascending}));
    EXPECT_EQ(changesummary::initialSort(2).column, SortColumn::none);
    EXPECT_EQ(changesummary::initialSort(3), changesummary::initialSort(0));
    EXPECT_EQ(changesummary::initialSort(4), changesummary::initialSort(1));
}

// The log capture is declared before the market, so it is built first and destroyed last and
// covers the market's whole lifetime.
class ChangeSummaryModelTest : public ::testing::Test {
protected:
    test::LogCapture log;
    MarketPageFixture market;
};

TEST_F(ChangeSummaryModelTest, HeaderTaps_ClearSort_AndANewListKeepsTheUsersSort)
{
    market.summaries->deliver(test::summaryWith("open", std::nullopt));
    ChangeSummaryTableModel table;
    // In fatal mode a breach of the item model rules, such as rows changing without the matching
    // signals, aborts the run at the spot where it happens.
    QAbstractItemModelTester tester(table.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    table.setTab(3);
    table.attach(market.container);
    EXPECT_EQ(table.status(), "loading");
    // The changes are 15% for B, 16% for A and 25% for C, so the opening sort of the upper circuit
    // tab gives C, A, B.
    market.repository->stocks.publish({MarketPageFixture::stock("B", 460, 400, 60),
        MarketPageFixture::stock("A", 580, 500, 80), MarketPageFixture::stock("C", 100, 80, 20)});
    test::settle(20ms);
    ASSERT_EQ(table.status(), "success");
    const auto shown = [&] {
        QStringList symbols;
        for (const ChangeSummaryRow &row : table.rows()->rows())
            symbols.append(row.symbol);
        return symbols;
    };
    EXPECT_EQ(shown(), (QStringList {"C", "A", "B"})) << "CH% from the highest";
    // Tapping the column already sorted reverses it. Tapping another one, as the symbol below,
    // starts ascending whatever the previous direction was.
    table.tapHeader(int(SortColumn::chPercent));
    EXPECT_EQ(shown(), (QStringList {"B", "A", "C"}));
    table.tapHeader(int(SortColumn::symbol));
    EXPECT_TRUE(table.ascending());
    EXPECT_EQ(shown(), (QStringList {"A", "B", "C"}));
    table.tapHeader(int(SortColumn::symbol));
    EXPECT_EQ(shown(), (QStringList {"C", "B", "A"}));

    // D is new, C is gone, and the list arrives in the order D, B, A. The update must replace the
    // rows without going back to the tab's opening sort.
    market.repository->stocks.publish({MarketPageFixture::stock("D", 115, 100, 15),
        MarketPageFixture::stock("B", 460, 400, 60), MarketPageFixture::stock("A", 580, 500, 80)});
    test::settle(20ms);
    EXPECT_EQ(shown(), (QStringList {"D", "B", "A"})) << "the live list keeps the user's sort";

    table.clearSort();
    EXPECT_EQ(table.sortColumn(), int(SortColumn::none));
    EXPECT_EQ(shown(), (QStringList {"D", "B", "A"})) << "the stock list's own order";
    // The value for no column is ignored as a tap; clearSort is the way to reach that state.
    table.tapHeader(int(SortColumn::none));
    EXPECT_EQ(table.sortColumn(), int(SortColumn::none)) << "a header never returns to none";
}

// Another tab lays the rows out afresh, so a view starts at its first match;
// live prices under the same tab are diffed.
TEST_F(ChangeSummaryModelTest, ANewTabResetsTheRows_LivePricesDoNot)
{
    market.summaries->deliver(test::summaryWith("open", std::nullopt));
    ChangeSummaryTableModel table;
    table.setTab(3);
    table.attach(market.container);
    market.repository->stocks.publish({MarketPageFixture::stock("B", 460, 400, 60),
        MarketPageFixture::stock("A", 580, 500, 80), MarketPageFixture::stock("C", 80, 100, -20)});
    test::settle(20ms);
    ASSERT_EQ(table.status(), "success");
    // The spy starts after the first load, so resets made while the table was being filled are not
    // counted.
    QSignalSpy resets(table.rows(), &QAbstractItemModel::modelReset);
    table.setTab(0);
    EXPECT_EQ(resets.count(), 1);
    // B rises from 15% to 17.5% and overtakes A at 16%. Even a price that reorders the rows has to
    // arrive as moves and changes, not as a reset that would throw a view back to its start.
    market.repository->stocks.publish({MarketPageFixture::stock("B", 470, 400, 70),
        MarketPageFixture::stock("A", 580, 500, 80), MarketPageFixture::stock("C", 80, 100, -20)});
    test::settle(20ms);
    EXPECT_EQ(resets.count(), 1) << "live prices are no new list";
    table.setTab(3);
    EXPECT_EQ(resets.count(), 2);
}

TEST_F(ChangeSummaryModelTest, AFailedListLeavesTheTableEmpty)
{
    // The failure is queued before the table is attached, so that it is in place when the list is
    // asked for.
    market.repository->answers.push_back(AppException::ofKind(AppExceptionKind::timeout));
    market.summaries->deliver(test::summaryWith("closed", std::nullopt));
    ChangeSummaryTableModel table;
    table.attach(market.container);
    test::settle(20ms);
    EXPECT_EQ(table.status(), "error");
    EXPECT_EQ(table.rows()->size(), 0);
}
