#include "firestorefixture.h"
#include "standin/firestore/writeapplier.h"
#include "standin/firestore/writeparser.h"

#include <atomic>
#include <cmath>
#include <limits>

#include <thread>
#include <vector>

namespace tessaron::standin::test {
namespace {

class DocumentStoreTest : public FirestoreFixture {
protected:
    CommitOutcome commit(const char *body)
    {
        QString error;
        const auto writes = WriteParser(kRoot).parseCommit(json(body), &error);
        EXPECT_TRUE(writes) << error.toStdString();
        return writes ? m_store.commit(*writes, kRoot) : CommitOutcome {};
    }

    QJsonObject fieldsOf(const QString &path)
    {
        QString error;
        const auto document = m_store.document(*ResourcePath::fromRelative(path, &error));
        return document ? document->fields : QJsonObject();
    }

    bool exists(const QString &path)
    {
        QString error;
        return m_store.document(*ResourcePath::fromRelative(path, &error)).has_value();
    }
};

TEST_F(DocumentStoreTest, Commit_OneFailingPrecondition_AppliesNothing)
{
    seed(QStringLiteral("users/u1/portfolios/p1"), R"({"virtualBalance": 1000})");
    const CommitOutcome outcome = commit(R"({"writes": [
        {"update": {"name": "projects/demo/databases/(default)/documents/users/u1/paper_settlements/s1",
                    "fields": {"status": {"stringValue": "pending"}}}},
        {"update": {"name": "projects/demo/databases/(default)/documents/users/u1/portfolios/p1",
                    "fields": {}}, "updateMask": {"fieldPaths": []},
         "updateTransforms": [{"fieldPath": "virtualBalance", "increment": {"integerValue": "-100"}}]},
        {"update": {"name": "projects/demo/databases/(default)/documents/users/u1/holdings/missing",
                    "fields": {"currentUnits": {"integerValue": "5"}}},
         "updateMask": {"fieldPaths": ["currentUnits"]}, "currentDocument": {"exists": true}}]})");
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->status(), QStringLiteral("NOT_FOUND"));
    EXPECT_FALSE(exists(QStringLiteral("users/u1/paper_settlements/s1")));
    EXPECT_EQ(
        fieldsOf(QStringLiteral("users/u1/portfolios/p1")), json(R"({"virtualBalance": {"integerValue": "1000"}})"));
}

TEST_F(DocumentStoreTest, Commit_AppliesMasksTransformsAndPreconditionsInOrder)
{
    seed(QStringLiteral("users/u1/holdings/h1"),
        R"({"currentUnits": 10, "wacc": 100.5, "meta": {"keep": "x", "drop": 1}, "a.b": 1, "note": "n"})");
    const CommitOutcome outcome = commit(R"({"writes": [
        {"update": {"name": "projects/demo/databases/(default)/documents/users/u1/holdings/h1",
                    "fields": {"meta": {"mapValue": {"fields": {"added": {"booleanValue": true}}}},
                               "a.b": {"integerValue": "2"}}},
         "updateMask": {"fieldPaths": ["meta.added", "meta.drop", "`a.b`", "note"]},
         "updateTransforms": [{"fieldPath": "currentUnits", "increment": {"integerValue": "5"}},
                              {"fieldPath": "wacc", "increment": {"integerValue": "1"}},
                              {"fieldPath": "updatedAt", "setToServerValue": "REQUEST_TIME"}],
         "currentDocument": {"exists": true}},
        {"update": {"name": "projects/demo/databases/(default)/documents/users/u1/holdings/h1", "fields": {}},
         "updateMask": {"fieldPaths": []},
         "updateTransforms": [{"fieldPath": "currentUnits", "increment": {"integerValue": "1"}}]}]})");
    ASSERT_FALSE(outcome.error) << outcome.error->message().toStdString();
    QJsonObject expected = ValueCodec::fieldsFromPlain(
        json(R"({"currentUnits": 16, "wacc": 101.5, "meta": {"keep": "x", "added": true}, "a.b": 2})"));
    expected.insert(QStringLiteral("updatedAt"), ValueCodec::timestamp(outcome.commitTime.toString()));
    EXPECT_EQ(text(fieldsOf(QStringLiteral("users/u1/holdings/h1"))), text(expected));
    ASSERT_EQ(outcome.results.size(), 2);
    EXPECT_EQ(outcome.results[0].transformResults[0].toObject(), ValueCodec::integer(15));
    EXPECT_EQ(outcome.results[1].transformResults[0].toObject(), ValueCodec::integer(16));
}

TEST_F(DocumentStoreTest, Increment_FollowsNumberRules)
{
    const struct {
        std::optional<QJsonObject> current;
        QJsonObject operand;
        QJsonObject expected;
    } cases[] = {
        {ValueCodec::integer(2), ValueCodec::integer(3), ValueCodec::integer(5)},
        {ValueCodec::integer(2), ValueCodec::real(0.5), ValueCodec::real(2.5)},
        {ValueCodec::real(1.25), ValueCodec::integer(1), ValueCodec::real(2.25)},
        {std::nullopt, ValueCodec::integer(7), ValueCodec::integer(7)},
        {ValueCodec::fromPlain(QStringLiteral("text")), ValueCodec::real(1.5), ValueCodec::real(1.5)},
        {ValueCodec::integer(std::numeric_limits<qint64>::max()), ValueCodec::integer(1),
            ValueCodec::integer(std::numeric_limits<qint64>::max())},
        {ValueCodec::integer(std::numeric_limits<qint64>::min()), ValueCodec::integer(-1),
            ValueCodec::integer(std::numeric_limits<qint64>::min())},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WriteApplier::increment(c.current, c.operand), c.expected)
            << c.expected.begin().value().toVariant().toString().toStdString();
}

TEST_F(DocumentStoreTest, ArrayAndExtremeTransforms_FollowTheDatabase)
{
    const struct {
        const char *stored; // plain JSON of the field "f", or null for none
        const char *transform;
        const char *expected; // plain JSON
        const char *reported; // typed
    } cases[] = {
        {R"([1, "a"])",
            R"("appendMissingElements": {"values": [{"doubleValue": 1.0}, {"stringValue": "b"}, {"stringValue": "b"}]})",
            R"([1, "a", "b"])", R"({"nullValue":null})"},
        {nullptr, R"("appendMissingElements": {"values": [{"integerValue": "3"}]})", "[3]", R"({"nullValue":null})"},
        {R"("text")", R"("appendMissingElements": {"values": [{"integerValue": "3"}]})", "[3]",
            R"({"nullValue":null})"},
        {R"([1, 2, 1, "x"])", R"("removeAllFromArray": {"values": [{"doubleValue": 1.0}, {"stringValue": "y"}]})",
            R"([2, "x"])", R"({"nullValue":null})"},
        {"5", R"("removeAllFromArray": {"values": [{"integerValue": "5"}]})", "[]", R"({"nullValue":null})"},
        {"3", R"("maximum": {"doubleValue": 4.5})", "4.5", R"({"doubleValue":4.5})"},
        {"3", R"("maximum": {"integerValue": "2"})", "3", R"({"integerValue":"3"})"},
        // Equal values keep the stored one, with its kind.
        {"3", R"("maximum": {"doubleValue": 3.0})", "3", R"({"integerValue":"3"})"},
        {"3", R"("minimum": {"doubleValue": 2.5})", "2.5", R"({"doubleValue":2.5})"},
        {"3", R"("minimum": {"integerValue": "7"})", "3", R"({"integerValue":"3"})"},
        {R"("text")", R"("minimum": {"integerValue": "7"})", "7", R"({"integerValue":"7"})"},
        {nullptr, R"("maximum": {"integerValue": "-1"})", "-1", R"({"integerValue":"-1"})"},
        {"3", R"("maximum": {"doubleValue": "NaN"})", R"("nan")", R"({"doubleValue":"NaN"})"},
    };
    int n = 0;
    for (const auto &c : cases) {
        const QString path = QStringLiteral("users/u1/arrays/d%1").arg(++n);
        if (c.stored)
            seed(path, QStringLiteral(R"({"f": %1})").arg(QLatin1String(c.stored)).toUtf8().constData());
        const CommitOutcome outcome
            = commit(QStringLiteral(R"({"writes": [{"update": {"name": "%1/%2", "fields": {}}, "updateMask": {},
                "updateTransforms": [{"fieldPath": "f", %3}]}]})")
                         .arg(kRoot, path, QLatin1String(c.transform))
                         .toUtf8()
                         .constData());
        ASSERT_FALSE(outcome.error) << c.transform << ": " << outcome.error->message().toStdString();
        QJsonObject expected = ValueCodec::fieldsFromPlain(
            json(QStringLiteral(R"({"f": %1})").arg(QLatin1String(c.expected)).toUtf8().constData()));
        if (QLatin1String(c.expected) == QLatin1String(R"("nan")"))
            expected = QJsonObject {{QStringLiteral("f"), ValueCodec::real(std::nan(""))}};
        EXPECT_EQ(text(fieldsOf(path)), text(expected)) << c.transform;
        ASSERT_EQ(outcome.results.size(), 1);
        EXPECT_EQ(text(outcome.results[0].transformResults[0].toObject()), text(json(c.reported))) << c.transform;
    }
}

TEST_F(DocumentStoreTest, Commit_CreateOfExistingDocument_FailsAlreadyExists)
{
    seed(QStringLiteral("feedback/f1"), R"({"title": "first"})");
    const CommitOutcome outcome = commit(R"({"writes": [
        {"update": {"name": "projects/demo/databases/(default)/documents/feedback/f1", "fields": {}},
         "currentDocument": {"exists": false}}]})");
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->status(), QStringLiteral("ALREADY_EXISTS"));
    EXPECT_EQ(outcome.error->httpStatus(), 409);
    EXPECT_EQ(fieldsOf(QStringLiteral("feedback/f1")), json(R"({"title": {"stringValue": "first"}})"));
}

TEST_F(DocumentStoreTest, UpdateTime_MovesOnlyWhenTheDocumentChanges)
{
    seed(QStringLiteral("stocks/NABIL"), R"({"ltp": 500})");
    QString error;
    const ResourcePath path = *ResourcePath::fromRelative(QStringLiteral("stocks/NABIL"), &error);
    const StoredDocument first = *m_store.document(path);
    m_clock.advance(std::chrono::seconds(5));
    seed(QStringLiteral("stocks/NABIL"), R"({"ltp": 500})");
    EXPECT_EQ(m_store.document(path)->updateTime, first.updateTime);
    seed(QStringLiteral("stocks/NABIL"), R"({"ltp": 501})");
    const StoredDocument changed = *m_store.document(path);
    EXPECT_GT(changed.updateTime, first.updateTime);
    EXPECT_EQ(changed.createTime, first.createTime);
    // A precondition on the old update time no longer holds.
    const QByteArray body
        = QStringLiteral(R"({"writes": [{"delete": "%1/stocks/NABIL", "currentDocument": {"updateTime": "%2"}}]})")
              .arg(kRoot, first.updateTime.toString())
              .toUtf8();
    EXPECT_EQ(commit(body.constData()).error->status(), QStringLiteral("FAILED_PRECONDITION"));
}

TEST_F(DocumentStoreTest, Commit_SurvivesReopeningTheFile)
{
    seed(QStringLiteral("users/u1/portfolios/p1"), R"({"name": "Main", "nested": {"n": [1, 2.5, null]}})");
    DocumentStore reopened(m_dir.filePath(QStringLiteral("firestore.sqlite")), m_clock);
    QString error;
    ASSERT_TRUE(reopened.open(&error));
    const auto document
        = reopened.document(*ResourcePath::fromRelative(QStringLiteral("users/u1/portfolios/p1"), &error));
    ASSERT_TRUE(document);
    EXPECT_EQ(
        document->fields, ValueCodec::fieldsFromPlain(json(R"({"name": "Main", "nested": {"n": [1, 2.5, null]}})")));
}

TEST_F(DocumentStoreTest, ConcurrentIncrementCommits_AllLand)
{
    seed(QStringLiteral("paper_leaderboard/u1"), R"({"totalTrades": 0})");
    QString error;
    const auto writes = WriteParser(kRoot).parseCommit(json(R"({"writes": [
        {"transform": {"document": "projects/demo/databases/(default)/documents/paper_leaderboard/u1",
                       "fieldTransforms": [{"fieldPath": "totalTrades", "increment": {"integerValue": "1"}}]}}]})"),
        &error);
    ASSERT_TRUE(writes);
    constexpr int threads = 8;
    constexpr int perThread = 25;
    std::vector<std::thread> workers;
    std::atomic<int> failures = 0;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < perThread; ++i) {
                if (m_store.commit(*writes, kRoot).error)
                    ++failures;
            }
        });
    }
    for (std::thread &worker : workers)
        worker.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(fieldsOf(QStringLiteral("paper_leaderboard/u1")), json(R"({"totalTrades": {"integerValue": "200"}})"));
}

TEST_F(DocumentStoreTest, Collection_DirectOrAllDescendants)
{
    seed(QStringLiteral("users/u1/transactions/t1"), R"({})");
    seed(QStringLiteral("users/u1/portfolios/p1/transactions/t2"), R"({})");
    seed(QStringLiteral("users/u10/transactions/t3"), R"({})");
    seed(QStringLiteral("transactions/t4"), R"({})");
    QString error;
    const ResourcePath user = *ResourcePath::fromRelative(QStringLiteral("users/u1"), &error);
    const auto paths = [](const QList<StoredDocument> &documents) {
        QStringList out;
        for (const StoredDocument &document : documents)
            out.append(document.path.toString());
        return out;
    };
    EXPECT_EQ(paths(m_store.collection(user, QStringLiteral("transactions"), false)),
        QStringList({"users/u1/transactions/t1"}));
    EXPECT_EQ(paths(m_store.collection(user, QStringLiteral("transactions"), true)),
        QStringList({"users/u1/portfolios/p1/transactions/t2", "users/u1/transactions/t1"}));
    EXPECT_EQ(paths(m_store.collection(ResourcePath(), QStringLiteral("transactions"), true)).size(), 4);
}

TEST_F(DocumentStoreTest, ParseCommit_RejectsBadWritesBeforeApplying)
{
    QString many = QStringLiteral(R"({"writes": [)");
    for (int i = 0; i < 501; ++i)
        many += QStringLiteral(R"(%1{"delete": "%2/a/d%3"})").arg(i ? "," : "", kRoot).arg(i);
    many += QStringLiteral("]}");
    const QByteArray manyText = many.toUtf8();
    const char *cases[] = {
        manyText.constData(),
        R"({"writes": {}})",
        R"({"writes": [{}]})",
        R"({"writes": [{"delete": "projects/demo/databases/(default)/documents/a"}]})",
        R"({"writes": [{"delete": "projects/other/databases/(default)/documents/a/b"}]})",
        R"({"writes": [{"delete": "projects/demo/databases/(default)/documents/a//b/c"}]})",
        R"({"writes": [{"update": {"name": "projects/demo/databases/(default)/documents/a/b", "fields": {"x": 1}}}]})",
        R"({"writes": [{"update": {"name": "projects/demo/databases/(default)/documents/a/b"}, "updateMask": {"fieldPaths": ["a..b"]}}]})",
        R"({"writes": [{"update": {"name": "projects/demo/databases/(default)/documents/a/b"},
            "updateTransforms": [{"fieldPath": "x", "increment": {"stringValue": "1"}}]}]})",
        R"({"writes": [{"update": {"name": "projects/demo/databases/(default)/documents/a/b"},
            "updateTransforms": [{"fieldPath": "x", "setToServerValue": "NOW"}]}]})",
        R"({"writes": [{"delete": "projects/demo/databases/(default)/documents/a/b", "currentDocument": {"exists": "yes"}}]})",
        R"({"writes": [{"update": {"name": "projects/demo/databases/(default)/documents/a/b"},
            "updateTransforms": [{"fieldPath": "x", "maximum": {"stringValue": "9"}}]}]})",
        R"({"writes": [{"update": {"name": "projects/demo/databases/(default)/documents/a/b"},
            "updateTransforms": [{"fieldPath": "x", "appendMissingElements": [{"integerValue": "1"}]}]}]})",
        R"({"writes": [{"update": {"name": "projects/demo/databases/(default)/documents/a/b"},
            "updateTransforms": [{"fieldPath": "x", "removeAllFromArray": {"values": [{"arrayValue": {}}]}}]}]})",
    };
    for (const char *c : cases) {
        QString error;
        EXPECT_FALSE(WriteParser(kRoot).parseCommit(json(c), &error)) << c;
    }
    QString error;
    many.replace(QStringLiteral(R"({"delete": "%1/a/d0"},)").arg(kRoot), QString());
    EXPECT_EQ(WriteParser(kRoot).parseCommit(json(many.toUtf8().constData()), &error)->size(), 500);
}

} // namespace
} // namespace tessaron::standin::test
