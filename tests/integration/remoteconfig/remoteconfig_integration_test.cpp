#include "core/config/remoteconfigservice.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/remoteconfig/restremoteconfigclient.h"
#include "core/storage/preferences.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "qtprinters.h"
#include "standintest.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

const QString WebSite = QStringLiteral("https://tessaron.example");

class RemoteConfigIntegrationTest : public test::StandinTest {
protected:
    // Each test starts from an empty JSON object, so values written by an earlier test cannot leak
    // in. A fatal failure here makes the test framework skip the test body.
    void SetUp() override
    {
        StandinTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        writeValues(QJsonObject {});
    }

    // Replaces the whole file rather than merging keys. The file is closed when the function
    // returns, so the content is on disk before a service made afterwards fetches it. The function
    // returns void because the ASSERT macros need that.
    static void writeValues(const QJsonObject &values)
    {
        QFile file(standin().dataDir() + QStringLiteral("/remote_config.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(values).toJson());
    }

    // A service whose client talks to the stand-in, found through the
    // environment as the application finds it; the client is made when the
    // service starts.
    std::unique_ptr<RemoteConfigService> makeService(Clock &clock)
    {
        const FirebaseEndpoints endpoints = FirebaseEndpoints::fromEnvironment(options, standin().clientEnvironment());
        auto preferences = std::make_shared<Preferences>(folder.filePath(QStringLiteral("prefs.ini")));
        // The fixture owns the containers through pointers, so a container keeps its address when
        // a later call grows the vector, and it outlives the services, which are locals of the
        // tests.
        auto &container = *containers.emplace_back(std::make_unique<ProviderContainer>());
        // The factory runs after this function has returned, so endpoints and preferences are
        // captured by value. The clock is captured by reference and must outlive the service; the
        // tests declare it first.
        container.overrideProvider(remoteConfigClientProvider,
            [this, endpoints, preferences, &clock](Ref &) -> std::shared_ptr<RemoteConfigClient> {
                client = std::make_shared<RestRemoteConfigClient>(endpoints.remoteConfig, options, clock, preferences);
                return client;
            });
        return std::make_unique<RemoteConfigService>(
            Lazy<RemoteConfigClient>(container, remoteConfigClientProvider), WebSite);
    }

    const FirebaseOptions options = FirebaseOptions::fromBuild();
    QTemporaryDir folder;
    // Null until a service starts, hence the checks before it is used. With several services in
    // one test it points to the client made last.
    std::shared_ptr<RestRemoteConfigClient> client;
    std::vector<std::unique_ptr<ProviderContainer>> containers;
};

} // namespace

TEST_F(RemoteConfigIntegrationTest, ValuesOfTheServersFile_ReachTheGetters)
{
    writeValues(QJsonObject {
        {QStringLiteral("discover_card_count"), QStringLiteral("40")},
        {QStringLiteral("dashain_season_enabled"), QStringLiteral("TRUE")},
        {QStringLiteral("notif_nudge_enabled"), false},
        {QStringLiteral("feedback_prompt_gap_days"), 3},
        {QStringLiteral("feedback_after_send_days"), QStringLiteral("5")},
        {QStringLiteral("terms_url"), QStringLiteral("https://docs.example/terms")},
        {QStringLiteral("feedback_min_active_days"), QStringLiteral("several")},
    });
    SystemClock clock;
    auto service = makeService(clock);

    test::waitFor(service->init());

    // The server sends 40 and the default is 8, so 12 is neither: the getter caps the value. The
    // client still reports its source as Remote further down, because capping is not falling back.
    EXPECT_EQ(service->discoverCardCount(), 12);
    EXPECT_TRUE(service->dashainSeasonEnabled());
    EXPECT_FALSE(service->nudgeEnabled());
    // The values sent, 3 as a number and 5 as text, both come out as 7.
    EXPECT_EQ(service->feedbackPromptGapDays(), 7);
    EXPECT_EQ(service->feedbackAfterSendDays(), 7);
    EXPECT_EQ(service->termsUrl(), QStringLiteral("https://docs.example/terms"));
    EXPECT_EQ(service->feedbackMinActiveDays(), 3) << "a value that is no number falls back";
    EXPECT_EQ(service->privacyUrl(), WebSite + QStringLiteral("/privacy-policy")) << "not on the server";
    ASSERT_TRUE(client);
    EXPECT_EQ(client->getValue(QStringLiteral("privacy_url")).source(), RemoteConfigSource::Default);
    EXPECT_EQ(client->getValue(QStringLiteral("discover_card_count")).source(), RemoteConfigSource::Remote);
}

TEST_F(RemoteConfigIntegrationTest, EmptyValuesFile_LeavesEveryGetterOnItsDefault)
{
    SystemClock clock;
    auto service = makeService(clock);

    test::waitFor(service->init());

    ASSERT_TRUE(client);
    // A fetch time tells a successful fetch of nothing from a failed one; the getters alone would
    // look the same in both cases.
    EXPECT_TRUE(client->lastFetchTime().has_value()) << "the fetch itself worked";
    EXPECT_EQ(service->discoverCardCount(), 8);
    EXPECT_FALSE(service->dashainSeasonEnabled());
    EXPECT_EQ(client->getValue(QStringLiteral("discover_card_count")).source(), RemoteConfigSource::Default);
}

TEST_F(RemoteConfigIntegrationTest, FetchPastTheTimeOut_LeavesDefaultsForTheRun)
{
    writeValues(QJsonObject {{QStringLiteral("discover_card_count"), QStringLiteral("3")}});
    // The answer is held back for 5 real seconds, while the fetch timeout runs on the fake clock
    // and is passed by advancing it. The 3 in the file differs from the default 8, so an answer
    // that got through would be noticed.
    ASSERT_TRUE(standin().delayRequests(QStringLiteral("/v1/projects/"), 5000));
    test::FakeClock clock;
    auto service = makeService(clock);

    auto init = service->init();
    // Gives the request real time to get under way before the fake clock jumps past the timeout.
    test::settle(std::chrono::milliseconds(300));
    EXPECT_FALSE(service->isReady()) << "the stand-in holds the answer back";
    clock.advance(RemoteConfigService::FetchTimeout);
    // A timeout does not fail init: it completes, and the service is ready with its defaults.
    test::waitFor(std::move(init));

    EXPECT_TRUE(service->isReady());
    EXPECT_EQ(service->discoverCardCount(), 8);
    ASSERT_TRUE(client);
    EXPECT_FALSE(client->lastFetchTime().has_value());
}

TEST_F(RemoteConfigIntegrationTest, ServerErrorOrDroppedConnection_LeavesDefaults)
{
    writeValues(QJsonObject {{QStringLiteral("discover_card_count"), QStringLiteral("3")}});
    SystemClock clock;
    ASSERT_TRUE(standin().failRequests(QStringLiteral("/v1/projects/"), 500));
    auto failed = makeService(clock);
    test::waitFor(failed->init());
    EXPECT_EQ(failed->discoverCardCount(), 8);

    // Every connection is dropped: the network stack itself silently sends a
    // request again after a connection closed before any answer.
    ASSERT_TRUE(standin().dropRequests(QStringLiteral("/v1/projects/"), -1));
    auto dropped = makeService(clock);
    test::waitFor(dropped->init());
    EXPECT_EQ(dropped->discoverCardCount(), 8);
    ASSERT_TRUE(standin().clearFaults());

    // The same file now yields 3, which shows that the 8 seen twice above came from the faults and
    // not from the file, and that earlier failures do not keep a new service from fetching.
    auto working = makeService(clock);
    test::waitFor(working->init());
    EXPECT_EQ(working->discoverCardCount(), 3) << "the faults are gone";
}
