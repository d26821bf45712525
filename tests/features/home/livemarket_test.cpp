/*
 * Checks the live market page from its texts up to its model. The first tests call sortLabel(),
 * subtitle() and LiveNepseRow::of() directly with chosen figures. The others attach a
 * LiveMarketModel to the container of a MarketPageFixture, feed it through the fake repository and
 * the summary stream, and read status, rows and labels back. The fetch answers and the summary are
 * set before attach(), because attaching starts the load. After that, settle() gives the
 * asynchronous work time to finish.
 */
#include "features/home/livemarket.h"
#include "livemarkettesting.h"
#include "market/notifiers/stockproviders.h"

#include "asynctesting.h"
#include "logcapture.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace std::chrono_literals;
using namespace tessaron;

TEST(LiveMarketTexts, SortLabel_NamesEveryColumnInBothOrders)
{
    struct Case {
        SortColumn column;
        const char *ascending;
        const char *descending;
    };
    // An unsorted list has the same label in both orders. The order passed always matters for the
    // other columns, where the point and percent changes have wordings of their own.
    const Case cases[] {{SortColumn::none, "Unsorted", "Unsorted"}, {SortColumn::symbol, "A to Z", "Z to A"},
        {SortColumn::ltp, "Lowest price", "Highest price"}, {SortColumn::high, "Lowest high", "Highest high"},
        {SortColumn::low, "Lowest low", "Highest low"}, {SortColumn::ch, "Biggest fall", "Biggest rise"},
        {SortColumn::chPercent, "Top losers", "Top gainers"},
        {SortColumn::pClose, "Lowest prev close", "Highest prev close"}};
    for (const Case &c : cases) {
        EXPECT_EQ(livemarket::sortLabel({c.column, SortOrder::ascending}), c.ascending);
        EXPECT_EQ(livemarket::sortLabel({c.column, SortOrder::descending}), c.descending);
    }
}

TEST(LiveMarketTexts, Subtitle_LoadingThenLiveThenTheLastSession)
{
    const QString asOf = QStringLiteral("Sun, Jan 5, 3:00 PM");
    // Loading is given together with an open market here, and it wins.
    EXPECT_EQ(livemarket::subtitle(true, true, asOf), "Loading...");
    EXPECT_EQ(livemarket::subtitle(false, true, asOf), QString::fromUtf8("Live · updates as trades happen"));
    EXPECT_EQ(livemarket::subtitle(false, false, asOf), QString::fromUtf8("Last session · Sun, Jan 5, 3:00 PM"));
    EXPECT_EQ(livemarket::subtitle(false, false, std::nullopt), "Last session") << "no separator without a time";
}

TEST(LiveMarketTexts, Row_ChangeCellsFollowThePointChange)
{
    StockModel flat = test::MarketPageFixture::stock("FLAT", 500, 500, 0);
    // The third decimal rounds the high up: 510.456 reads 510.46.
    flat.highPrice = 510.456;
    flat.totalTradeQuantity = 1234567;
    const LiveNepseRow row = LiveNepseRow::of(flat);
    EXPECT_EQ(row.ltp, "500.00");
    EXPECT_EQ(row.high, "510.46");
    EXPECT_EQ(row.change, "0.00");
    EXPECT_EQ(row.changePercent, "0.00%");
    EXPECT_EQ(row.quantity, "12,34,567") << "grouped as every figure is";
    EXPECT_TRUE(row.rising) << "a change of 0 shows in the gain colour";

    StockModel odd = test::MarketPageFixture::stock("ODD", 490, 500, -10);
    // The percent is made to disagree with the point change of -10, which shows which of the two
    // sets the colour. The text of each cell still keeps its own sign.
    odd.changePercent = 2;
    EXPECT_FALSE(LiveNepseRow::of(odd).rising) << "the percent cell takes the colour of the point change";
    EXPECT_EQ(LiveNepseRow::of(odd).change, "-10.00");
    EXPECT_EQ(LiveNepseRow::of(odd).changePercent, "2.00%");

    StockModel up = test::MarketPageFixture::stock("UP", 512.3, 500, 12.3);
    up.changePercent = 2.46;
    EXPECT_EQ(LiveNepseRow::of(up).change, "12.30") << "a rise carries no plus sign";
    EXPECT_EQ(LiveNepseRow::of(up).changePercent, "2.46%");
    up.changePercent = -2.46;
    EXPECT_EQ(LiveNepseRow::of(up).changePercent, "-2.46%");

    // Any ordered comparison with NaN is false, so a test for 0 or more does not hold and the row
    // counts as falling.
    odd.change = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(LiveNepseRow::of(odd).rising) << "a change that is not a number falls";
}

class LiveMarketModelTest : public ::testing::Test {
protected:
    // Declared before the fixture, so it is built first and destroyed last, and log lines from the
    // fixture's whole life fall within the capture.
    test::LogCapture log;
    test::MarketPageFixture market;
};

TEST_F(LiveMarketModelTest, FollowsTheStockListTheSortAndTheSector)
{
    // Holding the fetch keeps the model in its loading state until the list is published, long
    // enough to check it against an open market.
    market.repository->holdFetches = true;
    market.summaries->deliver(test::summaryWith("open", std::nullopt));
    LiveMarketModel model;
    QAbstractItemModelTester tester(model.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.attach(market.container);
    EXPECT_EQ(model.status(), "loading");
    EXPECT_EQ(model.subtitle(), "Loading...") << "loading wins over the open market";
    EXPECT_TRUE(model.live()) << "the LIVE badge shows while the list loads";
    EXPECT_EQ(model.sortLabel(), "Top gainers");

    // The percents are about 2.04 for B, 11.11 for A and -1.96 for C, so the default order of top
    // gainers puts A first though B comes first in the list.
    QList<StockModel> stocks {test::MarketPageFixture::stock("B", 100, 98, 2),
        test::MarketPageFixture::stock("A", 100, 90, 10), test::MarketPageFixture::stock("C", 50, 51, -1)};
    // B alone has a sector, so the sector menu holds one name besides All and the Hydro filter
    // leaves one row.
    stocks[0].sectorName = "Hydro";
    stocks[0].lowPrice = 97;
    stocks[1].lowPrice = 97;
    stocks[2].lowPrice = 49;
    market.repository->stocks.publish(stocks);
    test::settle(20ms);
    ASSERT_EQ(model.status(), "success");
    EXPECT_EQ(model.subtitle(), QString::fromUtf8("Live · updates as trades happen"));
    ASSERT_EQ(model.rows()->size(), 3);
    EXPECT_EQ(model.rows()->rows().at(0).symbol, "A");
    // A and B rise and C falls, which gives the first two counts.
    EXPECT_EQ(model.breadth(), (QList<int> {2, 1, 0, 0, 0}));

    // The first tap on a column sorts from high to low. A and B share the low of 97, and the tie
    // is broken by symbol from A to Z, not in the reversed order.
    model.tapColumn(int(SortColumn::low));
    EXPECT_EQ(model.sortLabel(), "Highest low");
    EXPECT_EQ(model.rows()->rows().at(0).symbol, "A") << "equal lows follow A to Z";
    EXPECT_EQ(model.rows()->rows().at(1).symbol, "B");
    model.tapColumn(0);
    EXPECT_EQ(model.sortLabel(), "Highest low") << "LTV sorts nothing";

    EXPECT_EQ(model.sectors(), (QStringList {"All", "Hydro"}));
    model.chooseSector("Hydro");
    ASSERT_EQ(model.rows()->size(), 1);
    EXPECT_EQ(model.shownSector(), "Hydro");
    model.chooseSector("");
    EXPECT_EQ(model.shownSector(), "Hydro") << "a choice without a value does nothing";

    // The sort and the sector are the application's, not the page's.
    LiveMarketModel reopened;
    // Nothing is published again: the second model takes the sort, the sector and the loaded list
    // from the shared container.
    reopened.attach(market.container);
    EXPECT_EQ(reopened.sortLabel(), "Highest low");
    EXPECT_EQ(reopened.rows()->size(), 1);
}

TEST_F(LiveMarketModelTest, AFilterNoLongerListedShowsAllInTheMenu)
{
    market.repository->answers.push_back(QList<StockModel> {test::MarketPageFixture::stock("A", 10, 10, 0)});
    // Set before the list loads, so the filter names a sector that no loaded stock has. The menu
    // falls back to All, while the filter keeps its value and hides every row.
    market.container.read(sectorFilterProvider)->setSector("Gone");
    market.summaries->deliver(test::summaryWith("closed", QStringLiteral("2025-01-06")));
    LiveMarketModel model;
    model.attach(market.container);
    test::settle(20ms);
    ASSERT_EQ(model.status(), "success");
    EXPECT_EQ(model.shownSector(), "All");
    EXPECT_EQ(market.container.read(sectorFilterProvider)->sector(), "Gone") << "the filter itself stays";
    EXPECT_EQ(model.rows()->size(), 0) << "the rows still follow the old filter";
    EXPECT_FALSE(model.live());
    EXPECT_EQ(model.subtitle(), QString::fromUtf8("Last session · 2025-01-06"));
}

TEST_F(LiveMarketModelTest, AFailedListShowsItsErrorText_AndRefreshRestartsTheList)
{
    market.repository->answers.push_back(AppException::ofKind(AppExceptionKind::timeout));
    market.summaries->deliver(test::summaryWith("closed", std::nullopt));
    LiveMarketModel model;
    model.attach(market.container);
    test::settle(20ms);
    ASSERT_EQ(model.status(), "error");
    // The check covers the start of the text and leaves the code open. On a failure the whole text
    // is printed.
    EXPECT_TRUE(model.errorText().startsWith("Error: ApiError(code: ")) << model.errorText().toStdString();

    // Queued before refresh(), as the new fetch takes its answer from this queue.
    market.repository->answers.push_back(QList<StockModel> {test::MarketPageFixture::stock("A", 10, 9, 1)});
    model.refresh();
    test::settle(20ms);
    EXPECT_EQ(model.status(), "success");
    EXPECT_EQ(model.rows()->size(), 1);
}
