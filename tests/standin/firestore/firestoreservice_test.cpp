/*
 * Sends requests to the service, mostly through the fixture's call(), and checks the status, the
 * body and what a later read finds. Documents are seeded as plain JSON, whereas requests and
 * answers carry typed values such as stringValue. A call that names no caller is answered as the
 * signed-in user u1, which is why so many paths start with users/u1. The clock stands still unless
 * a test advances it, so times are compared as exact text. GoogleTest builds a new fixture for
 * each test, so a test has to seed what it needs.
 */
#include "firestorefixture.h"

#include <QRegularExpression>

#include <cmath>

namespace tessaron::standin::test {
namespace {

using Query = QList<QPair<QString, QString>>;

// Adds nothing to the fixture; it gives these tests a suite name of their own, while m_service and
// m_clock are inherited.
class FirestoreServiceTest : public FirestoreFixture { };

TEST_F(FirestoreServiceTest, Get_ExistingAndMissingDocuments)
{
    // createdAt looks like a time on purpose: it has to come back as a stringValue, so text in
    // date form is not turned into a timestamp.
    seed(QStringLiteral("users/u1"), R"({"fullName": "Asha", "createdAt": "2024-01-02T03:04:05Z"})");
    const FirestoreResponse found = call(QStringLiteral("GET"), "documents/users/u1");
    ASSERT_EQ(found.status, 200);
    const QJsonObject document = found.body.object();
    // The name in an answer is the full resource name, with kRoot in front, not the relative path
    // that was asked for.
    EXPECT_EQ(document.value(QLatin1String("name")).toString(), kRoot + QStringLiteral("/users/u1"));
    EXPECT_EQ(document.value(QLatin1String("fields")).toObject(),
        json(R"({"fullName": {"stringValue": "Asha"}, "createdAt": {"stringValue": "2024-01-02T03:04:05Z"}})"));
    // createTime is taken from the fixture's clock and has nothing to do with the createdAt field
    // of the document.
    EXPECT_EQ(document.value(QLatin1String("createTime")).toString(), QStringLiteral("2025-01-05T04:00:00Z"));

    // The path lies in the caller's own tree, so that absence and not a lack of permission decides
    // the answer.
    const FirestoreResponse missing = call(QStringLiteral("GET"), "documents/users/u1/notes/none");
    EXPECT_EQ(missing.status, 404);
    const QJsonObject error = missing.body.object().value(QLatin1String("error")).toObject();
    EXPECT_EQ(error.value(QLatin1String("code")).toInt(), 404);
    EXPECT_EQ(error.value(QLatin1String("status")).toString(), QStringLiteral("NOT_FOUND"));
    EXPECT_FALSE(error.value(QLatin1String("message")).toString().isEmpty());
}

TEST_F(FirestoreServiceTest, Create_GivenOrGeneratedId_RefusesDuplicates)
{
    const FirestoreResponse generated
        = call(QStringLiteral("POST"), "documents/users/u1/notes", R"({"fields": {"text": {"stringValue": "hi"}}})");
    ASSERT_EQ(generated.status, 200);
    // The generated id can be read only from the answer: it is the last segment of the returned
    // name. The anchored pattern below then checks the whole id, 20 letters or digits, and not
    // just a part of it.
    const QString id = generated.body.object().value(QLatin1String("name")).toString().section(QLatin1Char('/'), -1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9]{20}$")).match(id).hasMatch()) << id.toStdString();

    // The wanted id travels as a query parameter, because a POST addresses the collection and not
    // the document.
    const Query named {{QStringLiteral("documentId"), QStringLiteral("n1")}};
    EXPECT_EQ(
        call(QStringLiteral("POST"), "documents/users/u1/notes", "{}", Caller {QStringLiteral("u1")}, named).status,
        200);
    // Exactly the same request as before. A POST must not overwrite, so the second one meets the
    // document made by the first and gets a conflict.
    const FirestoreResponse again
        = call(QStringLiteral("POST"), "documents/users/u1/notes", "{}", Caller {QStringLiteral("u1")}, named);
    EXPECT_EQ(again.status, 409);
    // status() gives the status name from the error body, while the status member is the HTTP
    // code; both are part of what a client sees.
    EXPECT_EQ(status(again), QStringLiteral("ALREADY_EXISTS"));
}

TEST_F(FirestoreServiceTest, Patch_MaskMergesAndPreconditionGuardsMissingDocuments)
{
    // Two independent parameters: the first makes the write depend on the document being there,
    // the second limits it to one field. The same pair is used for the absent and the seeded
    // document below.
    const Query mustExist {{QStringLiteral("currentDocument.exists"), QStringLiteral("true")},
        {QStringLiteral("updateMask.fieldPaths"), QStringLiteral("virtualBalance")}};
    const FirestoreResponse missing = call(QStringLiteral("PATCH"), "documents/users/u1/portfolios/p1",
        R"({"fields": {"virtualBalance": {"doubleValue": 5}}})", Caller {QStringLiteral("u1")}, mustExist);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(status(missing), QStringLiteral("NOT_FOUND"));
    // A PATCH without the precondition creates an absent document, so this read shows that the
    // refused one left nothing behind.
    EXPECT_EQ(call(QStringLiteral("GET"), "documents/users/u1/portfolios/p1").status, 404);

    seed(QStringLiteral("users/u1/portfolios/p1"), R"({"name": "Paper", "virtualBalance": 100000, "type": "paper"})");
    // The mask decides what is written, not the body. Only virtualBalance is named in it, so that
    // value goes from 100000 to 99500.5, the field called ignored is dropped although it was sent,
    // and name and type stay as seeded.
    const FirestoreResponse merged = call(QStringLiteral("PATCH"), "documents/users/u1/portfolios/p1",
        R"({"fields": {"virtualBalance": {"doubleValue": 99500.5}, "ignored": {"booleanValue": true}}})",
        Caller {QStringLiteral("u1")}, mustExist);
    ASSERT_EQ(merged.status, 200);
    EXPECT_EQ(merged.body.object().value(QLatin1String("fields")).toObject(),
        json(
            R"({"name": {"stringValue": "Paper"}, "virtualBalance": {"doubleValue": 99500.5}, "type": {"stringValue": "paper"}})"));

    // Without a mask the body replaces the whole document: virtualBalance and type are gone
    // because they were not sent again.
    const FirestoreResponse replaced = call(QStringLiteral("PATCH"), "documents/users/u1/portfolios/p1",
        R"({"fields": {"name": {"stringValue": "Only"}}})");
    EXPECT_EQ(
        replaced.body.object().value(QLatin1String("fields")).toObject(), json(R"({"name": {"stringValue": "Only"}})"));
}

TEST_F(FirestoreServiceTest, Delete_RemovesTheDocument)
{
    seed(QStringLiteral("users/u1/holdings/h1"), R"({"currentUnits": 5})");
    const FirestoreResponse deleted = call(QStringLiteral("DELETE"), "documents/users/u1/holdings/h1");
    EXPECT_EQ(deleted.status, 200);
    // A successful delete answers with an empty object, not with the document that was removed.
    EXPECT_EQ(deleted.body.object(), QJsonObject());
    EXPECT_EQ(call(QStringLiteral("GET"), "documents/users/u1/holdings/h1").status, 404);
    // Deleting an absent document is an error only because this precondition asks for it; the
    // commit tests delete documents that were never stored and still get 200.
    const Query mustExist {{QStringLiteral("currentDocument.exists"), QStringLiteral("true")}};
    EXPECT_EQ(
        call(QStringLiteral("DELETE"), "documents/users/u1/holdings/h1", {}, Caller {QStringLiteral("u1")}, mustExist)
            .status,
        404);
}

// The first write combines a create-only precondition, plain fields and a transform; the second
// deletes a document that was never stored. Both have to succeed and both have to show up in the
// answer.
TEST_F(FirestoreServiceTest, Commit_AnswersWriteResultsAndCommitTime)
{
    const QByteArray body = R"({"writes": [
        {"update": {"name": "projects/demo/databases/(default)/documents/users/u1/paper_settlements/s1",
                    "fields": {"status": {"stringValue": "pending"}}},
         "currentDocument": {"exists": false},
         "updateTransforms": [{"fieldPath": "tradeDate", "setToServerValue": "REQUEST_TIME"}]},
        {"delete": "projects/demo/databases/(default)/documents/users/u1/paper_settlements/old"}]})";
    const FirestoreResponse response = call(QStringLiteral("POST"), "documents:commit", body);
    ASSERT_EQ(response.status, 200);
    const QJsonObject result = response.body.object();
    EXPECT_EQ(result.value(QLatin1String("commitTime")).toString(), QStringLiteral("2025-01-05T04:00:00Z"));
    const QJsonArray writeResults = result.value(QLatin1String("writeResults")).toArray();
    // There is one result per write, in the order of the request, and the delete without a target
    // counts too. The assertion stops the test here if the size is wrong, since the lines below
    // index into the array.
    ASSERT_EQ(writeResults.size(), 2);
    // REQUEST_TIME is resolved by the service, and the value chosen is reported back. With the
    // clock standing still it equals both the updateTime of the write and the commitTime.
    EXPECT_EQ(writeResults[0].toObject().value(QLatin1String("transformResults")).toArray().first().toObject(),
        json(R"({"timestampValue": "2025-01-05T04:00:00Z"})"));
    EXPECT_EQ(writeResults[0].toObject().value(QLatin1String("updateTime")).toString(),
        QStringLiteral("2025-01-05T04:00:00Z"));
}

// The four writes are a delete of a stored document, a delete of an absent one, an update, and a
// delete of the document just updated, so each way a delete can occur is covered in one commit.
TEST_F(FirestoreServiceTest, Commit_ADeletesWriteResultHasNoUpdateTime)
{
    seed(QStringLiteral("users/u1/holdings/h1"), R"({"currentUnits": 5})");
    seed(QStringLiteral("users/u1/holdings/h2"), R"({"currentUnits": 7})");
    // Seeding happened at 04:00:00. Moving the clock on by one second lets the test tell the time
    // of the commit from the time the documents were created.
    m_clock.advance(std::chrono::seconds(1));
    const QString h1 = kRoot + QStringLiteral("/users/u1/holdings/h1");
    const QString h2 = kRoot + QStringLiteral("/users/u1/holdings/h2");
    // %3 stands in two places and both are filled with h2, which makes the last two writes address
    // the same document.
    const QByteArray body = QStringLiteral(R"({"writes": [
        {"delete": "%1"},
        {"delete": "%2/users/u1/holdings/never"},
        {"update": {"name": "%3", "fields": {"currentUnits": {"integerValue": "8"}}}},
        {"delete": "%3"}]})")
                                .arg(h1, kRoot, h2)
                                .toUtf8();
    const FirestoreResponse response = call(QStringLiteral("POST"), "documents:commit", body);
    ASSERT_EQ(response.status, 200) << response.body.toJson().constData();
    const QJsonObject result = response.body.object();
    EXPECT_EQ(result.value(QLatin1String("commitTime")).toString(), QStringLiteral("2025-01-05T04:00:01Z"));
    // The array is compared as text, so a delete must give exactly {} and not an updateTime that
    // is null or empty. The update of h2 keeps its updateTime even though a later write in the
    // same commit removes the document.
    EXPECT_EQ(QJsonDocument(result.value(QLatin1String("writeResults")).toArray()).toJson(QJsonDocument::Compact),
        QByteArray(R"([{},{},{"updateTime":"2025-01-05T04:00:01Z"},{}])"));
}

// Each row has one thing wrong: an empty path segment, a dot segment, an encoded slash inside an
// id, broken JSON, a body that is no object, an integer that does not parse, too many writes, a
// query body without a query, or a sum without a field. All of them are the client's error and
// share one answer.
TEST_F(FirestoreServiceTest, BadRequests_AnswerInvalidArgument)
{
    // Builds a commit of 501 deletes. Each of them would be acceptable alone, so the number of
    // writes is what gets the request refused.
    QString many = QStringLiteral(R"({"writes": [)");
    // The comma goes in front of each entry but the first. The first arg() call fills %1 and %2
    // together, which leaves %3 as the lowest marker for the index.
    for (int i = 0; i < 501; ++i)
        many += QStringLiteral(R"(%1{"delete": "%2/users/u1/d/d%3"})").arg(i ? "," : "", kRoot).arg(i);
    many += QStringLiteral("]}");
    const struct {
        const char *method;
        // What follows the database in the address, still percent-encoded. That matters for the
        // a%2Fb row, where the slash appears only after decoding and would otherwise split the id
        // in two.
        QByteArray rest;
        QByteArray body;
    } cases[] = {
        {"GET", "documents/users//notes/n1", {}},
        {"GET", "documents/users/u1/notes/..", {}},
        {"GET", "documents/users/u1/notes/a%2Fb", {}},
        {"POST", "documents/users/u1/notes", "{not json"},
        {"POST", "documents/users/u1/notes", "[1, 2]"},
        {"PATCH", "documents/users/u1", "{\"fields\": {\"x\": {\"integerValue\": \"x\"}}}"},
        {"POST", "documents:commit", "{\"writes\": "},
        {"POST", "documents:commit", many.toUtf8()},
        {"POST", "documents/users/u1:runQuery", "{}"},
        {"POST", "documents/users/u1:runAggregationQuery",
            R"({"structuredAggregationQuery": {"structuredQuery": {"from": [{"collectionId": "x"}]}, "aggregations": [{"sum": {}}]}})"},
    };
    for (const auto &c : cases) {
        const FirestoreResponse response = call(QString::fromLatin1(c.method), c.rest, c.body);
        EXPECT_EQ(response.status, 400) << c.method << " " << c.rest.constData();
        EXPECT_EQ(status(response), QStringLiteral("INVALID_ARGUMENT")) << c.method << " " << c.rest.constData();
    }
    // The id is checked as a parameter as well as in a path: a slash would turn one segment into
    // two and address a different level.
    const Query badId {{QStringLiteral("documentId"), QStringLiteral("a/b")}};
    EXPECT_EQ(
        call(QStringLiteral("POST"), "documents/users/u1/notes", "{}", Caller {QStringLiteral("u1")}, badId).status,
        400);
    EXPECT_EQ(call(QStringLiteral("GET"), "documents/users/u1/notes/a%2Fb").status, 400);
}

// Names that begin and end with "__" are the database's own, wherever a name arrives.
TEST_F(FirestoreServiceTest, ReservedNames_AreRefusedWhereverTheyArriveAndChangeNothing)
{
    // This document is the witness: several rows aim at it, and its fields are compared again
    // after the loop.
    seed(QStringLiteral("users/u1"), R"({"fullName": "Asha"})");
    const QString doc = kRoot + QStringLiteral("/users/u1");
    // Wraps a single write in a commit body. {doc} becomes the full name of users/u1 and {root}
    // the prefix in front of it, so rows can address either the seeded document or one with a
    // reserved id.
    const auto commit = [&](const char *write) {
        QString text = QString::fromUtf8(write);
        text.replace(QLatin1String("{doc}"), doc).replace(QLatin1String("{root}"), kRoot);
        return (QStringLiteral(R"({"writes": [)") + text + QStringLiteral("]}")).toUtf8();
    };
    // Passes a field path as the update mask. The rows using it send empty fields, so the reserved
    // name arrives through the mask alone, at the top level, as a nested segment, or in
    // backquotes.
    const auto mask = [](const char *path) {
        return Query {{QStringLiteral("updateMask.fieldPaths"), QString::fromUtf8(path)}};
    };
    // The rows take the same rule through each way in: path segments, documentId, field names at
    // the top, inside nested maps and inside arrays, masks, transform paths and operands, and full
    // names in commit and batchGet. Four underscores is the shortest reserved name, as the opening
    // and closing pairs may not overlap.
    const struct {
        // Labels the row in failure messages, since method and path are the same for many of them.
        const char *what;
        const char *method;
        QByteArray rest;
        QByteArray body;
        Query query;
    } cases[] = {
        {"read by id", "GET", "documents/users/u1/notes/__foo__", {}, {}},
        {"read under a reserved collection", "GET", "documents/users/u1/__notes__/n1", {}, {}},
        {"four underscores", "GET", "documents/users/u1/notes/____", {}, {}},
        {"patch by id", "PATCH", "documents/users/u1/notes/__foo__", R"({"fields": {"a": {"integerValue": "1"}}})", {}},
        {"delete by id", "DELETE", "documents/users/u1/notes/__foo__", {}, {}},
        {"create with documentId", "POST", "documents/users/u1/notes", "{}",
            {{QStringLiteral("documentId"), QStringLiteral("__foo__")}}},
        {"create with a reserved field", "POST", "documents/users/u1/notes",
            R"({"fields": {"__foo__": {"nullValue": null}}})", {}},
        {"patch a field", "PATCH", "documents/users/u1", R"({"fields": {"__foo__": {"integerValue": "1"}}})", {}},
        {"patch __name__ as a field", "PATCH", "documents/users/u1",
            R"({"fields": {"__name__": {"stringValue": "x"}}})", {}},
        {"patch a nested map key", "PATCH", "documents/users/u1",
            R"({"fields": {"a": {"mapValue": {"fields": {"b": {"mapValue": {"fields": {"__foo__": {"integerValue": "1"}}}}}}}}})",
            {}},
        {"patch a map inside an array", "PATCH", "documents/users/u1",
            R"({"fields": {"a": {"arrayValue": {"values": [{"integerValue": "1"}, {"mapValue": {"fields": {"__foo__": {"integerValue": "1"}}}}]}}}})",
            {}},
        {"mask", "PATCH", "documents/users/u1", R"({"fields": {}})", mask("__foo__")},
        {"mask, nested", "PATCH", "documents/users/u1", R"({"fields": {}})", mask("a.__foo__")},
        {"mask, quoted", "PATCH", "documents/users/u1", R"({"fields": {}})", mask("`__foo__`")},
        {"commit update by name", "POST", "documents:commit",
            commit(R"({"update": {"name": "{root}/users/u1/notes/__foo__", "fields": {}}})"), {}},
        {"commit update field", "POST", "documents:commit",
            commit(R"({"update": {"name": "{doc}", "fields": {"__foo__": {"booleanValue": true}}}})"), {}},
        {"commit update mask", "POST", "documents:commit",
            commit(R"({"update": {"name": "{doc}", "fields": {}}, "updateMask": {"fieldPaths": ["__foo__"]}})"), {}},
        {"commit update transform", "POST", "documents:commit",
            commit(
                R"({"update": {"name": "{doc}", "fields": {}}, "updateTransforms": [{"fieldPath": "__foo__", "setToServerValue": "REQUEST_TIME"}]})"),
            {}},
        {"commit transform path", "POST", "documents:commit",
            commit(
                R"({"transform": {"document": "{doc}", "fieldTransforms": [{"fieldPath": "a.__foo__", "increment": {"integerValue": "1"}}]}})"),
            {}},
        {"commit transform operand", "POST", "documents:commit",
            commit(
                R"({"transform": {"document": "{doc}", "fieldTransforms": [{"fieldPath": "a", "appendMissingElements": {"values": [{"mapValue": {"fields": {"__foo__": {"integerValue": "1"}}}}]}}]}})"),
            {}},
        {"commit delete by name", "POST", "documents:commit", commit(R"({"delete": "{root}/users/u1/notes/__foo__"})"),
            {}},
        {"batchGet by name", "POST", "documents:batchGet",
            QStringLiteral(R"({"documents": ["%1/users/u1/notes/__foo__"]})").arg(kRoot).toUtf8(), {}},
    };
    for (const auto &c : cases) {
        const FirestoreResponse response
            = call(QString::fromLatin1(c.method), c.rest, c.body, Caller {QStringLiteral("u1")}, c.query);
        EXPECT_EQ(response.status, 400) << c.what;
        EXPECT_EQ(status(response), QStringLiteral("INVALID_ARGUMENT")) << c.what;
        const QJsonObject error = response.body.object().value(QLatin1String("error")).toObject();
        EXPECT_EQ(error.value(QLatin1String("code")).toInt(), 400) << c.what;
        // A 400 could also come from some other mistake in a long body. Asking for the word
        // reserved ties the refusal to the name check.
        EXPECT_TRUE(error.value(QLatin1String("message")).toString().contains(QLatin1String("reserved"))) << c.what;
    }
    // The patches, masks and transforms above all aimed at this document, so finding just fullName
    // shows that none of them was applied, not even in part.
    EXPECT_EQ(call(QStringLiteral("GET"), "documents/users/u1").body.object().value(QLatin1String("fields")).toObject(),
        json(R"({"fullName": {"stringValue": "Asha"}})"));
    // The refused creates and updates aimed at notes. Listing the collection finds any document
    // stored there, whatever its id.
    const QByteArray notes = R"({"structuredQuery": {"from": [{"collectionId": "notes"}]}})";
    EXPECT_EQ(ids(call(QStringLiteral("POST"), "documents/users/u1:runQuery", notes)), QStringList());
}

// The counterpart of the test above, to keep the check from being too strict. A name needs both
// the opening and the closing pair: __x has just the first, x__ and x__y__ just the last, and __
// and ___ are too short to hold two separate pairs.
TEST_F(FirestoreServiceTest, NamesThatOnlyLookReserved_AreOrdinary)
{
    for (const char *name : {"_x_", "__x", "x__", "___", "__", "_", "a__b", "x__y__"}) {
        const QByteArray id(name);
        // One name is used in four places at once: as document id, as field, as key of the nested
        // map and as mask. The mask is in backquotes like one of the refused rows above, so the
        // quotes themselves cannot be what was refused there.
        const FirestoreResponse created = call(QStringLiteral("PATCH"), "documents/users/u1/notes/" + id,
            QStringLiteral(R"({"fields": {"%1": {"mapValue": {"fields": {"%1": {"integerValue": "1"}}}}}})")
                .arg(QLatin1String(name))
                .toUtf8(),
            Caller {QStringLiteral("u1")},
            {{QStringLiteral("updateMask.fieldPaths"), QStringLiteral("`%1`").arg(QLatin1String(name))}});
        // The documents made here are what the key query below works on, so the test stops if one
        // of them could not be written.
        ASSERT_EQ(created.status, 200) << name << ": " << created.body.toJson().constData();
        EXPECT_EQ(call(QStringLiteral("GET"), "documents/users/u1/notes/" + id).status, 200) << name;
    }
    // "__name__" in a query is the document's key, as ever.
    const QByteArray byKey = QStringLiteral(R"({"structuredQuery": {"from": [{"collectionId": "notes"}],
        "where": {"fieldFilter": {"field": {"fieldPath": "__name__"}, "op": "GREATER_THAN",
                  "value": {"referenceValue": "%1/users/u1/notes/_x_"}}},
        "orderBy": [{"field": {"fieldPath": "__name__"}, "direction": "DESCENDING"}]}})")
                                 .arg(kRoot)
                                 .toUtf8();
    const FirestoreResponse found = call(QStringLiteral("POST"), "documents/users/u1:runQuery", byKey);
    ASSERT_EQ(found.status, 200) << found.body.toJson().constData();
    // Keys compare by character code, and the underscore (0x5F) comes before the lower-case
    // letters. So _, __, ___ and __x sort below _x_, and a__b, x__ and x__y__ are left. As x__ is
    // the beginning of x__y__ it sorts before it, and the descending order turns that round.
    EXPECT_EQ(ids(found), (QStringList {QStringLiteral("x__y__"), QStringLiteral("x__"), QStringLiteral("a__b")}));
}

// The bodies are nearly all valid JSON with a wrong type in some place, such as a number where an
// object belongs. They have to end in an orderly error and not in a half-applied write.
TEST_F(FirestoreServiceTest, HostileBodies_AnswerErrorsAndChangeNothing)
{
    QString nested = QStringLiteral(R"({"unaryFilter": {"field": {"fieldPath": "a"}, "op": "IS_NULL"}})");
    // Each pass puts one more AND with a single child around the filter, giving 12 levels over the
    // unary filter. Each level is well formed, so the nesting itself is what gets refused.
    for (int i = 0; i < 12; ++i)
        nested = QStringLiteral(R"({"compositeFilter": {"op": "AND", "filters": [%1]}})").arg(nested);
    const QByteArray deepFilter
        = QStringLiteral(R"({"structuredQuery": {"from": [{"collectionId": "a"}], "where": %1}})").arg(nested).toUtf8();
    // One PATCH row has no wrong type: its body names users/u2 while the address says users/u1,
    // and the contradiction is refused instead of one of the two being picked.
    const struct {
        const char *method;
        QByteArray rest;
        QByteArray body;
    } cases[] = {
        {"POST", "documents:commit", "null"},
        {"POST", "documents:commit", R"({"writes": [null, 5, "x"]})"},
        {"POST", "documents:commit", R"({"writes": [{"update": 5}]})"},
        {"POST", "documents:commit", R"({"writes": [{"transform": {"document": 5, "fieldTransforms": {}}}]})"},
        {"PATCH", "documents/users/u1", R"({"fields": {"a": {"mapValue": {"fields": 5}}}})"},
        {"PATCH", "documents/users/u1", R"({"fields": []})"},
        {"PATCH", "documents/users/u1", R"({"name": "projects/demo/databases/(default)/documents/users/u2"})"},
        {"POST", "documents/users/u1:runQuery", R"({"structuredQuery": {"from": "x"}})"},
        {"POST", "documents/users/u1:runQuery", R"({"structuredQuery": {"from": [{"collectionId": "a/b"}]}})"},
        {"POST", "documents/users/u1:runQuery",
            R"({"structuredQuery": {"from": [{"collectionId": "a"}], "where": 7}})"},
        {"POST", "documents/users/u1:runQuery",
            R"({"structuredQuery": {"from": [{"collectionId": "a"}], "startAt": {"values": "x"}}})"},
        {"POST", "documents/users/u1:runQuery", deepFilter},
        {"POST", "documents/users/u1:runAggregationQuery", R"({"structuredAggregationQuery": []})"},
    };
    for (const auto &c : cases) {
        const FirestoreResponse response = call(QString::fromLatin1(c.method), c.rest, c.body);
        EXPECT_EQ(response.status, 400) << c.method << " " << c.rest.constData() << " " << c.body.constData();
        // Unlike the tests above, this asks only that the error carries some status name, not
        // which one.
        EXPECT_FALSE(status(response).isEmpty()) << c.body.constData();
    }
    // Nothing was seeded here, so a 404 means that none of the PATCH rows created the document on
    // the way to its error.
    EXPECT_EQ(call(QStringLiteral("GET"), "documents/users/u1").status, 404);
}

// Tells three callers apart: one whose token is bad, one who is signed out and one who is signed
// in as somebody else. The first gets 401, the other two get 403 where the rules refuse them.
TEST_F(FirestoreServiceTest, Authentication_BadTokenIsRefusedAndSignedOutReadsOnlyPublicData)
{
    seed(QStringLiteral("stocks/NABIL"), R"({"ltp": 512.5})");
    seed(QStringLiteral("users/u1"), R"({"fullName": "Asha"})");
    // Filled in by hand, because the bad token is a flag on the request and not a kind of caller.
    FirestoreRequest request;
    request.method = QStringLiteral("GET");
    request.project = QStringLiteral("demo");
    request.database = QStringLiteral("(default)");
    // The stock is public and a signed-out caller gets 200 for it further down. The 401 therefore
    // shows that a bad token is not simply treated as no token.
    request.rawRest = "documents/stocks/NABIL";
    request.badToken = true;
    const FirestoreResponse refused = m_service.handle(request);
    EXPECT_EQ(refused.status, 401);
    EXPECT_EQ(status(refused), QStringLiteral("UNAUTHENTICATED"));

    EXPECT_EQ(call(QStringLiteral("GET"), "documents/stocks/NABIL", {}, std::nullopt).status, 200);
    EXPECT_EQ(call(QStringLiteral("GET"), "documents/users/u1", {}, std::nullopt).status, 403);
    EXPECT_EQ(call(QStringLiteral("GET"), "documents/users/u1", {}, Caller {QStringLiteral("u2")}).status, 403);
    // Sent without a mask, so if it were applied this empty body would replace the stock and wipe
    // its fields. That makes the read at the end a real check that the price is still there.
    const FirestoreResponse write = call(QStringLiteral("PATCH"), "documents/stocks/NABIL", "{}", std::nullopt);
    EXPECT_EQ(write.status, 403);
    EXPECT_EQ(status(write), QStringLiteral("PERMISSION_DENIED"));
    EXPECT_EQ(
        call(QStringLiteral("GET"), "documents/stocks/NABIL").body.object().value(QLatin1String("fields")).toObject(),
        json(R"({"ltp": {"doubleValue": 512.5}})"));
}

// A commit is all or nothing with regard to permissions too. One write the caller may not make is
// enough to refuse the whole request.
TEST_F(FirestoreServiceTest, DeniedWriteInsideCommit_AppliesNothing)
{
    // The order matters: the permitted write comes first and the forbidden one second. A service
    // that applied writes while still checking would leave the first note behind.
    const QByteArray body = R"({"writes": [
        {"update": {"name": "projects/demo/databases/(default)/documents/users/u1/notes/n1", "fields": {}}},
        {"update": {"name": "projects/demo/databases/(default)/documents/users/u2/notes/n1", "fields": {}}}]})";
    EXPECT_EQ(call(QStringLiteral("POST"), "documents:commit", body).status, 403);
    // The note lies in the caller's own tree, so a 404 here can only mean that it was not written.
    EXPECT_EQ(call(QStringLiteral("GET"), "documents/users/u1/notes/n1").status, 404);
}

// A query that could return a document the caller may not read is refused as a whole; it is not
// cut down to the readable ones.
TEST_F(FirestoreServiceTest, Queries_AreRefusedWhenTheyWouldReturnUnreadableDocuments)
{
    seed(QStringLiteral("app_reviews/r1"), R"({"userId": "u1", "rating": 5})");
    seed(QStringLiteral("app_reviews/r2"), R"({"userId": "u2", "rating": 3})");
    const QByteArray all = R"({"structuredQuery": {"from": [{"collectionId": "app_reviews"}]}})";
    const QByteArray own = R"({"structuredQuery": {"from": [{"collectionId": "app_reviews"}],
        "where": {"fieldFilter": {"field": {"fieldPath": "userId"}, "op": "EQUAL", "value": {"stringValue": "u1"}}}}})";
    // r1 belongs to the caller, and still the answer is 403 and not a list holding r1 alone. With
    // the userId filter the same collection becomes readable, and an administrator needs no
    // filter.
    EXPECT_EQ(call(QStringLiteral("POST"), "documents:runQuery", all).status, 403);
    EXPECT_EQ(ids(call(QStringLiteral("POST"), "documents:runQuery", own)), QStringList({"r1"}));
    EXPECT_EQ(ids(call(QStringLiteral("POST"), "documents:runQuery", all, Caller {QStringLiteral("boss"), true})),
        QStringList({"r1", "r2"}));
    // No notes are stored in this test, so both refusals follow from the parent: another user's
    // tree for u1, and any user's tree for a signed-out caller.
    const QByteArray others = R"({"structuredQuery": {"from": [{"collectionId": "notes"}]}})";
    EXPECT_EQ(call(QStringLiteral("POST"), "documents/users/u2:runQuery", others).status, 403);
    EXPECT_EQ(call(QStringLiteral("POST"), "documents/users/u1:runQuery", others, std::nullopt).status, 403);
}

TEST_F(FirestoreServiceTest, Queries_AnswerTheSameWhateverOtherUsersHaveStored)
{
    // A query is judged by what it could return: the answers must not tell
    // whether another account holds matching documents.
    const auto where = [](const char *field, const char *value) {
        // The text starts with a comma so that it can be put straight after the from clause. A row
        // without a filter leaves the string empty and the JSON stays valid.
        return QStringLiteral(
            R"(, "where": {"fieldFilter": {"field": {"fieldPath": "%1"}, "op": "EQUAL", "value": {"stringValue": "%2"}}})")
            .arg(QLatin1String(field), QLatin1String(value));
    };
    // Two rows differ only in the label they ask for: theirs exists once the second user's items
    // are stored, nobody never does. If their answers differed, a caller could find out what
    // others have stored.
    const struct {
        const char *what;
        QByteArray parent;
        QString from;
        QString where;
        int status;
    } cases[] = {
        {"group, unfiltered", "documents", R"({"collectionId": "items", "allDescendants": true})", {}, 403},
        {"group, filter matching the other's", "documents", R"({"collectionId": "items", "allDescendants": true})",
            where("label", "theirs"), 403},
        {"group, filter matching nothing", "documents", R"({"collectionId": "items", "allDescendants": true})",
            where("label", "nobody"), 403},
        {"group, own tree", "documents/users/u1", R"({"collectionId": "items", "allDescendants": true})", {}, 200},
        {"own items", "documents/users/u1", R"({"collectionId": "items"})", {}, 200},
        {"reviews, unfiltered", "documents", R"({"collectionId": "app_reviews"})", {}, 403},
        {"reviews, by rating", "documents", R"({"collectionId": "app_reviews"})", where("rating", "good"), 403},
        {"reviews, own", "documents", R"({"collectionId": "app_reviews"})", where("userId", "u1"), 200},
        {"reviews, another's", "documents", R"({"collectionId": "app_reviews"})", where("userId", "u2"), 403},
    };
    // Runs the whole table once and returns the statuses in row order, so that the same queries
    // can be put before and after the other user's documents arrive.
    const auto answers = [&] {
        QList<int> statuses;
        for (const auto &c : cases) {
            const QByteArray body
                = QStringLiteral(R"({"structuredQuery": {"from": [%1]%2}})").arg(c.from, c.where).toUtf8();
            statuses.append(call(QStringLiteral("POST"), c.parent + ":runQuery", body).status);
        }
        return statuses;
    };
    seed(QStringLiteral("users/u1/items/mine"), R"({"label": "mine"})");
    seed(QStringLiteral("app_reviews/r1"), R"({"userId": "u1", "rating": "good"})");
    // Must be taken before the next two documents are seeded; otherwise both runs would see the
    // same data and the comparison would show nothing.
    const QList<int> alone = answers();
    seed(QStringLiteral("users/u2/items/theirs"), R"({"label": "theirs"})");
    seed(QStringLiteral("app_reviews/r2"), R"({"userId": "u2", "rating": "good"})");
    const QList<int> withOthers = answers();
    // Both runs are compared with the expected status and not just with each other, so an answer
    // that is wrong in the same way twice is caught as well.
    for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i) {
        EXPECT_EQ(alone[i], cases[i].status) << cases[i].what << ", only own documents";
        EXPECT_EQ(withOthers[i], cases[i].status) << cases[i].what << ", another user's documents too";
    }
}

TEST_F(FirestoreServiceTest, NegativeZero_IsTakenKeptAndOrderedAsZero)
{
    // The value is sent as the text -0, and the stored value has to come back as that same text
    // and not as a plain 0.
    const FirestoreResponse written
        = call(QStringLiteral("PATCH"), "documents/users/u1/marks/z", R"({"fields": {"x": {"doubleValue": "-0"}}})");
    ASSERT_EQ(written.status, 200) << written.body.toJson().toStdString();
    seed(QStringLiteral("users/u1/marks/neg"), R"({"x": -1})");
    seed(QStringLiteral("users/u1/marks/pos"), R"({"x": 0.5})");
    // An integer zero beside the negative double zero, so that the queries below have two equal
    // values of different types to order and match.
    seed(QStringLiteral("users/u1/marks/int"), R"({"x": 0})");
    const QJsonValue stored = call(QStringLiteral("GET"), "documents/users/u1/marks/z")
                                  .body.object()
                                  .value(QLatin1String("fields"))
                                  .toObject()
                                  .value(QLatin1String("x"));
    EXPECT_EQ(stored.toObject(), json(R"({"doubleValue": "-0"})"));
    // -0.0 == 0.0 holds for doubles, so an ordinary comparison would not notice a lost sign;
    // signbit does.
    EXPECT_TRUE(std::signbit(ValueCodec::doubleOf(stored.toObject())));
    // Puts the given clauses after the from clause and returns the ids in the order of the answer,
    // so a wrong order fails as well as a wrong selection.
    const auto query = [&](const char *clauses) {
        return ids(call(QStringLiteral("POST"), "documents/users/u1:runQuery",
            QStringLiteral(R"({"structuredQuery": {"from": [{"collectionId": "marks"}], %1}})")
                .arg(QLatin1String(clauses))
                .toUtf8()));
    };
    // Equal to 0: the name breaks the tie between the integer 0 and -0.0.
    EXPECT_EQ(query(R"("orderBy": [{"field": {"fieldPath": "x"}}])"), QStringList({"neg", "int", "z", "pos"}));
    // Numbers match by value across types: a filter for the double 0 finds the integer 0 and -0.0
    // alike.
    EXPECT_EQ(
        query(R"("where": {"fieldFilter": {"field": {"fieldPath": "x"}, "op": "EQUAL", "value": {"doubleValue": 0}}})"),
        QStringList({"int", "z"}));
    // The negative sign must not make -0.0 smaller than 0. Only -1 is below it, so z is left out.
    EXPECT_EQ(
        query(
            R"("where": {"fieldFilter": {"field": {"fieldPath": "x"}, "op": "LESS_THAN", "value": {"integerValue": "0"}}})"),
        QStringList({"neg"}));
}

TEST_F(FirestoreServiceTest, UnknownDatabaseOrMethod_AnswersNotFound)
{
    FirestoreRequest request;
    request.method = QStringLiteral("GET");
    request.project = QStringLiteral("demo");
    request.database = QStringLiteral("other");
    request.rawRest = "documents/stocks/NABIL";
    EXPECT_EQ(m_service.handle(request).status, 404);
    // A verb after the colon that the service does not answer gets 404, the same as an unknown
    // database.
    EXPECT_EQ(call(QStringLiteral("POST"), "documents:listen", "{}").status, 404);
    // commit is a known verb when it is posted; with GET the method is what does not fit, and the
    // answer is 404, not 405.
    EXPECT_EQ(call(QStringLiteral("GET"), "documents:commit").status, 404);
}

} // namespace
} // namespace tessaron::standin::test
