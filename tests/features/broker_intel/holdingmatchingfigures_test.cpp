/*
 * Checks the plain calculations behind the holding and matching pages, with no notifier or server
 * involved. Rows are built by hand and passed to the summary, sorting and related-pair functions.
 * The cases centre on missing figures, ties and limits. The pair functions build on each other's
 * order: the summary and the related pairs are given lists already sorted by units, and ties go to
 * whichever row comes first.
 */
#include "features/broker_intel/holdingfigures.h"
#include "features/broker_intel/matchingpairs.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

AggressiveHolding holding(const char *symbol, qint64 kept, std::optional<double> floated, std::optional<double> pbv)
{
    AggressiveHolding row;
    row.symbol = QString::fromLatin1(symbol);
    row.accUnits = kept;
    row.floatedShares = floated;
    row.pbv = pbv;
    return row;
}

MatchingPair pair(const char *symbol, const char *buyer, const char *seller, qint64 units, double value,
    std::optional<QDateTime> date = std::nullopt)
{
    MatchingPair row;
    row.symbol = QString::fromLatin1(symbol);
    row.buyBrokerId = QString::fromLatin1(buyer);
    row.sellBrokerId = QString::fromLatin1(seller);
    row.matchedUnits = units;
    row.valueRs = value;
    row.date = date;
    return row;
}

// Joins title and caption with a slash, so one comparison covers the text and the order of the
// lines.
QStringList titles(const QList<brokerintel::OtherPair> &lines)
{
    QStringList out;
    for (const auto &line : lines)
        out.append(line.title + u'/' + line.caption);
    return out;
}

} // namespace

TEST(HoldingFigures, ShareOfFloat_NeedsAFloatAboveZero)
{
    // 120,000 of 4,000,000 is 3 percent. 500,000 of 250,000 gives 200, so the share is not capped
    // at 100. A zero, negative or missing float gives no share, which avoids a division by zero
    // and a meaningless percentage.
    const struct {
        qint64 kept;
        std::optional<double> floated;
        std::optional<double> share;
    } cases[] = {
        {120'000, 4'000'000, 3.0},
        {500'000, 250'000, 200.0},
        {120'000, 0, std::nullopt},
        {120'000, -10, std::nullopt},
        {120'000, std::nullopt, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(holding("X", c.kept, c.floated, std::nullopt).ofFloat(), c.share) << c.kept;
}

TEST(HoldingFigures, Summary_CountsEveryRow_MedianPbvIsTheUpperMiddle_FirstRowWinsTheLargestShare)
{
    const QList<AggressiveHolding> rows {
        holding("NABIL", 100'000, 1'000'000, 1.2), // 10 %
        holding("NICA", 200'000, std::nullopt, 3.4),
        holding("HIDCL", 50'000, 500'000, 2.0), // 10 %, a tie: NABIL came first
        holding("UPPER", 10'000, 2'000'000, 5.0),
        holding("API", 5'000, 0, std::nullopt),
    };
    // A row without a float still counts towards stocks and units: 100,000 + 200,000 + 50,000 +
    // 10,000 + 5,000 = 365,000. NABIL and HIDCL both reach 10 percent, so a later row must be
    // strictly larger to take the lead.
    const auto summary = brokerintel::holdingSummary(rows);
    EXPECT_EQ(summary.stocks, 5);
    EXPECT_EQ(summary.kept, 365'000);
    EXPECT_EQ(summary.mostOfFloat, 10.0);
    EXPECT_EQ(summary.mostOfFloatSymbol, QStringLiteral("NABIL"));
    EXPECT_EQ(summary.medianPbv, 3.4) << "1.2, 2.0, 3.4, 5.0: index 2";

    // The values 3.0, 1.0, 2.0 are out of order on purpose: the median is 2.0 only if they are
    // sorted first.
    const struct {
        QList<double> pbvs;
        std::optional<double> median;
    } medians[] = {{{4.0}, 4.0}, {{3.0, 1.0, 2.0}, 2.0}, {{}, std::nullopt}};
    for (const auto &c : medians) {
        QList<AggressiveHolding> list;
        for (double pbv : c.pbvs)
            list.append(holding("S", 1, std::nullopt, pbv));
        // A row without a PBV must not enter the median. Counted as zero, it would turn the empty
        // case into 0 instead of no value.
        list.append(holding("NOPBV", 1, std::nullopt, std::nullopt));
        const auto figures = brokerintel::holdingSummary(list);
        EXPECT_EQ(figures.medianPbv, c.median) << c.pbvs.size();
        EXPECT_FALSE(figures.mostOfFloat.has_value()) << "no row has a float";
    }
}

TEST(MatchingPairs, KeyEndsWithTheDay_AndTheLatestDateIsOfThoseThatHaveOne)
{
    const QDateTime early(QDate(2026, 3, 2), QTime(0, 0), Qt::UTC);
    const QDateTime late(QDate(2026, 3, 4), QTime(0, 0), Qt::UTC);
    // Without a date the key still ends with its separator, so undated and dated pairs of the same
    // brokers stay apart.
    EXPECT_EQ(pair("NABIL", "58", "17", 1, 1).key(), QStringLiteral("NABIL|58|17|"));
    EXPECT_EQ(pair("NABIL", "58", "17", 1, 1, early).key(), QStringLiteral("NABIL|58|17|2026-03-02T00:00:00Z"));
    EXPECT_EQ(brokerintel::latestDate(
                  {pair("A", "1", "2", 1, 1, early), pair("B", "1", "2", 1, 1), pair("C", "1", "2", 1, 1, late)}),
        late);
    EXPECT_FALSE(brokerintel::latestDate({pair("A", "1", "2", 1, 1)}).has_value());
}

TEST(MatchingPairs, SortedByUnits_SummaryOverAll_BiggestTieGoesToTheEarlierPair)
{
    // NABIL appears twice with 5,000 units, so the sort must be stable to leave broker 58 ahead of
    // 34.
    const auto sorted
        = brokerintel::pairsByUnits({pair("NABIL", "58", "17", 5'000, 900), pair("NICA", "21", "17", 9'000, 900),
            pair("NABIL", "34", "17", 5'000, 400), pair("UPPER", "58", "21", 12'000, 300)});
    QStringList order;
    for (const auto &p : sorted)
        order.append(p.symbol + p.buyBrokerId);
    EXPECT_EQ(order, (QStringList {"UPPER58", "NICA21", "NABIL58", "NABIL34"})) << "equal units keep their order";
    // The summary gets the sorted list, and that decides the tie at 900: in the order given above,
    // NABIL would have come first. NABIL's two pairs count as one stock, so four pairs make three
    // stocks.
    const auto summary = brokerintel::matchingSummary(sorted);
    EXPECT_EQ(summary.stocks, 3);
    EXPECT_EQ(summary.units, 31'000);
    EXPECT_EQ(summary.value, 2'500);
    ASSERT_TRUE(summary.biggest.has_value());
    EXPECT_EQ(summary.biggest->symbol, QStringLiteral("NICA")) << "900 twice: NICA is first by units";
    EXPECT_FALSE(brokerintel::matchingSummary({}).biggest.has_value());
}

TEST(MatchingPairs, OtherPairs_LeaveOutEveryPairOfTheSameKey_AndSayWhichWayTheBuyerTraded)
{
    const MatchingPair chosen = pair("NABIL", "58", "17", 9'000, 1);
    // The chosen pair is in the list twice, so leaving out a single row would still show its
    // double; matching by key removes both.
    const QList<MatchingPair> sorted {chosen, chosen, pair("NABIL", "34", "17", 8'000, 1),
        pair("UPPER", "58", "21", 7'000, 1), pair("NICA", "44", "58", 6'000, 1), pair("NICA", "44", "21", 5'000, 1)};

    const auto stock = brokerintel::otherPairsOfStock(sorted, chosen);
    EXPECT_EQ(titles(stock), (QStringList {"Broker 34 → Broker 17/34 → 17"})) << "the identical pair is not listed";

    const auto buyer = brokerintel::otherPairsOfBuyer(sorted, chosen);
    // Broker 58 is followed on both sides: it buys UPPER from 21, and it is the seller when 44
    // buys NICA. NABIL from 34 to 17 does not involve it and is left out.
    EXPECT_EQ(titles(buyer), (QStringList {"UPPER/Bought from 21", "NICA/Sold to 44"}));
    EXPECT_TRUE(buyer.at(0).bought);
    EXPECT_FALSE(buyer.at(1).bought);

    const MatchingPair alone = sorted.at(5); // broker 44 also buys NICA from 58; the stock has one other pair
    EXPECT_EQ(titles(brokerintel::otherPairsOfBuyer(sorted, pair("HIDCL", "99", "98", 1, 1))), QStringList {})
        << "a broker only in the selected pair";
    EXPECT_EQ(brokerintel::otherPairsOfStock(sorted, pair("HIDCL", "99", "98", 1, 1)).size(), 0);
    EXPECT_EQ(brokerintel::otherPairsOfStock(sorted, alone).size(), 1);

    QList<MatchingPair> many;
    // Eight pairs differ only in the seller, which leaves seven besides the chosen one; both lists
    // stop at five. The temporary byte array lasts until pair() has copied its text.
    for (int i = 0; i < 8; ++i)
        many.append(pair("NABIL", "58", QByteArray::number(i).constData(), 100 - i, 1));
    EXPECT_EQ(brokerintel::otherPairsOfStock(many, many.first()).size(), 5);
    EXPECT_EQ(brokerintel::otherPairsOfBuyer(many, many.first()).size(), 5);
}
