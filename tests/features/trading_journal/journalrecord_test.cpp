/*
 * Checks the journal record and the arithmetic and texts built on it: derived totals, the alert
 * rule, the suggested quantity, reading from and writing to JSON, and number formats. Amounts are
 * made from text by d(), so that expected values are exact decimals and compare with equality. The
 * suggested quantity is also held against countedDown, a slow but plain search that gives the
 * reference result. The reading tests start from storedJournal() and change single keys to see
 * which ones have defaults and which fail the read.
 */
#include "features/trading_journal/journalformat.h"
#include "features/trading_journal/journalrecord.h"
#include "market/models/commissionutils.h"
#include "market/models/jsonreaderror.h"

#include <QVariantList>

#include <gtest/gtest.h>

#include "journaltestvalues.h"

using namespace tessaron;
using tessaron::test::d;

namespace {

BuyingEntry entry(const char *units, const char *price, const char *fee = "0")
{
    BuyingEntry e;
    e.units = d(units);
    e.price = d(price);
    e.buyFee = d(fee);
    return e;
}

// A fixed moment passed in as the time of reading, so that dates which fall back to it can be
// compared exactly.
const QDateTime readAt(QDate(2026, 3, 5), QTime(9, 0), Qt::UTC);

// Returns a new map on each call, so a test may remove or replace keys without touching the next
// one. Optional keys such as the alert flags are left out, so a read of it also shows that they
// may be missing.
QVariantMap storedJournal()
{
    return {{"id", "j1"}, {"stockSymbol", "NABIL"}, {"stockName", "Nabil Bank"}, {"title", "Breakout"},
        {"buyingEntries", QVariantList {QVariantMap {{"units", 10}, {"price", 100.5}}}}, {"strategy", ""},
        {"sellingTargets", QVariantList {}}, {"stopLoss", 95}, {"trailingStopLoss", 0}, {"reasonForTrade", ""},
        {"status", "draft"}, {"createdAt", "2026-03-01T10:00:00.000Z"}, {"updatedAt", "2026-03-02T10:00:00.000Z"}};
}

// The rule as first written: count down from what the amount buys at the price.
qint64 countedDown(Decimal amount, Decimal price)
{
    // Also keeps the division below away from a price of 0.
    if (amount <= Decimal() || price <= Decimal())
        return 0;
    // Charges only add to the cost, so the answer cannot be above this quotient and the search may
    // start there. For 10,000 at 100 it starts at 100, which costs 10,062.5, and stops at 99,
    // which costs 9,962.125.
    qint64 n = (amount / price).floorWhole();
    while (n > 0) {
        const Decimal cost = Decimal::fromInt(n) * price;
        const Decimal charges = cost > Decimal() ? CommissionUtils::calculateBuyCommission(cost).total : Decimal();
        if (cost + charges <= amount)
            break;
        // The charges are worked out again for the smaller cost, since their rate depends on the
        // amount.
        --n;
    }
    return n;
}

} // namespace

TEST(TradingJournalModel, DerivedFigures_FromEntries_OrThePlanWithoutThem)
{
    TradingJournalModel plan;
    plan.buyingPlanUnits = d("10");
    plan.buyingPlanPrice = d("200");
    // With no entries the planned 10 units at 200 stand in, giving a value of 2,000 and no fees.
    EXPECT_EQ(plan.totalBuyUnits(), d("10"));
    EXPECT_EQ(plan.totalBuyValue(), d("2000"));
    EXPECT_EQ(plan.totalBuyFees(), Decimal());
    EXPECT_EQ(plan.weightedAverageCost(), d("200"));

    TradingJournalModel two;
    // 10 x 100 + 5 x 120 is 1,600, and the fees of 27.5 and 26.8 make it 1,654.3. The average cost
    // is taken from that capital, fees included, not from the bare value.
    two.buyingEntries = {entry("10", "100", "27.5"), entry("5", "120", "26.8")};
    EXPECT_EQ(two.totalBuyUnits(), d("15"));
    EXPECT_EQ(two.totalBuyValue(), d("1600"));
    EXPECT_EQ(two.totalBuyFees(), d("54.3"));
    EXPECT_EQ(two.totalCapital(), d("1654.3"));
    EXPECT_EQ(two.weightedAverageCost(), d("1654.3") / d("15"));
    EXPECT_EQ(two.buyingEntries[0].totalCost(), d("1027.5"));

    EXPECT_EQ(TradingJournalModel().weightedAverageCost(), Decimal()) << "no units is no cost, not a division by 0";
}

TEST(TradingJournalModel, HasAlerts_StopsCountOnlyAbove0_ItemsWhateverTheirPrice)
{
    TradingJournalModel j;
    j.stopLossAlert = true;
    EXPECT_FALSE(j.hasAlerts()) << "a stop-loss alert without a stop";
    j.trailingStopLossAlert = true;
    // The stop-loss is still 0 here, so the trailing stop of 12 alone turns the result to true.
    j.trailingStopLoss = d("12");
    EXPECT_TRUE(j.hasAlerts());

    TradingJournalModel e;
    // An entry priced at 0 still counts once its alert is on, where a stop of 0 does not.
    e.buyingEntries = {entry("10", "0")};
    e.buyingEntries[0].alert = true;
    EXPECT_TRUE(e.hasAlerts());
}

TEST(JournalCalculations, SuggestedQuantity_TheMostSharesWhoseCostAndChargesFit)
{
    EXPECT_EQ(JournalCalculations::suggestedQuantity(d("10000"), d("100")), 99)
        << "100 shares cost 10,000 plus 62.5 of charges";
    EXPECT_EQ(JournalCalculations::suggestedQuantity(Decimal(), d("100")), 0);
    EXPECT_EQ(JournalCalculations::suggestedQuantity(d("5000"), Decimal()), 0);
    // The amount does not buy a single share at this price, so the quotient is already 0.
    EXPECT_EQ(JournalCalculations::suggestedQuantity(d("50"), d("100")), 0);
    // Exactly equal fits: 99 at 100 cost 9,900 + 62.125.
    EXPECT_EQ(JournalCalculations::suggestedQuantity(d("9962.125"), d("100")), 99);
    // One thousandth less than the exact cost of 99 shares drops the answer to 98.
    EXPECT_EQ(JournalCalculations::suggestedQuantity(d("9962.124"), d("100")), 98);
}

TEST(JournalCalculations, SuggestedQuantity_EqualsCountingDown_AcrossEverySlabBoundary)
{
    // Amounts around each slab's bound, cheap prices where the next slab's
    // lower rate makes more shares cost less, and large amounts.
    const char *amounts[] = {"1", "35.1", "1000", "9999.99", "50000", "50100", "50190", "50200", "500000", "501700",
        "502000", "1000000", "2000000", "2006000", "2010000", "5000000", "10000000", "10027000", "10030000",
        "100000000", "123456789.12"};
    // Low prices give large quantities, where one share moves the cost very little and an error of
    // one near a slab's bound would show.
    const char *prices[] = {"0.5", "1", "3.7", "9.99", "10", "17", "100", "250.5", "1234", "99999"};
    for (const char *amount : amounts) {
        for (const char *price : prices) {
            // Counting down from a large quotient is slow: only where it is short.
            if (d(amount) / d(price) > Decimal::fromInt(3'000'000))
                continue;
            EXPECT_EQ(JournalCalculations::suggestedQuantity(d(amount), d(price)), countedDown(d(amount), d(price)))
                << amount << " at " << price;
        }
    }
}

TEST(JournalCalculations, BuyFee_TheBuyChargesOfTheAmount_0WithoutOne)
{
    // The amount is 10 x 100 = 1,000, and the three charges on it add up to 35.15.
    EXPECT_EQ(JournalCalculations::buyFee(d("10"), d("100")), d("35.15")) << "10 + 0.15 + 25";
    EXPECT_EQ(JournalCalculations::buyFee(Decimal(), d("100")), Decimal());
}

TEST(TradingJournalModel, Reading_DefaultsAndFailures)
{
    const TradingJournalModel read = TradingJournalModel::fromJson(storedJournal(), readAt);
    EXPECT_EQ(read.status, JournalStatus::Draft);
    EXPECT_EQ(read.buyingEntries[0].price, d("100.5"));
    EXPECT_EQ(read.createdAt, QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));

    QVariantMap noStatus = storedJournal();
    noStatus.remove("status");
    noStatus.remove("title");
    // A number is not a date text, so the read falls back to readAt instead of failing.
    noStatus.insert("createdAt", 12345);
    const TradingJournalModel defaults = TradingJournalModel::fromJson(noStatus, readAt);
    EXPECT_EQ(defaults.status, JournalStatus::Active);
    EXPECT_EQ(defaults.title, QString());
    EXPECT_EQ(defaults.createdAt, readAt) << "a number reads as the time of reading";

    // An unknown status fails although a missing one has a default, and a stop given as text fails
    // although it looks like a number. An invalid QVariant marks a key to be removed, not stored
    // as null.
    const std::pair<const char *, QVariant> broken[]
        = {{"status", "paused"}, {"stockSymbol", QVariant()}, {"stopLoss", "95"}, {"buyingEntries", QVariant()}};
    for (const auto &[key, value] : broken) {
        QVariantMap json = storedJournal();
        if (value.isValid())
            json.insert(key, value);
        else
            json.remove(key);
        try {
            TradingJournalModel::fromJson(json, readAt);
            // Reached only if the read did not throw. ADD_FAILURE does not leave the test, so the
            // remaining cases still run.
            ADD_FAILURE() << key << " should fail the read";
        } catch (const JsonReadError &error) {
            EXPECT_EQ(error.path(), QString::fromLatin1(key));
            EXPECT_TRUE(error.reason().startsWith("TradingJournalModel")) << error.reason().toStdString();
        }
    }
}

TEST(TradingJournalModel, JsonForm_HasEveryKeyInOrder_AndReadsBack)
{
    TradingJournalModel j = TradingJournalModel::fromJson(storedJournal(), readAt);
    // Sets one half of a pair and leaves the other empty, so that both a value and a null have to
    // survive the round trip.
    j.nextBuyUnits = d("5");
    const QVariantMap json = j.toJson();
    EXPECT_EQ(json.size(), 20);
    // A field without a value still has its key, holding null, which is why the size above does
    // not depend on what is set.
    EXPECT_TRUE(json.value("nextBuyPrice").isNull());
    EXPECT_EQ(TradingJournalModel::fromJson(json, readAt), j);
    EXPECT_TRUE(j.toString().startsWith("TradingJournalModel(id: j1, stockSymbol: NABIL"));
}

TEST(JournalFormat, Texts)
{
    EXPECT_EQ(deskRatioLabel(d("3")), "1 : 3.0");
    EXPECT_EQ(deskRatioLabel(d("2.34")), "1 : 2.3");
    // Rounded to one decimal, 12.96 carries over into 13.0, and the trailing zero stays.
    EXPECT_EQ(deskRatioLabel(d("12.96")), "1 : 13.0");
    EXPECT_EQ(deskRatioLabel(std::nullopt), "-");
    // The last three digits form one group and the digits before them go in pairs.
    EXPECT_EQ(JournalFormat::grouped(d("12345678.9"), 2), "1,23,45,678.90") << "Indian, as every figure";
    EXPECT_EQ(JournalFormat::deskPrice(d("12345678.9")), "1,23,45,678.90");
    EXPECT_EQ(JournalFormat::deskProfit(d("1234.6")), "+Rs 1,235");
    EXPECT_EQ(JournalFormat::deskProfit(d("-80")), "-Rs 80");
    // Zero takes the plus sign, so a minus appears only for a loss.
    EXPECT_EQ(JournalFormat::deskProfit(Decimal()), "+Rs 0");
    EXPECT_EQ(JournalFormat::signedPercent(d("-8.226"), 1), "-8.2%");
    // A crore is 10,000,000, so 12,500,000 reads 1.25 with two decimals. Thousands get one
    // decimal: 1.03515 becomes 1.0.
    EXPECT_EQ(JournalFormat::deskCompact(d("12500000")), "1.25 Cr");
    EXPECT_EQ(JournalFormat::deskCompact(d("1035.15")), "1.0 K");
}
