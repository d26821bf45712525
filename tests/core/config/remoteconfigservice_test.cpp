#include "core/base/crashlog.h"
#include "core/config/configproviders.h"
#include "core/config/dashainseason.h"
#include "core/config/deploymentsettings.h"
#include "core/config/feedbackpromptconfig.h"
#include "core/config/remoteconfigservice.h"
#include "core/firebase/testing/fakeremoteconfigclient.h"

#include "../firebase/qtprinters.h"
#include "asynctesting.h"
#include "fakeclock.h"
#include "logcapture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

const QString Site = QStringLiteral("https://tessaron.app");

class RemoteConfigServiceTest : public ::testing::Test {
protected:
    // A service whose client holds these server values, started and ready.
    std::unique_ptr<RemoteConfigService> readyService(const QVariantMap &serverValues)
    {
        for (auto it = serverValues.begin(); it != serverValues.end(); ++it)
            client->setServerValue(it.key(), it.value());
        auto service = makeService();
        test::waitFor(service->init());
        return service;
    }

    // A service whose client is the current fake (each service its own
    // container, so a new fake is made for a new service).
    std::unique_ptr<RemoteConfigService> makeService()
    {
        auto &container = *containers.emplace_back(std::make_unique<ProviderContainer>());
        container.overrideWithValue<RemoteConfigClient>(remoteConfigClientProvider, client);
        return std::make_unique<RemoteConfigService>(
            Lazy<RemoteConfigClient>(container, remoteConfigClientProvider), Site);
    }

    test::FakeClock clock;
    std::shared_ptr<FakeRemoteConfigClient> client = std::make_shared<FakeRemoteConfigClient>(clock);
    std::vector<std::unique_ptr<ProviderContainer>> containers;
    test::LogCapture m_log;
};

void expectBuiltInDefaults(const RemoteConfigService &service)
{
    EXPECT_TRUE(service.nudgeEnabled());
    EXPECT_EQ(service.nudgeMaxDeniesForNever(), 5);
    EXPECT_EQ(service.termsUrl(), QStringLiteral("https://tessaron.app/terms-and-conditions"));
    EXPECT_EQ(service.privacyUrl(), QStringLiteral("https://tessaron.app/privacy-policy"));
    EXPECT_TRUE(service.discoverEnabled());
    EXPECT_EQ(service.discoverCardCount(), 8);
    EXPECT_FALSE(service.dashainSeasonEnabled());
    EXPECT_EQ(FeedbackPromptConfig::fromRemoteConfig(service), FeedbackPromptConfig {});
}

} // namespace

TEST_F(RemoteConfigServiceTest, BeforeAndDuringInit_GettersAnswerBuiltInDefaults)
{
    client->setServerValue(QStringLiteral("discover_card_count"), 3);
    client->setFetchOutcome(FakeRemoteConfigClient::FetchOutcome::TimeOut);
    auto service = makeService();
    expectBuiltInDefaults(*service);

    auto init = service->init();
    EXPECT_TRUE(service->isStarted());
    EXPECT_FALSE(service->isReady());
    expectBuiltInDefaults(*service);
    clock.advance(RemoteConfigService::FetchTimeout);
    test::waitFor(std::move(init));
}

TEST_F(RemoteConfigServiceTest, Init_ConfiguresTheClientOnce_AndSignalsReadyOnce)
{
    int readySignals = 0;
    auto service = makeService();
    QObject::connect(service.get(), &RemoteConfigService::ready, [&] { ++readySignals; });

    test::waitFor(service->init());
    test::waitFor(service->init());

    EXPECT_EQ(client->settings(), (RemoteConfigSettings {10s, 3600s}));
    EXPECT_EQ(client->defaults(), RemoteConfigService::builtInDefaults(Site));
    EXPECT_EQ(client->defaults().size(), 20);
    EXPECT_EQ(client->fetchCount(), 1);
    EXPECT_EQ(readySignals, 1);
    EXPECT_TRUE(m_log.lines.contains(QStringLiteral("RemoteConfig initialized")));
}

TEST_F(RemoteConfigServiceTest, ServerValues_AreConvertedAndClampedToTheirRanges)
{
    struct Case {
        const char *key;
        QVariant server;
        std::function<QVariant(const RemoteConfigService &)> read;
        QVariant expected;
    };
    const auto cards = [](const RemoteConfigService &s) { return QVariant(s.discoverCardCount()); };
    const Case cases[] = {
        {"discover_card_count", 40, cards, 12},
        {"discover_card_count", 0, cards, 1},
        {"discover_card_count", 5, cards, 5},
        {"discover_card_count", "abc", cards, 8}, // not a number: the default
        {"discover_card_count", "7.5", cards, 8},
        {"notif_nudge_max_denies_for_never", -2, [](const auto &s) { return QVariant(s.nudgeMaxDeniesForNever()); }, 0},
        {"notif_nudge_max_denies_for_never", 50, [](const auto &s) { return QVariant(s.nudgeMaxDeniesForNever()); },
            50},
        {"feedback_min_install_days", 400, [](const auto &s) { return QVariant(s.feedbackMinInstallDays()); }, 365},
        {"feedback_min_active_days", -1, [](const auto &s) { return QVariant(s.feedbackMinActiveDays()); }, 0},
        {"feedback_min_session_actions", 101, [](const auto &s) { return QVariant(s.feedbackMinSessionActions()); },
            100},
        {"feedback_window_start_hour", 24, [](const auto &s) { return QVariant(s.feedbackWindowStartHour()); }, 23},
        {"feedback_window_end_hour", 0, [](const auto &s) { return QVariant(s.feedbackWindowEndHour()); }, 1},
        {"feedback_window_end_hour", 30, [](const auto &s) { return QVariant(s.feedbackWindowEndHour()); }, 24},
        {"feedback_max_declines", 11, [](const auto &s) { return QVariant(s.feedbackMaxDeclines()); }, 10},
        {"discover_row_enabled", false, [](const auto &s) { return QVariant(s.discoverEnabled()); }, false},
        {"discover_row_enabled", "maybe", [](const auto &s) { return QVariant(s.discoverEnabled()); }, true},
        {"dashain_season_enabled", "true", [](const auto &s) { return QVariant(s.dashainSeasonEnabled()); }, true},
        {"notif_nudge_enabled", "0", [](const auto &s) { return QVariant(s.nudgeEnabled()); }, false},
        {"feedback_prompt_enabled", "off", [](const auto &s) { return QVariant(s.feedbackPromptEnabled()); }, false},
        {"terms_url", "https://example.np/t", [](const auto &s) { return QVariant(s.termsUrl()); },
            QStringLiteral("https://example.np/t")},
        {"privacy_url", "", [](const auto &s) { return QVariant(s.privacyUrl()); }, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.server.toString().toStdString());
        client = std::make_shared<FakeRemoteConfigClient>(clock);
        auto service = readyService({{QString::fromLatin1(c.key), c.server}});
        EXPECT_EQ(c.read(*service), c.expected);
    }
}

TEST_F(RemoteConfigServiceTest, AfterSendDays_AreClampedBetweenTheClampedGapAnd730)
{
    struct Case {
        std::optional<int> gap;
        int afterSend;
        int expectedGap;
        int expectedAfterSend;
    };
    const Case cases[] = {
        {3, 5, 7, 7},
        {400, 1000, 365, 730},
        {60, 45, 60, 60},
        {std::nullopt, 20, 30, 30},
        {10, 100, 10, 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.afterSend);
        client = std::make_shared<FakeRemoteConfigClient>(clock);
        QVariantMap values {{QStringLiteral("feedback_after_send_days"), c.afterSend}};
        if (c.gap)
            values.insert(QStringLiteral("feedback_prompt_gap_days"), *c.gap);
        auto service = readyService(values);
        EXPECT_EQ(service->feedbackPromptGapDays(), c.expectedGap);
        EXPECT_EQ(service->feedbackAfterSendDays(), c.expectedAfterSend);
        const FeedbackPromptConfig config = FeedbackPromptConfig::fromRemoteConfig(*service);
        EXPECT_EQ(config.promptGapDays, c.expectedGap);
        EXPECT_EQ(config.afterSendDays, c.expectedAfterSend);
    }
}

TEST_F(RemoteConfigServiceTest, FailedFetch_KeepsDefaultsForTheRun_AndLogsWhy)
{
    QTemporaryDir logs;
    const QByteArray savedAppData = qgetenv("APPDATA");
    qputenv("APPDATA", logs.path().toUtf8());
    CrashLog::init(clock);

    client->setFetchOutcome(FakeRemoteConfigClient::FetchOutcome::Fail);
    auto service = readyService({{QStringLiteral("discover_card_count"), 3}});
    EXPECT_TRUE(service->isReady());
    expectBuiltInDefaults(*service);
    EXPECT_EQ(m_log.count(QStringLiteral("RemoteConfig init failed; using defaults")), 1)
        << m_log.lines.join(QLatin1Char('\n')).toStdString();

    QFile startupLog(QDir(CrashLog::logDirectory()).filePath(QString::fromLatin1(CrashLog::StartupFileName)));
    ASSERT_TRUE(startupLog.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        QString::fromUtf8(startupLog.readAll())
            .contains(QStringLiteral("] RemoteConfig init failed; using defaults: [firebase_remote_config/internal]")));
    CrashLog::reset();
    qputenv("APPDATA", savedAppData);
}

TEST_F(RemoteConfigServiceTest, FetchTimingOutAfterTenSeconds_KeepsDefaults)
{
    client->setServerValue(QStringLiteral("dashain_season_enabled"), true);
    client->setFetchOutcome(FakeRemoteConfigClient::FetchOutcome::TimeOut);
    auto service = makeService();
    auto init = service->init();
    clock.advance(9s);
    EXPECT_FALSE(service->isReady());
    clock.advance(1s);
    test::waitFor(std::move(init));
    EXPECT_TRUE(service->isReady());
    EXPECT_FALSE(service->dashainSeasonEnabled());
}

TEST_F(RemoteConfigServiceTest, OnlyValuesFromTheServerCount)
{
    client->setServerValue(QStringLiteral("feedback_max_declines"), 7);
    client->overrideValue(
        QStringLiteral("discover_card_count"), RemoteConfigValue(QStringLiteral("3"), RemoteConfigSource::Default));
    client->overrideValue(
        QStringLiteral("feedback_min_active_days"), RemoteConfigValue(QStringLiteral("9"), RemoteConfigSource::Static));
    client->failGetValue(QStringLiteral("feedback_min_install_days"));
    auto service = readyService({});

    EXPECT_EQ(service->feedbackMaxDeclines(), 7);
    EXPECT_EQ(service->discoverCardCount(), 8);
    EXPECT_EQ(service->feedbackMinActiveDays(), 3);
    EXPECT_EQ(service->feedbackMinInstallDays(), 5);
}

TEST_F(RemoteConfigServiceTest, DashainSeason_IsLoadingUntilReady)
{
    client->setServerValue(QStringLiteral("dashain_season_enabled"), true);
    client->setFetchOutcome(FakeRemoteConfigClient::FetchOutcome::TimeOut);
    auto service = makeService();
    DashainSeason season(*service);
    EXPECT_TRUE(season.loading());
    EXPECT_FALSE(season.isEnabled());

    auto init = service->init();
    client->setFetchOutcome(FakeRemoteConfigClient::FetchOutcome::Succeed); // the running fetch still times out
    clock.advance(10s);
    test::waitFor(std::move(init));
    test::waitOrFail([&] { return !season.loading(); }); // the ready signal resumes it on the next turn
    EXPECT_TRUE(season.error().isEmpty());
    EXPECT_FALSE(season.isEnabled()) << "a timed-out fetch leaves the default";

    // A run whose fetch succeeds.
    auto fresh = makeService();
    test::waitFor(fresh->init());
    DashainSeason ready(*fresh);
    EXPECT_FALSE(ready.loading());
    EXPECT_TRUE(ready.isEnabled());
}

TEST_F(RemoteConfigServiceTest, DashainSeason_GoneBeforeReady_IsLeftAlone)
{
    client->setServerValue(QStringLiteral("dashain_season_enabled"), true);
    auto service = makeService();
    auto gone = std::make_unique<DashainSeason>(*service);
    DashainSeason kept(*service);
    gone.reset();
    test::waitFor(service->init());
    // Both waits resume on the same turn: once the kept one has its answer,
    // the gone one's answer has been dropped.
    test::waitOrFail([&] { return !kept.loading(); });
    EXPECT_TRUE(kept.isEnabled());
}

TEST(RemoteConfigProviders, MissingClient_IsAFailedFetchNotAFailedStart)
{
    ProviderContainer container;
    auto service = container.read(remoteConfigServiceProvider);
    test::waitFor(service->init());
    EXPECT_TRUE(service->isReady());
    EXPECT_EQ(service->discoverCardCount(), 8);

    test::FakeClock clock;
    auto client = std::make_shared<FakeRemoteConfigClient>(clock);
    client->setServerValue(QStringLiteral("discover_card_count"), 4);
    ProviderContainer configured;
    configured.overrideWithValue<RemoteConfigClient>(remoteConfigClientProvider, client);
    auto season = configured.subscribe(dashainSeasonProvider);
    test::waitFor(configured.read(remoteConfigServiceProvider)->init());
    EXPECT_EQ(configured.read(remoteConfigServiceProvider)->discoverCardCount(), 4);
    test::waitOrFail([&] { return !season->loading(); });
}

TEST(DeploymentSettings, WebSiteComesFromTheEnvironmentOnlyWhenItIsAWebAddress)
{
    const auto withSite = [](const char *value) {
        QProcessEnvironment env;
        env.insert(QStringLiteral("TESSARON_WEB_SITE_URL"), QString::fromLatin1(value));
        return DeploymentSettings::webSiteUrl(env);
    };
    EXPECT_EQ(DeploymentSettings::webSiteUrl(QProcessEnvironment()), QStringLiteral("https://tessaron.app"));
    EXPECT_EQ(withSite("http://127.0.0.1:8080/"), QStringLiteral("http://127.0.0.1:8080"));
    EXPECT_EQ(withSite("javascript:alert(1)"), QStringLiteral("https://tessaron.app"));
    EXPECT_EQ(withSite("tessaron.app"), QStringLiteral("https://tessaron.app"));
}
