/*
 * Runs smcCandleProvider in a container with a fake clock, so that three minutes pass without
 * waiting. Two tests swap the repository for one whose calls stay open until the test answers or
 * fails them, which lets them look at the notifier while it loads. The last test leaves the
 * repository in place and swaps the REST client beneath it, to read the request that reaches a
 * local server.
 */
#include "features/smc/smccandles.h"

#include "asynctesting.h"
#include "core/network/rest/restclient.h"
#include "core/network/rest/restproviders.h"
#include "fakeclock.h"
#include "heldcalls.h"
#include "scriptedhttpserver.h"
#include "smctesting.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

class HeldPrices : public PriceChartRepository {
public:
    // This is no coroutine itself: it notes the arguments and hands back the held task, so a
    // request is in the list as soon as it is made. An absent start leaves its field empty and an
    // absent limit reads -1, as in NABIL|1D||90.
    QCoro::Task<OhlcSeries> fetchSeries(
        QString symbol, QString timeframe, std::optional<QDateTime> from, std::optional<int> limit) override
    {
        asked << symbol + QLatin1Char('|') + timeframe + QLatin1Char('|') + (from ? QStringLiteral("from") : QString())
                + QLatin1Char('|') + QString::number(limit.value_or(-1));
        return series.call();
    }
    test::HeldCalls<OhlcSeries> series;
    QStringList asked;
};

OhlcSeries barsWithOneIncomplete()
{
    OhlcSeries series;
    series.points
        = {{QDate(2026, 3, 1), 1, 2, 0.5, 1.5, 10, false}, {QDate(2026, 3, 2), 1, 2, 0.5, std::nullopt, 10, false}};
    return series;
}

TEST(SmcCandleProvider, ASymbolsNinetyDailyBars_AreKeptThreeMinutes_ThenDroppedOnceUnwatched)
{
    auto prices = std::make_shared<HeldPrices>();
    auto clock = std::make_shared<test::FakeClock>();
    ProviderContainer container;
    container.overrideWithValue<PriceChartRepository>(priceChartRepositoryProvider, prices);
    container.overrideWithValue<Clock>(clockProvider, clock);

    // Compared by address only, so it may outlive the notifier it points to.
    SmcCandlesNotifier *first = nullptr;
    {
        // The stray space and lower case are cleaned before the lookup, which is why " nabil" and
        // "NABIL" lead to one notifier below.
        auto use = container.subscribe(smcCandleProvider(QStringLiteral(" nabil")));
        first = use.get();
        EXPECT_TRUE(use->loading());
        EXPECT_EQ(prices->asked, QStringList {"NABIL|1D||90"}) << "the last 90 daily bars, no start day";
        prices->series.answer(0, barsWithOneIncomplete());
        EXPECT_EQ(use->candleCount(), 1) << "a bar without its close is no candle";
    }
    // The subscription ended with the scope above. Disposals are queued, so they must be flushed
    // before the test can tell whether the notifier was kept.
    container.flushDisposals();

    clock->advance(179s);
    {
        auto again = container.subscribe(smcCandleProvider(QStringLiteral("NABIL")));
        EXPECT_EQ(again.get(), first) << "the sheet closed and reopened: nothing loads again";
        EXPECT_FALSE(again->loading());
    }
    container.flushDisposals();
    // 179 + 1 makes the full three minutes. The chart was last watched only a second ago, so
    // reopening it does not start the time again.
    clock->advance(1s);
    container.flushDisposals();
    auto later = container.subscribe(smcCandleProvider(QStringLiteral("NABIL")));
    EXPECT_EQ(prices->asked.size(), 2) << "unwatched after three minutes, it loads anew";
    EXPECT_TRUE(later->loading());
}

TEST(SmcCandleProvider, AFailedRequest_IsTheNotifiersError)
{
    auto prices = std::make_shared<HeldPrices>();
    ProviderContainer container;
    container.overrideWithValue<PriceChartRepository>(priceChartRepositoryProvider, prices);
    container.overrideWithValue<Clock>(clockProvider, std::make_shared<test::FakeClock>());
    auto use = container.subscribe(smcCandleProvider(QStringLiteral("HBL")));
    // Fails the first held call, index 0. The exception's text must reach the notifier unchanged,
    // with no candles beside it.
    prices->series.fail(0, SmcException(QStringLiteral("Chart data is not available for this stock.")));
    EXPECT_EQ(use->error(), "Chart data is not available for this stock.");
    EXPECT_EQ(use->candleCount(), 0);
}

TEST(SmcCandleProvider, ASymbolReachesOnlyItsOwnChart)
{
    test::ScriptedHttpServer server;
    server.setFallback(test::ScriptedResponse::json(200, R"({"symbol":"A/B","data":[]})"));
    auto clock = std::make_shared<test::FakeClock>();
    ProviderContainer container;
    // Only the client and the clock are replaced, so the path is built by the real repository.
    container.overrideWithValue<RestClient>(
        tessaronApiClientProvider, std::make_shared<RestClient>(RestClientOptions {server.baseUrl()}, *clock));
    container.overrideWithValue<Clock>(clockProvider, clock);
    auto use = container.subscribe(smcCandleProvider(QStringLiteral("a/b?x#")));
    // Real network traffic needs the event loop, so the test waits for loading to end. It does not
    // matter what the notifier made of the empty reply.
    ASSERT_TRUE(test::waitUntil([&] { return !use->loading(); }));
    ASSERT_EQ(server.requests().size(), 1);
    // The symbol is in upper case before it is encoded: / becomes %2F, ? becomes %3F and # becomes
    // %23. Left bare, the last two would start a query and a fragment.
    EXPECT_EQ(server.requests().at(0).target, "/api/stocks/A%2FB%3FX%23/chart?timeframe=1D&limit=90")
        << "a symbol's slash, question mark or hash stays inside one path segment";
}

} // namespace
