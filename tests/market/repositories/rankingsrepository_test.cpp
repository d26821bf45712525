#include "market/repositories/rankingsrepository.h"
#include "marketrecordsfixture.h"
#include "waitcatching.h"

#include "core/errors/appexception.h"
#include "logcapture.h"
#include "market/models/jsonreaderror.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::test;

namespace {

using Pairs = QList<QPair<QString, QString>>;

QStringList symbols(const QList<RankingEntry> &entries)
{
    QStringList list;
    for (const RankingEntry &entry : entries)
        list << entry.symbol;
    return list;
}

class RankingsRepositoryTest : public ::testing::Test, protected MarketRecordsServer {
protected:
    RankingsRepository repository {client()};
};

} // namespace

TEST_F(RankingsRepositoryTest, TopRankings_SendsRangeLimitAndSector)
{
    server.setFallback(ScriptedResponse::json(200, R"({"entries": []})"));
    waitCatching(repository.topRankings(RankingType::losers, TopTradersRange::w1, TopTradersSector::hydroPower));
    waitCatching(repository.topRankings(RankingType::volume, TopTradersRange::y1, TopTradersSector::all));
    waitCatching(repository.hotTrendingRankings(TopTradersSector::mutualFund));

    ASSERT_EQ(server.requests().size(), 3);
    EXPECT_EQ(server.requests()[0].path(), "/api/market/rankings/losers");
    EXPECT_EQ(queryItems(server.requests()[0]), (Pairs {{"range", "1W"}, {"limit", "100"}, {"sector", "hydro_power"}}));
    EXPECT_EQ(server.requests()[1].path(), "/api/market/rankings/volume");
    EXPECT_EQ(queryItems(server.requests()[1]), (Pairs {{"range", "1Y"}, {"limit", "100"}}));
    EXPECT_EQ(server.requests()[2].path(), "/api/market/rankings/transactions");
    EXPECT_EQ(queryItems(server.requests()[2]), (Pairs {{"range", "1D"}, {"limit", "10"}, {"sector", "mutual_fund"}}));
}

TEST_F(RankingsRepositoryTest, TopRankings_FiltersDirectionOnlyForGainersAndLosers)
{
    server.setFallback(ScriptedResponse::json(200, marketFixture("rankings_gainers.json")));
    const struct {
        RankingType type;
        QStringList expected;
    } cases[] = {
        {RankingType::gainers, {"UPPER"}},
        {RankingType::losers, {"DOWN"}},
        {RankingType::turnover, {"UPPER", "FLAT", "DOWN"}},
        {RankingType::transactions, {"UPPER", "FLAT", "DOWN"}},
    };
    for (const auto &c : cases) {
        const auto outcome = waitCatching(repository.topRankings(c.type, TopTradersRange::d1, TopTradersSector::all));
        ASSERT_TRUE(outcome.value);
        EXPECT_EQ(symbols(*outcome.value), c.expected) << qPrintable(rankingchoices::toString(c.type));
    }
    const auto hot = waitCatching(repository.hotTrendingRankings(TopTradersSector::all));
    ASSERT_TRUE(hot.value);
    EXPECT_EQ(symbols(*hot.value), (QStringList {"UPPER", "FLAT", "DOWN"}));
    EXPECT_EQ(hot.value->last().volume, 50);
}

TEST_F(RankingsRepositoryTest, TopRankings_Non200OrOddBody_IsAnEmptyRanking)
{
    const struct {
        int status;
        QByteArray body;
        bool warned;
    } cases[] = {
        {404, R"({"error": "nope"})", true},
        {200, R"([1, 2])", true},
        {200, R"({"entries": "none"})", false},
        {200, R"({"other": []})", false},
    };
    for (const auto &c : cases) {
        LogCapture log;
        server.setFallback(ScriptedResponse::json(c.status, c.body));
        const auto outcome = waitCatching(
            repository.topRankings(RankingType::gainers, TopTradersRange::m3, TopTradersSector::finance));
        ASSERT_TRUE(outcome.value) << c.body.constData();
        EXPECT_TRUE(outcome.value->isEmpty());
        EXPECT_EQ(log.warnings.contains(QStringLiteral("topRankings(gainers, 3M, finance) non-200 (%1)").arg(c.status)),
            c.warned)
            << c.body.constData();
    }
}

TEST_F(RankingsRepositoryTest, Failures_TransportIsAppExceptionMalformedRowIsReadError)
{
    LogCapture log;
    server.setFallback(ScriptedResponse::json(500, R"({})"));
    const auto failed = waitCatching(repository.hotTrendingRankings(TopTradersSector::all));
    ASSERT_TRUE(failed.failure);
    EXPECT_EQ(AppException::fromError(failed.failure).kind(), AppExceptionKind::server);
    EXPECT_EQ(log.count(QStringLiteral("hotTrendingRankings(all) failed"), AppLogger::Level::Error), 1);

    server.setFallback(ScriptedResponse::json(200, R"({"entries": [{"symbol": "A"}, {"ltp": 1}]})"));
    const auto malformed
        = waitCatching(repository.topRankings(RankingType::volume, TopTradersRange::d1, TopTradersSector::all));
    ASSERT_TRUE(malformed.failure);
    EXPECT_THROW(std::rethrow_exception(malformed.failure), JsonReadError);
}
