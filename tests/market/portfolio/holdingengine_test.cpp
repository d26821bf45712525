/*
 * Turns transaction rows into holdings, prices them, and checks the figures that follow: cost and
 * booked profit from the rows alone, then market value, selling costs and tax once a live price is
 * set, and finally the sums over a portfolio. The engine works in that order, and pricing or
 * changing settings yields a new holding, so one base can be valued under several rules. Expected
 * values are exact decimals, and ages are measured from a fixed time shared with the rows.
 */
#include "market/portfolio/holding.h"
#include "market/portfolio/holdingengine.h"
#include "portfoliotesting.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::portfoliotesting;

namespace {

using T = TransactionType;

// Buy 100 at 100 with 50 commission; sell 40 at 150 with 30 commission.
QList<StockTransaction> boughtAndPartlySold()
{
    return transactions({
        {T::Buy, "NABIL", "100", "100", "50", 100},
        {T::Sell, "NABIL", "40", "150", "30", 20},
    });
}

} // namespace

// The average covers all acquisitions, charges included, and a sale does not alter it, which is
// why the rows may come in any order. Tax is charged on a positive gain only, at the rate stored
// with the sale. A custom basis of 120 replaces the average for that tax alone: 40 x 30 x 7.5 % =
// 90, while booked profit still uses 100.5.
TEST(HoldingEngine, DerivesCostProceedsAndTaxOfOneSymbol)
{
    const struct {
        const char *why;
        QList<StockTransaction> rows;
        // Invested is the remaining units times the already rounded average. That is why 3 units
        // bought for 301 give 300.999999999999, and why overselling by 5 at an average of 100
        // gives -500.
        const char *units, *wacc, *invested, *soldProceeds, *realisedTax, *booked;
    } cases[] = {
        {"buy, then a taxed partial sale", boughtAndPartlySold(), "60", "100.5", "6030", "5970", "148.5", "1801.5"},
        {"the order of the rows does not matter",
            transactions({{T::Sell, "NABIL", "40", "150", "30", 20}, {T::Buy, "NABIL", "100", "100", "50", 100}}), "60",
            "100.5", "6030", "5970", "148.5", "1801.5"},
        {"a bonus lowers the average",
            transactions({{T::Buy, "NABIL", "100", "200", "100", 50}, {T::Bonus, "NABIL", "20", "0", "0", 40}}), "120",
            "167.5", "20100", "0", "0", "0"},
        {"a custom basis changes only the tax",
            transactions({{T::Buy, "NABIL", "100", "100", "50", 100},
                {T::Sell, "NABIL", "40", "150", "30", 20, "0.075", "120"}}),
            "60", "100.5", "6030", "5970", "90", "1860"},
        {"a sale at a loss pays no tax",
            transactions({{T::Buy, "NABIL", "10", "100", "0", 100}, {T::Sell, "NABIL", "10", "90", "5", 20}}), "0",
            "100", "0", "895", "0", "-105"},
        {"a sale at cost pays no tax",
            transactions({{T::Buy, "NABIL", "10", "100", "0", 100}, {T::Sell, "NABIL", "10", "100", "0", 20}}), "0",
            "100", "0", "1000", "0", "0"},
        {"the sale's own rate applies",
            transactions({{T::Buy, "NABIL", "10", "100", "0", 400}, {T::Sell, "NABIL", "10", "200", "0", 20, "0.05"}}),
            "0", "100", "0", "2000", "50", "950"},
        {"overselling leaves negative units",
            transactions({{T::Buy, "NABIL", "10", "100", "0", 100}, {T::Sell, "NABIL", "15", "100", "0", 20}}), "-5",
            "100", "-500", "1500", "0", "0"},
        {"a third of a rupee", transactions({{T::Buy, "NABIL", "3", "100", "1", 100}}), "3", "100.333333333333",
            "300.999999999999", "0", "0", "0"},
    };
    for (const auto &c : cases) {
        const Holding h = HoldingEngine::fromTransactions(QStringLiteral("NABIL"), c.rows);
        EXPECT_EQ(h.units, dec(c.units)) << c.why;
        EXPECT_EQ(h.wacc, dec(c.wacc)) << c.why;
        EXPECT_EQ(h.invested, dec(c.invested)) << c.why;
        EXPECT_EQ(h.soldProceeds, dec(c.soldProceeds)) << c.why;
        EXPECT_EQ(h.realisedTax, dec(c.realisedTax)) << c.why;
        EXPECT_EQ(h.bookedPnl(), dec(c.booked)) << c.why;
    }
}

// Dates depend on the kind of row: buys and bonuses can set the first buy date, whereas any row
// can set the last activity. The dividend 500 days ago is therefore ignored for the first date,
// and the one a day ago decides the last.
TEST(HoldingEngine, RecordsDatesMissingPricesAndDividends)
{
    const QDateTime now = testNow();
    const Holding h = HoldingEngine::fromTransactions(QStringLiteral("NABIL"),
        transactions({
            {T::Dividend, "NABIL", "1", "500", "0", 500},
            {T::Bonus, "NABIL", "5", "0", "0", 300},
            {T::Buy, "NABIL", "10", "100", "0", 200},
            {T::Sell, "NABIL", "2", "0", "0", 3},
            {T::Dividend, "NABIL", "2", "25", "0", 1},
        }));
    EXPECT_EQ(h.firstBuyDate, daysBefore(now, 300)) << "a bonus counts as the first acquisition";
    EXPECT_EQ(h.lastActivityDate, daysBefore(now, 1));
    EXPECT_TRUE(h.hasMissingPrice) << "a sale without a price";
    // A dividend is units times price, summed over the rows: 1 x 500 + 2 x 25.
    EXPECT_EQ(h.dividends, dec("550"));
    EXPECT_EQ(h.name, QStringLiteral("NABIL"));
    // Rows carry trade prices, not a market price, so a derived holding is unpriced until
    // withLivePrice() is called.
    EXPECT_FALSE(h.hasPrice);

    const Holding buyWithoutPrice = HoldingEngine::fromTransactions(
        QStringLiteral("NABIL"), transactions({{T::Buy, "NABIL", "10", "0", "0", 5}}));
    EXPECT_TRUE(buyWithoutPrice.hasMissingPrice);
    // A buy at price zero still adds units, so the average is a real zero and only hasMissingPrice
    // tells it from shares that cost nothing.
    EXPECT_EQ(buyWithoutPrice.wacc, Decimal());

    const Holding dividendsOnly = HoldingEngine::fromTransactions(
        QStringLiteral("NABIL"), transactions({{T::Dividend, "NABIL", "1", "700", "0", 5}}));
    EXPECT_EQ(dividendsOnly.firstBuyDate, std::nullopt);
    EXPECT_FALSE(dividendsOnly.hasMissingPrice);
    // Without units the holding counts as closed, although nothing was ever bought or sold.
    EXPECT_TRUE(dividendsOnly.isClosed());
    EXPECT_EQ(dividendsOnly.wacc, Decimal()) << "no acquisitions: no average";
}

// UPPER's second buy is merged into its first entry, giving (3,000 + 5,000) / 20 = 400, and does
// not move it behind NABIL. Callers may rely on this order when they index the list.
TEST(HoldingEngine, DeriveAllGroupsBySymbolInOrderOfFirstUse)
{
    const QList<Holding> holdings = HoldingEngine::deriveAll(transactions({
        {T::Buy, "UPPER", "10", "300", "0", 30},
        {T::Dividend, "NABIL", "1", "100", "0", 20},
        {T::Buy, "UPPER", "10", "500", "0", 10},
        {T::Buy, "HIDCL", "5", "200", "0", 5},
    }));
    ASSERT_EQ(holdings.size(), 3);
    EXPECT_EQ(holdings[0].symbol, QStringLiteral("UPPER"));
    EXPECT_EQ(holdings[0].wacc, dec("400"));
    EXPECT_EQ(holdings[1].symbol, QStringLiteral("NABIL"));
    EXPECT_EQ(holdings[1].units, Decimal()) << "a dividend-only symbol is kept";
    EXPECT_EQ(holdings[2].symbol, QStringLiteral("HIDCL"));
    EXPECT_TRUE(HoldingEngine::deriveAll({}).isEmpty());
}

// Selling 60 units at 120 costs 52 in fees. Tax is taken on 7,200 - 6,030 = 1,170, before those
// fees, so the default case leaves 7,200 - 52 - 87.75 = 7,060.25. Unrealised profit is that less
// 6,030, and the total adds the booked 1,801.5.
TEST(HoldingValuation, SellingCostsAndTaxUnderEachSetting)
{
    const QDateTime now = testNow();
    const Holding base = HoldingEngine::fromTransactions(QStringLiteral("NABIL"), boughtAndPartlySold())
                             .withLivePrice(dec("120"), dec("2"), dec("1.69"));
    const CalculationSettings defaults;
    const struct {
        const char *why;
        CalculationSettings settings;
        const char *realisable, *exitCharges, *unrealised, *total;
    } cases[] = {
        // 7,200 at 120: 25.92 brokerage + 1.08 SEBON + 25 DP + 7.5 % of 1,170.
        {"defaults, short term", defaults, "7060.25", "139.75", "1030.25", "2831.75"},
        {"assumed long term: 5 %", defaults.withAssumeLongTerm(true), "7089.5", "110.5", "1059.5", "2861"},
        {"an institution: 10 %", defaults.withTaxpayerType(TaxpayerType::Institution), "7031", "169", "1001", "2802.5"},
        {"no exit charges", defaults.withDeductExitCharges(false), "7200", "0", "1170", "2971.5"},
    };
    for (const auto &c : cases) {
        // Each case starts again from base, so no setting carries over to the next. Switching exit
        // charges off removes the tax along with the fees.
        const Holding h = base.withSettings(c.settings);
        EXPECT_EQ(h.currentValue(), dec("7200")) << c.why;
        EXPECT_EQ(h.realisableValue(now), dec(c.realisable)) << c.why;
        EXPECT_EQ(h.exitCharges(now), dec(c.exitCharges)) << c.why;
        EXPECT_EQ(h.unrealisedPnl(now), dec(c.unrealised)) << c.why;
        EXPECT_EQ(h.totalPnl(now), dec(c.total)) << c.why;
        EXPECT_EQ(h.ltp, dec("120")) << "the price survives a change of settings: " << c.why;
    }
    // base never had settings applied, so this also shows that a derived holding starts with the
    // defaults. The percentage is of the cost of the units still held.
    EXPECT_EQ(base.unrealisedPnlPercent(now), dec("1030.25") / dec("6030") * dec("100"));
}

// Age is counted in completed days and must exceed 365. One millisecond short of 366 days is still
// 365 and taxed at 7.5 %; at 366 the rate falls to 5 %, which on a gain of 1,000 raises the
// realisable value by 25.
TEST(HoldingValuation, LongTermFromTheFirstBuyAfter365WholeDays)
{
    const QDateTime now = testNow();
    const struct {
        // Milliseconds reach the instant just before a day completes, which whole days cannot
        // express. The LL suffix in the rows is needed because 365 x 86,400,000 overflows a 32-bit
        // int.
        qint64 msecsAgo;
        std::optional<qint64> days;
        bool longTerm;
        const char *realisable;
    } cases[] = {
        // Bought 10 at 100, valued at 2,000: 35.3 of charges, then 7.5 % or 5 % of 1,000.
        {365LL * 86'400'000, 365, false, "1889.7"},
        {366LL * 86'400'000 - 1, 365, false, "1889.7"},
        {366LL * 86'400'000, 366, true, "1914.7"},
        {2000LL * 86'400'000, 2000, true, "1914.7"},
    };
    for (const auto &c : cases) {
        StockTransaction buy = transaction({T::Buy, "NABIL", "10", "100", "0", 0});
        buy.date = now.addMSecs(-c.msecsAgo);
        const Holding h
            = HoldingEngine::fromTransactions(QStringLiteral("NABIL"), {buy}).withLivePrice(dec("200"), {}, {});
        EXPECT_EQ(h.holdingDays(now), c.days) << c.msecsAgo;
        EXPECT_EQ(h.isLongTerm(now), c.longTerm) << c.msecsAgo;
        EXPECT_EQ(h.realisableValue(now), dec(c.realisable)) << c.msecsAgo;
    }
    // A dividend 900 days old must not start the clock: without an acquisition the age is unknown,
    // not zero, and the holding is not long term.
    const Holding noBuy = HoldingEngine::fromTransactions(
        QStringLiteral("NABIL"), transactions({{T::Dividend, "NABIL", "1", "1", "0", 900}}));
    EXPECT_EQ(noBuy.holdingDays(now), std::nullopt);
    EXPECT_FALSE(noBuy.isLongTerm(now));
}

// An unknown price gives zeros instead of a loss of the whole 6,030, so the total falls back to
// the booked profit.
TEST(HoldingValuation, UnpricedHoldingHasNoValueFigures)
{
    const QDateTime now = testNow();
    const Holding h = HoldingEngine::fromTransactions(QStringLiteral("NABIL"), boughtAndPartlySold());
    EXPECT_EQ(h.realisableValue(now), Decimal());
    EXPECT_EQ(h.exitCharges(now), Decimal());
    EXPECT_EQ(h.unrealisedPnl(now), Decimal());
    EXPECT_EQ(h.totalPnl(now), dec("1801.5"));
    // A price of zero is still a price. The realisable value stops at zero, where deducting the
    // fixed 25 DP fee would otherwise make it negative.
    const Holding zeroPrice = h.withLivePrice(Decimal(), Decimal(), Decimal(), true);
    EXPECT_TRUE(zeroPrice.hasPrice);
    EXPECT_TRUE(zeroPrice.isLastClose);
    EXPECT_EQ(zeroPrice.realisableValue(now), Decimal());
}

// Value, cost and unrealised profit are summed over open holdings, booked profit and dividends
// over closed ones too. Negative units count as closed, which keeps HIDCL's -500 out of the cost
// but its 277.5 in the booked sum.
TEST(HoldingEngineTotals, SumsOpenValueAndEveryHoldingsBookedProfit)
{
    const QDateTime now = testNow();
    QList<Holding> holdings = HoldingEngine::deriveAll(transactions({
        {T::Buy, "NABIL", "100", "100", "50", 100}, {T::Sell, "NABIL", "40", "150", "30", 20},
        {T::Buy, "UPPER", "10", "0", "0", 30}, // no price paid
        {T::Buy, "HIDCL", "10", "100", "0", 100},
        {T::Sell, "HIDCL", "15", "120", "0", 20}, // oversold: closed, invested -500
        {T::Dividend, "SHIVM", "1", "300", "0", 5}, // dividends only: closed
    }));
    // Index 0 is NABIL because deriveAll() keeps the order of first use. It is the only one
    // priced, leaving UPPER open without a price.
    holdings[0] = holdings[0].withLivePrice(dec("120"), dec("2"), dec("1.69"));
    const PortfolioTotals totals = HoldingEngine::totalsFor(holdings, now);
    EXPECT_EQ(totals.openCount, 2);
    EXPECT_EQ(totals.closedCount, 2);
    EXPECT_EQ(totals.invested, dec("6030")) << "the oversold holding's negative cost stays out";
    EXPECT_EQ(totals.marketValue, dec("7200"));
    EXPECT_EQ(totals.realisable, dec("7060.25"));
    EXPECT_EQ(totals.unrealised, dec("1030.25"));
    EXPECT_EQ(totals.exitCharges, dec("139.75"));
    // 60 units times a change of 2.
    EXPECT_EQ(totals.today, dec("120"));
    // 1,801.5 + (1,800 - 1,500 - 22.5 tax on a 300 gain).
    EXPECT_EQ(totals.booked, dec("2079"));
    EXPECT_EQ(totals.dividends, dec("300"));
    EXPECT_TRUE(totals.hasMissingPrice);
    // One of two open holdings has a price. The fraction goes by count, not by cost, since UPPER
    // adds nothing to the invested sum.
    EXPECT_EQ(totals.pricedFraction, dec("0.5"));
    // A single priced holding is enough to end the waiting, even though another still lacks a
    // price.
    EXPECT_FALSE(totals.awaitingPrices);
}

// Waiting for prices needs at least one open holding and no price for any of them. With nothing
// open the priced fraction is 1, which avoids dividing by zero and reads as complete.
TEST(HoldingEngineTotals, EmptyAndUnpricedPortfolios)
{
    const QDateTime now = testNow();
    const PortfolioTotals empty = HoldingEngine::totalsFor({}, now);
    EXPECT_EQ(empty, PortfolioTotals {});
    EXPECT_EQ(empty.pricedFraction, dec("1"));
    EXPECT_FALSE(empty.awaitingPrices);
    EXPECT_FALSE(empty.hasMissingPrice);

    const QList<Holding> unpriced = HoldingEngine::deriveAll(transactions({{T::Buy, "NABIL", "10", "100", "0", 10}}));
    const PortfolioTotals waiting = HoldingEngine::totalsFor(unpriced, now);
    EXPECT_TRUE(waiting.awaitingPrices);
    // The cost is known from the rows alone, so it is already reported while the value is still
    // zero.
    EXPECT_EQ(waiting.invested, dec("1000"));
    EXPECT_EQ(waiting.realisable, Decimal());

    // Selling 9.99995 of 10 leaves a remainder below the closing tolerance. An exact comparison
    // with zero would keep this holding open and the portfolio waiting for its price.
    const QList<Holding> closedOnly = HoldingEngine::deriveAll(
        transactions({{T::Buy, "NABIL", "10", "100", "0", 10}, {T::Sell, "NABIL", "9.99995", "100", "0", 5}}));
    const PortfolioTotals closed = HoldingEngine::totalsFor(closedOnly, now);
    EXPECT_EQ(closed.closedCount, 1) << "0.00005 units left is closed";
    EXPECT_FALSE(closed.awaitingPrices);
    EXPECT_EQ(closed.pricedFraction, dec("1"));
}
