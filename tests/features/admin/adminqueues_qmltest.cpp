// The feedback queue's and the reviews page's QML tests read the console's
// in-memory document database (admin_qmltest.cpp) with, added on first use:
// 22 feedback records ("f00" newest; statuses open, done, closed in turn;
// "f00" a screenshot of the project's bucket, "f01" one elsewhere, "f02" no
// message) and three reviews (rated 5, 4 and 3). The bucket's download
// addresses are served from a folder of this run: "f00"'s picture is there.
#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/storage/testing/fakefirebasestorage.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"
#include "features/admin/adminreviews.h"
#include "features/admin/feedbackscreenshot.h"
#include "features/feedback/feedbackrepository.h"
#include "features/feedback/feedbackservices.h"
#include "qmltestoverrides.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace tessaron {

namespace {

// The fake storage, f00's picture address, the screenshot rule and the folder on disk share this
// name. They must agree, or f00's address no longer leads to the written picture.
const QString Bucket = QStringLiteral("tessaron-test.appspot.com");

QVariant at(const QDateTime &time)
{
    return QVariant::fromValue(Timestamp::fromDateTime(time));
}

// Called by both repository overrides below, whichever is read first. The presence of f00 marks
// the work as done, so a later call does not overwrite records a test has changed. A database that
// is not the fake one is left alone.
void putQueues(Firestore &firestore)
{
    auto *db = dynamic_cast<FakeFirestore *>(&firestore);
    if (!db || db->document(QStringLiteral("feedback/f00")))
        return;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    static const char *const statuses[] {"open", "done", "closed"};
    for (int n = 0; n < 22; ++n) {
        const QString id = QStringLiteral("f%1").arg(n, 2, 10, QLatin1Char('0'));
        // With 22 records the cycle gives 8 open, 7 done and 7 closed. Each record is an hour
        // older than the one before, so sorting newest first follows the ids.
        QVariantMap feedback {{"userId", "u01"}, {"userEmail", QStringLiteral("sender%1@example.com").arg(n)},
            {"title", QStringLiteral("Feedback %1").arg(n, 2, 10, QLatin1Char('0'))},
            {"message", n == 2 ? QString() : QStringLiteral("Message %1").arg(n)}, {"status", statuses[n % 3]},
            {"type", n % 2 ? "featureRequest" : "feedback"}, {"createdAt", at(now.addSecs(-3600 * n))},
            {"updatedAt", at(now.addSecs(-3600 * n))}};
        // Ratings run from 1 to 5: record 9 gets 3, while 0, 6, 12 and 18 have no rating field at
        // all.
        if (n % 6)
            feedback.insert("rating", n % 6);
        if (n == 0) {
            feedback.insert("source", "shake");
            feedback.insert("screen", "/market");
            // arg() fills the lowest-numbered marker, here %1, and leaves the %2 of each encoded
            // slash intact. A second arg() call would replace those and break the path.
            feedback.insert("imageUrl",
                QStringLiteral("https://firebasestorage.googleapis.com/v0/b/%1/o/feedback%2Fu01%2Ff00.jpg"
                               "?alt=media&token=t")
                    .arg(Bucket));
        }
        if (n == 1)
            feedback.insert("imageUrl", "https://example.com/shot.jpg");
        db->putDocument(QStringLiteral("feedback/") + id, feedback);
    }
    const int ratings[] {5, 4, 3};
    for (int n = 0; n < 3; ++n) {
        QVariantMap review {{"userId", "u02"}, {"userEmail", QStringLiteral("reviewer%1@example.com").arg(n)},
            {"rating", ratings[n]}, {"tags", n == 1 ? QVariantList {"Fast", "Charts"} : QVariantList {}},
            {"appVersion", "0.1.0"}, {"platform", "windows"}, {"isNativeReview", n == 0},
            {"createdAt", at(now.addDays(-n))}};
        // The three reviews cover three forms of the text: r0 has words, r1 an empty string and r2
        // no field.
        if (n != 2)
            review.insert("feedback", n == 0 ? QStringLiteral("Great app") : QString());
        db->putDocument(QStringLiteral("app_reviews/r%1").arg(n), review);
    }
}

// A folder standing for the storage service: an address's object, decoded,
// is the file's path under "v0/b/{bucket}/o/".
QUrl storageFolder()
{
    // Static, so the folder lasts beyond this call while pages load from it. It must be declared
    // before the flag below, whose initialiser writes the picture into it once.
    static QTemporaryDir folder;
    static const bool written = [] {
        const QString objects = folder.path() + QStringLiteral("/v0/b/") + Bucket + QStringLiteral("/o/feedback/u01");
        QImage picture(90, 180, QImage::Format_RGB32);
        picture.fill(QColor(0x00, 0x9E, 0x72));
        return QDir().mkpath(objects) && picture.save(objects + QStringLiteral("/f00.jpg"), "JPEG");
    }();
    Q_UNUSED(written);
    // The address stops at v0; the bucket and object parts of the path exist as folders beneath
    // it.
    return QUrl::fromLocalFile(folder.path() + QStringLiteral("/v0"));
}

const test::QmlTestOverride queues("features/admin", [](ProviderContainer &container) {
    container.overrideProvider(feedbackRepositoryProvider, [](Ref &ref) -> std::shared_ptr<FeedbackRepository> {
        std::shared_ptr<Firestore> db = ref.watch(firestoreProvider);
        std::shared_ptr<FirebaseAuth> auth = ref.watch(firebaseAuthProvider);
        std::shared_ptr<Clock> clock = ref.watch(clockProvider);
        // The records are added when the repository is created, not when the override is
        // registered.
        putQueues(*db);
        auto storage = std::make_shared<FakeFirebaseStorage>(*clock, Bucket);
        auto store = std::make_shared<FeedbackRepository>(*db, *auth, *storage, *clock, nullptr);
        // The repository is built from dereferenced services, so the deleter holds their shared
        // pointers to keep them alive as long as it. It resets the store explicitly so that the
        // repository is destroyed before those captures are released; their own order of
        // destruction is not specified. The lambda is mutable because reset() changes its captured
        // copy.
        return std::shared_ptr<FeedbackRepository>(
            store.get(), [store, db, auth, clock, storage](FeedbackRepository *) mutable { store.reset(); });
    });
    container.overrideProvider(adminReviewsRepositoryProvider, [](Ref &ref) {
        std::shared_ptr<Firestore> db = ref.watch(firestoreProvider);
        std::shared_ptr<Clock> clock = ref.watch(clockProvider);
        putQueues(*db);
        auto store = std::make_shared<AdminReviewsRepository>(*db, *clock);
        // The same ownership scheme, with just the database and the clock to keep alive.
        return std::shared_ptr<AdminReviewsRepository>(
            store.get(), [store, db, clock](AdminReviewsRepository *) mutable { store.reset(); });
    });
    container.overrideWithValue<FeedbackScreenshotRule>(feedbackScreenshotRuleProvider,
        std::make_shared<FeedbackScreenshotRule>(FeedbackScreenshotRule {Bucket, storageFolder()}));
});

} // namespace

} // namespace tessaron
