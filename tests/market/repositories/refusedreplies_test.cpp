/*
 * Puts several market readers through the same set of refused or unusable replies and checks that
 * each reports a failure, except where a 404 means that the stock has none. The readers return
 * different types, so each is wrapped in a function that reduces its outcome to a plain Read. The
 * test then crosses every reader with every reply, scripting the server's fallback before each
 * read.
 */
#include "cannedbrokerhouses.h"
#include "core/errors/appexception.h"
#include "fakeclock.h"
#include "logcapture.h"
#include "market/repositories/brokeranalysisrepository.h"
#include "market/repositories/dividendservice.h"
#include "market/repositories/rankingsrepository.h"
#include "market/repositories/stockdetailservice.h"
#include "marketrecordsfixture.h"
#include "waitcatching.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tessaron;
using namespace tessaron::test;

namespace {

// What one read made of a reply: its failure's status, or none when it
// answered as if the reply held nothing.
struct Read {
    bool failed = false;
    // Stays empty when the read succeeded, and also when the failure carries no HTTP status.
    std::optional<int> status;
};

// Runs the call to its end and drops its value, so that readers of any result type fit in one
// table.
template <typename T> Read readOf(QCoro::Task<T> call)
{
    const Outcome<T> outcome = waitCatching(std::move(call));
    if (!outcome.failure)
        return {};
    return {true, AppException::fromError(outcome.failure).statusCode()};
}

class RefusedRepliesTest : public ::testing::Test, protected MarketRecordsServer {
protected:
    // The clock and the container are declared before brokerAnalysis because its initializer uses
    // both. Members are built in declaration order, so moving them below it would hand over
    // objects that do not exist yet.
    FakeClock fakeClock {QDateTime(QDate(2025, 1, 6), QTime(6, 0), Qt::UTC)};
    ProviderContainer houses;
    RankingsRepository rankings {client()};
    DividendService dividends {client()};
    StockDetailService details {client()};
    BrokerAnalysisRepository brokerAnalysis {client(), cannedHousesById(houses, QList<BrokerHouse> {}), fakeClock};
};

} // namespace

// The client hands back every status below 500 but 401 and 403. A reader
// that took such a reply (or a 200 without an object) for an empty answer
// showed "nothing here" for a read that failed.
TEST_F(RefusedRepliesTest, EveryReaderFailsOnARefusedReply_OnlyA404ThatMeansNoneIsAnAnswer)
{
    const struct {
        const char *name;
        std::function<Read()> read;
        bool notFoundIsNone; // a 404 says the stock has none
    } readers[] = {
        {"top rankings",
            [&] {
                return readOf(rankings.topRankings(RankingType::turnover, TopTradersRange::d1, TopTradersSector::all));
            },
            false},
        {"hot trending", [&] { return readOf(rankings.hotTrendingRankings(TopTradersSector::all)); }, false},
        {"dividend leaderboard",
            [&] { return readOf(dividends.getLeaderboard(QStringLiteral("total"), std::nullopt)); }, false},
        {"a stock's dividends", [&] { return readOf(dividends.getRecentDividends(QStringLiteral("NABIL"))); }, true},
        {"a stock's detail", [&] { return readOf(details.getDetail(QStringLiteral("NABIL"))); }, true},
        {"a broker's holdings",
            [&] {
                const Outcome<BrokerAnalysisResponse> outcome = waitCatching(
                    brokerAnalysis.fetchBrokerAnalysis(QStringLiteral("58"), QString(), AccDistTimeframe::oneDay));
                // This reader reports a refusal inside its value, as `success` being false, and
                // not by throwing. A thrown failure would leave `value` empty and count here as
                // not failed, which the test would then reject. No status is at hand, so none is
                // given.
                return Read {outcome.value && !outcome.value->success, std::nullopt};
            },
            false},
    };
    const struct {
        int status;
        ScriptedResponse reply;
    } refused[] = {
        {404, ScriptedResponse::json(404, R"({"error": "not found"})")},
        {400, ScriptedResponse::json(400, R"({"error": "bad request"})")},
        {429, ScriptedResponse::json(429, R"({})")},
        {200, ScriptedResponse::json(200, R"([1, 2])")},
        {200, ScriptedResponse::text(200, "<html>maintenance</html>", "text/html")},
    };
    for (const auto &reader : readers) {
        for (const auto &c : refused) {
            LogCapture log;
            server.setFallback(c.reply);
            const Read read = reader.read();
            // With a 404, "a stock's dividends" gives true, so the read must not fail. "Top
            // rankings" gives false for the same reply and must fail. For the other statuses this
            // is false whatever the reader.
            const bool none = c.status == 404 && reader.notFoundIsNone;
            // The body is printed too, because two of the replies share the status 200.
            EXPECT_EQ(read.failed, !none) << reader.name << " " << c.status << " " << c.reply.parts.value(0).data();
            // A read without a status, such as the broker's holdings, is checked only for having
            // failed.
            if (read.failed && read.status) {
                EXPECT_EQ(*read.status, c.status) << reader.name;
            }
        }
    }
}
