#include "asynctesting.h"
#include "fakeclock.h"
#include "standin/core/datadir.h"
#include "standin/core/server.h"
#include "standin/core/signingkey.h"
#include "standin/core/tokensigner.h"
#include "standin/core/tokenverifier.h"
#include "standin/firestore/firestoreroutes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaron::standin::test {
namespace {

constexpr auto kProject = "demo";
const QByteArray kDocuments = "/v1/projects/demo/databases/(default)/documents";

struct Reply {
    int status = 0;
    QJsonDocument body;
};

class FirestoreRoutesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(registerFirestoreRoutes(m_server, m_verifier, m_data));
        ASSERT_TRUE(m_server.listen());
    }

    QString token(const QString &uid, bool admin = false) const
    {
        IdTokenSubject subject;
        subject.uid = uid;
        subject.email = uid + QStringLiteral("@example.com");
        subject.authTime = m_clock.now().toSecsSinceEpoch();
        if (admin)
            subject.customClaims.insert(QStringLiteral("admin"), true);
        return m_signer.mintIdToken(subject);
    }

    QNetworkReply *start(
        const QByteArray &method, const QByteArray &path, const QByteArray &body, const QString &bearer)
    {
        QNetworkRequest request(QUrl(m_server.baseUrl().toString() + QString::fromLatin1(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        if (!bearer.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + bearer.toLatin1());
        return m_network.sendCustomRequest(request, method, body);
    }

    static Reply finish(QNetworkReply *reply)
    {
        tessaron::test::waitUntil([reply] { return reply->isFinished(); }, std::chrono::seconds(10));
        Reply result {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            QJsonDocument::fromJson(reply->readAll())};
        reply->deleteLater();
        return result;
    }

    Reply send(
        const QByteArray &method, const QByteArray &path, const QByteArray &body = {}, const QString &bearer = {})
    {
        return finish(start(method, path, body, bearer));
    }

    static QString status(const Reply &reply)
    {
        return reply.body.object().value(QLatin1String("error")).toObject().value(QLatin1String("status")).toString();
    }

    QTemporaryDir m_dir;
    tessaron::test::FakeClock m_clock;
    DataDir m_data {m_dir.path()};
    SigningKey m_key {QByteArray(32, 'k')};
    TokenSigner m_signer {m_key, QString::fromLatin1(kProject), m_clock};
    TokenVerifier m_verifier {m_key, QString::fromLatin1(kProject), m_clock};
    Server m_server {m_clock};
    QNetworkAccessManager m_network;
};

TEST_F(FirestoreRoutesTest, DocumentLifecycle_OverHttp)
{
    const QString alice = token(QStringLiteral("alice"));
    const Reply created = send("POST", kDocuments + "/users/alice/portfolios?documentId=p1",
        R"({"fields": {"name": {"stringValue": "Paper"}, "virtualBalance": {"integerValue": "100000"}}})", alice);
    ASSERT_EQ(created.status, 200);
    EXPECT_EQ(created.body.object().value(QLatin1String("name")).toString(),
        QStringLiteral("projects/demo/databases/(default)/documents/users/alice/portfolios/p1"));

    const Reply patched = send("PATCH",
        kDocuments + "/users/alice/portfolios/p1?updateMask.fieldPaths=virtualBalance&currentDocument.exists=true",
        R"({"fields": {"virtualBalance": {"doubleValue": 98000.25}}})", alice);
    ASSERT_EQ(patched.status, 200);
    const Reply missing = send(
        "PATCH", kDocuments + "/users/alice/portfolios/none?currentDocument.exists=true", R"({"fields": {}})", alice);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(status(missing), QStringLiteral("NOT_FOUND"));

    const Reply query = send("POST", kDocuments + "/users/alice:runQuery",
        R"({"structuredQuery": {"from": [{"collectionId": "portfolios"}],
            "orderBy": [{"field": {"fieldPath": "virtualBalance"}, "direction": "DESCENDING"}], "limit": 5}})",
        alice);
    ASSERT_EQ(query.status, 200);
    const QJsonArray rows = query.body.array();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]
                  .toObject()
                  .value(QLatin1String("document"))
                  .toObject()
                  .value(QLatin1String("fields"))
                  .toObject()
                  .value(QLatin1String("virtualBalance"))
                  .toObject()
                  .value(QLatin1String("doubleValue"))
                  .toDouble(),
        98000.25);

    EXPECT_EQ(send("DELETE", kDocuments + "/users/alice/portfolios/p1", {}, alice).status, 200);
    EXPECT_EQ(send("GET", kDocuments + "/users/alice/portfolios/p1", {}, alice).status, 404);
}

TEST_F(FirestoreRoutesTest, Tokens_BadOrExpiredAreRefused_SignedOutReadsPublicOnly)
{
    const QString alice = token(QStringLiteral("alice"));
    ASSERT_EQ(send("PATCH", kDocuments + "/paper_leaderboard/alice",
                  R"({"fields": {"totalProfit": {"integerValue": "5"}}})", alice)
                  .status,
        200);
    EXPECT_EQ(send("GET", kDocuments + "/paper_leaderboard/alice").status, 200);
    EXPECT_EQ(send("GET", kDocuments + "/users/alice").status, 403);

    const Reply forged
        = send("GET", kDocuments + "/paper_leaderboard/alice", {}, alice.left(alice.size() - 2) + QStringLiteral("xx"));
    EXPECT_EQ(forged.status, 401);
    EXPECT_EQ(status(forged), QStringLiteral("UNAUTHENTICATED"));
    m_clock.advance(std::chrono::hours(2));
    EXPECT_EQ(send("GET", kDocuments + "/paper_leaderboard/alice", {}, alice).status, 401);
}

TEST_F(FirestoreRoutesTest, BadInput_AnswersInvalidArgument)
{
    const QString alice = token(QStringLiteral("alice"));
    // (".." segments never get here: the client resolves them away.)
    for (const QByteArray &path : {kDocuments + "/users/alice/notes/a%2Fb", kDocuments + "/users/alice//n1"}) {
        const Reply reply = send("GET", path, {}, alice);
        EXPECT_EQ(reply.status, 400) << path.constData();
        EXPECT_EQ(status(reply), QStringLiteral("INVALID_ARGUMENT")) << path.constData();
    }
    EXPECT_EQ(send("POST", kDocuments + ":commit", "{\"writes\": [", alice).status, 400);
    EXPECT_EQ(send("POST", kDocuments + "/users/alice:runQuery", "\x01\x02", alice).status, 400);
}

TEST_F(FirestoreRoutesTest, ManyConcurrentIncrementCommits_AllLand)
{
    const QString alice = token(QStringLiteral("alice"));
    const QByteArray body
        = R"({"writes": [{"update": {"name": "projects/demo/databases/(default)/documents/users/alice/portfolios/p1", "fields": {}},
        "updateMask": {"fieldPaths": []},
        "updateTransforms": [{"fieldPath": "trades", "increment": {"integerValue": "1"}}]}]})";
    QList<QNetworkReply *> replies;
    for (int i = 0; i < 40; ++i)
        replies.append(start("POST", kDocuments + ":commit", body, alice));
    for (QNetworkReply *reply : replies)
        EXPECT_EQ(finish(reply).status, 200);
    const Reply document = send("GET", kDocuments + "/users/alice/portfolios/p1", {}, alice);
    EXPECT_EQ(document.body.object().value(QLatin1String("fields")).toObject(),
        QJsonObject(
            {{QStringLiteral("trades"), QJsonObject({{QStringLiteral("integerValue"), QStringLiteral("40")}})}}));
}

TEST_F(FirestoreRoutesTest, Submissions_AreCreatedOnlyUnderTheSendersOwnUid)
{
    const QString alice = token(QStringLiteral("alice"));
    const QString bob = token(QStringLiteral("bob"));
    const QByteArray forBob = R"({"fields": {"userId": {"stringValue": "bob"}, "message": {"stringValue": "x"}}})";
    const QByteArray anonymous = R"({"fields": {"message": {"stringValue": "x"}}})";
    for (const QByteArray &collection : {QByteArray("feedback"), QByteArray("app_reviews")}) {
        const QByteArray documents = kDocuments + '/' + collection;
        const Reply forged = send("POST", documents + "?documentId=forged", forBob, alice);
        EXPECT_EQ(forged.status, 403) << collection.constData();
        EXPECT_EQ(status(forged), QStringLiteral("PERMISSION_DENIED")) << collection.constData();
        EXPECT_EQ(send("GET", documents + "/forged", {}, bob).status, 403) << collection.constData();
        EXPECT_EQ(send("POST", documents + "?documentId=unsigned", anonymous, alice).status, 403);
        // The same through a commit, with the owner set by a mask on a document that does not exist yet.
        const QByteArray commit = R"({"writes": [{"update": {"name": "projects/demo/databases/(default)/documents/)"
            + collection + R"(/masked", "fields": {"userId": {"stringValue": "bob"}}},
            "updateMask": {"fieldPaths": ["userId"]}}]})";
        EXPECT_EQ(send("POST", kDocuments + ":commit", commit, alice).status, 403) << collection.constData();
        EXPECT_EQ(send("GET", documents + "/masked", {}, bob).status, 403) << collection.constData();

        ASSERT_EQ(send("POST", documents + "?documentId=own", forBob, bob).status, 200) << collection.constData();
        EXPECT_EQ(send("GET", documents + "/own", {}, bob).status, 200) << collection.constData();
        EXPECT_EQ(send("GET", documents + "/own", {}, alice).status, 403) << collection.constData();
    }
}

TEST_F(FirestoreRoutesTest, AnotherProject_IsRefusedAndReachesNothing)
{
    const QString alice = token(QStringLiteral("alice"));
    const QByteArray board = "/paper_leaderboard/alice";
    ASSERT_EQ(
        send("PATCH", kDocuments + board, R"({"fields": {"totalProfit": {"integerValue": "5"}}})", alice).status, 200);
    const QByteArray other = "/v1/projects/other-project/databases/(default)/documents";
    const QByteArray otherName = "projects/other-project/databases/(default)/documents/paper_leaderboard/alice";
    const struct {
        const char *name;
        QByteArray method;
        QByteArray path;
        QByteArray body;
    } cases[] = {
        {"read", "GET", other + board, {}},
        {"signed-out read", "GET", other + board, {}},
        {"write", "PATCH", other + board, R"({"fields": {"totalProfit": {"integerValue": "9"}}})"},
        {"delete", "DELETE", other + board, {}},
        {"commit", "POST", other + ":commit",
            R"({"writes": [{"update": {"name": ")" + otherName + R"(", "fields": {}}}]})"},
        {"query", "POST", other + ":runQuery",
            R"({"structuredQuery": {"from": [{"collectionId": "paper_leaderboard"}]}})"},
    };
    for (const auto &c : cases) {
        const Reply reply = send(c.method, c.path, c.body, qstrcmp(c.name, "signed-out read") == 0 ? QString() : alice);
        EXPECT_EQ(reply.status, 403) << c.name;
        EXPECT_EQ(status(reply), QStringLiteral("PERMISSION_DENIED")) << c.name;
    }
    // A commit to this project naming another project's document writes nothing either.
    EXPECT_EQ(send("POST", kDocuments + ":commit",
                  R"({"writes": [{"update": {"name": ")" + otherName + R"(", "fields": {}}}]})", alice)
                  .status,
        400);
    const Reply stored = send("GET", kDocuments + board, {}, alice);
    EXPECT_EQ(stored.body.object().value(QLatin1String("fields")).toObject(),
        QJsonObject(
            {{QStringLiteral("totalProfit"), QJsonObject({{QStringLiteral("integerValue"), QStringLiteral("5")}})}}));
}

TEST_F(FirestoreRoutesTest, DocumentsOverOneMebibyte_AreRefusedAndLeaveTheStoredOneAlone)
{
    const QString alice = token(QStringLiteral("alice"));
    const QByteArray note = kDocuments + "/users/alice/notes/n1";
    const auto withText = [](qsizetype length) {
        return R"({"fields": {"text": {"stringValue": ")" + QByteArray(length, 'x') + R"("}}})";
    };
    // Stored size: the name (users, alice, notes, n1: 21 bytes, plus 16), the field name (5), the text
    // (length + 1) and 32 for the document: 1,048,576 bytes at a text of 1,048,501.
    ASSERT_EQ(send("PATCH", note, withText(1048501), alice).status, 200);

    const Reply tooLarge = send("PATCH", note, withText(1048502), alice);
    EXPECT_EQ(tooLarge.status, 400);
    EXPECT_EQ(status(tooLarge), QStringLiteral("INVALID_ARGUMENT"));
    const QString message
        = tooLarge.body.object().value(QLatin1String("error")).toObject().value(QLatin1String("message")).toString();
    EXPECT_TRUE(message.contains(QLatin1String("1,048,577 bytes"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QLatin1String("1,048,576 bytes"))) << message.toStdString();

    // Growing a document past the limit field by field, in a commit, or by a large value of another kind.
    const QByteArray name = "projects/demo/databases/(default)/documents/users/alice/notes/n1";
    const QByteArray bytes = QByteArray(600 * 1024, 'b').toBase64();
    const struct {
        const char *kind;
        QByteArray method;
        QByteArray path;
        QByteArray body;
    } cases[] = {
        {"merged field", "PATCH", note + "?updateMask.fieldPaths=more",
            R"({"fields": {"more": {"stringValue": "y"}}})"},
        {"commit", "POST", kDocuments + ":commit",
            R"({"writes": [{"update": {"name": ")" + name + R"(", "fields": {"more": {"booleanValue": true}}},
                "updateMask": {"fieldPaths": ["more"]}}]})"},
        {"bytes in an array", "POST", kDocuments + "/users/alice/notes?documentId=n2",
            R"({"fields": {"a": {"arrayValue": {"values": [{"bytesValue": ")" + bytes + R"("}, {"bytesValue": ")"
                + bytes + R"("}]}}}})"},
    };
    for (const auto &c : cases) {
        const Reply reply = send(c.method, c.path, c.body, alice);
        EXPECT_EQ(reply.status, 400) << c.kind;
        EXPECT_EQ(status(reply), QStringLiteral("INVALID_ARGUMENT")) << c.kind;
    }
    const QJsonObject stored = send("GET", note, {}, alice).body.object().value(QLatin1String("fields")).toObject();
    EXPECT_EQ(stored.keys(), QStringList({"text"}));
    EXPECT_EQ(
        stored.value(QLatin1String("text")).toObject().value(QLatin1String("stringValue")).toString().size(), 1048501);
    EXPECT_EQ(send("GET", kDocuments + "/users/alice/notes/n2", {}, alice).status, 404);
}

TEST_F(FirestoreRoutesTest, BatchGet_AnswersFoundAndMissingDocumentsUnderTheRules)
{
    const QString alice = token(QStringLiteral("alice"));
    const QString bob = token(QStringLiteral("bob"));
    const QByteArray name = "projects/demo/databases/(default)/documents/users/";
    ASSERT_EQ(
        send("PATCH", kDocuments + "/users/alice/notes/n1",
            R"({"fields": {"a": {"integerValue": "1"}, "b": {"mapValue": {"fields": {"c": {"booleanValue": true}, "d": {"nullValue": null}}}}}})",
            alice)
            .status,
        200);
    ASSERT_EQ(send("PATCH", kDocuments + "/users/bob", R"({"fields": {}})", bob).status, 200);

    const Reply read = send("POST", kDocuments + ":batchGet",
        R"({"documents": [")" + name + R"(alice/notes/n1", ")" + name + R"(alice/notes/none"],
            "mask": {"fieldPaths": ["a", "b.c"]}})",
        alice);
    ASSERT_EQ(read.status, 200);
    const QJsonArray rows = read.body.array();
    ASSERT_EQ(rows.size(), 2);
    const QJsonObject found = rows[0].toObject().value(QLatin1String("found")).toObject();
    EXPECT_EQ(found.value(QLatin1String("name")).toString(), QString::fromLatin1(name + "alice/notes/n1"));
    EXPECT_EQ(QJsonDocument(found.value(QLatin1String("fields")).toObject()).toJson(QJsonDocument::Compact),
        QByteArray(R"({"a":{"integerValue":"1"},"b":{"mapValue":{"fields":{"c":{"booleanValue":true}}}}})"));
    EXPECT_FALSE(found.value(QLatin1String("updateTime")).toString().isEmpty());
    EXPECT_EQ(
        rows[1].toObject().value(QLatin1String("missing")).toString(), QString::fromLatin1(name + "alice/notes/none"));
    for (const QJsonValue &row : rows)
        EXPECT_FALSE(row.toObject().value(QLatin1String("readTime")).toString().isEmpty());

    // A document the caller may not read refuses the whole request; so does one it may not know is missing.
    const struct {
        const char *name;
        QByteArray body;
        QString bearer;
        int status;
        const char *statusText;
    } cases[] = {
        {"another's document", R"({"documents": [")" + name + R"(alice/notes/n1", ")" + name + R"(bob"]})", alice, 403,
            "PERMISSION_DENIED"},
        {"signed out", R"({"documents": [")" + name + R"(alice/notes/n1"]})", {}, 403, "PERMISSION_DENIED"},
        {"another's missing document", R"({"documents": [")" + name + R"(bob/notes/none"]})", alice, 403,
            "PERMISSION_DENIED"},
        {"another project", R"({"documents": ["projects/x/databases/(default)/documents/users/alice"]})", alice, 400,
            "INVALID_ARGUMENT"},
        {"a collection", R"({"documents": [")" + name + R"(alice/notes"]})", alice, 400, "INVALID_ARGUMENT"},
        {"not a list", R"({"documents": "users/alice"})", alice, 400, "INVALID_ARGUMENT"},
        {"in a transaction", R"({"documents": [")" + name + R"(alice"], "transaction": "dHg="})", alice, 501,
            "UNIMPLEMENTED"},
        {"starting a transaction", R"({"documents": [")" + name + R"(alice"], "newTransaction": {}})", alice, 501,
            "UNIMPLEMENTED"},
    };
    for (const auto &c : cases) {
        const Reply reply = send("POST", kDocuments + ":batchGet", c.body, c.bearer);
        EXPECT_EQ(reply.status, c.status) << c.name;
        EXPECT_EQ(status(reply), QLatin1String(c.statusText)) << c.name;
    }
}

TEST_F(FirestoreRoutesTest, OptimisticTransaction_CommitsOnlyWhileItsReadsStillHold)
{
    // As a client runs a transaction without a server id: reads by batchGet, then one commit that writes
    // with the read version as precondition and verifies what it only read.
    const QString alice = token(QStringLiteral("alice"));
    const QByteArray name = "projects/demo/databases/(default)/documents/users/alice/portfolios/";
    ASSERT_EQ(send("PATCH", kDocuments + "/users/alice/portfolios/p1",
                  R"({"fields": {"cash": {"integerValue": "100"}}})", alice)
                  .status,
        200);
    ASSERT_EQ(send("PATCH", kDocuments + "/users/alice/portfolios/p2", R"({"fields": {"cash": {"integerValue": "5"}}})",
                  alice)
                  .status,
        200);
    const auto readTimes = [&] {
        const Reply read = send(
            "POST", kDocuments + ":batchGet", R"({"documents": [")" + name + R"(p1", ")" + name + R"(p2"]})", alice);
        QList<QByteArray> times;
        for (const QJsonValue &row : read.body.array())
            times.append(row.toObject()
                             .value(QLatin1String("found"))
                             .toObject()
                             .value(QLatin1String("updateTime"))
                             .toString()
                             .toLatin1());
        return times;
    };
    const auto commit = [&](const QList<QByteArray> &times) {
        return send("POST", kDocuments + ":commit",
            R"({"writes": [{"update": {"name": ")" + name + R"(p1", "fields": {"cash": {"integerValue": "90"}}},
                "currentDocument": {"updateTime": ")"
                + times[0] + R"("}},
                {"verify": ")"
                + name + R"(p2", "currentDocument": {"updateTime": ")" + times[1] + R"("}}]})",
            alice);
    };
    const QList<QByteArray> first = readTimes();
    ASSERT_EQ(first.size(), 2);

    // Another writer changes the document only read: the commit fails and writes nothing.
    ASSERT_EQ(send("PATCH", kDocuments + "/users/alice/portfolios/p2", R"({"fields": {"cash": {"integerValue": "6"}}})",
                  alice)
                  .status,
        200);
    const Reply stale = commit(first);
    EXPECT_EQ(stale.status, 400);
    EXPECT_EQ(status(stale), QStringLiteral("FAILED_PRECONDITION"));
    EXPECT_EQ(readTimes()[0], first[0]);

    // Read again, commit again: it lands, and the verified document is left as it was.
    const QList<QByteArray> second = readTimes();
    const Reply committed = commit(second);
    ASSERT_EQ(committed.status, 200) << committed.body.toJson().toStdString();
    EXPECT_EQ(committed.body.object().value(QLatin1String("writeResults")).toArray().size(), 2);
    EXPECT_NE(readTimes()[0], second[0]);
    EXPECT_EQ(readTimes()[1], second[1]);

    // Only what the caller may read can be verified; verify takes no fields.
    const QByteArray othersName = "projects/demo/databases/(default)/documents/users/bob";
    EXPECT_EQ(send("POST", kDocuments + ":commit",
                  R"({"writes": [{"verify": ")" + othersName + R"(", "currentDocument": {"exists": false}}]})", alice)
                  .status,
        403);
    EXPECT_EQ(send("POST", kDocuments + ":commit",
                  R"({"writes": [{"verify": ")" + name + R"(p1", "updateMask": {"fieldPaths": ["cash"]}}]})", alice)
                  .status,
        400);

    // Transactions held by the server are not modelled: refused, never answered as if they were.
    for (const QByteArray &verb : {QByteArray(":beginTransaction"), QByteArray(":rollback")}) {
        const Reply refused = send("POST", kDocuments + verb, R"({"transaction": "dHg="})", alice);
        EXPECT_EQ(refused.status, 501) << verb.constData();
        EXPECT_EQ(status(refused), QStringLiteral("UNIMPLEMENTED")) << verb.constData();
    }
    const QByteArray query = R"("structuredQuery": {"from": [{"collectionId": "portfolios"}]})";
    const struct {
        const char *name;
        QByteArray path;
        QByteArray body;
    } bound[] = {
        {"commit", ":commit", R"({"writes": [], "transaction": "dHg="})"},
        {"query", "/users/alice:runQuery", "{" + query + R"(, "transaction": "dHg="})"},
        {"query at a past time", "/users/alice:runQuery", "{" + query + R"(, "readTime": "2020-01-01T00:00:00Z"})"},
        {"count", "/users/alice:runAggregationQuery",
            R"({"structuredAggregationQuery": {)" + query
                + R"(, "aggregations": [{"count": {}}]}, "newTransaction": {}})"},
    };
    for (const auto &c : bound) {
        const Reply refused = send("POST", kDocuments + c.path, c.body, alice);
        EXPECT_EQ(refused.status, 501) << c.name;
        EXPECT_EQ(status(refused), QStringLiteral("UNIMPLEMENTED")) << c.name;
    }
}

} // namespace
} // namespace tessaron::standin::test
