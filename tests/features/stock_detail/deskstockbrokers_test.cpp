/*
 * Checks the view of the brokers trading a stock: which lists fit a width, which row is selected,
 * the balance of buying and selling, and the texts in the table and inspector. The visible flows
 * feed resolve, which finds the chosen broker by its number in the lists on show, or falls back to
 * a first row when the inspector needs one. Most of the functions take plain values, so no widget
 * is built here.
 */
#include "features/stock_detail/deskstockbrokers.h"

#include "features/broker_flow/brokerflow.h"
#include "market/models/brokeranalysisstate.h"
#include "market/models/brokerstockentry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tessaron;
using namespace tessaron::deskstockbrokers;

namespace {

// The broker's number travels in the sector field and its name in symbol, so the arguments go to
// fields with other names. The average rate is not set; a test that needs it sets it itself.
BrokerStockEntry entry(const char *id, const char *name, qint64 buyQty = 0, qint64 sellQty = 0, double amount = 0)
{
    BrokerStockEntry e;
    e.sector = QString::fromLatin1(id);
    e.symbol = QString::fromLatin1(name);
    e.buyQty = buyQty;
    e.sellQty = sellQty;
    e.buyAmt = double(buyQty) * 100;
    e.sellAmt = double(sellQty) * 100;
    e.qty = buyQty;
    e.amount = amount;
    return e;
}

// Flows are handled as plain ints in the layout and selection functions, hence the casts.
constexpr int buy = int(BrokerFlow::Buy);
constexpr int holding = int(BrokerFlow::Holding);
constexpr int sell = int(BrokerFlow::Sell);

} // namespace

TEST(DeskStockBrokers, LayoutByWidth)
{
    // The flow passed last matters only when a single list fits. In the net view it is ignored and
    // the holders are shown, though the width has room for two lists.
    EXPECT_EQ(visibleFlows(1279, false, sell), (QList<int> {sell})) << "one list below 1,280";
    EXPECT_EQ(visibleFlows(1280, false, sell), (QList<int> {buy, sell}));
    EXPECT_EQ(visibleFlows(1700, true, buy), (QList<int> {holding}));
    EXPECT_FALSE(DeskStockBrokers::inspectorShown(true, 1599));
    EXPECT_TRUE(DeskStockBrokers::inspectorShown(true, 1600));
    EXPECT_FALSE(DeskStockBrokers::inspectorShown(false, 1700)) << "only the top view has one";
    EXPECT_FALSE(DeskStockBrokers::avgRateShown(539));
    EXPECT_TRUE(DeskStockBrokers::avgRateShown(540));
}

TEST(DeskStockBrokers, TheSelectionSurvivesWhileTheBrokerIsListed)
{
    BrokerAnalysisState state;
    state.topBuyStocks = {entry("7", "A"), entry("58", "B")};
    state.topHoldingStocks = {entry("4", "C")};
    state.topSellStocks = {entry("21", "D"), entry("9", "E")};
    const QList<int> wide {buy, sell};
    // A selection is a flow and a row index: broker 9 is the second seller, so {sell, 1}. The
    // index is worked out anew from the number on each call.
    EXPECT_EQ(resolve(state, wide, false, sell, "9"), (Selection {sell, 1}));
    EXPECT_EQ(resolve(state, wide, true, std::nullopt, {}), (Selection {buy, 0})) << "the inspector's first buyer";
    // Without the inspector nothing needs a selection, so none is invented.
    EXPECT_EQ(resolve(state, wide, false, std::nullopt, {}), std::nullopt);
    // Net mode shows holders only: the seller falls back to the first holder, and comes back after.
    EXPECT_EQ(resolve(state, {holding}, true, sell, "9"), (Selection {holding, 0}));
    // The same choice as before finds its seller again, because the fallback to a holder did not
    // overwrite it.
    EXPECT_EQ(resolve(state, wide, true, sell, "9"), (Selection {sell, 1}));
    state.topSellStocks = {entry("21", "D")};
    EXPECT_EQ(resolve(state, wide, false, sell, "9"), std::nullopt) << "dropped out of the list";
    state.topBuyStocks.clear();
    // Broker 9 is gone and the buyers are empty, so the fallback passes over them to the first
    // seller.
    EXPECT_EQ(resolve(state, wide, true, sell, "9"), (Selection {sell, 0})) << "the first non-empty shown list";
}

TEST(DeskStockBrokers, BalanceOfTheTopLists)
{
    BrokerAnalysisState state;
    EXPECT_EQ(balance(state).buyPercent, 50) << "nothing either side";
    // Only a list's own side counts: 400 + 200 bought and 300 + 100 sold. The 50 sold by a top
    // buyer and the 10 bought by a top seller are left out, giving 600 of 1,000, or 60 %.
    state.topBuyStocks = {entry("1", "A", 400), entry("2", "B", 200, 50)};
    state.topSellStocks = {entry("3", "C", 0, 300), entry("4", "D", 10, 100)};
    const Balance b = balance(state);
    EXPECT_EQ(b.bought, 600);
    EXPECT_EQ(b.sold, 400);
    EXPECT_EQ(b.buyPercent, 60);
}

TEST(DeskStockBrokers, NamesAndTheDetailLine)
{
    EXPECT_EQ(brokerName(entry("58", "Broker 58")), QString()) << "the placeholder is no name";
    EXPECT_EQ(brokerTitle(entry("58", "Broker 58")), QStringLiteral("Broker 58"));
    // Blanks and the company ending are cut from the shown name.
    EXPECT_EQ(brokerTitle(entry("58", " Sharp Securities Pvt. Ltd. ")), QStringLiteral("Sharp Securities"));
    // The last two arguments are the rank, counted from 1, and the index of the period.
    EXPECT_EQ(detailLine("58", sell, 3, 2), QStringLiteral("No. 58  \u00B7  Top seller #3  \u00B7  1 week"));
    EXPECT_EQ(detailLine("4", holding, 1, 0), QStringLiteral("No. 4  \u00B7  Top holder #1  \u00B7  1 day"));
}

TEST(DeskStockBrokers, TableRowsRankAndShare)
{
    // The shares are of the list's total of 400, so 300 gives 75%. The third broker has no number
    // and no quantity, and gets NaN for both keys.
    const QList<BrokerStockEntry> entries {
        entry("10", "Broker 10", 300), entry("2", "Two Capital Ltd", 100), entry("X", "Odd", 0)};
    const QList<DeskBrokerRow> shown = rows(entries, buy);
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].rank, 1);
    EXPECT_EQ(shown[0].idKey, 10) << "broker numbers sort as numbers";
    EXPECT_EQ(shown[0].shortName, QString());
    EXPECT_EQ(shown[0].shareText, QStringLiteral("75%"));
    EXPECT_EQ(shown[1].shortName, QStringLiteral("Two Capital"));
    EXPECT_TRUE(std::isnan(shown[2].idKey));
    EXPECT_EQ(shown[2].shareText, QStringLiteral("-")) << "a share that rounds to nothing";
    EXPECT_TRUE(std::isnan(shown[2].share));
    // The only broker would hold the whole total, which says nothing, so a dash stands in its
    // place.
    EXPECT_EQ(rows({entry("1", "Only", 50)}, buy)[0].shareText, QStringLiteral("-")) << "a list of one";
}

// The table's C++ cells show these texts as they stand.
TEST(DeskStockBrokers, TableRowsCarryTheirFiguresAsShown)
{
    // 123,456,789 is 12.3456789 crore and shows as 12.35 Cr, while the quantity is written in full
    // with lakh grouping.
    BrokerStockEntry big = entry("58", "Big Securities", 1'234'567, 0, 123'456'789);
    big.avgRate = 505.5;
    const DeskBrokerRow row = rows({big}, buy)[0];
    EXPECT_EQ(row.qtyText, QStringLiteral("12,34,567"));
    EXPECT_EQ(row.amountText, QStringLiteral("12.35 Cr"));
    EXPECT_EQ(row.avgRateText, QStringLiteral("505.50"));
    const DeskBrokerRow none = rows({entry("7", "None")}, sell)[0];
    EXPECT_EQ(none.qtyText, QStringLiteral("0"));
    EXPECT_EQ(none.amountText, QStringLiteral("0"));
}
