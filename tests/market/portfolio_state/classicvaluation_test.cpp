/*
 * Checks the arithmetic and the texts of the classic portfolio with fixed inputs and without a
 * container. Stored holdings and a stock list go through valuation, the valued holdings are then
 * summed or grouped by sector, and the row and figure types turn the results into display text.
 * Amounts are compared as exact decimals, so a change in a rate, in rounding or in the order of
 * operations shows up as a failure. One set of three holdings serves both the valuation and the
 * summary, which lets the totals be traced back to the rows.
 */
#include "classicstatetesting.h"
#include "market/portfolio_state/classicrows.h"
#include "market/portfolio_state/classicvaluation.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

using test::dec;
using test::holding;
using test::stock;

// Three holdings against a list that prices only the first: a live gain with
// tax, an unlisted holding valued at cost, a sold-out one.
struct ThreeHoldings {
    // Kept apart from the valued result, so a test can also check which fields came through
    // unchanged.
    QList<PortfolioItem> stored;
    QList<StockModel> stocks;

    ThreeHoldings()
    {
        // The investment of 11050 is set above 10 times 1100, so a figure based on the investment
        // cannot be mistaken for one based on wacc.
        PortfolioItem nabil = holding("NABIL", "10", "1100", "11050");
        nabil.soldUnits = dec("5");
        nabil.soldValue = dec("6000");
        nabil.totalCgt = dec("30");
        PortfolioItem hidcl = holding("HIDCL", "100", "250", "25100");
        // The stored price of 240 differs from the cost of 250, so the expected value of 25000
        // shows that an unlisted holding is not valued at its stored price.
        hidcl.lastTradedPrice = dec("240");
        hidcl.change = dec("-2");
        hidcl.changePercentage = dec("-0.83");
        PortfolioItem sold = holding("SOLD", "0", "100", "500");
        sold.soldUnits = dec("10");
        sold.soldValue = dec("1500");
        stored = {nabil, hidcl, sold};
        // NABIL is listed twice with different prices and sectors, to settle which entry counts.
        // SOLD is listed at 160 although no units are left.
        stocks = {stock("NABIL", 1150, 5, 0.4, "Hydro Power"), stock("NABIL", 1200, 20, 1.69, "Commercial Banks"),
            stock("SOLD", 160, 3, 1.9, "Others")};
    }
};

TEST(ClassicValuation, ValuesEachHoldingAtTheLivePriceOrAtCost)
{
    const ThreeHoldings case_;
    // The result keeps the order of the stored holdings, and the loop below pairs the two by
    // index.
    const QList<PortfolioItem> valued = ClassicValuation::mergeWithStockData(case_.stored, case_.stocks);
    ASSERT_EQ(valued.size(), 3);

    // The gain column is the receivable less the investment: for NABIL 11858.75 less 11050 is
    // 808.75. The real column is the sale value less the cost of the sold units and the tax paid:
    // 6000 less 5 times 1100 less 30 is 470.
    struct Expected {
        const char *symbol, *ltp, *change, *changePercent, *value, *today, *receivable, *gain, *real;
    };
    // NABIL: the later list entry wins; 12000 less 43.2 brokerage, 1.8 fee,
    // 25 depository charge and 7.5 % of the 950 profit. HIDCL is unlisted:
    // at cost, its stored price fields kept, no tax on a loss. SOLD holds
    // nothing: value 0, its investment lost on paper.
    const Expected table[] = {
        {"NABIL", "1200", "20", "1.69", "12000", "200", "11858.75", "808.75", "470"},
        {"HIDCL", "240", "-2", "-0.83", "25000", "0", "24881.25", "-218.75", "0"},
        {"SOLD", "0", "0", "0", "0", "0", "0", "-500", "500"},
    };
    for (int i = 0; i < 3; ++i) {
        const Expected &e = table[i];
        const PortfolioItem &item = valued[i];
        SCOPED_TRACE(e.symbol);
        EXPECT_EQ(item.symbol, QString::fromLatin1(e.symbol));
        // SOLD is expected at 0 despite its listed price of 160: with no units held, the stored
        // price fields are left as they were.
        EXPECT_EQ(item.lastTradedPrice, dec(e.ltp));
        EXPECT_EQ(item.change, dec(e.change));
        EXPECT_EQ(item.changePercentage, dec(e.changePercent));
        EXPECT_EQ(item.currentValue, dec(e.value));
        // Today's gain is units times change, 10 times 20 for NABIL. HIDCL has a stored change of
        // -2 but no live price, so it counts 0.
        EXPECT_EQ(item.todaysGain, dec(e.today));
        EXPECT_EQ(item.receivableAmount, dec(e.receivable));
        EXPECT_EQ(item.estimatedGainLoss, dec(e.gain));
        // The unrealised gain is the same figure as the estimated one, after charges and tax and
        // not before.
        EXPECT_EQ(item.unrealGainLoss, dec(e.gain));
        EXPECT_EQ(item.realGain, dec(e.real));
        // The stored figures go through untouched.
        EXPECT_EQ(item.investment, case_.stored[i].investment);
        EXPECT_EQ(item.wacc, case_.stored[i].wacc);
        EXPECT_EQ(item.soldValue, case_.stored[i].soldValue);
    }
}

// Works through the limits: no value means no sale and so no charges, small sales meet the minimum
// brokerage, and tax is due on a profit alone.
TEST(ClassicValuation, ReceivableAmountIsTheValueLessSellChargesAndShortTermTax)
{
    struct Case {
        const char *value, *investment, *receivable;
    } const table[] = {
        {"0", "100", "0"}, {"-5", "0", "0"},
        {"1000", "2000", "964.85"}, // 10 minimum brokerage, 0.15 fee, 25; a loss pays no tax
        {"100000", "90000", "98880"}, // 330 brokerage, 15 fee, 25, 750 tax
    };
    for (const Case &c : table) {
        SCOPED_TRACE(c.value);
        // For 1000 the charges are 35.15, leaving 964.85. For 100000 they are 370, and the tax of
        // 750 on a profit of 10000 brings the result to 98880.
        EXPECT_EQ(ClassicValuation::receivableAmount(dec(c.value), dec(c.investment)), dec(c.receivable));
    }
}

// Home values a lot held over a year at the long-term rate; the classic
// estimate says under it that it takes the short-term one, and the rate it
// names is the one its receivable deducts.
TEST(ClassicValuation, TheEstimateNamesTheTaxItDeducts)
{
    const Decimal value = dec("100000");
    const Decimal investment = dec("90000");
    // Using the value as its own investment gives no profit and so no tax. The charges depend on
    // the value alone and cancel out, leaving the tax: 99630 less 98880 is 750.
    const Decimal taxTaken
        = ClassicValuation::receivableAmount(value, value) - ClassicValuation::receivableAmount(value, investment);
    // A profit of 10000 at the stated rate also gives 750, so the rate shown and the rate deducted
    // cannot drift apart unnoticed.
    EXPECT_EQ(taxTaken, (value - investment) * ClassicValuation::assumedSaleTaxRate());
    EXPECT_EQ(ClassicValuation::assumedSaleTaxRate(), dec("0.075"));

    // The same words whatever the outcome: they tell the assumption, not the result.
    for (const char *gain : {"7634.96", "0", "-1234.5"}) {
        SCOPED_TRACE(gain);
        PortfolioSummary summary;
        summary.investment = dec("35709.56");
        summary.estimatedGainLoss = dec(gain);
        EXPECT_EQ(ClassicSummaryFigures::of(summary, 2).estimatedBasisText,
            QStringLiteral("after charges and 7.5% short-term tax"));
    }
}

TEST(ClassicValuation, SummarySumsEveryHoldingAndMeasuresTheReturnOnCost)
{
    const ThreeHoldings case_;
    // Valuation has to run first: the stored holdings carry no current value, receivable or gain
    // to add up.
    const PortfolioSummary sum
        = ClassicValuation::summaryFromItems(ClassicValuation::mergeWithStockData(case_.stored, case_.stocks));
    EXPECT_EQ(sum.currentUnits, dec("110"));
    EXPECT_EQ(sum.soldUnits, dec("15"));
    // 11050, 25100 and 500. The sold-out holding still counts with its investment, which is why
    // the total gain includes its loss of 500.
    EXPECT_EQ(sum.investment, dec("36650"));
    EXPECT_EQ(sum.currentValue, dec("37000"));
    EXPECT_EQ(sum.soldValue, dec("7500"));
    // 11858.75 for NABIL and 24881.25 for HIDCL; SOLD adds nothing.
    EXPECT_EQ(sum.receivableAmount, dec("36740"));
    // 808.75 less 218.75 less 500 leaves 90, which is also the total receivable less the total
    // investment.
    EXPECT_EQ(sum.estimatedGainLoss, dec("90"));
    // 90 / 36650 at twelve places, then times 100.
    EXPECT_EQ(sum.gainLossPercentage, dec("0.2455661664"));
    EXPECT_EQ(sum.todaysGain, dec("200"));
    // 470 from NABIL and 500 from SOLD. Adding the unrealised 90 gives the total of 1060 checked
    // below.
    EXPECT_EQ(sum.realGain, dec("970"));
    EXPECT_EQ(sum.unrealGainLoss, dec("90"));
    EXPECT_EQ(sum.totalPnL, dec("1060"));

    // No holdings give the default summary, so an empty portfolio needs no special case in the
    // code that shows it.
    EXPECT_EQ(ClassicValuation::summaryFromItems({}), PortfolioSummary {});
    // Nothing invested: no return, not a division by zero.
    PortfolioItem bonus = holding("BONUS", "10", "0", "0");
    // Ten free units at 500 are worth 5000, so there is a real gain while the divisor of the
    // return is 0.
    const PortfolioSummary free = ClassicValuation::summaryFromItems(
        ClassicValuation::mergeWithStockData({bonus}, {stock("BONUS", 500, 0, 0, "Others")}));
    EXPECT_EQ(free.investment, Decimal());
    EXPECT_EQ(free.gainLossPercentage, Decimal());
    EXPECT_GT(free.estimatedGainLoss, Decimal());
}

// Each held item counts with its current value, or with its investment if that value is 0. Sectors
// come from the stock list by symbol.
TEST(ClassicValuation, SectorsShareTheHeldValueLargestFirst)
{
    struct Case {
        const char *name;
        QList<PortfolioItem> items;
        QList<StockModel> stocks;
        QStringList expected; // "sector value percentage count"
    };
    PortfolioItem valuedAt = holding("A", "10", "100", "1000");
    valuedAt.currentValue = dec("1200");
    PortfolioItem unpriced = holding("B", "5", "100", "500"); // value 0: counted at investment
    // Given a value of 900 so that it would clearly change the shares if having no units did not
    // exclude it.
    PortfolioItem soldOut = holding("C", "0", "100", "800");
    soldOut.currentValue = dec("900");
    // D is missing from the stock list below. Its value still counts, under Unknown, so that the
    // shares cover everything held.
    PortfolioItem unlisted = holding("D", "1", "100", "100");
    unlisted.currentValue = dec("2000");
    PortfolioItem sameSector = holding("E", "1", "100", "100");
    sameSector.currentValue = dec("1300");
    // The prices are 0 because the items already carry their values; the list is needed here for
    // its sector names alone.
    const QList<StockModel> stocks = {stock("A", 0, 0, 0, "Banks"), stock("B", 0, 0, 0, "Hydro"),
        stock("C", 0, 0, 0, "Hotels"), stock("E", 0, 0, 0, "Banks")};
    PortfolioItem tieOne = holding("A", "1", "1", "1");
    tieOne.currentValue = dec("300");
    PortfolioItem tieTwo = holding("B", "1", "1", "1");
    tieTwo.currentValue = dec("300");
    // Has units but neither a value nor an investment. It leaves a total of 0, for which the
    // result is an empty list and not a share divided by zero.
    PortfolioItem zero = holding("A", "1", "0", "0");

    // In the second case Banks has 1200 and 1300, Unknown 2000 and Hydro 500. The total is 5000,
    // which gives 50, 40 and 10 percent.
    const Case table[] = {
        {"nothing held", {}, stocks, {}},
        {"shares of the total, unlisted as Unknown, sold-out left out",
            {unpriced, valuedAt, soldOut, unlisted, sameSector}, stocks,
            {"Banks 2500 50 2", "Unknown 2000 40 1", "Hydro 500 10 1"}},
        {"a tie keeps first appearance", {tieTwo, tieOne}, stocks, {"Hydro 300 50 1", "Banks 300 50 1"}},
        {"every counted value 0", {zero}, stocks, {}},
        {"no stock list", {valuedAt}, {}, {"Unknown 1200 100 1"}},
    };
    for (const Case &c : table) {
        SCOPED_TRACE(c.name);
        QStringList got;
        // The result order is part of the check, since the texts are compared as a list.
        for (const SectorAllocation &s : ClassicValuation::sectorAllocation(c.items, c.stocks))
            got << QStringLiteral("%1 %2 %3 %4")
                       .arg(s.sector, s.currentValue.toString(), s.percentage.toString())
                       .arg(s.stockCount);
        EXPECT_EQ(got, c.expected);
    }
}

// Uses shares that do not end, where binary floating point would leave different last digits.
TEST(ClassicValuation, SectorPercentagesAreExactDecimals)
{
    PortfolioItem banks = holding("NABIL", "10", "1", "1");
    banks.currentValue = dec("12000");
    PortfolioItem other = holding("HIDCL", "10", "1", "1");
    other.currentValue = dec("25000");
    const auto sectors = ClassicValuation::sectorAllocation({banks, other}, {stock("NABIL", 0, 0, 0, "Banks")});
    // The indexes below need both sectors, so a wrong count ends the test here.
    ASSERT_EQ(sectors.size(), 2);
    EXPECT_EQ(sectors[0].sector, QStringLiteral("Unknown"));
    // 25000 of 37000, divided to twelve places and then multiplied by 100, which leaves ten places
    // in the percentage.
    EXPECT_EQ(sectors[0].percentage, dec("67.5675675676"));
    EXPECT_EQ(sectors[1].percentage, dec("32.4324324324"));
}

// An absent id and an unknown id are different cases: the first falls back to the first portfolio,
// the second selects nothing and does not silently show another one.
TEST(ClassicValuation, TheSelectedPortfolioFollowsTheSelectionRule)
{
    const QList<Portfolio> list = {test::portfolio("old"), test::portfolio("new")};
    struct Case {
        const char *name;
        QList<Portfolio> portfolios;
        std::optional<QString> id;
        std::optional<QString> expected;
    } const table[] = {
        {"empty list", {}, QStringLiteral("old"), std::nullopt},
        {"no selection: the first", list, std::nullopt, QStringLiteral("old")},
        {"the selected one", list, QStringLiteral("new"), QStringLiteral("new")},
        {"an id not in the list", list, QStringLiteral("gone"), std::nullopt},
    };
    for (const Case &c : table) {
        SCOPED_TRACE(c.name);
        const auto got = ClassicValuation::selectedPortfolio(c.portfolios, c.id);
        // Compares ids, with nullopt standing for no portfolio, so a missing result and a wrong
        // one are both reported.
        EXPECT_EQ(got ? std::optional<QString>(got->id) : std::nullopt, c.expected);
    }
}

// Amounts group the last three digits and then pairs, so 1234567.005 becomes 12,34,567.01. They
// round to two places, and a result that rounds to zero loses its minus.
TEST(ClassicFormat, GroupsTheIndianWayAndCutsUnits)
{
    // Whole units are cut and not rounded, 10.7 to 10, so more units are never shown than are
    // held. The badge divides gain by investment, 808.75 by 11050 for +7.3%, and shows a dash when
    // nothing was invested.
    struct Case {
        QString got, expected;
    } const table[] = {
        {ClassicFormat::amount(dec("11250")), "11,250.00"},
        {ClassicFormat::amount(dec("-1234.5")), "-1,234.50"},
        {ClassicFormat::amount(dec("1234567.005")), "12,34,567.01"},
        {ClassicFormat::amount(dec("150000")), "1,50,000.00"},
        {ClassicFormat::money(dec("-1234567.6")), "-Rs 12,34,567.60"},
        {ClassicFormat::amount(dec("-0.004")), "0.00"},
        {ClassicFormat::amount(dec("999.999")), "1,000.00"},
        {ClassicFormat::wholeUnits(dec("10.7")), "10"},
        {ClassicFormat::wholeUnits(dec("1500")), "1,500"},
        {ClassicFormat::wholeUnits(dec("250000.9")), "2,50,000"},
        {ClassicFormat::gainBadge(dec("-50"), dec("1000")), "-5.0%"},
        {ClassicFormat::gainBadge(dec("808.75"), dec("11050")), "+7.3%"},
        {ClassicFormat::gainBadge(dec("5"), dec("0")), "-"},
        {ClassicFormat::exactUnits(dec("10")), "10.0"},
        {ClassicFormat::exactUnits(dec("2.5")), "2.5"},
        {ClassicFormat::shortPercent(dec("12.5")), "12.5"},
        {ClassicFormat::shortPercent(dec("7")), "7"},
        {ClassicFormat::shortPercent(dec("-4.25")), "4.25"},
        {ClassicFormat::shortPercent(dec("0.2455661664")), "0.25"},
    };
    for (const Case &c : table)
        EXPECT_EQ(c.got, c.expected);
}

TEST(ClassicRows, SummaryFiguresCarryTheSignApart)
{
    // A loss throughout, because the texts differ in how they treat the minus.
    PortfolioSummary loss;
    loss.investment = dec("10000");
    loss.estimatedGainLoss = dec("-1234.5");
    loss.gainLossPercentage = dec("-12.345");
    loss.todaysGain = dec("-20");
    loss.unrealGainLoss = dec("-1234.5");
    loss.realGain = dec("-0.1");
    loss.totalPnL = dec("-1234.6");
    const ClassicSummaryFigures figures = ClassicSummaryFigures::of(loss, 0);
    // The direction is given as a flag, since the text next to it carries no sign.
    EXPECT_FALSE(figures.gain);
    EXPECT_EQ(figures.gainLossText, QStringLiteral("1,234.50"));
    // A half rounds away from zero, so -12.345 becomes -12.35.
    EXPECT_EQ(figures.returnText, QStringLiteral("-12.35%"));
    // Today's figure has its own sign, independent of the overall gain flag.
    EXPECT_EQ(figures.todaySign, -1);
    // "Gain/Loss" figures of the card are signed money; only the home
    // block's "Total Loss" reads the size of the loss.
    EXPECT_EQ(figures.estimatedText, QStringLiteral("-Rs 1,234.50"));
    EXPECT_EQ(figures.unrealGainText, QStringLiteral("-Rs 1,234.50"));
    EXPECT_EQ(figures.todaysGainText, QStringLiteral("-Rs 20.00"));
    EXPECT_EQ(figures.realGainText, QStringLiteral("-Rs 0.10"));
    EXPECT_EQ(figures.totalPnLText, QStringLiteral("-Rs 1,234.60"));
}

TEST(ClassicRows, TheHoldingCardsTexts)
{
    struct Case {
        // The first group holds the inputs and the second the texts expected from them. The one
        // estimated text also serves for the unrealised gain, as both get the same input.
        const char *name, *ltp, *change, *changePercent, *investment, *gain, *today, *real;
        const char *price, *changeLine, *returnText, *estimated, *todayText, *realText;
    } const table[] = {
        // A loss keeps its minus under "Est. Loss", "Today's Loss" and
        // "Unreal. Loss" too, before the currency as every amount writes it.
        {"a loss", "1000", "-3.2", "-1.5", "10000", "-1234.5", "-126", "-0.1", "1,000.00", "-3.20 (-1.50%)", "-12.35%",
            "-Rs 1,234.50", "-Rs 126.00", "-Rs 0.10"},
        {"a gain", "1200", "20", "1.69", "11050", "808.75", "200", "12", "1,200.00", "+20.00 (1.69%)", "+7.32%",
            "Rs 808.75", "Rs 200.00", "Rs 12.00"},
        {"no price, nothing invested", "0", "0", "0", "0", "0", "0", "0", "0", "0.00 (0.00%)", "+0.00%", "Rs 0.00",
            "Rs 0.00", "Rs 0.00"},
    };
    for (const Case &c : table) {
        SCOPED_TRACE(c.name);
        // Units are 10 in each case, which gives the fixed 10.0 at the end of the loop.
        PortfolioItem item = holding("X", "10", "1", c.investment);
        item.lastTradedPrice = dec(c.ltp);
        item.change = dec(c.change);
        item.changePercentage = dec(c.changePercent);
        item.estimatedGainLoss = dec(c.gain);
        item.unrealGainLoss = dec(c.gain);
        item.todaysGain = dec(c.today);
        item.realGain = dec(c.real);
        const ClassicHoldingRow row = ClassicHoldingRow::of(item);
        // A price of 0 reads "0" without decimals, unlike the amounts, which read 0.00.
        EXPECT_EQ(row.priceText, QString::fromLatin1(c.price));
        // A rise gets a plus on the amount but none on the percent in brackets; a fall has its
        // minus on both.
        EXPECT_EQ(row.changeLineText, QString::fromLatin1(c.changeLine));
        // Worked out from gain and investment, not from a stored percentage: -1234.5 on 10000 is
        // -12.345, shown as -12.35%. Nothing invested gives +0.00%.
        EXPECT_EQ(row.returnText, QString::fromLatin1(c.returnText));
        EXPECT_EQ(row.estimatedText, QString::fromLatin1(c.estimated));
        EXPECT_EQ(row.unrealText, QString::fromLatin1(c.estimated));
        EXPECT_EQ(row.todaysGainText, QString::fromLatin1(c.todayText));
        EXPECT_EQ(row.realGainText, QString::fromLatin1(c.realText));
        EXPECT_EQ(row.exactUnitsText, QStringLiteral("10.0"));
    }
}

// The short percent format drops the minus, so the card has to put it back from the gain or a loss
// would read as a profit.
TEST(ClassicRows, TheSummaryCardsPercentTakesItsSignFromTheGain)
{
    struct Case {
        const char *gain, *percent, *expected;
    } const table[] = {{"10", "12.5", "12.5%"}, {"10", "7", "7%"}, {"-10", "-4.25", "-4.25%"}};
    for (const Case &c : table) {
        PortfolioSummary sum;
        sum.estimatedGainLoss = dec(c.gain);
        sum.gainLossPercentage = dec(c.percent);
        // Trailing zeros are left off, so 7 stays 7%, and a gain gets no plus here.
        EXPECT_EQ(ClassicSummaryFigures::of(sum, 0).percentText, QString::fromLatin1(c.expected));
    }
}

} // namespace
} // namespace tessaron
