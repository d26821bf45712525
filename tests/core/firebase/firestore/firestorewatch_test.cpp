/*
 * Exercises listeners of the REST Firestore client over time: what they receive from the cache,
 * from polling, from the client's own writes and around server failures. A test sets the scripted
 * server's fallback to the current state of the watched resource, starts a listener that collects
 * snapshots, then moves the fixture's clock by the listen interval and compares snapshots and
 * request counts. Swapping the fallback between two clock steps plays a change made elsewhere.
 * Counts mean something only after the requests of a step were answered, so tests wait for that
 * before they compare.
 */
#include "core/firebase/fieldvalue.h"
#include "core/firebase/firestoreexception.h"

#include "../qtprinters.h"
#include "asynctesting.h"
#include "restfirestorefixture.h"

#include <QJsonArray>
#include <QTemporaryDir>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// Serves both as the listeners' polling interval and as the step of the clock, so one advance
// makes one poll due unless earlier failures have lengthened the pause.
constexpr auto Interval = 10s;

QByteArray error503()
{
    return R"({"error":{"code":503,"message":"Service unavailable","status":"UNAVAILABLE"}})";
}

// The watched resource answers from the server's fallback, which stands for
// its current state; writes are scripted per path.
class FirestoreWatchTest : public test::RestFirestoreFixture {
protected:
    // Runs when the clients and registrations local to the test body are already gone, but while
    // the fixture's own members still exist.
    void TearDown() override { server.stop(); }

    // Both callbacks append to lists of the fixture, so listeners started one after another in a
    // test share them; clear the list in between when counts matter. The caller has to keep the
    // returned registration for as long as it wants to listen.
    ListenerRegistration listenDocument(RestFirestore &db, const QString &path)
    {
        return db.doc(path).listen([this](const DocumentSnapshot &s) { documents.append(s); },
            [this](const FirebaseException &e) { errors.append(e.code()); }, ListenOptions {Interval});
    }

    // The update time matters as much as the balance: polling compares it to decide whether a full
    // read is needed, so a changed balance needs a new time too.
    QByteArray wallet(double balance, const char *updateTime)
    {
        return document("users/u1/portfolios/p1",
            QByteArray(R"({"virtualBalance":{"doubleValue":)") + QByteArray::number(balance) + "}}", updateTime);
    }

    // Waits for the requests the last clock step started to be answered.
    void settle(const RestFirestore &db, int requests)
    {
        // Both conditions are needed. The count alone is reached when the server has a request but
        // the client has not yet handled the reply, and "nothing pending" alone is also true
        // before the step has sent anything. The number is the total since the server started, and
        // more requests also satisfy it, so tests check exact totals separately.
        EXPECT_TRUE(test::waitUntil([&] {
            return int(server.requests().size()) >= requests && db.requestsPending() == 0;
        })) << "waiting for request "
            << requests;
    }

    // A fresh folder for each test keeps cache files from leaking between tests; within one test,
    // two clients given the same file in it share their cache.
    QTemporaryDir folder;
    QList<DocumentSnapshot> documents;
    QStringList errors;
    const QByteArray walletPath = path("/users/u1/portfolios/p1");
};

} // namespace

// The first client fills the cache file with 100 and goes away at the end of its block. The second
// opens the same file while the server already has 250, so the balance tells where each snapshot
// came from.
TEST_F(FirestoreWatchTest, CachedDocument_ComesFirstFromCacheThenFromTheServer_AcrossInstances)
{
    const QString cache = folder.filePath(QStringLiteral("cache/firestore_cache.sqlite"));
    server.setFallback(test::ScriptedResponse::json(200, wallet(100, "2025-03-01T06:00:00Z")));
    {
        auto first = make(cache);
        ListenerRegistration registration = listenDocument(*first, QStringLiteral("users/u1/portfolios/p1"));
        test::waitOrFail([&] { return !documents.isEmpty(); });
        ASSERT_EQ(documents.size(), 1);
        EXPECT_FALSE(documents.first().metadata().fromCache);
    }
    documents.clear();
    server.setFallback(test::ScriptedResponse::json(200, wallet(250, "2025-03-01T06:05:00Z")));
    // With the server's reply held back, a snapshot that arrives before release() can only come
    // from the cache.
    test::HeldReply fromServer = server.hold(walletPath);
    auto second = make(cache);
    ListenerRegistration registration = listenDocument(*second, QStringLiteral("users/u1/portfolios/p1"));
    EXPECT_TRUE(documents.isEmpty()); // nothing before the caller holds its registration
    test::waitOrFail([&] { return fromServer.isWaiting(); });
    ASSERT_TRUE(test::waitUntil([&] { return !documents.isEmpty(); })) << "the cached document waits for the server";
    fromServer.release();
    // Waiting for at least two and then asserting exactly two makes a surplus snapshot show up as
    // a wrong count instead of a timeout.
    ASSERT_TRUE(test::waitUntil([&] { return documents.size() >= 2; }));
    ASSERT_EQ(documents.size(), 2);
    EXPECT_TRUE(documents.at(0).metadata().fromCache);
    EXPECT_EQ(documents.at(0).value(QStringLiteral("virtualBalance")), QVariant(100.0));
    EXPECT_FALSE(documents.at(1).metadata().fromCache);
    EXPECT_EQ(documents.at(1).value(QStringLiteral("virtualBalance")), QVariant(250.0));
}

TEST_F(FirestoreWatchTest, Polling_SendsOneSmallRequestPerIntervalAndEmitsOnlyChanges)
{
    auto db = make();
    server.setFallback(test::ScriptedResponse::json(200, wallet(100, "2025-03-01T06:00:00Z")));
    ListenerRegistration registration = listenDocument(*db, QStringLiteral("users/u1/portfolios/p1"));
    test::waitOrFail([&] { return !documents.isEmpty(); });
    ASSERT_EQ(server.requests().size(), 1);

    for (int i = 1; i <= 3; ++i) {
        clock.advance(Interval);
        // The initial read was request 1, so the total after step i is 1 + i: 2, 3 and 4.
        settle(*db, 1 + i);
    }
    EXPECT_EQ(server.requests().size(), 4);
    EXPECT_EQ(documents.size(), 1);
    // The mask asks for the name alone, which still brings the update time along. The scripted
    // fallback ignores the mask and sends the whole document.
    EXPECT_TRUE(server.requests().last().target.contains("mask.fieldPaths=__name__"));

    // Changed elsewhere: the probe sees a new update time, one full read follows.
    server.setFallback(test::ScriptedResponse::json(200, wallet(80, "2025-03-01T06:10:00Z")));
    clock.advance(Interval);
    ASSERT_TRUE(test::waitUntil([&] { return documents.size() == 2; }));
    // One initial read, three polls without a change, the poll that notices the new time and the
    // full read after it make 6. The last one carries no mask, because the listener needs the
    // fields.
    EXPECT_EQ(server.requests().size(), 6);
    EXPECT_EQ(documents.last().value(QStringLiteral("virtualBalance")), QVariant(80.0));
    EXPECT_FALSE(server.requests().last().target.contains("mask"));

    // Three more intervals after the removal must leave the total at 6.
    registration.remove();
    clock.advance(Interval * 3);
    settle(*db, 6);
    EXPECT_EQ(server.requests().size(), 6);
}

TEST_F(FirestoreWatchTest, QueryPolling_AsksForNamesOnlyUntilSomethingChanged)
{
    auto db = make();
    const QByteArray runQuery = path("/users/u1:runQuery");
    // A query is answered with an array of results, each wrapping its document, unlike the bare
    // document of a single read.
    const auto answer = [this](const char *updateTime) {
        return "[" + QByteArray(R"({"document":)")
            + document("users/u1/portfolios/p1", R"({"isDefault":{"booleanValue":true}})", updateTime) + "}]";
    };
    server.setFallback(test::ScriptedResponse::json(200, answer("2025-03-01T06:00:00Z")));
    QList<QuerySnapshot> snapshots;
    ListenerRegistration registration
        = db->collection(QStringLiteral("users/u1/portfolios"))
              .orderBy(QStringLiteral("isDefault"))
              .listen([&](const QuerySnapshot &s) { snapshots.append(s); }, {}, ListenOptions {Interval});
    test::waitOrFail([&] { return !snapshots.isEmpty(); });
    clock.advance(Interval);
    settle(*db, 2);
    EXPECT_EQ(snapshots.size(), 1);
    // Request 0 is the initial query and request 1 the first poll. Only the poll narrows the
    // result with a select; the initial query needs all fields for its snapshot.
    const QJsonObject probe = body(server.requests().at(1)).value(QStringLiteral("structuredQuery")).toObject();
    EXPECT_EQ(probe.value(QStringLiteral("select")).toObject(), json(R"({"fields":[{"fieldPath":"__name__"}]})"));
    EXPECT_FALSE(body(server.requests().at(0))
                     .value(QStringLiteral("structuredQuery"))
                     .toObject()
                     .contains(QStringLiteral("select")));

    // An empty answer brings no update time to compare, so the disappearance of a known document
    // must itself count as a change.
    server.setFallback(test::ScriptedResponse::json(200, "[]"));
    clock.advance(Interval);
    ASSERT_TRUE(test::waitUntil([&] { return snapshots.size() == 2; }));
    EXPECT_TRUE(snapshots.last().isEmpty());
}

TEST_F(FirestoreWatchTest, OwnWrite_ShowsAtOnceThenTheServerConfirmsIt)
{
    auto db = make();
    server.setFallback(test::ScriptedResponse::json(200, wallet(100, "2025-03-01T06:00:00Z")));
    ListenerRegistration registration = listenDocument(*db, QStringLiteral("users/u1/portfolios/p1"));
    test::waitOrFail([&] { return !documents.isEmpty(); });

    server.enqueue(path(":commit"),
        test::ScriptedResponse::json(200, R"({"writeResults":[{}],"commitTime":"2025-03-01T06:01:00Z"})"));
    // Holding the commit opens a window in which the local snapshot can be looked at before the
    // server has confirmed anything.
    test::HeldReply commit = server.hold(path(":commit"));
    // The fallback already shows the state after the write, so a read that follows the commit
    // finds 75 and not the old 100.
    server.setFallback(test::ScriptedResponse::json(200, wallet(75, "2025-03-01T06:01:00Z")));
    auto write = db->doc(QStringLiteral("users/u1/portfolios/p1"))
                     .update({{QStringLiteral("virtualBalance"), FieldValue::increment(-25)}});
    // Nothing is awaited between update() and this check, so the local snapshot has to be
    // delivered within the call itself: 100 with an increment of -25 gives 75.
    ASSERT_EQ(documents.size(), 2); // before the server answered
    EXPECT_EQ(documents.last().value(QStringLiteral("virtualBalance")), QVariant(75.0));
    EXPECT_TRUE(documents.last().metadata().hasPendingWrites);
    test::waitOrFail([&] { return commit.isWaiting(); });
    EXPECT_EQ(documents.size(), 2);
    commit.release();

    test::waitFor(std::move(write));
    // The balance stays 75 and only the pending flag changes, which is enough for a third
    // snapshot.
    ASSERT_TRUE(test::waitUntil([&] { return documents.size() == 3; }));
    EXPECT_EQ(documents.last().value(QStringLiteral("virtualBalance")), QVariant(75.0));
    EXPECT_FALSE(documents.last().metadata().hasPendingWrites);
}

TEST_F(FirestoreWatchTest, OwnWrite_ThatFails_IsTakenBackAndAppearsInOrderedQueries)
{
    auto db = make();
    const QByteArray runQuery = path("/users/u1:runQuery");
    server.setFallback(test::ScriptedResponse::json(200,
        "[" + QByteArray(R"({"document":)")
            + document("users/u1/transactions/t1", R"({"date":{"timestampValue":"2024-12-01T00:00:00Z"}})") + "}]"));
    QList<QuerySnapshot> snapshots;
    ListenerRegistration registration
        = db->collection(QStringLiteral("users/u1/transactions"))
              .orderBy(QStringLiteral("date"), SortDirection::Descending)
              .listen([&](const QuerySnapshot &s) { snapshots.append(s); }, {}, ListenOptions {Interval});
    test::waitOrFail([&] { return !snapshots.isEmpty(); });

    // The refusal is queued for the commit only; the query keeps answering with t1 alone, so the
    // second document can only come from the local write.
    server.enqueue(path(":commit"),
        test::ScriptedResponse::json(403,
            R"({"error":{"code":403,"message":"Missing or insufficient permissions.","status":"PERMISSION_DENIED"}})"));
    auto add = db->collection(QStringLiteral("users/u1/transactions"))
                   .add({{QStringLiteral("date"), FieldValue::serverTimestamp()}, {QStringLiteral("units"), 10}});
    ASSERT_EQ(snapshots.size(), 2);
    ASSERT_EQ(snapshots.last().size(), 2);
    // The local time stands in for the server's until it answers: newest first.
    EXPECT_EQ(snapshots.last().documents().first().value(QStringLiteral("units")), QVariant::fromValue(qint64(10)));
    EXPECT_TRUE(snapshots.last().metadata().hasPendingWrites);

    // The snapshot without the refused document has to be there by the time the exception reaches
    // the caller, as the count is checked without another wait. Comparing it with the first one
    // covers the documents as well as the pending flag.
    EXPECT_THROW(test::waitFor(std::move(add)), FirestoreException);
    ASSERT_EQ(snapshots.size(), 3);
    EXPECT_EQ(snapshots.last(), snapshots.first());
}

// Time line in seconds: 0 reads, 10 fails and reports, 20 fails silently, 30 sends nothing, 40
// recovers, 50 fails and reports again.
TEST_F(FirestoreWatchTest, ServerGoesAwayAndComesBack_OneErrorThenBackoffThenRecovery)
{
    auto db = make();
    server.setFallback(test::ScriptedResponse::json(200, wallet(100, "2025-03-01T06:00:00Z")));
    ListenerRegistration registration = listenDocument(*db, QStringLiteral("users/u1/portfolios/p1"));
    test::waitOrFail([&] { return !documents.isEmpty(); });

    server.setFallback(test::ScriptedResponse::json(503, error503()));
    clock.advance(Interval);
    settle(*db, 2);
    EXPECT_EQ(errors, QStringList {"unavailable"});
    clock.advance(Interval);
    settle(*db, 3);
    EXPECT_EQ(errors.size(), 1); // reported once
    // The pause doubles after the second failure.
    clock.advance(Interval);
    settle(*db, 3);
    EXPECT_EQ(server.requests().size(), 3);

    server.setFallback(test::ScriptedResponse::json(200, wallet(60, "2025-03-01T06:20:00Z")));
    clock.advance(Interval);
    // Recovery takes two requests, a poll that sees the new update time and a full read, which
    // brings the total from 3 to 5; the next failure is number 6.
    ASSERT_TRUE(test::waitUntil([&] { return documents.size() == 2; }));
    EXPECT_EQ(documents.last().value(QStringLiteral("virtualBalance")), QVariant(60.0));
    EXPECT_FALSE(documents.last().metadata().fromCache);

    // Back to the normal interval, and a new failure is reported again.
    server.setFallback(test::ScriptedResponse::json(503, error503()));
    clock.advance(Interval);
    settle(*db, 6);
    EXPECT_EQ(errors.size(), 2);
}

TEST_F(FirestoreWatchTest, AListenerThatThrows_NeitherEndsTheWatchNorReachesTheEventLoop)
{
    // The cached copy and the first server answer are unreadable to the listener.
    const QString cache = folder.filePath(QStringLiteral("cache/firestore_cache.sqlite"));
    // A negative balance makes the listener below throw; the first client merely stores it in the
    // cache.
    server.setFallback(test::ScriptedResponse::json(200, wallet(-1, "2025-03-01T06:00:00Z")));
    {
        auto first = make(cache);
        ListenerRegistration registration = listenDocument(*first, QStringLiteral("users/u1/portfolios/p1"));
        test::waitOrFail([&] { return !documents.isEmpty(); });
    }
    auto db = make(cache);
    int thrown = 0;
    QList<double> balances;
    ListenerRegistration registration = db->doc(QStringLiteral("users/u1/portfolios/p1"))
                                            .listen(
                                                [&](const DocumentSnapshot &s) {
                                                    const double balance
                                                        = s.value(QStringLiteral("virtualBalance")).toDouble();
                                                    if (balance < 0) {
                                                        ++thrown;
                                                        throw std::invalid_argument("negative balance");
                                                    }
                                                    balances.append(balance);
                                                },
                                                {}, ListenOptions {Interval});
    // Waiting until nothing is pending keeps the new fallback from answering the request that
    // still belongs to the second throw.
    ASSERT_TRUE(test::waitUntil([&] { return thrown == 2 && db->requestsPending() == 0; }))
        << "cached copy, then the server's answer";

    server.setFallback(test::ScriptedResponse::json(200, wallet(40, "2025-03-01T06:10:00Z")));
    clock.advance(Interval);
    ASSERT_TRUE(test::waitUntil([&] { return !balances.isEmpty(); })) << "the watch stopped";
    // Only values that passed the check are recorded, so exactly one entry proves that the watch
    // went on after both exceptions.
    EXPECT_EQ(balances, QList<double> {40});
}
