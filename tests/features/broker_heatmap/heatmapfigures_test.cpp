/*
 * Checks the figures behind a sector view: sums per stock and per broker, shares, signed texts,
 * tile colours and sizes, bar lengths, and the list models fed from one sector. Most tests pass a
 * hand-built sector to free functions and compare the result with sums that can be redone on
 * paper. The shared constant sector holds buying, selling and even rows, so one set of data covers
 * both sides and the tie. The later tests go through HeatmapSectorRows and the QVariant functions
 * of HeatmapFigures, where limits, ranks and model resets come into play.
 */
#include "features/broker_heatmap/heatmapfigures.h"
#include "features/broker_heatmap/heatmapsectorrows.h"
#include "kits/desk/deskpalette.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::heatmap;

namespace {

AccDistEntry flow(const char *symbol, const char *broker, qint64 buyQty, double buyAmt, qint64 sellQty, double sellAmt)
{
    AccDistEntry e;
    e.symbol = QString::fromLatin1(symbol);
    e.brokerId = QString::fromLatin1(broker);
    e.brokerName = QStringLiteral("House ") + e.brokerId;
    e.buyQty = buyQty;
    e.buyAmt = buyAmt;
    e.sellQty = sellQty;
    e.sellAmt = sellAmt;
    return e;
}

// Keeps the totals in step with the rows by summing them here. The loop has to run before the
// move, which hands the rows to the sector. Evenly traded rows stay among the entries, so the
// functions under test must cope with them.
SectorBrokerAggregation sectorOf(QList<AccDistEntry> entries, qint64 id = 7)
{
    SectorBrokerAggregation s;
    s.sectorId = id;
    s.sectorName = QStringLiteral("Hydro Power Index");
    for (const AccDistEntry &e : entries) {
        s.totalBuyQty += e.buyQty;
        s.totalBuyAmount += e.buyAmt;
        s.totalSellQty += e.sellQty;
        s.totalSellAmount += e.sellAmt;
    }
    s.entries = std::move(entries);
    return s;
}

// A sector with rupee totals only. Units and entries keep their defaults, so a figure tested with
// it has to come from the amounts.
SectorBrokerAggregation amounts(double buyAmt, double sellAmt)
{
    SectorBrokerAggregation s;
    s.sectorId = 1;
    s.totalBuyAmount = buyAmt;
    s.totalSellAmount = sellAmt;
    return s;
}

// Broker 1 buys AAA and sells BBB; broker 2 buys AAA twice over; broker 3
// trades CCC evenly.
const SectorBrokerAggregation mixed = sectorOf({
    flow("AAA", "1", 100, 10000, 0, 0),
    flow("AAA", "2", 300, 31000, 20, 2000),
    flow("BBB", "1", 0, 0, 50, 7000),
    flow("CCC", "3", 40, 4000, 40, 4100),
    flow("BBB", "4", 10, 1000, 70, 7500),
});

TEST(HeatmapFigures, StocksAreSummedPerSymbolLargestNetBuyFirst)
{
    const QList<StockAgg> stocks = stocksOf(mixed);
    ASSERT_EQ(stocks.size(), 3);
    EXPECT_EQ(stocks[0].symbol, "AAA");
    EXPECT_EQ(stocks[0].boughtQty, 400);
    EXPECT_EQ(stocks[0].soldQty, 20);
    // 10,000 + 31,000 - 2,000. CCC nets 4,000 - 4,100 = -100, which places it between AAA and BBB
    // with 1,000 - 14,500 = -13,500.
    EXPECT_DOUBLE_EQ(stocks[0].netAmount(), 39000);
    EXPECT_EQ(stocks[0].brokers(), 2);
    EXPECT_EQ(stocks[1].symbol, "CCC");
    EXPECT_EQ(stocks[2].symbol, "BBB");
    EXPECT_DOUBLE_EQ(stocks[2].netAmount(), -13500);

    // One broker with several rows of one stock counts once.
    const QList<StockAgg> one = stocksOf(sectorOf({flow("XYZ", "9", 5, 50, 0, 0), flow("XYZ", "9", 0, 0, 2, 22)}));
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].brokers(), 1);
}

TEST(HeatmapFigures, SideBrokersKeepOnlyTheirSideAndOrderByRupees)
{
    // The side is decided row by row before grouping, so broker 1 is a buyer through AAA and a
    // seller through BBB. Netted over the whole sector it would have +50 units and be missing from
    // the sellers. Broker 2 leads with 31,000 - 2,000 = 29,000.
    const QList<BrokerAgg> buyers = sideBrokers(mixed, true);
    ASSERT_EQ(buyers.size(), 2);
    EXPECT_EQ(buyers[0].brokerId, "2");
    EXPECT_EQ(buyers[1].brokerId, "1");
    EXPECT_EQ(buyers[1].entries.size(), 1); // its sale of BBB is on the other side
    EXPECT_DOUBLE_EQ(buyers[1].netAmount(), 10000);

    const QList<BrokerAgg> sellers = sideBrokers(mixed, false);
    ASSERT_EQ(sellers.size(), 2);
    EXPECT_EQ(sellers[0].brokerId, "1"); // -7000 is more negative than -6500
    EXPECT_EQ(sellers[1].brokerId, "4");
    EXPECT_EQ(sellers[0].entries.size(), 1);

    // The side follows units: CCC's broker sold more rupees but as many units.
    const SectorBrokerAggregation even = sectorOf({flow("CCC", "3", 40, 4000, 40, 4100)});
    EXPECT_TRUE(sideBrokers(even, true).isEmpty());
    EXPECT_TRUE(sideBrokers(even, false).isEmpty());
}

TEST(HeatmapFigures, BrokerInSumsBothSidesAndAnUnknownIdIsEmpty)
{
    const BrokerAgg one = brokerIn(mixed, "1");
    EXPECT_EQ(one.brokerName, "House 1");
    EXPECT_EQ(one.entries.size(), 2);
    EXPECT_EQ(one.stocks(), 2);
    // 100 bought in AAA less 50 sold in BBB. Unlike the lists per side, this sum takes both rows,
    // and the rupees give 10,000 - 7,000.
    EXPECT_EQ(one.netUnits(), 50);
    EXPECT_DOUBLE_EQ(one.netAmount(), 3000);

    // An id without rows yields an empty aggregate with zero sums rather than a failure, so a
    // caller can show it without a check of its own.
    const BrokerAgg none = brokerIn(mixed, "58");
    EXPECT_EQ(none.brokerName, "");
    EXPECT_EQ(none.boughtQty, 0);
    EXPECT_DOUBLE_EQ(none.soldAmount, 0);
    EXPECT_EQ(none.stocks(), 0);
}

TEST(HeatmapFigures, SharesPairsAndAverages)
{
    // Net over turnover in percent: (300 - 100) / 400. A sector without turnover gives 0, so there
    // is no division by zero.
    EXPECT_DOUBLE_EQ(netShare(amounts(300, 100)), 50);
    EXPECT_DOUBLE_EQ(netShare(amounts(100, 300)), -50);
    EXPECT_DOUBLE_EQ(netShare(amounts(0, 0)), 0);

    EXPECT_DOUBLE_EQ(buyShare(5, 3), 62.5);
    EXPECT_DOUBLE_EQ(buyShare(0, 0), 50);
    EXPECT_DOUBLE_EQ(buyShare(0, 9), 0);

    EXPECT_DOUBLE_EQ(*turnoverShare(25, 200), 12.5);
    // No value is returned when the total is zero or negative, which keeps "unknown" apart from a
    // true share of 0 %.
    EXPECT_FALSE(turnoverShare(0, 0).has_value());
    EXPECT_FALSE(turnoverShare(5, -1).has_value());

    const Pairs p = pairsOf(mixed); // two buying rows, two selling, one even
    EXPECT_EQ(p.buying, 2);
    EXPECT_EQ(p.selling, 2);
    EXPECT_EQ(p.buyingPercent(), 50);
    // One buying row of three is 33.3 % and two selling rows are 66.7 %; rounded to 33 and 67 they
    // still add up to 100.
    const Pairs third
        = pairsOf(sectorOf({flow("A", "1", 2, 2, 0, 0), flow("B", "1", 0, 0, 1, 1), flow("C", "2", 0, 0, 3, 3)}));
    EXPECT_EQ(third.buyingPercent(), 33);
    EXPECT_EQ(third.sellingPercent(), 67);
    const Pairs none = pairsOf(sectorOf({flow("CCC", "3", 40, 4000, 40, 4100)}));
    EXPECT_EQ(none.total(), 0);
    EXPECT_FALSE(none.buyingPercent().has_value());
    EXPECT_FALSE(none.sellingPercent().has_value());

    EXPECT_EQ(averagePrice(1000, 8), "125.00");
    EXPECT_EQ(averagePrice(1000, 0), "-");
}

// Zero carries no sign in either form. netText gives the same figure as signedRupees without the
// "Rs", and 12,500,000 / 10,000,000 becomes 1.25 Cr.
TEST(HeatmapFigures, SignedTexts)
{
    const struct {
        double amount;
        const char *text;
    } rupees[] = {{12500000, "+Rs 1.25 Cr"}, {-4560000, "-Rs 45.60 L"}, {0, "Rs 0"}};
    for (const auto &c : rupees)
        EXPECT_EQ(signedRupees(c.amount), c.text) << c.amount;
    EXPECT_EQ(HeatmapFigures::netText(12500000), "+1.25 Cr");
    EXPECT_EQ(HeatmapFigures::netText(0), "0");

    const struct {
        qint64 units;
        const char *text;
    } units[] = {{1, "+1"}, {0, "0"}, {-1500, "-1,500"}, {123456, "+1,23,456"}};
    for (const auto &c : units)
        EXPECT_EQ(signedUnits(c.units), c.text) << c.units;
}

TEST(HeatmapFigures, TileColourScale)
{
    for (const DeskPalette *palette : {&DeskPalette::dark(), &DeskPalette::light()}) {
        const QColor base = mix(palette->surfaceAlt, palette->neutral, palette->isDark ? 0.30 : 0.35);
        // The comparisons go through rgba(), which reduces a colour to 8 bits per channel.
        // QColor's own equality also looks at the colour spec and the finer channel values, which
        // blending can change.
        EXPECT_EQ(tileColor(*palette, 0).rgba(), base.rgba());
        EXPECT_EQ(tileColor(*palette, 1).rgba(), palette->gain.rgba());
        EXPECT_EQ(tileColor(*palette, -1).rgba(), palette->loss.rgba());
        EXPECT_EQ(tileColor(*palette, -3).rgba(), palette->loss.rgba()); // capped
        // Any flow shows at least 28 % of its side's colour.
        EXPECT_EQ(tileColor(*palette, 1e-9).rgba(), mix(base, palette->gain, 0.28).rgba());
        // The strength runs linearly from 0.28 to 1 with the size of the flow: 0.28 + 0.72 * 0.5 =
        // 0.64.
        EXPECT_EQ(tileColor(*palette, 0.5).rgba(), mix(base, palette->gain, 0.64).rgba());
    }
    EXPECT_EQ(mix(QColor(0, 0, 0), QColor(200, 100, 50), 0.5), QColor(100, 50, 25));
    EXPECT_TRUE(isDarkTile(QColor(0x11, 0x18, 0x27)));
    EXPECT_FALSE(isDarkTile(QColor(Qt::white)));
    EXPECT_FALSE(isDarkTile(DeskPalette::dark().gain));
}

TEST(HeatmapFigures, TileTextByItsSize)
{
    const struct {
        double w, h;
        bool label, net, share, large;
    } cases[] = {
        {100, 60, true, true, false, false},
        {70, 40, true, false, false, false},
        {40, 40, false, false, false, false},
        {44, 26, true, false, false, false},
        {120, 70, true, true, true, true},
        {119.9, 70, true, true, false, false},
        {200, 25.9, false, false, false, false},
    };
    // Width and height must both suffice. 44 x 26 is just enough for the label, while 200 x 25.9
    // is too low for any text. Share and large type appear at 120 x 70 and are gone at a width of
    // 119.9.
    for (const auto &c : cases) {
        const TileText t = tileTextFor(c.w, c.h);
        EXPECT_EQ(t.label, c.label) << c.w << "x" << c.h;
        EXPECT_EQ(t.net, c.net) << c.w << "x" << c.h;
        EXPECT_EQ(t.share, c.share) << c.w << "x" << c.h;
        EXPECT_EQ(t.large, c.large) << c.w << "x" << c.h;
    }
}

TEST(HeatmapFigures, SectorMapWeightsByTurnoverAndScalesByTheMostOneSided)
{
    const QList<MapTile> one = sectorMap({amounts(300, 100)}, QSizeF(400, 300));
    ASSERT_EQ(one.size(), 1);
    // A single sector takes the whole 400 x 300 area, less 1.5 on each edge, which leaves 397 x
    // 297 and a gap of 3 between neighbouring tiles.
    EXPECT_EQ(one[0].rect, QRectF(1.5, 1.5, 397, 297));
    EXPECT_DOUBLE_EQ(one[0].sharePct, 100);
    EXPECT_DOUBLE_EQ(one[0].colourX, 1);
    // Below one point of net share the scale stays 1, so the tile is weaker.
    const QList<MapTile> faint = sectorMap({amounts(1005, 995)}, QSizeF(400, 300));
    // Net share is 10 / 2,000 = 0.5 points, divided by the minimum scale of 1. Without that
    // minimum a nearly balanced sector would get the full colour.
    EXPECT_DOUBLE_EQ(faint[0].colourX, 0.5);

    const QList<MapTile> two = sectorMap({amounts(300, 100), amounts(50, 150)}, QSizeF(400, 300));
    ASSERT_EQ(two.size(), 2);
    // Turnovers are 400 and 200, so the first tile holds two thirds. Net shares are +50 and -50:
    // both equal the largest size and reach the full colour of their side.
    EXPECT_DOUBLE_EQ(two[0].sharePct, 400.0 * 100 / 600);
    EXPECT_DOUBLE_EQ(two[0].colourX, 1);
    EXPECT_DOUBLE_EQ(two[1].colourX, -1);
    EXPECT_GT(two[0].rect.width() * two[0].rect.height(), two[1].rect.width() * two[1].rect.height());

    EXPECT_TRUE(sectorMap({amounts(0, 0), amounts(0, 0)}, QSizeF(400, 300)).isEmpty());
}

TEST(HeatmapFigures, NetFlowBars)
{
    // The scale is the largest net amount by size, |50 - 450|, whatever its sign. It does not drop
    // below 1, so barLength has a usable divisor even for an empty list.
    EXPECT_DOUBLE_EQ(barScale({amounts(300, 100), amounts(50, 450)}), 400);
    EXPECT_DOUBLE_EQ(barScale({amounts(0.2, 0.5)}), 1);
    EXPECT_DOUBLE_EQ(barScale({}), 1);
    // The largest sector fills half the area; nothing still draws 2 px.
    EXPECT_DOUBLE_EQ(barLength(-400, 400, 150), 150);
    EXPECT_DOUBLE_EQ(barLength(100, 400, 150), 37.5);
    EXPECT_DOUBLE_EQ(barLength(0, 400, 150), 2);
    EXPECT_DOUBLE_EQ(barLength(0.5, 1, 150), 75);
}

TEST(HeatmapFigures, SectorRowsRankTheFirstEightBrokersOfEachSide)
{
    // Broker i buys for 1,000 * i, so the rows come in rising order and the eight largest are
    // brokers 12 down to 5.
    QList<AccDistEntry> entries;
    for (int i = 1; i <= 12; ++i)
        entries.append(flow("AAA", QByteArray::number(i).constData(), 10, 1000.0 * i, 0, 0));
    HeatmapSectorRows rows;
    rows.setSector(QVariant::fromValue(sectorOf(entries)));
    ASSERT_EQ(rows.buyers()->count(), 8);
    EXPECT_EQ(rows.sellers()->count(), 0);
    const auto first = rows.buyers()->get(0).value<HeatmapBrokerRow>();
    const auto last = rows.buyers()->get(7).value<HeatmapBrokerRow>();
    EXPECT_EQ(first.rank, 1);
    EXPECT_EQ(first.brokerId, "12");
    EXPECT_EQ(last.rank, 8);
    EXPECT_EQ(last.brokerId, "5");
    EXPECT_EQ(rows.firstSymbol(), "AAA");

    rows.setSector(QVariant::fromValue(mixed));
    EXPECT_EQ(rows.stocks()->count(), 3);
    EXPECT_EQ(rows.firstSymbol(), "AAA");
    const auto aaa = rows.stocks()->get(0).value<HeatmapStockRow>();
    // The share counts units, 400 bought of 420 traded. By rupees it would be 41,000 of 43,000, a
    // slightly different figure.
    EXPECT_DOUBLE_EQ(aaa.buyShare, 400.0 * 100 / 420);
}

// Another sector lays the lists out afresh, so a view starts at its first
// row; new figures for the same sector are diffed.
TEST(HeatmapFigures, SectorRowsResetForANewSector_NotForNewFigures)
{
    HeatmapSectorRows rows;
    rows.setSector(QVariant::fromValue(mixed));
    // The spies are attached after the first setSector, so a reset caused by filling the empty
    // lists is not counted.
    QSignalSpy stockResets(rows.stocks(), &QAbstractItemModel::modelReset);
    QSignalSpy buyerResets(rows.buyers(), &QAbstractItemModel::modelReset);
    SectorBrokerAggregation later = sectorOf(
        {flow("AAA", "1", 120, 12000, 0, 0), flow("BBB", "1", 0, 0, 50, 7000), flow("CCC", "3", 40, 4000, 40, 4100)});
    rows.setSector(QVariant::fromValue(later));
    EXPECT_EQ(rows.stocks()->count(), 3);
    EXPECT_EQ(stockResets.count(), 0) << "new figures are no new list";
    EXPECT_EQ(buyerResets.count(), 0);
    // The figures stay the same and only the id changes, which shows that the id alone decides
    // between a reset and a diff.
    later.sectorId = 8;
    rows.setSector(QVariant::fromValue(later));
    EXPECT_EQ(stockResets.count(), 1);
    EXPECT_EQ(buyerResets.count(), 1);
}

TEST(HeatmapFigures, StockInSectorListsTheFirstFiveOfEachSide)
{
    QList<AccDistEntry> entries {flow("AAA", "50", 0, 0, 10, 900)};
    for (int i = 1; i <= 7; ++i)
        entries.append(flow("AAA", QByteArray::number(i).constData(), 10, 100.0 * i, 0, 0));
    entries.append(flow("BBB", "1", 10, 5, 0, 0));
    // The broker count covers the 7 buyers and the seller, although at most five per side are
    // listed. The BBB row of broker 1 must not enter the figures of AAA.
    const QVariantMap stock = HeatmapFigures::stockIn(QVariant::fromValue(sectorOf(entries)), "AAA");
    EXPECT_EQ(stock.value("brokers").toInt(), 8);
    const QVariantList buyers = stock.value("buyers").toList();
    ASSERT_EQ(buyers.size(), 5);
    EXPECT_EQ(buyers[0].toMap().value("brokerId").toString(), "7");
    EXPECT_EQ(buyers[4].toMap().value("brokerId").toString(), "3");
    const QVariantList sellers = stock.value("sellers").toList();
    ASSERT_EQ(sellers.size(), 1);
    EXPECT_DOUBLE_EQ(sellers[0].toMap().value("netUnits").toDouble(), -10);

    // The class name matters here: the free function brokerIn in the heatmap namespace returns a
    // BrokerAgg, while this one takes and returns QVariant data.
    const QVariantMap broker = HeatmapFigures::brokerIn(QVariant::fromValue(mixed), "1");
    const QVariantList rows = broker.value("rows").toList();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toMap().value("symbol").toString(), "AAA"); // 10,000 is larger than 7,000
    EXPECT_EQ(broker.value("stocks").toInt(), 2);
}

} // namespace
