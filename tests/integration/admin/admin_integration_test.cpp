#include "core/base/clock.h"
#include "core/di/providercontainer.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseoptions.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/firestore/restfirestore.h"
#include "core/firebase/query.h"
#include "core/firebase/storage/restfirebasestorage.h"
#include "features/admin/adminreviews.h"
#include "features/admin/adminusers.h"
#include "features/admin/feedbackscreenshot.h"
#include "features/app_reviews/reviewrepository.h"
#include "features/auth/usermodel.h"
#include "features/feedback/feedbackrecord.h"

#include "asynctesting.h"
#include "signedintokens.h"
#include "standintest.h"

#include <QImage>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>

using namespace tessaron;
using namespace std::chrono_literals;
using tessaron::test::StandinProcess;

namespace {

// The console's operations over the HTTPS clients, as whoever signed in last.
class AdminConsoleTest : public test::StandinTest {
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        const QProcessEnvironment environment = standin().clientEnvironment(QProcessEnvironment());
        const FirebaseEndpoints endpoints = FirebaseEndpoints::fromEnvironment(options, environment);
        QUrl apiRoot = standin().baseUrl();
        apiRoot.setPath(QStringLiteral("/v1"));
        const QString project = standin().projectId().isEmpty() ? options.projectId : standin().projectId();
        // Both clients get the same token holder, so a later signIn changes who they act as
        // without building them again.
        firestore = std::make_shared<RestFirestore>(RestFirestore::Settings {project, apiRoot, {}, 10s}, tokens, clock);
        storage = std::make_unique<RestFirebaseStorage>(endpoints.storage, options.storageBucket, tokens, clock);
    }

    void signIn(const char *email, const QString &password)
    {
        const QJsonObject session = standin().signIn(QString::fromLatin1(email), password);
        // A failed sign-in leaves only this method: the test is marked as failed but goes on with
        // the former token and uid.
        ASSERT_FALSE(session.isEmpty()) << email;
        tokens->token = session.value(QStringLiteral("idToken")).toString();
        // Kept in step with the token, because feedback is filed and broadcasts are sent under
        // this id. Clearing the token alone leaves it in place.
        uid = session.value(QStringLiteral("localId")).toString();
    }
    void signInAdmin() { signIn(StandinProcess::AdminEmail, StandinProcess::adminPassword()); }
    void signInDemo() { signIn(StandinProcess::DemoEmail, StandinProcess::demoPassword()); }

    using Operation = std::function<QCoro::Task<>()>;

    // Every console read, write and upload, by the name a failure prints.
    QList<std::pair<QString, Operation>> consoleOperations(const QString &feedbackPath)
    {
        // A plain pointer is enough: the fixture owns the client for the whole test. The
        // operations return nothing, and one counts as allowed when it ends without an exception.
        Firestore *db = firestore.get();
        return {
            {QStringLiteral("list users"),
                [db]() -> QCoro::Task<> {
                    co_await Query(db, QStringLiteral("users"))
                        .orderBy(QStringLiteral("createdAt"), SortDirection::Descending)
                        .limit(20)
                        .get();
                }},
            {QStringLiteral("count users"),
                [db]() -> QCoro::Task<> { co_await Query(db, QStringLiteral("users")).count().get(); }},
            {QStringLiteral("list feedback"),
                [db]() -> QCoro::Task<> { co_await Query(db, QStringLiteral("feedback")).limit(20).get(); }},
            {QStringLiteral("count feedback"),
                [db]() -> QCoro::Task<> { co_await Query(db, QStringLiteral("feedback")).get(); }},
            {QStringLiteral("list open feedback"),
                [db]() -> QCoro::Task<> {
                    co_await Query(db, QStringLiteral("feedback"))
                        .orderBy(QStringLiteral("createdAt"), SortDirection::Descending)
                        .where(QStringLiteral("status"), FilterOperator::Equal, QStringLiteral("open"))
                        .limit(20)
                        .get();
                }},
            {QStringLiteral("list reviews"),
                [this]() -> QCoro::Task<> {
                    // A local of the coroutine, so it stays alive in the frame until the awaited
                    // page has arrived.
                    AdminReviewsRepository reviews(*firestore, clock);
                    co_await reviews.page(std::nullopt, 4);
                }},
            {QStringLiteral("review figures"),
                [this]() -> QCoro::Task<> {
                    ReviewRepository reviews(*firestore, clock);
                    co_await reviews.getReviewStats();
                }},
            {QStringLiteral("list broadcasts"),
                [db]() -> QCoro::Task<> { co_await Query(db, QStringLiteral("broadcast_notifications")).get(); }},
            {QStringLiteral("write settings"),
                [db]() -> QCoro::Task<> {
                    const QVariantMap fields {{QStringLiteral("appName"), QStringLiteral("Changed")}};
                    co_await db->setDocument(QStringLiteral("app_config/settings"), fields, SetOptions {true});
                }},
            {QStringLiteral("write broker"),
                [db]() -> QCoro::Task<> {
                    // The fixed document id lets consoleState find the result at a known path, and
                    // a repeated run writes to the same document.
                    const QVariantMap fields {{QStringLiteral("name"), QStringLiteral("Console Test Securities")},
                        {QStringLiteral("order"), 99}};
                    co_await db->setDocument(QStringLiteral("my_brokers/console-test"), fields, {});
                }},
            {QStringLiteral("write banner"),
                [db]() -> QCoro::Task<> {
                    const QVariantMap fields {
                        {QStringLiteral("title"), QStringLiteral("Console test")}, {QStringLiteral("isActive"), false}};
                    co_await db->setDocument(QStringLiteral("app_config/promo_banners/items/console-test"), fields, {});
                }},
            {QStringLiteral("send broadcast"),
                [this, db]() -> QCoro::Task<> {
                    // uid is read when the operation runs, not when the list is made. The sender
                    // is thus the signed-in user's own id, and a refusal cannot come from using
                    // another's name.
                    const QVariantMap fields {{QStringLiteral("title"), QStringLiteral("Hello")},
                        {QStringLiteral("body"), QStringLiteral("World")}, {QStringLiteral("saveToDatabase"), false},
                        {QStringLiteral("sentBy"), uid}};
                    co_await db->setDocument(QStringLiteral("broadcast_notifications/console-test"), fields, {});
                }},
            {QStringLiteral("mark feedback done"),
                [db, feedbackPath]() -> QCoro::Task<> {
                    // The path is captured by copy, since the parameter is a reference and the
                    // list outlives this call.
                    const QVariantMap fields {{QStringLiteral("status"), QStringLiteral("done")}};
                    co_await db->updateDocument(feedbackPath, fields);
                }},
            {QStringLiteral("upload banner image"),
                [this]() -> QCoro::Task<> {
                    // The bytes are filler and no real PNG; only the declared type says image.
                    // consoleState has no entry for the upload, so it is judged by success alone.
                    co_await storage->upload(QStringLiteral("promo_banners/console-test.png"), QByteArray(64, 'x'),
                        QStringLiteral("image/png"), QStringLiteral("public,max-age=604800"));
                }},
        };
    }

    static bool succeeds(Operation operation)
    {
        // The operation is held by value and waited for here because a lambda coroutine reads its
        // captures from the function object, which must therefore live until the task is done.
        try {
            test::waitFor(operation());
            return true;
        } catch (...) {
            // Any exception counts as a refusal, a failed connection too. That the operations do
            // work when allowed is shown by the admin running the same list.
            return false;
        }
    }

    // The demo user files a feedback of their own, which only the console changes.
    QString fileDemoFeedback(const QString &id)
    {
        // The owner is taken from uid, so the demo user has to be signed in when this is called.
        const QString path = QStringLiteral("feedback/") + id;
        // Filed as "open", which gives the operation that marks feedback done a visible change to
        // make.
        test::waitFor(firestore->setDocument(path,
            {{"userId", uid}, {"title", "Console test"}, {"message", "From the test"}, {"status", "open"},
                {"type", "bug"}},
            {}));
        return path;
    }

    // What the refused writes would have changed, read as the admin.
    QStringList consoleState(const QString &feedbackPath)
    {
        auto text = [this](const QString &path, const char *field) {
            const DocumentSnapshot document = test::waitFor(firestore->getDocument(path));
            // A missing document reads as "-", while a document without the field gives an empty
            // string, so the two can be told apart.
            return document.exists() ? document.data().value(QLatin1String(field)).toString() : QStringLiteral("-");
        };
        // The order is relied on by index and by whole-list comparison: settings, broker, banner,
        // broadcast, feedback.
        return {text(QStringLiteral("app_config/settings"), "appName"),
            text(QStringLiteral("my_brokers/console-test"), "name"),
            text(QStringLiteral("app_config/promo_banners/items/console-test"), "title"),
            text(QStringLiteral("broadcast_notifications/console-test"), "title"), text(feedbackPath, "status")};
    }

    const FirebaseOptions options = FirebaseOptions::fromBuild();
    // Declared before the clients that are given it by reference, so it is destroyed after them.
    SystemClock clock;
    std::shared_ptr<test::SignedInTokens> tokens = std::make_shared<test::SignedInTokens>();
    QString uid;
    std::shared_ptr<RestFirestore> firestore;
    std::unique_ptr<RestFirebaseStorage> storage;
};

} // namespace

TEST_F(AdminConsoleTest, WithoutTheBooleanClaim_EveryConsoleOperationIsRefused_AndChangesNothing)
{
    signInAdmin();
    signInDemo();
    const QString feedback = fileDemoFeedback(QStringLiteral("console-test-demo"));
    signInAdmin();
    const QStringList before = consoleState(feedback);
    // The broker must not exist yet. Were it left over from an earlier run, the lists before and
    // after would be equal even if a write had gone through.
    ASSERT_EQ(before.at(1), QStringLiteral("-"));

    // The demo user as seeded, then with the claim as the text "true".
    for (const bool textClaim : {false, true}) {
        if (textClaim) {
            ASSERT_TRUE(standin().setClaims(QString::fromLatin1(StandinProcess::DemoEmail),
                QJsonObject {{QStringLiteral("admin"), QStringLiteral("true")}}));
        }
        // Signs in after the claim is set, since claims travel inside the ID token and one issued
        // earlier would not carry it.
        signInDemo();
        // The feedback is the demo user's own, so this also shows that an owner cannot change its
        // status. With 14 operations, two rounds and two passes in each, 56 refusals are expected.
        for (const auto &[name, operation] : consoleOperations(feedback))
            EXPECT_FALSE(succeeds(operation)) << name.toStdString() << (textClaim ? " with the text claim" : "");
        // Signed out, the same.
        tokens->token.clear();
        for (const auto &[name, operation] : consoleOperations(feedback))
            EXPECT_FALSE(succeeds(operation)) << name.toStdString() << " signed out";
    }
    // Takes the text claim away again, so the demo account does not carry it past this test.
    ASSERT_TRUE(standin().setClaims(QString::fromLatin1(StandinProcess::DemoEmail), QJsonObject()));

    // The state is read as the admin both times, so a difference can only come from the documents
    // and not from who was reading.
    signInAdmin();
    EXPECT_EQ(consoleState(feedback), before);
}

TEST_F(AdminConsoleTest, TheAdmin_ReadsWritesAndUploads)
{
    signInDemo();
    // Another id than in the test above, so the two never work on the same feedback.
    const QString feedback = fileDemoFeedback(QStringLiteral("console-test-admin"));
    signInAdmin();
    for (const auto &[name, operation] : consoleOperations(feedback))
        EXPECT_TRUE(succeeds(operation)) << name.toStdString();
    // Each write of the list is seen here in the order of consoleState; the feedback was filed as
    // "open" and now reads "done".
    EXPECT_EQ(
        consoleState(feedback), (QStringList {"Changed", "Console Test Securities", "Console test", "Hello", "done"}));

    // Even an admin sends a broadcast only in their own name.
    EXPECT_FALSE(succeeds([this]() -> QCoro::Task<> {
        // Apart from the document id, only sentBy differs from the broadcast accepted above, which
        // pins the refusal on the name.
        const QVariantMap fields {{QStringLiteral("title"), QStringLiteral("Hello")},
            {QStringLiteral("body"), QStringLiteral("World")}, {QStringLiteral("saveToDatabase"), false},
            {QStringLiteral("sentBy"), QStringLiteral("someone-else")}};
        co_await firestore->setDocument(QStringLiteral("broadcast_notifications/in-another-name"), fields, {});
    }));
}

TEST_F(AdminConsoleTest, SeededUsers_PageCountAndSearch)
{
    signInAdmin();
    AdminUsersRepository users(*firestore, clock);
    QStringList read;
    std::optional<DocumentSnapshot> cursor;
    // The bound ends the test even if the cursor stops moving forward.
    for (int page = 0; page < 5; ++page) {
        // The first call passes an unset cursor and so starts at the newest user; later calls go
        // on from the last document of the page before.
        const AdminUsersRepository::Page next = test::waitFor(users.page(cursor));
        for (const UserModel &user : next.users)
            read << user.uid;
        cursor = next.last;
        // Goes by documents read, not by users returned: a full page holding the member without an
        // address returns one user fewer and would end the loop too soon.
        if (next.read < AdminUsersRepository::PageSize)
            break;
    }
    // 25 members and the two accounts; the member without an address is skipped.
    EXPECT_EQ(read.size(), 26);
    // Names the one left out, since 26 could also be reached by losing a different user.
    EXPECT_FALSE(read.contains(QStringLiteral("demo-member-13")));
    EXPECT_EQ(read.last(), QStringLiteral("demo-member-25")) << "oldest last";

    const AdminUsersRepository::Counts counts = test::waitFor(users.counts());
    // Counts documents, so the member that the pages leave out is included: 27 here against 26
    // read.
    EXPECT_EQ(counts.total, 27);
    // The accounts and members 1 to 7; member 8 was created exactly a week before the seed.
    EXPECT_EQ(counts.newThisWeek, 9);

    // Upper case and cut off after the @, so the search has to ignore case and match part of an
    // address.
    const QList<UserModel> found = test::waitFor(users.search(QStringLiteral("MEMBER07@")));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().fullName, QStringLiteral("Hima Tamang"));
}

TEST_F(AdminConsoleTest, SeededFeedback_EveryStatusAndType_AndOnlyTheBucketsScreenshotLoads)
{
    signInAdmin();
    const QuerySnapshot all = test::waitFor(Query(firestore.get(), QStringLiteral("feedback"))
                                                .orderBy(QStringLiteral("createdAt"), SortDirection::Descending)
                                                .get());
    QSet<QString> statuses;
    QSet<QString> types;
    QMap<QString, UserFeedbackModel> seeded;
    for (const DocumentSnapshot &document : all.documents()) {
        // Feedback filed by the tests above has ids starting with console-test- and would spoil
        // the count of six.
        if (!document.id().startsWith(QStringLiteral("demo-feedback-")))
            continue;
        const UserFeedbackModel feedback
            = UserFeedbackModel::fromFirestoreData(document.id(), document.data(), clock.now());
        // Taken from the parsed model and gathered in sets, so repeats fall away: six records come
        // down to three statuses and two types.
        statuses.insert(feedbackStatusName(feedback.status));
        types.insert(feedbackTypeName(feedback.type));
        seeded.insert(document.id(), feedback);
    }
    EXPECT_EQ(seeded.size(), 6);
    EXPECT_EQ(statuses, (QSet<QString> {"open", "done", "closed"}));
    EXPECT_EQ(types, (QSet<QString> {"feedback", "featureRequest"}));

    const QProcessEnvironment environment = standin().clientEnvironment(QProcessEnvironment());
    const FeedbackScreenshotRule rule {
        options.storageBucket, FirebaseEndpoints::fromEnvironment(options, environment).storage};
    const UserFeedbackModel shot = seeded.value(QStringLiteral("demo-feedback-1"));
    // Stops before the optional is dereferenced below.
    ASSERT_TRUE(shot.imageUrl.has_value());
    // The path has to lie in the folder of the user who filed the feedback.
    EXPECT_TRUE(shot.imagePath->startsWith(QStringLiteral("feedback/") + shot.userId + QLatin1Char('/')));
    // Gives an address to load, or an empty string when the rule turns the image down, as for
    // demo-feedback-5 below.
    const QString usable = rule.usable(*shot.imageUrl);
    ASSERT_FALSE(usable.isEmpty()) << shot.imageUrl->toStdString();
    QNetworkAccessManager network;
    QNetworkReply *reply = network.get(QNetworkRequest(QUrl(usable)));
    test::waitOrFail([reply] { return reply->isFinished(); }, 10s);
    // Only schedules the deletion for the event loop, so the reply can still be read on the next
    // line.
    reply->deleteLater();
    const QImage picture = QImage::fromData(reply->readAll());
    // fromData gives a null image for bytes it cannot decode, so an error page in place of the
    // picture fails here.
    EXPECT_FALSE(picture.isNull()) << "the stand-in serves the bucket's screenshot";

    const UserFeedbackModel elsewhere = seeded.value(QStringLiteral("demo-feedback-5"));
    ASSERT_TRUE(elsewhere.imageUrl.has_value());
    // Having an image address is not enough: one outside the bucket comes back empty and is not
    // loaded.
    EXPECT_EQ(rule.usable(*elsewhere.imageUrl), QString());
}

TEST_F(AdminConsoleTest, ReviewsLeftWhileItsFirstPageLoads_AfterAnotherConsolePage_EndsItsReadsQuietly)
{
    signInAdmin();
    ProviderContainer container;
    container.overrideWithValue<Firestore>(firestoreProvider, firestore);
    // The page store reads with a clock that goes with it: a read resuming in
    // a store that has gone calls a clock that has gone too.
    container.overrideProvider(adminReviewsRepositoryProvider, [](Ref &ref) {
        std::shared_ptr<Firestore> db = ref.watch(firestoreProvider);
        auto clock = std::make_shared<SystemClock>();
        // The store gets both objects by reference, so its deleter holds them: they stay alive
        // until the store itself is deleted.
        return std::shared_ptr<AdminReviewsRepository>(
            new AdminReviewsRepository(*db, *clock), [db, clock](AdminReviewsRepository *store) mutable {
                delete store;
                // Needed because a weak pointer can keep the deleter and its captures after the
                // store is gone. The test holds such a pointer, and without the reset the clock
                // could live on with it.
                clock.reset();
            });
    });

    // Each page's watch is a use of its provider, let go as the page leaves.
    auto users = container.subscribe(adminUsersProvider);
    // Waits until the users page has finished, so none of its requests is among the three held
    // back next.
    test::waitOrFail([&] { return users->countsLoaded() && !users->loading(); }, 10s);
    // The reviews' figures and first page are held, then a probe read behind them.
    ASSERT_TRUE(standin().delayRequests(QStringLiteral("/v1/projects/"), 1500, 3));
    auto reviews = container.subscribe(adminReviewsProvider);
    users.reset();
    reviews->start();
    // Proves that the reads are under way. Had they already ended, leaving the page would put
    // nothing to the test.
    ASSERT_TRUE(reviews->loading());
    // The pointer from read() is a temporary and goes at the end of this statement, so the test
    // itself holds no share in the store.
    std::weak_ptr<AdminReviewsRepository> store = container.read(adminReviewsRepositoryProvider);
    reviews.reset();
    // Carries out the disposals left due by the two resets, so the checks below find both pages
    // gone while the reads are still held.
    container.flushDisposals();
    ASSERT_FALSE(container.exists(adminReviewsProvider));
    ASSERT_FALSE(container.exists(adminUsersProvider));

    // Answered behind the held reads: those have come back by then, to a page that has gone.
    const QuerySnapshot probe
        = test::waitFor(Query(firestore.get(), QStringLiteral("app_reviews")).limit(1).get(), 15s);
    EXPECT_EQ(probe.size(), 1);
    // The store must go once the held reads have ended. A share kept by a read that never finished
    // would make this wait run out after 10 seconds.
    test::waitOrFail([&] { return store.expired(); }, 10s);
}
