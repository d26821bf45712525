/*
 * Checks the exact arithmetic beneath the calculators, with no form or text field between. Inputs
 * go to the shared service as decimals, and the results are compared for exact equality, which
 * works because no binary floating point enters the sums. Buying, selling, the break-even and
 * overflow limits and the money format are covered in turn. The last test checks the text, JSON,
 * equality and hash of the input and result records.
 */
#include "features/trade_calculators/calculatormodels.h"

#include "decimaltesting.h"

#include <gtest/gtest.h>

#include <QJsonObject>

#include <stdexcept>

using namespace tessaron;
using tessaron::test::dec;

namespace {

// Rates are fractions at this level, not percentages as in the form fields: 0.000015 is 0.0015 %
// and 0.0033 is 0.33 %. The purchase is fixed at 100 units for 500, so the cases differ in selling
// price, seller and hold time.
SellCalculationInput sale(const char *sellingPrice, SellerType seller, HoldTime hold)
{
    return {dec("100"), dec("500"), dec(sellingPrice), seller, hold, dec("0.000015"), dec("0.0033"), dec("25")};
}

const StockCalculatorService &service()
{
    return StockCalculatorService::instance();
}

} // namespace

TEST(StockCalculatorService, BuyChargesAFlatBrokerRateAndOneDpFee)
{
    const BuyCalculationResult r
        = service().calculateBuy({dec("100"), dec("500"), dec("0.000015"), dec("0.0033"), dec("25")});
    EXPECT_EQ(r.totalShareAmount, dec("50000"));
    EXPECT_EQ(r.sebonCommission, dec("0.75"));
    EXPECT_EQ(r.brokerCommission, dec("165"));
    EXPECT_EQ(r.dpFee, dec("25"));
    EXPECT_EQ(r.totalCharges, dec("190.75"));
    EXPECT_EQ(r.totalPayingAmount, dec("50190.75"));
    EXPECT_EQ(r.netInvestment, dec("50190.75"));
    // The cost per share includes the charges, 50,190.75 over 100 units, and is kept unrounded;
    // rounding is left to the formatting.
    EXPECT_EQ(r.costPerShare, dec("501.9075"));
}

TEST(StockCalculatorService, SellTaxesTheGainAfterCharges_AtTheSellersRate)
{
    // Charges other than tax come to 223.90 at 600, and the gain taxed is what remains after them:
    // 60,000 - 223.90 - 50,000 = 9,776.10. Hold time changes an individual's rate, 5 % or 7.5 %,
    // but not an institution's 10 %. The expected total charges include the tax, so 223.90 +
    // 488.805 gives 712.705, and the amount received is 60,000 less that.
    const struct {
        const char *why;
        SellCalculationInput input;
        const char *taxRate, *tax, *totalCharges, *receivable, *profit, *percent;
        bool isProfit;
    } cases[] = {
        {"individual, long", sale("600", SellerType::individual, HoldTime::moreThanOneYear), "0.05", "488.805",
            "712.705", "59287.295", "9287.295", "18.57459", true},
        {"individual, short", sale("600", SellerType::individual, HoldTime::lessThanOneYear), "0.075", "733.2075",
            "957.1075", "59042.8925", "9042.8925", "18.085785", true},
        {"institution, long", sale("600", SellerType::institutional, HoldTime::moreThanOneYear), "0.10", "977.61",
            "1201.51", "58798.49", "8798.49", "17.59698", true},
        {"institution, short", sale("600", SellerType::institutional, HoldTime::lessThanOneYear), "0.10", "977.61",
            "1201.51", "58798.49", "8798.49", "17.59698", true},
        {"a loss", sale("450", SellerType::individual, HoldTime::moreThanOneYear), "0", "0", "174.175", "44825.825",
            "-5174.175", "-10.34835", false},
    };
    for (const auto &c : cases) {
        const SellCalculationResult r = service().calculateSell(c.input);
        EXPECT_EQ(r.capitalGainTaxRate, dec(c.taxRate)) << c.why;
        EXPECT_EQ(r.capitalGainTax, dec(c.tax)) << c.why;
        EXPECT_EQ(r.totalCharges, dec(c.totalCharges)) << c.why;
        EXPECT_EQ(r.receivableAmount, dec(c.receivable)) << c.why;
        EXPECT_EQ(r.profit, dec(c.profit)) << c.why;
        EXPECT_EQ(r.profitPercentage, dec(c.percent)) << c.why;
        EXPECT_EQ(r.isProfit, c.isProfit) << c.why;
    }
    const SellCalculationResult r
        = service().calculateSell(sale("600", SellerType::individual, HoldTime::moreThanOneYear));
    EXPECT_EQ(r.totalShareAmount, dec("60000"));
    EXPECT_EQ(r.purchasedAmount, dec("50000"));
    EXPECT_EQ(r.sebonCommission, dec("0.9"));
    EXPECT_EQ(r.brokerCommission, dec("198"));
}

TEST(StockCalculatorService, ABreakEvenSaleIsNoProfit_AndNothingPurchasedGivesNoPercentage)
{
    // 100 at 500 sold at 502.5 with only a DP fee of 250: receivable 50,000.
    SellCalculationInput even {dec("100"), dec("500"), dec("502.5"), SellerType::individual, HoldTime::moreThanOneYear,
        Decimal(), Decimal(), dec("250")};
    const SellCalculationResult r = service().calculateSell(even);
    EXPECT_EQ(r.profit, Decimal());
    // Profit has to be strictly above zero to count, so a sale that just returns its cost is not
    // one.
    EXPECT_FALSE(r.isProfit);

    SellCalculationInput free = even;
    // A purchase amount of zero would be the divisor of the percentage, so the result is zero
    // rather than a division by zero.
    free.purchasedPricePerUnit = Decimal();
    EXPECT_EQ(service().calculateSell(free).profitPercentage, Decimal());
}

TEST(StockCalculatorService, AmountsBeyondTheExactRangeFailInsteadOfWrapping)
{
    // The product would be 8.1e29. The exception lets a caller report the problem instead of
    // showing a wrapped, plausible-looking amount.
    EXPECT_THROW(
        service().calculateBuy({dec("900000000000000"), dec("900000000000000"), Decimal(), Decimal(), Decimal()}),
        std::overflow_error);
}

// The application's one money style: the thousand unit has one decimal,
// a whole amount below it none, and a loss scales like a gain.
TEST(StockCalculatorService, FormatsInTheSharedMoneyStyle)
{
    // The requested decimals apply to fractional amounts below a thousand: 165 stays whole even
    // when two are asked for. The unit is chosen after rounding, so 999.999 becomes 1,000.00 and
    // reads 1.0 K, while 999.994 rounds to 999.99 and stays below. In the same way 99,999.999
    // moves up to 1.00 L.
    const struct {
        const char *amount;
        int decimals;
        const char *text;
    } cases[] = {
        {"50190.75", 2, "Rs 50.2 K"},
        {"501.9075", 2, "Rs 501.91"},
        {"25", 0, "Rs 25"},
        {"165", 2, "Rs 165"},
        {"10000000", 2, "Rs 1.00 Cr"},
        {"100000", 2, "Rs 1.00 L"},
        {"99999.999", 2, "Rs 1.00 L"},
        {"-150000", 2, "-Rs 1.50 L"},
        {"-5174.175", 2, "-Rs 5.2 K"},
        {"-0.1", 2, "-Rs 0.10"},
        // Rounding up to a thousand reaches the thousand unit.
        {"-999.999", 2, "-Rs 1.0 K"},
        {"999.999", 2, "Rs 1.0 K"},
        {"999.994", 2, "Rs 999.99"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StockCalculatorService::formatCurrency(dec(c.amount), c.decimals), QString::fromLatin1(c.text))
            << c.amount;
    // The argument is already a percentage, not a fraction, so it is rounded to two decimals
    // without being multiplied by 100.
    EXPECT_EQ(StockCalculatorService::formatPercentage(dec("18.57459")), QStringLiteral("18.57%"));
    EXPECT_EQ(StockCalculatorService::formatPercentage(Decimal()), QStringLiteral("0.00%"));
    EXPECT_EQ(StockCalculatorService::formatPercentage(dec("7.5")), QStringLiteral("7.50%"));
}

TEST(CalculatorRecords, TextJsonEqualityAndHashFollowTheFields)
{
    const SellCalculationInput input = sale("600", SellerType::institutional, HoldTime::lessThanOneYear);
    EXPECT_EQ(input.toString(),
        QStringLiteral("SellCalculationInput(units: 100, purchasedPricePerUnit: 500, sellingPricePerUnit: 600, "
                       "sellerType: SellerType.institutional, holdTime: HoldTime.lessThanOneYear, sebonRate: 0.000015, "
                       "brokerRate: 0.0033, dpFee: 25)"));
    const QJsonObject json = input.toJson();
    EXPECT_EQ(json.keys().size(), 8);
    // Choices are written to JSON by name, so renaming an enumerator's text would change the
    // output that readers of this JSON see.
    EXPECT_EQ(json.value(QStringLiteral("holdTime")).toString(), QStringLiteral("lessThanOneYear"));
    EXPECT_EQ(json.value(QStringLiteral("units")).toDouble(), 100.0);

    const BuyCalculationInput a {dec("1"), dec("2"), dec("3"), dec("4"), dec("5")};
    BuyCalculationInput b = a;
    EXPECT_EQ(a, b);
    // Equal records must hash alike, or a hash container could miss a stored key. Inequality is
    // then tested by changing one field of the copy.
    EXPECT_EQ(qHash(a), qHash(b));
    b.dpFee = dec("6");
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.toString().startsWith(QStringLiteral("BuyCalculationInput(units: ")));
    EXPECT_EQ(service().calculateSell(input).toJson().value(QStringLiteral("isProfit")), QJsonValue(true));
}
