/*
 * Drives the paged notification list and the push clean-up through fakes that the tests answer by
 * hand. A held inbox records the limit and cursor of a request and leaves it open until a test
 * answers or fails it by index, so the test decides the order in which answers land. Index 0 is
 * the first page, asked for as soon as a notifier is built; later indexes follow the calls that
 * really sent a request. The last two tests cover clearing the push state and, through a provider
 * container, how signing out drops the list.
 */
#include "asynctesting.h"
#include "destroyedinplace.h"
#include "features/auth/signout.h"
#include "features/desk_notifications/desknotificationsproviders.h"
#include "features/desk_notifications/notificationrepository.h"
#include "features/desk_notifications/paginatednotifications.h"
#include "notificationtesting.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace tessaron;

namespace {

// One fixed time for the notifications of these pages, so the tests tell them apart by id.
const QDateTime noon = QDateTime::fromString(QStringLiteral("2026-12-18T06:15:00Z"), Qt::ISODate);

// Ids are the prefix and a number counted from 0: a prefix of "a" and a count of 2 give a0 and a1.
// A count of 0 gives an empty list.
QList<AppNotification> items(const QString &prefix, int count)
{
    QList<AppNotification> list;
    for (int i = 0; i < count; ++i)
        list.append(test::notification(prefix + QString::number(i), noon));
    return list;
}

// Leaving the cursor out makes this the last page, after which the notifier reports nothing more
// to load.
NotificationPage page(const QList<AppNotification> &list, std::optional<QString> cursor = {})
{
    return {list, std::move(cursor)};
}

QStringList ids(const PaginatedNotifications &notifier)
{
    QStringList out;
    for (const AppNotification &n : notifier.notifications())
        out.append(n.id);
    return out;
}

// Building the fixture already sends the first request, so a test starts with call 0 open and
// answers it directly or through loaded().
class Inbox : public ::testing::Test {
protected:
    test::HeldInbox inbox;
    // Declared after the inbox it works on, so it is built second and destroyed first.
    std::unique_ptr<PaginatedNotifications> notifier = std::make_unique<PaginatedNotifications>(inbox);

    // The first page answered with two notifications and a cursor.
    void loaded() { inbox.calls.answer(0, page(items(QStringLiteral("a"), 2), QStringLiteral("c1"))); }
};

} // namespace

TEST_F(Inbox, Build_StartsTheFirstPageOfThirty_InTheLoadingState)
{
    // Comparing the whole list also shows that building the notifier sent exactly one request.
    EXPECT_EQ(inbox.limits, QList<int> {30});
    EXPECT_EQ(inbox.cursors, QStringList {QString()}) << "the first page has no cursor";
    EXPECT_TRUE(notifier->state().isLoading);
    EXPECT_TRUE(notifier->loading());
    EXPECT_TRUE(notifier->hasMore());
    EXPECT_FALSE(notifier->state().nextCursor);
}

// The answer carries three notifications but no cursor. The missing cursor is what ends the
// paging, not a page shorter than the limit of thirty.
TEST_F(Inbox, LastFirstPage_HasNoMore_AndLoadMoreAsksNothing)
{
    inbox.calls.answer(0, page(items(QStringLiteral("a"), 3)));
    EXPECT_FALSE(notifier->hasMore());
    EXPECT_FALSE(notifier->state().isLoading);
    notifier->loadMore();
    // Still the first page alone: loadMore returned without sending a request.
    EXPECT_EQ(inbox.calls.count(), 1);
}

// After a failed first page hasMore() stays true, yet there is no cursor to ask with, so loadMore
// must send nothing. fetchInitial is the way out: its request becomes call 1, and the cursor it
// brings makes loadMore work again.
TEST_F(Inbox, FailedFirstPage_IsEmptyWithMoreAndNoCursor_AndLoadMoreWaitsForAReload)
{
    inbox.calls.fail(0, std::runtime_error("boom"));
    EXPECT_TRUE(notifier->notifications().isEmpty());
    EXPECT_TRUE(notifier->hasMore());
    EXPECT_FALSE(notifier->state().nextCursor);
    // Stops the test here when no error is set, since the next line dereferences it.
    ASSERT_TRUE(notifier->state().error);
    EXPECT_TRUE(notifier->state().error->contains(QStringLiteral("boom")));
    EXPECT_FALSE(notifier->error().isEmpty());
    notifier->loadMore();
    EXPECT_EQ(inbox.calls.count(), 1);

    notifier->fetchInitial();
    EXPECT_TRUE(notifier->state().isLoading);
    EXPECT_FALSE(notifier->state().error) << "a first page starts from the loading state";
    inbox.calls.answer(1, page(items(QStringLiteral("a"), 2), QStringLiteral("c1")));
    notifier->loadMore();
    EXPECT_EQ(inbox.cursors.last(), QStringLiteral("c1"));
}

// Call 0 is the first page, call 1 the next page that fails, and call 2 the retry. The failure
// must leave both the list and cursor c1 alone, or the retry would skip a page or lose what is
// shown.
TEST_F(Inbox, FailedLoadMore_KeepsListAndCursor_ThenTheSamePageAppendsWithTheOldError)
{
    loaded();
    notifier->loadMore();
    // Ignored because call 1 is still open; a second request for c1 would append the same page
    // twice.
    notifier->loadMore();
    EXPECT_EQ(inbox.calls.count(), 2) << "one next page at a time";
    EXPECT_TRUE(notifier->isLoadingMore());
    inbox.calls.fail(1, std::runtime_error("offline"));
    EXPECT_FALSE(notifier->isLoadingMore());
    EXPECT_EQ(ids(*notifier), (QStringList {QStringLiteral("a0"), QStringLiteral("a1")}));
    EXPECT_EQ(notifier->state().nextCursor, QStringLiteral("c1"));
    ASSERT_TRUE(notifier->state().error);

    notifier->loadMore();
    EXPECT_EQ(inbox.cursors.last(), QStringLiteral("c1")) << "the same page again";
    inbox.calls.answer(2, page(items(QStringLiteral("b"), 1)));
    // The retried page is appended behind the two kept items, and its missing cursor ends the
    // paging.
    EXPECT_EQ(ids(*notifier), (QStringList {QStringLiteral("a0"), QStringLiteral("a1"), QStringLiteral("b0")}));
    EXPECT_FALSE(notifier->hasMore());
    EXPECT_FALSE(notifier->state().nextCursor);
    EXPECT_TRUE(notifier->state().error) << "a next page never clears the error";
}

// Unlike fetchInitial, refreshList does not go back to the loading state: the two old items stay
// until the answer. A failed answer then replaces them with the same empty state that a failed
// first page leaves.
TEST_F(Inbox, Refresh_KeepsTheListUntilItsAnswer_AndAFailureLeavesTheEmptyErrorState)
{
    loaded();
    notifier->refreshList();
    EXPECT_FALSE(notifier->state().isLoading);
    EXPECT_EQ(notifier->notifications().size(), 2) << "the list stays shown";
    inbox.calls.fail(1, std::runtime_error("down"));
    EXPECT_TRUE(notifier->notifications().isEmpty());
    EXPECT_TRUE(notifier->state().error);
    EXPECT_TRUE(notifier->hasMore());
}

// Two refreshes are open at once as calls 1 and 2, and the newer one is answered first. The late
// answer to call 1 has three items and cursor c9; were it accepted, the list would turn old and
// hasMore() would become true again.
TEST_F(Inbox, OverlappingFirstPages_TheNewestWins)
{
    loaded();
    notifier->refreshList();
    notifier->refreshList();
    inbox.calls.answer(2, page(items(QStringLiteral("new"), 1)));
    inbox.calls.answer(1, page(items(QStringLiteral("old"), 3), QStringLiteral("c9")));
    EXPECT_EQ(ids(*notifier), QStringList {QStringLiteral("new0")});
    EXPECT_FALSE(notifier->hasMore());
}

// A next page belongs to the list it was asked for; once a first page is on
// its way that list is gone, whichever answer lands first.
TEST_F(Inbox, NextPageAfterAFirstPageBegan_IsDropped)
{
    // The four cases cross the two ways to begin a first page with the two orders in which the
    // answers can land.
    struct Case {
        const char *name;
        bool fetchInitial;
        bool nextPageLandsFirst;
    };
    const Case cases[] {
        {"refresh, next page lands first", false, true},
        {"refresh, next page lands last", false, false},
        {"fetchInitial, next page lands first", true, true},
        {"fetchInitial, next page lands last", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new inbox for each case, so call indexes start at 0 again; it is declared before the
        // notifier and so outlives it.
        test::HeldInbox held;
        PaginatedNotifications list(held);
        held.calls.answer(0, page(items(QStringLiteral("a"), 2), QStringLiteral("c1")));
        list.loadMore();
        if (c.fetchInitial)
            list.fetchInitial();
        else
            list.refreshList();
        // The flag falls as soon as the first page is asked for, before either answer. Left set,
        // it would block loadMore on the new list.
        EXPECT_FALSE(list.isLoadingMore()) << "the next page no longer runs";
        // Call 1 is the next page asked for with c1, call 2 the first page that made it stale.
        const auto answerNext
            = [&] { held.calls.answer(1, page(items(QStringLiteral("stale"), 2), QStringLiteral("c2"))); };
        const auto answerFirst
            = [&] { held.calls.answer(2, page(items(QStringLiteral("fresh"), 1), QStringLiteral("d1"))); };
        if (c.nextPageLandsFirst) {
            answerNext();
            answerFirst();
        } else {
            answerFirst();
            answerNext();
        }
        EXPECT_EQ(ids(list), QStringList {QStringLiteral("fresh0")});
        EXPECT_EQ(list.state().nextCursor, QStringLiteral("d1"));
        EXPECT_FALSE(list.isLoadingMore());
        list.loadMore();
        // An accepted stale page would have left c2 here, or stale0 and stale1 in the list.
        EXPECT_EQ(held.cursors.last(), QStringLiteral("d1")) << "paging goes on from the new list";
    }
}

// Two requests are open when the notifier is destroyed: the next page as call 1 and the refresh as
// call 2. Both are answered afterwards, and neither may write to the object that is gone.
TEST_F(Inbox, AnswersAfterTheNotifierIsGone_AreDropped)
{
    test::HeldInbox held;
    test::DestroyedInPlace<PaginatedNotifications> gone(held);
    held.calls.answer(0, page(items(QStringLiteral("a"), 2), QStringLiteral("c1")));
    gone->loadMore();
    gone->refreshList();
    gone.destroy();
    held.calls.answer(1, page(items(QStringLiteral("b"), 1)));
    held.calls.answer(2, page(items(QStringLiteral("c"), 1)));
    EXPECT_TRUE(gone.untouched()) << "a late page wrote to the gone notifier";
}

// A clean-up that succeeds runs once and signals one change; one that throws is swallowed by
// clear(), which then leaves the state alone and signals nothing.
TEST(NotificationNotifier, Clear_RunsThePushCleanUp_AndNeverFails)
{
    NotificationStorageService storage;
    int runs = 0;
    NotificationNotifier notifier(
        [&runs]() -> QCoro::Task<> {
            ++runs;
            co_return;
        },
        storage);
    QSignalSpy changes(&notifier, &NotificationNotifier::stateChanged);
    EXPECT_NO_THROW(test::waitFor(notifier.clear()));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(notifier.state(), NotificationState {});
    EXPECT_TRUE(toString(notifier.state()).startsWith(QStringLiteral("NotificationState(config: ")));

    NotificationNotifier failing(
        []() -> QCoro::Task<> {
            throw std::runtime_error("no messaging");
            // Not reached, but it makes the lambda a coroutine, so the exception travels inside
            // the returned task instead of leaving the call itself.
            co_return;
        },
        storage);
    QSignalSpy failedChanges(&failing, &NotificationNotifier::stateChanged);
    EXPECT_NO_THROW(test::waitFor(failing.clear()));
    EXPECT_EQ(failedChanges.count(), 0) << "a failed clean-up leaves the state";
}

TEST(NotificationsSignOut, ClearsThePushSetUp_AndTheNextAccountLoadsANewList)
{
    ProviderContainer container;
    auto inbox = std::make_shared<test::HeldInbox>();
    // The type is spelled out because the pointer is to the fake inbox, while the provider holds
    // the repository type.
    container.overrideWithValue<NotificationRepository>(notificationRepositoryProvider, inbox);
    int cleared = 0;
    container.overrideWithValue(
        clearNotificationConfigProvider, std::make_shared<ClearNotificationConfig>([&cleared]() -> QCoro::Task<> {
            ++cleared;
            co_return;
        }));
    // Reading the provider builds the notifier, which sends call 0.
    container.read(paginatedNotificationsProvider);
    inbox->calls.answer(0, page(items(QStringLiteral("a"), 2)));
    ASSERT_FALSE(container.read(paginatedNotificationsProvider)->state().isLoading);

    const SignOutSteps steps = *container.read(signOutStepsProvider);
    ASSERT_TRUE(steps.clearPushSetUp);
    test::waitFor(steps.clearPushSetUp());
    EXPECT_EQ(cleared, 1);
    steps.invalidateUserProviders();
    // Invalidation must remove the old notifier, or the next account would see the list of the one
    // before.
    EXPECT_FALSE(container.exists(paginatedNotificationsProvider));

    // This read builds a second notifier, whose first page is the second request on the same
    // inbox.
    auto next = container.read(paginatedNotificationsProvider);
    EXPECT_TRUE(next->state().isLoading) << "a new first page";
    EXPECT_EQ(inbox->calls.count(), 2);
}
