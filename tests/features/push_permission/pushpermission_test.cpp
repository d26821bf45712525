/*
 * Checks how the app decides whether it may ask for notification permission, from the platform's
 * answers up to the sheet. An in-memory box store and a fake platform sit at the bottom; the push
 * service turns their answers into one permission state, the nudge service adds timing and
 * counters kept in the store, and the guard combines both with a clock to show a sheet or refuse.
 * The tests follow the same layers upwards, each building its own set of objects so that no
 * history leaks between them. Time moves only when a test passes a later value or advances the
 * fake clock, which lets limits be checked to the millisecond.
 */
#include "features/push_permission/notificationnudge.h"
#include "features/push_permission/permissionguard.h"
#include "features/push_permission/pushnotificationservice.h"

#include "asynctesting.h"
#include "core/storage/boxstore.h"
#include "fakeclock.h"

#include <QJsonArray>
#include <QSet>

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

using namespace tessaron;

namespace {

// The box store in memory; "cache_metadata" is open unless told.
class NudgeBoxStore final : public BoxStore {
public:
    bool isAvailable() const override { return true; }
    QCoro::Task<bool> open(const QStringList &boxes) override
    {
        for (const QString &b : boxes)
            openBoxes.insert(b);
        co_return true;
    }
    bool isBoxOpen(const QString &box) const override { return openBoxes.contains(box); }
    std::optional<QJsonValue> get(const QString &box, const QString &key) const override
    {
        const auto it = values.find({box, key});
        return it == values.end() ? std::nullopt : std::optional(it->second);
    }
    QCoro::Task<bool> put(const QString &box, const QString &key, const QJsonValue &value) override
    {
        // Logs the key before storing it, so a test can tell that no write took place, which the
        // values alone would not show for a rewrite of the same value.
        writes.append(key);
        values[{box, key}] = value;
        co_return true;
    }
    QCoro::Task<bool> remove(const QString &box, const QString &key) override
    {
        // Logged even if the key was absent; the order of the calls is kept and compared by the
        // migration test.
        removed.append(key);
        values.erase({box, key});
        co_return true;
    }
    QCoro::Task<bool> clear(const QString &) override { co_return true; }

    qint64 number(const char *key) const
    {
        // Goes through double because the stored times are milliseconds since 1970, too large for
        // a 32-bit int. An absent key also gives 0, so use has() where the difference matters.
        const auto value = get(QStringLiteral("cache_metadata"), QString::fromLatin1(key));
        return value ? qint64(value->toDouble()) : 0;
    }
    bool has(const char *key) const
    {
        return get(QStringLiteral("cache_metadata"), QString::fromLatin1(key)).has_value();
    }

    QSet<QString> openBoxes {QStringLiteral("cache_metadata")};
    std::map<std::pair<QString, QString>, QJsonValue> values;
    QStringList writes;
    QStringList removed;
};

// The platform answering as told; an empty answer throws.
class FakePushPlatform final : public PushPlatform {
public:
    QCoro::Task<MessagingAuthorization> authorization() override
    {
        // Thrown inside a coroutine, so the error reaches whoever awaits the task and not the
        // place that merely creates it.
        if (!messaging)
            throw std::runtime_error("messaging unavailable");
        co_return *messaging;
    }
    QCoro::Task<MessagingAuthorization> requestPermission() override
    {
        ++requests;
        if (!afterRequest)
            throw std::runtime_error("request failed");
        // The answer also becomes the current authorization, so a check made after the request
        // agrees with it.
        messaging = *afterRequest;
        co_return *afterRequest;
    }
    QCoro::Task<SystemPermission> systemPermission() override
    {
        if (!system)
            throw std::runtime_error("permission service unavailable");
        co_return *system;
    }
    QCoro::Task<bool> openAppSettings() override
    {
        ++settingsOpened;
        co_return true;
    }
    QCoro::Task<> deleteToken() override { co_return; }
    QCoro::Task<> unsubscribeFromTopic(QString topic) override
    {
        // Recorded before the failure is thrown, so a test sees which topic was being tried when
        // it failed.
        unsubscribed.append(topic);
        if (failUnsubscribe)
            throw std::runtime_error("unsubscribe failed");
        co_return;
    }

    // With these defaults the state is notAsked and a request would be granted, so a fresh set of
    // objects is one in which a nudge may be shown.
    std::optional<MessagingAuthorization> messaging = MessagingAuthorization::notDetermined;
    std::optional<MessagingAuthorization> afterRequest = MessagingAuthorization::authorized;
    std::optional<SystemPermission> system = SystemPermission::denied;
    int requests = 0;
    int settingsOpened = 0;
    QStringList unsubscribed;
    bool failUnsubscribe = false;
};

// The members are built in this order and depend on it: push needs platform and store, nudge needs
// store and push, guard needs push, nudge and clock. The settings lambda captures this and reads
// the settings at each call, so a test can change them later, but the struct must stay where it
// was built.
struct Nudging {
    NudgeBoxStore store;
    std::shared_ptr<FakePushPlatform> platform = std::make_shared<FakePushPlatform>();
    PushNotificationService push {platform, store};
    NudgeSettings settings;
    NotificationNudgeService nudge {store, push, [this] { return settings; }};
    test::FakeClock clock {QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC)};
    NotificationPermissionGuard guard {push, nudge, clock};
    qint64 now() const { return clock.now().toMSecsSinceEpoch(); }
};

using MA = MessagingAuthorization;
using SP = SystemPermission;
using NS = NotificationPermissionState;

TEST(PushNotificationService, PermissionStateFromMessagingThenTheSystem)
{
    struct Case {
        std::optional<MA> messaging;
        std::optional<SP> system;
        NS expected;
    };
    // A messaging answer other than denied settles the state alone, which is why provisional
    // passes with a throwing system. Denied or a failure brings in the system's answer, and the
    // two differ: limited gives permanentlyDenied after a denial but provisional after a messaging
    // failure. When both fail the result is notAsked.
    const QList<Case> cases {
        {MA::authorized, SP::denied, NS::granted},
        {MA::provisional, std::nullopt, NS::provisional},
        {MA::notDetermined, SP::granted, NS::notAsked},
        {MA::denied, SP::denied, NS::denied},
        {MA::denied, SP::granted, NS::granted},
        {MA::denied, SP::limited, NS::permanentlyDenied},
        {MA::denied, SP::restricted, NS::permanentlyDenied},
        {MA::denied, std::nullopt, NS::permanentlyDenied},
        {std::nullopt, SP::limited, NS::provisional},
        {std::nullopt, SP::provisional, NS::provisional},
        {std::nullopt, SP::granted, NS::granted},
        {std::nullopt, SP::denied, NS::denied},
        {std::nullopt, SP::restricted, NS::permanentlyDenied},
        {std::nullopt, std::nullopt, NS::notAsked},
    };
    for (const Case &c : cases) {
        Nudging n;
        n.platform->messaging = c.messaging;
        // An empty optional makes the fake throw; the failure text below prints it as -1.
        n.platform->system = c.system;
        EXPECT_EQ(test::waitFor(n.push.checkPermissionState()), c.expected)
            << (c.messaging ? int(*c.messaging) : -1) << "/" << (c.system ? int(*c.system) : -1);
    }
    EXPECT_EQ(toString(NS::permanentlyDenied), "NotificationPermissionState.permanentlyDenied");
}

TEST(PushNotificationService, SignOutStoresNoTopics_AFailedUnsubscribeKeepsThePreferences)
{
    Nudging n;
    n.store.values[{QStringLiteral("cache_metadata"), QStringLiteral("notification_preferences")}] = QJsonValue(1);
    // With no cached topics there is nothing to unsubscribe, yet an empty array is still written
    // for the topics and the preferences are removed.
    test::waitFor(n.push.clearNotificationConfig());
    EXPECT_TRUE(n.platform->unsubscribed.isEmpty());
    EXPECT_EQ(
        n.store.get(QStringLiteral("cache_metadata"), QStringLiteral("subscribed_topics")), QJsonValue(QJsonArray()));
    EXPECT_FALSE(n.store.has("notification_preferences"));

    Nudging failing;
    failing.store.values[{QStringLiteral("cache_metadata"), QStringLiteral("notification_preferences")}]
        = QJsonValue(1);
    failing.push.setCachedTopics({QStringLiteral("market"), QStringLiteral("ipo")});
    failing.platform->failUnsubscribe = true;
    test::waitFor(failing.push.clearNotificationConfig()); // never fails
    // The first failure ends the loop, so "ipo" is not tried, and the preferences, which are
    // removed only after the unsubscribing, stay.
    EXPECT_EQ(failing.platform->unsubscribed, QStringList {QStringLiteral("market")});
    EXPECT_TRUE(failing.store.has("notification_preferences"));
}

TEST(PushPlatforms, TheDesktopIsAuthorisedAndItsTokenCallsFail)
{
    NudgeBoxStore store;
    PushNotificationService push(std::make_shared<DesktopPushPlatform>(), store);
    EXPECT_EQ(test::waitFor(push.checkPermissionState()), NS::granted);
    EXPECT_TRUE(test::waitFor(push.requestPermission()));
    EXPECT_FALSE(test::waitFor(push.openSystemSettings()));
    EXPECT_THROW(test::waitFor(push.deleteToken()), std::runtime_error);

    // An unknown name such as "bogus" falls back to notAsked.
    const std::pair<const char *, NS> states[] = {{"granted", NS::granted}, {"notAsked", NS::notAsked},
        {"denied", NS::denied}, {"permanentlyDenied", NS::permanentlyDenied}, {"bogus", NS::notAsked}};
    for (const auto &[name, state] : states) {
        PushNotificationService scripted(std::make_shared<ScriptedPushPlatform>(QString::fromLatin1(name)), store);
        EXPECT_EQ(test::waitFor(scripted.checkPermissionState()), state) << name;
    }
}

TEST(NotificationNudge, SurfaceKeysAndRequiredPaths)
{
    // The key is lower case, with a run of separators made one underscore and those at the ends
    // dropped: "/Target--Alerts/" becomes "target_alerts". A surface with nothing left, like
    // "///", becomes "unknown".
    const std::pair<const char *, const char *> keys[]
        = {{"/stock-alerts", "stock_alerts"}, {"/watchlist", "watchlist"}, {"/ipo-alerts", "ipo_alerts"},
            {"", "unknown"}, {"///", "unknown"}, {"/Target--Alerts/", "target_alerts"}};
    for (const auto &[surface, key] : keys)
        EXPECT_EQ(nudgeSurfaceKey(QString::fromLatin1(surface)), QString::fromLatin1(key)) << surface;
    for (const char *path : {"/stock-alerts", "/target-alerts", "/watchlist", "/alerts", "/ipo-alerts"})
        EXPECT_TRUE(isRequiredFeaturePath(QString::fromLatin1(path))) << path;
    // Paths must match exactly: a trailing slash or a capital letter is enough to be refused,
    // unlike in the surface keys above.
    for (const char *path : {"", "/ai-watchlist", "/target-alerts/", "/Watchlist"})
        EXPECT_FALSE(isRequiredFeaturePath(QString::fromLatin1(path))) << path;
    const NudgeCopy copy = pickNudgeCopy(NotificationNudgeContext::targetAlerts);
    EXPECT_EQ(copy.title, "Enable Target Alerts");
    EXPECT_EQ(copy.buttonLabel(), copy.title);
    EXPECT_EQ(copy.bullets.size(), 3);
}

TEST(NotificationNudge, TheOldPolicyIsMigratedBeforeAnyDecision)
{
    Nudging n;
    for (const char *key : {"notif_nudge_last_shown_ms", "notif_nudge_passive_shown_day", "notif_nudge_multiplier_step",
             "notif_nudge_multiplier_hit_count"})
        n.store.values[{QStringLiteral("cache_metadata"), QString::fromLatin1(key)}] = QJsonValue(3);
    // A stored version of 1 is what sets off the migration: the first shouldShow() removes the
    // four keys above, then records version 2.
    n.store.values[{QStringLiteral("cache_metadata"), QStringLiteral("notif_nudge_policy_version")}] = QJsonValue(1);
    EXPECT_TRUE(test::waitFor(n.nudge.shouldShow(n.now(), QStringLiteral("/watchlist"))));
    // The lists are compared in order, so changing the order of removal in the migration fails
    // this test.
    EXPECT_EQ(n.store.removed,
        (QStringList {"notif_nudge_last_shown_ms", "notif_nudge_passive_shown_day", "notif_nudge_multiplier_step",
            "notif_nudge_multiplier_hit_count"}));
    EXPECT_EQ(n.store.number("notif_nudge_policy_version"), 2);
}

TEST(NotificationNudge, EachSurfaceWaitsThirtySecondsAfterItsLastAnswer)
{
    Nudging n;
    const qint64 t = n.now();
    test::waitFor(n.nudge.markDeniedOrDismissed(t, QStringLiteral("/watchlist")));
    // The limit is inclusive: 29,999 ms after the answer is still refused, 30,000 ms is allowed.
    EXPECT_FALSE(test::waitFor(n.nudge.shouldShow(t + 29'999, QStringLiteral("/watchlist"))));
    EXPECT_TRUE(test::waitFor(n.nudge.shouldShow(t + 30'000, QStringLiteral("/watchlist"))));
    EXPECT_TRUE(test::waitFor(n.nudge.shouldShow(t, QStringLiteral("/target-alerts")))) << "surfaces count apart";
    // Refused although this surface has no recorded answer, because "/ai-watchlist" is not among
    // the required paths.
    EXPECT_FALSE(test::waitFor(n.nudge.shouldShow(t + 60'000, QStringLiteral("/ai-watchlist"))));

    n.settings.enabled = false;
    // Forgets the writes of the mark and the earlier asks, so that the check below sees only what
    // the switched-off call does.
    n.store.writes.clear();
    EXPECT_FALSE(test::waitFor(n.nudge.shouldShow(t + 60'000, QStringLiteral("/watchlist"))));
    EXPECT_TRUE(n.store.writes.isEmpty()) << "switched off: nothing read or written";

    n.settings.enabled = true;
    n.platform->messaging = MA::authorized;
    EXPECT_FALSE(test::waitFor(n.nudge.shouldShow(t + 60'000, QStringLiteral("/watchlist")))) << "already allowed";
}

TEST(NotificationNudge, MarksCountDenialsAndShowings)
{
    Nudging n;
    const qint64 t = n.now();
    // Three denials at t, t+1 and t+2 bring the count to 3. The deferral at t+10 moves the
    // surface's time on without counting, and the showing at t+20 advances the copy rotation,
    // which the denials leave alone.
    for (int i = 0; i < 3; ++i)
        test::waitFor(n.nudge.markDeniedOrDismissed(t + i, QStringLiteral("/ipo-alerts")));
    test::waitFor(n.nudge.markDeferredNoEscalation(t + 10, QStringLiteral("/ipo-alerts")));
    test::waitFor(n.nudge.markShown(t + 20, QString()));
    EXPECT_EQ(n.nudge.denyCount(), 3) << "sending to the settings is no denial";
    EXPECT_EQ(n.nudge.copyRotation(), 1);
    EXPECT_EQ(n.store.number("notif_nudge_surface_last_ms_ipo_alerts"), t + 10);
    EXPECT_EQ(n.store.number("notif_nudge_last_shown_ms"), t + 20);
    EXPECT_FALSE(n.store.has("notif_nudge_surface_last_ms_unknown")) << "no time for an empty surface";
}

TEST(NotificationNudge, AGrantDropsTheNeverAgainFlagBelowTheMaximum)
{
    struct Case {
        int denies;
        int maximum;
        bool kept;
    };
    // The flag goes only if the denials are below the maximum: 2 of 5 drops it, 5 of 5 keeps it,
    // and with a maximum of -1 even 0 denials are not below it.
    for (const Case &c : {Case {2, 5, false}, Case {5, 5, true}, Case {0, -1, true}}) {
        Nudging n;
        n.settings.maxDeniesForNever = c.maximum;
        n.store.values[{QStringLiteral("cache_metadata"), QStringLiteral("notif_nudge_never_again")}]
            = QJsonValue(true);
        n.store.values[{QStringLiteral("cache_metadata"), QStringLiteral("notif_nudge_deny_count")}]
            = QJsonValue(c.denies);
        test::waitFor(n.nudge.markGranted());
        EXPECT_EQ(n.store.has("notif_nudge_never_again"), c.kept) << c.denies << "/" << c.maximum;
    }
}

TEST(NotificationNudge, WithoutTheBoxNothingIsStoredAndOnlyThePermissionDecides)
{
    Nudging n;
    n.store.openBoxes.clear();
    test::waitFor(n.nudge.markDeniedOrDismissed(n.now(), QStringLiteral("/watchlist")));
    EXPECT_TRUE(n.store.writes.isEmpty());
    // Asked at the very moment of the dismissal, which an open box would refuse; nothing was
    // recorded, so no waiting time applies.
    EXPECT_TRUE(test::waitFor(n.nudge.shouldShow(n.now(), QStringLiteral("/watchlist"))));
}

// A sheet that answers as told and counts its showings.
struct ScriptedSheet {
    NudgeResult answer = NudgeResult::dismissed;
    int shown = 0;
    std::function<void()> whileShown;
    NotificationPermissionGuard::ShowSheet show()
    {
        // The lambda reads answer and whileShown through this when it runs, so a test may change
        // them between asks, and the struct must outlive the ask. whileShown runs before the
        // answer is given, while the guard still counts the sheet as showing.
        return [this](NotificationNudgeContext) -> QCoro::Task<NudgeResult> {
            ++shown;
            if (whileShown)
                whileShown();
            co_return answer;
        };
    }
};

TEST(NotificationPermissionGuard, GrantedAnswersAtOnceWithoutASheet)
{
    Nudging n;
    n.platform->messaging = MA::authorized;
    ScriptedSheet sheet;
    EXPECT_TRUE(test::waitFor(n.guard.requireFor(
        NotificationNudgeContext::targetAlerts, QStringLiteral("/target-alerts"), {}, sheet.show())));
    EXPECT_EQ(sheet.shown, 0);
}

TEST(NotificationPermissionGuard, EachAnswerOfTheSheet)
{
    struct Case {
        NudgeResult answer;
        bool allowed;
        qint64 denies;
    };
    for (const Case &c : {Case {NudgeResult::granted, true, 0}, Case {NudgeResult::dismissed, false, 1},
             Case {NudgeResult::sentToSettings, false, 0}}) {
        Nudging n;
        ScriptedSheet sheet;
        sheet.answer = c.answer;
        // Moves the clock on while the sheet is up, so the time of asking and the time of
        // answering differ and the check below can tell which one is stored.
        sheet.whileShown = [&n] { n.clock.advance(std::chrono::seconds(4)); };
        const qint64 asked = n.now();
        EXPECT_EQ(test::waitFor(n.guard.requireFor(
                      NotificationNudgeContext::targetAlerts, QStringLiteral("/target-alerts"), {}, sheet.show())),
            c.allowed);
        EXPECT_EQ(sheet.shown, 1);
        EXPECT_EQ(n.nudge.denyCount(), c.denies);
        // A showing advances the rotation once whatever the answer, while only a dismissal counts
        // as a denial.
        EXPECT_EQ(n.nudge.copyRotation(), 1);
        EXPECT_FALSE(n.guard.showing());
        if (c.answer != NudgeResult::granted) {
            EXPECT_EQ(n.store.number("notif_nudge_surface_last_ms_target_alerts"), asked + 4000) << "the answer's time";
        }
    }
}

TEST(NotificationPermissionGuard, ASecondAskWithinThirtySecondsOrWhileShowingGetsNoSheet)
{
    Nudging n;
    ScriptedSheet sheet;
    EXPECT_FALSE(test::waitFor(
        n.guard.requireFor(NotificationNudgeContext::watchlistAlerts, QStringLiteral("/watchlist"), {}, sheet.show())));
    n.clock.advance(std::chrono::seconds(10));
    EXPECT_FALSE(test::waitFor(
        n.guard.requireFor(NotificationNudgeContext::watchlistAlerts, QStringLiteral("/watchlist"), {}, sheet.show())));
    EXPECT_EQ(sheet.shown, 1);
    // 10 and 20 seconds add up to exactly 30 since the first dismissal. The refused ask in between
    // did not restart the wait, or this one would be refused too.
    n.clock.advance(std::chrono::seconds(20));
    test::waitFor(
        n.guard.requireFor(NotificationNudgeContext::watchlistAlerts, QStringLiteral("/watchlist"), {}, sheet.show()));
    EXPECT_EQ(sheet.shown, 2) << "30 seconds later the sheet may come back";

    // While one sheet shows, another ask answers false at once.
    n.clock.advance(std::chrono::seconds(40));
    std::optional<bool> inner;
    // The inner ask uses a surface with no recorded answer, so the waiting time cannot be what
    // refuses it; only the showing flag can. Without that flag the sheet would open itself again
    // and again.
    sheet.whileShown = [&] {
        inner = test::waitFor(n.guard.requireFor(
            NotificationNudgeContext::targetAlerts, QStringLiteral("/target-alerts"), {}, sheet.show()));
    };
    test::waitFor(
        n.guard.requireFor(NotificationNudgeContext::watchlistAlerts, QStringLiteral("/watchlist"), {}, sheet.show()));
    EXPECT_EQ(inner, false);
    EXPECT_EQ(sheet.shown, 3);

    // A page that has gone gets no sheet.
    n.clock.advance(std::chrono::seconds(40));
    // Drops the nested ask, so the page check is tested alone; the clock has also moved 40
    // seconds, past the waiting time.
    sheet.whileShown = {};
    EXPECT_FALSE(test::waitFor(n.guard.requireFor(
        NotificationNudgeContext::watchlistAlerts, QStringLiteral("/watchlist"), [] { return false; }, sheet.show())));
    EXPECT_EQ(sheet.shown, 3);
}

TEST(NotificationPermissionGuard, AFailingSheetClearsTheFlagAndReachesTheCaller)
{
    Nudging n;
    auto failing = [](NotificationNudgeContext) -> QCoro::Task<NudgeResult> {
        throw std::runtime_error("sheet failed");
        // Never reached, but the keyword makes the lambda a coroutine. Without it the error would
        // be thrown by the call itself and not delivered through the awaited task.
        co_return NudgeResult::granted;
    };
    EXPECT_THROW(test::waitFor(n.guard.requireFor(
                     NotificationNudgeContext::targetAlerts, QStringLiteral("/target-alerts"), {}, failing)),
        std::runtime_error);
    EXPECT_FALSE(n.guard.showing());
}

TEST(NotificationPermissionGuard, TheQmlSheetIsAskedForThroughItsHost)
{
    Nudging n;
    auto page = std::make_unique<QObject>();
    // Nothing is connected to sheetRequested yet, so the ask has to end by itself with false and
    // not wait for an answer.
    EXPECT_FALSE(test::waitFor(n.guard.askThroughHost(page.get(), "targetAlerts", "/target-alerts")));
    EXPECT_EQ(n.nudge.denyCount(), 1) << "no host to show it: put off";

    QStringList asked;
    QObject::connect(&n.guard, &NotificationPermissionGuard::sheetRequested, page.get(),
        [&](QObject *requester, const QString &context) {
            asked.append(context);
            EXPECT_EQ(requester, page.get());
            // Answers from within the signal, before the emit returns, so the guard must already
            // be prepared to take an answer when it emits.
            n.guard.answerSheet(QStringLiteral("granted"));
        });
    // The ask without a host was recorded as a denial, so the same surface has to wait its 30
    // seconds first.
    n.clock.advance(std::chrono::seconds(30));
    EXPECT_TRUE(test::waitFor(n.guard.askThroughHost(page.get(), "targetAlerts", "/target-alerts")));
    EXPECT_EQ(asked, QStringList {"targetAlerts"});

    EXPECT_EQ(n.guard.copyFor(QStringLiteral("watchlistAlerts")).value("title").toString(), "Enable Watchlist Alerts");
}

} // namespace
