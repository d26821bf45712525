/*
 * Runs the ranking providers against a scripted server: the container's API client is replaced by
 * the fixture's, so both the requests sent and what a notifier makes of the reply can be checked.
 * Range and sector are chosen through their own notifiers, after which the ranking provider is
 * read again for the notifier that follows them. The sector filter over stocks is a plain
 * function, checked with neither container nor server.
 */
#include "features/notifiers/rankingsproviders.h"
#include "features/notifiers/topturnovervolumeproviders.h"

#include "../repositories/marketrecordsfixture.h"
#include "asynctesting.h"

#include <qcorotask.h>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::test;

namespace {

class RankingsProvidersTest : public ::testing::Test, protected MarketRecordsServer {
protected:
    ProviderContainer container;
    void SetUp() override
    {
        container.overrideWithValue(tessaronApiClientProvider, client());
        server.setFallback(ScriptedResponse::json(200, marketFixture("rankings_gainers.json")));
    }
};

} // namespace

TEST_F(RankingsProvidersTest, TopRankings_OnePerTypeAndRerunOnNewChoice)
{
    auto gainers = container.subscribe(topRankingsProvider(RankingType::gainers));
    auto turnover = container.subscribe(topRankingsProvider(RankingType::turnover));
    // Reading with an argument already subscribed gives the same notifier and sends nothing, so
    // the request count below stays at 2, one for each type.
    EXPECT_EQ(container.read(topRankingsProvider(RankingType::gainers)).get(), gainers.get());
    const auto rows = test::waitFor(gainers->result());
    // Both types get the same fallback body, yet gainers end with 1 row and turnover with 3.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(test::waitFor(turnover->result()).size(), 3);
    EXPECT_EQ(server.requests().size(), 2);

    container.read(topTradersRangeProvider)->setState(TopTradersRange::m6);
    container.read(topTradersSectorProvider)->setState(TopTradersSector::banking);
    const auto rerun = container.read(topRankingsProvider(RankingType::gainers));
    EXPECT_NE(rerun.get(), gainers.get());
    test::waitFor(rerun->result());
    const auto query = queryItems(server.requests().last());
    // The whole list is compared, so the order of the items counts, and the ranking type is not
    // among them.
    EXPECT_EQ(query, (QList<QPair<QString, QString>> {{"range", "6M"}, {"limit", "100"}, {"sector", "banking"}}));

    // The hot trending list keeps its own sector and always asks for 1D.
    const auto hot = container.read(hotTrendingRankingsProvider);
    test::waitFor(hot->result());
    EXPECT_EQ(
        queryItems(server.requests().last()), (QList<QPair<QString, QString>> {{"range", "1D"}, {"limit", "10"}}));
}

TEST_F(RankingsProvidersTest, TopRankings_TransportFailureIsErrorState)
{
    server.setFallback(ScriptedResponse::json(500, R"({})"));
    const auto losers = container.read(topRankingsProvider(RankingType::losers));
    // Stops here if loading never ends, since the checks below need a settled state.
    ASSERT_TRUE(waitUntil([&] { return !losers->isLoading(); }));
    EXPECT_TRUE(losers->hasError());
    EXPECT_EQ(losers->errorMessage(), AppException::ofKind(AppExceptionKind::server).message());
    losers->state().when([] {}, [] {}, [](const QList<RankingEntry> &) { ADD_FAILURE(); },
        [](const ApiError &error) {
            EXPECT_EQ(error.message, AppException::ofKind(AppExceptionKind::server).message());
        });
}

TEST(TopTurnoverVolume, InSector_MatchesExactName)
{
    StockModel bank;
    bank.symbol = QStringLiteral("NABIL");
    bank.sectorName = QStringLiteral("Commercial Banks");
    StockModel hydro;
    hydro.symbol = QStringLiteral("UPPER");
    hydro.sectorName = QStringLiteral("Hydro Power");
    const QList<StockModel> stocks {bank, hydro};
    // "All" lets both stocks through though neither has a sector of that name.
    EXPECT_EQ(topturnovervolume::inSector(stocks, QStringLiteral("All")).size(), 2);
    EXPECT_EQ(topturnovervolume::inSector(stocks, QStringLiteral("Hydro Power")).size(), 1);
    EXPECT_TRUE(topturnovervolume::inSector(stocks, QStringLiteral("hydro power")).isEmpty());
}
