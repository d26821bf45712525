/*
 * Tests the chart card's view model: its value axis, its line colour, the live price it adds to
 * candles and its tooltips. Two tests bind a card to a real notifier over a fake service that
 * answers with a fixed line; one of them also feeds a quote through a provider container with fake
 * storage and streams. The other two call the card's free helper functions on plain values. A card
 * is handed raw pointers to the chart and the stock list, so both are declared before it and are
 * destroyed after it.
 */
#include "../../market/notifiers/stocknotifiertesting.h"
#include "core/storage/storageproviders.h"
#include "features/stock_detail/stockchart.h"
#include "features/stock_detail/stockchartcard.h"
#include "market/models/marketsummary.h"
#include "market/models/stockmodel.h"
#include "market/notifiers/stockproviders.h"
#include "market/repositories/marketsummarystream.h"

#include "asynctesting.h"
#include "logcapture.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace tessaron;

namespace {

// Sets the status alone. The two-argument test::summaryWith used further down is a separate
// function that takes a label as well.
MarketSummary summaryWith(const char *status)
{
    MarketSummary summary;
    summary.marketStatus = QLatin1String(status);
    return summary;
}

// Leaves the other fields at their defaults, so the quote's day range has to be set by the test
// that needs it.
StockModel stockWith(const char *symbol, double ltp)
{
    StockModel stock;
    stock.symbol = QLatin1String(symbol);
    stock.ltp = ltp;
    return stock;
}

// One day's line sampled every few minutes.
class SessionLine final : public StockChartService {
public:
    // Ignores symbol and period and never waits for anything. The prices run from 509.8 to 515.1,
    // and the last, 511.2, is below the first, 512.4, so by its ends the line counts as falling.
    QCoro::Task<StockChartDataResponse> getStockPriceGraph(QString, QString) override
    {
        co_return StockChartDataResponse {{QPointF(0, 512.4), QPointF(1, 515.1), QPointF(2, 509.8), QPointF(3, 511.2)},
            {QStringLiteral("11:00 AM"), QStringLiteral("11:05 AM"), QStringLiteral("11:10 AM"),
                QStringLiteral("11:15 AM")}};
    }
};

} // namespace

// The value axis spans the line's own prices, also on the one-day period
// while the quote's day traded lower and higher than any point sampled.
TEST(StockChartCard, TheValueAxisSpansTheLinesOwnPrices)
{
    test::LogCapture log;
    auto repository = std::make_shared<test::FakeStockRepository>();
    auto summaries = std::make_shared<MarketSummaryStream>();
    ProviderContainer container;
    // The overrides come before the subscription, so that the stock provider is built on the
    // fakes.
    container.overrideWithValue<StockRepository>(stockRepositoryProvider, repository);
    container.overrideWithValue(marketSummaryStreamProvider, summaries);
    container.overrideWithValue<BoxStore>(boxStoreProvider, std::make_shared<test::MemoryBoxStore>());
    auto list = container.subscribe(stockProvider);
    // The market is opened first and the quote published after it, with a short wait following
    // each step for the updates to arrive.
    summaries->deliver(test::summaryWith("open", QStringLiteral("Mon, Jan 6")));
    test::settle(20ms);
    StockModel quote = stockWith("NABIL", 511.2);
    // The quote's range, 480 to 540, is far wider than the line's. If it fed the axis, the lower
    // bound could not stay at 507 nor the upper one at 517.
    quote.lowPrice = 480;
    quote.highPrice = 540;
    repository->stocks.publish({quote});
    test::settle(20ms);

    SessionLine service;
    StockChartNotifier line(QStringLiteral("NABIL"), service);
    test::settle(20ms);
    // The notifier loads on construction, so the line has to be there by now; without it the
    // bounds below would say nothing about these prices.
    ASSERT_TRUE(line.hasData());

    StockChartCardModel card;
    card.setSymbol(QStringLiteral("NABIL"));
    card.setStocks(list.get());
    card.setChart(&line);
    EXPECT_EQ(card.timeframeText(), QStringLiteral("1D"));
    // Range 5.3: interval 2; floor(509.8 - 2) and ceil(515.1 + 1).
    EXPECT_DOUBLE_EQ(card.interval(), 2);
    EXPECT_DOUBLE_EQ(card.minY(), 507);
    EXPECT_DOUBLE_EQ(card.maxY(), 517);
}

// The one-day line takes its colour from the page's stock's change, also
// for a stock the live list does not hold; other periods compare the ends.
TEST(StockChartCard, TheOneDayLineIsColouredByThePagesChange)
{
    test::LogCapture log;
    SessionLine service;
    StockChartNotifier line(QStringLiteral("NABIL"), service);
    test::settle(20ms);
    ASSERT_TRUE(line.hasData());

    StockChartCardModel card;
    // No stock list is set on this card, so the change can come only from setStockChange.
    card.setSymbol(QStringLiteral("NABIL"));
    card.setChart(&line);
    // An invalid QVariant means no change is known, and the line's ends decide: 511.2 against
    // 512.4 is a loss. A valid 0.0 is a known change and gives "info", so the two must not be
    // treated alike. The 2.5 row is a gain although the line itself falls.
    const struct {
        QVariant change;
        const char *tone;
    } cases[] = {
        {QVariant(), "loss"}, // no stock yet: the last point lies below the first
        {2.5, "gain"},
        {-1.0, "loss"},
        {0.0, "info"},
    };
    for (const auto &c : cases) {
        card.setStockChange(c.change);
        EXPECT_EQ(card.tone(), QLatin1String(c.tone)) << c.change.toString().toStdString();
    }
}

TEST(StockChartCard, LiveTicks_OnlyInCandleStyle_WhileOpen_ForAPositivePrice)
{
    // NABIL is listed twice with different prices, so the expected 512.5 shows that the first
    // match wins.
    const QList<StockModel> stocks {stockWith("ADBL", 300), stockWith("NABIL", 512.5), stockWith("NABIL", 600)};
    // The first row meets all the conditions and each later row breaks just one of them, so a
    // failing row points to the condition at fault. No tick is an empty optional, never a price of
    // 0.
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
    // The label stands on its own line above the price, which is rounded to two decimals: 512.456
    // becomes 512.46.
    EXPECT_EQ(stockchartcard::tooltipText(labels, 1, 512.456), QStringLiteral("11:05 AM\nRs 512.46"));
    // An index past the end, here 2 with two labels, or a negative one drops the label line and
    // keeps the price.
    EXPECT_EQ(stockchartcard::tooltipText(labels, 2, 3), QStringLiteral("Rs 3.00"));
    EXPECT_EQ(stockchartcard::tooltipText(labels, -1, 3), QStringLiteral("Rs 3.00"));
    // Digits are grouped the Indian way, the last three together and then in pairs: 1,23,456.50.
    EXPECT_EQ(stockchartcard::tooltipText(labels, -1, 123456.5), QStringLiteral("Rs 1,23,456.50")) << "grouped";
}
