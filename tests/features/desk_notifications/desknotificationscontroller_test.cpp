/*
 * Tests the poller behind the desktop notifications: when it fetches, which items it announces,
 * how it counts unread ones and where it sends a click. Each poll is held by the inbox until the
 * test answers or fails it, and the next one is timed from there on a fake clock. The hooks write
 * into fixture fields, so a test reads the outcome from those fields, the announced batches and
 * the stored seen marker. A test attaches the controller first; the first page of a user then only
 * sets a baseline, and later pages can bring arrivals.
 */
#include "core/storage/preferences.h"
#include "fakeclock.h"
#include "features/desk_notifications/desknotificationscontroller.h"
#include "logcapture.h"
#include "notificationtesting.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tessaron;
using namespace tessaron::test;
using namespace std::chrono_literals;

namespace {

class Controller : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        prefs = std::make_unique<Preferences>(dir.filePath(QStringLiteral("prefs.ini")));
        make();
    }

    // Wires the hooks to the fixture. The user is read from the field at each call, so a test
    // switches or signs out the user by changing that field. Ids starting with "target" count as
    // having a screen of their own; others fall through to the inbox.
    void make()
    {
        DeskNotificationsHooks hooks;
        hooks.userId = [this] { return user; };
        hooks.openTarget = [this](const AppNotification &n) { return n.id.startsWith(QLatin1String("target")); };
        hooks.focusNotification = [this](const QString &id) { focused.append(id); };
        hooks.openSection = [this](const QString &path) { sections.append(path); };
        hooks.focusWindow = [this] { ++windowFocus; };
        hooks.refreshInbox = [this] { ++inboxRefreshes; };
        controller = std::make_unique<DeskNotificationsController>(
            clock, inbox, std::move(hooks), prefs.get(), nullptr, &toasts);
        // No context object is given, so the connection lasts as long as the controller. That is
        // fine for the captured fixture, as the controller is its last member and is destroyed
        // before the list it appends to.
        QObject::connect(controller.get(), &DeskNotificationsController::arrivals,
            [this](const QList<AppNotification> &list) { announced.append(list); });
    }

    // Measured from the fake clock at the moment of the call, so the same age gives a later time
    // once the clock has moved.
    QDateTime ago(std::chrono::seconds age) const { return clock.now().addSecs(-age.count()); }
    // Moves the clock on to the poll due then and answers it with the items.
    void pollWith(const QList<AppNotification> &items, std::chrono::milliseconds after = 0ms)
    {
        // The items were built before the clock moves here, so ago() in an argument counts from
        // the time before the step. A failed assertion leaves only this helper; the test goes on.
        const int before = inbox.calls.count();
        clock.advance(after);
        ASSERT_EQ(inbox.calls.count(), before + 1) << "no poll was due";
        inbox.calls.answer(inbox.calls.last(), pageOf(items));
    }
    static QStringList ids(const QList<AppNotification> &list)
    {
        QStringList out;
        for (const AppNotification &n : list)
            out.append(n.id);
        return out;
    }
    // Milliseconds since the epoch; a missing or non-numeric value reads as 0.
    qint64 storedSeenAt(const QString &uid = QStringLiteral("user-1")) const
    {
        return prefs->value(DeskNotificationsController::seenAtKey(uid)).toLongLong();
    }

    FakeClock clock;
    QTemporaryDir dir;
    std::unique_ptr<Preferences> prefs;
    HeldInbox inbox;
    RecordingToasts toasts;
    std::optional<QString> user = QStringLiteral("user-1");
    QStringList focused;
    QStringList sections;
    int windowFocus = 0;
    int inboxRefreshes = 0;
    QList<QList<AppNotification>> announced;
    std::unique_ptr<DeskNotificationsController> controller;
};

} // namespace

TEST(ControllerTimings, NextDelayDoublesPerFailureUpToFifteenMinutes)
{
    // Sixty seconds doubled per failure: three give 480, four would give 960 and are cut to 900.
    // Twelve stay at the cap too.
    const std::pair<int, int> cases[] = {{0, 60}, {1, 120}, {2, 240}, {3, 480}, {4, 900}, {5, 900}, {12, 900}};
    for (const auto &[failures, seconds] : cases)
        EXPECT_EQ(DeskNotificationsController::nextDelay(failures).count(), seconds) << failures << " failures";
}

TEST(ControllerTimings, BellBadgeShowsNineAtMost)
{
    const std::pair<int, const char *> cases[] = {{1, "1"}, {9, "9"}, {10, "9+"}, {20, "9+"}};
    for (const auto &[count, text] : cases)
        EXPECT_EQ(DeskNotificationsController::badgeText(count), QLatin1String(text)) << count;
}

TEST_F(Controller, PollsEveryMinuteBacksOffOnFailuresAndResetsOnSuccess)
{
    controller->attach();
    clock.advance(0ms);
    ASSERT_EQ(inbox.calls.count(), 1);

    struct Step {
        bool succeeds;
        // Counted from the answer or failure of this step, not from the start of its poll.
        std::chrono::seconds nextPollAfter;
    };
    // Four failures in a row reach the cap and a fifth stays there. The success then clears the
    // tally, which the last failure shows by waiting 120 s again instead of 900.
    const Step steps[] = {{true, 60s}, {false, 120s}, {false, 240s}, {false, 480s}, {false, 900s}, {false, 900s},
        {true, 60s}, {false, 120s}};
    for (const Step &step : steps) {
        const int polls = inbox.calls.count();
        if (step.succeeds)
            inbox.calls.answer(inbox.calls.last(), pageOf({}));
        else
            inbox.calls.fail(inbox.calls.last(), std::runtime_error("offline"));
        // Stopping one second short and then taking that second pins the delay from both sides.
        clock.advance(step.nextPollAfter - 1s);
        EXPECT_EQ(inbox.calls.count(), polls) << "polled early, step after " << polls << " polls";
        clock.advance(1s);
        ASSERT_EQ(inbox.calls.count(), polls + 1) << "no poll after " << step.nextPollAfter.count() << " s";
    }
    for (const int limit : std::as_const(inbox.limits))
        EXPECT_EQ(limit, 20);
    // The pattern keeps cursors with at least one character, so an empty result means that each
    // poll asked for the first page.
    EXPECT_TRUE(inbox.cursors.filter(QRegularExpression(QStringLiteral("."))).isEmpty());
}

TEST_F(Controller, FirstPollOfAUserAnnouncesNothingCountsTheLastDayAndStoresTheSeenMarker)
{
    controller->attach();
    // With no marker stored, the last 24 hours count as unread: a, b and c at up to 23 hours do, d
    // at 25 and e at 72 do not.
    pollWith({notification(QStringLiteral("a"), ago(10min)), notification(QStringLiteral("b"), ago(5h)),
        notification(QStringLiteral("c"), ago(23h)), notification(QStringLiteral("d"), ago(25h)),
        notification(QStringLiteral("e"), ago(72h))});
    EXPECT_TRUE(announced.isEmpty());
    EXPECT_EQ(controller->unreadCount(), 3);
    // The marker is placed a day back and not at the newest item, or the three counted ones would
    // be lost as seen.
    EXPECT_EQ(storedSeenAt(), ago(24h).toMSecsSinceEpoch());
}

TEST_F(Controller, ArrivalsAreAnnouncedOnceNewestFirstAndOlderNewcomersAreNot)
{
    controller->attach();
    const auto a = notification(QStringLiteral("a"), ago(10min));
    pollWith({a});

    // Dated ahead of the present clock, because the poll that delivers them runs 60 seconds later.
    const auto b = notification(QStringLiteral("b"), clock.now().addSecs(60));
    const auto c = notification(QStringLiteral("c"), clock.now().addSecs(59));
    pollWith({c, a, b}, 60s); // any order from the server
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(ids(announced[0]), (QStringList {QStringLiteral("b"), QStringLiteral("c")}));
    // One refresh for the batch, not one for each of its two items.
    EXPECT_EQ(inboxRefreshes, 1);
    EXPECT_EQ(ids(controller->latest()), (QStringList {QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")}));

    pollWith({b, c, a}, 60s);
    // New to the inbox but older than the newest already met: not announced.
    pollWith({b, c, a, notification(QStringLiteral("late"), ago(2h))}, 60s);
    EXPECT_EQ(announced.size(), 1);
    EXPECT_EQ(inboxRefreshes, 1);
}

TEST_F(Controller, AnnouncedIdsStayKnownAfterLeavingTheCacheAndAToastClickThenOpensTheInbox)
{
    controller->attach();
    pollWith({notification(QStringLiteral("first"), ago(1h))});
    // All newcomers below share this instant. An item as new as the newest one met still counts as
    // an arrival, so time alone cannot tell a known item from a new one.
    const QDateTime at = clock.now();
    const auto x = notification(QStringLiteral("x"), at);
    pollWith({x}, 60s);
    ASSERT_EQ(announced.size(), 1);
    // Seven pages of twenty newcomers at the same instant push x out of the cache.
    for (int page = 0; page < 7; ++page) {
        QList<AppNotification> items;
        for (int i = 0; i < 20; ++i)
            items.append(notification(QStringLiteral("p%1-%2").arg(page).arg(i), at));
        pollWith(items, 60s);
    }
    // One batch for x and one for each of the seven pages.
    ASSERT_EQ(announced.size(), 8);

    ASSERT_TRUE(toasts.onClick);
    // With x gone from the cache there is no notification to focus, so the click brings the window
    // forward and opens the page only.
    toasts.onClick(QStringLiteral("x"));
    EXPECT_EQ(windowFocus, 1);
    EXPECT_TRUE(focused.isEmpty()) << "x is still in the cache";
    EXPECT_EQ(sections, QStringList {QStringLiteral("/notifications")});

    // x has the same time as the newest item met, so nothing but its remembered id keeps it from
    // being announced again.
    pollWith({x}, 60s);
    EXPECT_EQ(announced.size(), 8) << "x was announced twice";
}

TEST_F(Controller, TheNotificationsPageKeepsTheCountAtZeroAndMovesTheSeenMarker)
{
    controller->attach();
    pollWith({notification(QStringLiteral("a"), ago(1h))});
    EXPECT_EQ(controller->unreadCount(), 1);
    controller->setOnNotificationsPage(true);
    EXPECT_EQ(controller->unreadCount(), 0);
    // The marker goes to the creation time of the newest item, not to the time of the visit.
    EXPECT_EQ(storedSeenAt(), ago(1h).toMSecsSinceEpoch());

    const QDateTime b = clock.now().addSecs(50);
    pollWith({notification(QStringLiteral("b"), b), notification(QStringLiteral("a"), ago(1h))}, 60s);
    EXPECT_EQ(controller->unreadCount(), 0);
    EXPECT_EQ(storedSeenAt(), b.toMSecsSinceEpoch());

    controller->setOnNotificationsPage(false);
    // b is no newer than the marker it set itself, so it stays seen after the page is left.
    pollWith({notification(QStringLiteral("b"), b)}, 60s);
    EXPECT_EQ(controller->unreadCount(), 0);
}

TEST_F(Controller, ASeenMarkerInThePreferencesDecidesTheCountAndMarkAllSeenAdvancesIt)
{
    // Written before attaching, so that it is there when the controller loads the user.
    prefs->setValue(DeskNotificationsController::seenAtKey(QStringLiteral("user-1")), ago(1h).toMSecsSinceEpoch());
    controller->attach();
    pollWith({notification(QStringLiteral("new"), ago(30min)), notification(QStringLiteral("old"), ago(2h))});
    EXPECT_EQ(controller->unreadCount(), 1);
    controller->markAllSeen();
    EXPECT_EQ(controller->unreadCount(), 0);
    // Seen up to the newest item, 30 minutes old, so something created after it but delivered
    // later still counts.
    EXPECT_EQ(storedSeenAt(), ago(30min).toMSecsSinceEpoch());
}

TEST_F(Controller, AnUnreadableSeenMarkerCountsAsAFirstRun)
{
    prefs->setValue(DeskNotificationsController::seenAtKey(QStringLiteral("user-1")), QStringLiteral("yesterday"));
    controller->attach();
    // Taking the text as 0 would make both items unread. The fallback of one day leaves out the
    // one of 30 hours.
    pollWith({notification(QStringLiteral("new"), ago(30min)), notification(QStringLiteral("old"), ago(30h))});
    EXPECT_EQ(controller->unreadCount(), 1);
    EXPECT_EQ(storedSeenAt(), ago(24h).toMSecsSinceEpoch());
}

TEST_F(Controller, AnEarlyPollComesAtMostOnceInFifteenSeconds)
{
    controller->pollNow(); // not attached
    EXPECT_EQ(inbox.calls.count(), 0);
    controller->attach();
    clock.advance(0ms);
    controller->pollNow(); // one is running
    EXPECT_EQ(inbox.calls.count(), 1);
    inbox.calls.answer(0, pageOf({}));
    // One second short of the spacing: neither of the two calls starts a poll.
    clock.advance(14s);
    controller->pollNow();
    controller->pollNow();
    EXPECT_EQ(inbox.calls.count(), 1);
    clock.advance(1s);
    controller->pollNow();
    EXPECT_EQ(inbox.calls.count(), 2);
}

TEST_F(Controller, AttachingAgainSoonAfterAPollWaitsOutTheFifteenSeconds)
{
    controller->attach();
    pollWith({});
    controller->detach();
    clock.advance(5min);
    EXPECT_EQ(inbox.calls.count(), 1) << "a detached controller polled";

    controller->attach();
    // Five minutes have passed since the last poll, so attaching leads to one without any wait.
    pollWith({}); // long enough ago: at once
    controller->detach();
    clock.advance(5s);
    controller->attach();
    // Five seconds went by while detached, so ten remain. Detaching and attaching in quick
    // succession cannot be used to poll more often.
    clock.advance(10s - 1ms);
    EXPECT_EQ(inbox.calls.count(), 2);
    clock.advance(1ms);
    EXPECT_EQ(inbox.calls.count(), 3);
}

TEST_F(Controller, WithoutAUserItOnlyChecksEveryMinuteAndASwitchForgetsThePreviousUser)
{
    controller->attach();
    pollWith({notification(QStringLiteral("a"), ago(1h))});
    EXPECT_EQ(controller->unreadCount(), 1);

    user.reset();
    // The minute tick goes on without a user: it fetches nothing, but it notices the sign-out and
    // clears the count.
    clock.advance(60s);
    EXPECT_EQ(inbox.calls.count(), 1);
    EXPECT_EQ(controller->unreadCount(), 0);
    clock.advance(60s);
    EXPECT_EQ(inbox.calls.count(), 1);

    user = QStringLiteral("user-2");
    clock.advance(60s);
    ASSERT_EQ(inbox.calls.count(), 2);
    // The baseline starts over for user-2: z is counted against a fresh one-day marker under that
    // user's own key, but not announced.
    inbox.calls.answer(1, pageOf({notification(QStringLiteral("z"), ago(1min))}));
    EXPECT_TRUE(announced.isEmpty()) << "the first page of a new user announced";
    EXPECT_EQ(controller->unreadCount(), 1);
    EXPECT_EQ(storedSeenAt(QStringLiteral("user-2")), ago(24h).toMSecsSinceEpoch());
}

TEST_F(Controller, OpeningPrefersTheTargetElseShowsTheNotificationInTheInbox)
{
    controller->attach();
    pollWith({notification(QStringLiteral("target-1"), ago(1min)), notification(QStringLiteral("plain"), ago(2min))});

    controller->openById(QStringLiteral("target-1"));
    EXPECT_TRUE(sections.isEmpty());
    controller->openById(QStringLiteral("plain"));
    EXPECT_EQ(focused, QStringList {QStringLiteral("plain")});
    EXPECT_EQ(sections, QStringList {QStringLiteral("/notifications")});
    // An empty id finds nothing to focus and still opens the page.
    controller->openById(QString());
    EXPECT_EQ(sections.size(), 2);
    EXPECT_EQ(focused.size(), 1);
    // The window comes forward for each of the three calls, also for the one that a target
    // handled.
    EXPECT_EQ(windowFocus, 3);
}

TEST_F(Controller, LoadingAUserBindsToastClicksAndAsksForThePermission)
{
    EXPECT_FALSE(toasts.onClick) << "a handler before any user was loaded";
    controller->attach();
    pollWith({});
    EXPECT_TRUE(toasts.onClick);
    EXPECT_EQ(toasts.permissionRequests, 1);
    // The toasts outlive the controller, so a handler left behind would call into a destroyed
    // object.
    controller.reset();
    EXPECT_FALSE(toasts.onClick) << "a gone controller stays bound to toast clicks";
}

TEST_F(Controller, AFailedPollIsLoggedAndChangesNothingShown)
{
    LogCapture log;
    controller->attach();
    pollWith({notification(QStringLiteral("a"), ago(1h))});
    clock.advance(60s);
    inbox.calls.fail(inbox.calls.last(), std::runtime_error("Failed to fetch notifications: 502"));
    // The count from the last good page stays; only the failure tally, which lengthens the next
    // delay, goes up.
    EXPECT_EQ(controller->unreadCount(), 1);
    EXPECT_EQ(controller->failures(), 1);
    const QStringList warnings = log.withPrefix(QStringLiteral("Desktop notifications poll failed: "));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(QLatin1String("502"))) << warnings[0].toStdString();
}

TEST_F(Controller, APageArrivingAfterTheControllerIsGoneIsDropped)
{
    controller->attach();
    clock.advance(0ms);
    // The poll is still held at this point, so its answer comes back to an object that no longer
    // exists.
    controller.reset();
    inbox.calls.answer(0, pageOf({notification(QStringLiteral("a"), ago(1min))}));
    // Neither the destroyed controller nor the late answer may leave a next poll scheduled.
    EXPECT_EQ(clock.pendingTimers(), 0);
}
