#include "core/base/clock.h"
#include "core/di/providercontainer.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseoptions.h"
#include "core/firebase/httpfirebasefunctions.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/sqliteboxstore.h"
#include "core/storage/storageproviders.h"
#include "features/home/chartdataproviders.h"
#include "features/home/dividends.h"
#include "features/home/sectorrankings.h"
#include "features/home/supplydemand.h"
#include "market/repositories/stockrepositoryproviders.h"

#include "asynctesting.h"
#include "signedintokens.h"
#include "standintest.h"
#include "waitcatching.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace tessaron;

namespace {

// The market overview's data layer against the stand-in with its market open.
class OverviewIntegrationTest : public test::OpenMarketStandinTest {
protected:
    OverviewIntegrationTest()
    {
        // The stores are overridden before the first read, and the cache boxes are opened before
        // any test subscribes to a provider.
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
        container.overrideWithValue(boxStoreProvider, boxes);
        test::waitFor(container.read(boxCacheServiceProvider)->init());
        const FirebaseOptions options = FirebaseOptions::fromBuild();
        const FirebaseEndpoints endpoints = FirebaseEndpoints::fromEnvironment(options, standin().clientEnvironment());
        functions = std::make_shared<HttpFirebaseFunctions>(options.projectId, tokens, clock, endpoints.functions);
    }

    double nepseValue()
    {
        const test::StandinProcess::Reply reply = standin().request("GET", QStringLiteral("/api/indices"));
        for (const QJsonValue &row : reply.json().value(QStringLiteral("top")).toArray()) {
            if (row[u"index"].toString() == QLatin1String("NEPSE Index"))
                return row[u"close"].toDouble();
        }
        // Without a matching row the result is 0. The caller's tolerance is then 0 as well, so a
        // chart with a positive value fails instead of passing by accident.
        return 0;
    }

    // Declared first because the initializer of boxes needs its path, and because members are
    // destroyed in reverse order, so the folder is removed last.
    QTemporaryDir folder;
    std::shared_ptr<BoxStore> boxes = std::shared_ptr<BoxStore>(new SqliteBoxStore(folder.path()));
    ProviderContainer container;
    SystemClock clock;
    std::shared_ptr<test::SignedInTokens> tokens = std::make_shared<test::SignedInTokens>();
    std::shared_ptr<HttpFirebaseFunctions> functions;
};

} // namespace

TEST_F(OverviewIntegrationTest, IndexChart_LoadsTheOpenSession_AndEachRange)
{
    auto chart = container.subscribe(chartDataNotifierProvider);
    ChartDataNotifier &notifier = *chart.get();
    test::waitOrFail([&] { return !notifier.loading() && !notifier.isEmpty(); }, 20s);
    EXPECT_TRUE(notifier.error().isEmpty()) << notifier.error().toStdString();
    EXPECT_TRUE(notifier.isLive());
    EXPECT_GT(notifier.series().spots.last().y(), 0);
    // The session is open and the index may move between the chart's load and this request, so 5
    // percent is allowed: 100 points at a value of 2000.
    EXPECT_NEAR(notifier.series().spots.last().y(), nepseValue(), nepseValue() * 0.05);

    for (const ChartTimeframe timeframe : chartTimeframes()) {
        SCOPED_TRACE(chartTimeframeCode(timeframe).toStdString());
        // Each selection is awaited to its end, so the notifier must have finished loading by the
        // next line.
        test::waitFor(notifier.selectTimeframe(timeframe));
        EXPECT_FALSE(notifier.loading());
        EXPECT_TRUE(notifier.error().isEmpty()) << notifier.error().toStdString();
        EXPECT_FALSE(notifier.isEmpty());
        // Spots and timestamps are parallel lists in which an index refers to the same point, so
        // their lengths must match for every range.
        EXPECT_EQ(notifier.series().spots.size(), notifier.series().timestamps.size());
    }
    test::waitFor(notifier.selectIndex(QStringLiteral("BANKING_SUBINDEX")));
    EXPECT_FALSE(notifier.isEmpty()) << "a sub-index by its key";
}

TEST_F(OverviewIntegrationTest, Callables_IndexGraphAndSupplyDemand)
{
    // Built directly on the functions client instead of read from the container, so this request
    // is known to go through the callable.
    ChartDataService callable(functions, boxes);
    const auto graph
        = test::waitCatching(callable.fetchChartData(QStringLiteral("NEPSE"), QStringLiteral("1M"), QString()));
    ASSERT_TRUE(graph.value);
    EXPECT_GE(graph.value->spots.size(), 15);

    SupplyDemandService service(functions);
    const auto lists = test::waitCatching(service.getSupplyDemand());
    ASSERT_TRUE(lists.value);
    EXPECT_FALSE(lists.value->demandList.isEmpty());
    EXPECT_FALSE(lists.value->supplyList.isEmpty());
    EXPECT_TRUE(lists.value->demandList.first().tappable());
}

TEST_F(OverviewIntegrationTest, SectorRankings_AndDividends)
{
    auto gainers = container.subscribe(
        liveNepseSectorRankingsProvider(LiveNepseRankingRequest {RankingType::gainers, TopTradersSector::hydroPower}));
    const auto ranked = test::waitCatching(gainers->result());
    ASSERT_TRUE(ranked.value);
    // A gainer must have risen, so an entry with no change fails just like one that fell.
    for (const RankingEntry &entry : *ranked.value)
        EXPECT_GT(entry.percentChange, 0) << entry.symbol.toStdString();

    auto board = container.subscribe(dividendLeaderboardProvider);
    // Loading also ends when the request fails, so the error and the emptiness are checked before
    // the first row is read.
    test::waitOrFail([&] { return !board->loading(); }, 20s);
    ASSERT_TRUE(board->error().isEmpty()) << board->error().toStdString();
    ASSERT_FALSE(board->isEmpty());
    EXPECT_FALSE(board->fiscalYear().isEmpty());
    const QString symbol = board->entries()->rows().first().symbol;

    // The symbol is passed in lower case on purpose: the lookup has to find the same security
    // whatever the case.
    auto dividends = container.subscribe(symbolDividendsProvider(symbol.toLower()));
    const auto recent = test::waitCatching(dividends->result());
    ASSERT_TRUE(recent.value);
    ASSERT_FALSE(recent.value->isEmpty());
    // The symbol was taken from the leaderboard, so its first listed dividend must belong to the
    // fiscal year the board shows.
    EXPECT_EQ(recent.value->first().fiscalYearBs, board->fiscalYear());
}
