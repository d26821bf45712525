#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/ai_watchlist/aiwatchlistrepository.h"
#include "standin/core/backend.h"
#include "standin/market/marketservice.h"
#include "standin/market/watchlistscoring.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "standintest.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace tessaron;

// A factor scan through the application's repository against the stand-in:
// its rows are the best of the stand-in's own scoring of the sector for the
// preset, through the liquidity guard, with every factor, bonus and tag.
namespace {

// Sunday 5 Jan 2025, 12:00 Nepal time, the session forced closed.
const QDateTime kMoment(QDate(2025, 1, 5), QTime(6, 15), Qt::UTC);

class ClosedMarketWatchlistTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        options.now = kMoment;
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    ClosedMarketWatchlistTest()
    {
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    AiWatchlistRepository &repository() { return *container.read(aiWatchlistRepositoryProvider); }

    ProviderContainer container;
};

TEST_F(ClosedMarketWatchlistTest, ASectorScan_IsTheBestOfTheStandinsScoring_ThroughTheGuard)
{
    // The stand-in's scoring, in this process, on the same seeded market and moment.
    QTemporaryDir dir;
    test::FakeClock clock(kMoment);
    standin::BackendOptions options;
    options.dataDir = dir.path() + QStringLiteral("/data");
    options.projectId = QStringLiteral("demo-project");
    standin::Backend backend(options, clock);
    QString error;
    ASSERT_TRUE(backend.open(&error)) << error.toStdString();
    standin::MarketOptions marketOptions;
    marketOptions.mode = standin::MarketMode::Closed;
    standin::MarketService market(backend.server(), backend.market(), clock, marketOptions);
    const int banking = market.data().universe().sectorBySlug(QStringLiteral("banking"));
    ASSERT_GE(banking, 0);
    const auto weights = *standin::watchlistWeights(QStringLiteral("invest"));
    std::vector<standin::WatchlistScored> expected;
    for (const standin::WatchlistScored &row : standin::scoreWatchlistUniverse(market, banking))
        if (row.ltp >= 20 && row.avgTurnover20 >= 500000)
            expected.push_back(row);
    std::sort(expected.begin(), expected.end(), [&](const auto &a, const auto &b) {
        const std::pair ka {a.finalScore(weights), a.baseScore(weights)},
            kb {b.finalScore(weights), b.baseScore(weights)};
        return ka != kb ? ka > kb : a.symbol < b.symbol;
    });
    ASSERT_GE(expected.size(), std::size_t(5));

    WatchlistQuery query;
    query.preset = WatchlistPreset::invest;
    query.sector = QStringLiteral("banking");
    const WatchlistResponse reply = test::waitFor(repository().scan(query));
    EXPECT_EQ(reply.meta.returned, 5);
    EXPECT_EQ(reply.meta.asOfDate, u"2025-01-05");
    ASSERT_EQ(reply.results.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const standin::WatchlistScored &want = expected[std::size_t(i)];
        const AiWatchlistRow &got = reply.results[i];
        SCOPED_TRACE(want.symbol.toStdString());
        EXPECT_EQ(got.symbol, want.symbol);
        EXPECT_EQ(got.sector, u"Commercial Banks");
        EXPECT_EQ(got.score, want.finalScore(weights));
        EXPECT_EQ(got.baseScore, want.baseScore(weights));
        EXPECT_EQ(got.preset, u"invest");
        EXPECT_EQ(got.ltp, want.ltp);
        for (std::size_t f = 0; f < standin::kWatchlistFactors; ++f) {
            const std::optional<FactorScore> factor = got.factor(watchlistFactors()[qsizetype(f)]);
            ASSERT_TRUE(factor.has_value()) << standin::kWatchlistFactorKeys[f];
            EXPECT_EQ(factor->score, want.score[f]) << standin::kWatchlistFactorKeys[f];
            EXPECT_EQ(factor->raw, want.raw[f]) << standin::kWatchlistFactorKeys[f];
        }
        EXPECT_EQ(got.structureBonus, want.structure);
        EXPECT_EQ(got.accumulationBonus, want.accumulation);
        EXPECT_EQ(got.tags, want.tags);
    }

    const std::optional<AiWatchlistRow> one
        = test::waitFor(repository().fetchSymbol(expected[0].symbol.toLower(), WatchlistPreset::invest));
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->symbol, expected[0].symbol);
    EXPECT_EQ(
        test::waitFor(repository().fetchSymbol(QStringLiteral("NO SUCH/ONE"), WatchlistPreset::invest)), std::nullopt);
}

} // namespace
