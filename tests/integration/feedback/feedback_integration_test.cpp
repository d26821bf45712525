#include "asynctesting.h"
#include "core/base/clock.h"
#include "core/firebase/auth/restfirebaseauth.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseoptions.h"
#include "core/firebase/firestore/restfirestore.h"
#include "core/firebase/storage/restfirebasestorage.h"
#include "core/storage/inmemorysecurestore.h"
#include "features/feedback/feedbackrepository.h"

#include "standintest.h"

#include <QImage>
#include <QJsonArray>
#include <QUrl>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;
using tessaron::test::StandinProcess;

namespace {

class FeedbackIntegrationTest : public test::StandinTest {
protected:
    // The store over the HTTPS clients, signed in as the demo user.
    void SetUp() override
    {
        StandinTest::SetUp();
        const QProcessEnvironment environment = standin().clientEnvironment(QProcessEnvironment());
        options = FirebaseOptions::fromEnvironment(environment);
        const FirebaseEndpoints endpoints = FirebaseEndpoints::fromEnvironment(options, environment);
        RestFirebaseAuth::Settings settings;
        settings.apiKey = options.apiKey;
        settings.accountsRoot = endpoints.auth;
        settings.tokenRoot = endpoints.secureToken;
        auth = std::make_shared<RestFirebaseAuth>(settings, clock, secureStore);
        QUrl apiRoot = standin().baseUrl();
        apiRoot.setPath(QStringLiteral("/v1"));
        const QString project
            = standin().projectId().isEmpty() ? FirebaseOptions::fromBuild().projectId : standin().projectId();
        firestore = std::make_shared<RestFirestore>(RestFirestore::Settings {project, apiRoot, {}, 10s}, auth, clock);
        storage = std::make_shared<RestFirebaseStorage>(endpoints.storage, options.storageBucket, auth, clock);
        test::waitFor(auth->signInWithEmailAndPassword(
            QString::fromLatin1(StandinProcess::DemoEmail), StandinProcess::demoPassword()));
        // Read after the sign-in, because currentUser() is dereferenced. The uid is part of each
        // object's path.
        uid = auth->currentUser()->uid;
        store = std::make_unique<FeedbackRepository>(*firestore, *auth, *storage, clock, nullptr);
    }
    void TearDown() override
    {
        // An assertion that ends a test early still leads here, so a fault it left set does not
        // reach the requests of the next test.
        standin().clearFaults();
        StandinTest::TearDown();
    }

    FeedbackSubmission withScreenshot(const QString &id) const
    {
        // At four bytes a pixel a row takes 480 bytes, a multiple of four, so QImage adds no
        // padding and the copy below is exactly 120 × 200 × 4 = 96000 bytes of pixels.
        QImage shot(120, 200, QImage::Format_RGBA8888);
        shot.fill(QColor(30, 110, 70));
        const QByteArray rgba(reinterpret_cast<const char *>(shot.constBits()), shot.sizeInBytes());
        FeedbackSubmission s;
        s.feedbackId = id;
        s.title = QStringLiteral("Something is wrong");
        s.message = QStringLiteral("The chart froze after the bell.");
        // The rating, source and screen are repeated in expectStored, so a change here has to be
        // made there too.
        s.rating = 2;
        s.source = FeedbackSource::shake;
        s.screen = QStringLiteral("/stock-detail?symbol=NABIL");
        s.image = FeedbackImage {encodeFeedbackJpeg(rgba, shot.width(), shot.height()), QStringLiteral("jpg")};
        s.engagement = {{"engagementScore", 12}};
        return s;
    }

    // The stored objects whose names begin with the feedback's own path.
    QStringList objectsOf(const QString &id) const
    {
        // The list is fetched by a plain request with a token of its own, so it does not depend on
        // the storage client being tested.
        const QJsonObject session = signInDemo();
        // The prefix stops at the id, without .jpg, so a second object with the same id and
        // another ending would be listed too.
        const QString prefix = QStringLiteral("feedback/%1/%2").arg(uid, id);
        // The slashes of the prefix become %2F to fit into the query. One arg call fills in both
        // values in a single pass, so the percent signs of the encoded text are not taken for
        // place markers.
        const auto reply = standin().request("GET",
            QStringLiteral("/v0/b/%1/o?prefix=%2")
                .arg(options.storageBucket, QString::fromLatin1(QUrl::toPercentEncoding(prefix))),
            {}, "application/json", session.value(QStringLiteral("idToken")).toString());
        EXPECT_EQ(reply.status, 200) << reply.body.toStdString();
        QStringList names;
        for (const QJsonValue &item : reply.json().value(QStringLiteral("items")).toArray())
            names << item.toObject().value(QStringLiteral("name")).toString();
        return names;
    }

    QVariantMap document(const QString &id)
    {
        const DocumentSnapshot snapshot = test::waitFor(firestore->doc(QStringLiteral("feedback"), id).get());
        EXPECT_TRUE(snapshot.exists()) << id.toStdString();
        return snapshot.data();
    }

    void expectStored(const QString &id)
    {
        const QString path = QStringLiteral("feedback/%1/%2.jpg").arg(uid, id);
        // Comparing with a list of one entry checks the name and the number of objects together.
        EXPECT_EQ(objectsOf(id), QStringList {path}) << "one object";
        const QVariantMap stored = document(id);
        EXPECT_EQ(stored.value("userId").toString(), uid);
        EXPECT_EQ(stored.value("imagePath").toString(), path);
        EXPECT_EQ(stored.value("source").toString(), QStringLiteral("shake"));
        EXPECT_EQ(stored.value("screen").toString(), QStringLiteral("/stock-detail?symbol=NABIL"));
        EXPECT_EQ(stored.value("platform").toString(), QStringLiteral("windows"));
        EXPECT_EQ(stored.value("rating").toLongLong(), 2);
        const QUrl address(stored.value("imageUrl").toString());
        const auto download = standin().request(
            "GET", address.path(QUrl::FullyEncoded) + QLatin1Char('?') + address.query(QUrl::FullyEncoded));
        EXPECT_EQ(download.status, 200);
        // A JPEG begins with the bytes FF D8, so an error text in the body would not pass.
        EXPECT_TRUE(download.body.startsWith("\xff\xd8")) << "the screenshot itself";
    }

    FirebaseOptions options;
    SystemClock clock;
    std::shared_ptr<InMemorySecureStore> secureStore = std::make_shared<InMemorySecureStore>();
    std::shared_ptr<RestFirebaseAuth> auth;
    std::shared_ptr<RestFirestore> firestore;
    std::shared_ptr<RestFirebaseStorage> storage;
    // Declared after the clients it is built over, so it is destroyed before them.
    std::unique_ptr<FeedbackRepository> store;
    QString uid;
};

} // namespace

TEST_F(FeedbackIntegrationTest, WithScreenshot_StoresItsDocumentAndOneObject)
{
    const QString id = store->newFeedbackId();
    test::waitFor(store->submitFeedback(withScreenshot(id)));
    expectStored(id);
}

TEST_F(FeedbackIntegrationTest, UploadAnswerLost_TheRetryStoresOneObject)
{
    const QString id = store->newFeedbackId();
    // The upload lands, but its answer never comes back (twice: the client
    // sends again once when a connection closes before any answer).
    ASSERT_EQ(standin()
                  .postJson(QStringLiteral("/__standin/drop"),
                      {{"path-prefix", QStringLiteral("/v0/b/%1/o").arg(options.storageBucket)}, {"count", 2},
                          {"after", true}})
                  .status,
        200);
    try {
        test::waitFor(store->submitFeedback(withScreenshot(id)));
        // ADD_FAILURE does not return, unlike FAIL, so the fault is still cleared and the checks
        // below still run.
        ADD_FAILURE() << "the lost answer went unnoticed";
    } catch (const FeedbackUploadException &) {
    }
    // Has to come before objectsOf, whose request falls under the same path prefix as the dropped
    // uploads.
    ASSERT_TRUE(standin().clearFaults());
    EXPECT_EQ(objectsOf(id).size(), 1) << "the object is there all the same";
    // Looks for the id among the user's own documents. An empty result passes as well, since it
    // also means that nothing was written for this id.
    const QuerySnapshot mine = test::waitFor(firestore->collection(QStringLiteral("feedback"))
                                                 .where(QStringLiteral("userId"), FilterOperator::Equal, uid)
                                                 .get());
    for (const DocumentSnapshot &written : mine.documents())
        EXPECT_NE(written.id(), id) << "no document without its screenshot";

    test::waitFor(store->submitFeedback(withScreenshot(id)));
    expectStored(id);
}

TEST_F(FeedbackIntegrationTest, WriteAnswerLost_TheRetryKeepsOneDocumentAndOneObject)
{
    const QString id = store->newFeedbackId();
    // Here the prefix is the document store's root. The upload goes to /v0/ and gets through, and
    // the answer to the document write is what gets lost.
    ASSERT_EQ(standin()
                  .postJson(QStringLiteral("/__standin/drop"),
                      {{"path-prefix", QStringLiteral("/v1/")}, {"count", 2}, {"after", true}})
                  .status,
        200);
    try {
        test::waitFor(store->submitFeedback(withScreenshot(id)));
        ADD_FAILURE() << "the lost answer went unnoticed";
    } catch (const FeedbackException &) {
    }
    ASSERT_TRUE(standin().clearFaults());
    // The upload had been answered before the write failed, so the store still has its record for
    // the retry.
    EXPECT_TRUE(store->hasUploadRecord(id));

    test::waitFor(store->submitFeedback(withScreenshot(id)));
    expectStored(id);
}
