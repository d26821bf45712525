/*
 * Tests the admin feedback queue against a repository whose calls stay pending until the test
 * answers or fails them by index. This lets a test inspect the state between request and reply,
 * and deliver replies in a different order from the requests. The notifier tests follow paging,
 * filters, retries and status changes through the recorded requests and the resulting rows. The
 * last test needs no repository: it builds single rows from edited records and checks the text and
 * flags they show.
 */
#include "features/admin/adminfeedback.h"
#include "features/feedback/feedbackrepository.h"

#include "asynctesting.h"
#include "heldcalls.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// The store's queue calls held until the test answers them.
class HeldFeedback : public FeedbackRepository {
public:
    QCoro::Task<FeedbackPageResult> fetchFeedbackPage(
        std::optional<DocumentSnapshot> startAfter, std::optional<UserFeedbackStatus> status) override
    {
        // The request is noted before the call is held, so pages[i] describes the call that
        // pageCalls.answer(i, ...) or fail(i, ...) settles. Keep the two in step when adding a
        // path here.
        pages.push_back({startAfter.has_value(), status});
        return pageCalls.call();
    }
    QCoro::Task<QMap<UserFeedbackStatus, qint64>> getStatusCounts() override { return countCalls.call(); }
    QCoro::Task<> updateStatus(QString id, UserFeedbackStatus status) override
    {
        updates.append({id, status});
        return updateCalls.call();
    }
    // Some tests end with calls still unanswered, such as the count read in the restart test, and
    // those are failed here. The tests declare the queue after the store, so the notifier is
    // already destroyed when this runs.
    ~HeldFeedback() override
    {
        pageCalls.failWaiting(std::runtime_error("gone"));
        countCalls.failWaiting(std::runtime_error("gone"));
        updateCalls.failWaiting(std::runtime_error("gone"));
    }

    // Keeps whether a cursor was passed, not which document it pointed at, so the tests can tell a
    // first page from a later one but not check the exact position.
    struct PageAsk {
        bool afterCursor;
        std::optional<UserFeedbackStatus> status;
    };
    std::vector<PageAsk> pages;
    QList<std::pair<QString, UserFeedbackStatus>> updates;
    test::HeldCalls<FeedbackPageResult> pageCalls;
    test::HeldCalls<QMap<UserFeedbackStatus, qint64>> countCalls;
    test::HeldCalls<void> updateCalls;
};

// The id doubles as the title. The creation time is fixed because the row test expects the date
// "Mar 15, 2026"; 06:00 UTC falls on that day in time zones from UTC-6 to UTC+14.
UserFeedbackModel record(const QString &id, UserFeedbackStatus status = UserFeedbackStatus::open)
{
    UserFeedbackModel feedback;
    feedback.id = id;
    feedback.title = id;
    feedback.status = status;
    feedback.createdAt = QDateTime(QDate(2026, 3, 15), QTime(6, 0), Qt::UTC);
    return feedback;
}

// Ids are the prefix plus an index: pageOf("a", 3, false) holds a0, a1 and a2. The full flag sets
// hasMore independently of count, so a test can claim more pages after a page of any size.
FeedbackPageResult pageOf(const QString &prefix, int count, bool full)
{
    FeedbackPageResult page;
    for (int i = 0; i < count; ++i)
        page.items.append(record(prefix + QString::number(i)));
    page.hasMore = full;
    return page;
}

// Row order is kept, so comparing with this list checks the order as well as the content.
QStringList ids(AdminFeedbackNotifier &queue)
{
    QStringList out;
    for (const AdminFeedbackRow &row : queue.items()->rows())
        out << row.id;
    return out;
}

// The three counts differ, so a mix-up between statuses would show; their sum, 4 + 2 + 3, is the
// total of 9 expected below.
const QMap<UserFeedbackStatus, qint64> Counts {
    {UserFeedbackStatus::open, 4}, {UserFeedbackStatus::done, 2}, {UserFeedbackStatus::closed, 3}};

} // namespace

TEST(AdminFeedbackNotifier, ReadsNothingUntilStarted_ThenTheCountsAndTheFirstPage)
{
    HeldFeedback store;
    AdminFeedbackNotifier queue(store, {});
    EXPECT_EQ(store.pageCalls.count() + store.countCalls.count(), 0);
    queue.start();
    // The repeated start() must not issue a second pair of reads, hence exactly one call of each
    // kind below.
    queue.start();
    ASSERT_EQ(store.pageCalls.count(), 1);
    ASSERT_EQ(store.countCalls.count(), 1);
    EXPECT_FALSE(store.pages[0].afterCursor);
    EXPECT_FALSE(store.pages[0].status.has_value());

    // The counts are answered while the page is still pending, which shows that they are published
    // without waiting for the list.
    store.countCalls.answer(0, Counts);
    EXPECT_EQ(queue.openCount(), 4);
    EXPECT_EQ(queue.doneCount(), 2);
    EXPECT_EQ(queue.total(), 9) << "closed ones count in the total";
    store.pageCalls.answer(0, pageOf(QStringLiteral("a"), 20, true));
    EXPECT_EQ(queue.items()->size(), 20);
    EXPECT_TRUE(queue.hasMore());
    EXPECT_FALSE(queue.loading());

    queue.loadNextPage();
    // The second call comes while the first is unanswered and must be dropped. The expected count
    // of 2 is the first page plus this one read.
    queue.loadNextPage(); // one read at a time
    ASSERT_EQ(store.pageCalls.count(), 2);
    // A default result has no items and must end the paging, so the loadNextPage() after it leaves
    // the call count at 2.
    store.pageCalls.answer(1, FeedbackPageResult {});
    EXPECT_FALSE(queue.hasMore());
    queue.loadNextPage();
    EXPECT_EQ(store.pageCalls.count(), 2) << "nothing is left to read";
}

TEST(AdminFeedbackNotifier, AnOlderReadNeverJoinsTheNewerList)
{
    // A filter change, the same filter again and a refresh each start again.
    const std::function<void(AdminFeedbackNotifier &)> restarts[] = {
        [](AdminFeedbackNotifier &q) { q.setStatusFilter(QStringLiteral("done")); },
        [](AdminFeedbackNotifier &q) { q.setStatusFilter(QString()); },
        [](AdminFeedbackNotifier &q) { q.refresh(); },
    };
    // Each restart gets its own store and queue, so call indices begin at 0 again. The second one
    // sets the empty filter that is already in force, and it must still read again.
    for (const auto &restart : restarts) {
        HeldFeedback store;
        AdminFeedbackNotifier queue(store, {});
        queue.start();
        restart(queue);
        // Unlike loadNextPage(), a restart does not wait for the pending read: call 0 is still
        // open when call 1 is made.
        ASSERT_EQ(store.pageCalls.count(), 2);
        EXPECT_FALSE(store.pages[1].afterCursor);
        store.pageCalls.answer(1, pageOf(QStringLiteral("new"), 2, false));
        // The replies come in reverse order. Had the late page been accepted, its 20 rows would
        // join new0 and new1, and its hasMore would turn the flag back to true.
        store.pageCalls.answer(0, pageOf(QStringLiteral("old"), 20, true));
        EXPECT_EQ(ids(queue), (QStringList {QStringLiteral("new0"), QStringLiteral("new1")}));
        EXPECT_FALSE(queue.hasMore());
        EXPECT_FALSE(queue.loading());
    }
}

TEST(AdminFeedbackNotifier, FilterAsksForItsStatus_AndKeepsIt_ThroughARefresh)
{
    HeldFeedback store;
    AdminFeedbackNotifier queue(store, {});
    queue.start();
    store.pageCalls.answer(0, pageOf(QStringLiteral("a"), 3, false));
    queue.setStatusFilter(QStringLiteral("closed"));
    EXPECT_EQ(queue.statusFilter(), QStringLiteral("closed"));
    // The rows of the previous filter disappear at once, before the new page has been answered.
    EXPECT_EQ(queue.items()->size(), 0);
    EXPECT_EQ(store.countCalls.count(), 1) << "the counts describe every record";
    // The closed read, call 1, is still unanswered here, so the refresh makes call 2 with the same
    // status. It also reads the counts again, which the filter change did not.
    queue.refresh();
    ASSERT_EQ(store.pages.size(), 3u);
    EXPECT_EQ(store.pages[1].status, UserFeedbackStatus::closed);
    EXPECT_EQ(store.pages[2].status, UserFeedbackStatus::closed);
    EXPECT_EQ(store.countCalls.count(), 2);
}

TEST(AdminFeedbackNotifier, AFailedRead_KeepsWhatWasLoaded_ReportsOnce_AndRetries)
{
    HeldFeedback store;
    AdminFeedbackNotifier queue(store, {});
    QStringList reported;
    QObject::connect(&queue, &AdminFeedbackNotifier::pageFailed, [&](const QString &m) { reported << m; });
    queue.start();
    store.pageCalls.answer(0, pageOf(QStringLiteral("a"), 20, true));
    queue.loadNextPage();
    // The exception's own text must not reach the user: both the signal and pageError() carry the
    // fixed sentence instead.
    store.pageCalls.fail(1, FeedbackException(QStringLiteral("Failed to fetch feedback: unavailable")));
    EXPECT_EQ(reported, QStringList {QStringLiteral("Unable to load feedback.")});
    EXPECT_EQ(queue.items()->size(), 20);
    // hasMore stays true after the failure, so the rest of the list can still be asked for.
    EXPECT_TRUE(queue.hasMore());
    EXPECT_FALSE(queue.loading());
    EXPECT_EQ(queue.pageError(), QStringLiteral("Unable to load feedback."));

    queue.retry();
    ASSERT_EQ(store.pageCalls.count(), 3);
    // The error is cleared as soon as the retry is sent, before its answer arrives.
    EXPECT_TRUE(queue.pageError().isEmpty());
    store.pageCalls.answer(2, pageOf(QStringLiteral("b"), 1, false));
    // The retried page is appended to the kept rows: 20 + 1 = 21.
    EXPECT_EQ(queue.items()->size(), 21);
}

TEST(AdminFeedbackNotifier, AFailedCountRead_DoesNotHoldUpTheList)
{
    HeldFeedback store;
    AdminFeedbackNotifier queue(store, {});
    queue.start();
    store.countCalls.fail(0, FeedbackException(QStringLiteral("Failed to fetch feedback counts: denied")));
    store.pageCalls.answer(0, pageOf(QStringLiteral("a"), 2, false));
    // A refresh after the failed count read must still load the list, and a second count failure
    // must not disturb it either.
    queue.refresh();
    store.countCalls.fail(1, FeedbackException(QStringLiteral("Failed to fetch feedback counts: denied")));
    store.pageCalls.answer(1, pageOf(QStringLiteral("a"), 2, false));
    EXPECT_EQ(queue.items()->size(), 2);
    EXPECT_FALSE(queue.countsError().isEmpty());
    // The page read succeeded and the counts are in error, so retry() has to issue a third count
    // read, answered here as index 2.
    queue.retry();
    store.countCalls.answer(2, Counts);
    EXPECT_TRUE(queue.countsError().isEmpty());
    EXPECT_EQ(queue.total(), 9);
}

TEST(AdminFeedbackNotifier, StatusChange_TellsTheOutcome_AndOnSuccessReloadsFromTheFirstPage)
{
    HeldFeedback store;
    AdminFeedbackNotifier queue(store, {});
    // start() is never called in this test: setting the filter sends the first page read by itself
    // and reads no counts. That is why the count calls number just one after the update below.
    queue.setStatusFilter(QStringLiteral("open"));
    store.pageCalls.answer(0, pageOf(QStringLiteral("a"), 20, true));
    queue.loadNextPage();
    store.pageCalls.answer(1, pageOf(QStringLiteral("b"), 5, false));

    auto done = queue.updateStatusTask(QStringLiteral("a3"), UserFeedbackStatus::done);
    // The task has already run up to the held update call, so the id is marked as updating before
    // any answer is given.
    EXPECT_EQ(queue.updatingId(), QStringLiteral("a3"));
    store.updateCalls.answer(0);
    // The store is answered first; waiting on the task before that would run into the five
    // seconds, since nothing else settles the update.
    const QVariantMap result = test::waitFor(std::move(done), 5s);
    EXPECT_EQ(result.value(QStringLiteral("message")).toString(), QStringLiteral("Feedback marked Done."));
    EXPECT_TRUE(result.value(QStringLiteral("ok")).toBool());
    EXPECT_EQ(store.updates.first(), std::make_pair(QStringLiteral("a3"), UserFeedbackStatus::done));
    ASSERT_EQ(store.pageCalls.count(), 3);
    // Two pages were loaded, yet the reload passes no cursor and keeps the open filter. Its single
    // row c0 then replaces the 25 rows of a and b.
    EXPECT_FALSE(store.pages[2].afterCursor);
    EXPECT_EQ(store.pages[2].status, UserFeedbackStatus::open);
    EXPECT_EQ(store.countCalls.count(), 1) << "the counts reload too";
    store.pageCalls.answer(2, pageOf(QStringLiteral("c"), 1, false));
    EXPECT_EQ(ids(queue), QStringList {QStringLiteral("c0")});

    auto failing = queue.updateStatusTask(QStringLiteral("c0"), UserFeedbackStatus::closed);
    store.updateCalls.fail(1, FeedbackException(QStringLiteral("Failed to update feedback status: denied")));
    const QVariantMap refused = test::waitFor(std::move(failing), 5s);
    EXPECT_EQ(refused.value(QStringLiteral("message")).toString(), QStringLiteral("Unable to update feedback."));
    EXPECT_FALSE(refused.value(QStringLiteral("ok")).toBool());
    // A refused update triggers no reload, so the page calls remain at 3 and c0 stays in place.
    // The updating mark must be cleared on this path too, or the row would go on looking busy.
    EXPECT_EQ(store.pageCalls.count(), 3) << "the list stays as it was";
    EXPECT_EQ(ids(queue), QStringList {QStringLiteral("c0")});
    EXPECT_TRUE(queue.updatingId().isEmpty());
}

TEST(AdminFeedbackRow, DrawsWhatTheRecordHolds)
{
    const FeedbackScreenshotRule rule {QStringLiteral("b.appspot.com"), {}};
    // The bucket in this address equals the one in the rule above, and the object path is
    // percent-encoded, with %2F for each slash.
    const QString bucketShot = QStringLiteral(
        "https://firebasestorage.googleapis.com/v0/b/b.appspot.com/o/feedback%2Fu%2Ff.jpg?alt=media&token=t");
    // edit changes a fresh record before the row is built, and check inspects the result. The tag
    // names the failing case in the trace.
    struct Case {
        const char *tag;
        std::function<void(UserFeedbackModel &)> edit;
        std::function<void(const AdminFeedbackRow &)> check;
    };
    const Case cases[] = {
        {"address over name",
            [](UserFeedbackModel &f) {
                f.userEmail = QStringLiteral("a@b.c");
                f.userName = QStringLiteral("Asha");
            },
            [](const AdminFeedbackRow &r) { EXPECT_EQ(r.sender, QStringLiteral("a@b.c")); }},
        {"name without address", [](UserFeedbackModel &f) { f.userName = QStringLiteral("Asha"); },
            [](const AdminFeedbackRow &r) { EXPECT_EQ(r.sender, QStringLiteral("Asha")); }},
        {"neither", [](UserFeedbackModel &) {},
            [](const AdminFeedbackRow &r) {
                // With nothing filled in, the row gives empty strings and a rating of 0 rather
                // than placeholder words.
                EXPECT_EQ(r.sender, QString());
                EXPECT_EQ(r.sourceLine, QString());
                EXPECT_EQ(r.rating, 0);
                EXPECT_FALSE(r.hasScreenshot);
            }},
        {"shake and a screen",
            [](UserFeedbackModel &f) {
                f.source = FeedbackSource::shake;
                f.screen = QStringLiteral("/market");
            },
            [](const AdminFeedbackRow &r) {
                // The separator appears when there is both a source label and a screen; the next
                // case has a screen alone and expects the bare path.
                EXPECT_EQ(r.sourceLine, QStringLiteral("Shake to report  ·  /market"));
                EXPECT_TRUE(r.fromShake);
            }},
        {"only a screen", [](UserFeedbackModel &f) { f.screen = QStringLiteral("/portfolio"); },
            [](const AdminFeedbackRow &r) {
                EXPECT_EQ(r.sourceLine, QStringLiteral("/portfolio"));
                EXPECT_FALSE(r.fromShake);
            }},
        {"a feature request, done, rated",
            [](UserFeedbackModel &f) {
                f.type = UserFeedbackType::featureRequest;
                f.status = UserFeedbackStatus::done;
                f.rating = 4;
            },
            [](const AdminFeedbackRow &r) {
                EXPECT_EQ(r.typeLabel, QStringLiteral("Feature Request"));
                EXPECT_TRUE(r.featureRequest);
                EXPECT_EQ(r.status, QStringLiteral("done"));
                EXPECT_EQ(r.statusLabel, QStringLiteral("Done"));
                EXPECT_EQ(r.rating, 4);
                EXPECT_EQ(r.date, QStringLiteral("Mar 15, 2026"));
            }},
        {"the bucket's screenshot", [&](UserFeedbackModel &f) { f.imageUrl = bucketShot; },
            [&](const AdminFeedbackRow &r) {
                EXPECT_TRUE(r.hasScreenshot);
                EXPECT_EQ(r.screenshotUrl, bucketShot);
            }},
        {"a screenshot elsewhere",
            [](UserFeedbackModel &f) { f.imageUrl = QStringLiteral("https://example.com/x.jpg"); },
            [](const AdminFeedbackRow &r) {
                // The two members answer different questions: hasScreenshot says that the record
                // names a picture, screenshotUrl gives an address to load. For an address outside
                // the bucket the first stays true and the second is empty.
                EXPECT_TRUE(r.hasScreenshot) << "the placeholder is drawn";
                EXPECT_EQ(r.screenshotUrl, QString());
            }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        // A new record for each case keeps one edit from leaking into the next.
        UserFeedbackModel feedback = record(QStringLiteral("f"));
        c.edit(feedback);
        c.check(AdminFeedbackRow::from(feedback, rule));
    }
}
