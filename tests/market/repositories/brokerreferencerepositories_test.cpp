/*
 * Drives the broker house and sector repositories, and the providers built on them, against a
 * scripted HTTP server. The first tests call fetchAll directly to settle which replies count as
 * empty, skipped or failed. The later ones go through a container whose API client points at the
 * same server, where one houses fetch feeds the map by number and both broker lists. Replies
 * queued for the same path are served in the order they were queued, and the retry tests depend on
 * that order.
 */
#include "market/repositories/brokerhousesproviders.h"
#include "market/repositories/brokersectorsproviders.h"
#include "market/repositories/fetchstatuserror.h"
#include "marketrecordsfixture.h"
#include "waitcatching.h"

#include "core/base/errortext.h"
#include "core/errors/appexception.h"
#include "logcapture.h"
#include "market/models/jsonreaderror.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::test;

namespace {

class BrokerReferenceTest : public ::testing::Test, protected MarketRecordsServer {
protected:
    ProviderContainer container;
    // The client has to be overridden before a test reads a provider, because the first read
    // already starts a fetch.
    void SetUp() override
    {
        auto rest = client();
        container.overrideWithValue(tessaronApiClientProvider, rest);
    }
};

} // namespace

TEST_F(BrokerReferenceTest, FetchAll_SkipsNonObjectsAndKeepsReplyOrder)
{
    server.enqueue("/api/broker-houses", ScriptedResponse::json(200, marketFixture("broker_houses.json")));
    BrokerHousesRepository repository(client());
    const auto outcome = waitCatching(repository.fetchAll());
    ASSERT_TRUE(outcome.value) << qPrintable(errorText(outcome.failure));
    ASSERT_EQ(outcome.value->size(), 4);
    EXPECT_EQ(outcome.value->at(1).id, 21);
    EXPECT_FALSE(outcome.value->at(1).isActive);
    EXPECT_TRUE(outcome.value->at(2).isActive);
    EXPECT_EQ(server.requests().first().target, "/api/broker-houses");
}

TEST_F(BrokerReferenceTest, FetchAll_FailureStyles)
{
    BrokerHousesRepository houses(client());
    BrokerSectorsRepository sectors(client());
    // A 404, or a 200 whose body is not an object, gives a plain exception with the status in its
    // text and leaves no log entry. A 500 or 403 gives an AppException and one logged error per
    // repository.
    const struct {
        int status;
        QByteArray body;
        const char *housesError; // text form, or "" for the AppException sentence
        const char *sectorsError;
    } cases[] = {
        {404, R"({})", "Exception: broker-houses fetch failed: status=404",
            "Exception: sectors fetch failed: status=404"},
        {200, R"([])", "Exception: broker-houses fetch failed: status=200",
            "Exception: sectors fetch failed: status=200"},
        {500, R"({})", "", ""},
        {403, R"({})", "", ""},
    };
    for (const auto &c : cases) {
        // A new capture for each case keeps its counts from including the errors of the case
        // before.
        LogCapture log;
        server.setFallback(ScriptedResponse::json(c.status, c.body));
        const auto h = waitCatching(houses.fetchAll());
        const auto s = waitCatching(sectors.fetchAll());
        ASSERT_TRUE(h.failure && s.failure) << c.status;
        // An empty housesError stands for both repositories, so the two text columns must be
        // filled or left empty together.
        if (*c.housesError) {
            EXPECT_EQ(errorText(h.failure), QString::fromLatin1(c.housesError));
            EXPECT_EQ(errorText(s.failure), QString::fromLatin1(c.sectorsError));
            EXPECT_TRUE(log.errors.isEmpty());
        } else {
            EXPECT_EQ(AppException::fromError(h.failure).statusCode(), c.status);
            EXPECT_THROW(std::rethrow_exception(s.failure), AppException);
            EXPECT_EQ(log.count(QStringLiteral("BrokerHousesRepository: fetch failed"), AppLogger::Level::Error), 1);
            EXPECT_EQ(log.count(QStringLiteral("BrokerSectorsRepository: fetch failed"), AppLogger::Level::Error), 1);
        }
    }
}

TEST_F(BrokerReferenceTest, FetchAll_MissingListIsEmptyAndBadElementFails)
{
    // A null list reads as no houses, while an id sent as text is an error for the whole fetch,
    // not a row to skip.
    server.enqueue("/api/broker-houses", ScriptedResponse::json(200, R"({"brokers": null})"));
    server.enqueue("/api/broker-houses", ScriptedResponse::json(200, R"({"brokers": [{"id": "1"}]})"));
    // The bare 4 is skipped, but an object without displayName fails. A missing name is allowed
    // and stays empty.
    server.enqueue("/api/broker-analysis/sectors",
        ScriptedResponse::json(200, R"({"content": [{"slug": "hydro", "displayName": "Hydro Power"}, 4]})"));
    server.enqueue("/api/broker-analysis/sectors", ScriptedResponse::json(200, R"({"content": [{"slug": "x"}]})"));
    BrokerHousesRepository houses(client());
    BrokerSectorsRepository sectors(client());

    EXPECT_TRUE(waitCatching(houses.fetchAll()).value->isEmpty());
    EXPECT_THROW(std::rethrow_exception(waitCatching(houses.fetchAll()).failure), JsonReadError);
    const auto one = waitCatching(sectors.fetchAll());
    ASSERT_TRUE(one.value);
    ASSERT_EQ(one.value->size(), 1);
    EXPECT_EQ(one.value->first().name, QString());
    EXPECT_THROW(std::rethrow_exception(waitCatching(sectors.fetchAll()).failure), JsonReadError);
}

TEST_F(BrokerReferenceTest, Providers_ShareOneFetchAndDeriveTheLists)
{
    // One reply is queued for all the providers below, and the count of 1 further down proves that
    // they share it.
    server.enqueue("/api/broker-houses", ScriptedResponse::json(200, marketFixture("broker_houses.json")));
    const auto byIdValue = container.read(brokerHousesByIdProvider);
    // Attached while the list is still loading, the tester also checks the signals sent as the
    // rows arrive.
    QAbstractItemModelTester houseRows(
        container.read(brokerHousesProvider)->houses(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const auto byId = waitCatching(byIdValue->result());
    ASSERT_TRUE(byId.value);
    EXPECT_EQ(byId.value->size(), 3);
    EXPECT_EQ(byId.value->value(58).name, QStringLiteral("Alpha Securities (new)"));

    // The broker lists go once nobody uses them: hold them while they load.
    auto activeList = container.subscribe(brokersProvider);
    auto allList = container.subscribe(brokerListProvider);
    QAbstractItemModelTester brokerRows(activeList->brokers(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const auto active = waitCatching(activeList->result());
    const auto all = waitCatching(allList->result());
    ASSERT_TRUE(active.value && all.value);
    // The active list leaves out 21 but keeps both houses numbered 58: 4 - 1 = 3 rows, unlike the
    // map above, which merges the two into one entry.
    QList<qint64> activeCodes;
    for (const BrokerModel &m : *active.value)
        activeCodes << m.memberCode;
    EXPECT_EQ(activeCodes, (QList<qint64> {3, 58, 58}));
    ASSERT_EQ(all.value->size(), 4);
    EXPECT_EQ(all.value->at(1).memberCode, 21);
    EXPECT_EQ(all.value->at(1).activeStatus, QStringLiteral("I"));
    EXPECT_EQ(server.requestCount("/api/broker-houses"), 1);

    // What QML sees: the state face and the rows.
    const auto houses = container.read(brokerHousesProvider);
    EXPECT_FALSE(houses->loading());
    EXPECT_TRUE(houses->error().isEmpty());
    EXPECT_EQ(houses->houses()->rowCount(), 4);
    EXPECT_EQ(activeList->brokers()->rowCount(), 3);
    EXPECT_EQ(allList->brokers()->rowCount(), 4);
}

TEST_F(BrokerReferenceTest, BrokerList_RefreshFetchesTheHousesAgainAfterAFailure)
{
    server.enqueue("/api/broker-houses", ScriptedResponse::json(404, R"({})"));
    server.enqueue("/api/broker-houses", ScriptedResponse::json(200, marketFixture("broker_houses.json")));
    // The subscription keeps the list alive between the failure and the refresh, so the same
    // object is seen to recover.
    auto list = container.subscribe(brokerListProvider);
    EXPECT_FALSE(waitCatching(list->result()).value);
    EXPECT_EQ(list->error(), container.read(brokerHousesProvider)->error());
    EXPECT_FALSE(list->error().isEmpty());

    // Recomputing from the failed houses would give the same error again, so the refresh has to
    // reach the houses provider; the second request counted below shows that it does.
    list->refresh();
    const auto retried = waitCatching(list->result());
    ASSERT_TRUE(retried.value);
    EXPECT_EQ(retried.value->size(), 4);
    EXPECT_TRUE(list->error().isEmpty());
    EXPECT_EQ(server.requestCount("/api/broker-houses"), 2);
}

TEST_F(BrokerReferenceTest, SectorsProvider_FailureIsErrorStateAndInvalidateRetries)
{
    // The three replies belong to the first read, the invalidation and the refresh, in that order.
    server.enqueue("/api/broker-analysis/sectors", ScriptedResponse::json(404, R"({})"));
    server.enqueue("/api/broker-analysis/sectors",
        ScriptedResponse::json(200, R"({"content": [{"slug": "b", "displayName": "B"}]})"));
    server.enqueue("/api/broker-analysis/sectors",
        ScriptedResponse::json(200, R"({"content": [{"slug": "c", "displayName": "C"}]})"));
    const auto first = container.read(brokerSectorsProvider);
    QAbstractItemModelTester sectorRows(first->sectors(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_TRUE(first->loading());
    // Waits on the state QML sees instead of result(), so error and value are read after the load
    // has settled.
    EXPECT_TRUE(waitUntil([&] { return !first->loading(); }));
    EXPECT_FALSE(first->error().isEmpty());
    EXPECT_FALSE(first->value());

    container.invalidate(brokerSectorsProvider);
    const auto retried = waitCatching(container.read(brokerSectorsProvider)->result());
    ASSERT_TRUE(retried.value);
    EXPECT_EQ(retried.value->first().slug, QStringLiteral("b"));

    // Pages may also retry with refresh(): the same notifier loads anew.
    const auto sectors = container.read(brokerSectorsProvider);
    sectors->refresh();
    const auto again = waitCatching(sectors->result());
    ASSERT_TRUE(again.value);
    // Goes through the model's role, as a QML delegate would, so it proves that the rows were
    // replaced and not just the result.
    EXPECT_EQ(sectors->sectors()
                  ->data(sectors->sectors()->index(0), GadgetListModel::ModelDataRole)
                  .value<BrokerSector>()
                  .slug,
        QStringLiteral("c"));
}
