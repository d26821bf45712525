/*
 * Checks that the providers join the poller to sign-in, preferences, navigation, unread count and
 * inbox list. The container builds these objects itself, with fakes put in at the edges. A test
 * normally signs in, has polled() run two polls so that the given ids arrive as news, then opens a
 * notification and watches the navigation signals with spies. Signing in has to come first, since
 * without a user no poll is made and there would be nothing to answer.
 */
#include "core/base/clock.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/testing/fakefirebaseauth.h"
#include "core/storage/preferences.h"
#include "core/storage/storageproviders.h"
#include "fakeclock.h"
#include "features/desk_notifications/desknotificationscontroller.h"
#include "features/desk_notifications/desknotificationsproviders.h"
#include "features/desk_notifications/paginatednotifications.h"
#include "notificationtesting.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The providers as the application has them, over a held inbox, recording
// toasts, a fake clock and throwaway preferences.
class NotificationProviders : public ::testing::Test {
protected:
    // Authentication is left out on purpose of these overrides: a test that does not call signIn()
    // runs as signed out.
    void SetUp() override
    {
        container.overrideWithValue<Clock>(deskNotificationsClockProvider, clock);
        container.overrideWithValue<NotificationRepository>(notificationRepositoryProvider, inbox);
        container.overrideWithValue<SystemToasts>(deskSystemToastsProvider, toasts);
        container.overrideWithValue(
            preferencesProvider, std::make_shared<Preferences>(folder.filePath(QStringLiteral("prefs.ini"))));
    }

    // The fake client gets the user and the session before it goes into the container, so the
    // first check of the poller already finds someone signed in.
    void signIn()
    {
        auto auth = std::make_shared<FakeFirebaseAuth>(*clock);
        const FirebaseUser user = auth->addUser(QStringLiteral("a@b.np"), QStringLiteral("secret1"));
        auth->signInAs(user.uid);
        signedInUid = user.uid;
        container.overrideWithValue<FirebaseAuth>(firebaseAuthProvider, auth);
    }

    // Attaches, answers the first poll with nothing and the next with those ids.
    DeskNotificationsController &polled(const QStringList &ids)
    {
        // The subscription is kept in the fixture, so the reference returned below stays valid
        // after this helper ends.
        controller = container.subscribe(deskNotificationsProvider);
        controller->attach();
        clock->advance(std::chrono::milliseconds(0));
        // The first page of a user is never announced. Answering it empty spends that baseline, so
        // the ids in the second page count as arrivals.
        inbox->calls.answer(inbox->calls.last(), test::pageOf({}));
        clock->advance(std::chrono::seconds(60));
        QList<AppNotification> items;
        // The items share one creation time, so their order in latest() is not something to rely
        // on; tests that open the first one pass a single id.
        for (const QString &id : ids)
            items.append(test::notification(id, clock->now()));
        inbox->calls.answer(inbox->calls.last(), test::pageOf(items));
        return *controller.get();
    }

    std::shared_ptr<test::FakeClock> clock = std::make_shared<test::FakeClock>();
    std::shared_ptr<test::HeldInbox> inbox = std::make_shared<test::HeldInbox>();
    std::shared_ptr<test::RecordingToasts> toasts = std::make_shared<test::RecordingToasts>();
    QTemporaryDir folder;
    ProviderContainer container;
    // Declared after the container, so the subscription is released before the container it came
    // from.
    ProviderSubscription<DeskNotificationsController> controller;
    QString signedInUid;
};

} // namespace

TEST_F(NotificationProviders, User_IsTheAuthenticationClientsSignedInUser_OrNone)
{
    EXPECT_EQ((*container.read(deskNotificationsUserProvider))(), std::nullopt)
        << "no authentication client configured counts as signed out";

    // A container of its own, because the fixture's has already resolved the user provider without
    // a client.
    ProviderContainer signedIn;
    auto auth = std::make_shared<FakeFirebaseAuth>(*clock);
    const FirebaseUser user = auth->addUser(QStringLiteral("a@b.np"), QStringLiteral("secret1"));
    signedIn.overrideWithValue<FirebaseAuth>(firebaseAuthProvider, auth);
    const auto uid = signedIn.read(deskNotificationsUserProvider);
    // The client is there but nobody has signed in yet. The same callable is asked again below, so
    // it must look up the user instead of keeping its first answer.
    EXPECT_EQ((*uid)(), std::nullopt);
    auth->signInAs(user.uid);
    EXPECT_EQ((*uid)(), std::optional<QString>(user.uid)) << "read anew at every call";
}

TEST_F(NotificationProviders, Poll_NobodySignedIn_FetchesNothing)
{
    controller = container.subscribe(deskNotificationsProvider);
    controller->attach();
    // Covers the check on attaching and the two minute ticks after it.
    clock->advance(std::chrono::seconds(120));
    EXPECT_EQ(inbox->calls.count(), 0);
}

TEST_F(NotificationProviders, OpenWithoutTarget_FocusesItAndAsksForTheNotificationsPage)
{
    signIn();
    DeskNotificationsController &poller = polled({QStringLiteral("n1")});
    auto navigation = container.read(deskNotificationNavigationProvider);
    // The spies are set before the first open, since a spy records only what is emitted after it
    // was made.
    QSignalSpy sections(navigation.get(), &DeskNotificationNavigation::openSectionRequested);
    QSignalSpy focuses(navigation.get(), &DeskNotificationNavigation::focusWindowRequested);

    poller.open(poller.latest().first());
    EXPECT_EQ(container.read(deskNotificationFocusProvider)->notificationId(), QStringLiteral("n1"));
    ASSERT_EQ(sections.count(), 1);
    EXPECT_EQ(sections.at(0).at(0).toString(), QStringLiteral("/notifications"));
    // Opening from inside the application does not ask for the window; the toast click below does,
    // and otherwise takes the same path to the page.
    EXPECT_EQ(focuses.count(), 0);

    ASSERT_TRUE(toasts->onClick) << "the toast clicks are bound once a user is loaded";
    toasts->onClick(QStringLiteral("n1"));
    EXPECT_EQ(focuses.count(), 1) << "a toast click brings the window forward";
    EXPECT_EQ(sections.count(), 2);
}

TEST_F(NotificationProviders, Target_WhenTheInboxOpensIt_NothingElseHappens)
{
    signIn();
    QStringList opened;
    container.overrideWithValue(deskOpenNotificationTargetProvider,
        std::make_shared<DeskNotificationTarget>([&opened](const AppNotification &n) {
            opened.append(n.id);
            // True means the target was opened, which stops the poller from going on to the focus
            // and the notifications page.
            return true;
        }));
    // The override above is in place before this call builds the controller.
    DeskNotificationsController &poller = polled({QStringLiteral("n2")});
    QSignalSpy sections(
        container.read(deskNotificationNavigationProvider).get(), &DeskNotificationNavigation::openSectionRequested);
    poller.open(poller.latest().first());
    EXPECT_EQ(opened, QStringList {QStringLiteral("n2")});
    EXPECT_EQ(sections.count(), 0);
    EXPECT_TRUE(container.read(deskNotificationFocusProvider)->notificationId().isEmpty());
}

TEST_F(NotificationProviders, UnreadCount_FollowsThePoller_AndSeenAtIsKeptPerUser)
{
    signIn();
    auto unread = container.subscribe(deskUnreadNotificationsProvider);
    QSignalSpy changes(unread.get(), &DeskUnreadNotifications::countChanged);
    polled({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(unread->count(), 2);
    // A lower bound, as only the final count matters and not in how many steps it was reached.
    EXPECT_GE(changes.count(), 1);
    // The key contains the uid, so two users of one machine do not share a marker.
    EXPECT_TRUE(container.read(preferencesProvider)->contains(DeskNotificationsController::seenAtKey(signedInUid)));
}

TEST_F(NotificationProviders, ArrivalsRefreshTheInboxList_OnlyOnceSomeoneOpenedIt)
{
    signIn();
    polled({QStringLiteral("n1")});
    EXPECT_FALSE(container.exists(paginatedNotificationsProvider)) << "the poll never makes the list";

    auto list = container.subscribe(paginatedNotificationsProvider);
    // Taken after subscribing, so it already includes the list's own first fetch, which the next
    // line answers.
    const int before = inbox->calls.count();
    inbox->calls.answer(inbox->calls.last(), test::pageOf({}));
    clock->advance(std::chrono::seconds(60));
    // The last call is now the minute's poll. Its answer brings n9 as an arrival, and that makes
    // the existing list fetch again.
    inbox->calls.answer(inbox->calls.last(), test::pageOf({test::notification(QStringLiteral("n9"), clock->now())}));
    ASSERT_EQ(inbox->calls.count(), before + 2) << "the poll, then the list's first page anew";
    // The page size tells the two apart: the list asks for 30, the poller for 20.
    EXPECT_EQ(inbox->limits.last(), 30);
}

TEST_F(NotificationProviders, Target_OpensThroughTheTable_BroadcastsGoToTheNotificationsPage)
{
    signIn();
    DeskNotificationsController &poller = polled({QStringLiteral("n1")});
    auto navigation = container.read(deskNotificationNavigationProvider);
    QSignalSpy pushes(navigation.get(), &DeskNotificationNavigation::pushRequested);
    QSignalSpy sections(navigation.get(), &DeskNotificationNavigation::openSectionRequested);

    // Built by hand and not part of any poll: open() works from the notification it is given and
    // does not need it in the cache.
    AppNotification alert = test::notification(QStringLiteral("t1"), clock->now());
    alert.type = QStringLiteral("target_alert");
    poller.open(alert);
    ASSERT_EQ(pushes.count(), 1);
    EXPECT_EQ(pushes.at(0).at(0).toString(), QStringLiteral("/target-alerts"));
    EXPECT_EQ(sections.count(), 0);
    EXPECT_TRUE(container.read(deskNotificationFocusProvider)->notificationId().isEmpty());

    AppNotification broadcast = test::notification(QStringLiteral("b1"), clock->now());
    broadcast.type = QStringLiteral("broadcast");
    // A broadcast has no screen of its own, so the push count stays at 1 and the notification is
    // focused on the notifications page instead.
    poller.open(broadcast);
    EXPECT_EQ(pushes.count(), 1);
    EXPECT_EQ(container.read(deskNotificationFocusProvider)->notificationId(), QStringLiteral("b1"));
    ASSERT_EQ(sections.count(), 1);
    EXPECT_EQ(sections.at(0).at(0).toString(), QStringLiteral("/notifications"));
}

TEST_F(NotificationProviders, Target_NewsAndDigests_AskForTheReaderAndTheRecap)
{
    signIn();
    DeskNotificationsController &poller = polled({QStringLiteral("n1")});
    auto navigation = container.read(deskNotificationNavigationProvider);
    QSignalSpy news(navigation.get(), &DeskNotificationNavigation::newsRequested);
    QSignalSpy recaps(navigation.get(), &DeskNotificationNavigation::newsRecapRequested);
    QSignalSpy sections(navigation.get(), &DeskNotificationNavigation::openSectionRequested);

    AppNotification item = test::notification(QStringLiteral("i1"), clock->now());
    item.type = QStringLiteral("news");
    item.title = QStringLiteral("Banks lead");
    item.body = QStringLiteral("The index rose.");
    item.data = QJsonObject {{QStringLiteral("url"), QStringLiteral("https://example.com/a")},
        {QStringLiteral("route"), QStringLiteral("webview")}};
    poller.open(item);
    ASSERT_EQ(news.count(), 1);
    EXPECT_EQ(
        news.at(0).at(0).toMap().value(QStringLiteral("url")).toString(), QStringLiteral("https://example.com/a"));
    // The signal carries the article map first, then the body, then the title; body and title are
    // both text, so swapping them would still compile.
    EXPECT_EQ(news.at(0).at(1).toString(), item.body);
    EXPECT_EQ(news.at(0).at(2).toString(), item.title);

    // Dated an hour back, so that the recap's time can be told from the current time of the clock.
    AppNotification digest = test::notification(QStringLiteral("d1"), clock->now().addSecs(-3600));
    digest.type = QStringLiteral("news_digest");
    digest.body = QStringLiteral("Top market news\n1. Banks lead");
    poller.open(digest);
    ASSERT_EQ(recaps.count(), 1);
    EXPECT_EQ(recaps.at(0).at(0).toString(), digest.body);
    EXPECT_EQ(recaps.at(0).at(1).toDateTime(), digest.createdAt);

    // Neither falls back to the notifications page.
    EXPECT_EQ(sections.count(), 0);
    EXPECT_TRUE(container.read(deskNotificationFocusProvider)->notificationId().isEmpty());
}
