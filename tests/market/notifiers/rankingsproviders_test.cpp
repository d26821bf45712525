/*
 * Checks the ranking providers through a ProviderContainer whose API client is swapped for one
 * that talks to a scripted server. A notifier starts loading when its provider is first read or
 * subscribed to, and loads again when the shared range or sector choice changes, so tests set
 * replies first and then wait on its result or loading flag. What was sent is read back from the
 * server's request log. A last test covers the plain sector filter, which needs neither container
 * nor server.
 */
#include "market/notifiers/rankingsproviders.h"
#include "market/notifiers/topturnovervolumeproviders.h"

#include "../repositories/marketrecordsfixture.h"
#include "asynctesting.h"

#include <QAbstractItemModelTester>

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
        // The override has to be in place before a test reads any ranking, as that read already
        // sends a request through the client.
        container.overrideWithValue(tessaronApiClientProvider, client());
        server.setFallback(ScriptedResponse::json(200, marketFixture("rankings_gainers.json")));
    }
    // Goes through the whole log and keeps the latest match, since a ranking that runs again asks
    // the same path several times. With no match it returns a default-built request.
    RecordedRequest lastRequestTo(const QByteArray &path) const
    {
        RecordedRequest last;
        for (const RecordedRequest &request : server.requests()) {
            if (request.path() == path)
                last = request;
        }
        return last;
    }
};

} // namespace

TEST_F(RankingsProvidersTest, TopRankings_OnePerTypeAndRerunOnNewChoice)
{
    auto gainers = container.subscribe(topRankingsProvider(RankingType::gainers));
    auto turnover = container.subscribe(topRankingsProvider(RankingType::turnover));
    QAbstractItemModelTester tester(gainers->entries(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Comparing pointers shows that reading a type already subscribed to gives the same notifier
    // and not a second one with its own load.
    EXPECT_EQ(container.read(topRankingsProvider(RankingType::gainers)).get(), gainers.get());
    const auto rows = test::waitFor(gainers->result());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(gainers->entries()->rowCount(), 1);
    EXPECT_EQ(test::waitFor(turnover->result()).size(), 3);
    EXPECT_EQ(server.requests().size(), 2);

    // Each new choice runs the ranking again; it keeps its list meanwhile.
    container.read(topTradersRangeProvider)->setState(TopTradersRange::m6);
    // No event loop has run since setState(), so the rerun must have begun inside that call, with
    // the old row still in the model.
    EXPECT_TRUE(gainers->loading());
    EXPECT_EQ(gainers->entries()->rowCount(), 1);
    waitOrFail([&] { return !gainers->loading() && !turnover->loading(); });
    container.read(topTradersSectorProvider)->setState(TopTradersSector::banking);
    waitOrFail([&] { return !gainers->loading() && !turnover->loading(); });
    container.read(topTradersSectorProvider)->setState(TopTradersSector::banking); // unchanged
    EXPECT_FALSE(gainers->loading());
    // Three requests: the first load, the one for 6M and the one for banking. Setting banking a
    // second time adds none.
    EXPECT_EQ(server.requestCount("/api/market/rankings/gainers"), 3);
    const auto query = queryItems(lastRequestTo("/api/market/rankings/gainers"));
    EXPECT_EQ(query, (QList<QPair<QString, QString>> {{"range", "6M"}, {"limit", "100"}, {"sector", "banking"}}));

    // The hot trending list keeps its own sector and always asks for 1D.
    const auto hot = container.read(hotTrendingRankingsProvider);
    // The shared choices still stand at 6M and banking here, so the query below would show either
    // one leaking into this list.
    test::waitFor(hot->result());
    EXPECT_EQ(queryItems(lastRequestTo("/api/market/rankings/transactions")),
        (QList<QPair<QString, QString>> {{"range", "1D"}, {"limit", "10"}}));
}

TEST_F(RankingsProvidersTest, TopRankings_TransportFailureIsErrorState)
{
    server.setFallback(ScriptedResponse::json(500, R"({})"));
    const auto losers = container.read(topRankingsProvider(RankingType::losers));
    ASSERT_TRUE(waitUntil([&] { return !losers->loading(); }));
    EXPECT_EQ(losers->error(), AppException::ofKind(AppExceptionKind::server).message());
    EXPECT_FALSE(losers->value());
    // A failed load counts as empty too, so a caller has to look at error() to tell it from a
    // ranking without rows.
    EXPECT_TRUE(losers->isEmpty());

    // A screen refreshes the ranking: the same notifier loads anew.
    server.setFallback(ScriptedResponse::json(200, marketFixture("rankings_gainers.json")));
    losers->refresh();
    ASSERT_TRUE(waitUntil([&] { return !losers->loading(); }));
    EXPECT_TRUE(losers->error().isEmpty());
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
    EXPECT_EQ(topturnovervolume::inSector(stocks, QStringLiteral("All")).size(), 2);
    EXPECT_EQ(topturnovervolume::inSector(stocks, QStringLiteral("Hydro Power")).size(), 1);
    // Letter case matters, so a name in lower case matches nothing, while All lets both stocks
    // through.
    EXPECT_TRUE(topturnovervolume::inSector(stocks, QStringLiteral("hydro power")).isEmpty());
}
