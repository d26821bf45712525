#include "features/stock_detail/stockchartcard.h"
#include "market/models/marketsummary.h"
#include "market/models/stockmodel.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

MarketSummary summaryWith(const char *status)
{
    MarketSummary summary;
    summary.marketStatus = QLatin1String(status);
    return summary;
}

StockModel stockWith(const char *symbol, double ltp)
{
    StockModel stock;
    stock.symbol = QLatin1String(symbol);
    stock.ltp = ltp;
    return stock;
}

} // namespace

TEST(StockChartCard, LiveTicks_OnlyInCandleStyle_WhileOpen_ForAPositivePrice)
{
    const QList<StockModel> stocks {stockWith("ADBL", 300), stockWith("NABIL", 512.5), stockWith("NABIL", 600)};
    const struct {
        const char *name;
        bool candle;
        std::optional<MarketSummary> summary;
        QList<StockModel> stocks;
        std::optional<double> price;
    } cases[] = {
        {"open, candle style: the first stock of the symbol", true, summaryWith("open"), stocks, 512.5},
        {"line style adds no tick", false, summaryWith("open"), stocks, std::nullopt},
        {"closed market adds no tick", true, summaryWith("closed"), stocks, std::nullopt},
        {"pre-open adds no tick", true, summaryWith("preopen"), stocks, std::nullopt},
        {"no summary yet adds no tick", true, std::nullopt, stocks, std::nullopt},
        {"no such symbol", true, summaryWith("open"), {stockWith("ADBL", 300)}, std::nullopt},
        {"a zero price", true, summaryWith("open"), {stockWith("NABIL", 0)}, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(stockchartcard::liveTickPrice(c.candle, c.summary, c.stocks, QStringLiteral("NABIL")), c.price);
    }
}

TEST(StockChartCard, PeriodsMapToCandleTimeframes_TooltipsCarryTheLabel)
{
    const struct {
        StockChartTimeframe timeframe;
        const char *candle;
    } periods[] = {{StockChartTimeframe::d1, "1D"}, {StockChartTimeframe::w1, "1W"}, {StockChartTimeframe::m1, "1M"},
        {StockChartTimeframe::m6, "6M"}, {StockChartTimeframe::y1, "1Y"}};
    for (const auto &p : periods)
        EXPECT_EQ(stockchartcard::candleTimeframeLabel(p.timeframe), QLatin1String(p.candle));

    const QStringList labels {QStringLiteral("11:00 AM"), QStringLiteral("11:05 AM")};
    EXPECT_EQ(stockchartcard::tooltipText(labels, 1, 512.456), QStringLiteral("11:05 AM\nRs 512.46"));
    EXPECT_EQ(stockchartcard::tooltipText(labels, 2, 3), QStringLiteral("Rs 3.00"));
    EXPECT_EQ(stockchartcard::tooltipText(labels, -1, 3), QStringLiteral("Rs 3.00"));
    EXPECT_EQ(stockchartcard::tooltipText(labels, -1, 123456.5), QStringLiteral("Rs 1,23,456.50")) << "grouped";
}
