/*
 * Tests the home page's treemap item directly, without a QML scene. One test hands it groups, asks
 * for tiles by position and paints it into an image, with NaN and infinite changes among the
 * figures. The other connects it to the stock provider of a test container, publishes growing
 * lists and counts layouts while the item is hidden and after it is shown.
 */
#include "features/desk_market/hometreemap.h"
#include "market/notifiers/stockproviders.h"

#include "../home/livemarkettesting.h"
#include "asynctesting.h"
#include "logcapture.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

using namespace tessaron;

namespace {

// The given change goes to the twelve banks only; HDL keeps 2.5, so a bad figure always sits
// beside a good one. Bank turnovers fall as 1e8, 5e7, 3.3e7 and so on, which gives tiles of
// different sizes.
QList<HeatmapGroup> market(double percent)
{
    HeatmapGroup banks {QStringLiteral("Commercial Banks"), {}};
    for (int i = 0; i < 12; ++i)
        banks.tiles.append({QStringLiteral("B%1").arg(i), percent, 1e8 / (i + 1), banks.sector});
    HeatmapGroup hydro {
        QStringLiteral("Hydro Power"), {{QStringLiteral("HDL"), 2.5, 3e8, QStringLiteral("Hydro Power")}}};
    return {hydro, banks};
}

} // namespace

// The panel's picture is one canvas: hits follow the layout of the item's
// size, and a smaller layout drops a hovered tile that is gone.
TEST(HomeTreemapTest, HitsFollowTheSizeAndBadFiguresStillPaint)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double percent : {1.0, nan, inf, -inf}) {
        HomeTreemap treemap;
        treemap.setSize(QSizeF(600, 300));
        treemap.setGroups(market(percent));
        ASSERT_EQ(treemap.tileCount(), 13) << percent;
        const QRectF first = treemap.layout().tiles.at(0).rect;
        EXPECT_EQ(treemap.symbolAt(first.center().x(), first.center().y()), QStringLiteral("HDL")) << percent;
        EXPECT_EQ(treemap.symbolAt(-5, -5), QString());

        QImage image(600, 300, QImage::Format_ARGB32_Premultiplied);
        // Starting from full transparency means that a non-zero pixel can only come from paint().
        image.fill(Qt::transparent);
        QPainter painter(&image);
        treemap.paint(&painter); // no cast of a non-finite figure on the way
        // The painter has to finish before the image's pixels are read.
        painter.end();
        EXPECT_NE(image.pixel(first.center().toPoint()), 0u) << percent;
    }
    HomeTreemap empty;
    empty.setSize(QSizeF(600, 300));
    empty.setGroups({});
    EXPECT_EQ(empty.tileCount(), 0);
}

// Not shown (scrolled away, or under another page), the map leaves the live
// list be; shown again, it lays out the newest list at once.
TEST(HomeTreemapTest, AHiddenMapCatchesUpWhenShown)
{
    test::LogCapture log;
    test::MarketPageFixture market;
    market.summaries->deliver(test::summaryWith("open", std::nullopt));
    ProviderSubscription<StockNotifier> stocks = market.container.subscribe(stockProvider);
    // Publishes a list of that many stocks and gives it 20 ms to reach the map. The trade value
    // grows with the index and is never zero, so every stock has an area and the tile count equals
    // the stock count.
    const auto tick = [&](int count) {
        QList<StockModel> list;
        for (int i = 0; i < count; ++i) {
            StockModel stock = test::MarketPageFixture::stock(QStringLiteral("S%1").arg(i), 100, 98, 2);
            stock.totalTradeValue = 1e6 * (i + 1);
            stock.sectorName = QStringLiteral("Hydro Power");
            list.append(stock);
        }
        market.repository->stocks.publish(list);
        test::settle(std::chrono::milliseconds(20));
    };
    HomeTreemap treemap;
    treemap.setSize(QSizeF(600, 300));
    treemap.setStocks(stocks.get());
    tick(2);
    ASSERT_EQ(treemap.tileCount(), 2);

    // Created after the first tick, so the layout of the two stocks is not counted.
    QSignalSpy layouts(&treemap, &HomeTreemap::layoutChanged);
    treemap.setVisible(false);
    tick(3);
    tick(4);
    EXPECT_EQ(layouts.count(), 0);
    EXPECT_EQ(treemap.tileCount(), 2);

    treemap.setVisible(true);
    // Two lists arrived while hidden, yet one layout follows, and it holds the four stocks of the
    // newest. Nothing settles in between, so the catching up has to happen inside setVisible().
    EXPECT_EQ(layouts.count(), 1);
    EXPECT_EQ(treemap.tileCount(), 4);
    tick(5);
    EXPECT_EQ(treemap.tileCount(), 5) << "shown, it follows every tick";
}
