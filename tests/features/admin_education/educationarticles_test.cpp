/*
 * Tests the list of education articles against a database held in memory: reading, ordering,
 * dragging, saving, publishing and error texts. The fixture signs in a user and builds
 * EducationArticles on first use, so a test stores its articles first and then asks for the rows.
 * Writing actions are tasks that end in a map with "ok" and "message", and the tests then read the
 * documents themselves to see what was really stored. A drag renumbers the whole list in batches
 * of 500, and a wrapper around the database makes one of those batches fail.
 */
#include "features/admin_education/educationarticles.h"

#include "core/di/providercontainer.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/firestore.h"
#include "core/firebase/firestoreexception.h"
#include "core/firebase/testing/fakefirebaseauth.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"

#include "asynctesting.h"
#include "fakeclock.h"

#include <QCoreApplication>

#include <algorithm>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The stored database, except that its second commit fails.
class SecondCommitFails : public Firestore {
public:
    // Only a reference is kept, so the FakeFirestore must outlive this object.
    explicit SecondCommitFails(FakeFirestore &db) : m_db(db) { }
    // Counts the commits tried, the failed one included.
    int commits = 0;

    QCoro::Task<DocumentSnapshot> getDocument(QString path) override { return m_db.getDocument(path); }
    QCoro::Task<> setDocument(QString path, QVariantMap data, SetOptions options) override
    {
        return m_db.setDocument(path, data, options);
    }
    QCoro::Task<> updateDocument(QString path, QVariantMap fields) override
    {
        return m_db.updateDocument(path, fields);
    }
    QCoro::Task<> deleteDocument(QString path) override { return m_db.deleteDocument(path); }
    QCoro::Task<QuerySnapshot> runQuery(QueryDefinition query) override { return m_db.runQuery(query); }
    QCoro::Task<qint64> runCountQuery(QueryDefinition query) override { return m_db.runCountQuery(query); }
    // Counts first and then throws, so the second call writes nothing and the third and later ones
    // pass again. As this is a coroutine, the exception reaches the caller when it awaits the
    // task, as it would from a real failed commit.
    QCoro::Task<> commitWrites(QList<WriteOperation> writes) override
    {
        if (++commits == 2)
            throw FirestoreException(QStringLiteral("unavailable"), QStringLiteral("The service is unavailable"));
        co_await m_db.commitWrites(std::move(writes));
    }
    ListenerRegistration listenDocument(
        QString path, DocumentSnapshotCallback onSnapshot, ListenErrorCallback onError, ListenOptions options) override
    {
        return m_db.listenDocument(path, std::move(onSnapshot), std::move(onError), options);
    }
    // Listening goes to the same m_db that takes the writes, so a list built on this wrapper hears
    // of the batches that did get through.
    ListenerRegistration listenQuery(QueryDefinition query, QuerySnapshotCallback onSnapshot,
        ListenErrorCallback onError, ListenOptions options) override
    {
        return m_db.listenQuery(std::move(query), std::move(onSnapshot), std::move(onError), options);
    }

private:
    FakeFirestore &m_db;
};

// Shared setup for the article tests: a clock that moves only when told to, a database and a
// signed-in user. Each test gets a fresh set.
class EducationArticlesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The override has to be in place before an EducationArticles asks the container for its
        // FirebaseAuth.
        container.overrideWithValue<FirebaseAuth>(firebaseAuthProvider, auth);
        uid = auth->addUser(QStringLiteral("staff@example.com"), QStringLiteral("pass-123456")).uid;
        auth->signInAs(uid);
    }
    // Stores an article directly, past the code under test. The age is counted back from the fixed
    // clock, so a larger number means an older article; this decides between articles with equal
    // orders.
    void put(const QString &id, const QVariantMap &fields, int createdMinutesAgo)
    {
        QVariantMap data = fields;
        data.insert(
            "createdAt", QVariant::fromValue(Timestamp::fromDateTime(clock.now().addSecs(-60 * createdMinutesAgo))));
        db->putDocument("education/" + id, data);
    }
    // Builds the list at the first call, so articles put before it are part of the first read.
    // Every call waits until loading ends and lets pending events run, so the caller sees settled
    // rows.
    EducationArticles &articles()
    {
        if (!live)
            live = std::make_unique<EducationArticles>(*db, Lazy<FirebaseAuth>(container, firebaseAuthProvider));
        test::waitUntil([this] { return !live->loading(); });
        QCoreApplication::processEvents();
        return *live;
    }
    QStringList listedIds()
    {
        QStringList ids;
        for (const QVariant &row : articles().rows())
            ids << row.toMap().value("id").toString();
        return ids;
    }
    // A missing document or a missing order also reads as 0.
    qint64 storedOrder(const QString &id) const
    {
        return db->document("education/" + id).value_or(QVariantMap()).value("order").toLongLong();
    }

    // The order of these members matters. The clock comes before db and auth, which are built with
    // it, and live comes last so that it is destroyed before the database and the container it was
    // given.
    test::FakeClock clock {QDateTime(QDate(2026, 3, 5), QTime(6, 0), Qt::UTC)};
    std::shared_ptr<FakeFirestore> db = std::make_shared<FakeFirestore>(clock);
    std::shared_ptr<FakeFirebaseAuth> auth = std::make_shared<FakeFirebaseAuth>(clock);
    ProviderContainer container;
    QString uid;
    std::unique_ptr<EducationArticles> live;
};

} // namespace

TEST_F(EducationArticlesTest, ListsByOrderThenNewest_DraftsIncluded_WithReadingDefaults)
{
    put("older", {{"title", "Candles"}, {"content", "c"}, {"category", "Trading"}, {"order", 0}, {"isPublished", true}},
        30);
    put("newer", {{"content", "c"}, {"order", 0}}, 5);
    put("draft", {{"title", "Ratios"}, {"content", "c"}, {"category", "Odd one"}, {"order", 1}, {"isPublished", false}},
        60);

    // "newer" and "older" share order 0, so the one created 5 minutes ago comes before the one
    // from 30 minutes ago. "draft" has order 1 and comes last.
    EXPECT_EQ(listedIds(), (QStringList {"newer", "older", "draft"}));
    const QVariantMap bare = articles().rows().at(0).toMap();
    EXPECT_EQ(bare.value("title"), QStringLiteral("Untitled"));
    EXPECT_EQ(bare.value("category"), QStringLiteral("General"));
    EXPECT_TRUE(bare.value("isPublished").toBool()) << "no flag counts as published";
    const QVariantMap draft = articles().rows().at(2).toMap();
    EXPECT_FALSE(draft.value("isPublished").toBool());
    EXPECT_EQ(draft.value("category"), QStringLiteral("Odd one")) << "a stored category outside the list is kept";
}

TEST(DisplayOrderText, ReadsWholeNumbersOnly)
{
    // Commas pass only as separators of three digits: "12,345,678" is 12345678, while "12,5" and
    // "1,00" are refused rather than read as 125 or 100. An empty or blank text is 0, not an
    // error; nullopt marks a text that is no order.
    const struct {
        const char *text;
        std::optional<qint64> order;
    } cases[] = {
        {"", 0},
        {"   ", 0},
        {"7", 7},
        {" 12 ", 12},
        {"1,000", 1000},
        {"12,345,678", 12345678},
        {"12,5", std::nullopt},
        {"1,00", std::nullopt},
        {"3a", std::nullopt},
        {"-1", std::nullopt},
        {"2.5", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(displayOrderFromText(QString::fromLatin1(c.text)), c.order) << c.text;
}

TEST_F(EducationArticlesTest, DraggingTheFirstOfFourLast_RenumbersEveryArticleInItsNewPlace)
{
    // Gaps and a duplicate in the stored orders; a draft among them.
    put("a", {{"title", "A"}, {"content", "c"}, {"category", "Basics"}, {"order", 0}}, 40);
    // "b" and "c" both have order 4. "b" is 30 minutes old and "c" 40, so "b" comes first, which
    // the ASSERT on the starting order relies on.
    put("b", {{"title", "B"}, {"content", "c"}, {"category", "Basics"}, {"order", 4}}, 30);
    put("c", {{"title", "C"}, {"content", "c"}, {"category", "Basics"}, {"order", 4}, {"isPublished", false}}, 40);
    put("d", {{"title", "D"}, {"content", "c"}, {"category", "Basics"}, {"order", 9}}, 10);
    ASSERT_EQ(listedIds(), (QStringList {"a", "b", "c", "d"}));

    // The second number is the place the article has after the move. Taking "a" from 0 to 3 gives
    // b, c, d, a, and each article's new order is its index there, so the gap before 9 and the
    // double 4 disappear.
    const QVariantMap moved = test::waitFor(articles().moveTask(0, 3));
    EXPECT_TRUE(moved.value("ok").toBool()) << moved.value("message").toString().toStdString();
    EXPECT_EQ(storedOrder("b"), 0);
    EXPECT_EQ(storedOrder("c"), 1);
    EXPECT_EQ(storedOrder("d"), 2);
    EXPECT_EQ(storedOrder("a"), 3);
    // The rows may follow the stored orders a moment later, so the new sequence is waited for.
    EXPECT_TRUE(test::waitUntil([this] { return listedIds() == QStringList {"b", "c", "d", "a"}; }));
    // Four articles fit in one batch, hence one commit. The articles stored by put() do not show
    // up in writes(), or the check of the keys below would meet their titles.
    EXPECT_EQ(db->count(FakeFirestore::Operation::Commit), 1);
    for (const FakeFirestore::Write &write : db->writes())
        EXPECT_EQ(write.data.keys(), QStringList {"order"}) << "a drag changes only the order";

    // The same rule without a database, in both directions: the target is an index in the finished
    // list, so moving "b" from 1 to 2 puts it right after "c".
    EXPECT_EQ(movedArticle({"a", "b", "c", "d"}, 3, 0), (QStringList {"d", "a", "b", "c"}));
    EXPECT_EQ(movedArticle({"a", "b", "c", "d"}, 1, 2), (QStringList {"a", "c", "b", "d"}));
}

TEST_F(EducationArticlesTest, AReorderOfMoreThanOneBatch_WritesEveryArticle_AndAFailedBatchSaysSo)
{
    // 1201 articles make three batches of 500, 500 and 201, so the failing second commit has one
    // batch before it and one after it.
    const int total = 1201;
    QStringList ids;
    for (int i = 0; i < total; ++i) {
        ids << QStringLiteral("art%1").arg(i, 4, 10, QLatin1Char('0'));
        put(ids.last(), {{"title", "T"}, {"content", "c"}, {"category", "Basics"}, {"order", i}}, 1);
    }
    // The fixture's own list writes to db directly, so this test builds another one on the failing
    // wrapper. It must have all 1201 rows before the move, as the indexes refer to loaded rows.
    SecondCommitFails failing(*db);
    EducationArticles list(failing, Lazy<FirebaseAuth>(container, firebaseAuthProvider));
    ASSERT_TRUE(test::waitUntil([&] { return list.rows().size() == total; }));

    // Every article moves up by one: the first batch gives art0001 to art0500 the orders 0 to 499.
    // The second would have given art0600 the order 599, so finding 600 there shows that it was
    // not written.
    const QVariantMap failed = test::waitFor(list.moveTask(0, total - 1));
    EXPECT_FALSE(failed.value("ok").toBool());
    // The message counts the articles of finished batches only. 500 of 1201 also shows that the
    // work stopped at the failure and did not go on to the third batch.
    EXPECT_EQ(failed.value("message").toString().toStdString(),
        "Error: [cloud_firestore/unavailable] The service is unavailable (order saved for 500 of 1201 articles; move "
        "again to renumber all)");
    EXPECT_EQ(storedOrder(ids.at(1)), 0) << "the first batch stays written";
    EXPECT_EQ(storedOrder(ids.at(600)), 600) << "the failed batch changed nothing";

    // A repeat renumbers every article from 0 to 1200 again, in batches.
    const QVariantMap repeated = test::waitFor(list.moveTask(0, total - 1));
    EXPECT_TRUE(repeated.value("ok").toBool()) << repeated.value("message").toString().toStdString();
    // The first drag tried two commits and the repeat needs all three, so it renumbers everything
    // and does not resume where the first one stopped.
    EXPECT_EQ(failing.commits, 2 + 3);
    // After the failure art0000 and art0001 both had order 0 and the same creation time, so it is
    // left open which of them the repeat moved. The test only asks that the sorted orders are 0 to
    // 1200, each used once.
    QList<qint64> orders;
    for (const QString &path : db->paths())
        orders << db->document(path)->value("order").toLongLong();
    std::sort(orders.begin(), orders.end());
    // ASSERT stops at the first wrong order; EXPECT could report over a thousand lines for one
    // shift.
    for (int i = 0; i < total; ++i)
        ASSERT_EQ(orders.at(i), i);
}

TEST(ReorderBatches, SplitIntoAtMostFiveHundred)
{
    QStringList ids;
    for (int i = 0; i < 1001; ++i)
        ids << QString::number(i);
    // 1001 ids give 500, 500 and 1, in their old sequence: the second batch starts at "500" and
    // the last holds only "1000".
    const QList<QStringList> batches = inBatches(ids, EducationArticles::BatchSize);
    ASSERT_EQ(batches.size(), 3);
    EXPECT_EQ(batches.at(0).size(), 500);
    EXPECT_EQ(batches.at(1).first(), QStringLiteral("500"));
    EXPECT_EQ(batches.at(2), QStringList {"1000"});
    // No ids give no batch at all, not one empty batch.
    EXPECT_TRUE(inBatches({}, 500).isEmpty());
}

TEST_F(EducationArticlesTest, SavingANewArticle_StoresTheFormWithItsAuthor_AndAnEditKeepsTheCreation)
{
    // The order arrives as typed text, and "1,200" must be stored as the number 1200.
    const QVariantMap form {{"title", "Reading candles"}, {"content", "Body"}, {"category", "Technical Analysis"},
        {"imageUrl", "https://example.com/c.png"}, {"order", "1,200"}, {"isPublished", false}};
    // An empty id creates an article; the edit further down passes the id of the stored one.
    const QVariantMap created = test::waitFor(articles().saveTask(form, QString()));
    EXPECT_EQ(created.value("message"), QStringLiteral("Article created successfully"));
    ASSERT_EQ(db->paths().size(), 1);
    const QString path = db->paths().first();
    QVariantMap stored = *db->document(path);
    EXPECT_EQ(stored.value("order").toLongLong(), 1200);
    EXPECT_EQ(stored.value("createdBy"), uid);
    EXPECT_FALSE(stored.value("isPublished").toBool());
    EXPECT_TRUE(stored.value("createdAt").canConvert<Timestamp>());
    const QVariant createdAt = stored.value("createdAt");

    QVariantMap edit = form;
    edit.insert("title", "  ");
    edit.insert("order", "");
    // Without this step a createdAt written anew by the edit would carry the same time, and the
    // comparison below could not tell the difference.
    clock.advance(std::chrono::minutes(3));
    // Cuts the collection off the path, so "education/x" gives the id "x".
    const QVariantMap updated = test::waitFor(articles().saveTask(edit, path.section('/', 1)));
    EXPECT_EQ(updated.value("message"), QStringLiteral("Article updated successfully"));
    stored = *db->document(path);
    EXPECT_EQ(stored.value("title"), QStringLiteral("  ")) << "a text of spaces counts as filled, stored as typed";
    EXPECT_EQ(stored.value("order").toLongLong(), 0) << "an empty order is 0";
    EXPECT_EQ(stored.value("createdAt"), createdAt);
    EXPECT_FALSE(articles().saving());
}

TEST_F(EducationArticlesTest, BadInput_GetsAClearMessage_AndWritesNothing)
{
    const struct {
        const char *field;
        const char *text;
        const char *message;
    } cases[] = {
        {"title", "", "Please fill all required fields"},
        {"content", "", "Please fill all required fields"},
        {"category", "", "Please fill all required fields"},
        {"order", "12,5", "Display Order must be a whole number"},
        {"order", "abc", "Display Order must be a whole number"},
        {"imageUrl", "ftp://example.com/a.png", "Image URL must begin with http:// or https://"},
        {"imageUrl", "javascript:alert(1)", "Image URL must begin with http:// or https://"},
        {"imageUrl", "example.com/a.png", "Image URL must begin with http:// or https://"},
    };
    for (const auto &c : cases) {
        // Each case starts from a form that would be accepted and spoils one field, so the message
        // can only come from that field. The image address may be empty, but if there is one it
        // needs http or https.
        QVariantMap form {{"title", "T"}, {"content", "C"}, {"category", "Basics"}, {"imageUrl", ""}, {"order", "0"},
            {"isPublished", true}};
        form.insert(c.field, QString::fromLatin1(c.text));
        const QVariantMap result = test::waitFor(articles().saveTask(form, QString()));
        EXPECT_FALSE(result.value("ok").toBool()) << c.field << " " << c.text;
        EXPECT_EQ(result.value("message").toString(), QString::fromLatin1(c.message)) << c.text;
    }
    // Checked once after the loop, so it covers all the refused forms together.
    EXPECT_TRUE(db->writes().isEmpty());
}

TEST_F(EducationArticlesTest, FailedWrites_ReportTheStoresText)
{
    put("a", {{"title", "A"}, {"content", "c"}, {"category", "Basics"}, {"order", 0}}, 4);
    put("b", {{"title", "B"}, {"content", "c"}, {"category", "Basics"}, {"order", 1}}, 4);
    // Loads the list while the store still works; the failures set below then meet the writes and
    // not the first read.
    ASSERT_EQ(listedIds().size(), 2);
    const QVariantMap form {{"title", "T"}, {"content", "C"}, {"category", "Basics"}, {"order", "0"}};

    db->setFailAll("permission-denied");
    // The tasks run one after the other, in the sequence written, as each waitFor ends before the
    // next starts. All four must give the store's code and text in the same form.
    const QVariantMap results[]
        = {test::waitFor(articles().setPublishedTask("a", false)), test::waitFor(articles().removeTask("a")),
            test::waitFor(articles().moveTask(0, 1)), test::waitFor(articles().saveTask(form, "a"))};
    // Clears the failure, so the writes after the loop go through.
    db->setFailAll(QString());
    for (const QVariantMap &result : results) {
        EXPECT_FALSE(result.value("ok").toBool());
        EXPECT_EQ(result.value("message").toString().toStdString(),
            "Error: [cloud_firestore/permission-denied] Injected failure");
    }
    // The failed drag would have given "a" the order 1.
    EXPECT_EQ(storedOrder("a"), 0);
    // The article was stored without the flag, so a null value shows that the failed change did
    // not write one.
    EXPECT_TRUE(db->document("education/a")->value("isPublished").isNull());
    EXPECT_FALSE(articles().saving());

    // The same call as before now succeeds: a failure leaves nothing behind that blocks the next
    // try.
    const QVariantMap published = test::waitFor(articles().setPublishedTask("a", false));
    EXPECT_TRUE(published.value("ok").toBool());
    EXPECT_FALSE(db->document("education/a")->value("isPublished").toBool());
    EXPECT_TRUE(db->document("education/a")->value("updatedAt").canConvert<Timestamp>());
}

TEST_F(EducationArticlesTest, AFailedRead_ShowsItsError_UntilARetryReadsAgain)
{
    put("a", {{"title", "A"}, {"content", "c"}, {"category", "Basics"}, {"order", 0}}, 4);
    // The list must be listening before failListeners is called, so the rows are read first.
    ASSERT_EQ(listedIds().size(), 1);
    db->failListeners("unavailable", "Offline");
    QCoreApplication::processEvents();
    EXPECT_EQ(articles().error(), QStringLiteral("Offline"));

    articles().retry();
    // Both conditions are needed: loading has to end and the old error has to be gone. The test
    // looks at live directly, so it sees the state without the waiting that articles() adds.
    EXPECT_TRUE(test::waitUntil([this] { return !live->loading() && live->error().isEmpty(); }));
    EXPECT_EQ(listedIds(), QStringList {"a"});
}
