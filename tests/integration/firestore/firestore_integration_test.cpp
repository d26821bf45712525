#include "core/firebase/fieldvalue.h"
#include "core/firebase/firebaseoptions.h"
#include "core/firebase/firestore/restfirestore.h"
#include "core/firebase/firestoreexception.h"
#include "core/firebase/timestamp.h"
#include "core/platform/idtokensource.h"

#include "../../core/firebase/qtprinters.h"
#include "asynctesting.h"
#include "fakeclock.h"
#include "standintest.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <qcoronetworkreply.h>

using namespace tessaron;
using namespace std::chrono_literals;
using tessaron::test::StandinProcess;

namespace {

// The signed-in user's tokens; a forced refresh goes to the stand-in's
// token service with the refresh token, as the authentication client does.
class StandinTokens final : public IdTokenSource {
public:
    // Takes both tokens from a sign-in answer, which names them idToken and refreshToken. The
    // token service below names them id_token and refresh_token.
    StandinTokens(QUrl base, const QJsonObject &session)
        : m_base(std::move(base)),
          m_idToken(session.value(QStringLiteral("idToken")).toString()),
          m_refreshToken(session.value(QStringLiteral("refreshToken")).toString())
    {
    }

    bool hasCurrentUser() const override { return true; }
    QCoro::Task<QString> idToken(bool forceRefresh) override
    {
        // Without a forced refresh the held token is returned as it is, expired or not. The expiry
        // is noticed when the server refuses a request.
        if (forceRefresh) {
            // Counted before the request is sent, so a refresh that fails counts as well.
            ++refreshes;
            QUrl url = m_base;
            url.setPath(QStringLiteral("/securetoken.googleapis.com/v1/token"));
            url.setQuery(QStringLiteral("key=test"));
            QNetworkRequest request(url);
            request.setHeader(
                QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
            QUrlQuery form;
            form.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("refresh_token"));
            form.addQueryItem(QStringLiteral("refresh_token"), m_refreshToken);
            QNetworkReply *reply = m_network.post(request, form.toString(QUrl::FullyEncoded).toUtf8());
            co_await qCoro(reply).waitForFinished();
            const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
            // The reply is Qt's to release from the event loop, as it may still be busy with its
            // own finished signal when the coroutine resumes.
            reply->deleteLater();
            m_idToken = answer.value(QStringLiteral("id_token")).toString();
            // The refresh token is replaced too, so a later refresh uses the newest one.
            m_refreshToken = answer.value(QStringLiteral("refresh_token")).toString();
        }
        const QString token = m_idToken;
        co_return token;
    }

    int refreshes = 0;

private:
    QUrl m_base;
    QString m_idToken;
    QString m_refreshToken;
    QNetworkAccessManager m_network;
};

class FirestoreIntegrationTest : public test::StandinTest {
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        const QJsonObject session = signInDemo();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test meets
        // an unset db.
        ASSERT_FALSE(session.isEmpty());
        uid = session.value(QStringLiteral("localId")).toString();
        tokens = std::make_shared<StandinTokens>(standin().baseUrl(), session);
        db = make(tokens);
        // Each test works under its own collection of the user's document.
        base = QStringLiteral("users/%1/itest_%2")
                   .arg(uid, QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    }

    // Clients made here share the fixture's clock, so advancing it moves the time of all of them.
    std::unique_ptr<RestFirestore> make(std::shared_ptr<IdTokenSource> tokenSource)
    {
        QUrl apiRoot = standin().baseUrl();
        apiRoot.setPath(QStringLiteral("/v1"));
        return std::make_unique<RestFirestore>(
            RestFirestore::Settings {projectId(), apiRoot, {}, 10s}, std::move(tokenSource), clock);
    }

    static QString projectId()
    {
        // The stand-in serves the build's project unless told otherwise.
        return standin().projectId().isEmpty() ? FirebaseOptions::fromBuild().projectId : standin().projectId();
    }

    // Waits for the task and turns its outcome into text: the code of a Firebase error, or "none"
    // when nothing was thrown. Other exceptions pass through and fail the test. The task is moved
    // in and used up.
    template <typename T> QString errorCode(QCoro::Task<T> task)
    {
        try {
            test::waitFor(std::move(task));
        } catch (const FirebaseException &error) {
            return error.code();
        }
        return QStringLiteral("none");
    }

    // Declared before db, which is handed it, and so destroyed after it.
    test::FakeClock clock;
    QString uid;
    QString base;
    std::shared_ptr<StandinTokens> tokens;
    std::unique_ptr<RestFirestore> db;
};

QStringList ids(const QuerySnapshot &snapshot)
{
    QStringList result;
    for (const auto &document : snapshot.documents())
        result.append(document.id());
    return result;
}

} // namespace

TEST_F(FirestoreIntegrationTest, OwnDocument_CreateReadUpdateMergeDelete)
{
    const DocumentReference portfolio = db->doc(base, QStringLiteral("p1"));
    test::waitFor(
        portfolio.set({{QStringLiteral("name"), QStringLiteral("Paper")}, {QStringLiteral("virtualBalance"), 1000000.0},
            {QStringLiteral("trades"), 0}, {QStringLiteral("createdAt"), FieldValue::serverTimestamp()}}));
    // The increments work on the stored numbers: 1000000 - 2525.5 = 997474.5 and 0 + 1 = 1. The
    // dotted key names the field alerts inside the map settings, which comes into being with this
    // update.
    test::waitFor(portfolio.update({{QStringLiteral("virtualBalance"), FieldValue::increment(-2525.5)},
        {QStringLiteral("trades"), FieldValue::increment(1)}, {QStringLiteral("settings.alerts"), true}}));
    // The option makes this a merge. A plain set would replace the document and lose the balance,
    // the trades and settings.alerts; merged, settings ends up with both alerts and theme.
    test::waitFor(
        portfolio.set({{QStringLiteral("settings"), QVariantMap {{QStringLiteral("theme"), QStringLiteral("dark")}}}},
            SetOptions {true}));

    const DocumentSnapshot stored = test::waitFor(portfolio.get());
    ASSERT_TRUE(stored.exists());
    EXPECT_EQ(stored.value(QStringLiteral("virtualBalance")), QVariant(997474.5));
    EXPECT_EQ(stored.value(QStringLiteral("trades")), QVariant::fromValue(qint64(1)));
    EXPECT_EQ(stored.value(QStringLiteral("settings")),
        QVariant(QVariantMap {{QStringLiteral("alerts"), true}, {QStringLiteral("theme"), QStringLiteral("dark")}}));
    // The value is the server's own time and not known here, so just its type is checked.
    EXPECT_EQ(stored.value(QStringLiteral("createdAt")).metaType(), QMetaType::fromType<Timestamp>());

    // add() chooses the document's id, so the returned reference is the way to find the document
    // again.
    const DocumentReference added = test::waitFor(db->collection(base).add({{QStringLiteral("units"), 5}}));
    EXPECT_TRUE(test::waitFor(added.get()).exists());
    test::waitFor(portfolio.remove());
    // Reading a removed document is no error: the snapshot comes back with exists() false.
    EXPECT_FALSE(test::waitFor(portfolio.get()).exists());
}

TEST_F(FirestoreIntegrationTest, UpdateOfAMissingDocument_FailsNotFoundAndWritesNothing)
{
    const DocumentReference missing = db->doc(base, QStringLiteral("none"));
    // update needs an existing document, where set would create one. The read afterwards makes
    // sure that the refused update left nothing behind.
    EXPECT_EQ(errorCode(missing.update({{QStringLiteral("x"), 1}})), QStringLiteral("not-found"));
    EXPECT_FALSE(test::waitFor(missing.get()).exists());
}

TEST_F(FirestoreIntegrationTest, AnotherUsersDocument_IsPermissionDenied)
{
    // Signing in as the administrator just supplies the id of another user. db goes on sending the
    // demo user's token.
    const QJsonObject admin
        = standin().signIn(QString::fromLatin1(StandinProcess::AdminEmail), StandinProcess::adminPassword());
    const QString other = QStringLiteral("users/%1").arg(admin.value(QStringLiteral("localId")).toString());
    EXPECT_EQ(errorCode(db->doc(other).get()), QStringLiteral("permission-denied"));
    EXPECT_EQ(errorCode(db->doc(other).set({{QStringLiteral("x"), 1}}, SetOptions {true})),
        QStringLiteral("permission-denied"));
}

TEST_F(FirestoreIntegrationTest, DocumentOverOneMebibyte_FailsInvalidArgumentAndLosesNothing)
{
    const DocumentReference note = db->doc(base, QStringLiteral("n1"));
    test::waitFor(note.set({{QStringLiteral("text"), QStringLiteral("kept")}}));
    QList<DocumentSnapshot> snapshots;
    QStringList errors;
    // The callbacks write to both lists by reference. The lists are declared first, so the
    // registration ends before they do.
    ListenerRegistration registration = note.listen([&](const DocumentSnapshot &s) { snapshots.append(s); },
        [&](const FirebaseException &e) { errors.append(e.code()); }, ListenOptions {5s});
    // Waits until the server has confirmed the small text, so that a later pending snapshot
    // belongs to the oversized write.
    test::waitOrFail([&] { return !snapshots.isEmpty() && !snapshots.last().metadata().fromCache; });

    QString code;
    QString message;
    try {
        // The text alone is 1024 * 1024 = 1,048,576 characters of one byte each, which is the
        // whole limit. The names of the field and the document take it over.
        test::waitFor(note.set({{QStringLiteral("text"), QString(1024 * 1024, QLatin1Char('x'))}}));
    } catch (const FirebaseException &error) {
        code = error.code();
        message = error.message();
    }
    EXPECT_EQ(code, QStringLiteral("invalid-argument"));
    EXPECT_TRUE(message.contains(QLatin1String("exceeds the maximum allowed size of 1,048,576 bytes")))
        << message.toStdString();

    // The listener showed the write while it was on its way and is back at the stored document.
    EXPECT_TRUE(std::ranges::any_of(snapshots, [](const DocumentSnapshot &s) {
        // hasPendingWrites marks a snapshot that shows a local write the server has not confirmed,
        // so this finds the moment when the long text was visible.
        return s.metadata().hasPendingWrites && s.value(QStringLiteral("text")).toString().size() == 1024 * 1024;
    }));
    // (Only the beginning of a text is compared: a failure would print a mebibyte.)
    EXPECT_EQ(snapshots.last().value(QStringLiteral("text")).toString().left(10), QStringLiteral("kept"));
    EXPECT_FALSE(snapshots.last().metadata().hasPendingWrites);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(test::waitFor(note.get()).value(QStringLiteral("text")), QVariant(QStringLiteral("kept")));
    // A second client took no part in the refused write, so its answer shows what the server kept.
    auto other = make(tokens);
    EXPECT_EQ(
        test::waitFor(other->doc(note.path()).get()).value(QStringLiteral("text")), QVariant(QStringLiteral("kept")));
    // A refused write must not hold up later ones: this update has to reach the server, where the
    // other client reads it.
    test::waitFor(note.update({{QStringLiteral("text"), QStringLiteral("changed")}}));
    EXPECT_EQ(test::waitFor(other->doc(note.path()).get()).value(QStringLiteral("text")),
        QVariant(QStringLiteral("changed")));
}

TEST_F(FirestoreIntegrationTest, OrderedQuery_LeavesOutDocumentsWithoutTheFieldPagesByCursorAndCounts)
{
    WriteBatch batch = db->batch();
    // Doubles and integers are mixed, as the order goes by value whatever the kind of number. The
    // rows a and d tie at 500; the tie is broken by document id in the same descending direction,
    // so d comes before a.
    const QList<std::pair<QString, QVariant>> rows {{"a", 500.0}, {"b", 1200}, {"c", -40.5}, {"d", 500}, {"e", 0}};
    for (const auto &[id, profit] : rows)
        batch.set(db->doc(base, id), {{QStringLiteral("totalProfit"), profit}, {QStringLiteral("totalTrades"), 1}});
    // Without the field totalProfit this document is left out of the ordered query, yet the plain
    // count below includes it.
    batch.set(db->doc(base, QStringLiteral("ghost")), {{QStringLiteral("totalTrades"), 1}});
    test::waitFor(batch.commit());

    const Query ordered = db->collection(base).orderBy(QStringLiteral("totalProfit"), SortDirection::Descending);
    EXPECT_EQ(ids(test::waitFor(ordered.get())), (QStringList {"b", "d", "a", "e", "c"}));

    QStringList paged;
    std::optional<DocumentSnapshot> last;
    // Pages of two give b and d, then a and e, then c, and a fourth, empty page ends the loop. The
    // bound of six stops a cursor that does not move on.
    for (int page = 0; page < 6; ++page) {
        // The cursor is the whole last document and not just its profit. So the page after d still
        // begins with a, though both stand at 500.
        const Query next = last ? ordered.limit(2).startAfter(*last) : ordered.limit(2);
        const QuerySnapshot snapshot = test::waitFor(next.get());
        if (snapshot.isEmpty())
            break;
        paged += ids(snapshot);
        last = snapshot.documents().last();
    }
    EXPECT_EQ(paged, (QStringList {"b", "d", "a", "e", "c"}));

    // Five rows and the ghost make 6. Above zero there are just a, b and d, so the filtered count
    // is 3: e is equal to 0 and the ghost has no value to compare.
    EXPECT_EQ(test::waitFor(db->collection(base).count().get()), 6);
    EXPECT_EQ(
        test::waitFor(
            db->collection(base).where(QStringLiteral("totalProfit"), FilterOperator::GreaterThan, 0).count().get()),
        3);
}

TEST_F(FirestoreIntegrationTest, ConcurrentBatches_EveryIncrementLands)
{
    test::waitFor(db->doc(base, QStringLiteral("counter")).set({{QStringLiteral("n"), 0}}));
    constexpr int Batches = 8;
    std::vector<QCoro::Task<>> commits;
    // Holds the batches until their commits have been awaited, as a commit may still be running on
    // its batch when the loop moves on.
    std::vector<std::unique_ptr<WriteBatch>> batches;
    for (int i = 0; i < Batches; ++i) {
        auto batch = std::make_unique<WriteBatch>(db->batch());
        batch->update(db->doc(base, QStringLiteral("counter")), {{QStringLiteral("n"), FieldValue::increment(1)}});
        batch->set(db->doc(base, QStringLiteral("log%1").arg(i)), {{QStringLiteral("i"), i}});
        // The task is stored and not awaited here, so the eight commits can overlap.
        commits.push_back(batch->commit());
        batches.push_back(std::move(batch));
    }
    for (auto &commit : commits)
        test::waitFor(std::move(commit));
    // Each batch sends an increment and not a number it has read, so overlapping commits do not
    // overwrite one another: 8 batches give 8.
    EXPECT_EQ(test::waitFor(db->doc(base, QStringLiteral("counter")).get()).value(QStringLiteral("n")),
        QVariant::fromValue(qint64(Batches)));
    // Eight log documents and the counter make 9, so the second write of each batch has landed
    // too.
    EXPECT_EQ(test::waitFor(db->collection(base).count().get()), Batches + 1);
}

TEST_F(FirestoreIntegrationTest, ExpiredToken_IsRefreshedOnceAndTheRequestSucceeds)
{
    test::waitFor(db->doc(base, QStringLiteral("t")).set({{QStringLiteral("x"), 1}}));
    // The client goes on holding the old token. The read has to be refused, refreshed and sent
    // again without the caller seeing an error, and the count below shows that one refresh was
    // enough.
    ASSERT_TRUE(standin().expireTokens());
    EXPECT_TRUE(test::waitFor(db->doc(base, QStringLiteral("t")).get()).exists());
    EXPECT_EQ(tokens->refreshes, 1);
}

TEST_F(FirestoreIntegrationTest, ServerErrorAndDroppedConnection_MapToTheirCodes)
{
    // One request is set to fail. A silent retry would succeed and hide the error, so getting the
    // code shows that it reached the caller.
    ASSERT_TRUE(standin().failRequests(QStringLiteral("/v1/"), 503, 1));
    EXPECT_EQ(errorCode(db->doc(base, QStringLiteral("x")).get()), QStringLiteral("unavailable"));
    ASSERT_TRUE(standin().failRequests(QStringLiteral("/v1/"), 500, 1));
    EXPECT_EQ(errorCode(db->doc(base, QStringLiteral("x")).get()), QStringLiteral("internal"));
    // The network layer resends once on a fresh connection by itself.
    ASSERT_TRUE(standin().dropRequests(QStringLiteral("/v1/"), 2));
    EXPECT_EQ(errorCode(db->collection(base).get()), QStringLiteral("unavailable"));
    standin().clearFaults();
    // Nothing sticks: the next request works.
    EXPECT_FALSE(test::waitFor(db->doc(base, QStringLiteral("x")).get()).exists());
}

TEST_F(FirestoreIntegrationTest, Listener_ServerGoesAwayAndComesBack_SeesTheChangeMadeMeanwhile)
{
    const DocumentReference watched = db->doc(base, QStringLiteral("w"));
    test::waitFor(watched.set({{QStringLiteral("v"), 1}}));
    QList<DocumentSnapshot> snapshots;
    QStringList errors;
    ListenerRegistration registration = watched.listen([&](const DocumentSnapshot &s) { snapshots.append(s); },
        [&](const FirebaseException &e) { errors.append(e.code()); }, ListenOptions {5s});
    // The own write is in the cache: first from there, then confirmed.
    ASSERT_TRUE(test::waitUntil([&] { return snapshots.size() == 2; }, 10s));
    EXPECT_TRUE(snapshots.first().metadata().fromCache);
    EXPECT_FALSE(snapshots.last().metadata().fromCache);
    EXPECT_EQ(snapshots.last().value(QStringLiteral("v")), QVariant::fromValue(qint64(1)));

    // Another client changes the document while this one cannot reach the server.
    auto other = make(tokens);
    // Goes out before the faults are set, because a fault matches by path and would hit this
    // client's update as well.
    test::waitFor(other->doc(watched.path()).update({{QStringLiteral("v"), 2}}));
    // Two polls will fail. Counted from here, the ones at 5 and 10 seconds meet the fault, at 15
    // seconds the longer pause is still running, and at 20 seconds the new value arrives.
    ASSERT_TRUE(standin().failRequests(QStringLiteral("/v1/"), 503, 2));
    // Advances the clock and waits until no request is pending, so one step is settled before the
    // next begins.
    const auto poll = [&](std::chrono::seconds step) {
        clock.advance(step);
        EXPECT_TRUE(test::waitUntil([&] { return db->requestsPending() == 0; }, 10s));
    };
    poll(5s);
    EXPECT_EQ(errors, QStringList {"unavailable"});
    poll(5s);
    poll(5s); // the pause has doubled: nothing yet
    EXPECT_EQ(snapshots.size(), 2);
    poll(5s);
    ASSERT_TRUE(test::waitUntil([&] { return snapshots.size() == 3; }, 10s));
    EXPECT_EQ(snapshots.last().value(QStringLiteral("v")), QVariant::fromValue(qint64(2)));
    // Two polls failed but one error was reported: a lasting outage is told once.
    EXPECT_EQ(errors.size(), 1);
}
