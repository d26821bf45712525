/*
 * Drives a notification host and its controller over a held inbox, recorded toasts and a clock
 * moved by hand. Five of the six tests skip polling and emit the controller's arrivals signal
 * themselves, then compare the host's banners and the recorded toasts. Banner time moves only when
 * a test advances the clock, so limits can be checked to the millisecond. The host works on the
 * controller by reference, so it is built after it and has to go before it.
 */
#include "asynctesting.h"
#include "fakeclock.h"
#include "features/desk_notifications/desknotificationhost.h"
#include "features/desk_notifications/desknotificationscontroller.h"
#include "features/desk_notifications/desknotificationsettings.h"
#include "notificationtesting.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::test;
using namespace std::chrono_literals;

namespace {

class Host : public ::testing::Test {
protected:
    void SetUp() override
    {
        DeskNotificationsHooks hooks;
        hooks.userId = [] { return QStringLiteral("user-1"); };
        hooks.focusNotification = [this](const QString &id) { focused.append(id); };
        hooks.openSection = [this](const QString &path) { sections.append(path); };
        // The null stands where the preferences go, so the controller has no store for a seen
        // marker. No openTarget hook is set either, so opening a notification falls through to the
        // inbox.
        controller = std::make_unique<DeskNotificationsController>(
            clock, inbox, std::move(hooks), nullptr, &settings, &toasts);
        host = std::make_unique<DeskNotificationHost>(clock, *controller, &settings, &toasts);
    }

    // Times fall by one second per item: n1 is at 4:00:59, n4 at 4:00:56. A count above 60 would
    // give QTime negative seconds, which is an invalid time.
    static QList<AppNotification> arrivals(int count)
    {
        QList<AppNotification> list; // newest first, as the controller announces
        for (int i = 1; i <= count; ++i)
            list.append(notification(QStringLiteral("n%1").arg(i), QDateTime(QDate(2025, 1, 5), QTime(4, 0, 60 - i))));
        return list;
    }
    // Emits the signal in the controller's place, so no poll has to be due or answered, and the
    // controller's own cache and count take no part.
    void announce(const QList<AppNotification> &list) { emit controller->arrivals(list); }
    // Banners not on their way out, top first.
    QStringList shown() const
    {
        QStringList ids;
        for (const auto &banner : host->banners()) {
            if (!banner.dismissing)
                ids.append(banner.notification.id);
        }
        return ids;
    }

    FakeClock clock;
    HeldInbox inbox;
    RecordingToasts toasts;
    DeskNotificationSettingsStore settings {nullptr, &toasts};
    QStringList focused;
    QStringList sections;
    // Declared after the clock, inbox, settings and toasts it points to, and before the host.
    // Members are destroyed in reverse, so the host can still detach from a live controller.
    std::unique_ptr<DeskNotificationsController> controller;
    std::unique_ptr<DeskNotificationHost> host;
};

} // namespace

TEST_F(Host, ShowsAtMostThreeBannersNewestOnTopAndALaterOnePushesOutTheOldest)
{
    // Four arrive but n4, the oldest, gets no place among the three.
    announce(arrivals(4));
    EXPECT_EQ(shown(), (QStringList {QStringLiteral("n1"), QStringLiteral("n2"), QStringLiteral("n3")}));

    announce({notification(QStringLiteral("n0"), QDateTime(QDate(2025, 1, 5), QTime(4, 1)))});
    EXPECT_EQ(shown(), (QStringList {QStringLiteral("n0"), QStringLiteral("n1"), QStringLiteral("n2")}));
    // Three in place plus n2's successor n3, which is marked as dismissing and stays in the list
    // until LeaveDuration has passed.
    EXPECT_EQ(host->banners().size(), 4) << "the oldest leaves, it does not vanish";
    clock.advance(DeskNotificationHost::LeaveDuration);
    EXPECT_EQ(host->banners().size(), 3);

    announce({notification(QStringLiteral("n0"), QDateTime(QDate(2025, 1, 5), QTime(4, 1)))});
    EXPECT_EQ(host->banners().size(), 3) << "a second banner for a notification on screen";
}

TEST_F(Host, ChoosesToastsOrBannersByForegroundAndSettings)
{
    struct Case {
        bool foreground;
        bool system;
        bool supported;
        bool banners;
        int toasts;
        int bannersShown;
    };
    // Toasts need all three: window in the background, system setting on, platform support.
    // Otherwise the arrivals become banners, if those are enabled. Both ways cap four arrivals at
    // three.
    const Case cases[] = {
        {false, true, true, true, 3, 0},
        {false, false, true, true, 0, 3},
        {false, true, false, true, 0, 3},
        {true, true, true, true, 0, 3},
        {true, true, true, false, 0, 0},
        {false, false, true, false, 0, 0},
    };
    for (const Case &c : cases) {
        // A fresh host for each case.
        host.reset();
        // The host went first because its destructor detaches the controller. Leaving both to the
        // assignments in SetUp would destroy the old controller under a living host.
        controller.reset();
        SetUp();
        // The toasts and settings outlive each round, so what the previous case recorded or set
        // must be replaced here.
        toasts.shown.clear();
        toasts.isSupported = c.supported;
        settings.setSystem(c.system);
        settings.setBanners(c.banners);
        host->setForeground(c.foreground);
        announce(arrivals(4));
        const auto where = testing::Message() << "foreground " << c.foreground << " system " << c.system
                                              << " supported " << c.supported << " banners " << c.banners;
        EXPECT_EQ(toasts.shown.size(), c.toasts) << where;
        EXPECT_EQ(shown().size(), c.bannersShown) << where;
        if (c.toasts > 0) {
            EXPECT_EQ(toasts.shown.first().payload, QStringLiteral("n1")) << where;
        }
    }
}

TEST_F(Host, BannersLeaveAfterSixSecondsUnlessHoveredAndThreeAfterThePointerLeaves)
{
    announce(arrivals(1));
    clock.advance(5s);
    host->hover(QStringLiteral("n1"), true);
    clock.advance(30s);
    EXPECT_EQ(shown(), QStringList {QStringLiteral("n1")});
    // Only one of the six seconds was left when the pointer came, yet leaving starts a full three
    // seconds rather than resuming that one.
    host->hover(QStringLiteral("n1"), false);
    clock.advance(3s - 1ms);
    EXPECT_EQ(shown(), QStringList {QStringLiteral("n1")});
    clock.advance(1ms);
    EXPECT_TRUE(shown().isEmpty());
    clock.advance(DeskNotificationHost::LeaveDuration);
    EXPECT_TRUE(host->banners().isEmpty());

    announce(arrivals(2));
    clock.advance(6s);
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(Host, AClickOpensTheNotificationAndCloseOnlyDismisses)
{
    announce(arrivals(2));
    host->close(QStringLiteral("n2"));
    EXPECT_EQ(shown(), QStringList {QStringLiteral("n1")});
    EXPECT_TRUE(sections.isEmpty());
    host->click(QStringLiteral("n1"));
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(focused, QStringList {QStringLiteral("n1")});
    EXPECT_EQ(sections, QStringList {QStringLiteral("/notifications")});
}

TEST_F(Host, OnTheNotificationsPageBannersGoAndNoneCome)
{
    announce(arrivals(2));
    host->setOnNotificationsPage(true);
    EXPECT_TRUE(shown().isEmpty());
    host->setForeground(false);
    announce(arrivals(3));
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(toasts.shown.isEmpty());

    // The controller hears of the page once the event that changed it is done.
    clock.advance(0ms);
    // Advancing by 0 ms also started the controller's first poll, which is call 0 here.
    inbox.calls.answer(0, pageOf({notification(QStringLiteral("a"), clock.now().addSecs(-60))}));
    // Still 1, because the page change has not reached the controller yet; the wait below lets it
    // arrive and clear the count.
    EXPECT_EQ(controller->unreadCount(), 1);
    waitOrFail([this] { return controller->unreadCount() == 0; }, 5s);
}

TEST_F(Host, AttachesTheControllerForItsLifetimeAndPollsWhenTheWindowReturns)
{
    EXPECT_TRUE(controller->attached());
    clock.advance(0ms);
    ASSERT_EQ(inbox.calls.count(), 1);
    inbox.calls.answer(0, pageOf({}));
    clock.advance(20s);
    host->setForeground(false);
    // Twenty seconds after the last poll is past the fifteen-second spacing for early polls, so
    // the return fetches at once, without waiting for the full minute.
    host->setForeground(true);
    EXPECT_EQ(inbox.calls.count(), 2);
    inbox.calls.answer(1, pageOf({}));
    host.reset();
    EXPECT_FALSE(controller->attached());
}
