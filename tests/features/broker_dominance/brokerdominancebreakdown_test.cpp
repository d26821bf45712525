/*
 * Checks the words and bar sizes that describe a dominance row: verdict, period, price and percent
 * texts, the two kinds of bar, and the map that a breakdown view reads. Most tests build a row
 * from two sums, pass it to a free function and compare the exact text, so a change of wording
 * shows up here. The ratio behind the verdict is the larger sum over the smaller. The cases gather
 * around the limits, where rounding and the exact value can disagree.
 */
#include "features/broker_dominance/brokerdominancebreakdown.h"
#include "features/broker_dominance/brokerdominancewords.h"
#include "features/broker_flow/brokerflow.h"
#include "features/chart/ohlcseries.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Sets only the sums, leaving sector and broker lists empty. A volume of 0 means that no share can
// be worked out, so tests of the share must pass one.
BrokerDominanceRow rowOf(qint64 bought, qint64 sold, qint64 volume = 0)
{
    BrokerDominanceRow row;
    row.symbol = QStringLiteral("NABIL");
    row.topBuyersBuyQty = bought;
    row.topSellersSellQty = sold;
    row.totalVol = volume;
    return row;
}

// Headline, caption, explanation and tone must agree on one verdict. A side is in control from a
// ratio of exactly 1.5: 300 against 200 qualifies, while 290 against 200 is 1.45 and stays
// neutral. When one side is empty the headline is the infinity sign, and the sentence leaves out
// any ratio.
TEST(DominanceBreakdown, VerdictTexts_ForEachKindOfRow)
{
    struct Case {
        qint64 bought, sold;
        const char *headline;
        const char *caption;
        const char *explanation;
        DominanceTone tone;
    };
    const Case cases[] = {
        {800, 0, "∞", "Buyers in control", "The top buyers bought 800 units and no broker sold on the day.",
            DominanceTone::gain},
        // Nothing traded: no lead, no side in control; the words take the first form.
        {0, 0, "None", "Neither side in control", "The top buyers bought 0 units and no broker sold on the day.",
            DominanceTone::neutral},
        {0, 2500, "∞", "Sellers in control", "The top sellers sold 2.5 K units and no broker bought on the day.",
            DominanceTone::loss},
        {300, 200, "1.50×", "Buyers in control",
            "The top buyers bought 300 units and the top sellers sold 200 on the day. Buyers are ahead by 1.50×.",
            DominanceTone::gain},
        {290, 200, "None", "Neither side in control",
            "The top buyers bought 290 units and the top sellers sold 200 on the day. The gap is only 1.45×, under "
            "the 1.5× needed for one side to be in control.",
            DominanceTone::neutral},
        // The balance reads the exact ratio: 1.499 is under 1.5 although it shows as 1.50×, so
        // the sentence names no figure that reads as the bar.
        {1000, 1499, "None", "Neither side in control",
            "The top buyers bought 1.0 K units and the top sellers sold 1.5 K on the day. The gap is just under "
            "the 1.5× needed for one side to be in control.",
            DominanceTone::neutral},
        {1000, 1494, "None", "Neither side in control",
            "The top buyers bought 1.0 K units and the top sellers sold 1.5 K on the day. The gap is only 1.49×, under "
            "the 1.5× needed for one side to be in control.",
            DominanceTone::neutral},
        {100, 900, "9.00×", "Sellers in control",
            "The top buyers bought 100 units and the top sellers sold 900 on the day. Sellers are ahead by 9.00×.",
            DominanceTone::loss},
    };
    for (const auto &c : cases) {
        const auto row = rowOf(c.bought, c.sold);
        SCOPED_TRACE(testing::Message() << c.bought << " against " << c.sold);
        // The expected texts hold characters outside Latin-1, such as the infinity sign, so they
        // must be read as UTF-8.
        EXPECT_EQ(brokerdominance::headline(row), QString::fromUtf8(c.headline));
        EXPECT_EQ(brokerdominance::caption(row), QString::fromUtf8(c.caption));
        EXPECT_EQ(brokerdominance::explanation(row, QStringLiteral("on the day")), QString::fromUtf8(c.explanation));
        EXPECT_EQ(brokerdominance::dominanceColor(row), c.tone);
    }
    // One row for each verdict: 1.45 is balanced, 9 for the sellers reads as distribution and 9
    // for the buyers as accumulation.
    EXPECT_TRUE(brokerdominance::howToRead(rowOf(290, 200)).startsWith("The biggest buyers and the biggest sellers"));
    EXPECT_TRUE(brokerdominance::howToRead(rowOf(100, 900)).contains("concentrated distribution"));
    EXPECT_TRUE(brokerdominance::howToRead(rowOf(900, 100)).contains("concentrated accumulation"));
}

// The period phrase is the piece that explanation() puts into its sentences, so it has to read
// well after "sold 200".
TEST(DominanceBreakdown, PeriodPhrases_StrengthLine_AndTopShare)
{
    const std::pair<AccDistTimeframe, const char *> phrases[]
        = {{AccDistTimeframe::oneDay, "on the day"}, {AccDistTimeframe::threeDay, "over 3 days"},
            {AccDistTimeframe::oneWeek, "over the week"}, {AccDistTimeframe::oneMonth, "over the month"},
            {AccDistTimeframe::threeMonth, "over 3 months"}, {AccDistTimeframe::oneYear, "over 1 year"}};
    for (const auto &[timeframe, phrase] : phrases)
        EXPECT_EQ(brokerdominance::dominancePeriodPhrase(timeframe), QString::fromLatin1(phrase));

    // The bar for dominant includes 3.0 itself, and 2.99 falls to strong. The sector follows after
    // a separator only when there is one; this row has none, so the line ends without a dangling
    // dot.
    EXPECT_EQ(brokerdominance::strengthLine(rowOf(300, 100)), "Dominant dominance") << "3.0 is dominant";
    auto strong = rowOf(299, 100);
    strong.sector = QStringLiteral("Hydro Power");
    EXPECT_EQ(brokerdominance::strengthLine(strong), "Strong dominance · Hydro Power");

    // The share is both sums over the volume: (100 + 900) / 2000 is 50%. A zero volume gives a
    // dash instead of a division, and 1900 over 1500, about 127%, is held at 100%.
    EXPECT_EQ(brokerdominance::topShare(rowOf(100, 900, 2000)), "50%");
    EXPECT_EQ(brokerdominance::topShare(rowOf(100, 900, 0)), "—");
    EXPECT_EQ(brokerdominance::topShare(rowOf(1000, 900, 1500)), "100%") << "clamped";
}

TEST(DominanceBreakdown, PriceAndSignedPercent)
{
    // Rounded to two decimals, then grouped: the last three whole digits stand together and the
    // ones before them go in pairs.
    EXPECT_EQ(brokerdominance::price(12345.678), "12,345.68");
    EXPECT_EQ(brokerdominance::price(999.5), "999.50");
    EXPECT_EQ(brokerdominance::price(1234567.891), "12,34,567.89") << "grouped the Indian way";
    EXPECT_EQ(brokerdominance::signedPct(-1.234), "-1.23%");
    EXPECT_EQ(brokerdominance::signedPct(0), "0.00%");
    // -0.004 rounds to zero at two decimals, so the sign has to be chosen after rounding, not from
    // the raw value.
    EXPECT_EQ(brokerdominance::signedPct(-0.004), "0.00%") << "what reads zero has no sign";
    EXPECT_EQ(brokerdominance::signedPct(2.5), "+2.50%");
}

// Parts are thousandths of the bar, and each side gets at least 1. The two may therefore add up to
// 1001: 1 against 99999 rounds to 0 and 1000, and the 0 is raised to 1. With no trade at all the
// bar is split in half. A label appears only when its share is above 0.18, so a narrow part
// carries no text.
TEST(TugOfWarBar, PartsAndTheLabelRule)
{
    struct Case {
        qint64 buy, sell;
        int buyParts, sellParts;
        const char *buyLabel;
        const char *sellLabel;
    };
    const Case cases[] = {
        {800, 0, 1000, 1, "100%", ""}, // neither part vanishes; the sliver has no text
        {100, 900, 100, 900, "", "90%"}, // 0.10 is not above 0.18
        {0, 0, 500, 500, "50%", "50%"},
        {18, 82, 180, 820, "", "82%"}, // exactly 0.18 is not above it
        {19, 81, 190, 810, "19%", "81%"},
        {1, 99999, 1, 1000, "", "100%"},
    };
    for (const auto &c : cases) {
        const auto bar = brokerflow::tugOfWar(c.buy, c.sell);
        SCOPED_TRACE(testing::Message() << c.buy << " against " << c.sell);
        EXPECT_EQ(bar.buyParts, c.buyParts);
        EXPECT_EQ(bar.sellParts, c.sellParts);
        EXPECT_EQ(bar.buyLabel, QString::fromLatin1(c.buyLabel));
        EXPECT_EQ(bar.sellLabel, QString::fromLatin1(c.sellLabel));
    }
}

// Thousandths of the maximum, with the fraction cut or rounded down at 333 for a third. Values
// over the maximum stop at 1000, negative ones at 0, and a maximum of 0 gives 0 rather than a
// division by zero.
TEST(MagnitudeBar, FilledParts)
{
    const std::tuple<qint64, qint64, int> cases[]
        = {{50, 100, 500}, {100, 100, 1000}, {150, 100, 1000}, {-5, 100, 0}, {5, 0, 0}, {1, 3, 333}};
    for (const auto &[value, maximum, parts] : cases)
        EXPECT_EQ(brokerflow::magnitudeParts(value, maximum), parts) << value << " of " << maximum;
}

TEST(DominanceBreakdown, BrokerLists_MarkBothSides_NameUnnamedBrokers_AndScaleToTheLargest)
{
    auto row = rowOf(900, 300, 2000);
    // Broker 58 stands in both lists with the same pair of quantities, which is what marks it as
    // being on both sides. Broker 7 has no name, so its number has to stand in.
    row.topBuyers = {{"58", "Example Securities", 600, 100}, {"7", "", 300, 0}};
    row.topSellers = {{"58", "Example Securities", 600, 100}, {"9", "Other Capital", 0, 200}};
    // The titles take their number from the group passed in, not from the list, so they say 10
    // although two brokers are listed.
    const QVariantMap words
        = brokerdominance::brokerDominanceBreakdown(BrokerDominanceGroup::top10, "over the week", row);
    EXPECT_EQ(words.value("buyersTitle").toString(), "Top 10 buyers");
    EXPECT_EQ(words.value("sellersTitle").toString(), "Top 10 sellers");
    EXPECT_EQ(words.value("sideTitle").toString(), "Buyers Dominance");
    const QVariantList buyers = words.value("buyers").toList();
    const QVariantList sellers = words.value("sellers").toList();
    ASSERT_EQ(buyers.size(), 2);
    ASSERT_EQ(sellers.size(), 2);
    const QVariantMap first = buyers[0].toMap();
    EXPECT_EQ(first.value("rank").toInt(), 1);
    EXPECT_TRUE(first.value("bothSides").toBool());
    EXPECT_EQ(first.value("other").toString(), "also sold 100");
    // The buyers' bars are measured against their largest purchase, 600: the first fills 1000
    // parts and the 300 of the second fills 500.
    EXPECT_EQ(first.value("parts").toInt(), 1000);
    const QVariantMap second = buyers[1].toMap();
    EXPECT_EQ(second.value("name").toString(), "Broker 7");
    EXPECT_FALSE(second.value("bothSides").toBool());
    EXPECT_EQ(second.value("other").toString(), "") << "no other side, no line";
    EXPECT_EQ(second.value("parts").toInt(), 500);
    EXPECT_EQ(sellers[0].toMap().value("other").toString(), "also bought 600");
    EXPECT_TRUE(sellers[0].toMap().value("bothSides").toBool());
    EXPECT_FALSE(sellers[1].toMap().value("bothSides").toBool());
    // Broker 58 sold 100 and the largest sale is 200, hence 500 parts. Measured against the
    // buyers' 600 it would be far shorter.
    EXPECT_EQ(sellers[0].toMap().value("parts").toInt(), 500) << "against the list's own largest, 200";
    EXPECT_EQ(words.value("topShare").toString(), "60%");
}

TEST(BrokerDominanceWords, ClosesSkipBarsWithoutOne_InDayOrder_AndTheEntranceStaggers)
{
    OhlcSeries series;
    // The days are given as 3, 1 and 2 March, and the 2nd has no close. Sorting by day and leaving
    // that bar out gives 10, then 12; a gap must not turn into a zero in the line.
    series.points = {{QDate(2026, 3, 3), 1, 2, 0.5, 12, 10, false}, {QDate(2026, 3, 1), 1, 2, 0.5, 10, 10, false},
        {QDate(2026, 3, 2), 1, 2, 0.5, std::nullopt, 10, false}};
    EXPECT_EQ(BrokerDominanceWords::closes(QVariant::fromValue(series)), (QVariantList {10.0, 12.0}));
    EXPECT_TRUE(BrokerDominanceWords::closes(QVariant()).isEmpty());

    // The first argument is the item's place and the second the progress of the whole entrance
    // from 0 to 1. Later places start later, but the start is capped at 0.6. With an even step of
    // 0.06, which puts place 8 at 0.48, place 20 would start at 1.2 and never appear; the cap lets
    // it finish at 1.
    EXPECT_DOUBLE_EQ(BrokerDominanceWords::stagger(0, 0), 0);
    EXPECT_DOUBLE_EQ(BrokerDominanceWords::stagger(0, 0.5), 1) << "the first item is in by half time";
    EXPECT_DOUBLE_EQ(BrokerDominanceWords::stagger(8, 0.48), 0) << "the ninth starts at 0.48";
    EXPECT_GT(BrokerDominanceWords::stagger(8, 0.6), 0);
    EXPECT_DOUBLE_EQ(BrokerDominanceWords::stagger(20, 0.6), 0) << "late items start no later than 0.6";
    EXPECT_DOUBLE_EQ(BrokerDominanceWords::stagger(20, 1), 1);
    EXPECT_GT(BrokerDominanceWords::stagger(1, 0.2), BrokerDominanceWords::stagger(2, 0.2));
}

} // namespace
