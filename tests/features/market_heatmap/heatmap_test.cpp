/*
 * Pins down the heatmap's building blocks with worked numbers. MarketHeatmap::build filters stocks
 * and groups them by sector, squarify turns weights into rectangles, HeatmapLayout nests tiles in
 * sector blocks and answers hit tests, and HeatmapColors and heatmapPercentText give a change its
 * look. HeatmapScope supplies the limit that build applies, and HeatmapBreadth counts what is left
 * after it.
 */
#include "features/market_heatmap/heatmap.h"
#include "heatmaptesting.h"
#include "market/models/stockmodel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tessaron;

namespace {

using test::traded;

// Compares with a tolerance, since the coordinates come out of divisions and need not be exact.
void expectRect(const QRectF &actual, const QRectF &expected, const char *what)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << what;
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9) << what;
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9) << what;
}

} // namespace

TEST(Squarify, WorkedCase_TwoSixesMakeTheFirstColumn)
{
    // The weights add up to 24, the area of 6 x 4, so each weight is its own area. Boxes stack
    // along the shorter side of 4: one 6 alone is 1.5 x 4 with a ratio of 2.67, two of them are 3
    // x 2 with 1.5, and with the 4 added that one would be 4 x 1.
    const QList<QRectF> rects = squarify({6, 6, 4, 3, 2, 2, 1}, QRectF(0, 0, 6, 4));
    ASSERT_EQ(rects.size(), 7);
    expectRect(rects[0], QRectF(0, 0, 3, 2), "first 6");
    expectRect(rects[1], QRectF(0, 2, 3, 2), "second 6: a column 3 wide (adding the 4 would raise the ratio to 4)");
    double area = 0;
    for (const QRectF &rect : rects) {
        EXPECT_GE(rect.left(), -1e-9);
        EXPECT_LE(rect.right(), 6 + 1e-9);
        EXPECT_GE(rect.top(), -1e-9);
        EXPECT_LE(rect.bottom(), 4 + 1e-9);
        area += rect.width() * rect.height();
    }
    EXPECT_NEAR(area, 24, 1e-9) << "the rectangles tile the area";
    EXPECT_NEAR(rects[2].width() * rects[2].height(), 4, 1e-9);
    EXPECT_NEAR(rects[6].width() * rects[6].height(), 1, 1e-9);
}

TEST(Squarify, ZeroAndNegativeWeightsStayEmpty_TiesJoinTheRow)
{
    // Only the positive weights share the area, 50 for each 5. Along a side of 10 one box is 5 x
    // 10 and two are 10 x 5, a ratio of 2 both times, so the tie rule decides between columns and
    // halves. Skipped weights still get an entry, which keeps rects[i] matched to weight i.
    const QList<QRectF> rects = squarify({5, 0, -2, 5}, QRectF(0, 0, 10, 10));
    expectRect(rects[0], QRectF(0, 0, 10, 5), "the top half");
    expectRect(rects[1], QRectF(0, 0, 0, 0), "weight 0");
    expectRect(rects[2], QRectF(0, 0, 0, 0), "a negative weight");
    expectRect(rects[3], QRectF(0, 5, 10, 5), "the bottom half: equal worst ratios add it to the row");

    // A total of 0, or an area of 0, must give empty boxes and not a division by zero.
    for (const QRectF &rect : squarify({0, 0}, QRectF(0, 0, 10, 10)))
        expectRect(rect, QRectF(0, 0, 0, 0), "all weights 0");
    for (const QRectF &rect : squarify({3, 1}, QRectF(0, 0, 0, 10)))
        expectRect(rect, QRectF(0, 0, 0, 0), "no width");
    EXPECT_TRUE(squarify({}, QRectF(0, 0, 10, 10)).isEmpty());
}

TEST(HeatmapLayout, HitTest_LeftAndTopEdgesIn_RightAndBottomOut_GapsAndHeadersMiss)
{
    const QList<HeatmapGroup> groups {{QStringLiteral("Banks"),
        {{QStringLiteral("AAA"), 1, 50, QStringLiteral("Banks")},
            {QStringLiteral("BBB"), -1, 50, QStringLiteral("Banks")}}}};
    const HeatmapLayout layout = HeatmapLayout::of(groups, QRectF(0, 0, 203, 118));
    ASSERT_EQ(layout.groups.size(), 1);
    const HeatmapLayout::Group &block = layout.groups[0];
    expectRect(block.rect, QRectF(1.5, 1.5, 200, 115), "the block shrunk by 1.5");
    expectRect(block.label, QRectF(1.5, 1.5, 200, 15), "a header strip: taller than 45, wider than 56");
    ASSERT_EQ(layout.tiles.size(), 2);
    // Tiles share the area below the strip: 200 x 100, split into two 100-wide columns, each shrunk by 0.5.
    const QRectF first = layout.tiles[0].rect;
    expectRect(first, QRectF(2.0, 17.0, 99, 99), "first box");
    EXPECT_EQ(layout.symbolAt(first.topLeft()), QStringLiteral("AAA")) << "left and top edges are inside";
    EXPECT_EQ(layout.symbolAt(QPointF(first.right(), first.center().y())), std::nullopt) << "the right edge is outside";
    EXPECT_EQ(layout.symbolAt(QPointF(first.center().x(), first.bottom())), std::nullopt) << "the bottom edge too";
    // QRectF::right() is x + width, here 101, and the next box starts at 102, so 101.5 belongs to
    // neither.
    EXPECT_EQ(layout.symbolAt(QPointF(first.right() + 0.5, 50)), std::nullopt) << "the 1-pixel gap";
    EXPECT_EQ(layout.symbolAt(QPointF(102.0, 50)), QStringLiteral("BBB"));
    EXPECT_EQ(layout.symbolAt(QPointF(50, 10)), std::nullopt) << "the header strip";
    EXPECT_EQ(layout.symbolAt(QPointF(0.5, 50)), std::nullopt) << "the gap around the block";

    // The same 1.5 a side comes off; height 40 and width 50 both miss the header limits of 45 and
    // 56.
    const HeatmapLayout small = HeatmapLayout::of(groups, QRectF(0, 0, 53, 43));
    ASSERT_EQ(small.groups.size(), 1);
    EXPECT_TRUE(small.groups[0].label.isEmpty()) << "a 50 x 40 block has no header";
}

TEST(MarketHeatmap, OrdinaryShares_SectorLabels_AndGroupsByTurnover)
{
    // Each stock is excluded through a different field or word: the debenture and the promoter
    // share by company name, the fund by sector, the bond by security name when the company name
    // is empty. The capitals in DEBENTURE and FUND must not let a stock through.
    StockModel debenture = traded(QStringLiteral("D"), QStringLiteral("Others"), 10);
    debenture.companyName = QStringLiteral("10% NIC Asia DEBENTURE 2085");
    StockModel fund = traded(QStringLiteral("F"), QStringLiteral("Mutual FUND"), 10);
    StockModel promoter = traded(QStringLiteral("P"), QStringLiteral("Finance"), 10);
    promoter.companyName = QStringLiteral("Some Bank Promoter Share");
    StockModel bond = traded(QStringLiteral("B"), QStringLiteral("Others"), 10);
    bond.companyName = QString();
    bond.securityName = QStringLiteral("Government Bond");
    for (const StockModel &excluded : {debenture, fund, promoter, bond})
        EXPECT_FALSE(MarketHeatmap::isOrdinaryShare(excluded)) << excluded.symbol.toStdString();
    EXPECT_TRUE(MarketHeatmap::isOrdinaryShare(traded(QStringLiteral("NABIL"), QStringLiteral("Commercial Banks"), 1)));

    EXPECT_EQ(MarketHeatmap::sectorLabel(QStringLiteral("  HYDRO Power ")), QStringLiteral("Hydropower"));
    EXPECT_EQ(
        MarketHeatmap::sectorLabel(QStringLiteral(" Corporate Debenture ")), QStringLiteral("Corporate Debenture"));
    EXPECT_EQ(MarketHeatmap::sectorLabel(QString()), QStringLiteral("Others"));

    StockModel untraded = traded(QStringLiteral("U"), QStringLiteral("Finance"), 0);
    StockModel noPrice = traded(QStringLiteral("Z"), QStringLiteral("Finance"), 50);
    noPrice.ltp = 0;
    const QList<StockModel> stocks {traded(QStringLiteral("H1"), QStringLiteral("Hydro Power"), 30),
        traded(QStringLiteral("B1"), QStringLiteral("Commercial Banks"), 100, 2),
        traded(QStringLiteral("H2"), QStringLiteral("Hydro Power"), 80, -1), untraded, noPrice, debenture};
    // The untraded stock, the one without a price and the debenture drop out, which leaves H2 with
    // 80 and H1 with 30 in Hydropower and B1 with 100 in Banks.
    const QList<HeatmapGroup> groups = MarketHeatmap::build(stocks);
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].sector, QStringLiteral("Hydropower")) << "110 of turnover before 100";
    EXPECT_EQ(groups[0].tiles[0].symbol, QStringLiteral("H2"));
    // A sector's change is weighted by turnover: (-80 + 30) / 110 is about -0.45 %, where a plain
    // mean would give 0.
    EXPECT_NEAR(groups[0].percent(), (80 * -1 + 30 * 1) / 110.0, 1e-12);
    // The limit picks stocks before they are grouped. B1 is the largest single stock, so Banks
    // remains although Hydropower has the larger sum.
    const QList<HeatmapGroup> top = MarketHeatmap::build(stocks, 1);
    ASSERT_EQ(top.size(), 1);
    EXPECT_EQ(top[0].tiles[0].symbol, QStringLiteral("B1"));

    const HeatmapBreadth breadth = HeatmapBreadth::of(groups);
    EXPECT_EQ(breadth, (HeatmapBreadth {2, 1, 0, 210}));
    EXPECT_EQ(HeatmapBreadth::of({}), HeatmapBreadth {});
}

TEST(HeatmapColors, GreyAtZero_ThirtyPercentAtTheSmallestChange_FullFromThree)
{
    const QColor grey = QColor::fromRgba(HeatmapColors::grey);
    EXPECT_EQ(HeatmapColors::forPercent(0.004), grey) << "rounds to 0.00";
    EXPECT_NE(HeatmapColors::forPercent(0.005), grey) << "rounds to 0.01";
    // Strength starts at 0.3 and reaches 1 at 3 %: for 1.5 % it is 0.3 + 0.7 x 0.5 = 0.65, the
    // share used for red below. Beyond 3 it is capped.
    EXPECT_EQ(HeatmapColors::forPercent(3), HeatmapColors::forPercent(7));
    EXPECT_EQ(HeatmapColors::forPercent(3), QColor::fromRgba(HeatmapColors::green));
    EXPECT_EQ(HeatmapColors::forPercent(std::numeric_limits<double>::quiet_NaN()), grey);
    // 65 % of the way from grey (75, 85, 99) to red (220, 38, 38).
    EXPECT_EQ(HeatmapColors::forPercent(-1.5), QColor(169, 54, 59));
    EXPECT_EQ(heatmapPercentText(1.235), QStringLiteral("+1.24%"));
    EXPECT_EQ(heatmapPercentText(-0.004), QStringLiteral("0.00%"));
    EXPECT_EQ(heatmapPercentText(-0.5), QStringLiteral("-0.50%"));
}

TEST(HeatmapScope, LabelsAndLimits_AndTheLimitCutsTheBreadth)
{
    QStringList labels;
    for (const HeatmapScope scope : heatmapScopes())
        labels.append(heatmapScopeLabel(scope));
    EXPECT_EQ(labels, (QStringList {"All", "Top 10", "Top 20", "Top 50", "Top 100"}));

    QList<StockModel> stocks;
    // Turnover grows with i, so the top ten are S240 to S249, five up and five down. No stock is
    // flat, which lets up plus down stand for the number of tiles.
    for (int i = 0; i < 250; ++i)
        stocks.append(traded(QStringLiteral("S%1").arg(i), QStringLiteral("Finance"), 1000 + i, i % 2 ? 1 : -1));
    const auto tilesIn = [](const QList<HeatmapGroup> &groups) {
        int tiles = 0;
        for (const HeatmapGroup &group : groups)
            tiles += int(group.tiles.size());
        return tiles;
    };
    EXPECT_EQ(tilesIn(MarketHeatmap::build(stocks, heatmapScopeLimit(HeatmapScope::all))), 250);
    const QList<HeatmapGroup> top10 = MarketHeatmap::build(stocks, heatmapScopeLimit(HeatmapScope::top10));
    EXPECT_EQ(tilesIn(top10), 10);
    EXPECT_EQ(HeatmapBreadth::of(top10).up + HeatmapBreadth::of(top10).down, 10);
}
