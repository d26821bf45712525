/*
 * Runs RestRemoteConfigClient against a scripted server: a test queues replies under one fetch
 * path, calls fetchAndActivate(), and reads the values with their source. Replies are used in the
 * order they were queued, so that order has to match the fetches a test makes. The fake clock
 * decides when a fetch times out and when the minimum interval is over. A failed fetch must throw
 * a FirebaseException and leave the active values as they were. The last test puts
 * RemoteConfigService on top and checks what it gives after a good and after a timed-out fetch.
 */
#include "core/config/remoteconfigservice.h"
#include "core/firebase/firebaseexception.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/remoteconfig/restremoteconfigclient.h"
#include "core/storage/preferences.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "floodhttpserver.h"
#include "peakmemory.h"
#include "qtprinters.h"
#include "scriptedhttpserver.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// Replies are queued and requests counted under this path alone, although the target that arrives
// also ends in ?key=test-key.
const QByteArray FetchPath = "/v1/projects/tessaron-app/namespaces/firebase:fetch";

FirebaseOptions options(const QString &appId = QStringLiteral("1:104729318560:web:abc"))
{
    FirebaseOptions o;
    o.apiKey = QStringLiteral("test-key");
    o.appId = appId;
    o.projectId = QStringLiteral("tessaron-app");
    return o;
}

// Takes the entries as raw JSON: update({"a":"1"}) gives {"state":"UPDATE","entries":{"a":"1"}}.
// Tests also pass something other than an object, to get a malformed reply.
QByteArray update(const QByteArray &entries)
{
    return R"({"state":"UPDATE","entries":)" + entries + "}";
}

// Returns the exception so that the caller can check its fields. A fetch that succeeds is recorded
// as a failure and gives an exception with empty fields, so the caller's checks on the code fail
// as well.
FirebaseException fetchFailure(RemoteConfigClient &client)
{
    try {
        test::waitFor(client.fetchAndActivate());
    } catch (const FirebaseException &error) {
        return error;
    }
    ADD_FAILURE() << "the fetch succeeded";
    return FirebaseException({}, {}, {});
}

class RestRemoteConfigTest : public ::testing::Test {
protected:
    void TearDown() override { server.stop(); }

    // Built anew from the server's base address, with the path replaced by the API version that
    // FetchPath starts with.
    QUrl root() const
    {
        QUrl url = server.baseUrl();
        url.setPath(QStringLiteral("/v1"));
        return url;
    }

    // Without preferences a client can't take up what an earlier one fetched, so tests get a fresh
    // client unless they pass some.
    std::unique_ptr<RestRemoteConfigClient> makeClient(
        std::shared_ptr<Preferences> preferences = nullptr, FirebaseOptions o = options())
    {
        auto client = std::make_unique<RestRemoteConfigClient>(root(), std::move(o), clock, std::move(preferences));
        // An interval of 0 s lets every fetch go to the server, which the tests with several
        // queued replies rely on. The 10 s are the fetch time-out that the time-out test counts up
        // to.
        test::waitFor(client->setConfigSettings(RemoteConfigSettings {10s, 0s}));
        return client;
    }

    // Deliberately never destroyed: the scripted server's destructor touches
    // freed memory while client connections are still open.
    test::ScriptedHttpServer &server = *new test::ScriptedHttpServer;
    test::FakeClock clock;
    QTemporaryDir folder;
};

} // namespace

TEST_F(RestRemoteConfigTest, Fetch_PostsInstanceAndAppIdToTheProjectNamespaceWithApiKey)
{
    server.enqueue(FetchPath, test::ScriptedResponse::json(200, update(R"({"a":"1"})")));
    auto client = makeClient();

    test::waitFor(client->fetchAndActivate());

    ASSERT_EQ(server.requests().size(), 1);
    const test::RecordedRequest &request = server.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, FetchPath + "?key=test-key");
    EXPECT_EQ(request.header("content-type"), "application/json");
    EXPECT_FALSE(request.headers.contains("authorization"));
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    // Checked before the comparison, because a key missing from the body also reads as an empty
    // string and would equal an empty id.
    EXPECT_FALSE(client->appInstanceId().isEmpty());
    EXPECT_EQ(body.value(QStringLiteral("appInstanceId")).toString(), client->appInstanceId());
    EXPECT_EQ(body.value(QStringLiteral("appId")).toString(), QStringLiteral("1:104729318560:web:abc"));
}

TEST_F(RestRemoteConfigTest, Values_CarryTheirSource_ServerOverDefaultsOverStatic)
{
    server.enqueue(FetchPath, test::ScriptedResponse::json(200, update(R"({"count":"12","flag":"off"})")));
    auto client = makeClient();
    // "count" and "flag" are also in the server's reply, while "name" and "ratio" exist only here,
    // so the checks after the fetch can tell an overridden default from one that still answers.
    test::waitFor(client->setDefaults({{QStringLiteral("count"), 8}, {QStringLiteral("flag"), true},
        {QStringLiteral("name"), QStringLiteral("x")}, {QStringLiteral("ratio"), 1.5}}));

    // Values are held as text, so the default number 8 compares equal to "8".
    EXPECT_EQ(
        client->getValue(QStringLiteral("count")), RemoteConfigValue(QStringLiteral("8"), RemoteConfigSource::Default))
        << "before the fetch only the defaults answer";
    EXPECT_TRUE(test::waitFor(client->fetchAndActivate()));

    EXPECT_EQ(
        client->getValue(QStringLiteral("count")), RemoteConfigValue(QStringLiteral("12"), RemoteConfigSource::Remote));
    // The server's "off" must win over the default true, which shows that a false value is not
    // taken for a missing one.
    EXPECT_FALSE(client->getValue(QStringLiteral("flag")).asBool());
    EXPECT_EQ(client->getValue(QStringLiteral("flag")).source(), RemoteConfigSource::Remote);
    EXPECT_EQ(
        client->getValue(QStringLiteral("name")), RemoteConfigValue(QStringLiteral("x"), RemoteConfigSource::Default));
    EXPECT_DOUBLE_EQ(client->getValue(QStringLiteral("ratio")).asDouble(), 1.5);
    // A key known to neither side gives an empty text with the static source instead of an error.
    EXPECT_EQ(client->getValue(QStringLiteral("absent")), RemoteConfigValue(QString(), RemoteConfigSource::Static));
}

TEST_F(RestRemoteConfigTest, ServerTexts_ConvertStrictly)
{
    // An empty optional means that the conversion must throw.
    struct Case {
        const char *text;
        std::optional<bool> asBool;
        std::optional<qint64> asInt;
        std::optional<double> asDouble;
    };
    // Booleans accept a fixed set of words in any case, and "2" is not among them. Integers take
    // plain whole numbers only, so "1e3" and "12.5" throw there but read as doubles. The row of
    // twenty nines is above the largest signed 64-bit integer, about 9.2e18, so it throws as an
    // integer and reads as 1e20 as a double.
    const Case cases[] = {
        {"true", true, std::nullopt, std::nullopt},
        {"TRUE", true, std::nullopt, std::nullopt},
        {"Yes", true, std::nullopt, std::nullopt},
        {"on", true, std::nullopt, std::nullopt},
        {"1", true, 1, 1.0},
        {"false", false, std::nullopt, std::nullopt},
        {"Off", false, std::nullopt, std::nullopt},
        {"NO", false, std::nullopt, std::nullopt},
        {"0", false, 0, 0.0},
        {"maybe", std::nullopt, std::nullopt, std::nullopt},
        {"2", std::nullopt, 2, 2.0},
        {"-40", std::nullopt, -40, -40.0},
        {"12.5", std::nullopt, std::nullopt, 12.5},
        {"1e3", std::nullopt, std::nullopt, 1000.0},
        {"12abc", std::nullopt, std::nullopt, std::nullopt},
        {"99999999999999999999", std::nullopt, std::nullopt, 1e20},
    };
    // Each text serves as both key and value, so a single fetch carries the whole table and a case
    // finds its value under its own text.
    QJsonObject entries;
    for (const Case &c : cases)
        entries.insert(QString::fromLatin1(c.text), QString::fromLatin1(c.text));
    server.enqueue(
        FetchPath, test::ScriptedResponse::json(200, update(QJsonDocument(entries).toJson(QJsonDocument::Compact))));
    auto client = makeClient();
    test::waitFor(client->fetchAndActivate());

    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const RemoteConfigValue value = client->getValue(QString::fromLatin1(c.text));
        // A key that got lost would answer with the empty static value, and the conversions below
        // would then say nothing about the case.
        ASSERT_EQ(value.source(), RemoteConfigSource::Remote);
        EXPECT_EQ(value.asString(), QString::fromLatin1(c.text));
        // Asks whether a value is expected, not whether it is true: an expected false also takes
        // this branch.
        if (c.asBool)
            EXPECT_EQ(value.asBool(), *c.asBool);
        else
            EXPECT_THROW(value.asBool(), FirebaseException);
        if (c.asInt)
            EXPECT_EQ(value.asInt(), *c.asInt);
        else
            EXPECT_THROW(value.asInt(), FirebaseException);
        if (c.asDouble)
            EXPECT_DOUBLE_EQ(value.asDouble(), *c.asDouble);
        else
            EXPECT_THROW(value.asDouble(), FirebaseException);
    }
}

TEST_F(RestRemoteConfigTest, FetchAndActivate_TellsWhetherActiveValuesChanged_AndFollowsTheTemplateState)
{
    // One reply for each of the five fetches below. The active value of "a" goes from none to 1,
    // stays 1 twice, becomes 2 and is then gone, so the fetches return true, false, false, true,
    // true.
    server.enqueue(FetchPath, test::ScriptedResponse::json(200, update(R"({"a":"1"})")));
    server.enqueue(FetchPath, test::ScriptedResponse::json(200, update(R"({"a":"1"})")));
    server.enqueue(FetchPath, test::ScriptedResponse::json(200, R"({"state":"NO_CHANGE"})"));
    server.enqueue(FetchPath, test::ScriptedResponse::json(200, update(R"({"a":"2"})")));
    server.enqueue(FetchPath, test::ScriptedResponse::json(200, R"({"state":"NO_TEMPLATE"})"));
    auto client = makeClient();

    EXPECT_TRUE(test::waitFor(client->fetchAndActivate()));
    EXPECT_FALSE(test::waitFor(client->fetchAndActivate())) << "same values";
    EXPECT_FALSE(test::waitFor(client->fetchAndActivate())) << "no change keeps the values fetched before";
    EXPECT_EQ(client->getValue(QStringLiteral("a")).asString(), QStringLiteral("1"));
    EXPECT_TRUE(test::waitFor(client->fetchAndActivate()));
    EXPECT_EQ(client->getValue(QStringLiteral("a")).asString(), QStringLiteral("2"));
    // Losing the values counts as a change too.
    EXPECT_TRUE(test::waitFor(client->fetchAndActivate()));
    EXPECT_EQ(client->getValue(QStringLiteral("a")).source(), RemoteConfigSource::Static) << "no template, no values";
    EXPECT_EQ(server.requestCount(FetchPath), 5);
}

TEST_F(RestRemoteConfigTest, MinimumInterval_AnswersFromTheLastFetchWithoutARequest)
{
    // The second reply holds another value, so a request sent too early would show in the result
    // as well as in the count.
    server.enqueue(FetchPath, test::ScriptedResponse::json(200, update(R"({"a":"1"})")));
    server.enqueue(FetchPath, test::ScriptedResponse::json(200, update(R"({"a":"2"})")));
    auto client = makeClient();
    test::waitFor(client->setConfigSettings(RemoteConfigSettings {10s, 3600s}));

    test::waitFor(client->fetchAndActivate());
    // The time comes from the injected clock, which is what lets the steps below hit the interval
    // to the second.
    EXPECT_EQ(client->lastFetchTime(), clock.now());
    // One second short of 3600 s: the last fetch still answers, nothing changes, and the result is
    // false.
    clock.advance(3599s);
    EXPECT_FALSE(test::waitFor(client->fetchAndActivate()));
    EXPECT_EQ(server.requestCount(FetchPath), 1);
    // Exactly 3600 s after the fetch the interval is over, so the limit itself already allows a
    // new request.
    clock.advance(1s);
    EXPECT_TRUE(test::waitFor(client->fetchAndActivate()));
    EXPECT_EQ(server.requestCount(FetchPath), 2);
    EXPECT_EQ(client->getValue(QStringLiteral("a")).asString(), QStringLiteral("2"));
}

TEST_F(RestRemoteConfigTest, LastFetchAndInstanceId_OutliveTheClientInPreferences)
{
    ASSERT_TRUE(folder.isValid());
    auto preferences = std::make_shared<Preferences>(folder.filePath(QStringLiteral("prefs.ini")));
    server.enqueue(FetchPath, test::ScriptedResponse::json(200, update(R"({"a":"1"})")));
    // Declared outside the block because the first client is destroyed at its end; from there on
    // only the preferences carry its id and its fetch.
    QString instanceId;
    {
        auto first = makeClient(preferences);
        instanceId = first->appInstanceId();
        test::waitFor(first->setConfigSettings(RemoteConfigSettings {10s, 3600s}));
        test::waitFor(first->fetchAndActivate());
    }
    // Well inside the 3600 s, so the saved fetch is still fresh enough to answer the second
    // client.
    clock.advance(600s);

    auto second = makeClient(preferences);
    // Needed again, because makeClient sets the interval to 0 s, with which the saved fetch would
    // not be used.
    test::waitFor(second->setConfigSettings(RemoteConfigSettings {10s, 3600s}));
    EXPECT_EQ(second->appInstanceId(), instanceId);
    EXPECT_EQ(second->getValue(QStringLiteral("a")).source(), RemoteConfigSource::Static) << "nothing active yet";
    // True without a request: the saved values were not active in this client, and making them
    // active is the change.
    EXPECT_TRUE(test::waitFor(second->fetchAndActivate()));
    EXPECT_EQ(
        second->getValue(QStringLiteral("a")), RemoteConfigValue(QStringLiteral("1"), RemoteConfigSource::Remote));
    EXPECT_EQ(server.requestCount(FetchPath), 1) << "answered from the saved fetch";

    // A fetch saved for another app never answers.
    auto other = makeClient(preferences, options(QStringLiteral("1:104729318560:web:other")));
    test::waitFor(other->setConfigSettings(RemoteConfigSettings {10s, 3600s}));
    test::waitFor(other->fetchAndActivate());
    EXPECT_EQ(server.requestCount(FetchPath), 2);
}

TEST_F(RestRemoteConfigTest, FetchTimeOut_FailsAsDeadlineExceeded_KeepingActiveValues)
{
    server.enqueue(FetchPath, test::ScriptedResponse::json(200, update(R"({"a":"1"})")));
    test::ScriptedResponse silent;
    silent.silent = true;
    server.enqueue(FetchPath, silent);
    auto client = makeClient();
    test::waitFor(client->fetchAndActivate());
    // Kept to show below that a failed fetch leaves the time of the last good one alone.
    const auto fetchedAt = client->lastFetchTime();

    auto task = client->fetchAndActivate();
    // The second request has to be at the server before the clock moves, or the time-out would not
    // be measured on a waiting fetch.
    test::waitOrFail([&] { return server.requestCount(FetchPath) == 2; });
    test::settle(50ms);
    // 9999 ms is the last step inside the 10 s set by makeClient; the 1 ms added later reaches the
    // limit exactly.
    clock.advance(9999ms);
    test::settle(20ms);
    EXPECT_FALSE(task.isReady()) << "still within the fetch time-out";
    clock.advance(1ms);

    try {
        test::waitFor(std::move(task));
        ADD_FAILURE() << "the fetch succeeded";
    } catch (const FirebaseException &error) {
        EXPECT_EQ(error.code(), QStringLiteral("deadline-exceeded"));
    }
    EXPECT_EQ(
        client->getValue(QStringLiteral("a")), RemoteConfigValue(QStringLiteral("1"), RemoteConfigSource::Remote));
    // If the failed fetch counted, the minimum interval would run from it and could hold back the
    // next request.
    EXPECT_EQ(client->lastFetchTime(), fetchedAt);
}

TEST_F(RestRemoteConfigTest, FailedFetches_FailCleanly_KeepingActiveValues)
{
    struct Case {
        int status;
        QByteArray body;
        QString code;
    };
    // Only 429 has a code of its own, throttled. The other statuses give internal, and so does a
    // 200 whose body is not JSON or whose entries are not an object.
    const Case cases[] = {
        {500, R"({"error":{"code":500,"message":"boom"}})", QStringLiteral("internal")},
        {429, "", QStringLiteral("throttled")},
        {403, R"({"error":{"code":403,"message":"API key not valid"}})", QStringLiteral("internal")},
        {200, "<html>captive portal</html>", QStringLiteral("internal")},
        {200, R"({"state":"UPDATE","entries":["a"]})", QStringLiteral("internal")},
    };
    // A good reply comes first, so that there is an active value for the failures to leave alone.
    // The failures follow in the order in which the loop below meets them.
    server.enqueue(FetchPath, test::ScriptedResponse::json(200, update(R"({"a":"1"})")));
    for (const Case &c : cases)
        server.enqueue(FetchPath, test::ScriptedResponse::json(c.status, c.body));
    auto client = makeClient();
    test::waitFor(client->fetchAndActivate());

    for (const Case &c : cases) {
        SCOPED_TRACE((QByteArray::number(c.status) + " " + c.body).toStdString());
        const FirebaseException error = fetchFailure(*client);
        EXPECT_EQ(error.code(), c.code);
        EXPECT_EQ(error.plugin(), QStringLiteral("firebase_remote_config"));
        EXPECT_FALSE(error.message().contains(QStringLiteral("test-key"))) << "the key stays out of errors";
        EXPECT_EQ(client->getValue(QStringLiteral("a")).asString(), QStringLiteral("1"));
    }

    // Listening and closing again yields a port number at which connections are refused, so the
    // last client fails without reaching a server.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    QUrl closedRoot(QStringLiteral("http://127.0.0.1:%1/v1").arg(probe.serverPort()));
    probe.close();
    RestRemoteConfigClient unreachable(closedRoot, options(), clock);
    EXPECT_EQ(fetchFailure(unreachable).code(), QStringLiteral("unavailable"));
}

TEST_F(RestRemoteConfigTest, EndlessReply_StopsAtTheSizeLimit)
{
    // Written 1 MiB at a time without pause, past the limit of 1 MiB.
    const test::FloodHttpServer flood;
    // The flood server stands in for the scripted one, so this address is built by hand and not
    // with root().
    QUrl floodRoot = flood.baseUrl();
    floodRoot.setPath(QStringLiteral("/v1"));
    // No limit is set here, so the client's own is the one tested.
    RestRemoteConfigClient flooded(floodRoot, options(), clock);
    const test::PeakMemory peak;
    const FirebaseException error = fetchFailure(flooded);
    EXPECT_EQ(error.code(), QStringLiteral("internal"));
    EXPECT_TRUE(error.message().contains(QLatin1String("larger than"))) << qPrintable(error.message());
    // Skipped where growth can't be measured. The bound of 16 MiB catches a client that goes on
    // storing the reply, and the check on the bytes sent catches one that goes on reading it.
    if (const auto growth = peak.growth()) {
        EXPECT_LT(*growth, 16 * test::FloodHttpServer::Chunk);
    }
    EXPECT_LT(flood.bytesSent(), 64 * test::FloodHttpServer::Chunk);
}

TEST_F(RestRemoteConfigTest, SetConfigSettings_RejectsTimeOutsThatCannotWork)
{
    auto client = makeClient();
    // Each setting has one bad field: a time-out of zero, a negative time-out, a negative
    // interval. An interval of zero is allowed, as makeClient uses it.
    for (const RemoteConfigSettings &settings :
        {RemoteConfigSettings {0s, 0s}, RemoteConfigSettings {-1s, 10s}, RemoteConfigSettings {10s, -1s}}) {
        try {
            test::waitFor(client->setConfigSettings(settings));
            ADD_FAILURE() << "accepted";
        } catch (const FirebaseException &error) {
            EXPECT_EQ(error.code(), QStringLiteral("invalid-argument"));
        }
    }
    // The rejected settings must leave the earlier ones in force. The extra parentheses keep the
    // macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(client->settings(), (RemoteConfigSettings {10s, 0s}));
}

TEST_F(RestRemoteConfigTest, Service_ReadsServerValues_OrDefaultsAfterATimedOutFetch)
{
    // The first service gets this reply and the second gets the silent one. The order holds
    // because the first init() is finished before the second starts.
    server.enqueue(FetchPath,
        test::ScriptedResponse::json(200, update(R"({"discover_card_count":"40","dashain_season_enabled":"yes"})")));
    test::ScriptedResponse silent;
    silent.silent = true;
    server.enqueue(FetchPath, silent);

    // Each service makes its own client from its own container.
    ProviderContainer containers[2];
    // The clients get no preferences, so the second can't answer from the first one's fetch and
    // has to send its own request.
    for (ProviderContainer &container : containers)
        container.overrideProvider(
            remoteConfigClientProvider, [this](Ref &) { return std::shared_ptr<RemoteConfigClient>(makeClient()); });

    RemoteConfigService served(
        Lazy<RemoteConfigClient>(containers[0], remoteConfigClientProvider), QStringLiteral("https://example.test"));
    test::waitFor(served.init());
    // The server sent 40, yet the service must give 12, so its number is not passed on as it came.
    // "yes" reads as true.
    EXPECT_EQ(served.discoverCardCount(), 12);
    EXPECT_TRUE(served.dashainSeasonEnabled());

    RemoteConfigService timedOut(
        Lazy<RemoteConfigClient>(containers[1], remoteConfigClientProvider), QStringLiteral("https://example.test"));
    auto init = timedOut.init();
    test::waitOrFail([&] { return server.requestCount(FetchPath) == 2; });
    test::settle(50ms);
    // Moves by the service's own limit, so the test follows if that constant changes.
    clock.advance(RemoteConfigService::FetchTimeout);
    // Must return without throwing: a timed-out fetch still leaves the service ready, with 8 and
    // false from its defaults.
    test::waitFor(std::move(init));
    EXPECT_TRUE(timedOut.isReady());
    EXPECT_EQ(timedOut.discoverCardCount(), 8);
    EXPECT_FALSE(timedOut.dashainSeasonEnabled());
}
