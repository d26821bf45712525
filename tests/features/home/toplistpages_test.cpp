/*
 * Checks the top list pages at two levels: plain functions that turn amounts, stocks and load
 * state into text, and a page model attached to a provider container. The first three tests are
 * tables of cases that need no waiting. The last one attaches three models to one container, so
 * they share its loaded stocks and its sector filter. There the market summary and the
 * repository's answer must be in place before the first model attaches, and the event loop must
 * run before its rows are read.
 */
#include "features/home/toplistpages.h"

#include "asynctesting.h"
#include "livemarkettesting.h"
#include "logcapture.h"
#include "market/notifiers/sectorfilter.h"
#include "market/notifiers/stockproviders.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace tessaron;
using toplists::TopList;

namespace {

// Prices are built on a base of 100, so the change in rupees equals the percentage: 4.5 gives a
// price of 104.50 and shows as both 4.50 and 4.50%.
StockModel traded(const char *symbol, double percent, double turnover, qint64 quantity, const char *sector)
{
    StockModel s = test::MarketPageFixture::stock(QString::fromLatin1(symbol), 100 + percent, 100, percent);
    s.totalTradeValue = turnover;
    s.totalTradeQuantity = quantity;
    s.sectorName = QString::fromLatin1(sector);
    return s;
}

} // namespace

TEST(TopListPages, AmountsTakeTheFirstUnitTheyReach)
{
    // Cr starts at 10,000,000, L at 100,000 and K at 1,000. The unit depends on the rounded
    // figure: 99,999.99 would read 100.0 K, so it moves up to 1.00 L, while 99,949 rounds to 99.9
    // and stays in K.
    const std::pair<double, const char *> cases[] {{123'456'789, "12.35 Cr"}, {12'000'000, "1.20 Cr"},
        {10'000'000, "1.00 Cr"}, {9'500'000, "95.00 L"}, {2'500'000, "25.00 L"}, {100'000, "1.00 L"},
        {99'999.99, "1.00 L"}, {99'949, "99.9 K"}, {4'321, "4.3 K"}, {1'000, "1.0 K"}, {999, "999"}, {700, "700"},
        {0, "0"}};
    for (const auto &[value, text] : cases)
        EXPECT_EQ(toplists::units(value), text) << value;
}

TEST(TopListPages, RowsNumberTheRankingAndShowTheListsFigures)
{
    const QList<StockModel> stocks {
        traded("NABIL", 4.5, 123'456'789, 2'500'000, "Banks"), traded("API", -1.25, 999, 4'321, "Hydro")};
    struct Case {
        TopList list;
        QStringList headers;
        QList<QStringList> rows;
    };
    // API fell, yet the gainers case expects it in second place: rows() numbers and formats the
    // list in the order given and leaves choosing the stocks to its caller.
    const Case cases[] {
        {TopList::gainers, {"SN", "SYM", "CH", "CH%", "LTP"},
            {{"1", "NABIL", "4.50", "4.50%", "104.50"}, {"2", "API", "-1.25", "-1.25%", "98.75"}}},
        {TopList::turnover, {"SN", "SYM", "TURNOVER", "LTP", "CH%"},
            {{"1", "NABIL", "12.35 Cr", "104.50", "4.50%"}, {"2", "API", "999", "98.75", "-1.25%"}}},
        {TopList::volume, {"SN", "SYM", "QTY", "LTP", "CH%"},
            {{"1", "NABIL", "25.00 L", "104.50", "4.50%"}, {"2", "API", "4.3 K", "98.75", "-1.25%"}}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(toplists::headers(c.list), c.headers) << int(c.list);
        EXPECT_EQ(toplists::rows(c.list, stocks), c.rows)
            << int(c.list) << ": a rise takes no plus sign, a fall keeps its minus";
    }
    EXPECT_EQ(toplists::headers(TopList::losers), toplists::headers(TopList::gainers));
}

TEST(TopListPages, GainersKeepTheirRowsThroughAReload_TurnoverShowsItsDerivedState)
{
    const std::optional<QString> failed = QStringLiteral("No internet connection.");
    struct Case {
        TopList list;
        bool loading;
        std::optional<QString> error;
        bool empty;
        const char *sector;
        toplists::Content content;
    };
    // Gainers and losers let existing rows win over loading and over an error, so those states
    // show only when the list is empty. Turnover and volume check loading and the error first,
    // even with rows at hand. The sector is named in the empty text unless it is All.
    const Case cases[] {
        {TopList::gainers, true, {}, true, "All", {"loading", ""}},
        {TopList::gainers, true, {}, false, "All", {"table", ""}},
        {TopList::losers, false, failed, false, "All", {"table", ""}},
        {TopList::losers, false, failed, true, "All", {"error", "Error: No internet connection."}},
        {TopList::gainers, false, {}, true, "All", {"empty", "No top gainers data available"}},
        {TopList::losers, false, {}, true, "Hydro Power", {"empty", "No top losers data available for Hydro Power"}},
        {TopList::turnover, true, {}, false, "All", {"loading", ""}},
        {TopList::volume, false, failed, false, "All", {"error", "Error: No internet connection."}},
        {TopList::turnover, false, {}, true, "Banks", {"empty", "No turnover data available for Banks"}},
        {TopList::volume, false, {}, true, "All", {"empty", "No volume data available"}},
        {TopList::volume, false, {}, false, "All", {"table", ""}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(toplists::contentOf(c.list, c.loading, c.error, c.empty, QString::fromLatin1(c.sector)), c.content)
            << int(c.list) << " loading " << c.loading << " empty " << c.empty;
    }
}

class TopListPageModelTest : public ::testing::Test {
protected:
    // Declared before the market, so it is built first and is still there while the market is torn
    // down.
    test::LogCapture log;
    test::MarketPageFixture market;
};

TEST_F(TopListPageModelTest, TheSectorChoiceCarriesOverAndAVanishedSectorStillNarrows)
{
    market.summaries->deliver(test::summaryWith("closed", std::nullopt));
    // The figures rank differently by measure: API leads on percentage but has the smallest
    // turnover, and FLAT leads on turnover with no change at all.
    market.repository->answers.push_back(
        QList<StockModel> {traded("NABIL", 2, 5e6, 900, "Banks"), traded("NICA", -3, 8e6, 1200, "Banks"),
            traded("FLAT", 0, 1e7, 50, "Banks"), traded("API", 5, 2e5, 40, "Hydro")});
    TopListPageModel gainers;
    gainers.attach(market.container);
    // Attaching only begins the load; the event loop has to run before the status can be table.
    test::settle(20ms);
    ASSERT_EQ(gainers.status(), "table");
    EXPECT_EQ(gainers.sectors(), (QStringList {"All", "Banks", "Hydro"}));
    EXPECT_EQ(gainers.rows().size(), 2) << "a change of 0 is on neither list";
    EXPECT_EQ(gainers.rows().at(0).at(1), "API");

    gainers.chooseSector(QStringLiteral("Banks"));
    EXPECT_EQ(gainers.shownSector(), "Banks");
    TopListPageModel losers;
    // The list is set before attaching. The gainers page above sets none, as gainers is the
    // default.
    losers.setList(int(TopList::losers));
    losers.attach(market.container);
    EXPECT_EQ(losers.shownSector(), "Banks") << "one choice for every top list";
    // No settling is needed here: the first page has already loaded the stocks into the container.
    // Of the Banks stocks only NICA fell.
    ASSERT_EQ(losers.rows().size(), 1);
    EXPECT_EQ(losers.rows().at(0).at(1), "NICA");

    TopListPageModel turnover;
    turnover.setList(int(TopList::turnover));
    turnover.attach(market.container);
    test::settle(20ms);
    ASSERT_EQ(turnover.rows().size(), 3) << "turnover keeps every stock of the sector";
    // FLAT comes first with 1e7, which is exactly one Cr; API is left out because it belongs to
    // Hydro.
    EXPECT_EQ(turnover.rows().at(0).at(2), "1.00 Cr");

    // The filter is set directly to a sector no stock has. The attached page follows at once, and
    // its drop-down text and its narrowing part ways.
    market.container.read(topTradersSectorFilterProvider)->setSector(QStringLiteral("Gone"));
    EXPECT_EQ(gainers.shownSector(), "All") << "the drop-down shows All";
    EXPECT_EQ(gainers.status(), "empty");
    EXPECT_EQ(gainers.message(), "No top gainers data available for Gone") << "the list stays narrowed";
}
