#include "core/firebase/testing/fakefirebaseauth.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"
#include "features/feedback/feedbackrepository.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "feedbackfakes.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// The clock is declared first and the repository after everything it is built from, since members
// are constructed in order of declaration and the others take the clock.
class FeedbackStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        uid = auth.addUser(QStringLiteral("asha@example.com"), QStringLiteral("secret-pass-1")).uid;
        auth.signInAs(uid);
    }

    // Makes a submission whose content depends on nothing but the arguments, so calling it again
    // with the same id gives the identical retry. The message has blanks around it on purpose.
    FeedbackSubmission submission(const QString &id, bool withImage = false)
    {
        FeedbackSubmission s;
        s.feedbackId = id;
        s.title = QStringLiteral("Something is wrong");
        s.message = QStringLiteral("  The chart froze.  ");
        s.rating = 2;
        s.source = FeedbackSource::page;
        s.engagement = {{"totalTaps", 3}};
        if (withImage)
            s.image = FeedbackImage {QByteArray("\xff\xd8jpeg-bytes\xff\xd9"), QStringLiteral("jpg")};
        return s;
    }

    // Gives no value when the document does not exist; tests that dereference the result rely on
    // an earlier step having stored it.
    std::optional<QVariantMap> stored(const QString &id) const
    {
        return firestore.document(QStringLiteral("feedback/") + id);
    }

    // Writes straight to Firestore, past the repository, so a test can choose age and status
    // freely. A larger minutesAgo means an older record: 20 puts createdAt 1200 seconds back. The
    // title repeats the id, which lets a test see that an update left it alone.
    void putFeedback(const QString &id, int minutesAgo, const char *status)
    {
        firestore.putDocument(QStringLiteral("feedback/") + id,
            {{"userId", uid}, {"status", status}, {"title", id},
                {"createdAt", QVariant::fromValue(Timestamp::fromDateTime(clock.now().addSecs(-60 * minutesAgo)))}});
    }

    test::FakeClock clock;
    FakeFirebaseAuth auth {clock};
    FakeFirestore firestore {clock};
    test::HoldableStorage storage {clock};
    std::shared_ptr<test::RecordingAnalytics> events = std::make_shared<test::RecordingAnalytics>();
    FeedbackRepository store {
        firestore, auth, storage, clock, test::analyticsOver(events, clock), [] { return QStringLiteral("2.4.1"); }};
    QString uid;
};

// Waits for a task that is expected to throw E and returns the exception's text. A class derived
// from E is caught as well, while any other exception passes through to the test. If nothing is
// thrown, the test is marked as failed and the text is empty. E has to be named by the caller; T
// is deduced from the task.
template <typename E, typename T> QString failureOf(QCoro::Task<T> task)
{
    try {
        test::waitFor(std::move(task));
    } catch (const E &error) {
        return QString::fromUtf8(error.what());
    }
    ADD_FAILURE() << "no such failure";
    return {};
}

} // namespace

TEST_F(FeedbackStore, Submit_StoresTheDocumentTrimmedAndClipped)
{
    FeedbackSubmission s = submission(QStringLiteral("f1"));
    // Shows the order of the two steps. Cutting first would keep the 2 leading blanks and 1998
    // letters, which trimming would leave at 1998; trimming first gives the full 2000.
    s.message = QStringLiteral("  ") + QString(2500, u'x') + QStringLiteral("  ");
    s.screen = QString(600, u'/');
    s.source = FeedbackSource::prompt;
    UserModel profile;
    profile.email = QString(400, u'e');
    profile.fullName = QStringLiteral("Asha Gurung");
    s.user = profile;

    test::waitFor(store.submitFeedback(s));

    const auto document = stored(QStringLiteral("f1"));
    ASSERT_TRUE(document);
    EXPECT_EQ(document->value("message").toString(), QString(2000, u'x')) << "trimmed, then its first 2000";
    EXPECT_EQ(document->value("screen").toString().size(), 500);
    EXPECT_EQ(document->value("userEmail").toString().size(), 320);
    EXPECT_EQ(document->value("userName").toString(), QStringLiteral("Asha Gurung"));
    EXPECT_EQ(document->value("userId").toString(), uid);
    EXPECT_EQ(document->value("appVersion").toString(), QStringLiteral("2.4.1"));
    EXPECT_EQ(document->value("platform").toString(), QStringLiteral("windows"));
    EXPECT_EQ(document->value("source").toString(), QStringLiteral("prompt"));
    EXPECT_EQ(document->value("status").toString(), QStringLiteral("open"));
    EXPECT_EQ(document->value("createdAt"), document->value("updatedAt"));
    EXPECT_FALSE(document->contains("imageUrl"));
    EXPECT_TRUE(storage.bucket.paths().isEmpty());
}

TEST_F(FeedbackStore, Submit_NamesFromTheAccountWithoutAProfile)
{
    // The submission has no profile, so the address has to come from the signed-in account.
    test::waitFor(store.submitFeedback(submission(QStringLiteral("f2"))));
    EXPECT_EQ(stored(QStringLiteral("f2"))->value("userEmail").toString(), QStringLiteral("asha@example.com"));
}

TEST_F(FeedbackStore, Screenshot_UploadedOnceUnderTheSendersFolder)
{
    test::waitFor(store.submitFeedback(submission(QStringLiteral("f3"), true)));

    // The path is made from the sender's uid and the feedback id, so every attempt at the same
    // feedback aims at the same object.
    const QString path = QStringLiteral("feedback/%1/f3.jpg").arg(uid);
    EXPECT_EQ(storage.bucket.paths(), QStringList {path});
    const auto object = storage.bucket.object(path);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->metadata.contentType, QStringLiteral("image/jpeg"));
    const auto document = stored(QStringLiteral("f3"));
    ASSERT_TRUE(document);
    EXPECT_EQ(document->value("imagePath").toString(), path);
    EXPECT_EQ(document->value("imageUrl").toString(), object->metadata.downloadUrl.toString());
    // Once the document is written there is nothing left to retry, and the record of the upload is
    // dropped.
    EXPECT_FALSE(store.hasUploadRecord(QStringLiteral("f3")));
}

TEST_F(FeedbackStore, FailedWrite_RetryReusesTheUploadedScreenshot)
{
    // Fails the document write alone. The upload comes before it and succeeds, which leaves a
    // stored screenshot without a document.
    firestore.failNext(FakeFirestore::Operation::Set, QStringLiteral("unavailable"));
    const QString first = failureOf<FeedbackException>(store.submitFeedback(submission(QStringLiteral("f4"), true)));
    EXPECT_TRUE(first.startsWith(QStringLiteral("Failed to submit feedback: "))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("unavailable")));
    EXPECT_TRUE(store.hasUploadRecord(QStringLiteral("f4")));

    test::waitFor(store.submitFeedback(submission(QStringLiteral("f4"), true)));

    EXPECT_EQ(storage.uploadCalls, 1) << "the screenshot is not sent twice";
    // The upload is known to have succeeded, so the retry takes its result from the record and
    // doesn't need to ask storage.
    EXPECT_EQ(storage.lookups, 0);
    EXPECT_TRUE(stored(QStringLiteral("f4")));
    EXPECT_EQ(storage.bucket.paths().size(), 1);
}

TEST_F(FeedbackStore, UploadTimeOut_RetryAsksForTheObjectFirst)
{
    // The upload must be under way before the clock moves: the time limit starts with it, and
    // advancing the clock then triggers the time-out without real waiting.
    storage.holdUploads = true;
    auto sending = store.submitFeedback(submission(QStringLiteral("f5"), true));
    clock.advance(FeedbackRepository::UploadLimit);
    EXPECT_EQ(failureOf<FeedbackUploadException>(std::move(sending)),
        QStringLiteral("Could not upload the screenshot. Check your connection, or remove it and send without it."));
    EXPECT_FALSE(stored(QStringLiteral("f5"))) << "nothing is written without the screenshot";

    // The late upload lands after all: the retry finds it and uploads nothing.
    storage.heldUploads.answer(0);
    storage.holdUploads = false;
    test::waitFor(store.submitFeedback(submission(QStringLiteral("f5"), true)));
    EXPECT_EQ(storage.uploadCalls, 1);
    // After a time-out nobody knows whether the object arrived, so the retry asks storage once
    // before deciding to upload.
    EXPECT_EQ(storage.lookups, 1);
    EXPECT_EQ(storage.bucket.paths().size(), 1);
    EXPECT_TRUE(stored(QStringLiteral("f5")));
}

TEST_F(FeedbackStore, UploadTimeOut_ObjectMissing_UploadsAnew)
{
    storage.holdUploads = true;
    auto sending = store.submitFeedback(submission(QStringLiteral("f6"), true));
    clock.advance(FeedbackRepository::UploadLimit);
    failureOf<FeedbackUploadException>(std::move(sending));

    // The first upload is left unanswered here, so no object exists when the retry looks. The two
    // upload calls counted below are the timed-out one and the new one.
    storage.holdUploads = false;
    test::waitFor(store.submitFeedback(submission(QStringLiteral("f6"), true)));
    EXPECT_EQ(storage.lookups, 1) << "object-not-found: upload again";
    EXPECT_EQ(storage.uploadCalls, 2);
    EXPECT_TRUE(stored(QStringLiteral("f6")));
}

TEST_F(FeedbackStore, UploadRefused_IsAnUploadFailureAndWritesNothing)
{
    storage.bucket.failNext(QStringLiteral("unauthorized"));
    // The type is what matters here: the storage error has to surface as an upload failure, which
    // callers can tell from a failed write.
    failureOf<FeedbackUploadException>(store.submitFeedback(submission(QStringLiteral("f7"), true)));
    EXPECT_FALSE(stored(QStringLiteral("f7")));
}

TEST_F(FeedbackStore, SignedOut_NothingUploadedOrWritten)
{
    // The submission carries a screenshot, so the zero upload calls show that the account is
    // checked before anything is sent.
    test::waitFor(auth.signOut());
    EXPECT_EQ(failureOf<FeedbackSignedOutException>(store.submitFeedback(submission(QStringLiteral("f8"), true))),
        QStringLiteral("Please sign in to send feedback."));
    EXPECT_EQ(storage.uploadCalls, 0);
    EXPECT_TRUE(firestore.writes().isEmpty());
}

TEST_F(FeedbackStore, SlowWrite_CountsAsSent_LateRejectionIsReported)
{
    // Holds the write but not the upload, so the screenshot is already stored when the write limit
    // passes. The submission then returns normally and forgets its upload record, although the
    // write has had no answer yet.
    firestore.hold();
    auto sending = store.submitFeedback(submission(QStringLiteral("f9"), true));
    clock.advance(FeedbackRepository::WriteLimit);
    test::waitFor(std::move(sending)); // queued: no failure
    EXPECT_FALSE(store.hasUploadRecord(QStringLiteral("f9")));

    // The failure is set while the write is still held, so it is met on release, long after the
    // caller was told the feedback was sent.
    firestore.failNext(FakeFirestore::Operation::Set, QStringLiteral("permission-denied"));
    firestore.release();
    // The caller's task is over, so the rejection can be seen only through analytics, and the test
    // has to wait for that event to appear.
    test::waitUntil([this] { return events->names().contains(QStringLiteral("feedback_send_failed")); });
    const auto &event = events->events.last().second;
    EXPECT_EQ(event.value("reason").toString(), QStringLiteral("late_rejected"));
    EXPECT_EQ(event.value("has_image").toInt(), 1);
}

TEST_F(FeedbackStore, Pages_NewestFirst_TwentyMeansMore_UndatedLeftOut)
{
    // Creates p00 to p20, each a minute older than the one before. Every third is done (0, 3, 6,
    // 9, 12, 15 and 18), which makes 7 done and 14 open.
    for (int i = 0; i < 21; ++i)
        putFeedback(QStringLiteral("p%1").arg(i, 2, 10, QLatin1Char('0')), i, i % 3 == 0 ? "done" : "open");
    // Has no createdAt, and a Firestore query ordered by a field leaves out documents that lack
    // it. It is missing from the pages but counted by status, hence 14 + 1 = 15 open.
    firestore.putDocument(QStringLiteral("feedback/undated"), {{"userId", uid}, {"status", "open"}});

    const FeedbackPageResult first = test::waitFor(store.fetchFeedbackPage(std::nullopt, std::nullopt));
    ASSERT_EQ(first.items.size(), 20);
    EXPECT_TRUE(first.hasMore);
    EXPECT_EQ(first.items.first().id, QStringLiteral("p00"));
    // The last document of one page is the cursor for the next. Of 21 dated records, 20 were on
    // the first page, so one remains and this short page ends the list.
    const FeedbackPageResult second = test::waitFor(store.fetchFeedbackPage(first.lastDocument, std::nullopt));
    ASSERT_EQ(second.items.size(), 1);
    EXPECT_EQ(second.items.first().id, QStringLiteral("p20"));
    EXPECT_FALSE(second.hasMore);
    const FeedbackPageResult past = test::waitFor(store.fetchFeedbackPage(second.lastDocument, std::nullopt));
    EXPECT_TRUE(past.items.isEmpty());
    // An empty page has no last document, so there is no cursor to go on from.
    EXPECT_FALSE(past.lastDocument);

    const FeedbackPageResult done = test::waitFor(store.fetchFeedbackPage(std::nullopt, UserFeedbackStatus::done));
    EXPECT_EQ(done.items.size(), 7);

    const auto counts = test::waitFor(store.getStatusCounts());
    EXPECT_EQ(counts.value(UserFeedbackStatus::open), 15) << "the undated one counts";
    EXPECT_EQ(counts.value(UserFeedbackStatus::done), 7);
    EXPECT_EQ(counts.value(UserFeedbackStatus::closed), 0);
    // A missing key would also read as 0, so the size is what proves that closed is listed even
    // with no records.
    EXPECT_EQ(counts.size(), 3);
}

TEST_F(FeedbackStore, StatusChanges_ResolveAndReopen)
{
    putFeedback(QStringLiteral("s1"), 5, "open");
    // Closing a record stamps both resolvedAt and updatedAt with the clock's time.
    test::waitFor(store.updateStatus(QStringLiteral("s1"), UserFeedbackStatus::closed));
    auto record
        = UserFeedbackModel::fromFirestoreData(QStringLiteral("s1"), *stored(QStringLiteral("s1")), clock.now());
    EXPECT_EQ(record.status, UserFeedbackStatus::closed);
    EXPECT_EQ(record.resolvedAt, clock.now());
    EXPECT_EQ(record.updatedAt, clock.now());

    clock.advance(60s);
    test::waitFor(store.updateStatus(QStringLiteral("s1"), UserFeedbackStatus::open));
    // Reopening overwrites resolvedAt with null and keeps the key; reading turns that null into an
    // absent value.
    const QVariantMap reopened = *stored(QStringLiteral("s1"));
    EXPECT_TRUE(reopened.contains("resolvedAt")) << "stored as null";
    record = UserFeedbackModel::fromFirestoreData(QStringLiteral("s1"), reopened, clock.now());
    EXPECT_FALSE(record.resolvedAt);
    EXPECT_EQ(record.title, QStringLiteral("s1")) << "no other key changes";

    // Updating a document that does not exist is an error and is reported with the status prefix.
    const QString missing
        = failureOf<FeedbackException>(store.updateStatus(QStringLiteral("nope"), UserFeedbackStatus::done));
    EXPECT_TRUE(missing.startsWith(QStringLiteral("Failed to update feedback status: ")));
}

TEST_F(FeedbackStore, RetryRefusedBecauseTheFirstWriteLanded_CountsAsSent)
{
    // The first write lands but its answer is lost.
    firestore.failNext(FakeFirestore::Operation::Set, QStringLiteral("unavailable"));
    failureOf<FeedbackException>(store.submitFeedback(submission(QStringLiteral("r1"))));
    // Puts the document in place by hand, because the failed call above is meant to look like a
    // write that landed and lost its answer.
    firestore.putDocument(QStringLiteral("feedback/r1"), {{"userId", uid}, {"title", "Something is wrong"}});
    // The document may only be created, so the retry is refused.
    firestore.failNext(FakeFirestore::Operation::Set, QStringLiteral("permission-denied"));
    test::waitFor(store.submitFeedback(submission(QStringLiteral("r1"))));

    // A first attempt refused is a failure, and so is a refusal with nothing stored.
    firestore.failNext(FakeFirestore::Operation::Set, QStringLiteral("permission-denied"));
    // The same refusal under a fresh id: first as a first attempt, then as a retry with no
    // document stored. Both must fail, so a refusal counts as sent only on a retry whose document
    // is there.
    EXPECT_TRUE(failureOf<FeedbackException>(store.submitFeedback(submission(QStringLiteral("r2"))))
                    .contains(QStringLiteral("permission-denied")));
    firestore.failNext(FakeFirestore::Operation::Set, QStringLiteral("permission-denied"));
    EXPECT_TRUE(failureOf<FeedbackException>(store.submitFeedback(submission(QStringLiteral("r2"))))
                    .startsWith(QStringLiteral("Failed to submit feedback: ")));
    EXPECT_FALSE(stored(QStringLiteral("r2")));
}
