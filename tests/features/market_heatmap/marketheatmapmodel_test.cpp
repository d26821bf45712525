/*
 * Follows a stock list from MarketHeatmapModel through HeatmapView to the painted image. show
 * hands the model its stocks, market summary and indices; the model derives groups, breadth and
 * subtitle under the current scope; the view lays the groups out for its own size, and
 * paintHeatmap draws that layout. A view needs both a model and a size before it has tiles.
 */
#include "features/market_heatmap/heatmappainter.h"
#include "features/market_heatmap/heatmapview.h"
#include "features/market_heatmap/marketheatmapmodel.h"
#include "heatmaptesting.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

using test::traded;

// Turnover falls by 1e6 per stock, down to 1e6 at the last, so the top n are the first n symbols.
// Changes repeat -2, -1, 0, 1, 2, which makes the breadth countable by hand; every third stock
// from S0 on is a bank.
QList<StockModel> market(int count)
{
    QList<StockModel> stocks;
    for (int i = 0; i < count; ++i) {
        stocks.append(traded(QStringLiteral("S%1").arg(i),
            i % 3 ? QStringLiteral("Hydro Power") : QStringLiteral("Commercial Banks"), 1e6 * (count - i),
            (i % 5) - 2));
    }
    return stocks;
}

MarketSummary summary(const QString &status, const QString &asOf)
{
    MarketSummary s;
    s.marketStatus = status;
    s.asOf = asOf;
    return s;
}

MarketIndexModel nepse(const QString &generatedTime)
{
    MarketIndexModel index;
    index.key = QStringLiteral("NEPSE");
    index.index = QStringLiteral("NEPSE Index");
    index.generatedTime = generatedTime;
    return index;
}

int tiles(const QList<HeatmapGroup> &groups)
{
    int n = 0;
    for (const HeatmapGroup &group : groups)
        n += int(group.tiles.size());
    return n;
}

} // namespace

TEST(MarketHeatmapModel, SubtitleFollowsTheListAndTheMarket)
{
    struct Case {
        bool loading;
        QList<StockModel> stocks;
        std::optional<MarketSummary> summary;
        QList<MarketIndexModel> indices;
        QString subtitle;
    };
    // "Loading..." needs an empty list: the second row is still loading but has stocks and is live
    // already. After that the market status decides, and a missing summary counts as closed. The
    // index's generatedTime goes before asOf and is rounded to the minute, 14:59:30 becoming 3:00
    // PM.
    const QList<Case> cases {
        {true, {}, std::nullopt, {}, QStringLiteral("Loading...")},
        {true, market(3), summary("open", {}), {}, QStringLiteral("Live · updates as trades happen")},
        {false, market(3), summary("open", {}), {}, QStringLiteral("Live · updates as trades happen")},
        {false, market(3), summary("closed", {}), {}, QStringLiteral("Last session")},
        {false, market(3), std::nullopt, {}, QStringLiteral("Last session")},
        {false, market(3), summary("closed", QStringLiteral("2025-01-05")), {},
            QStringLiteral("Last session · 2025-01-05")},
        {false, market(3), summary("closed", QStringLiteral("2025-01-05")),
            {nepse(QStringLiteral("2025-01-05 14:59:30"))}, QStringLiteral("Last session · Sun, Jan 5, 3:00 PM")},
    };
    for (const Case &c : cases) {
        MarketHeatmapModel model;
        model.show(c.loading, c.stocks, c.summary, c.indices);
        EXPECT_EQ(model.subtitle(), c.subtitle);
    }
}

TEST(MarketHeatmapModel, BeforeTheFirstListAndWithoutTrades_NoGroups)
{
    MarketHeatmapModel model;
    model.show(true, {}, std::nullopt, {});
    EXPECT_TRUE(model.loading());
    EXPECT_FALSE(model.hasGroups());

    QList<StockModel> untraded = market(4);
    for (StockModel &stock : untraded)
        stock.totalTradeValue = 0;
    // Having no groups has two meanings, a list still to come and a market without trades;
    // loading() tells them apart.
    model.show(false, untraded, summary("open", {}), {});
    EXPECT_FALSE(model.loading());
    EXPECT_FALSE(model.hasGroups()) << "no trades yet today";
}

TEST(MarketHeatmapModel, ScopeLimitsTheBoxesAndTheBreadth)
{
    MarketHeatmapModel model;
    model.show(false, market(250), std::nullopt, {});
    EXPECT_EQ(model.scopeLabels(), (QStringList {"All", "Top 10", "Top 20", "Top 50", "Top 100"}));
    EXPECT_EQ(model.scope(), HeatmapScope::top50) << "the page starts at the top 50";
    EXPECT_EQ(tiles(model.groups()), 50);

    model.setScopeIndex(0);
    EXPECT_EQ(tiles(model.groups()), 250);
    model.setScopeIndex(1);
    EXPECT_EQ(tiles(model.groups()), 10);
    // Breadth counts the boxes shown, not all 250 stocks: S3, S4, S8 and S9 rise, S0, S1, S5 and
    // S6 fall, S2 and S7 are flat.
    EXPECT_EQ(model.up() + model.down() + model.flat(), 10);
    // S0..S9: changes -2,-1,0,1,2 twice.
    EXPECT_EQ(model.up(), 4);
    EXPECT_EQ(model.down(), 4);
    EXPECT_EQ(model.flat(), 2);
    model.setScopeIndex(99);
    EXPECT_EQ(model.scope(), HeatmapScope::top100) << "an index past the end is clamped";
}

TEST(MarketHeatmapModel, TurnoverInTheMarketUnits)
{
    MarketHeatmapModel model;
    // 1.5e9 + 0.5e9 = 2e9 rupees, and a crore is 1e7, hence 200 Cr.
    model.show(false, {traded("A", "Finance", 1.5e9, 1), traded("B", "Finance", 0.5e9, 1)}, std::nullopt, {});
    EXPECT_EQ(model.turnoverText(), QStringLiteral("Rs 200.00 Cr"));
}

TEST(HeatmapView, LaysOutForItsSize_AndHitsBoxesOnly)
{
    // The model is declared before the view that points at it, so it is destroyed after the view.
    MarketHeatmapModel model;
    model.show(false, {traded("BIG", "Finance", 600, 1), traded("SMALL", "Finance", 400, -1)}, std::nullopt, {});
    HeatmapView view;
    view.setModel(&model);
    view.setSize(QSizeF(200, 100));
    ASSERT_EQ(view.tileCount(), 2);
    // One block 200 x 100 less 1.5 a side, a 15-pixel header, then the boxes.
    const QRectF big = view.heatmapLayout().tiles.at(0).rect;
    // This symbolAt answers a miss with an empty QString, where HeatmapLayout::symbolAt gives
    // nullopt.
    EXPECT_EQ(view.symbolAt(big.left(), big.top()), QStringLiteral("BIG"));
    EXPECT_EQ(view.symbolAt(big.right(), big.center().y()), QString()) << "the right edge and the gap are outside";
    EXPECT_EQ(view.symbolAt(big.center().x(), 5), QString()) << "the header strip opens nothing";

    model.setScopeIndex(1);
    // Both stocks are still within the top 10, so the count falls to 0 because of the width alone.
    view.setSize(QSizeF(0, 100));
    EXPECT_EQ(view.tileCount(), 0) << "no width, no boxes";
}

TEST(HeatmapBoxLabel, TextFitsTheBoxOrIsLeftOut)
{
    const HeatmapBoxLabel roomy
        = heatmapBoxLabel(QRectF(0, 0, 120, 80), QStringLiteral("NABIL"), QStringLiteral("+1.24%"));
    EXPECT_TRUE(roomy.showsSymbol);
    EXPECT_TRUE(roomy.showsChange);
    EXPECT_DOUBLE_EQ(roomy.symbolSize, 15) << "the size is bounded to 15";
    EXPECT_NEAR(roomy.changeSize, 0.78 * 15, 1e-9);

    const HeatmapBoxLabel flat
        = heatmapBoxLabel(QRectF(0, 0, 60, 14), QStringLiteral("NABIL"), QStringLiteral("+1.24%"));
    EXPECT_TRUE(flat.showsSymbol);
    EXPECT_FALSE(flat.showsChange) << "too low for two lines";

    const HeatmapBoxLabel narrow
        = heatmapBoxLabel(QRectF(0, 0, 30, 12), QStringLiteral("NABILPO"), QStringLiteral("+1.24%"));
    EXPECT_FALSE(narrow.showsSymbol) << "the symbol would need a font below 7.5 pixels";

    const HeatmapBoxLabel wide
        = heatmapBoxLabel(QRectF(0, 0, 44, 40), QStringLiteral("NABILPO"), QStringLiteral("+1.24%"));
    // Whether seven letters fit into 44 pixels depends on the machine's fonts, so the symbol may
    // be left out. If it is drawn, its size must lie from 7.5 up to, but not including, 8.5.
    if (wide.showsSymbol) {
        EXPECT_LT(wide.symbolSize, 8.5) << "scaled below the lower bound to fit the width";
        EXPECT_GE(wide.symbolSize, 7.5);
    }
}

TEST(HeatmapPainter, PaintsEveryBoxInItsColour)
{
    MarketHeatmapModel model;
    model.show(false, {traded("UP", "Finance", 500, 5), traded("DOWN", "Finance", 500, -5)}, std::nullopt, {});
    HeatmapView view;
    view.setModel(&model);
    view.setSize(QSizeF(200, 120));
    QImage image(200, 120, QImage::Format_ARGB32_Premultiplied);
    // Black is neither box colour, so a box left unpainted fails the comparison.
    image.fill(Qt::black);
    QPainter painter(&image);
    paintHeatmap(painter, view.heatmapLayout(), {Qt::gray, Qt::green, Qt::red});
    painter.end();
    for (const HeatmapLayout::Tile &tile : view.heatmapLayout().tiles) {
        // The corner is rounded to whole pixels and may land up to half a pixel outside the box,
        // so the sample is taken 3 pixels further in.
        const QPoint corner = tile.rect.topLeft().toPoint() + QPoint(3, 3);
        EXPECT_EQ(image.pixelColor(corner), HeatmapColors::forPercent(tile.tile.percent))
            << tile.tile.symbol.toStdString();
    }
}
