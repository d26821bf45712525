/*
 * Drives a HomeSupplyDemandSource through market status changes, retries, limits and live ticks,
 * and checks what it shows and how often it asks its service. A scripted service is put into the
 * fixture's container before the source is attached, so the tests decide what each ask brings
 * back. Most steps deliver a summary or call the source, let pending work settle, and then read
 * the body, the rows or the call count. An "open" summary has to come first, since it sets off the
 * first load.
 */
#include "features/home/homesupplydemand.h"

#include "asynctesting.h"
#include "heldcalls.h"
#include "livemarkettesting.h"
#include "logcapture.h"
#include "market/models/marketsummary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// Answers with the lists it holds, or fails while `failing`, or waits for the
// test while `holding`; counts the asks.
class ScriptedSupplyDemand final : public SupplyDemandService {
public:
    int calls = 0;
    bool failing = false;
    bool holding = false;
    test::HeldCalls<SupplyDemandResponse> held;
    SupplyDemandResponse lists;

    // Not a coroutine itself: it counts the ask at once and hands on a task made elsewhere.
    // `holding` is tested first, so it wins over `failing`.
    QCoro::Task<SupplyDemandResponse> getSupplyDemand() override
    {
        ++calls;
        if (holding)
            return held.call();
        return answer();
    }

private:
    // The co_return makes this a coroutine, so the throw is stored in the task and reaches whoever
    // awaits it, not the caller of getSupplyDemand().
    QCoro::Task<SupplyDemandResponse> answer()
    {
        if (failing)
            throw std::runtime_error("Failed to load supply and demand");
        co_return lists;
    }
};

// The symbol is copied into a QString, so the pointer may come from a temporary that dies at the
// end of the caller's statement.
SupplyDemandItem item(const char *symbol, qint64 quantity)
{
    return SupplyDemandItem {QString::fromLatin1(symbol), QString(), quantity, 1};
}

MarketSummary summary(const char *status)
{
    MarketSummary value;
    value.marketStatus = QString::fromLatin1(status);
    return value;
}

class HomeSupplyDemandTest : public ::testing::Test {
protected:
    HomeSupplyDemandTest()
    {
        market.container.overrideWithValue<SupplyDemandService>(supplyDemandServiceProvider, service);
        source.attach(market.container);
    }

    QStringList shown(GadgetListModel *rows) const
    {
        QStringList symbols;
        for (int row = 0; row < rows->count(); ++row)
            symbols.append(rows->get(row).value<SupplyDemandItem>().symbol);
        return symbols;
    }

    // Members are destroyed in reverse order, so the source goes before the market whose container
    // it is attached to, and the log outlasts them all.
    test::LogCapture log;
    test::MarketPageFixture market;
    std::shared_ptr<ScriptedSupplyDemand> service = std::make_shared<ScriptedSupplyDemand>();
    HomeSupplyDemandSource source;
};

} // namespace

// What the panel shows as the market opens, answers, fails and closes; a
// closed market never asks for the lists.
TEST_F(HomeSupplyDemandTest, BodyFollowsTheMarketAndTheLists)
{
    // The steps share one source and build on each other; `calls` is the running total, so a
    // failed ask counts too and a step without an ask repeats the number before it.
    const struct {
        const char *step;
        std::function<void()> act;
        const char *body;
        int calls;
    } steps[] = {
        {"no summary yet", [] {}, "loading", 0},
        {"closed", [&] { market.summaries->deliver(summary("closed")); }, "closed", 0},
        {"pre-open is not open", [&] { market.summaries->deliver(summary("pre-open")); }, "closed", 0},
        {"open, both lists empty", [&] { market.summaries->deliver(summary("open")); }, "empty", 1},
        {"a failed reload",
            [&] {
                service->failing = true;
                source.retry();
            },
            "error", 2},
        {"a retry that answers",
            [&] {
                service->failing = false;
                service->lists.demandList = {item("NABIL", 100)};
                source.retry();
            },
            "table", 3},
        {"closing drops the lists", [&] { market.summaries->deliver(summary("closed")); }, "closed", 3},
    };
    for (const auto &step : steps) {
        step.act();
        test::settle(10ms);
        EXPECT_EQ(source.body(), QString::fromLatin1(step.body)) << step.step;
        EXPECT_EQ(service->calls, step.calls) << step.step;
    }
}

// Each side is cut to the limit (the dashboard's 10, more than the phone's
// five), in the service's order, with the largest quantity of what is shown.
TEST_F(HomeSupplyDemandTest, SidesAreCutToTheLimitInTheServicesOrder)
{
    // D0 to D11 get the quantities 100 to 111. The first ten end at D9 with 109, which is the
    // expected peak although LATE has 5000.
    for (int i = 0; i < 12; ++i)
        service->lists.demandList.append(item(QByteArray("D" + QByteArray::number(i)).constData(), 100 + i));
    service->lists.demandList.append(item("LATE", 5000));
    service->lists.supplyList = {item("S1", 10), item("S2", 40)};
    market.summaries->deliver(summary("open"));
    test::settle(10ms);
    ASSERT_EQ(source.body(), QStringLiteral("table"));
    const QStringList demand = shown(source.demand());
    // Stops the test here on a wrong size, as first() and last() need a list that is not empty.
    ASSERT_EQ(demand.size(), 10);
    EXPECT_EQ(demand.first(), QStringLiteral("D0"));
    EXPECT_EQ(demand.last(), QStringLiteral("D9"));
    EXPECT_DOUBLE_EQ(source.demandPeak(), 109) << "the 13th row is not shown and sets no scale";
    EXPECT_EQ(shown(source.supply()), (QStringList {"S1", "S2"})) << "not sorted";
    EXPECT_DOUBLE_EQ(source.supplyPeak(), 40);

    // Nothing settles after this call, so the new cut and its peak must be there at once: D0 to D2
    // leave 100 + 2 = 102.
    source.setLimit(3);
    EXPECT_EQ(shown(source.demand()), (QStringList {"D0", "D1", "D2"}));
    EXPECT_DOUBLE_EQ(source.demandPeak(), 102);
}

// A reload keeps the lists shown until its answer comes.
TEST_F(HomeSupplyDemandTest, AReloadKeepsTheListsUntilItsAnswer)
{
    service->lists.demandList = {item("NABIL", 100)};
    market.summaries->deliver(summary("open"));
    test::settle(10ms);
    ASSERT_EQ(source.body(), QStringLiteral("table"));
    service->holding = true;
    service->lists.demandList = {item("NICA", 200)};
    source.retry();
    test::settle(10ms);
    // Proves that the reload is really waiting; without an ask the old rows would stay as well and
    // the next checks would mean nothing.
    ASSERT_EQ(service->held.count(), 1);
    EXPECT_EQ(source.body(), QStringLiteral("table"));
    EXPECT_EQ(shown(source.demand()), QStringList {"NABIL"});
    service->held.answer(0, service->lists);
    test::settle(10ms);
    EXPECT_EQ(shown(source.demand()), QStringList {"NICA"});
}

// A live tick reloads only when the last answer is at least 45 seconds old.
TEST_F(HomeSupplyDemandTest, LiveTicksReloadOnlyStaleLists)
{
    market.summaries->deliver(summary("open"));
    test::settle(10ms);
    ASSERT_EQ(service->calls, 1);
    // `after` counts from the tick before. The first load ages 0, 30, 44 and then 45 seconds,
    // which brings call 2; that answer is 10 seconds old at the next tick and 60 at the last,
    // which brings call 3.
    const struct {
        std::chrono::seconds after;
        int calls;
    } ticks[] = {{0s, 1}, {30s, 1}, {14s, 1}, {1s, 2}, {10s, 2}, {50s, 3}};
    for (const auto &tick : ticks) {
        market.clock->advance(tick.after);
        source.liveRefresh();
        test::settle(10ms);
        EXPECT_EQ(service->calls, tick.calls) << "tick " << tick.after.count() << " s later";
    }
}
