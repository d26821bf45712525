/*
 * Checks how trade rows per stock and broker are rolled up into sector totals, and how such totals
 * become ranked brokers, chart slices, bars and texts. Small builders make rows and sectors with
 * round numbers, so an expected sum can be redone by hand. The grouping tests feed raw rows to
 * heatmap::aggregate, while the slice and bar tests start from ready-made totals and so do not
 * depend on the grouping. Directions and amount texts run as tables of cases. The tests share no
 * changing state and need no order among themselves.
 */
#include "features/broker_heatmap/heatmapaggregation.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

AccDistEntry hrow(const char *symbol, const char *broker, qint64 buyQty, double buyAmt, qint64 sellQty, double sellAmt)
{
    AccDistEntry e;
    e.symbol = QString::fromLatin1(symbol);
    e.brokerId = QString::fromLatin1(broker);
    e.brokerName = QStringLiteral("Broker ") + e.brokerId;
    e.buyQty = buyQty;
    e.buyAmt = buyAmt;
    e.sellQty = sellQty;
    e.sellAmt = sellAmt;
    return e;
}

MarketIndexModel subIndex(int id, const char *name)
{
    MarketIndexModel m;
    m.id = id;
    m.index = QString::fromLatin1(name);
    return m;
}

// Sets the totals directly and leaves the entries empty, so it suits figures drawn from totals
// alone. The name ends in "SubIndex" because the chart labels are expected to lose that word, as
// in "Sector 1".
SectorBrokerAggregation sectorWith(qint64 id, double buyAmt, double sellAmt, qint64 buyQty = 10, qint64 sellQty = 5)
{
    SectorBrokerAggregation s;
    s.sectorId = id;
    s.sectorName = QStringLiteral("Sector %1 SubIndex").arg(id);
    s.totalBuyAmount = buyAmt;
    s.totalSellAmount = sellAmt;
    s.totalBuyQty = buyQty;
    s.totalSellQty = sellQty;
    return s;
}

TEST(HeatmapAggregation, GroupsBySectorSumsAndOrdersByTurnover)
{
    const QHash<QString, qint64> map {{"NABIL", 5}, {"NICA", 5}, {"UPPER", 9}, {"NOSEC", 0}};
    const QList<MarketIndexModel> sectors {subIndex(5, "Banking SubIndex"), subIndex(9, "Hydropower Index")};
    const QList<AccDistEntry> rows {hrow("NABIL", "58", 100, 50000, 20, 10000), hrow("UPPER", "58", 10, 3000, 0, 0),
        hrow("NICA", "12", 5, 1000, 40, 9000), hrow("NOSEC", "1", 900, 900000, 0, 0),
        hrow("GONE", "1", 900, 900000, 0, 0), hrow("NICA", "58", 30, 6000, 30, 6100),
        hrow("UPPER", "7", 0, 0, 300, 90000)};

    const auto result = heatmap::aggregate(rows, map, sectors);

    ASSERT_EQ(result.size(), 2) << "stocks without a sector form none";
    const auto &hydro = result[0];
    EXPECT_EQ(hydro.sectorId, 9);
    EXPECT_EQ(hydro.sectorName, "Hydropower Index");
    // 3,000 bought by broker 58 plus 90,000 sold by broker 7. Banking reaches 57,000 + 25,100 =
    // 82,100, so Hydropower comes first although it is listed second.
    EXPECT_DOUBLE_EQ(hydro.turnover(), 93000);
    const auto &bank = result[1];
    EXPECT_EQ(bank.sectorName, "Banking SubIndex");
    EXPECT_EQ(bank.brokerCount, 2);
    EXPECT_EQ(bank.stockCount, 2);
    // 100 + 5 + 30: the tied NICA row of broker 58 still counts towards the totals, though not
    // among the entries. The sales add up likewise, 10,000 + 9,000 + 6,100.
    EXPECT_EQ(bank.totalBuyQty, 135);
    EXPECT_DOUBLE_EQ(bank.totalSellAmount, 25100);
    EXPECT_EQ(bank.accumulatorCount(), 1);
    EXPECT_EQ(bank.distributorCount(), 1) << "the tied row is neither";
    ASSERT_EQ(bank.entries.size(), 2) << "the tied row is left out of the entries";
    EXPECT_EQ(bank.entries[0].symbol, "NABIL");
    EXPECT_EQ(bank.entries[1].brokerId, "12");
}

TEST(HeatmapAggregation, AnUnknownSectorIdIsNamedUnknown)
{
    // The stock is mapped to sector 44, which the sector list lacks, so its trades keep a group of
    // their own under a placeholder name.
    const auto result = heatmap::aggregate({hrow("X", "1", 5, 50, 0, 0)}, {{"X", 44}}, {subIndex(5, "Banking")});
    ASSERT_EQ(result.size(), 1);
    EXPECT_EQ(result[0].sectorName, "Unknown");
}

struct DirectionCase {
    const char *name;
    qint64 buyQty, sellQty;
    double buyAmt, sellAmt;
    bool netBuyer;
    // Percentage of units, not of rupees: the "buying" case has 3,000 of 4,000 units, hence 75,
    // where its rupees would give about 71.4. Without any units it is 50.
    double buyShare;
    const char *quantityText;
    const char *amountText;
};

class Direction : public ::testing::TestWithParam<DirectionCase> { };

TEST_P(Direction, FollowsTheQuantityWhileSizesFollowTheAmounts)
{
    const auto &c = GetParam();
    const auto s = sectorWith(1, c.buyAmt, c.sellAmt, c.buyQty, c.sellQty);
    EXPECT_EQ(s.isNetBuyer(), c.netBuyer);
    EXPECT_NEAR(s.buyShare(), c.buyShare, 1e-9);
    EXPECT_EQ(heatmap::netQuantityText(s.netQuantity()), c.quantityText);
    // The sign follows the rupees and may oppose the direction: the tie is no net buyer, yet has
    // 9,000 - 1,000 = +8,000. A net of zero takes the minus sign here.
    EXPECT_EQ(heatmap::netAmountText(s.netAmount()), c.amountText);
}

INSTANTIATE_TEST_SUITE_P(Heatmap, Direction,
    ::testing::Values(DirectionCase {"buying", 3000, 1000, 250000, 100000, true, 75, "+2,000", "+Rs 1.50 L"},
        // Equal quantities sell, whatever the amounts say.
        DirectionCase {"tie", 500, 500, 9000, 1000, false, 50, "0", "+Rs 8.0 K"},
        DirectionCase {"selling", 100, 1300, 500, 1500, false, 100.0 / 14, "-1,200", "-Rs 1.0 K"},
        DirectionCase {"nothing", 0, 0, 0, 0, false, 50, "0", "-Rs 0"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(HeatmapAggregation, ABrokerOfManyStocksIsMergedOnce)
{
    const QList<AccDistEntry> entries {hrow("A", "58", 100, 1000, 0, 0), hrow("B", "12", 100, 5000, 0, 0),
        hrow("C", "58", 300, 9000, 0, 0), hrow("D", "58", 200, 4000, 100, 1000), hrow("E", "9", 0, 0, 50, 700)};

    // Rows are merged per broker before ranking: broker 58 nets 1,000 + 9,000 + (4,000 - 1,000) =
    // 13,000 and passes broker 12 with 5,000. The flag selects net buyers, so broker 9 appears
    // only in the second call.
    const auto top = heatmap::topBrokers(entries, true);

    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[0].brokerId, "58");
    EXPECT_EQ(top[0].stockCount, 3);
    EXPECT_EQ(top[0].symbols, (QStringList {"C", "D", "A"})) << "in descending net amount";
    EXPECT_EQ(top[0].buyQty, 600);
    EXPECT_DOUBLE_EQ(top[0].netAmount(), 13000);
    EXPECT_EQ(top[1].brokerId, "12");

    const auto sellers = heatmap::topBrokers(entries, false);
    ASSERT_EQ(sellers.size(), 1);
    EXPECT_EQ(sellers[0].brokerId, "9");
}

TEST(HeatmapAggregation, MergeLeavesTheOldEntryAndKeepsFiveMostNegativeSellers)
{
    const auto first = HeatmapTopBroker::fromRow(hrow("A", "1", 0, 0, 10, 100));
    const auto merged = first.merge(hrow("B", "1", 0, 0, 5, 50));
    EXPECT_EQ(first.stockCount, 1);
    EXPECT_EQ(first.symbols, QStringList {"A"});
    EXPECT_EQ(merged.stockCount, 2);
    EXPECT_EQ(merged.sellQty, 15);

    QList<AccDistEntry> sellers;
    // Broker i nets -1,000 * i, so the strongest sellers arrive last and the result must be
    // sorted, not just cut after five rows.
    for (int i = 1; i <= 7; ++i)
        sellers.append(hrow("S", QByteArray::number(i).constData(), 0, 0, i, i * 1000.0));
    const auto top = heatmap::topBrokers(sellers, false);
    ASSERT_EQ(top.size(), 5);
    EXPECT_EQ(top.first().brokerId, "7");
    EXPECT_EQ(top.last().brokerId, "3");
}

TEST(HeatmapAggregation, NineSectorsGiveEightSlicesAndOthers)
{
    // Turnovers 200, 150, 100, 79 ... summing to 1000.
    const QList<double> turnovers {200, 150, 130, 120, 100, 79, 76, 75, 70};
    QList<SectorBrokerAggregation> sectors;
    for (int i = 0; i < turnovers.size(); ++i)
        sectors.append(sectorWith(i + 1, turnovers[i], 0));

    const auto slices = heatmap::turnoverSlices(sectors);

    ASSERT_EQ(slices.size(), 9);
    EXPECT_EQ(slices[0].label, "Sector 1");
    EXPECT_EQ(slices[0].sliceLabel, "20%");
    EXPECT_EQ(slices[0].colour, QColor(0x21, 0x96, 0xF3));
    // 79 of 1,000 lies just under the 8 % limit: the slice keeps its share and loses only its
    // text.
    EXPECT_NEAR(slices[5].share, 7.9, 1e-9);
    EXPECT_EQ(slices[5].sliceLabel, "") << "below 8 % no label on the slice";
    EXPECT_EQ(slices[8].label, "Others");
    EXPECT_DOUBLE_EQ(slices[8].value, 70);
    EXPECT_EQ(slices[8].colour, QColor(0x9C, 0xA3, 0xAF));
    EXPECT_TRUE(heatmap::turnoverSlices({sectorWith(1, 0, 0)}).isEmpty()) << "no turnover, no chart";
    EXPECT_EQ(heatmap::turnoverSlices({sectorWith(1, 10, 0)}).size(), 1) << "no Others without the rest";
}

TEST(HeatmapAggregation, NetFlowKeepsTheTwelveHighestWithASliverAtLeast)
{
    QList<SectorBrokerAggregation> sectors;
    // Sector i nets 1,000 * (8 - i): 7,000 for the first, 0 for the eighth, -6,000 for the last.
    for (int i = 1; i <= 14; ++i)
        sectors.append(sectorWith(i, 1000.0 * (8 - i) + 1000, 1000));
    // Nets 0.5 and so ranks between sectors 7 and 8. Of the fifteen sectors the three lowest, 12
    // to 14, fall away.
    sectors.append(sectorWith(99, 1000.5, 1000));

    const auto bars = heatmap::netFlowBars(sectors);

    ASSERT_EQ(bars.size(), 12);
    EXPECT_EQ(bars.first().sectorId, 1);
    EXPECT_DOUBLE_EQ(bars.first().netAmount, 7000);
    QList<qint64> ids;
    for (const auto &bar : bars)
        ids.append(bar.sectorId);
    EXPECT_FALSE(ids.contains(13) || ids.contains(14)) << "the most net-selling are left out";
    const auto tiny = std::find_if(bars.begin(), bars.end(), [](const auto &b) { return b.sectorId == 99; });
    ASSERT_NE(tiny, bars.end());
    // 0.5 / 7,000 is about 0.00007 of the largest bar, so the fraction is raised to its floor of 2
    // %.
    EXPECT_DOUBLE_EQ(tiny->fraction, 0.02);
    EXPECT_EQ(bars.first().name, "Sector 1");
    EXPECT_TRUE(heatmap::netFlowBars({}).isEmpty());
}

struct TextCase {
    double amount;
    const char *text;
};

class AmountText : public ::testing::TestWithParam<TextCase> { };

TEST_P(AmountText, InCroresLakhsAndThousands)
{
    EXPECT_EQ(heatmap::formatAmount(GetParam().amount), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Heatmap, AmountText,
    ::testing::Values(TextCase {12345678, "1.23 Cr"}, TextCase {10000000, "1.00 Cr"}, TextCase {250000, "2.50 L"},
        TextCase {1500, "1.5 K"}, TextCase {999, "999"}, TextCase {700, "700"}, TextCase {0, "0"}));

TEST(HeatmapTexts, GroupingShorteningAndRates)
{
    // The last three digits form one group and those before them go in pairs; the minus sign stays
    // outside the grouping.
    EXPECT_EQ(heatmap::groupedNumber(12345678), "1,23,45,678");
    EXPECT_EQ(heatmap::groupedNumber(-1200), "-1,200");
    EXPECT_EQ(heatmap::groupedNumber(-123456789012), "-1,23,45,67,89,012");
    EXPECT_EQ(heatmap::shortenSectorName("Hydropower SubIndex"), "Hydropower");
    EXPECT_EQ(heatmap::shortenSectorName(" Banking Sub Index "), "Banking");
    EXPECT_EQ(heatmap::shortenSectorName("Finance Sub-Index"), "Finance");
    EXPECT_EQ(heatmap::averageRate(1000, 3), "333.33");
    EXPECT_EQ(heatmap::averageRate(12345, 3), "4,115.00");
    EXPECT_EQ(heatmap::averageRate(1000, 0), "0");
}

} // namespace
