/*
 * Feeds the market repositories, and some of the readers beneath them, lists that are exactly at
 * the row limit and one row past it. bodyWithList() builds the reply, the scripted server serves
 * it as its fallback, and the outcome of each load is reduced to a text that is empty on success.
 * That common form lets one loop cover loads that throw and loads that return a failed response.
 * The limit comes from maxReplyRows(), while the expected log text spells it out as 10000, so the
 * two must change together.
 */
#include "../models/longlists.h"
#include "cannedbrokerhouses.h"
#include "cannedfirestore.h"
#include "core/base/errortext.h"
#include "core/firebase/firebaseproviders.h"
#include "logcapture.h"
#include "market/models/replyrows.h"
#include "market/repositories/accumulationdistributionrepository.h"
#include "market/repositories/brokeranalysisrepository.h"
#include "market/repositories/brokerhousesrepository.h"
#include "market/repositories/brokersectorsrepository.h"
#include "market/repositories/bulktransactionsrepository.h"
#include "market/repositories/floorsheetpagescanner.h"
#include "market/repositories/floorsheetrepository.h"
#include "market/repositories/rankingsrepository.h"
#include "market/repositories/stocksignalsexception.h"
#include "market/repositories/stocksignalsrepository.h"
#include "marketrecordsfixture.h"
#include "waitcatching.h"

#include "fakeclock.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tessaron;
using namespace tessaron::test;

namespace {

// The failure's text, or nothing when the call succeeded.
template <typename T> QString failureText(QCoro::Task<T> call)
{
    const Outcome<T> outcome = waitCatching(std::move(call));
    if (!outcome.failure)
        return {};
    // The type of a stored exception can be found only by rethrowing it. StockSignalsException
    // supplies its own message; anything else goes through errorText().
    try {
        std::rethrow_exception(outcome.failure);
    } catch (const StockSignalsException &error) {
        return error.message();
    } catch (...) {
        return errorText(outcome.failure);
    }
}

// The sentence of a failure response, or nothing for a success.
template <typename Response> QString failureSentence(QCoro::Task<Response> call)
{
    const Outcome<Response> outcome = waitCatching(std::move(call));
    // These loads should report a failure in their response. One that throws gets a marker text,
    // so it cannot pass for a success.
    if (!outcome.value)
        return QStringLiteral("<threw>");
    // Likewise a failed response without an error text must not end up empty, which would read as
    // success.
    return outcome.value->success ? QString() : outcome.value->error.value_or(QStringLiteral("<no sentence>"));
}

// The server is a base class, not a member, so it exists before the repositories below call
// client() and is destroyed after them. Each client() call makes a separate client for the same
// server.
class OversizedRepliesTest : public ::testing::Test, protected MarketRecordsServer {
protected:
    // Puts the canned store into the container before handing out the lazy handle to it. The
    // handle is tied to that container, which is therefore declared above the repository using it.
    Lazy<Firestore> storeIn(ProviderContainer &c)
    {
        c.overrideWithValue<Firestore>(firestoreProvider, std::make_shared<CannedFirestore>());
        return Lazy<Firestore>(c, firestoreProvider);
    }

    // The base class already has a member named clock, the system clock its clients run on; this
    // fixed one is for the broker analysis repository alone.
    FakeClock fakeClock {QDateTime(QDate(2025, 1, 6), QTime(6, 0), Qt::UTC)};
    ProviderContainer container;
    ProviderContainer houses;
    FloorSheetRepository floorSheet {client()};
    BulkTransactionsRepository bulk {client()};
    RankingsRepository rankings {client()};
    BrokerHousesRepository brokerHouses {client()};
    BrokerSectorsRepository brokerSectors {client()};
    AccumulationDistributionRepository accDist {client(), storeIn(container)};
    // Broker 58 is the only house known here and the one the broker holdings case asks for.
    BrokerAnalysisRepository brokerAnalysis {
        client(), cannedHousesById(houses, QList {brokerHouse(58, QStringLiteral("Alpha Securities"))}), fakeClock};
    StockSignalsRepository signalDocuments {client()};
};

} // namespace

// A reply under the byte limits may hold millions of tiny rows, each a model
// many times its size. Past the row limit the readers refuse the list whole,
// and each load fails as its repository fails a bad reply, with one log line.
TEST_F(OversizedRepliesTest, ListPastTheRowLimit_FailsTheLoadWithOneLogLine)
{
    // One line per load. The row must be one its reader accepts, or the run at the limit would
    // fail for a reason other than the number of rows.
    const struct {
        const char *name;
        const char *key; // the reply's list
        const char *row; // a row the reader takes (the floor sheet's make the page one read on a worker)
        const char *logged; // the start of the one error line
        // Called twice per case, once at the limit and once past it, so each call has to start a
        // new load. Loads that throw go through failureText(), those that return a response
        // through failureSentence().
        std::function<QString()> failure; // the load's failure, empty for a success
    } cases[] = {
        {"floor sheet", "content", R"({"symbol":"NABIL","quantity":10,"rate":512.5})",
            "FloorSheetRepository: fetch failed", [&] { return failureText(floorSheet.fetchFloorSheet(1)); }},
        {"bulk trades", "content", "{}", "BulkTransactionsRepository: fetch failed",
            [&] { return failureText(bulk.fetchBulkTransactions(1, 20)); }},
        {"top rankings", "entries", R"({"symbol":"A"})", "topRankings(",
            [&] {
                return failureText(
                    rankings.topRankings(RankingType::volume, TopTradersRange::d1, TopTradersSector::all));
            }},
        {"hot rankings", "entries", R"({"symbol":"A"})", "hotTrendingRankings(all) failed",
            [&] { return failureText(rankings.hotTrendingRankings(TopTradersSector::all)); }},
        {"broker houses", "brokers", R"({"id":1})", "BrokerHousesRepository: fetch failed",
            [&] { return failureText(brokerHouses.fetchAll()); }},
        {"broker sectors", "content", R"({"slug":"hydro","displayName":"Hydro Power"})",
            "BrokerSectorsRepository: fetch failed", [&] { return failureText(brokerSectors.fetchAll()); }},
        {"accumulators", "content", "{}", "AccumulationDistributionRepository: parse failed",
            [&] { return failureSentence(accDist.fetchAccumulators(AccDistTimeframe::oneWeek)); }},
        {"top brokers", "content", "{}", "AccumulationDistributionRepository.fetchTopBrokers",
            [&] { return failureSentence(accDist.fetchTopBrokers(10, AccDistTimeframe::oneWeek)); }},
        {"broker holdings", "content", "{}", "BrokerAnalysisRepository.fetchBrokerAnalysis",
            [&] {
                return failureSentence(brokerAnalysis.fetchBrokerAnalysis("58", QString(), AccDistTimeframe::oneWeek));
            }},
        {"stock brokers", "content", "{}", "BrokerAnalysisRepository.fetchStockBrokerAnalysis",
            [&] {
                return failureSentence(brokerAnalysis.fetchStockBrokerAnalysis("NABIL", AccDistTimeframe::oneWeek));
            }},
        {"signal document", "candlestick", "{}", "StockSignals: /api/signals/NABIL failed",
            [&] { return failureText(signalDocuments.fetch("NABIL")); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Exactly at the limit the load must succeed and log no error: the limit itself is still
        // allowed.
        server.setFallback(ScriptedResponse::json(200, bodyWithList(c.key, maxReplyRows(), c.row)));
        {
            // The inner block ends this capture before the next one starts, so the two runs do not
            // share log lines.
            LogCapture log;
            EXPECT_EQ(c.failure(), QString());
            EXPECT_TRUE(log.errors.isEmpty()) << log.errors.join('\n').toStdString();
        }
        server.setFallback(ScriptedResponse::json(200, bodyWithList(c.key, maxReplyRows() + 1, c.row)));
        LogCapture log;
        EXPECT_FALSE(c.failure().isEmpty());
        // Exactly one line: a load that logged the same failure at two levels of the code would be
        // caught here.
        EXPECT_EQ(log.errors.size(), 1) << log.errors.join('\n').toStdString();
        // A failed EXPECT does not stop the test, so this guards the first() calls below against
        // an empty list.
        if (log.errors.isEmpty())
            continue;
        // The start of the line tells which load failed and the end gives the reason, naming the
        // list by its key, such as "entries" for the rankings. What stands between them is not
        // checked.
        EXPECT_TRUE(log.errors.first().startsWith(QString::fromLatin1(c.logged))) << log.errors.first().toStdString();
        EXPECT_TRUE(log.errors.first().endsWith(
            QStringLiteral(" | the \"%1\" list holds more than 10000 rows").arg(QString::fromLatin1(c.key))))
            << log.errors.first().toStdString();
    }
}

// The static readers the repositories use, on their own.
TEST(OversizedReplies, ReplyReaders_TakeAListUpToTheLimitAndRefuseOneRowMore)
{
    const struct {
        const char *name;
        const char *key;
        // Returning the number of rows lets the test see that none is dropped at the limit.
        std::function<qsizetype(const QByteArray &)> read; // the rows read
    } cases[] = {
        {"floor-sheet scanner", "content",
            [](const QByteArray &body) { return FloorSheetPageScanner::scan(body)->items.size(); }},
        {"rankings", "entries",
            [](const QByteArray &body) {
                return RankingsRepository::readEntries(QJsonDocument::fromJson(body).object()).size();
            }},
        {"accumulation page", "content",
            [](const QByteArray &body) {
                return AccumulationDistributionRepository::parseBrokerAnalysisResponse(
                    QJsonDocument::fromJson(body).object(), {}, AccDistTimeframe::oneWeek)
                    .entries.size();
            }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.read(bodyWithList(c.key, maxReplyRows(), R"({"symbol":"A"})")), maxReplyRows());
        // One row more must throw; a list cut down to the limit would pass for a complete one.
        EXPECT_THROW(c.read(bodyWithList(c.key, maxReplyRows() + 1, R"({"symbol":"A"})")), TooManyRowsError);
    }
    // The one-pass reader stops at the row past the limit, whatever follows.
    QByteArray unread = bodyWithList("content", maxReplyRows() + 1);
    // Goes in just before the two closing brackets, so the broken row follows the one that exceeds
    // the limit. A reader that parsed the whole body before counting would stumble over the bad
    // JSON and not report too many rows.
    unread.insert(unread.size() - 2, ",{not json");
    EXPECT_THROW(FloorSheetPageScanner::scan(unread), TooManyRowsError);
}
