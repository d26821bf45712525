/*
 * Drives the market hub, which shares one SSE connection among many streams, each filtered by
 * event name. A scripted server sends the events, a fake clock controls the reconnect timers, and
 * listeners record what reaches each stream. The hub makes its client through a factory, so the
 * recorded addresses show how often a client was built, while the server's requests show how often
 * it connected. Network steps run asynchronously, so tests wait for a visible state before they
 * act or check.
 */
#include "core/network/sse/marketssehub.h"
#include "core/network/sse/sseproviders.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "logcapture.h"
#include "scriptedhttpserver.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace tessaron;
using test::ScriptedResponse;
using test::waitUntil;

namespace {

// Records what one stream of the hub saw.
struct Listener {
    // Connects in the constructor, so nothing sent after subscribing is missed. The handlers
    // capture this, so a listener has to stay where it was built.
    explicit Listener(std::unique_ptr<SseEventStream> s) : stream(std::move(s))
    {
        QObject::connect(stream.get(), &SseEventStream::eventReceived, [this](const SseEvent &e) { seen << e.data; });
        QObject::connect(stream.get(), &SseEventStream::ended, [this] { ++ends; });
    }
    std::unique_ptr<SseEventStream> stream;
    QStringList seen;
    int ends = 0;
};

class MarketSseHubTest : public ::testing::Test {
protected:
    MarketSseHubTest()
        : hub(server.baseUrl(), clock, [this](const QUrl &address) {
              addresses << address;
              return std::make_unique<SseClient>(address, clock);
          })
    {
    }

    // Lets the deferred clean-up of the client's connections run within the test.
    void TearDown() override
    {
        hub.dispose();
        test::settle(50ms);
    }

    // Order matters: the hub's constructor reads the server's address and its factory uses the
    // clock and the list, so these are declared before the hub and destroyed after it.
    test::ScriptedHttpServer server;
    test::FakeClock clock;
    test::LogCapture log;
    QList<QUrl> addresses;
    MarketSseHub hub;
};

} // namespace

TEST_F(MarketSseHubTest, EnsureStartedTwice_OpensOneConnection)
{
    server.enqueue("/sse/market", ScriptedResponse::stream());

    hub.ensureStarted();
    hub.ensureStarted();
    ASSERT_TRUE(waitUntil([&] { return server.openStreams() == 1; }));
    // The third call comes with the stream already open, a different state from the second, which
    // came while connecting.
    hub.ensureStarted();
    test::settle();

    EXPECT_EQ(addresses.size(), 1);
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(MarketSseHubTest, EventsOf_GivesOnlyEventsOfThatNameFromSubscriptionOn)
{
    server.enqueue("/sse/market", ScriptedResponse::stream({"event: live-indices\ndata: early\n\n"}));
    Listener indices(hub.eventsOf("live-indices"));
    hub.ensureStarted();
    // The early event must have been delivered before the next two streams subscribe, or the test
    // could not show that they get no past events.
    ASSERT_TRUE(waitUntil([&] { return indices.seen.size() == 1 && server.openStreams() == 1; }));

    Listener stocks(hub.eventsOf("live-stocks"));
    Listener summary(hub.eventsOf("market-summary"));
    // One push mixes all the cases. Names compare with case, so Live-Stocks does not reach
    // live-stocks, and the unnamed event reaches none of the three listeners.
    server.push("event: live-stocks\ndata: s1\n\n"
                "event: live-indices\ndata: i1\n\n"
                "event: Live-Stocks\ndata: other case\n\n"
                "data: unnamed\n\n"
                "event: live-stocks\ndata: s2\n\n");
    ASSERT_TRUE(waitUntil([&] { return stocks.seen.size() == 2; }));

    EXPECT_EQ(indices.seen, (QStringList {"early", "i1"}));
    EXPECT_EQ(stocks.seen, (QStringList {"s1", "s2"}));
    EXPECT_TRUE(summary.seen.isEmpty());
}

TEST_F(MarketSseHubTest, ReconnectBeforeStart_ConnectsToBasePlusMarketPath)
{
    server.enqueue("/sse/market", ScriptedResponse::stream({"event: market-status\ndata: open\n\n"}));
    Listener status(hub.eventsOf("market-status"));

    // No ensureStarted() came before: reconnect() alone has to create the client and connect.
    hub.reconnect();
    ASSERT_TRUE(waitUntil([&] { return status.seen.size() == 1; }));

    EXPECT_EQ(addresses, QList<QUrl> {QUrl(server.baseUrl().toString() + "/sse/market")});
    EXPECT_EQ(server.requests().value(0).path(), "/sse/market");
}

TEST_F(MarketSseHubTest, PauseThenReconnect_ClosesAndReopensTheConnection)
{
    // Queued once, this stream answers both connections of the test.
    server.enqueue("/sse/market", ScriptedResponse::stream());
    hub.pause(); // no client yet: nothing to do
    hub.ensureStarted();
    ASSERT_TRUE(waitUntil([&] { return server.openStreams() == 1; }));

    hub.pause();
    ASSERT_TRUE(waitUntil([&] { return server.openStreams() == 0; }));
    // A minute is longer than the longest back-off of 30 seconds, so a reconnect timer left behind
    // by pause() would fire here and show up as a second request.
    clock.advance(60s);
    test::settle();
    EXPECT_EQ(server.requests().size(), 1);

    hub.reconnect();
    ASSERT_TRUE(waitUntil([&] { return server.openStreams() == 1; }));
    EXPECT_EQ(server.requests().size(), 2);
    // One address with two requests means the same client was reused, not rebuilt.
    EXPECT_EQ(addresses.size(), 1);
}

TEST_F(MarketSseHubTest, Dispose_EndsEveryStreamAndTheConnection)
{
    server.enqueue("/sse/market", ScriptedResponse::stream());
    Listener stocks(hub.eventsOf("live-stocks"));
    Listener indices(hub.eventsOf("live-indices"));
    hub.ensureStarted();
    ASSERT_TRUE(waitUntil([&] { return server.openStreams() == 1; }));

    hub.dispose();
    ASSERT_TRUE(waitUntil([&] { return server.openStreams() == 0; }));
    server.push("event: live-stocks\ndata: late\n\n");
    // After dispose() both calls must do nothing; the request count below stays at one.
    hub.ensureStarted();
    hub.reconnect();
    // Subscribing to a disposed hub still gives a stream, one that has already ended, so callers
    // need no null check.
    Listener after(hub.eventsOf("live-stocks"));
    test::settle();

    EXPECT_EQ(stocks.ends, 1);
    EXPECT_EQ(indices.ends, 1);
    EXPECT_TRUE(after.stream->isEnded());
    EXPECT_TRUE(stocks.seen.isEmpty());
    EXPECT_EQ(hub.client(), nullptr);
    EXPECT_EQ(server.requests().size(), 1);
}

TEST(MarketSseHubProviderTest, HubUsesRestBaseAddress_AndIsReplacedWithTheRestClient)
{
    ProviderContainer container;
    auto clock = std::make_shared<test::FakeClock>();
    container.overrideWithValue<Clock>(clockProvider, clock);
    // The hub takes its address from the REST client, so replacing that client is enough to move
    // it. Nothing starts the hub here, so no connection to this port is tried.
    container.overrideProvider<RestClient>(tessaronApiClientProvider, [clock](Ref &) {
        RestClientOptions options;
        options.baseUrl = QUrl("http://127.0.0.1:9");
        return std::make_shared<RestClient>(options, *clock);
    });

    const auto hub = container.read(marketSseHubProvider);
    EXPECT_EQ(hub->streamAddress(), QUrl("http://127.0.0.1:9/sse/market"));
    EXPECT_EQ(container.read(marketSseHubProvider), hub);
    const auto stream = hub->eventsOf("live-stocks");

    // Dropping the REST client must also drop the hub built from it, ending the streams already
    // handed out. Otherwise listeners would stay on the old address.
    container.invalidate(tessaronApiClientProvider);

    EXPECT_TRUE(hub->isDisposed());
    EXPECT_TRUE(stream->isEnded());
    EXPECT_NE(container.read(marketSseHubProvider), hub);
}
