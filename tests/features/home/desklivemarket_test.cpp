/*
 * Checks the desk's live market table, from its sorting rules up to the rows a view shows. The
 * desklive functions are tried on plain lists; DeskLiveMarketModel is attached to a market
 * container, where lists published by the repository turn into rows, title, breadth and sectors.
 * Two sorts work together: the shared one, kept in liveNepseSortProvider, and the table's own,
 * which wins while it is set. Published lists arrive through the event loop, so a test settles
 * before it reads them, while taps, widths and searches show at once.
 */
#include "features/home/desklivemarket.h"
#include "kits/desk/desktablerows.h"
#include "livemarkettesting.h"
#include "market/notifiers/stockproviders.h"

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

// The price is 100 + change over a base of 100, so the change in points and in percent is the same
// number. Trades left out stay unknown, which sorts differently from a count of zero.
StockModel deskStock(
    const char *symbol, double change, double turnover = 0, std::optional<qint64> trades = std::nullopt)
{
    StockModel s = test::MarketPageFixture::stock(QString::fromLatin1(symbol), 100 + change, 100, change);
    s.totalTradeValue = turnover;
    s.totalTrades = trades;
    return s;
}

// Joins the symbols into one text, so a wrong order shows whole in the failure message.
std::string deskSymbols(const QList<StockModel> &stocks)
{
    QStringList shown;
    for (const StockModel &s : stocks)
        shown.append(s.symbol);
    return shown.join(u' ').toStdString();
}

// The same for the model's rows, in the order the table shows them.
std::string deskSymbols(const GadgetList<DeskStockRow> &rows)
{
    QStringList shown;
    for (const DeskStockRow &row : rows.rows())
        shown.append(row.symbol);
    return shown.join(u' ').toStdString();
}

// Also the state liveNepseSortProvider starts with, as the model test relies on before and after
// its taps.
const LiveNepseSortState deskChangeDown {SortColumn::chPercent, SortOrder::descending};

} // namespace

TEST(DeskLiveSort, HeaderTapsBetweenTheSharedAndTheOwnSort)
{
    // One tap on a header: both sorts before it, the column tapped and what must come out. An
    // empty ownAfter means the own sort is given up, and no sharedTap means the shared sort is not
    // to be touched.
    struct Case {
        const char *name;
        desklive::OwnSort own;
        LiveNepseSortState shared;
        F tapped;
        desklive::OwnSort ownAfter;
        std::optional<SortColumn> sharedTap;
    };
    // The flag of an own sort is "ascending". Leaving an own sort by the column the shared sort
    // already uses passes no tap on, since that tap would flip its direction; the user just
    // returns to the order from before. Any other shared column is passed on.
    const Case cases[] {
        {"an own column starts descending", {}, deskChangeDown, F::volume, {F::volume, false}, std::nullopt},
        {"the own column flips", {F::turnover, false}, deskChangeDown, F::turnover, {F::turnover, true}, std::nullopt},
        {"another own column starts descending", {F::turnover, true}, deskChangeDown, F::trades, {F::trades, false},
            std::nullopt},
        {"leaving by the shared column keeps it as it was", {F::volume, false}, deskChangeDown, F::chPct, {},
            std::nullopt},
        {"leaving by another shared column taps it", {F::volume, false}, deskChangeDown, F::ltp, {}, SortColumn::ltp},
        {"a shared column taps the shared sort", {}, deskChangeDown, F::chPct, {}, SortColumn::chPercent},
        {"the symbol column taps too", {}, deskChangeDown, F::symbol, {}, SortColumn::symbol},
    };
    for (const Case &c : cases) {
        const desklive::Tap tap = desklive::headerTap(c.own, c.shared, c.tapped);
        EXPECT_EQ(tap.own, c.ownAfter) << c.name;
        EXPECT_EQ(tap.sharedTap, c.sharedTap) << c.name;
    }

    // A set own sort decides both the column and the direction marked; without one the shared
    // column is translated into the desk's.
    EXPECT_EQ(desklive::shownSort({F::trades, true}, deskChangeDown).field, F::trades);
    EXPECT_TRUE(desklive::shownSort({F::trades, true}, deskChangeDown).ascending);
    EXPECT_EQ(desklive::shownSort({}, {SortColumn::pClose, SortOrder::ascending}).field, F::pClose);
    EXPECT_EQ(desklive::shownSort({}, {SortColumn::none, SortOrder::descending}).field, F::chPct)
        << "an unsorted shared table marks Ch %";
}

TEST(DeskLiveSort, OwnSortTakesMissingTradesAsLowestAndTiesInSymbolOrder)
{
    const QList<StockModel> shared {deskStock("D", 1, 50, 7), deskStock("B", 2, 50, std::nullopt),
        deskStock("A", 3, 10, 9), deskStock("C", 4, 90, 7)};
    EXPECT_EQ(deskSymbols(desklive::rows(shared, {}, {})), "D B A C") << "the shared order is kept";
    // D and B both turn over 50, and B comes first here as well as in the ascending order below:
    // the direction flips the values, not the ties. C and D, with 7 trades each, behave alike.
    EXPECT_EQ(deskSymbols(desklive::rows(shared, {F::turnover, false}, {})), "C B D A");
    EXPECT_EQ(deskSymbols(desklive::rows(shared, {F::turnover, true}, {})), "A B D C");
    EXPECT_EQ(deskSymbols(desklive::rows(shared, {F::trades, false}, {})), "A C D B");
    EXPECT_EQ(deskSymbols(desklive::rows(shared, {F::trades, true}, {})), "B C D A")
        << "a stock without trades sorts as -1, first ascending";
    // R's price of 101 lies inside 50 to 150, so its place in the range ranks above the -1 of a
    // stock without one.
    QList<StockModel> ranged {deskStock("R", 1), deskStock("N", 2)};
    ranged[0].fiftyTwoWeekLow = 50;
    ranged[0].fiftyTwoWeekHigh = 150;
    EXPECT_EQ(deskSymbols(desklive::rows(ranged, {F::range, true}, {})), "N R") << "no range sorts as -1";
    EXPECT_EQ(deskSymbols(desklive::rows(ranged, {F::range, false}, {})), "R N");
}

TEST(DeskLiveSort, SearchMatchesSymbolCompanyOrSecurityName)
{
    QList<StockModel> stocks {deskStock("NABB", 1), deskStock("HYDRO", 2), deskStock("XYZ", 3), deskStock("QQQ", 4)};
    stocks[1].companyName = QStringLiteral("Himal Bank Hydro");
    stocks[2].securityName = QStringLiteral("Xyz BANKING Ltd");
    // The search is trimmed, ignores case and matches inside a name: "bank" is found in HYDRO's
    // company name and in XYZ's security name "BANKING", but not in NABB.
    EXPECT_EQ(deskSymbols(desklive::rows(stocks, {}, QStringLiteral("  Bank "))), "HYDRO XYZ");
    EXPECT_EQ(deskSymbols(desklive::rows(stocks, {}, QStringLiteral("nab"))), "NABB");
    EXPECT_EQ(deskSymbols(desklive::rows(stocks, {}, QStringLiteral("   "))), "NABB HYDRO XYZ QQQ")
        << "spaces filter nothing";

    // True stands for a list still awaited: the count is left out, so that a page just opened does
    // not claim 0 stocks.
    EXPECT_EQ(desklive::title(true, 0), "Stocks");
    EXPECT_EQ(desklive::title(false, 1), "1 stock");
    EXPECT_EQ(desklive::title(false, 1234), "1,234 stocks");
    EXPECT_EQ(desklive::title(false, 0), "0 stocks");
}

// gtest builds the fixture anew for each test, so a tapped sort or a chosen sector in this
// container does not reach the next one. The log capture is declared first and therefore outlives
// the market.
class DeskLiveMarketModelTest : public ::testing::Test {
protected:
    test::LogCapture log;
    test::MarketPageFixture market;
};

TEST_F(DeskLiveMarketModelTest, FollowsTheSharedSortSectorAndWidth)
{
    market.summaries->deliver(test::summaryWith("open", std::nullopt));
    QList<StockModel> stocks {deskStock("B", 2, 300, 5), deskStock("A", 10, 100, 8), deskStock("C", -1, 200),
        deskStock("UP", 14.75, 50, 1), deskStock("NOCLOSE", 3)};
    stocks[0].sectorName = QStringLiteral("Hydro Power");
    stocks[1].sectorName = QStringLiteral("Hydro Power");
    // Without a previous close there is no percent to work out, so NOCLOSE carries NaN through the
    // sort and the breadth.
    stocks[4].previousClose = 0;
    stocks[4].changePercent = std::numeric_limits<double>::quiet_NaN();
    // With fetches held, the rows seen can only come from the list published below.
    market.repository->holdFetches = true;

    DeskLiveMarketModel model;
    // Checks the model's signals and indexes on every change during the test and aborts at the
    // first that breaks Qt's rules for item models.
    QAbstractItemModelTester tester(model.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Set before attaching, so the first list already meets the narrow table of three columns.
    model.setTableWidth(383);
    model.attach(market.container);
    EXPECT_EQ(model.title(), "Stocks");
    market.repository->stocks.publish(stocks);
    test::settle(20ms);
    ASSERT_EQ(model.status(), "success");
    EXPECT_EQ(model.title(), "5 stocks");
    EXPECT_EQ(model.fields(), (QVariantList {int(F::symbol), int(F::ltp), int(F::chPct)}));
    // An index into the columns now shown, not a DeskMarketColumn value: Ch % is third of the
    // three.
    EXPECT_EQ(model.sortIndex(), 2);
    EXPECT_FALSE(model.sortAscending());
    // Four rise (B, A, UP and NOCLOSE) and C falls. Only UP, at 14.75, counts as at its circuit;
    // A's 10 is not enough.
    EXPECT_EQ(model.breadth(), (QList<int> {4, 1, 0, 1, 0})) << "no circuit without a previous close";

    model.setTableWidth(1052);
    EXPECT_EQ(model.fields().size(), 12);
    // tapColumn takes a position among the shown columns too, so it is looked up in fields() again
    // after every change of width.
    model.tapColumn(int(model.fields().indexOf(int(F::turnover))));
    // Turnovers of 300, 200, 100, 50 and 0, highest first.
    EXPECT_EQ(deskSymbols(*model.rows()), "B C A UP NOCLOSE");
    EXPECT_EQ(model.sortIndex(), int(model.fields().indexOf(int(F::turnover))));
    model.setTableWidth(700);
    EXPECT_EQ(model.sortIndex(), -1) << "a hidden sort column marks no header";
    EXPECT_EQ(deskSymbols(*model.rows()), "B C A UP NOCLOSE") << "the rows keep the hidden column's order";

    model.setTableWidth(1052);
    // The first tap only gives up the turnover sort; the second, on a column that now belongs to
    // the shared sort, flips it.
    model.tapColumn(int(model.fields().indexOf(int(F::chPct))));
    EXPECT_EQ(market.container.read(liveNepseSortProvider)->state(), deskChangeDown)
        << "back to the shared sort unchanged";
    model.tapColumn(int(model.fields().indexOf(int(F::chPct))));
    EXPECT_TRUE(market.container.read(liveNepseSortProvider)->state().isAscending());

    const QVariantList sectors = model.sectors();
    // Only "All sectors" and "Hydro Power" are offered; the other three stocks add no entry.
    ASSERT_EQ(sectors.size(), 2);
    EXPECT_EQ(sectors.at(0).toMap().value("label"), "All sectors");
    EXPECT_EQ(sectors.at(0).toMap().value("count"), 5);
    EXPECT_EQ(sectors.at(1).toMap().value("count"), 2);
    model.chooseSector(QStringLiteral("Hydro Power"));
    EXPECT_EQ(model.title(), "2 stocks");
    EXPECT_FALSE(model.caption().isEmpty());
    EXPECT_EQ(model.stockCount(), 5) << "the breadth counts every stock";

    // The search works on top of the chosen sector.
    model.setQuery(QStringLiteral("zz"));
    EXPECT_EQ(model.title(), "0 stocks");
}

// A live snapshot reaches the table as row updates: a usual one (a few prices
// move) changes and moves rows of the page's list, and even one that orders
// every row anew never resets what the table's view shows.
TEST_F(DeskLiveMarketModelTest, LiveSnapshotsReachTheTableAsRowUpdates)
{
    market.summaries->deliver(test::summaryWith("open", std::nullopt));
    // Makes S00 to S59 with changes of 0.1 to 6.0 and multiplies those of the first "moved" stocks
    // by factor. With (3, 100) S00 to S02 get 10, 20 and 30, above all the others.
    const auto snapshot = [](int moved, double factor) {
        QList<StockModel> stocks;
        for (int i = 0; i < 60; ++i) {
            // Kept in a named variable because deskStock takes a bare pointer into it.
            const QByteArray symbol = QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
            stocks.append(deskStock(symbol.constData(), (i + 1) * 0.1 * (i < moved ? factor : 1)));
        }
        return stocks;
    };
    DeskLiveMarketModel model;
    model.setTableWidth(1052);
    model.attach(market.container);
    market.repository->stocks.publish(snapshot(0, 1));
    test::settle(20ms);
    ASSERT_EQ(model.rows()->size(), 60);
    EXPECT_EQ(model.rows()->rows().front().symbol, "S59") << "change down";

    DeskTableRows table;
    table.setSource(model.rows());
    // No QML engine creates the table here, so the call it would make after setting the properties
    // is made by hand.
    table.componentComplete();
    // Connected only after the first list has arrived, so its filling of the rows is not counted.
    int pageResets = 0, tableResets = 0, changes = 0, moves = 0;
    QObject::connect(model.rows(), &QAbstractItemModel::modelReset, [&] { ++pageResets; });
    QObject::connect(model.rows(), &QAbstractItemModel::rowsMoved, [&] { ++moves; });
    QObject::connect(model.rows(), &QAbstractItemModel::dataChanged, [&] { ++changes; });
    QObject::connect(&table, &QAbstractItemModel::modelReset, [&] { ++tableResets; });
    // Counted as a reset, because it too tells a view that the whole table changed instead of
    // single rows.
    QObject::connect(&table, &QAbstractItemModel::layoutChanged, [&] { ++tableResets; });

    // Three stocks jump to the top.
    market.repository->stocks.publish(snapshot(3, 100));
    test::settle(20ms);
    EXPECT_EQ(pageResets, 0);
    EXPECT_GT(moves, 0);
    EXPECT_GT(changes, 0);
    EXPECT_EQ(model.rows()->rows().front().symbol, "S02");
    EXPECT_EQ(table.rowAt(0).value<DeskStockRow>().symbol, "S02");

    // One price moves a little, keeping its place: one row changes, nothing
    // moves, and the rest of the page is not told anew.
    QList<StockModel> oneTick = snapshot(3, 100);
    // Starts from the list published last, so a single price differs. Only the price moves, not
    // the percent the table is sorted by, so S30 keeps its place.
    oneTick[30].ltp += 0.5;
    QSignalSpy pageChanged(&model, &DeskLiveMarketModel::changed);
    QList<int> changedRows;
    const QMetaObject::Connection rowWatch = QObject::connect(
        model.rows(), &QAbstractItemModel::dataChanged, [&](const QModelIndex &top, const QModelIndex &bottom) {
            for (int row = top.row(); row <= bottom.row(); ++row)
                changedRows.append(row);
        });
    moves = changes = 0;
    market.repository->stocks.publish(oneTick);
    test::settle(20ms);
    EXPECT_EQ(changes, 1);
    // Looks the row up by its new content: if it still held the old price, indexOf would give -1
    // and the check would fail.
    EXPECT_EQ(changedRows, QList<int> {int(model.rows()->rows().indexOf(DeskStockRow::of(oneTick[30])))});
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(pageResets, 0);
    EXPECT_EQ(pageChanged.count(), 0) << "title, breadth, columns and sectors stay as they were";
    QObject::disconnect(rowWatch);

    // Every change turns over: the whole order reverses, as moves of the
    // page's rows that the table passes on.
    moves = 0;
    market.repository->stocks.publish(snapshot(60, -1));
    test::settle(20ms);
    EXPECT_EQ(model.rows()->rows().front().symbol, "S00");
    EXPECT_EQ(table.count(), 60);
    for (int i = 0; i < 60; ++i)
        ASSERT_EQ(table.rowAt(i).value<DeskStockRow>().symbol, model.rows()->rows().at(i).symbol) << i;
    EXPECT_EQ(pageResets, 0);
    // A loose lower bound: into how many moves the reversal is split is left open, as long as it
    // is done by moves and not by a reset.
    EXPECT_GT(moves, 30);
    EXPECT_EQ(tableResets, 0) << "the view keeps its rows, scroll and current row";
}

// Another search or sector lays the rows out afresh, so a view starts at its
// first match; a live snapshot under the same choice is diffed.
TEST_F(DeskLiveMarketModelTest, ANewSearchOrSectorResetsTheRows_ASnapshotDoesNot)
{
    market.summaries->deliver(test::summaryWith("open", std::nullopt));
    const auto snapshot = [](double lift) {
        QList<StockModel> stocks;
        for (int i = 0; i < 20; ++i) {
            const QByteArray symbol = QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
            // The lift goes to S00 only. With 0.05 its change is 0.15, still below the 0.2 of S01,
            // so the later snapshot alters a row but not the order.
            stocks.append(deskStock(symbol.constData(), (i + 1) * 0.1 + (i == 0 ? lift : 0)));
            stocks.last().sectorName = i % 2 ? QStringLiteral("Hydro Power") : QStringLiteral("Bank");
        }
        return stocks;
    };
    DeskLiveMarketModel model;
    model.setTableWidth(1052);
    model.attach(market.container);
    market.repository->stocks.publish(snapshot(0));
    test::settle(20ms);
    ASSERT_EQ(model.rows()->size(), 20);
    QSignalSpy resets(model.rows(), &QAbstractItemModel::modelReset);
    // "S1" leaves S10 to S19 and the sector Bank the even ones among them. Each choice lays the
    // rows out once, which makes the two resets.
    model.setQuery(QStringLiteral("S1"));
    model.chooseSector(QStringLiteral("Bank"));
    test::settle(20ms);
    EXPECT_EQ(deskSymbols(*model.rows()), "S18 S16 S14 S12 S10");
    EXPECT_EQ(resets.count(), 2);
    // Clearing the search is a new choice as well, and its reset comes at once, with no settling
    // in between.
    model.setQuery(QString());
    EXPECT_EQ(resets.count(), 3);
    market.repository->stocks.publish(snapshot(0.05));
    test::settle(20ms);
    EXPECT_EQ(resets.count(), 3) << "a snapshot is no new list";
}

TEST_F(DeskLiveMarketModelTest, AFailedListIsAnError_AndTheBreadthEmpty)
{
    // Queued before attaching, because the model asks for its list once attached and takes this
    // answer.
    market.repository->answers.push_back(AppException::ofKind(AppExceptionKind::timeout));
    market.summaries->deliver(test::summaryWith("closed", std::nullopt));
    DeskLiveMarketModel model;
    model.attach(market.container);
    test::settle(20ms);
    EXPECT_EQ(model.status(), "error");
    EXPECT_EQ(model.stockCount(), 0);
    EXPECT_EQ(model.rows()->size(), 0);
}
