/*
 * Checks the desk's stock lists, first the functions that pick, rank and title the rows, then
 * DeskTopListModel and DeskChangeSummaryModel on a fake market. The model tests share one course:
 * deliver a closed market summary, queue the stock list or failure the repository will answer
 * with, attach, settle, and read the model back. A refresh takes the next queued answer, so that
 * must be queued beforehand. The chosen sector and the stock list live in the market's container,
 * where the page and the leader lists both find them, and the last test compares the two.
 */
#include "features/home/deskstocklists.h"
#include "livemarkettesting.h"
#include "market/notifiers/sectorfilter.h"
#include "market/notifiers/stockproviders.h"
#include "market/notifiers/topturnovervolumeproviders.h"

#include "asynctesting.h"
#include "logcapture.h"

#include <QAbstractItemModelTester>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

using namespace std::chrono_literals;
using namespace tessaron;
using F = DeskMarketColumn;

namespace {

// Takes price, previous close and change separately and does not check that they agree; a later
// test uses this for a stock priced at 115 with a change of 0.
StockModel listStock(const char *symbol, double ltp, double previousClose, double change, const char *sector = "")
{
    StockModel s = test::MarketPageFixture::stock(QString::fromLatin1(symbol), ltp, previousClose, change);
    s.sectorName = QString::fromLatin1(sector);
    return s;
}

// The rank is added only when it is above 0, so rows sorted without a rank order print as bare
// symbols. The result is a std::string, which a failed expectation prints readably.
std::string listSymbols(const QList<DeskStockRow> &rows)
{
    QStringList shown;
    for (const DeskStockRow &row : rows)
        shown.append(row.symbol + (row.rank > 0 ? QLatin1Char('#') + QString::number(row.rank) : QString()));
    return shown.join(u' ').toStdString();
}

std::string listSymbols(const QList<StockModel> &stocks)
{
    QStringList shown;
    for (const StockModel &s : stocks)
        shown.append(s.symbol);
    return shown.join(u' ').toStdString();
}

} // namespace

TEST(DeskStockLists, TopListsAndTheirTitles)
{
    QList<StockModel> stocks {listStock("A", 101, 100, 1), listStock("B", 100, 100, 0), listStock("C", 95, 100, -5),
        listStock("D", 110, 100, 10), listStock("N", 100, 100, 0)};
    // Not-a-number is neither above nor below 0, so N belongs to no gain or loss list, but it
    // still has its place in the turnover and volume lists.
    stocks[4].changePercent = std::numeric_limits<double>::quiet_NaN();
    stocks[0].totalTradeValue = 50;
    stocks[1].totalTradeValue = 50;
    stocks[2].totalTradeValue = 90;
    stocks[3].totalTradeQuantity = 7;
    using L = desklists::TopList;
    EXPECT_EQ(listSymbols(desklists::topList(L::gainers, stocks)), "D A") << "0 and not-a-number are left out";
    EXPECT_EQ(listSymbols(desklists::topList(L::losers, stocks)), "C");
    EXPECT_EQ(listSymbols(desklists::topList(L::turnover, stocks)), "C A B D N") << "equal turnover by symbol";
    EXPECT_EQ(listSymbols(desklists::topList(L::volume, stocks)), "D A B C N");
    // A sector chip counts the rows its list shows, also a move that shows as 0.00%.
    stocks << listStock("UPT", 100, 100, 0) << listStock("DNT", 100, 100, 0);
    // 0.003 and -0.004 both round to 0.00 at two decimals, yet UPT must count as a gainer and DNT
    // as a loser, in the list and in the chip alike.
    stocks[5].changePercent = 0.003;
    stocks[6].changePercent = -0.004;
    for (const L list : {L::gainers, L::losers}) {
        const QList<StockModel> listed = desklists::topList(list, stocks);
        for (const StockModel &stock : stocks)
            EXPECT_EQ(desklists::countsIn(list, stock), listed.contains(stock)) << stock.symbol.toStdString();
    }

    struct Case {
        L list;
        int count;
        const char *title;
    };
    const Case cases[] {{L::gainers, 1, "1 gainer"}, {L::gainers, 23, "23 gainers"}, {L::losers, 1, "1 loser"},
        {L::losers, 0, "0 losers"}, {L::turnover, 1, "1 stock"}, {L::volume, 1800, "1800 stocks"}};
    for (const Case &c : cases)
        EXPECT_EQ(desklists::topListTitle(c.list, c.count), c.title);
}

TEST(DeskStockLists, GroupHeadlinesAndTheirTopStock)
{
    EXPECT_EQ(desklists::groupHeadline(0, 112), "112 stocks advanced");
    EXPECT_EQ(desklists::groupHeadline(3, 1), "1 stock at upper circuit");
    // The groups run from 0 to 4, so 9 is taken as 4, the lower circuit, and -1 as 0, the
    // advanced.
    EXPECT_EQ(desklists::groupHeadline(9, 2), "2 stocks at lower circuit") << "clamped";
    EXPECT_EQ(desklists::groupHeadline(-1, 0), "0 stocks advanced");

    // The function orders the rows it is given without checking that they belong to the group: all
    // three rose, yet the falling group 1 still answers with B, the smallest change at 5.
    const QList<StockModel> rows {
        listStock("M", 110, 100, 10), listStock("B", 105, 100, 5), listStock("A", 110, 100, 10)};
    EXPECT_EQ(desklists::firstOfGroup(0, rows), "A") << "highest change, ties by symbol";
    EXPECT_EQ(desklists::firstOfGroup(1, rows), "B") << "lowest change first when falling";
    EXPECT_EQ(desklists::firstOfGroup(2, rows), "A") << "unchanged by symbol";
    EXPECT_EQ(desklists::firstOfGroup(0, {}), "");
}

TEST(DeskStockLists, RankedRowsKeepTheirPlaceWhateverTheSort)
{
    QList<StockModel> stocks {listStock("D", 110, 100, 10), listStock("A", 101, 100, 1), listStock("C", 102, 100, 2)};
    stocks[0].totalTrades = 5;
    stocks[2].totalTrades = 9;
    using S = DeskStockListSource::Sort;
    // byGain is the order the ranks are given in: D with 10 is 1, C with 2 is 2, A with 1 is 3.
    // The third argument only decides how the rows are drawn, with -1 standing for the rank
    // column.
    const S byGain {int(F::chPct), false};
    EXPECT_EQ(listSymbols(DeskStockListSource::sortedRows(stocks, byGain, S {-1, true})), "A#3 C#2 D#1")
        << "the rank column's first sort shows the last place first";
    EXPECT_EQ(listSymbols(DeskStockListSource::sortedRows(stocks, byGain, S {-1, false})), "D#1 C#2 A#3");
    EXPECT_EQ(listSymbols(DeskStockListSource::sortedRows(stocks, byGain, S {int(F::symbol), true})), "A#3 C#2 D#1");
    // Without a rank order no row gets a rank. Trades are C 9 and D 5, and A, with none set, stays
    // last when the sort is turned round.
    EXPECT_EQ(listSymbols(DeskStockListSource::sortedRows(stocks, std::nullopt, S {int(F::trades), false})), "C D A");
    EXPECT_EQ(listSymbols(DeskStockListSource::sortedRows(stocks, std::nullopt, S {int(F::trades), true})), "D C A")
        << "no trades last both ways";
}

// Rows of equal change are ranked and drawn in one order, by symbol, however
// the list came: the ranks read 1, 2, 3 down the table, never 11, 13, 12.
TEST(DeskStockLists, TiesRankInTheOrderDrawn)
{
    using L = desklists::TopList;
    using S = DeskStockListSource::Sort;
    // start is the list's own sort, used both to rank and to draw. NICA, UPPER and HIDCL tie at 5
    // and are given out of order, so their ranks 1 to 3 can come only from the symbols, and ADBL
    // at 2 takes 4.
    const struct {
        const char *name;
        L list;
        QList<StockModel> stocks;
        S start;
        const char *rows;
    } cases[] {
        {"equal gains", L::gainers,
            {listStock("NICA", 105, 100, 5), listStock("ADBL", 102, 100, 2), listStock("UPPER", 105, 100, 5),
                listStock("HIDCL", 105, 100, 5)},
            {int(F::chPct), false}, "HIDCL#1 NICA#2 UPPER#3 ADBL#4"},
        {"equal losses", L::losers,
            {listStock("SHL", 98, 100, -2), listStock("NABIL", 90, 100, -10), listStock("API", 98, 100, -2),
                listStock("KBL", 99, 100, -1)},
            {int(F::chPct), true}, "NABIL#1 API#2 SHL#3 KBL#4"},
        {"equal turnover, zero among them", L::turnover,
            {listStock("B", 100, 100, 0), listStock("A", 100, 100, 0), listStock("C", 100, 100, 0)},
            {int(F::turnover), false}, "A#1 B#2 C#3"},
    };
    for (const auto &c : cases) {
        const QList<StockModel> listed = desklists::topList(c.list, c.stocks);
        EXPECT_EQ(listSymbols(DeskStockListSource::sortedRows(listed, c.start, c.start)), c.rows) << c.name;
        // topList already puts its rows in order; turning them round shows that sortedRows breaks
        // ties itself rather than keeping what it was handed.
        QList<StockModel> reversed(listed.crbegin(), listed.crend());
        EXPECT_EQ(listSymbols(DeskStockListSource::sortedRows(reversed, c.start, c.start)), c.rows)
            << c.name << ": the order the rows came in does not matter";
    }
}

class DeskStockListModelTest : public ::testing::Test {
protected:
    test::LogCapture log;
    test::MarketPageFixture market;
};

TEST_F(DeskStockListModelTest, TopListFollowsTheSharedSectorAndCountsEverySector)
{
    market.summaries->deliver(test::summaryWith("closed", std::nullopt));
    market.repository->answers.push_back(QList<StockModel> {listStock("A", 101, 100, 1, "Hydro"),
        listStock("B", 105, 100, 5, "Bank"), listStock("C", 99, 100, -1, "Bank"), listStock("E", 102, 100, 2)});
    DeskTopListModel model;
    // Watches the row model through the whole test and aborts as soon as a change to the rows
    // breaks the rules of QAbstractItemModel.
    QAbstractItemModelTester tester(model.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setTableWidth(1000);
    model.attach(market.container);
    test::settle(20ms);
    ASSERT_EQ(model.status(), "success");
    EXPECT_EQ(model.title(), "3 gainers");
    EXPECT_EQ(listSymbols(model.rows()->rows()), "B#1 E#2 A#3");
    // Sort index 0 is the rank column, which fields does not list, so a field's sort index is its
    // place there plus 1.
    const int chPct = int(model.fields().indexOf(int(F::chPct))) + 1;
    EXPECT_EQ(model.sortIndex(), chPct);
    EXPECT_FALSE(model.sortAscending());
    QVariantList sectors = model.sectors();
    ASSERT_EQ(sectors.size(), 3);
    // The first entry is All, which adds up the named sectors: B for Bank and A for Hydro make 2.
    // The title counts 3, because E gained too but has no sector.
    EXPECT_EQ(sectors.at(0).toMap().value("count"), 2) << "a stock without a sector counts nowhere";

    model.tapColumn(0);
    EXPECT_EQ(listSymbols(model.rows()->rows()), "A#3 E#2 B#1");
    model.chooseSector(QStringLiteral("Bank"));
    EXPECT_EQ(listSymbols(model.rows()->rows()), "B#1") << "another sector starts from the list's own sort";
    EXPECT_EQ(model.sortIndex(), chPct);
    EXPECT_EQ(model.sectors().at(0).toMap().value("count"), 2) << "All still sums every sector";
    // The choice is written to the shared filter and not just kept in the model, so whatever else
    // reads that provider sees it.
    EXPECT_EQ(market.container.read(topTradersSectorFilterProvider)->sector(), "Bank");

    model.setList(1);
    EXPECT_EQ(model.title(), "1 loser");
    EXPECT_TRUE(model.sortAscending());
}

// A stock list that could not be read is no list of nothing: each top list
// says it could not load under its own title, never "0 gainers" over
// "No stocks"; once a list comes it counts again.
TEST_F(DeskStockListModelTest, TopListsOfAFailedStockListFailUnderTheirOwnTitle)
{
    market.summaries->deliver(test::summaryWith("closed", std::nullopt));
    market.repository->answers.push_back(AppException::ofKind(AppExceptionKind::timeout));
    DeskTopListModel model;
    model.setTableWidth(1000);
    model.attach(market.container);
    test::settle(20ms);
    const struct {
        int list;
        const char *title;
    } lists[] {{0, "Top Gainers"}, {1, "Top Losers"}, {2, "Turnover Leaders"}, {3, "Volume Leaders"}};
    for (const auto &list : lists) {
        model.setList(list.list);
        EXPECT_TRUE(model.failed()) << list.title;
        EXPECT_FALSE(model.loading()) << list.title;
        EXPECT_EQ(model.title(), QLatin1String(list.title));
    }

    // The next answer is queued before refresh asks for it. The loop ended on list 3, hence the
    // return to the gainers.
    market.repository->answers.push_back(QList<StockModel> {listStock("B", 105, 100, 5, "Bank")});
    model.setList(0);
    model.refresh();
    test::settle(20ms);
    EXPECT_FALSE(model.failed());
    EXPECT_EQ(model.title(), "1 gainer");
    model.setList(1);
    EXPECT_EQ(model.title(), "0 losers") << "an answered list without losers";
}

TEST_F(DeskStockListModelTest, ChangeSummaryGroupsOverlapAndAFailureHasNoCounts)
{
    market.summaries->deliver(test::summaryWith("closed", std::nullopt));
    market.repository->answers.push_back(AppException::ofKind(AppExceptionKind::timeout));
    DeskChangeSummaryModel model;
    model.setTableWidth(800);
    model.attach(market.container);
    test::settle(20ms);
    EXPECT_TRUE(model.failed());
    // The counts are empty rather than a row of zeros, so a failed read cannot be taken for a
    // market where nothing moved.
    EXPECT_TRUE(model.counts().isEmpty());
    EXPECT_EQ(model.title(), "Advanced") << "a failed list counts nothing";

    // F stands at 115 from a close of 100 while its change says 0. It therefore counts as
    // unchanged by its change and as upper circuit by its price.
    StockModel oddlyFlat = listStock("F", 115, 100, 0);
    market.repository->answers.push_back(
        QList<StockModel> {oddlyFlat, listStock("U", 114.75, 100, 14.75), listStock("V", 114.74, 100, 14.74),
            listStock("L", 85.25, 100, -14.75), listStock("K", 85.26, 100, -14.74), listStock("Z", 50, 0, 0)});
    model.refresh();
    test::settle(20ms);
    ASSERT_FALSE(model.failed());
    // U and V advanced, L and K declined, F and Z are unchanged. Upper circuit holds F and U,
    // since 14.75% reaches it and V's 14.74% does not; lower circuit holds L but not K at -14.74%.
    // Z has a previous close of 0 to measure from and is in neither. Six stocks thus give counts
    // that sum to 9.
    EXPECT_EQ(model.counts(), (QList<int> {2, 2, 2, 2, 1})) << "circuits overlap the first three groups";
    model.setGroup(2);
    EXPECT_EQ(model.sortIndex(), 0) << "the unchanged start by symbol";
    EXPECT_TRUE(model.sortAscending());
    EXPECT_EQ(model.firstSymbol(), "F");
    model.setGroup(1);
    EXPECT_TRUE(model.sortAscending()) << "declined start lowest first";
    EXPECT_EQ(model.firstSymbol(), "L");
    EXPECT_EQ(model.title(), "2 stocks declined");
}

// Another list, sector or group lays the rows out afresh, so a view starts at
// its first row; a refreshed list under the same choice keeps the view in place.
TEST_F(DeskStockListModelTest, ANewChoiceResetsTheRows_ARefreshedListDoesNot)
{
    market.summaries->deliver(test::summaryWith("closed", std::nullopt));
    // Only B differs between two calls: 105 gives it a change of 5 and 106 one of 6. It stays the
    // top gainer either way, so the refresh moves no row.
    const auto listed = [](double bLtp) {
        return QList<StockModel> {listStock("A", 101, 100, 1, "Hydro"), listStock("B", bLtp, 100, bLtp - 100, "Bank"),
            listStock("C", 103, 100, 3, "Bank"), listStock("D", 98, 100, -2, "Bank"),
            listStock("E", 102, 100, 2, "Hydro")};
    };
    market.repository->answers.push_back(listed(105));
    DeskTopListModel top;
    top.setTableWidth(1000);
    top.attach(market.container);
    DeskChangeSummaryModel summary;
    summary.setTableWidth(800);
    summary.attach(market.container);
    test::settle(20ms);
    ASSERT_EQ(top.status(), "success");
    // The spies start after the first load has settled, so a reset from filling the rows is not
    // counted.
    QSignalSpy topResets(top.rows(), &QAbstractItemModel::modelReset);
    QSignalSpy summaryResets(summary.rows(), &QAbstractItemModel::modelReset);
    top.chooseSector(QStringLiteral("Bank"));
    EXPECT_EQ(listSymbols(top.rows()->rows()), "B#1 C#2");
    top.setList(1);
    EXPECT_EQ(topResets.count(), 2);
    summary.setGroup(1);
    summary.setGroup(0);
    EXPECT_EQ(summaryResets.count(), 2);

    // Going back to the gainers is a new choice too, so both spies are cleared after it to leave
    // only what the refresh does.
    top.setList(0);
    topResets.clear();
    summaryResets.clear();
    market.repository->answers.push_back(listed(106));
    top.refresh();
    test::settle(20ms);
    // The new price shows that the refresh reached the rows; without it, no resets could just mean
    // that nothing had arrived.
    EXPECT_EQ(top.rows()->rows().first().ltp, 106);
    EXPECT_EQ(topResets.count(), 0) << "a refresh is no new list";
    EXPECT_EQ(summaryResets.count(), 0);
}

TEST_F(DeskStockListModelTest, TopListsOnAPhoneKeepTheirMeasureAndRoomForTheSymbol)
{
    // The table a phone-width window leaves (412 less the page's margins),
    // then a desktop one.
    const struct {
        int list;
        double width;
        QList<F> fields;
    } cases[] = {
        {0, 372, {F::symbol, F::ltp, F::chPct}},
        {1, 372, {F::symbol, F::ltp, F::chPct}},
        {2, 372, {F::symbol, F::ltp, F::turnover}},
        {3, 372, {F::symbol, F::ltp, F::volume}},
        {2, 1000, {F::symbol, F::ltp, F::ch, F::chPct, F::high, F::low, F::turnover, F::volume, F::range}},
        {3, 1000, {F::symbol, F::ltp, F::ch, F::chPct, F::high, F::low, F::turnover, F::volume, F::range}},
    };
    market.summaries->deliver(test::summaryWith("closed", std::nullopt));
    market.repository->answers.push_back(QList<StockModel> {listStock("KHOLBS", 3879.1, 3948.2, -69.1)});
    DeskTopListModel model;
    model.attach(market.container);
    test::settle(20ms);
    ASSERT_EQ(model.status(), "success");
    for (const auto &c : cases) {
        model.setList(c.list);
        model.setTableWidth(c.width);
        QVariantList expected;
        for (F field : c.fields)
            expected.append(int(field));
        EXPECT_EQ(model.fields(), expected) << c.list << " at " << c.width;
        // The widths given by the model leave out the rank column and the insets, so their 62 is
        // added here. At 372 that leaves 310, and with 130 kept for the symbol the other columns
        // may take at most 180.
        double fixed = 34 + 28; // the rank column and the insets
        for (const QVariant &width : model.widths())
            fixed += width.toDouble();
        EXPECT_GE(c.width - fixed, 130) << c.list << " at " << c.width << ": the Stock column's room";
    }
}

TEST_F(DeskStockListModelTest, TurnoverAndVolumeListsShowTheSharedLeaderLists)
{
    const auto traded = [](const char *symbol, double turnover, qint64 volume, const char *sector) {
        StockModel s = listStock(symbol, 100, 100, 0, sector);
        s.totalTradeValue = turnover;
        s.totalTradeQuantity = volume;
        return s;
    };
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    market.summaries->deliver(test::summaryWith("closed", std::nullopt));
    // A and B tie on turnover, as do A and C, and B and N, on volume; each tie goes by symbol. N
    // has no usable turnover and comes last there, while its volume of 40 still places it fourth.
    market.repository->answers.push_back(QList<StockModel> {traded("D", 5e6, 10, "Bank"), traded("B", 9e6, 40, "Hydro"),
        traded("N", NaN, 40, "Bank"), traded("A", 9e6, 70, "Bank"), traded("C", 1e6, 70, "Hydro")});
    DeskTopListModel model;
    QAbstractItemModelTester tester(model.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setTableWidth(1000);
    model.attach(market.container);
    test::settle(20ms);
    ASSERT_EQ(model.status(), "success");
    const auto leaders = market.container.read(topTurnoverVolumeProvider);
    const auto shownSymbols = [&] {
        QStringList symbols;
        for (const DeskStockRow &row : model.rows()->rows())
            symbols.append(row.symbol);
        return symbols;
    };
    // Filters the whole market's leader list down to one sector, which must leave the order the
    // page shows. The page counts its ranks afresh, though: D is 3 by turnover among all and 2
    // within Bank.
    const auto leaderSymbols = [&](int list, const QString &sector) {
        QStringList symbols;
        for (const StockModel &s : leaders->leaders(list == 2 ? LeaderFigure::turnover : LeaderFigure::volume))
            if (sector == QLatin1String(SectorFilter::All) || s.sectorName == sector)
                symbols.append(s.symbol);
        return symbols;
    };
    const struct {
        int list;
        const char *sector;
        const char *rows;
    } cases[] = {
        {2, SectorFilter::All, "A#1 B#2 D#3 C#4 N#5"},
        {3, SectorFilter::All, "A#1 C#2 B#3 N#4 D#5"},
        {2, "Bank", "A#1 D#2 N#3"},
        {3, "Hydro", "C#1 B#2"},
    };
    // The last case leaves the model on the volume list of Hydro, and the check after the loop
    // relies on that.
    for (const auto &c : cases) {
        model.chooseSector(QString::fromLatin1(c.sector));
        model.setList(c.list);
        EXPECT_EQ(listSymbols(model.rows()->rows()), c.rows) << c.list << " in " << c.sector;
        EXPECT_EQ(shownSymbols(), leaderSymbols(c.list, QString::fromLatin1(c.sector)))
            << c.list << " in " << c.sector << ": the page and the leader lists agree";
    }

    // A new stock list moves both at once.
    QList<StockModel> moved = market.container.read(stockProvider)->stocks();
    // B goes from 40 to 90 and so passes C at 70, which swaps the two Hydro rows.
    moved[1].totalTradeQuantity = 90; // B, in Hydro
    market.repository->answers.push_back(moved);
    // The refresh goes through the shared stock provider and not the model, so the page has to
    // follow a change it did not ask for.
    market.container.read(stockProvider)->refresh();
    test::settle(20ms);
    EXPECT_EQ(listSymbols(model.rows()->rows()), "B#1 C#2");
    EXPECT_EQ(shownSymbols(), leaderSymbols(3, QStringLiteral("Hydro")));
}
