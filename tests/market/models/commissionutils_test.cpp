/*
 * Checks the charges on a share trade against worked amounts: the slab brokerage alone, then the
 * full breakdown for buys and sells, then that breakdown's text dump. Amounts enter as text
 * through money() and are compared as decimals, so equality is used with no tolerance. The later
 * tests mostly reuse a 100,000 trade, whose brokerage of 330 comes from the 0.33% slab of the
 * first table.
 */
#include "market/models/commissionutils.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Text keeps each digit of a figure such as 10.000008, which a double literal could only
// approximate. The literal must be a readable number, because value() is taken without a check.
Decimal money(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text)).value();
}

} // namespace

TEST(CommissionUtils, BrokerageTakesTheFirstSlabWhoseUpperBoundHoldsTheAmount)
{
    // The slab's rate applies to the whole amount, not slice by slice, so brokerage drops just
    // past a bound: 50,000 x 0.0036 = 180, but 50,001 x 0.0033 = 165.0033. A product under 10 is
    // raised to 10, yet a zero or negative amount costs nothing.
    const struct {
        const char *amount;
        const char *brokerage;
        const char *why;
    } cases[] = {
        {"0", "0", "nothing traded"},
        {"-500", "0", "a negative amount"},
        {"2000", "10", "7.2 is raised to the minimum"},
        {"2777.78", "10.000008", "just past the minimum's reach"},
        {"50000", "180", "top of slab 1"},
        {"50000.50", "165.00165", "between the bounds: slab 2"},
        {"50001", "165.0033", "slab 2"},
        {"500000", "1650", "top of slab 2"},
        {"500001", "1550.0031", "slab 3"},
        {"10000000", "27000", "top of slab 4"},
        {"10000000.50", "24000.0012", "slab 5"},
        {"20000000", "48000", "no upper limit"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CommissionUtils::calculateBrokerage(money(c.amount)), money(c.brokerage)) << c.why;
}

TEST(CommissionUtils, BuyAndSellCharges)
{
    // Each total is brokerage + SEBON fee + 25 + tax. In the sale terms the gain is followed by
    // the long-term flag and the institution flag. A gain of 10,000 is taxed at 7.5% short-term,
    // 5% long-term, and 10% for an institution whichever the term; a loss adds no tax and gives
    // none back.
    const struct {
        const char *why;
        CommissionBreakdown charges;
        const char *brokerage, *sebon, *cgt, *total;
    } cases[] = {
        {"buy 100,000", CommissionUtils::calculateBuyCommission(money("100000")), "330", "15", "0", "370"},
        {"buy nothing", CommissionUtils::calculateBuyCommission(Decimal()), "0", "0", "0", "25"},
        {"sell, no terms", CommissionUtils::calculateSellCommission(money("100000")), "330", "15", "0", "370"},
        {"short-term gain", CommissionUtils::calculateSellCommission(money("100000"), {money("10000"), false, false}),
            "330", "15", "750", "1120"},
        {"long-term gain", CommissionUtils::calculateSellCommission(money("100000"), {money("10000"), true, false}),
            "330", "15", "500", "870"},
        {"institution, short", CommissionUtils::calculateSellCommission(money("100000"), {money("10000"), false, true}),
            "330", "15", "1000", "1370"},
        {"institution, long", CommissionUtils::calculateSellCommission(money("100000"), {money("10000"), true, true}),
            "330", "15", "1000", "1370"},
        {"a loss", CommissionUtils::calculateSellCommission(money("100000"), {money("-10000"), false, false}), "330",
            "15", "0", "370"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.charges.brokerage, money(c.brokerage)) << c.why;
        EXPECT_EQ(c.charges.sebonFee, money(c.sebon)) << c.why;
        // The 25 does not depend on the amount: even a buy of nothing carries it.
        EXPECT_EQ(c.charges.dpCharge, money("25")) << c.why;
        EXPECT_EQ(c.charges.cgt, money(c.cgt)) << c.why;
        EXPECT_EQ(c.charges.total, money(c.total)) << c.why;
    }
    EXPECT_TRUE(CommissionUtils::calculateBuyCommission(money("1")).isBuy);
    EXPECT_FALSE(CommissionUtils::calculateSellCommission(money("1")).isBuy);
}

TEST(CommissionUtils, TextDumpNamesTheTaxOnlyForASell)
{
    // A buy keeps the tax line's place as two bare spaces, and its net amount adds the charges. A
    // sell subtracts them: 100,000 - 1,120 = 98,880.
    EXPECT_EQ(CommissionUtils::calculateBuyCommission(money("100000")).toString(),
        QStringLiteral("CommissionBreakdown:\n  Transaction Amount: Rs. 100000.00\n  Brokerage: Rs. 330.00 (0.330%)\n"
                       "  SEBON Fee: Rs. 15.00\n  DP Charge: Rs. 25.00\n  \n  Total Commission: Rs. 370.00 (0.370%)\n"
                       "  Net Amount: Rs. 100370.00\n"));
    EXPECT_EQ(CommissionUtils::calculateSellCommission(money("100000"), {money("10000"), false, false}).toString(),
        QStringLiteral("CommissionBreakdown:\n  Transaction Amount: Rs. 100000.00\n  Brokerage: Rs. 330.00 (0.330%)\n"
                       "  SEBON Fee: Rs. 15.00\n  DP Charge: Rs. 25.00\n  Capital Gains Tax: Rs. 750.00\n"
                       "  Total Commission: Rs. 1120.00 (1.120%)\n  Net Amount: Rs. 98880.00\n"));
    // With a zero amount there is nothing to divide by, so both percentages must print as zero
    // although the total is still 25.
    EXPECT_EQ(CommissionUtils::calculateBuyCommission(Decimal()).toString().count(QStringLiteral("(0.000%)")), 2);
}
