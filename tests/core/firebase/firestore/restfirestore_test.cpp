/*
 * Checks the REST Firestore client against a scripted HTTP server: the requests it sends for
 * reads, writes, batches, queries and counts, how it decodes the answers, and which error codes
 * come out of refusals, broken transfers and endless replies. A test scripts replies per path or
 * as a fallback, runs the client's coroutine to its end, then compares the result and the recorded
 * requests. Bodies are compared as parsed JSON, so spacing and key order in the expected texts do
 * not matter, while the order of arrays does. The mapping of statuses to codes, the cache folder
 * and the provider wiring are tested apart from that.
 */
#include "core/firebase/fieldvalue.h"
#include "core/firebase/firestore/firestoreproviders.h"
#include "core/firebase/firestore/firestoretransport.h"
#include "core/firebase/timestamp.h"

#include "../qtprinters.h"
#include "asynctesting.h"
#include "dripping.h"
#include "floodhttpserver.h"
#include "peakmemory.h"
#include "restfirestorefixture.h"
#include "userfolders.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QStandardPaths>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

class RestFirestoreTest : public test::RestFirestoreFixture {
protected:
    // The client is a member of this fixture, so it still exists when the server stops and is
    // destroyed afterwards.
    void TearDown() override { server.stop(); }

    // Turns an expected exception into a value whose code and message can be compared. The task is
    // consumed, so a named task must be moved in. If the operation succeeds, the test is marked as
    // failed and an empty exception comes back, which lets the remaining checks run. Exceptions of
    // other types are not caught here.
    template <typename T> FirestoreException failure(QCoro::Task<T> task)
    {
        try {
            test::waitFor(std::move(task));
        } catch (const FirestoreException &error) {
            return error;
        }
        ADD_FAILURE() << "the operation succeeded";
        return FirestoreException({}, {});
    }

    // The index counts commits only, skipping reads and queries recorded in between; a negative
    // one picks the latest. Without any commit the result is an empty object, so a following check
    // of the number of writes fails cleanly. An index that is not negative must be below the
    // number of commits.
    QJsonObject commitBody(int index = -1)
    {
        QList<test::RecordedRequest> commits;
        for (const auto &request : server.requests()) {
            if (request.path() == path(":commit"))
                commits.append(request);
        }
        return commits.isEmpty() ? QJsonObject() : body(index < 0 ? commits.last() : commits.at(index));
    }

    // Initialised before SetUp() runs, so make() can rely only on what the base fixture's
    // constructor has prepared. As a member of the derived class it is destroyed before the
    // server, clock and tokens it works with.
    std::unique_ptr<RestFirestore> db = make();
};

} // namespace

TEST_F(RestFirestoreTest, GetDocument_DecodesFieldsAndTreatsNotFoundAsMissing)
{
    server.enqueue(path("/users/u1"),
        test::ScriptedResponse::json(
            200, document("users/u1", R"({"fullName":{"stringValue":"Sita"},"points":{"integerValue":"7"}})")));
    server.enqueue(path("/users/u2"),
        test::ScriptedResponse::json(
            404, R"({"error":{"code":404,"message":"Document not found","status":"NOT_FOUND"}})"));

    const DocumentSnapshot found = test::waitFor(db->doc(QStringLiteral("users/u1")).get());
    EXPECT_TRUE(found.exists());
    EXPECT_EQ(found.value(QStringLiteral("fullName")), QVariant(QStringLiteral("Sita")));
    // The wire format carries integers as strings, here "7", and the client turns them into
    // qint64. The type matters for the comparison with QVariant.
    EXPECT_EQ(found.value(QStringLiteral("points")), QVariant::fromValue(qint64(7)));
    EXPECT_FALSE(found.metadata().fromCache);
    // For a read, NOT_FOUND is an ordinary answer and gives a snapshot that does not exist; for an
    // update the same status is an error.
    EXPECT_FALSE(test::waitFor(db->doc(QStringLiteral("users/u2")).get()).exists());

    const test::RecordedRequest &request = server.requests().first();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.header("authorization"), "Bearer token-1");
}

TEST_F(RestFirestoreTest, GetDocument_EncodesIdsAsOnePathSegment)
{
    server.setFallback(test::ScriptedResponse::json(404, R"({"error":{"status":"NOT_FOUND"}})"));
    // The id is passed apart from the collection, so its special characters must be escaped: the
    // space becomes %20, ? becomes %3F, # becomes %23 and % becomes %25. Unescaped, the ? would
    // start a query string and the # a fragment, and the request would name another document.
    test::waitFor(db->doc(QStringLiteral("stocks"), QStringLiteral("NIFRA ?#%")).get());
    EXPECT_EQ(server.requests().first().path(), path("/stocks/NIFRA%20%3F%23%25"));
}

TEST_F(RestFirestoreTest, Writes_SendTheCommitBodyOfEachKind)
{
    server.setFallback(
        test::ScriptedResponse::json(200, R"({"writeResults":[{}],"commitTime":"2025-03-01T06:30:00Z"})"));
    const QString name = QStringLiteral("projects/tessaron-app/databases/(default)/documents/users/u1");
    // The write is a function and not a ready task, so that its request starts inside the loop and
    // the latest recorded commit belongs to the current case.
    struct Case {
        const char *label;
        std::function<QCoro::Task<>()> write;
        const char *expected; // the one write, with NAME for the document name
    };
    const Case cases[] = {
        {"set replaces and turns placeholders into transforms",
            [&] {
                // Without an update mask the write replaces the whole document. Placeholders are
                // no values and leave the fields: the nested increment becomes the path
                // stats.logins, and its map stays behind empty.
                return db->doc(QStringLiteral("users/u1"))
                    .set({{QStringLiteral("fullName"), QStringLiteral("Sita")},
                        {QStringLiteral("createdAt"), FieldValue::serverTimestamp()},
                        {QStringLiteral("stats"), QVariantMap {{QStringLiteral("logins"), FieldValue::increment(1)}}}});
            },
            R"({"update":{"name":"NAME","fields":{"fullName":{"stringValue":"Sita"},"stats":{"mapValue":{"fields":{}}}}},
                "updateTransforms":[{"fieldPath":"createdAt","setToServerValue":"REQUEST_TIME"},
                                    {"fieldPath":"stats.logins","increment":{"integerValue":"1"}}]})"},
        {"merge masks every leaf, quoting odd names",
            [&] {
                // The mask names leaves and not just prefs, since masking prefs as a whole would
                // replace entries that the caller did not mention. An empty map counts as a leaf
                // of its own. The key 2024-01 is no plain identifier and needs backquotes, and
                // updatedAt is missing from the mask because a transform sets it.
                return db->doc(QStringLiteral("users/u1"))
                    .set({{QStringLiteral("prefs"),
                              QVariantMap {
                                  {QStringLiteral("theme"), QStringLiteral("dark")}, {QStringLiteral("2024-01"), 3}}},
                             {QStringLiteral("empty"), QVariantMap {}},
                             {QStringLiteral("updatedAt"), FieldValue::serverTimestamp()}},
                        SetOptions {true});
            },
            R"({"update":{"name":"NAME","fields":{"empty":{"mapValue":{"fields":{}}},"prefs":{"mapValue":{"fields":{"2024-01":{"integerValue":"3"},"theme":{"stringValue":"dark"}}}}}},
                "updateMask":{"fieldPaths":["empty","prefs.`2024-01`","prefs.theme"]},
                "updateTransforms":[{"fieldPath":"updatedAt","setToServerValue":"REQUEST_TIME"}]})"},
        {"update needs the document and masks the given paths",
            [&] {
                // In an update a dotted key is a path, so profile.name is sent as a nested map and
                // masked as one leaf. The increment keeps its number type: -25.5 goes out as a
                // doubleValue, whereas the 1 in the first case is an integerValue.
                return db->doc(QStringLiteral("users/u1"))
                    .update({{QStringLiteral("profile.name"), QStringLiteral("Gita")},
                        {QStringLiteral("virtualBalance"), FieldValue::increment(-25.5)}});
            },
            R"({"update":{"name":"NAME","fields":{"profile":{"mapValue":{"fields":{"name":{"stringValue":"Gita"}}}}}},
                "updateMask":{"fieldPaths":["profile.name"]},"currentDocument":{"exists":true},
                "updateTransforms":[{"fieldPath":"virtualBalance","increment":{"doubleValue":-25.5}}]})"},
        {"update of placeholders alone keeps an empty mask",
            [&] {
                // The empty mask must be sent and not left out: it tells the server to change no
                // plain field, while a write without a mask would replace the document with an
                // empty one.
                return db->doc(QStringLiteral("users/u1"))
                    .update({{QStringLiteral("lastLoginAt"), FieldValue::serverTimestamp()}});
            },
            R"({"update":{"name":"NAME","fields":{}},"updateMask":{"fieldPaths":[]},"currentDocument":{"exists":true},
                "updateTransforms":[{"fieldPath":"lastLoginAt","setToServerValue":"REQUEST_TIME"}]})"},
        {"delete", [&] { return db->doc(QStringLiteral("users/u1")).remove(); }, R"({"delete":"NAME"})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        test::waitFor(c.write());
        // The replacement is case-sensitive, so the key "name" stays as it is and only the marker
        // NAME becomes the full resource name.
        const QByteArray expected = QByteArray(c.expected).replace("NAME", name.toUtf8());
        const QJsonArray writes = commitBody().value(QStringLiteral("writes")).toArray();
        ASSERT_EQ(writes.size(), 1);
        EXPECT_EQ(writes.first().toObject(), json(expected));
    }
}

TEST_F(RestFirestoreTest, Add_WritesANewDocumentUnderARandomId)
{
    server.setFallback(
        test::ScriptedResponse::json(200, R"({"writeResults":[{}],"commitTime":"2025-03-01T06:30:00Z"})"));
    const auto transactions = db->collection(QStringLiteral("users/u1/transactions"));
    // Both calls add the same data, so differing ids show that the id does not depend on the
    // content.
    const DocumentReference first = test::waitFor(transactions.add({{QStringLiteral("units"), 10}}));
    const DocumentReference second = test::waitFor(transactions.add({{QStringLiteral("units"), 10}}));
    EXPECT_EQ(first.collectionPath(), QStringLiteral("users/u1/transactions"));
    EXPECT_EQ(first.id().size(), 20);
    EXPECT_NE(first.id(), second.id());
    // Index 0 picks the commit of the first add, since the latest one belongs to the second. The
    // resource name starts with the project and database, hence the comparison of its end with the
    // relative path.
    const QJsonObject update = commitBody(0).value(QStringLiteral("writes")).toArray().first().toObject();
    EXPECT_TRUE(update.value(QStringLiteral("update"))
                    .toObject()
                    .value(QStringLiteral("name"))
                    .toString()
                    .endsWith(first.path()));
    EXPECT_FALSE(update.contains(QStringLiteral("updateMask")));
}

TEST_F(RestFirestoreTest, Update_OfAMissingDocumentFailsNotFound)
{
    server.enqueue(path(":commit"),
        test::ScriptedResponse::json(
            404, R"({"error":{"code":404,"message":"no entity to update: users/u9","status":"NOT_FOUND"}})"));
    // Code, message and plugin are checked separately: the code comes from the server's status in
    // lower case with a hyphen, and the message is the server's own sentence.
    const FirestoreException error = failure(db->doc(QStringLiteral("users/u9")).update({{QStringLiteral("x"), 1}}));
    EXPECT_EQ(error.code(), QStringLiteral("not-found"));
    EXPECT_EQ(error.message(), QStringLiteral("no entity to update: users/u9"));
    EXPECT_EQ(error.plugin(), QStringLiteral("cloud_firestore"));
}

TEST_F(RestFirestoreTest, Batch_CommitsEveryWriteInOneRequest)
{
    server.setFallback(
        test::ScriptedResponse::json(200, R"({"writeResults":[{},{},{}],"commitTime":"2025-03-01T06:30:00Z"})"));
    WriteBatch batch = db->batch();
    // The calls can be chained because each returns the batch. The order of the calls is the order
    // of the writes in the request, which the checks by index below rely on.
    batch.update(db->doc(QStringLiteral("my_brokers/b1")), {{QStringLiteral("order"), 0}})
        .update(db->doc(QStringLiteral("my_brokers/b2")), {{QStringLiteral("order"), 1}})
        .remove(db->doc(QStringLiteral("my_brokers/b3")));
    test::waitFor(batch.commit());
    ASSERT_EQ(server.requests().size(), 1);
    const QJsonArray writes = commitBody().value(QStringLiteral("writes")).toArray();
    ASSERT_EQ(writes.size(), 3);
    EXPECT_TRUE(writes.at(0)
                    .toObject()
                    .value(QStringLiteral("update"))
                    .toObject()
                    .value(QStringLiteral("name"))
                    .toString()
                    .endsWith(QStringLiteral("my_brokers/b1")));
    EXPECT_TRUE(writes.at(2).toObject().contains(QStringLiteral("delete")));

    // One write above the limit has to be refused before anything is sent, so the number of
    // requests stays at 1.
    QList<WriteOperation> tooMany(
        WriteBatch::MaxWrites + 1, WriteOperation {WriteOperation::Kind::Delete, QStringLiteral("a/b"), {}, false});
    EXPECT_EQ(failure(db->commitWrites(tooMany)).code(), QStringLiteral("invalid-argument"));
    EXPECT_EQ(server.requests().size(), 1);
}

// Follows an update time from a read into the precondition of a later write, and checks which
// writes of a mixed batch carry a precondition at all.
TEST_F(RestFirestoreTest, Preconditions_TheReadUpdateTimeAndEachWritesCurrentDocument)
{
    // The time has microseconds on purpose. It must survive as text: a QDateTime keeps only
    // milliseconds, so .123456 would become .123 and a precondition built from it would no longer
    // match.
    server.enqueue(path("/users/u1/holdings/p1_NABIL"),
        test::ScriptedResponse::json(200,
            document(
                "users/u1/holdings/p1_NABIL", R"({"units":{"integerValue":"10"}})", "2025-03-01T06:30:00.123456Z")));
    const auto held = db->doc(QStringLiteral("users/u1/holdings/p1_NABIL"));
    const DocumentSnapshot read = test::waitFor(held.get());
    EXPECT_EQ(read.updateTime(), QStringLiteral("2025-03-01T06:30:00.123456Z")) << "as the server wrote it";

    // Two replies are queued for the same path and used in turn: the success goes to the five
    // writes, the refusal to the stale one further down.
    server.enqueue(path(":commit"),
        test::ScriptedResponse::json(200, R"({"writeResults":[{},{},{},{},{}],"commitTime":"2025-03-01T06:31:00Z"})"));
    server.enqueue(path(":commit"),
        test::ScriptedResponse::json(
            400, R"({"error":{"code":400,"message":"The document was changed","status":"FAILED_PRECONDITION"}})"));
    WriteBatch batch = db->batch();
    // The first set asks for nothing, the next two and the removal pass a precondition, and the
    // update passes none because it adds "exists" itself.
    batch.set(db->doc(QStringLiteral("users/u1/transactions/t1")), {{QStringLiteral("units"), 5}})
        .set(held, {{QStringLiteral("units"), 15}}, {}, Precondition::updatedAt(read.updateTime()))
        .set(db->doc(QStringLiteral("users/u1/holdings/p1_HDL")), {{QStringLiteral("units"), 1}}, {},
            Precondition::mustExist(false))
        .update(db->doc(QStringLiteral("users/u1/portfolios/p1")), {{QStringLiteral("name"), QStringLiteral("x")}})
        .remove(db->doc(QStringLiteral("users/u1/holdings/p1_OLD")), Precondition::mustExist(true));
    test::waitFor(batch.commit());
    const QJsonArray writes = commitBody().value(QStringLiteral("writes")).toArray();
    ASSERT_EQ(writes.size(), 5);
    // Runs parallel to the five writes above, so both must keep the same order. The default
    // QJsonValue is null and means that the write carries no currentDocument.
    const QJsonValue expected[] = {
        QJsonValue(),
        QJsonObject {{QStringLiteral("updateTime"), QStringLiteral("2025-03-01T06:30:00.123456Z")}},
        QJsonObject {{QStringLiteral("exists"), false}},
        QJsonObject {{QStringLiteral("exists"), true}},
        QJsonObject {{QStringLiteral("exists"), true}},
    };
    for (int i = 0; i < 5; ++i) {
        const QJsonObject write = writes.at(i).toObject();
        // Presence is checked first, so a precondition too many fails just like a missing one; the
        // content is compared only where there is one.
        EXPECT_EQ(
            write.contains(QStringLiteral("currentDocument")), !expected[i].isUndefined() && !expected[i].isNull())
            << "write " << i;
        if (write.contains(QStringLiteral("currentDocument"))) {
            EXPECT_EQ(write.value(QStringLiteral("currentDocument")), expected[i]) << "write " << i;
        }
    }

    // Reuses the update time that was read before the batch wrote the same document, and receives
    // the second queued reply.
    WriteBatch stale = db->batch();
    stale.set(held, {{QStringLiteral("units"), 20}}, {}, Precondition::updatedAt(read.updateTime()));
    EXPECT_EQ(failure(stale.commit()).code(), QStringLiteral("failed-precondition"));
    // The contradiction is refused while the batch is being built, so no commit is needed to bring
    // it out.
    EXPECT_THROW(db->batch().update(held, {}, Precondition::mustExist(false)), FirestoreException)
        << "an update cannot ask for a missing document";
}

TEST_F(RestFirestoreTest, Query_SendsTheStructuredQueryAndDecodesTheAnswer)
{
    // The second element has a read time and a count of skipped results but no document. It must
    // be passed over, which is why the snapshot below has size 1 and not 2.
    const QByteArray answer = "[" + QByteArray(R"({"document":)")
        + document("users/u1/paper_transactions/t2",
            R"({"portfolioId":{"stringValue":"p1"},"date":{"timestampValue":"2025-02-01T00:00:00Z"}})")
        + R"(,"readTime":"2025-03-01T06:30:00Z"},{"readTime":"2025-03-01T06:30:00Z","skippedResults":0}])";
    server.enqueue(path("/users/u1:runQuery"), test::ScriptedResponse::json(200, answer));

    // A cursor needs only the path and the fields the query orders by, so the snapshot is made by
    // hand. 1740000000 seconds are 2025-02-19T21:20:00Z, the first value of startAt below.
    const DocumentSnapshot cursor(QStringLiteral("users/u1/paper_transactions/t1"), true,
        {{QStringLiteral("date"), QVariant::fromValue(Timestamp(1740000000, 0))}});
    const QuerySnapshot snapshot
        = test::waitFor(db->collection(QStringLiteral("users/u1/paper_transactions"))
                            .where(QStringLiteral("portfolioId"), FilterOperator::Equal, QStringLiteral("p1"))
                            .where(QStringLiteral("units"), FilterOperator::In, QVariantList {1, 2})
                            .orderBy(QStringLiteral("date"), SortDirection::Descending)
                            .startAfter(cursor)
                            .limit(15)
                            .get());
    ASSERT_EQ(snapshot.size(), 1);
    EXPECT_EQ(snapshot.documents().first().path(), QStringLiteral("users/u1/paper_transactions/t2"));
    EXPECT_EQ(snapshot.documents().first().value(QStringLiteral("date")).value<Timestamp>(), Timestamp(1738368000, 0));

    // A snapshot as cursor adds the document name as last order, in the direction of the order
    // before it, and its reference as last cursor value. Several documents may share one date, and
    // only the name then marks the exact place. "before": false makes the result begin after the
    // cursor. The parent document is part of the request path, so "from" holds just the
    // collection's own id.
    const QJsonObject expected = json(R"({"structuredQuery":{
        "from":[{"collectionId":"paper_transactions"}],
        "where":{"compositeFilter":{"op":"AND","filters":[
            {"fieldFilter":{"field":{"fieldPath":"portfolioId"},"op":"EQUAL","value":{"stringValue":"p1"}}},
            {"fieldFilter":{"field":{"fieldPath":"units"},"op":"IN","value":{"arrayValue":{"values":[{"integerValue":"1"},{"integerValue":"2"}]}}}}]}},
        "orderBy":[{"field":{"fieldPath":"date"},"direction":"DESCENDING"},{"field":{"fieldPath":"__name__"},"direction":"DESCENDING"}],
        "startAt":{"values":[{"timestampValue":"2025-02-19T21:20:00Z"},
            {"referenceValue":"projects/tessaron-app/databases/(default)/documents/users/u1/paper_transactions/t1"}],"before":false},
        "limit":15}})");
    EXPECT_EQ(body(server.requests().first()), expected);
}

// Counterpart to the query above. Plain cursor values bring no extra order by name, because there
// is no document to refer to. A single filter is sent without the surrounding composite, and a
// comparison with null becomes a unary filter, as it has no value to send. For a collection at the
// top level the request goes to the root of the documents.
TEST_F(RestFirestoreTest, Query_ValueCursorAndNullFilterUseTheirOwnForms)
{
    server.setFallback(test::ScriptedResponse::json(200, "[]"));
    test::waitFor(db->collection(QStringLiteral("paper_leaderboard"))
                      .where(QStringLiteral("deletedAt"), FilterOperator::Equal, QVariant())
                      .orderBy(QStringLiteral("totalProfit"), SortDirection::Descending)
                      .startAfter(QVariantList {1200.5})
                      .get());
    EXPECT_EQ(server.requests().first().path(), path(":runQuery"));
    EXPECT_EQ(body(server.requests().first()).value(QStringLiteral("structuredQuery")).toObject(), json(R"({
        "from":[{"collectionId":"paper_leaderboard"}],
        "where":{"unaryFilter":{"op":"IS_NULL","field":{"fieldPath":"deletedAt"}}},
        "orderBy":[{"field":{"fieldPath":"totalProfit"},"direction":"DESCENDING"}],
        "startAt":{"values":[{"doubleValue":1200.5}],"before":false}})"));
}

TEST_F(RestFirestoreTest, Count_AsksForOneCountAggregation)
{
    server.enqueue(path(":runAggregationQuery"),
        test::ScriptedResponse::json(200,
            R"([{"result":{"aggregateFields":{"count":{"integerValue":"1234"}}},"readTime":"2025-03-01T06:30:00Z"}])"));
    // The UTC date is sent as a timestampValue. The alias "count" chosen in the request is the key
    // under which the reply returns the number, again as a string.
    const qint64 count = test::waitFor(db->collection(QStringLiteral("users"))
                                           .where(QStringLiteral("createdAt"), FilterOperator::GreaterThan,
                                               QDateTime(QDate(2025, 2, 22), QTime(6, 30), Qt::UTC))
                                           .count()
                                           .get());
    EXPECT_EQ(count, 1234);
    EXPECT_EQ(body(server.requests().first()), json(R"({"structuredAggregationQuery":{
        "structuredQuery":{"from":[{"collectionId":"users"}],
            "where":{"fieldFilter":{"field":{"fieldPath":"createdAt"},"op":"GREATER_THAN","value":{"timestampValue":"2025-02-22T06:30:00Z"}}}},
        "aggregations":[{"alias":"count","count":{}}]}})"));
}

// Calls the mapping directly, without client or server, since it depends only on the HTTP status
// and the body.
TEST(FirestoreErrorMapping, StatusTextWinsThenTheHttpStatus)
{
    struct Case {
        int status;
        const char *body;
        const char *code;
    };
    // The pairs for 400 and 409 show why the status text comes first: the HTTP status alone could
    // not tell ABORTED from ALREADY_EXISTS. An error may also arrive wrapped in an array. With an
    // unknown text, a body that is not JSON or an empty one, the HTTP status decides: 403, 502 and
    // 429 have codes of their own, and 418, which has none, ends as "internal".
    const Case cases[] = {
        {404, R"({"error":{"status":"NOT_FOUND","message":"m"}})", "not-found"},
        {403, R"({"error":{"status":"PERMISSION_DENIED","message":"m"}})", "permission-denied"},
        {401, R"({"error":{"status":"UNAUTHENTICATED","message":"m"}})", "unauthenticated"},
        {400, R"({"error":{"status":"INVALID_ARGUMENT","message":"m"}})", "invalid-argument"},
        {400, R"({"error":{"status":"FAILED_PRECONDITION","message":"m"}})", "failed-precondition"},
        {409, R"({"error":{"status":"ALREADY_EXISTS","message":"m"}})", "already-exists"},
        {409, R"({"error":{"status":"ABORTED","message":"m"}})", "aborted"},
        {503, R"({"error":{"status":"UNAVAILABLE","message":"m"}})", "unavailable"},
        {504, R"({"error":{"status":"DEADLINE_EXCEEDED","message":"m"}})", "deadline-exceeded"},
        {500, R"({"error":{"status":"INTERNAL","message":"m"}})", "internal"},
        {400, R"([{"error":{"status":"INVALID_ARGUMENT","message":"m"}}])", "invalid-argument"},
        {403, R"({"error":{"status":"SOMETHING_NEW"}})", "permission-denied"},
        {502, "<html>Bad gateway</html>", "unavailable"},
        {429, "", "resource-exhausted"},
        {500, "", "internal"},
        {418, "{}", "internal"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(FirestoreTransport::errorFromReply(c.status, c.body).code(), QString::fromLatin1(c.code));
    }
    // The server's sentence is the message, word for word; logs mask secrets.
    const FirestoreException refused = FirestoreTransport::errorFromReply(
        400, R"({"error":{"status":"INVALID_ARGUMENT","message":"Invalid pin: value must be 4 digits"}})");
    EXPECT_EQ(refused.message(), QStringLiteral("Invalid pin: value must be 4 digits"));
}

TEST_F(RestFirestoreTest, Unauthenticated_RefreshesTheTokenOnceAndRetries)
{
    const auto unauthenticated
        = test::ScriptedResponse::json(401, R"({"error":{"code":401,"status":"UNAUTHENTICATED"}})");
    // The refusal and the success are queued in this order, so the read can succeed only by
    // sending a second request, and the headers show that it used a new token.
    server.enqueue(path("/users/u1"), unauthenticated);
    server.enqueue(path("/users/u1"), test::ScriptedResponse::json(200, document("users/u1", "{}")));
    EXPECT_TRUE(test::waitFor(db->doc(QStringLiteral("users/u1")).get()).exists());
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests().at(0).header("authorization"), "Bearer token-1");
    EXPECT_EQ(server.requests().at(1).header("authorization"), "Bearer token-2");

    // A second refusal is the answer; signed out, requests go unsigned and are not retried.
    server.enqueue(path("/users/u2"), unauthenticated);
    EXPECT_EQ(failure(db->doc(QStringLiteral("users/u2")).get()).code(), QStringLiteral("unauthenticated"));
    // The counter runs over the whole test: one forced refresh for u1 and one for u2. A client
    // that kept refreshing after the second refusal would push it higher.
    EXPECT_EQ(tokens->forced, 2);
    // From here on there is no token to refresh, so the counter must stay at 2 although the server
    // refuses again.
    tokens->signedIn = false;
    EXPECT_EQ(failure(db->doc(QStringLiteral("users/u2")).get()).code(), QStringLiteral("unauthenticated"));
    EXPECT_EQ(tokens->forced, 2);
    EXPECT_TRUE(server.requests().last().header("authorization").isEmpty());
}

TEST_F(RestFirestoreTest, BrokenTransfers_FailUnavailableAndBadRepliesFailInternal)
{
    // The header promises 5000 bytes, but the connection closes after a fragment. This must count
    // as a broken transfer and not as malformed JSON, because callers tell the two apart by the
    // code.
    test::ScriptedResponse dropped = test::ScriptedResponse::json(200, "");
    dropped.parts = {R"([{"document":{"name":")"};
    dropped.headers = {{"Content-Length", "5000"}};
    dropped.dropAfterParts = true;
    server.enqueue(path("/users/a:runQuery"), dropped);
    const FirestoreException drop = failure(db->collection(QStringLiteral("users/a/x")).get());
    EXPECT_EQ(drop.code(), QStringLiteral("unavailable"));

    // Valid JSON with an integerValue that is no number. The message has to name the offending
    // type, which helps to find the bad field.
    server.enqueue(path("/users/b:runQuery"),
        test::ScriptedResponse::json(200,
            R"([{"document":{"name":"projects/tessaron-app/databases/(default)/documents/users/b/x/A","fields":{"ltp":{"integerValue":"x"}}}}])"));
    const FirestoreException bad = failure(db->collection(QStringLiteral("users/b/x")).get());
    EXPECT_EQ(bad.code(), QStringLiteral("internal"));
    EXPECT_TRUE(bad.message().contains(QLatin1String("integerValue")));
    server.enqueue(path("/stocks/A"), test::ScriptedResponse::json(200, "{not json"));
    EXPECT_EQ(failure(db->doc(QStringLiteral("stocks/A")).get()).code(), QStringLiteral("internal"));
    // The reply is well formed, but its document lies in "other" while the query asked for
    // "stocks". An answer from a foreign collection is refused and not passed on.
    server.enqueue(path(":runQuery"),
        test::ScriptedResponse::json(200, "[" + QByteArray(R"({"document":)") + document("other/A", "{}") + "}]"));
    EXPECT_EQ(failure(db->collection(QStringLiteral("stocks")).get()).code(), QStringLiteral("internal"));

    test::ScriptedResponse silent;
    silent.silent = true;
    server.enqueue(path("/stocks/B"), silent);
    auto pending = db->doc(QStringLiteral("stocks/B")).get();
    // The clock may move only after the request has arrived; otherwise the 30 s could pass before
    // the client's timer has started.
    test::waitOrFail([&] { return server.requestCount(path("/stocks/B")) == 1; });
    clock.advance(30s);
    const FirestoreException timeout = failure(std::move(pending));
    EXPECT_EQ(timeout.code(), QStringLiteral("unavailable"));
}

TEST_F(RestFirestoreTest, EndlessReplies_StopAtTheSizeLimitAndAtTheDeadline)
{
    // Written 1 MiB at a time without pause, past a limit of 1 MiB.
    const test::FloodHttpServer flood;
    QUrl floodRoot = flood.baseUrl();
    floodRoot.setPath(QStringLiteral("/v1"));
    RestFirestore::Settings settings {QStringLiteral("tessaron-app"), floodRoot, QString()};
    // The limit equals one chunk of the flood, so the reply exceeds it as soon as the second chunk
    // begins to arrive. The fixture's own client keeps its settings; this one shares only the
    // tokens and the clock.
    settings.maxReplySize = test::FloodHttpServer::Chunk;
    RestFirestore flooded(settings, tokens, clock);
    // Created right before the request, so that the growth covers the reply and not the setup.
    const test::PeakMemory peak;
    const FirestoreException large = failure(flooded.doc(QStringLiteral("stocks/A")).get());
    EXPECT_EQ(large.code(), QStringLiteral("internal"));
    EXPECT_TRUE(large.message().contains(QLatin1String("larger than"))) << qPrintable(large.message());
    // The growth is optional and is compared only where it could be measured. The bound of 16
    // chunks leaves room for buffers but not for a client that stores whatever comes.
    if (const auto growth = peak.growth()) {
        EXPECT_LT(*growth, 16 * test::FloodHttpServer::Chunk);
    }
    // The server keeps writing until the connection ends, so a bounded amount shows that the
    // client hung up. Some chunks may already be under way in socket buffers, hence the generous
    // 64.
    EXPECT_LT(flood.bytesSent(), 64 * test::FloodHttpServer::Chunk);

    // A byte every 3 s is never 30 s quiet; the whole request ends at 60 s.
    server.enqueue(path("/stocks/B"), test::drippingReply());
    auto pending = db->doc(QStringLiteral("stocks/B")).get();
    test::waitOrFail([&] { return server.openStreams() == 1; });
    // At 59 s the request is still open although the 30 s limit for silence has passed almost
    // twice over, since each byte starts that wait anew. The last second reaches the limit for the
    // whole request.
    test::drip(server, clock, 59s);
    EXPECT_FALSE(pending.isReady());
    clock.advance(1s);
    // The abort travels through the event loop, so the task need not be ready right after the
    // clock step.
    ASSERT_TRUE(test::waitUntil([&] { return pending.isReady(); }));
    const FirestoreException late = failure(std::move(pending));
    EXPECT_EQ(late.code(), QStringLiteral("unavailable"));
    EXPECT_TRUE(late.message().contains(QLatin1String("longer than"))) << qPrintable(late.message());
}

// The user folders must be redirected before the location is asked for, or the test would touch
// the real ones. The folder is then created open to others, so that the check at the end shows a
// change made by the client's code and not just the rights of a new folder.
TEST(RestFirestoreCacheTest, TheDefaultCache_LiesInAFolderOnlyItsOwnerEnters)
{
    test::TemporaryUserFolders homes;
    ASSERT_TRUE(homes.isValid());
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_TRUE(test::TemporaryUserFolders::makeOpenFolder(folder));
    // This call matters for more than its result: asking for the path is what restricts the
    // folder, so it has to come before the check of the rights.
    EXPECT_EQ(QFileInfo(RestFirestore::defaultCachePath()).absolutePath(), folder);
    EXPECT_TRUE(test::TemporaryUserFolders::isOwnerOnly(folder));
}

TEST_F(RestFirestoreTest, Provider_BuildsTheRestClientOfTheDefaultApp)
{
    // Sends the standard paths to test locations, so the cache of the client built here stays out
    // of the user's data. The setting holds for the whole process.
    QStandardPaths::setTestModeEnabled(true);
    FirebaseOptions options;
    options.projectId = QStringLiteral("tessaron-app");
    FirebaseEndpoints endpoints = FirebaseEndpoints::production();
    // Replaces just the Firestore address of the production endpoints; without this the read below
    // would go to the real service.
    endpoints.firestore = server.baseUrl();
    endpoints.firestore.setPath(QStringLiteral("/v1"));
    ProviderContainer container;
    container.overrideWithValue(firebaseAppProvider,
        std::make_shared<FirebaseApp>(QString::fromLatin1(FirebaseApp::DefaultName), options, endpoints));
    // The clock belongs to the fixture, so the shared pointer gets a deleter that does nothing;
    // the default one would delete a member. The container must not outlive the fixture, which
    // holds because it is local to the test.
    container.overrideWithValue(clockProvider, std::shared_ptr<Clock>(&clock, [](Clock *) {}));
    // Has to come before firestoreProvider is read, as it makes that provider build the REST
    // client from the app and clock overridden above.
    useRestFirestore(container);

    server.enqueue(
        path("/app_config/settings"), test::ScriptedResponse::json(200, document("app_config/settings", "{}")));
    const std::shared_ptr<Firestore> firestore = container.read(firestoreProvider);
    EXPECT_TRUE(test::waitFor(firestore->doc(QStringLiteral("app_config/settings")).get()).exists());
    // Without an authentication client requests go out unsigned.
    EXPECT_TRUE(server.requests().first().header("authorization").isEmpty());
}
