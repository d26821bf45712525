/*
 * Checks how the broker dominance repository turns HTTP replies into rows, flows or failure
 * sentences, and how the stock flow provider loads and keeps a flow. The repository tests queue
 * replies on a scripted server and go through a real RestClient, so both the query sent and the
 * body read are covered. The provider tests put held repositories and a fake clock into a
 * container instead: the house list is answered first, its names go along with the flow request,
 * and the flow's reply then ends the loading.
 */
#include "features/broker_dominance/brokerdominancerepository.h"

#include "asynctesting.h"
#include "core/base/clock.h"
#include "core/network/rest/restclient.h"
#include "fakeclock.h"
#include "heldcalls.h"
#include "logcapture.h"
#include "scriptedhttpserver.h"

#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

const QByteArray dominancePath = "/api/broker-dominance";
const QByteArray accPath = "/api/broker-analysis/accumulation";
const QByteArray distPath = "/api/broker-analysis/distribution";

// The order of the members matters: the client takes the server's address and the clock, and the
// repository takes the client, so each must be built before the next and outlive it.
struct DominanceServer {
    test::ScriptedHttpServer server;
    test::FakeClock clock;
    RestClient client {{server.baseUrl()}, clock};
    BrokerDominanceRepository repository {client};

    QList<QPair<QString, QUrlQuery>> requests() const
    {
        QList<QPair<QString, QUrlQuery>> list;
        for (const auto &request : server.requests()) {
            const QUrl url(QString::fromUtf8(request.target));
            // QUrlQuery keeps the order of its pairs, so comparing its text also pins the order of
            // the parameters.
            list.append({url.path(), QUrlQuery(url.query())});
        }
        return list;
    }

    // Runs the task to its end and gives the sentence of a BrokerDominanceException. Another kind
    // of exception passes through to the test, and a task that succeeds gives a placeholder, so
    // comparing with an expected sentence fails in that case.
    template <typename T> QString failureOf(QCoro::Task<T> task)
    {
        try {
            test::waitFor(std::move(task));
        } catch (const BrokerDominanceException &e) {
            return e.message();
        }
        return QStringLiteral("(no failure)");
    }

    QCoro::Task<BrokerDominanceFetch> fetchDefault()
    {
        return repository.fetch(BrokerDominanceGroup::top5, DominanceRatioThreshold::x2, std::nullopt, std::nullopt,
            AccDistTimeframe::oneDay);
    }
};

TEST(BrokerDominanceRepository, Fetch_SendsOnlyTheFiltersGiven)
{
    struct Case {
        BrokerDominanceGroup group;
        DominanceRatioThreshold threshold;
        std::optional<QString> sector;
        std::optional<DominanceSide> side;
        AccDistTimeframe timeframe;
        const char *query;
    };
    // The first case hands over a null QString and expects no sector parameter, the same as for
    // std::nullopt in the third. The ratio is sent with one decimal even when whole, as in 2.0 and
    // 5.0.
    const Case cases[] = {
        {BrokerDominanceGroup::top5, DominanceRatioThreshold::x2, QString(), std::nullopt, AccDistTimeframe::oneDay,
            "duration=1D&group=5&minRatio=2.0"},
        {BrokerDominanceGroup::top10, DominanceRatioThreshold::x1_5, QStringLiteral("hydro"), DominanceSide::sellers,
            AccDistTimeframe::threeDay, "duration=3D&group=10&minRatio=1.5&side=sellers&sector=hydro"},
        {BrokerDominanceGroup::top5, DominanceRatioThreshold::x5, std::nullopt, DominanceSide::buyers,
            AccDistTimeframe::oneMonth, "duration=1M&group=5&minRatio=5.0&side=buyers"},
    };
    for (const auto &c : cases) {
        DominanceServer s;
        s.server.enqueue(dominancePath, test::ScriptedResponse::json(200, R"({"content": []})"));
        const auto read = test::waitFor(s.repository.fetch(c.group, c.threshold, c.sector, c.side, c.timeframe));
        EXPECT_TRUE(read.rows.isEmpty());
        EXPECT_FALSE(read.dateRange);
        ASSERT_EQ(s.requests().size(), 1);
        EXPECT_EQ(s.requests()[0].first, "/api/broker-dominance");
        EXPECT_EQ(s.requests()[0].second.toString(), QString::fromLatin1(c.query));
    }
}

TEST(BrokerDominanceRepository, Fetch_ReadsObjectRowsInOrder_WithTheDateRange)
{
    DominanceServer s;
    // The 7 and the null are not objects and drop out, leaving two rows of four entries. HBL has
    // no quantities and is still a row.
    s.server.enqueue(dominancePath,
        test::ScriptedResponse::json(200,
            R"({"content": [{"symbol": "NABIL", "topBuyersBuyQty": 900}, 7, null, {"symbol": "HBL"}],
                "dateRange": "2026-12-01 to 2026-12-18"})"));
    const auto read = test::waitFor(s.fetchDefault());
    ASSERT_EQ(read.rows.size(), 2);
    EXPECT_EQ(read.rows[0].symbol, "NABIL");
    EXPECT_EQ(read.rows[0].topBuyersBuyQty, 900);
    EXPECT_EQ(read.rows[1].symbol, "HBL");
    EXPECT_EQ(read.dateRange, QStringLiteral("2026-12-01 to 2026-12-18"));
}

TEST(BrokerDominanceRepository, Fetch_FailureSentences)
{
    struct Case {
        int status;
        const char *body;
        const char *message;
    };
    // Of these replies, the server's own words are used for the 400 with a non-empty error text,
    // and a full stop is added to them. The 404 ignores its error text, the 200 whose body is a
    // list still fails, and the 503 has a sentence of its own that asks to wait.
    const Case cases[] = {
        {400, R"({"error": "minRatio must be one of 1.5, 2, 3, 4, 5"})",
            "Request rejected: minRatio must be one of 1.5, 2, 3, 4, 5."},
        {400, R"({"error": ""})", "Request rejected by the server."},
        {400, R"(["not an object"])", "Request rejected by the server."},
        {404, R"({"error": "nope"})", "Failed to load (status=404)."},
        {200, R"([1, 2])", "Failed to load (status=200)."},
        {503, R"({})", "Broker data is being prepared. Please try again shortly."},
    };
    for (const auto &c : cases) {
        DominanceServer s;
        test::LogCapture log;
        s.server.enqueue(dominancePath, test::ScriptedResponse::json(c.status, c.body));
        EXPECT_EQ(s.failureOf(s.fetchDefault()), QString::fromUtf8(c.message)) << c.status << " " << c.body;
        if (c.status == 503) {
            EXPECT_TRUE(log.errors.isEmpty()) << "the server still computing is not an error worth a line";
        }
    }
}

TEST(BrokerDominanceRepository, Fetch_ATransportFailure_IsLogged_AndReadsAsTheSharedSentence)
{
    DominanceServer s;
    test::LogCapture log;
    s.server.enqueue(dominancePath, test::ScriptedResponse::json(500, R"({})"));
    const QString message = s.failureOf(s.fetchDefault());
    EXPECT_FALSE(message.isEmpty());
    // failureOf() gives this placeholder when nothing was thrown, and it is not empty, so the
    // check above would let a success pass.
    EXPECT_NE(message, "(no failure)");
    ASSERT_FALSE(log.errors.isEmpty());
    EXPECT_TRUE(log.errors.first().contains("BrokerDominanceRepository.fetch"));
}

TEST(BrokerDominanceRepository, StockFlow_AsksBothSidesInUpperCase_NamesBrokers)
{
    DominanceServer s;
    // Ids and quantities may come as numbers or as text: 58 and "7" are both ids, and "300" reads
    // as 300. The fraction of 40.7 is cut off to 40, an absent sellQuantity is 0, and the entry
    // that is no object is skipped.
    s.server.enqueue(accPath,
        test::ScriptedResponse::json(200,
            R"({"content": [{"brokerId": 58, "buyQuantity": 1200, "sellQuantity": "300"},
                            {"brokerId": "7", "buyQuantity": 40.7}, "skip"], "dateRange": "2026-12-18 to 2026-12-18"})"));
    s.server.enqueue(distPath, test::ScriptedResponse::json(200, R"({"content": "none"})"));
    const auto flow = test::waitFor(s.repository.fetchStockFlow(
        {{58, QStringLiteral("Example Securities")}}, QStringLiteral("nabil"), AccDistTimeframe::oneWeek));

    ASSERT_EQ(flow.accumulation.size(), 2);
    EXPECT_EQ(flow.accumulation[0], (BrokerDominanceContributor {"58", "Example Securities", 1200, 300}));
    EXPECT_EQ(flow.accumulation[1], (BrokerDominanceContributor {"7", "", 40, 0})) << "an unknown broker is unnamed";
    EXPECT_TRUE(flow.distribution.isEmpty()) << "a 200 without a content list has no sellers";
    EXPECT_EQ(flow.dateRange, QStringLiteral("2026-12-18 to 2026-12-18"));

    const auto requests = s.requests();
    ASSERT_EQ(requests.size(), 2);
    QStringList paths;
    for (const auto &request : requests) {
        paths << request.first;
        EXPECT_EQ(request.second.toString(), "duration=1W&symbol=NABIL&size=200");
    }
    // Sorted because the test leaves open which of the two sides is asked first.
    paths.sort();
    EXPECT_EQ(paths, (QStringList {"/api/broker-analysis/accumulation", "/api/broker-analysis/distribution"}));
}

TEST(BrokerDominanceRepository, StockFlow_DateRangeFromTheDistributionWhenTheAccumulationHasNoBody)
{
    DominanceServer s;
    // A 204 has no body and stands for a side without trades, so the read succeeds and the date
    // range comes from the selling side.
    s.server.enqueue(accPath, test::ScriptedResponse::text(204, ""));
    s.server.enqueue(distPath,
        test::ScriptedResponse::json(200, R"({"content": [{"brokerId": 9, "sellQuantity": 5}], "dateRange": "d"})"));
    const auto flow = test::waitFor(s.repository.fetchStockFlow({}, QStringLiteral("HBL"), AccDistTimeframe::oneDay));
    EXPECT_TRUE(flow.accumulation.isEmpty());
    ASSERT_EQ(flow.distribution.size(), 1);
    EXPECT_EQ(flow.distribution[0].sellQty, 5);
    EXPECT_EQ(flow.dateRange, QStringLiteral("d"));
}

TEST(BrokerDominanceRepository, StockFlow_ARefusedSide_FailsTheRead_NeverReadsAsNobodyTrading)
{
    const struct {
        int status;
        const char *body;
    } refused[] = {{404, R"({"error": "none"})"}, {400, R"({})"}, {429, R"({})"}, {200, R"([1, 2])"}};
    // Each refusal is tried on each side, eight runs in all, while the other side answers with a
    // row. A refusal read as an empty list would show a stock with trading on one side only, so
    // the whole read has to fail.
    for (const bool onBuyingSide : {true, false}) {
        for (const auto &c : refused) {
            DominanceServer s;
            const QByteArray good = R"({"content": [{"brokerId": 9, "buyQuantity": 5, "sellQuantity": 5}]})";
            s.server.enqueue(onBuyingSide ? accPath : distPath, test::ScriptedResponse::json(c.status, c.body));
            s.server.enqueue(onBuyingSide ? distPath : accPath, test::ScriptedResponse::json(200, good));
            // A refused side is worded by its status alone: a 400 here gives "Failed to load
            // (status=400)." where fetch() says the request was rejected.
            EXPECT_EQ(s.failureOf(s.repository.fetchStockFlow({}, QStringLiteral("HBL"), AccDistTimeframe::oneDay)),
                QStringLiteral("Failed to load (status=%1).").arg(c.status))
                << (onBuyingSide ? "buying " : "selling ") << c.status << " " << c.body;
        }
    }
}

TEST(BrokerDominanceRepository, StockFlow_EitherSideFailing_FailsTheRead)
{
    DominanceServer s;
    s.server.enqueue(accPath, test::ScriptedResponse::json(200, R"({"content": []})"));
    s.server.enqueue(distPath, test::ScriptedResponse::json(503, R"({})"));
    EXPECT_EQ(s.failureOf(s.repository.fetchStockFlow({}, QStringLiteral("HBL"), AccDistTimeframe::oneDay)),
        "Broker data is being prepared. Please try again shortly.");
}

// A repository whose stock flows answer when the test says so.
class HeldFlows : public BrokerDominanceRepository {
public:
    QCoro::Task<StockBrokerFlow> fetchStockFlow(
        QHash<qint64, QString> brokerNames, QString symbol, AccDistTimeframe timeframe) override
    {
        asked << symbol + QLatin1Char('|') + accdisttimeframe::duration(timeframe);
        names = brokerNames;
        return flows.call();
    }
    test::HeldCalls<StockBrokerFlow> flows;
    QStringList asked;
    QHash<qint64, QString> names;
};

class HeldHouses : public BrokerHousesRepository {
public:
    HeldHouses() : BrokerHousesRepository(nullptr) { }
    QCoro::Task<QList<BrokerHouse>> fetchAll() override { return houses.call(); }
    test::HeldCalls<QList<BrokerHouse>> houses;
};

// The fakes are shared with the container, so a test can answer the very calls a provider made.
// The overrides are set in the constructor, before a provider is first subscribed to.
struct FlowContainer {
    std::shared_ptr<HeldFlows> flows = std::make_shared<HeldFlows>();
    std::shared_ptr<HeldHouses> houses = std::make_shared<HeldHouses>();
    std::shared_ptr<test::FakeClock> clock = std::make_shared<test::FakeClock>();
    ProviderContainer container;

    FlowContainer()
    {
        container.overrideWithValue<BrokerDominanceRepository>(brokerDominanceRepositoryProvider, flows);
        container.overrideWithValue<BrokerHousesRepository>(brokerHousesRepositoryProvider, houses);
        container.overrideWithValue<Clock>(clockProvider, clock);
    }
};

TEST(StockBrokerFlowProvider, AFlowIsKeptFiveMinutes_ThenDroppedOnceUnwatched)
{
    FlowContainer c;
    const StockBrokerFlowKey key {QStringLiteral("nabil"), AccDistTimeframe::oneWeek};
    StockBrokerFlowNotifier *first = nullptr;
    {
        auto use = c.container.subscribe(stockBrokerFlowProvider(key));
        first = use.get();
        EXPECT_TRUE(use->loading());
        BrokerHouse house;
        house.id = 58;
        house.name = QStringLiteral("Example Securities");
        c.houses->houses.answer(0, QList<BrokerHouse> {house});
        // The names are an argument of the flow request, so that request waits for the house list;
        // had it gone out sooner, 58 would have no name below.
        ASSERT_TRUE(test::waitUntil([&] { return c.flows->asked.size() == 1; }, 2s));
        EXPECT_EQ(c.flows->asked, QStringList {"NABIL|1W"});
        EXPECT_EQ(c.flows->names.value(58), "Example Securities");
        c.flows->flows.answer(0, StockBrokerFlow {{{"58", "Example Securities", 10, 0}}, {}, std::nullopt});
        ASSERT_TRUE(test::waitUntil([&] { return !use->loading(); }, 2s));
        ASSERT_TRUE(use->value());
        EXPECT_EQ(use->value()->accumulation.size(), 1);
    }
    // The subscription ended with the block above. At 299 s the flow is one second short of five
    // minutes, so the same notifier must come back.
    c.container.flushDisposals();
    c.clock->advance(299s);
    {
        auto again = c.container.subscribe(stockBrokerFlowProvider(key));
        EXPECT_EQ(again.get(), first) << "within five minutes the same flow, nothing read again";
    }
    c.container.flushDisposals();
    // This brings the clock to 300 s. The second subscription did not start the five minutes
    // afresh, or the flow would still be kept at this point.
    c.clock->advance(1s);
    c.container.flushDisposals();
    auto later = c.container.subscribe(stockBrokerFlowProvider(key));
    ASSERT_TRUE(test::waitUntil([&] { return c.flows->asked.size() == 2; }, 2s))
        << "unwatched after five minutes, it reads anew";
    EXPECT_TRUE(later->loading());
}

TEST(StockBrokerFlowProvider, AFailedHouseList_LeavesBrokersUnnamed_AndTheFlowStillLoads)
{
    FlowContainer c;
    auto use = c.container.subscribe(stockBrokerFlowProvider(StockBrokerFlowKey {"HBL", AccDistTimeframe::oneDay}));
    // The flow request goes out even so, with an empty map of names, and the houses' failure does
    // not turn up in the notifier's error.
    c.houses->houses.fail(0, AppException::ofKind(AppExceptionKind::noInternet));
    ASSERT_TRUE(test::waitUntil([&] { return c.flows->asked.size() == 1; }, 2s));
    ASSERT_EQ(c.flows->asked, QStringList {"HBL|1D"});
    EXPECT_TRUE(c.flows->names.isEmpty());
    c.flows->flows.answer(0, StockBrokerFlow {});
    ASSERT_TRUE(test::waitUntil([&] { return !use->loading(); }, 2s));
    EXPECT_TRUE(use->error().isEmpty());
    EXPECT_TRUE(use->isEmpty());
}

TEST(StockBrokerFlowProvider, TheStocksBreakdown_IsBuiltFromItsFlowForTheChosenGroupAndItsPeriod)
{
    FlowContainer c;
    auto use = c.container.subscribe(stockBrokerFlowProvider(StockBrokerFlowKey {"nica", AccDistTimeframe::oneWeek}));
    EXPECT_TRUE(use->breakdown(0).isEmpty()) << "nothing before the flow has loaded";
    c.houses->houses.answer(0, QList<BrokerHouse> {});
    ASSERT_TRUE(test::waitUntil([&] { return c.flows->asked.size() == 1; }, 2s));
    StockBrokerFlow flow;
    // Brokers 1 to 6 buy 100 to 600, smallest first. The top five are therefore brokers 2 to 6
    // with 2000 in all, and 2000 / 50 gives 40; taking the first five as listed would give 1500
    // and 30.
    for (int i = 1; i <= 6; ++i)
        flow.accumulation.append({QString::number(i), QString(), 100 * i, 0});
    flow.distribution.append({"9", QString(), 0, 50});
    c.flows->flows.answer(0, flow);
    ASSERT_TRUE(test::waitUntil([&] { return !use->loading(); }, 2s));

    const QVariantMap five = use->breakdown(0);
    EXPECT_EQ(five.value("symbol").toString(), "NICA");
    EXPECT_EQ(five.value("buyers").toList().size(), 5);
    EXPECT_EQ(five.value("headline").toString(), "40.00×") << "2000 against 50";
    EXPECT_TRUE(five.value("explanation").toString().endsWith("over the week. Buyers are ahead by 40.00×."));
    // Index 1 is the top 10 group. With six buyers all of them are listed, and the title keeps the
    // size of the group.
    EXPECT_EQ(use->breakdown(1).value("buyers").toList().size(), 6);
    EXPECT_EQ(use->breakdown(1).value("buyersTitle").toString(), "Top 10 buyers");
}

} // namespace
