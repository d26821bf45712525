/*
 * Checks the pure calculations on bulk deals: per-stock and per-broker sums, the day's summary,
 * hint texts, verdicts, and share and rate formatting. Each test builds deals with deal(), passes
 * them to a static of() or a free function, and compares the result with hand-worked figures.
 * BulkDay ties the pieces together by running the summary and both rollups over one list that it
 * holds. The summary points at its biggest deal instead of copying it, so the list behind a
 * summary has to outlive it, and the hint tests depend on that address. No state is shared between
 * tests.
 */
#include "features/bulk_deals/bulkanalytics.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tessaron;
using namespace tessaron::bulkdeals;

namespace {

// Names are derived from the ids: "58" becomes "Broker 58", and an empty id keeps an empty name. A
// test that needs an id without a name, or a changed name, has to edit the record afterwards.
BulkTransactionModel deal(const char *symbol, double amount, const char *buyer = "", const char *seller = "",
    double rate = 0, qint64 quantity = 0)
{
    BulkTransactionModel d;
    d.symbol = QString::fromLatin1(symbol);
    d.companyName = d.symbol + QStringLiteral(" Ltd");
    d.amount = amount;
    d.rate = rate;
    d.quantity = quantity;
    d.buyerBrokerId = QString::fromLatin1(buyer);
    d.buyerBrokerName = d.buyerBrokerId.isEmpty() ? QString() : QStringLiteral("Broker ") + d.buyerBrokerId;
    d.sellerBrokerId = QString::fromLatin1(seller);
    d.sellerBrokerName = d.sellerBrokerId.isEmpty() ? QString() : QStringLiteral("Broker ") + d.sellerBrokerId;
    return d;
}

// Drops the tone, so comparisons made through this helper cover only the wording and order of the
// hints.
QStringList textsOf(const QList<BulkHint> &hints)
{
    QStringList texts;
    for (const BulkHint &h : hints)
        texts << h.text;
    return texts;
}

TEST(BulkStockRollup, SumsEachSymbol_SkipsEmptySymbols_LargestFirst)
{
    // NABIL sums to 100 + 300 + 50 = 450 and HIDCL to 900, so HIDCL leads although it is seen
    // second. The deal without a symbol has the largest amount, 5000, and would come first if it
    // were not skipped.
    const QList<BulkTransactionModel> deals = {
        deal("NABIL", 100, "58", "34", 500, 2),
        deal("HIDCL", 900, "34", "58", 250, 4),
        deal("", 5000, "58", "34", 10, 500),
        deal("NABIL", 300, "58", "12", 480, 6),
        deal("NABIL", 50, "12", "", 0, 1),
    };
    const QList<BulkStockRollup> rollups = BulkStockRollup::of(deals);
    // Stops the test here on a wrong size, because the lines below index into the list.
    ASSERT_EQ(rollups.size(), 2) << "the empty symbol has no rollup";
    EXPECT_EQ(rollups[0].symbol, QStringLiteral("HIDCL"));
    const BulkStockRollup &nabil = rollups[1];
    EXPECT_EQ(nabil.companyName, QStringLiteral("NABIL Ltd"));
    EXPECT_DOUBLE_EQ(nabil.totalAmount, 450);
    // 2 + 6 + 1: the deal at rate 0 is left out of the low rate only, and its quantity and amount
    // still count.
    EXPECT_EQ(nabil.totalQuantity, 9);
    EXPECT_EQ(nabil.dealCount, 3);
    EXPECT_DOUBLE_EQ(nabil.lowRate, 480) << "a rate of 0 is not the lowest rate";
    EXPECT_DOUBLE_EQ(nabil.highRate, 500);
    ASSERT_EQ(nabil.buyAmounts.size(), 2);
    EXPECT_EQ(nabil.buyAmounts[0].brokerId, QStringLiteral("58")) << "first-seen order";
    EXPECT_DOUBLE_EQ(nabil.buyAmounts[0].amount, 400);
    ASSERT_EQ(nabil.sellAmounts.size(), 2) << "an empty seller id is not an entry";
    EXPECT_EQ(nabil.topBuyer(), (BulkBrokerAmount {QStringLiteral("58"), QStringLiteral("Broker 58"), 400}));
    // Broker 34 sold first but only 100, while 12 sold 300, so the amount decides before the order
    // of appearance does.
    EXPECT_EQ(nabil.topSeller(), (BulkBrokerAmount {QStringLiteral("12"), QStringLiteral("Broker 12"), 300}));
}

TEST(BulkStockRollup, RatesAndTopBrokers_AtTheirEdges)
{
    // All deals at rate 0: the low rate stays infinite, the high rate 0.
    const auto zero = BulkStockRollup::of({deal("A", 10, "", "", 0), deal("A", 20, "", "", 0)});
    ASSERT_EQ(zero.size(), 1);
    // Infinity is what remains when no deal gave a rate above 0, so code that prints lowRate has
    // to test for it first.
    EXPECT_TRUE(std::isinf(zero[0].lowRate));
    EXPECT_DOUBLE_EQ(zero[0].highRate, 0);
    EXPECT_FALSE(zero[0].topBuyer()) << "no deal names a buyer";
    EXPECT_FALSE(zero[0].topSeller());

    // A tie goes to the broker seen first; the name is the last one given.
    QList<BulkTransactionModel> deals = {deal("A", 100, "7", "9"), deal("A", 100, "5", "9")};
    // Both deals sell through broker 9, so they share one entry, and the second deal's name
    // replaces "Broker 9". BulkBrokerRollup does the opposite and keeps the first name.
    deals[1].sellerBrokerName = QStringLiteral("Renamed");
    const auto tie = BulkStockRollup::of(deals);
    // Brokers 7 and 5 both bought 100. The smaller id comes second here, so a sort by id would
    // pick the wrong one.
    EXPECT_EQ(tie[0].topBuyer()->brokerId, QStringLiteral("7"));
    EXPECT_EQ(tie[0].topSeller()->brokerName, QStringLiteral("Renamed"));

    // A broker with no name entry comes back with an empty name.
    QList<BulkTransactionModel> unnamed = {deal("A", 10, "3")};
    unnamed[0].buyerBrokerName.clear();
    EXPECT_EQ(BulkStockRollup::of(unnamed)[0].topBuyer()->brokerName, QString());
}

TEST(BulkBrokerRollup, BothSides_OneBrokerOnBoth_EmptyIdsMakeNoRollup)
{
    QList<BulkTransactionModel> deals = {
        deal("A", 100, "58", "34"),
        deal("B", 40, "34", "58"),
        deal("", 10, "58", ""),
        deal("C", 70, "12", "12"),
    };
    // Broker 58 is created as buyer of the first deal and meets this name only later, as a seller,
    // so the name must not change.
    deals[1].sellerBrokerName = QStringLiteral("Later name");
    const QList<BulkBrokerRollup> rollups = BulkBrokerRollup::of(deals);
    ASSERT_EQ(rollups.size(), 3) << "empty ids create no rollup";
    // Ranked by both sides together: 58 bought 100 + 10 and sold 40.
    EXPECT_EQ(rollups[0].brokerId, QStringLiteral("58")); // 150
    EXPECT_EQ(rollups[0].brokerName, QStringLiteral("Broker 58")) << "the name of the deal that created it";
    EXPECT_DOUBLE_EQ(rollups[0].boughtAmount, 110);
    EXPECT_DOUBLE_EQ(rollups[0].soldAmount, 40);
    EXPECT_EQ(rollups[0].buyCount, 2);
    EXPECT_EQ(rollups[0].sellCount, 1);
    EXPECT_EQ(rollups[0].stocks(), 3) << "A, B and the empty symbol";
    // Brokers 34 and 12 tie at 140 (40 + 100 and 70 + 70), so 12 is looked up in either place and
    // the test does not fix the order of ties.
    const BulkBrokerRollup &same = rollups[2].brokerId == QStringLiteral("12") ? rollups[2] : rollups[1];
    EXPECT_DOUBLE_EQ(same.boughtAmount, 70);
    EXPECT_DOUBLE_EQ(same.soldAmount, 70);
    EXPECT_EQ(same.buyCount, 1);
    EXPECT_EQ(same.sellCount, 1);
    // One deal with the same broker on both sides adds to both amounts and both counts, but its
    // symbol is counted once.
    EXPECT_EQ(same.stocks(), 1);
}

TEST(BulkDaySummary, MedianBiggestAndTotals)
{
    const struct {
        QList<double> amounts;
        // With an even count the median is the mean of the middle two: 4, 10, 1, 6 sorts to 1, 4,
        // 6, 10 and gives (4 + 6) / 2 = 5. The input is unsorted on purpose, since biggest is an
        // index into the order given.
        double median;
        int biggest; // -1: none
    } cases[] = {
        {{}, 0, -1}, {{7}, 7, 0}, {{5, 1, 9}, 5, 2}, {{4, 10, 1, 6}, 5, 1},
        {{3, 8, 8, 2}, 5.5, 1}, // the earlier of two largest
    };
    for (const auto &c : cases) {
        QList<BulkTransactionModel> deals;
        for (double a : c.amounts)
            deals.append(deal("S", a));
        // s.biggest points into deals, so the list must be complete before this call and must not
        // grow while s is in use.
        const BulkDaySummary s = BulkDaySummary::of(deals);
        EXPECT_DOUBLE_EQ(s.medianAmount, c.median) << c.amounts.size();
        if (c.biggest < 0)
            EXPECT_EQ(s.biggest, nullptr);
        else
            EXPECT_EQ(s.biggest, &deals[c.biggest]) << "the very record, not a copy";
        EXPECT_EQ(s.dealCount, c.amounts.size());
    }
    const BulkDaySummary empty = BulkDaySummary::of({});
    EXPECT_EQ(empty.stockCount, 0);
    EXPECT_DOUBLE_EQ(empty.totalAmount, 0);
}

TEST(BulkDaySummary, ServerTotalsSetTheTotals_TheDealsTheRest)
{
    const QList<BulkTransactionModel> deals
        = {deal("A", 10, "", "", 1, 3), deal("", 30, "", "", 1, 5), deal("A", 20, "", "", 1, 7)};
    // Without server totals everything is added up from the list: 10 + 30 + 20 = 60 and 3 + 5 + 7
    // = 15.
    const BulkDaySummary own = BulkDaySummary::of(deals);
    EXPECT_DOUBLE_EQ(own.totalAmount, 60);
    EXPECT_EQ(own.totalQuantity, 15);
    EXPECT_EQ(own.dealCount, 3);
    EXPECT_EQ(own.stockCount, 2) << "an empty symbol counts as one";

    // The totals are given as amount, quantity and deal count. They replace those three figures
    // only; median, biggest and stock count can come from nothing but the loaded deals.
    const BulkDaySummary server = BulkDaySummary::of(deals, BulkDayTotals {9000, 800, 57});
    EXPECT_DOUBLE_EQ(server.totalAmount, 9000);
    EXPECT_EQ(server.totalQuantity, 800);
    EXPECT_EQ(server.dealCount, 57) << "the server's count though fewer deals were loaded";
    EXPECT_DOUBLE_EQ(server.medianAmount, 20) << "the median still from the loaded deals";
    EXPECT_EQ(server.biggest, &deals[1]);
    EXPECT_EQ(server.stockCount, 2);
}

TEST(BulkDay, ComputesEverythingOverItsOwnDeals)
{
    // By stock, B has 50 and A 10 + 5 = 15. By broker, 2 has 10 sold + 50 bought = 60, 3 has 50 +
    // 5 = 55 and 1 has 15. The total of 4 deals affects the summary alone, not the rollups.
    const BulkDay day(QStringLiteral("2026-05-12"),
        {deal("A", 10, "1", "2"), deal("B", 50, "2", "3"), deal("A", 5, "1", "3")}, BulkDayTotals {100, 10, 4});
    EXPECT_EQ(day.date(), QStringLiteral("2026-05-12"));
    // The list passed to the constructor was a temporary and is gone by now, so a summary computed
    // over it would hold a dangling pointer.
    EXPECT_EQ(day.summary().biggest, &day.deals()[1]) << "points into the day's own list";
    EXPECT_EQ(day.summary().dealCount, 4);
    ASSERT_EQ(day.stockRollups().size(), 2);
    EXPECT_EQ(day.stockRollups()[0].symbol, QStringLiteral("B"));
    ASSERT_EQ(day.brokerRollups().size(), 3);
    EXPECT_EQ(day.brokerRollups()[0].brokerId, QStringLiteral("2"));
}

TEST(BulkDealHints, PriceGap_AtAndAroundItsThresholds)
{
    // The gap is measured against today's price: (612 - 600) / 600 = 2.0%. From 0.25% up, in
    // either direction, it earns a hint. The number of decimals is chosen before rounding, so
    // 9.96% prints as "10.0%" while 10.4% prints as "10%". A missing price, a price of 0 or a rate
    // of 0 gives no hint. The tone in rows with an empty text is never compared.
    const struct {
        double rate;
        std::optional<double> price;
        const char *text; // "" : no price hint
        BulkHintTone tone;
    } cases[] = {
        {612, 600, "2.0% above today's price", BulkHintTone::good},
        {588, 600, "2.0% below today's price", BulkHintTone::bad},
        {401, 400, "0.3% above today's price", BulkHintTone::good}, // exactly 0.25 %
        {399, 400, "0.3% below today's price", BulkHintTone::bad},
        {400.9, 400, "", BulkHintTone::good}, // 0.225 %
        {399.1, 400, "", BulkHintTone::good},
        {400, 400, "", BulkHintTone::good},
        {109.96, 100, "10.0% above today's price", BulkHintTone::good},
        {110.4, 100, "10% above today's price", BulkHintTone::good},
        {50, 100, "50% below today's price", BulkHintTone::bad},
        {612, std::nullopt, "", BulkHintTone::good},
        {612, 0, "", BulkHintTone::good},
        {0, 600, "", BulkHintTone::good},
    };
    // A default summary has no deals to compare with, and the two brokers below differ, so a price
    // hint is the only kind that can appear.
    const BulkDaySummary noSize;
    for (const auto &c : cases) {
        BulkTransactionModel d = deal("A", 100, "1", "2", c.rate);
        const QList<BulkHint> hints = bulkDealHints(d, c.price, noSize);
        if (*c.text == 0) {
            EXPECT_TRUE(hints.isEmpty()) << c.rate << " " << textsOf(hints).join(',').toStdString();
            continue;
        }
        ASSERT_EQ(hints.size(), 1) << c.rate;
        EXPECT_EQ(hints[0].text, QString::fromUtf8(c.text)) << c.rate;
        EXPECT_EQ(hints[0].tone, c.tone) << c.rate;
    }
}

TEST(BulkDealHints, SizeAgainstTheDay_AndTheSameBroker)
{
    // Median 10 lakh: 30 lakh is 3.0x, 1.2 crore 12x, 14 lakh is ordinary.
    QList<BulkTransactionModel> deals = {deal("A", 1e6), deal("B", 1e6), deal("C", 3e6, "9", "9"), deal("D", 1.4e6),
        deal("E", 1e6), deal("F", 1.2e7), deal("G", 1e6)};
    const BulkDaySummary day = BulkDaySummary::of(deals);
    ASSERT_DOUBLE_EQ(day.medianAmount, 1e6);
    EXPECT_EQ(textsOf(bulkDealHints(deals[2], std::nullopt, day)),
        (QStringList {QStringLiteral("3.0x a normal bulk deal"), QStringLiteral("Same broker bought and sold")}));
    // The deal is also 12 times the median, but being the biggest replaces the multiple instead of
    // adding to it.
    EXPECT_EQ(
        textsOf(bulkDealHints(deals[5], std::nullopt, day)), QStringList {QStringLiteral("Biggest deal of the day")});
    // The biggest deal is recognised by its address, not its values. Callers must therefore pass
    // the record from the summarised list; a copy falls through to the ratio, 1.2e7 / 1e6 = 12.
    const BulkTransactionModel copy = deals[5];
    EXPECT_EQ(textsOf(bulkDealHints(copy, std::nullopt, day)), QStringList {QStringLiteral("12x a normal bulk deal")})
        << "an equal copy is not the biggest deal";
    EXPECT_TRUE(bulkDealHints(deals[3], std::nullopt, day).isEmpty()) << "1.4x is below 1.5x";
    // The day is not summarised again, so the ratio is 1.5e6 / 1e6, exactly the lowest that earns
    // a size hint.
    deals[3].amount = 1.5e6;
    EXPECT_EQ(
        textsOf(bulkDealHints(deals[3], std::nullopt, day)), QStringList {QStringLiteral("1.5x a normal bulk deal")});

    // A day of one deal: neither the biggest (fewer than 2) nor a size hint.
    const QList<BulkTransactionModel> one = {deal("A", 5e6)};
    EXPECT_TRUE(bulkDealHints(one[0], std::nullopt, BulkDaySummary::of(one)).isEmpty());

    // All three, in their order.
    QList<BulkTransactionModel> two = {deal("A", 9e6, "4", "4", 612), deal("B", 1e6)};
    // The median of two deals is (9e6 + 1e6) / 2 = 5e6. The order is fixed as price, size, then
    // same broker, and the comparison covers the tones too.
    const QList<BulkHint> all = bulkDealHints(two[0], 600.0, BulkDaySummary::of(two));
    EXPECT_EQ(all,
        (QList<BulkHint> {{QStringLiteral("2.0% above today's price"), BulkHintTone::good},
            {QStringLiteral("Biggest deal of the day"), BulkHintTone::info},
            {QStringLiteral("Same broker bought and sold"), BulkHintTone::neutral}}));
}

TEST(BulkDeals, SameBrokerDeal)
{
    // Two empty ids are equal strings but name no broker, so they must not count as the same one.
    const struct {
        const char *buyer, *seller;
        bool same;
    } cases[] = {{"12", "12", true}, {"12", "13", false}, {"", "", false}, {"12", "", false}, {"", "12", false}};
    for (const auto &c : cases)
        EXPECT_EQ(isSameBrokerDeal(deal("A", 1, c.buyer, c.seller)), c.same) << c.buyer << "/" << c.seller;
}

TEST(BulkDeals, BrokerVerdict_AtItsThresholds)
{
    // The "about the same" band is bought divided by sold, from 0.9 to 1.1 with both ends
    // included. It is not larger over smaller: 90 against 100 is inside although 100 / 90 is 1.11,
    // while 111 against 100 is outside. A sold amount of 0 is decided first, so 0 and 0 reads
    // "Only bought in bulk".
    const struct {
        double bought, sold;
        const char *verdict;
    } cases[] = {
        {100, 0, "Only bought in bulk"},
        {0, 0, "Only bought in bulk"},
        {0, 100, "Only sold in bulk"},
        {90, 100, "Bought and sold about the same"},
        {110, 100, "Bought and sold about the same"},
        {100, 100, "Bought and sold about the same"},
        {89, 100, "Sold 1.1x more than it bought"},
        {111, 100, "Bought 1.1x more than it sold"},
        {300e5, 100e5, "Bought 3.0x more than it sold"},
        {1e5, 15e5, "Sold 15x more than it bought"},
        {1e5, 9.96e5, "Sold 10.0x more than it bought"},
    };
    for (const auto &c : cases) {
        BulkBrokerRollup broker;
        broker.boughtAmount = c.bought;
        broker.soldAmount = c.sold;
        EXPECT_EQ(bulkBrokerVerdict(broker), QString::fromLatin1(c.verdict)) << c.bought << "/" << c.sold;
    }
}

TEST(BulkDeals, ShareOfAWhole_AndRates)
{
    // A whole of 0 or less gives "0%" instead of a division. Any part above 0 but below 1% reads
    // "Under 1%", so 0.999 is not rounded up to "1%". At the top there is no such guard, and 99.6
    // reads "100%".
    const struct {
        double part, whole;
        const char *text;
    } cases[] = {
        {5, 0, "0%"},
        {5, -3, "0%"},
        {0, 100, "0%"},
        {0.4, 100, "Under 1%"},
        {0.999, 100, "Under 1%"},
        {1, 100, "1%"},
        {37.4, 100, "37%"},
        {37.5, 100, "38%"},
        {99.6, 100, "100%"},
        {100, 100, "100%"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(pctOf(c.part, c.whole), QString::fromLatin1(c.text)) << c.part << "/" << c.whole;
    EXPECT_EQ(rate(1234.5), QStringLiteral("Rs 1,234.50"));
    EXPECT_EQ(rate(0), QStringLiteral("Rs 0.00"));
    // Digits are grouped as a last three and then pairs, and the rate is rounded to two decimals.
    EXPECT_EQ(rate(1234567.891), QStringLiteral("Rs 12,34,567.89"));
}

} // namespace
