/*
 * Checks the short tags that bulkDeskFlags gives a deal and the share text of deskPctOf. Deals
 * from dealOf() are summarised with BulkDaySummary, and the tags are then asked for single records
 * of that same list. The list has to stay in place meanwhile, because the day's biggest deal is
 * recognised by its address.
 */
#include "features/bulk_deals/bulkanalytics.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::bulkdeals;

namespace {

BulkTransactionModel dealOf(double amount, const char *buyer = "", const char *seller = "")
{
    BulkTransactionModel d;
    d.symbol = QStringLiteral("NABIL");
    d.amount = amount;
    d.buyerBrokerId = QString::fromLatin1(buyer);
    d.sellerBrokerId = QString::fromLatin1(seller);
    return d;
}

QStringList textsOf(const QList<BulkFlag> &flags)
{
    QStringList texts;
    for (const BulkFlag &f : flags)
        texts << f.text;
    return texts;
}

} // namespace

TEST(BulkDeskFlags, SizeAgainstTheMedian_TheDaysBiggest_AndOneBrokerOnBothSides)
{
    // Median 10 lakh; the biggest is 1.1 crore, the record itself.
    QList<BulkTransactionModel> deals = {dealOf(1e6), dealOf(1e6), dealOf(1.5e6), dealOf(1e6), dealOf(1.004e7),
        dealOf(1.49e6, "7", "7"), dealOf(1.1e7), dealOf(1e6), dealOf(1e6)};
    // Sorted, the fifth of the nine amounts is 1e6, so each amount divided by 1e6 is its multiple.
    const BulkDaySummary day = BulkDaySummary::of(deals);
    ASSERT_DOUBLE_EQ(day.medianAmount, 1e6);
    // The long form changes only the wording, not which tags appear. Deal 6 is 11 times the
    // median, yet "Biggest" takes the place of the multiple.
    const struct {
        int deal;
        bool longForm;
        QStringList texts;
    } cases[] = {
        {2, false, {QStringLiteral("1.5x")}}, // exactly 1.5 times
        {2, true, {QStringLiteral("1.5x median")}},
        {4, false, {QStringLiteral("10x")}}, // 10.04 times: no decimals from 10 up
        {5, false, {QStringLiteral("Same broker")}}, // 1.49 times is no size tag
        {6, false, {QStringLiteral("Biggest")}},
        {6, true, {QStringLiteral("Biggest of the day")}},
        {0, false, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(textsOf(bulkDeskFlags(deals[c.deal], day, c.longForm)), c.texts) << c.deal << c.longForm;

    const BulkTransactionModel copy = deals[6];
    EXPECT_EQ(textsOf(bulkDeskFlags(copy, day, false)), QStringList {QStringLiteral("11x")})
        << "an equal copy is not the day's biggest record";
    EXPECT_EQ(bulkDeskFlags(deals[5], day, false).first().tone, BulkFlagTone::secondary);
}

TEST(BulkDeskFlags, ADayOfOneDealTagsNothing_EmptyBrokersAreNotTheSame)
{
    const QList<BulkTransactionModel> one = {dealOf(5e6)};
    EXPECT_TRUE(bulkDeskFlags(one[0], BulkDaySummary::of(one), false).isEmpty())
        << "the only deal is neither the biggest (fewer than two) nor above its own median";
    // Of two equal deals the earlier is the biggest, so the second gets no tag at 1.0 times the
    // median.
    const QList<BulkTransactionModel> two = {dealOf(1e6), dealOf(1e6)};
    EXPECT_TRUE(bulkDeskFlags(two[1], BulkDaySummary::of(two), false).isEmpty());
}

TEST(BulkDeskShare, UnderOnePercentAndEmptyDays)
{
    // 3 of 8 is 37.5% and rounds up to 38%. A part of exactly 0 stays "0%" and is not "<1%".
    const struct {
        double part, whole;
        const char *text;
    } cases[] = {{0.5, 100, "<1%"}, {0, 100, "0%"}, {5, 0, "0%"}, {3, 8, "38%"}, {37.4, 100, "37%"}, {1, 100, "1%"}};
    for (const auto &c : cases)
        EXPECT_EQ(deskPctOf(c.part, c.whole), QString::fromLatin1(c.text)) << c.part << "/" << c.whole;
}
