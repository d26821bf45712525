/*
 * Checks how dominance rows are built and what is derived from them, and how queries compare as
 * hash keys. A row can come from two contributor lists or from JSON; ratio, balance, strength and
 * side then follow from its two sums alone. The edge cases matter most, since balance and strength
 * read the exact ratio while the text shows two decimals.
 */
#include "features/broker_dominance/brokerdominancemodels.h"
#include "features/broker_dominance/brokerdominancenotifier.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>

using namespace tessaron;

namespace {

// Fills in the two sums only. That is enough for the derived values, which do not look at the
// contributor lists.
BrokerDominanceRow sums(qint64 bought, qint64 sold)
{
    BrokerDominanceRow row;
    row.symbol = QStringLiteral("NABIL");
    row.topBuyersBuyQty = bought;
    row.topSellersSellQty = sold;
    return row;
}

// The third field of a contributor is what it bought and the fourth what it sold; the helpers fill
// one and leave the other at 0, so a mix-up of the two would show.
BrokerDominanceContributor buyer(const char *id, qint64 quantity)
{
    return {QString::fromLatin1(id), QString(), quantity, 0};
}

BrokerDominanceContributor seller(const char *id, qint64 quantity)
{
    return {QString::fromLatin1(id), QString(), 0, quantity};
}

// The ratio is the larger sum over the smaller, so 200 against 600 is 3.00 for the sellers. Both
// limits are inclusive: 1.5 is no longer balanced and 3 is dominant. Equal sums count as the
// buyers' side, and a balanced row still reports strong, so callers need isBalanced() before they
// name a side or a strength.
TEST(BrokerDominanceRow, DerivedValues_AtTheBalanceAndDominanceEdges)
{
    struct Case {
        qint64 bought, sold;
        const char *ratioText;
        bool balanced;
        DominanceStrength strength;
        DominanceSide side;
    };
    const Case cases[] = {
        {800, 0, "∞", false, DominanceStrength::dominant, DominanceSide::buyers},
        {300, 200, "1.50×", false, DominanceStrength::strong, DominanceSide::buyers},
        {290, 200, "1.45×", true, DominanceStrength::strong, DominanceSide::buyers},
        {200, 600, "3.00×", false, DominanceStrength::dominant, DominanceSide::sellers},
        {299, 100, "2.99×", false, DominanceStrength::strong, DominanceSide::buyers},
        // The exact ratio decides, not its two-decimal text: 2.996 shows 3.00 yet is strong,
        // 1.499 shows 1.50 yet is balanced.
        {2996, 1000, "3.00×", false, DominanceStrength::strong, DominanceSide::buyers},
        {1000, 1499, "1.50×", true, DominanceStrength::strong, DominanceSide::sellers},
        {1494, 1000, "1.49×", true, DominanceStrength::strong, DominanceSide::buyers},
        {500, 500, "1.00×", true, DominanceStrength::strong, DominanceSide::buyers},
        // Nothing on either side: no lead, and no side in control.
        {0, 0, "-", true, DominanceStrength::strong, DominanceSide::buyers},
        {1400, 1000, "1.40×", true, DominanceStrength::strong, DominanceSide::buyers},
        {500, 0, "∞", false, DominanceStrength::dominant, DominanceSide::buyers},
        {0, 40, "∞", false, DominanceStrength::dominant, DominanceSide::sellers},
    };
    for (const auto &c : cases) {
        const auto row = sums(c.bought, c.sold);
        SCOPED_TRACE(testing::Message() << c.bought << " against " << c.sold);
        EXPECT_EQ(row.ratioText(), QString::fromUtf8(c.ratioText));
        EXPECT_EQ(row.isBalanced(), c.balanced);
        EXPECT_EQ(row.strength(), c.strength);
        EXPECT_EQ(row.side(), c.side);
    }
    // Tested with isnan because NaN equals nothing, itself included, so an equality check could
    // not pass.
    EXPECT_TRUE(std::isnan(sums(0, 0).ratio())) << "both sums empty have no lead; a table sorts them last";
    // The balance limit and the lowest threshold on offer must stay the same number; changing one
    // alone would let a filter pass rows that read as balanced.
    EXPECT_EQ(kMinDominanceRatio, brokerdominance::number(DominanceRatioThreshold::x1_5));
}

// Choosing the top brokers and adding up the volume follow different rules. The lists take
// positive quantities only, while the volume adds up whatever the entries hold, negatives
// included.
TEST(BrokerDominanceRow, FromBrokerFlow_KeepsTheBiggestPositiveN_AndCountsEveryEntryInTheVolume)
{
    const QList<BrokerDominanceContributor> bought {buyer("1", 100), buyer("2", 0), buyer("3", 700), buyer("4", 300),
        buyer("5", 0), buyer("6", 500), buyer("7", 200)};
    // Broker 10 has 30 bought and -5 sold. In the sellers' list only the -5 is read, so the 30
    // reaches neither the sums nor the volume.
    const QList<BrokerDominanceContributor> sold {seller("8", 50), seller("9", 400), {"10", QString(), 30, -5}};

    const auto five = BrokerDominanceRow::fromBrokerFlow(bought, BrokerDominanceGroup::top5, sold, "HBL");
    QStringList ids;
    for (const auto &c : five.topBuyers)
        ids << c.brokerId;
    EXPECT_EQ(ids, (QStringList {"3", "6", "4", "7", "1"})) << "biggest first, the two empty buyers out";
    // Exactly five buyers are positive: 700 + 500 + 300 + 200 + 100 = 1800. The sellers come to
    // 400 + 50 = 450 with the -5 left out.
    EXPECT_EQ(five.topBuyersBuyQty, 1800);
    ASSERT_EQ(five.topSellers.size(), 2) << "a negative sale is no sale";
    EXPECT_EQ(five.topSellers[0].brokerId, "9");
    EXPECT_EQ(five.topSellersSellQty, 450);
    EXPECT_EQ(five.totalVol, 1800 + 50 + 400 - 5) << "every buy of one list and sale of the other counts";
    EXPECT_EQ(five.symbol, "HBL");
    EXPECT_TRUE(five.sector.isEmpty());

    // Three of the four qualify for a top ten, and the list must not be filled up with the broker
    // that bought 0.
    const QList<BrokerDominanceContributor> three {buyer("1", 10), buyer("2", 30), buyer("3", 20), buyer("4", 0)};
    const auto few = BrokerDominanceRow::fromBrokerFlow(three, BrokerDominanceGroup::top10, {}, "HBL");
    EXPECT_EQ(few.topBuyers.size(), 3) << "fewer than N when fewer qualify";
    EXPECT_TRUE(few.topSellers.isEmpty());
}

// Values of an unexpected kind must not fail the whole row: each field falls back by itself to 0,
// an empty text or an empty list, and the fields beside it are still read.
TEST(BrokerDominanceRow, FromJson_ReadsEachKindAsTheServerMaySendIt)
{
    const auto json = QJsonDocument::fromJson(R"({"symbol": 123, "topBuyersBuyQty": 12.9,
        "topSellersSellQty": "450", "totalVol": "4x", "topBuyers": [{"brokerId": 58, "brokerName": null,
        "buyQty": "70", "sellQty": true}, 3, "x", {"brokerId": "7"}], "topSellers": {"not": "a list"}})")
                          .object();
    const auto row = BrokerDominanceRow::fromJson(json);
    EXPECT_EQ(row.symbol, "123") << "a number reads as its decimal text";
    EXPECT_TRUE(row.sector.isEmpty());
    EXPECT_EQ(row.topBuyersBuyQty, 12) << "a fraction is truncated";
    EXPECT_EQ(row.topSellersSellQty, 450) << "a whole number in text is read";
    EXPECT_EQ(row.totalVol, 0) << "a text that is no number reads 0";
    ASSERT_EQ(row.topBuyers.size(), 2) << "elements that are not objects are skipped";
    // The number 58 becomes text, the null name an empty one, and `true` is no quantity, so it
    // reads 0.
    EXPECT_EQ(row.topBuyers[0], (BrokerDominanceContributor {"58", "", 70, 0}));
    EXPECT_EQ(row.topBuyers[1].brokerId, "7");
    EXPECT_TRUE(row.topSellers.isEmpty());
}

TEST(BrokerDominanceEnums, LabelsAndWireValues)
{
    EXPECT_EQ(brokerdominance::size(BrokerDominanceGroup::top10), 10);
    EXPECT_EQ(brokerdominance::label(BrokerDominanceGroup::top5), "Top 5");
    const QStringList labels {"1.5×", "2×", "3×", "4×", "5×"};
    // The index is cast to the enum, so the labels must stand in the order of the enumerators,
    // counted from 0.
    for (int i = 0; i < labels.size(); ++i)
        EXPECT_EQ(brokerdominance::label(DominanceRatioThreshold(i)), labels[i]);
    EXPECT_EQ(brokerdominance::title(DominanceSide::sellers), "Sellers Dominance");
    EXPECT_EQ(brokerdominance::wire(DominanceSide::buyers), "buyers");
}

TEST(DominanceQuery, EqualityAndHash_TellNoSectorFromAnEmptyOne)
{
    const DominanceQuery base;
    DominanceQuery empty = base;
    // Assigning a QString gives the optional a value, even though that string is empty. That is
    // the whole difference from `base`, whose sector has no value.
    empty.sector = QString();
    DominanceQuery same = base;
    EXPECT_EQ(base, same);
    // Equal queries must hash alike, or a QHash lookup would miss the entry stored for the same
    // query.
    EXPECT_EQ(qHash(base), qHash(same));
    EXPECT_NE(base, empty) << "an empty sector is a query of its own";

    // Goes back to `base` before each change, so every comparison differs in one field and shows
    // that equality reads that field.
    DominanceQuery other = base;
    other.side = DominanceSide::buyers;
    EXPECT_NE(base, other);
    other = base;
    other.threshold = DominanceRatioThreshold::x3;
    EXPECT_NE(base, other);
    other = base;
    other.timeframe = AccDistTimeframe::oneWeek;
    EXPECT_NE(base, other);
    other = base;
    other.group = BrokerDominanceGroup::top10;
    EXPECT_NE(base, other);
    QHash<DominanceQuery, int> keyed {{base, 1}, {empty, 2}};
    EXPECT_EQ(keyed.size(), 2);
}

} // namespace
