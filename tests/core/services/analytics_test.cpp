/*
 * Checks how the analytics service turns its calls into backend calls: which names and parameters
 * go out, how the active period is measured, and what reaches the logs when sending fails. The
 * service runs on a backend that records each call and can be told to throw, a crash backend that
 * records too, and a clock moved by hand. Service operations are coroutines and are waited for
 * before the records are read; the observers are called plainly and their records are read
 * straight after. Records are compared by position, so the order of calls within a test matters.
 */
#include "core/services/analyticsactivitysummary.h"
#include "core/services/analyticsscreenviewobserver.h"
#include "core/services/analyticsservice.h"
#include "core/services/appanalyticsobserver.h"
#include "core/services/crashreportingservice.h"

#include "asynctesting.h"
#include "crashtesting.h"
#include "fakeclock.h"
#include "logcapture.h"
#include "qtlogcapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// One backend call in a common shape. Depending on the method, the name is an event, a screen, a
// user id or a property.
struct Call {
    QString method;
    QString name;
    QVariantMap parameters;
};

// Records every call; fails them all when asked to.
class RecordingAnalyticsBackend final : public AnalyticsBackend {
public:
    QCoro::Task<> logEvent(QString name, QVariantMap parameters) override
    {
        return record(QStringLiteral("logEvent"), name, parameters);
    }
    QCoro::Task<> logLogin(QString method) override
    {
        // Login and sign-up have no event name of their own in the interface, so a fixed one is
        // filled in to give the record the same shape as the others.
        return record(QStringLiteral("logLogin"), QStringLiteral("login"), {{QStringLiteral("method"), method}});
    }
    QCoro::Task<> logSignUp(QString method) override
    {
        return record(QStringLiteral("logSignUp"), QStringLiteral("sign_up"), {{QStringLiteral("method"), method}});
    }
    QCoro::Task<> logScreenView(QString screenName) override
    {
        return record(QStringLiteral("logScreenView"), screenName, {});
    }
    QCoro::Task<> setUserId(std::optional<QString> id) override
    {
        return record(QStringLiteral("setUserId"), id.value_or(QStringLiteral("<none>")), {});
    }
    QCoro::Task<> setUserProperty(QString name, std::optional<QString> value) override
    {
        // Here a missing value and an empty one look the same in the record.
        return record(QStringLiteral("setUserProperty"), name, {{QStringLiteral("value"), value.value_or(QString())}});
    }

    QList<Call> calls;
    bool fail = false;

private:
    QCoro::Task<> record(QString method, QString name, QVariantMap parameters)
    {
        // Recorded before the failure is raised, so a test can still see which calls were tried
        // while the backend was failing.
        calls.append({method, name, parameters});
        if (fail)
            throw std::runtime_error("backend down");
        // This makes the function a coroutine even where it throws: the exception is kept in the
        // task and comes out where the task is awaited, not at the call itself.
        co_return;
    }
};

using test::RecordingCrashBackend;

// Each test gets a fresh set of these objects, so calls, log lines and clock changes do not carry
// over from one test to the next.
class AnalyticsServiceTest : public ::testing::Test {
protected:
    AnalyticsServiceTest()
        : m_backend(std::make_shared<RecordingAnalyticsBackend>()),
          m_crashBackend(std::make_shared<RecordingCrashBackend>()),
          m_crash(std::make_shared<CrashReportingService>(m_crashBackend)),
          m_service(m_backend, m_crash, m_clock)
    {
    }

    // Leaves out logins, screen views and user data, so tests of events can count and index
    // without them.
    QList<Call> events() const
    {
        QList<Call> out;
        for (const Call &c : m_backend->calls) {
            if (c.method == QLatin1String("logEvent"))
                out << c;
        }
        return out;
    }

    // Members are built in the order declared here, whatever the initialiser list says. The clock
    // and the crash service have to come before the service that is given them, and the log
    // capture stands ahead of it to catch lines written during construction.
    test::FakeClock m_clock;
    test::LogCapture m_log;
    std::shared_ptr<RecordingAnalyticsBackend> m_backend;
    std::shared_ptr<RecordingCrashBackend> m_crashBackend;
    std::shared_ptr<CrashReportingService> m_crash;
    AnalyticsService m_service;
};

} // namespace

TEST(AnalyticsActivitySummaryTest, SanitizeKey_NormalisesToLowerCaseWords)
{
    // Runs of other characters become one underscore, underscores at the ends are dropped, and a
    // text with nothing left becomes "unknown". "Ä" is not turned into "a": it counts as a
    // separator, so "Ärger" ends as "rger".
    const QList<std::pair<QString, QString>> cases {
        {QStringLiteral("  Broker Heat-Map!!  "), QStringLiteral("broker_heat_map")},
        {QStringLiteral("***"), QStringLiteral("unknown")},
        {QStringLiteral(""), QStringLiteral("unknown")},
        {QStringLiteral("__a__b__"), QStringLiteral("a_b")},
        {QStringLiteral("Top 10 Gainers"), QStringLiteral("top_10_gainers")},
        {QStringLiteral("RSI_scanner"), QStringLiteral("rsi_scanner")},
        {QStringLiteral("Ärger"), QStringLiteral("rger")},
    };
    for (const auto &[input, expected] : cases)
        EXPECT_EQ(AnalyticsActivitySummary::sanitizeKey(input), expected) << qPrintable(input);
}

TEST(AnalyticsActivitySummaryTest, ClampActiveSeconds_DropsFractionsAndCapsAtOneDay)
{
    // Whole seconds are cut, not rounded, so 1999 ms gives 1. Negative durations give 0, and
    // anything over a day gives 86400.
    const QList<std::pair<std::chrono::milliseconds, qint64>> cases {
        {900ms, 0},
        {0ms, 0},
        {-5000ms, 0},
        {1000ms, 1},
        {1999ms, 1},
        {86400s, 86400},
        {48h, 86400},
    };
    for (const auto &[duration, expected] : cases)
        EXPECT_EQ(AnalyticsActivitySummary::clampActiveSeconds(duration), expected) << duration.count();
}

TEST(AnalyticsActivitySummaryTest, Cut_KeepsShortTextsAndEndsLongOnesWithDots)
{
    // The limit counts the dots: 81 characters cut to 80 keep 77 of the text and add three dots. A
    // text of exactly 80 is left alone.
    const QString eighty(80, QLatin1Char('a'));
    const QString eightyOne = eighty + QLatin1Char('b');
    EXPECT_EQ(AnalyticsActivitySummary::cut(eighty, 80), eighty);
    EXPECT_EQ(AnalyticsActivitySummary::cut(eightyOne, 80), QString(77, QLatin1Char('a')) + QStringLiteral("..."));
    EXPECT_EQ(AnalyticsActivitySummary::cut(eightyOne, 80).size(), 80);
    EXPECT_EQ(AnalyticsActivitySummary::cut(QString(), 100), QString());
}

TEST_F(AnalyticsServiceTest, Events_SendTheirNamesAndParameters)
{
    // One character over the limit of 80, so the name must come out as 77 letters and three dots.
    const QString longName = QString(81, QLatin1Char('n'));
    test::waitFor(m_service.logStockSearch(QStringLiteral("NABIL")));
    test::waitFor(m_service.logDiscoverCardShown(QStringLiteral(" Broker Heat-Map!! "), longName, 3));
    // No feature key is given, and the parameter must then be missing from the event, not sent
    // empty.
    test::waitFor(m_service.logDiscoverCardTapped(std::nullopt, QStringLiteral("IPO"), 0));
    test::waitFor(m_service.logFeedbackPromptSkipped(QStringLiteral("cooldown")));
    test::waitFor(m_service.logFeedbackSendFailed(true, QStringLiteral("offline")));
    test::waitFor(
        m_service.logError(QString(120, QLatin1Char('e')), QStringLiteral("network"), QStringLiteral("home")));
    test::waitFor(m_service.logLogout());

    const auto sent = events();
    // Asserted, because the lines below index up to sent[6].
    ASSERT_EQ(sent.size(), 7);
    EXPECT_EQ(sent[0].name, QStringLiteral("stock_search"));
    // The search call passes no count, and the event still carries one, as 0.
    EXPECT_EQ(sent[0].parameters,
        (QVariantMap {{QStringLiteral("search_term"), QStringLiteral("NABIL")}, {QStringLiteral("results_count"), 0}}));
    EXPECT_EQ(sent[1].name, QStringLiteral("discover_card_shown"));
    // The position is sent as text while the result count above is a number; a change of either
    // type would alter what the backend receives.
    EXPECT_EQ(sent[1].parameters,
        (QVariantMap {{QStringLiteral("feature_name"), QString(77, QLatin1Char('n')) + QStringLiteral("...")},
            {QStringLiteral("feature_key"), QStringLiteral("broker_heat_map")},
            {QStringLiteral("position"), QStringLiteral("3")}}));
    EXPECT_EQ(sent[2].name, QStringLiteral("discover_card_tapped"));
    EXPECT_FALSE(sent[2].parameters.contains(QStringLiteral("feature_key")));
    EXPECT_EQ(sent[2].parameters.value(QStringLiteral("position")), QStringLiteral("0"));
    // The call gave a reason alone; the trigger is filled in by default.
    EXPECT_EQ(sent[3].parameters,
        (QVariantMap {{QStringLiteral("reason"), QStringLiteral("cooldown")},
            {QStringLiteral("trigger"), QStringLiteral("home_return")}}));
    // Flags are sent as the numbers 1 and 0, not as booleans.
    EXPECT_EQ(sent[4].parameters.value(QStringLiteral("has_image")), 1);
    EXPECT_EQ(sent[5].name, QStringLiteral("error_occurred"));
    // Error messages have a limit of 100, so the 120 letters are shortened.
    EXPECT_EQ(sent[5].parameters.value(QStringLiteral("error_message")).toString().size(), 100);
    EXPECT_EQ(sent[6].name, QStringLiteral("logout"));
    EXPECT_TRUE(sent[6].parameters.isEmpty());
    EXPECT_TRUE(m_log.errors.isEmpty());
    // Of the seven calls only the logout writes an info line.
    EXPECT_EQ(m_log.infos, QStringList {QStringLiteral("Analytics: Logout logged")});
}

TEST_F(AnalyticsServiceTest, FeedbackPromptClosed_SendsOnlyTheGivenFields)
{
    // Without values for image, text and rating, those three fields must be absent, which is not
    // the same as 0.
    test::waitFor(m_service.logFeedbackPromptClosed(
        std::nullopt, std::nullopt, QStringLiteral("dismissed"), std::nullopt, QStringLiteral("home_return")));
    // The first flag is the image and the second the text: false and true come out as has_image 0
    // and has_text 1. Swapping the two arguments would still compile.
    test::waitFor(m_service.logFeedbackPromptClosed(false, true, QStringLiteral("sent"), 4, QStringLiteral("shake")));

    const auto sent = events();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].name, QStringLiteral("feedback_prompt_closed"));
    EXPECT_EQ(sent[0].parameters,
        (QVariantMap {{QStringLiteral("trigger"), QStringLiteral("home_return")},
            {QStringLiteral("outcome"), QStringLiteral("dismissed")}}));
    EXPECT_EQ(sent[1].parameters,
        (QVariantMap {{QStringLiteral("trigger"), QStringLiteral("shake")},
            {QStringLiteral("outcome"), QStringLiteral("sent")}, {QStringLiteral("rating"), 4},
            {QStringLiteral("has_text"), 1}, {QStringLiteral("has_image"), 0}}));
}

TEST_F(AnalyticsServiceTest, Background_ReportsActiveSecondsAndStartsANewPeriod)
{
    // The half second is dropped, so 90.5 s are reported as 90.
    m_clock.advance(90500ms);
    test::waitFor(m_service.logAppBackgrounded(QStringLiteral("paused")));
    // After a successful report the next period starts at once, so the report below counts 3
    // seconds and not 93.
    EXPECT_EQ(m_service.activityStart(), m_clock.now());

    m_clock.advance(3s);
    // The extra flag marks the app as closing, which changes the first event's name to
    // "app_closed"; the session end is sent as well.
    test::waitFor(m_service.logAppBackgrounded(QStringLiteral("detached"), true));

    const auto sent = events();
    ASSERT_EQ(sent.size(), 4);
    // Both events of one report carry the same state and duration.
    const QVariantMap first {{QStringLiteral("lifecycle_state"), QStringLiteral("paused")},
        {QStringLiteral("duration_seconds"), qint64(90)}};
    EXPECT_EQ(sent[0].name, QStringLiteral("app_backgrounded"));
    EXPECT_EQ(sent[0].parameters, first);
    EXPECT_EQ(sent[1].name, QStringLiteral("app_session_ended"));
    EXPECT_EQ(sent[1].parameters, first);
    EXPECT_EQ(sent[2].name, QStringLiteral("app_closed"));
    EXPECT_EQ(sent[2].parameters.value(QStringLiteral("duration_seconds")), qint64(3));
    EXPECT_EQ(sent[3].name, QStringLiteral("app_session_ended"));
}

TEST_F(AnalyticsServiceTest, FailedBackground_KeepsThePeriodButForegroundRestartsIt)
{
    // The period starts when the service is built, which is the clock's present time here.
    const QDateTime created = m_clock.now();
    m_backend->fail = true;
    m_clock.advance(10s);
    test::waitFor(m_service.logAppBackgrounded(QStringLiteral("paused")));
    // The report did not get through, so the start stays put and the ten seconds still count
    // towards the next one.
    EXPECT_EQ(m_service.activityStart(), created);

    m_clock.advance(5s);
    test::waitFor(m_service.logAppForegrounded(QStringLiteral("resumed")));
    // Coming to the foreground starts a new period even when its own event fails.
    EXPECT_EQ(m_service.activityStart(), m_clock.now());
    // Failures stay inside the service: the waits above do not throw, and each failed operation
    // leaves one error line with its name and the exception's text.
    EXPECT_EQ(m_log.errors,
        (QStringList {QStringLiteral("Analytics Error in logAppBackgrounded | backend down"),
            QStringLiteral("Analytics Error in logAppForegrounded | backend down")}));
}

// Every call fails where there is no client, which is known from the start:
// one debug line says so however many calls fail, and the application's log
// stays quiet.
TEST_F(AnalyticsServiceTest, EveryOperation_OnUnavailableClient_SaysSoOnceAtDebugLevel)
{
    // Set up before the service, so the line is caught whether it is written at construction or at
    // the first call.
    test::QtLogCapture qtLog;
    // A service of its own, because the fixture's runs on the recording backend. Crash service and
    // clock are shared with the fixture.
    AnalyticsService service(std::make_shared<UnavailableAnalyticsBackend>(), m_crash, m_clock);
    // Operations are kept as functions because a call starts its task at once; this way each one
    // can be run afresh in both rounds.
    const QList<std::pair<QString, std::function<QCoro::Task<>()>>> operations {
        {QStringLiteral("logAppForegrounded"), [&] { return service.logAppForegrounded(QStringLiteral("resumed")); }},
        {QStringLiteral("logAppBackgrounded"), [&] { return service.logAppBackgrounded(QStringLiteral("paused")); }},
        {QStringLiteral("logCustomEvent"), [&] { return service.logCustomEvent(QStringLiteral("x"), {}); }},
        {QStringLiteral("logPageBrowsed"),
            [&] { return service.logPageBrowsed(std::nullopt, QStringLiteral("Home")); }},
        {QStringLiteral("logStockSearch"), [&] { return service.logStockSearch(QStringLiteral("NABIL")); }},
        {QStringLiteral("logStockDetailViewed"), [&] { return service.logStockDetailViewed(QStringLiteral("NABIL")); }},
        {QStringLiteral("logDiscoverCardShown"),
            [&] { return service.logDiscoverCardShown(std::nullopt, QStringLiteral("IPO"), 1); }},
        {QStringLiteral("logDiscoverCardTapped"),
            [&] { return service.logDiscoverCardTapped(std::nullopt, QStringLiteral("IPO"), 1); }},
        {QStringLiteral("logFeedbackPromptShown"),
            [&] { return service.logFeedbackPromptShown(1, QStringLiteral("home_return")); }},
        {QStringLiteral("logFeedbackPromptClosed"),
            [&] {
                return service.logFeedbackPromptClosed(
                    std::nullopt, std::nullopt, QStringLiteral("x"), std::nullopt, QStringLiteral("y"));
            }},
        {QStringLiteral("logFeedbackPromptSkipped"),
            [&] { return service.logFeedbackPromptSkipped(QStringLiteral("r")); }},
        {QStringLiteral("logFeedbackSendFailed"),
            [&] { return service.logFeedbackSendFailed(false, QStringLiteral("r")); }},
        {QStringLiteral("logError"),
            [&] { return service.logError(QStringLiteral("m"), QStringLiteral("t"), QStringLiteral("s")); }},
        {QStringLiteral("logLogin"), [&] { return service.logLogin(QStringLiteral("google")); }},
        {QStringLiteral("logSignUp"), [&] { return service.logSignUp(); }},
        {QStringLiteral("logLogout"), [&] { return service.logLogout(); }},
        {QStringLiteral("setUserId"), [&] { return service.setUserId(QStringLiteral("u1")); }},
        {QStringLiteral("clearUserData"), [&] { return service.clearUserData(); }},
        {QStringLiteral("setUserProperties"),
            [&] { return service.setUserProperties(QStringLiteral("u1"), m_clock.now()); }},
        {QStringLiteral("setAuthMethod"), [&] { return service.setAuthMethod(QStringLiteral("google")); }},
    };
    // Twenty operations and one screen view per round make 42 attempts in two rounds, and a single
    // line is expected for all of them.
    for (int round = 0; round < 2; ++round) {
        for (const auto &[name, operation] : operations)
            test::waitFor(operation());
        // The observer reports screens by its own route, yet must not add a second line.
        service.observer().didPush(QStringLiteral("/home"), QStringLiteral("HomePageRoute"));
    }
    EXPECT_TRUE(m_log.lines.isEmpty()) << qPrintable(m_log.lines.join('\n'));
    EXPECT_EQ(qtLog.lines(),
        QStringList {
            QStringLiteral("tessaron.services: No analytics on this platform: events and screen views are not sent")});
}

TEST_F(AnalyticsServiceTest, UserData_SetsBothIdsAndWritesInfoLines)
{
    // The fixture's service was built with the earlier crash service, so both are made anew here
    // to work together.
    m_crash = std::make_shared<CrashReportingService>(m_crashBackend, [] { return true; });
    AnalyticsService service(m_backend, m_crash, m_clock);
    test::waitFor(m_crash->initialize());
    // Drops whatever initialising recorded, so that the user ids alone are compared below.
    m_crashBackend->calls.clear();

    test::waitFor(service.setUserId(QStringLiteral("u1")));
    test::waitFor(service.clearUserData());
    // Half past eleven at night in UTC is already the next day in zones further east, so the
    // expected "2024-02-29" shows that the date is not moved to local time.
    test::waitFor(
        service.setUserProperties(QStringLiteral("u1"), QDateTime(QDate(2024, 2, 29), QTime(23, 30), Qt::UTC)));
    test::waitFor(service.setAuthMethod(QStringLiteral("google")));
    test::waitFor(service.logLogin(QStringLiteral("google")));
    test::waitFor(service.logSignUp());

    EXPECT_EQ(m_crashBackend->calls, (QStringList {QStringLiteral("user:u1"), QStringLiteral("user:")}));
    QStringList backendCalls;
    // A record has a "value" or a "method" or neither, and a missing one adds nothing, so
    // "setUserId:u1:" ends with a bare colon.
    for (const Call &c : m_backend->calls)
        backendCalls << c.method + QLatin1Char(':') + c.name + QLatin1Char(':')
                + c.parameters.value(QStringLiteral("value")).toString()
                + c.parameters.value(QStringLiteral("method")).toString();
    // The user properties lead to one backend call, the creation date; the id passed with it shows
    // up in the log line instead. A sign-up without a method counts as "email".
    EXPECT_EQ(backendCalls,
        (QStringList {QStringLiteral("setUserId:u1:"), QStringLiteral("setUserId:<none>:"),
            QStringLiteral("setUserProperty:account_created_date:2024-02-29"),
            QStringLiteral("setUserProperty:auth_method:google"), QStringLiteral("logLogin:login:google"),
            QStringLiteral("logSignUp:sign_up:email")}));
    // Six operations leave five lines, as setting the auth method writes none.
    EXPECT_EQ(m_log.infos,
        (QStringList {QStringLiteral("Analytics: User ID set to u1"), QStringLiteral("Analytics: User data cleared"),
            QStringLiteral("Analytics: User properties set for u1"),
            QStringLiteral("Analytics: Login logged with method: google"),
            QStringLiteral("Analytics: SignUp logged with method: email")}));
}

TEST_F(AnalyticsServiceTest, AppObserver_ReportsPopsAndReplacementsButNotPushes)
{
    AppAnalyticsObserver &observer = m_service.appObserver();
    // This observer ignores pushes, so four calls lead to three events.
    observer.didPush(QStringLiteral("/watchlist"), QStringLiteral("WatchlistRoute"));
    // A page without a name is reported by its class, and route_name is left out.
    observer.didPop(std::nullopt, QStringLiteral("MaterialPageRoute"));
    // An empty name also falls back to the class, but route_name is then sent as an empty text, so
    // empty and absent stay different.
    observer.didPop(QString(), QStringLiteral("DeskPageRoute"));
    observer.didReplace(QStringLiteral("/news"), QStringLiteral("NewsRoute"));

    const auto sent = events();
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[0].name, QStringLiteral("page_browsed"));
    EXPECT_EQ(sent[0].parameters, (QVariantMap {{QStringLiteral("screen_name"), QStringLiteral("MaterialPageRoute")}}));
    EXPECT_EQ(sent[1].parameters,
        (QVariantMap {{QStringLiteral("screen_name"), QStringLiteral("DeskPageRoute")},
            {QStringLiteral("route_name"), QString()}}));
    EXPECT_EQ(sent[2].parameters,
        (QVariantMap {{QStringLiteral("screen_name"), QStringLiteral("/news")},
            {QStringLiteral("route_name"), QStringLiteral("/news")}}));
}

TEST_F(AnalyticsServiceTest, ScreenViewObserver_NamesUnnamedPagesAndKeepsFailuresOffTheAppLog)
{
    AnalyticsScreenViewObserver &observer = m_service.observer();
    // Unlike the app observer, this one reports pushes too.
    observer.didPush(QStringLiteral("/home"), QStringLiteral("HomePageRoute"));
    // Without a name the screen is "unknown_screen"; the class name is not used here.
    observer.didPop(std::nullopt, QStringLiteral("MaterialPageRoute"));
    // Failing starts with the replacement below. The call is still recorded, since the backend
    // notes it before throwing, and the app's log must show no error.
    m_backend->fail = true;
    observer.didReplace(QStringLiteral("/news"), QStringLiteral("NewsRoute"));

    QStringList views;
    for (const Call &c : m_backend->calls)
        views << c.method + QLatin1Char(':') + c.name;
    EXPECT_EQ(views,
        (QStringList {QStringLiteral("logScreenView:/home"), QStringLiteral("logScreenView:unknown_screen"),
            QStringLiteral("logScreenView:/news")}));
    EXPECT_TRUE(m_log.errors.isEmpty());
}
