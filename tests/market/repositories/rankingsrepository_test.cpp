/*
 * Drives a rankings repository against a scripted HTTP server and checks both ends of the
 * exchange: the path and query a call sends, and the list or failure it makes of the reply. The
 * fixture's base supplies the server and the client. A test scripts the reply first, runs the call
 * to its end through waitCatching, then looks at the outcome or at the recorded requests. An
 * outcome holds a value or a failure, which lets the tests tell a failed read from an empty
 * ranking.
 */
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

// Keeps the order of the entries, so comparing with an expected list checks the ranking order as
// well as which rows are left.
QStringList symbols(const QList<RankingEntry> &entries)
{
    QStringList list;
    for (const RankingEntry &entry : entries)
        list << entry.symbol;
    return list;
}

class RankingsRepositoryTest : public ::testing::Test, protected MarketRecordsServer {
protected:
    // client() belongs to the MarketRecordsServer base, which is constructed before this member.
    RankingsRepository repository {client()};
};

} // namespace

TEST_F(RankingsRepositoryTest, TopRankings_SendsRangeLimitAndSector)
{
    // An empty list is enough, as this test drops the outcomes and looks only at the requests.
    server.setFallback(ScriptedResponse::json(200, R"({"entries": []})"));
    waitCatching(repository.topRankings(RankingType::losers, TopTradersRange::w1, TopTradersSector::hydroPower));
    waitCatching(repository.topRankings(RankingType::volume, TopTradersRange::y1, TopTradersSector::all));
    waitCatching(repository.hotTrendingRankings(TopTradersSector::mutualFund));

    ASSERT_EQ(server.requests().size(), 3);
    EXPECT_EQ(server.requests()[0].path(), "/api/market/rankings/losers");
    EXPECT_EQ(queryItems(server.requests()[0]), (Pairs {{"range", "1W"}, {"limit", "100"}, {"sector", "hydro_power"}}));
    EXPECT_EQ(server.requests()[1].path(), "/api/market/rankings/volume");
    // The sector `all` is expressed by leaving the parameter out, not by sending a value for it.
    EXPECT_EQ(queryItems(server.requests()[1]), (Pairs {{"range", "1Y"}, {"limit", "100"}}));
    // The hot list takes only a sector from its caller: the transactions path, the 1D range and
    // the limit of 10 are the repository's own choice.
    EXPECT_EQ(server.requests()[2].path(), "/api/market/rankings/transactions");
    EXPECT_EQ(queryItems(server.requests()[2]), (Pairs {{"range", "1D"}, {"limit", "10"}, {"sector", "mutual_fund"}}));
}

TEST_F(RankingsRepositoryTest, TopRankings_FiltersDirectionOnlyForGainersAndLosers)
{
    server.setFallback(ScriptedResponse::json(200, marketFixture("rankings_gainers.json")));
    // The same reply serves all the cases, so any difference between the expected lists comes from
    // filtering after the reply. Gainers keep only UPPER and losers only DOWN, while FLAT survives
    // just in the types that have no direction.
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

TEST_F(RankingsRepositoryTest, TopRankings_A200WithoutAnEntryList_IsAnEmptyRanking_ARefusedReplyFails)
{
    // Both bodies are valid JSON objects with status 200. One has `entries` of the wrong type and
    // the other lacks it, and both count as a ranking with no rows.
    for (const QByteArray body : {R"({"entries": "none"})", R"({"other": []})"}) {
        server.setFallback(ScriptedResponse::json(200, body));
        const auto outcome = waitCatching(
            repository.topRankings(RankingType::gainers, TopTradersRange::m3, TopTradersSector::finance));
        ASSERT_TRUE(outcome.value) << body.constData();
        EXPECT_TRUE(outcome.value->isEmpty()) << body.constData();
    }
    LogCapture log;
    server.setFallback(ScriptedResponse::json(404, R"({"error": "nope"})"));
    const auto refused
        = waitCatching(repository.topRankings(RankingType::gainers, TopTradersRange::m3, TopTradersSector::finance));
    ASSERT_TRUE(refused.failure) << "a refused reply is no empty ranking";
    EXPECT_EQ(AppException::fromError(refused.failure).kind(), AppExceptionKind::notFound);
    // The warning spells the arguments as the request does, so m3 appears as 3M.
    EXPECT_TRUE(log.warnings.contains(QStringLiteral("topRankings(gainers, 3M, finance) non-200 (404)")));
}

TEST_F(RankingsRepositoryTest, Failures_TransportIsAppExceptionMalformedRowIsReadError)
{
    LogCapture log;
    server.setFallback(ScriptedResponse::json(500, R"({})"));
    const auto failed = waitCatching(repository.hotTrendingRankings(TopTradersSector::all));
    ASSERT_TRUE(failed.failure);
    EXPECT_EQ(AppException::fromError(failed.failure).kind(), AppExceptionKind::server);
    // A 500 is logged once at error level as "failed", unlike the 404 above, which gives a
    // "non-200" warning.
    EXPECT_EQ(log.count(QStringLiteral("hotTrendingRankings(all) failed"), AppLogger::Level::Error), 1);

    // The second row has no symbol. The read fails as a whole with JsonReadError instead of
    // handing back a shortened list.
    server.setFallback(ScriptedResponse::json(200, R"({"entries": [{"symbol": "A"}, {"ltp": 1}]})"));
    const auto malformed
        = waitCatching(repository.topRankings(RankingType::volume, TopTradersRange::d1, TopTradersSector::all));
    ASSERT_TRUE(malformed.failure);
    EXPECT_THROW(std::rethrow_exception(malformed.failure), JsonReadError);
}
