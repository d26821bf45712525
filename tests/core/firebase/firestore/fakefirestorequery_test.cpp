/*
 * Runs queries, writes, batches and listeners against FakeFirestore and checks that it follows the
 * database's rules for ordering, filtering, paging and atomic writes. The fixture loads the same
 * rows before each test, and most reads go from board() through a built query to get(), whose task
 * test::waitFor runs to its end. putDocument, document and removeDocument reach the stored data
 * directly, with no task to wait for. Server timestamps are checked against the fixture's fake
 * clock.
 */
#include "core/firebase/fieldvalue.h"
#include "core/firebase/firestoreexception.h"
#include "core/firebase/queryevaluator.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"

#include "../qtprinters.h"
#include "asynctesting.h"
#include "fakeclock.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Keeps the snapshot's order, so comparing the result checks the sequence as well as which
// documents matched.
QStringList ids(const QuerySnapshot &snapshot)
{
    QStringList result;
    for (const DocumentSnapshot &document : snapshot.documents())
        result.append(document.id());
    return result;
}

// Waits for the task and turns a FirebaseException into its code, or gives "none" when the task
// succeeds. The task's result is dropped, and other exception types pass through to the test.
template <typename T> QString errorCode(QCoro::Task<T> task)
{
    try {
        // A QCoro task can be moved but not copied, hence the move.
        test::waitFor(std::move(task));
    } catch (const FirebaseException &error) {
        return error.code();
    }
    return QStringLiteral("none");
}

// GoogleTest builds a new fixture for each test, so documents written by one test are not there in
// the next.
class FakeFirestoreQueryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Leaderboard rows; "ghost" lacks totalProfit, "zero" has no trades.
        db.putDocument(QStringLiteral("paper_leaderboard/a"),
            {{QStringLiteral("totalProfit"), 500.0}, {QStringLiteral("totalTrades"), 3},
                {QStringLiteral("tags"), QStringList {QStringLiteral("bank")}}});
        db.putDocument(QStringLiteral("paper_leaderboard/b"),
            {{QStringLiteral("totalProfit"), 1200}, {QStringLiteral("totalTrades"), 9},
                {QStringLiteral("tags"), QStringList {QStringLiteral("hydro")}}});
        db.putDocument(QStringLiteral("paper_leaderboard/c"),
            {{QStringLiteral("totalProfit"), -40.5}, {QStringLiteral("totalTrades"), 1}});
        // Ties with row "a", but as the int 500 where "a" holds the double 500.0, which gives the
        // tests both an equal pair and mixed number types.
        db.putDocument(QStringLiteral("paper_leaderboard/d"),
            {{QStringLiteral("totalProfit"), 500}, {QStringLiteral("totalTrades"), 2}});
        db.putDocument(QStringLiteral("paper_leaderboard/ghost"), {{QStringLiteral("totalTrades"), 4}});
        db.putDocument(QStringLiteral("paper_leaderboard/zero"),
            {{QStringLiteral("totalProfit"), 0}, {QStringLiteral("totalTrades"), 0}});
        // The highest profit of all sits in another collection, so a query that leaked across
        // collections would put it first in descending order.
        db.putDocument(QStringLiteral("other/x"), {{QStringLiteral("totalProfit"), 9999}});
    }

    CollectionReference board() { return db.collection(QStringLiteral("paper_leaderboard")); }

    // Must stay declared before db: members are constructed in declaration order and db takes the
    // clock in its constructor.
    test::FakeClock clock {QDateTime(QDate(2025, 3, 1), QTime(6, 30), Qt::UTC)};
    FakeFirestore db {clock};
};

} // namespace

TEST_F(FakeFirestoreQueryTest, OrderBy_LeavesOutDocumentsWithoutTheFieldAndBreaksTiesById)
{
    // The profits run 1200, 500, 500, 0, -40.5. The tie on 500 is broken by id in the direction of
    // the sort, so descending gives "d" before "a" and ascending the reverse.
    EXPECT_EQ(ids(test::waitFor(board().orderBy(QStringLiteral("totalProfit"), SortDirection::Descending).get())),
        (QStringList {"b", "d", "a", "zero", "c"}));
    EXPECT_EQ(
        ids(test::waitFor(board().orderBy(QStringLiteral("totalProfit")).limit(2).get())), (QStringList {"c", "zero"}));
    // Without an order every document of the collection, by id, and only that collection.
    EXPECT_EQ(test::waitFor(board().get()).size(), 6);
}

// In the last query two inequality fields order the answer, totalProfit before totalTrades. Rows
// "d" and "a" tie on 500, their trades 2 and 3 put "d" first, and "b" with 1200 follows.
TEST_F(FakeFirestoreQueryTest, Filters_FollowTheDatabasesRules)
{
    using Op = FilterOperator;
    struct Case {
        const char *label;
        QString field;
        Op op;
        QVariant value;
        QStringList expected;
    };
    // Expected ids are in alphabetical order because the loop sorts what it finds. "ghost" is
    // missing from the totalProfit cases, since it has no such field, yet "not in" on totalTrades
    // keeps it: its 4 is neither 0 nor 9.
    const Case cases[] = {
        {"equal compares int and double as numbers", "totalProfit", Op::Equal, 500, {"a", "d"}},
        {"not equal leaves out documents without the field", "totalProfit", Op::NotEqual, 500, {"b", "c", "zero"}},
        {"greater than", "totalTrades", Op::GreaterThan, 0, {"a", "b", "c", "d", "ghost"}},
        {"range never matches another type", "totalProfit", Op::LessThan, QStringLiteral("z"), {}},
        {"less or equal", "totalProfit", Op::LessThanOrEqual, 0, {"c", "zero"}},
        {"in", "totalTrades", Op::In, QVariantList {1, 9}, {"b", "c"}},
        {"not in", "totalTrades", Op::NotIn, QVariantList {0, 9}, {"a", "c", "d", "ghost"}},
        {"array contains", "tags", Op::ArrayContains, QStringLiteral("hydro"), {"b"}},
        {"array contains any", "tags", Op::ArrayContainsAny, QStringList {"bank", "hydro"}, {"a", "b"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const QStringList found = ids(test::waitFor(board().where(c.field, c.op, c.value).get()));
        // Filters can change the order of the answer: totalTrades above 0 comes back by trades as
        // c, d, a, ghost, b. Sorting leaves only membership to compare.
        QStringList sorted = found;
        sorted.sort();
        EXPECT_EQ(sorted, c.expected);
    }
    // Several filters all apply; inequality fields order the answer, by name.
    EXPECT_EQ(ids(test::waitFor(board()
                                    .where(QStringLiteral("totalTrades"), Op::GreaterThan, 0)
                                    .where(QStringLiteral("totalProfit"), Op::GreaterThanOrEqual, 0)
                                    .get())),
        (QStringList {"d", "a", "b"}));
}

TEST_F(FakeFirestoreQueryTest, StartAfter_PagesThroughEqualValuesWithoutLosingRows)
{
    // With two rows to a page the tie on 500 falls across a page break: b and d, then a and zero,
    // then c, then an empty page.
    const Query ordered = board().orderBy(QStringLiteral("totalProfit"), SortDirection::Descending).limit(2);
    QStringList seen;
    std::optional<DocumentSnapshot> last;
    // Four rounds are enough; the bound ends the loop even if a cursor fails to move forward.
    for (int page = 0; page < 5; ++page) {
        // The cursor is the whole document and not just its profit. Starting after the value 500
        // would skip "a" along with "d".
        const QuerySnapshot snapshot = test::waitFor((last ? ordered.startAfter(*last) : ordered).get());
        if (snapshot.isEmpty())
            break;
        seen += ids(snapshot);
        // Reached only for a page with rows, since last() must not be called on an empty list.
        last = snapshot.documents().last();
    }
    EXPECT_EQ(seen, (QStringList {"b", "d", "a", "zero", "c"}));
    // A cursor made of a value passes every row equal to it, so "zero" is left out along with "c",
    // which sorts before it.
    EXPECT_EQ(ids(test::waitFor(board().orderBy(QStringLiteral("totalProfit")).startAfter(QVariantList {0}).get())),
        (QStringList {"a", "d", "b"}));
}

TEST_F(FakeFirestoreQueryTest, Count_CountsWhatTheQueryMatches)
{
    EXPECT_EQ(test::waitFor(board().count().get()), 6);
    // Of the six rows only "zero" fails the filter. "ghost" counts here, as it does have
    // totalTrades.
    EXPECT_EQ(
        test::waitFor(board().where(QStringLiteral("totalTrades"), FilterOperator::GreaterThan, 0).count().get()), 5);
    EXPECT_EQ(test::waitFor(db.collection(QStringLiteral("nothing")).count().get()), 0);
}

TEST_F(FakeFirestoreQueryTest, Builder_RejectsQueriesTheDatabaseWouldRefuse)
{
    // The steps are plain calls with no task to wait for, so a bad query has to throw while it is
    // being built and not when it is sent.
    const auto code = [](const std::function<void()> &step) {
        try {
            step();
        } catch (const FirestoreException &error) {
            return error.code();
        }
        return QStringLiteral("none");
    };
    const QString invalid = QStringLiteral("invalid-argument");
    EXPECT_EQ(code([&] { board().where(QStringLiteral("a"), FilterOperator::In, QVariantList {}); }), invalid);
    EXPECT_EQ(code([&] { board().where(QStringLiteral("a"), FilterOperator::In, 3); }), invalid);
    EXPECT_EQ(code([&] { board().where(QStringLiteral("a..b"), FilterOperator::Equal, 3); }), invalid);
    EXPECT_EQ(code([&] { board().limit(0); }), invalid);
    // Without an orderBy there is no field that the cursor value could be matched to.
    EXPECT_EQ(code([&] { board().startAfter(QVariantList {1}); }), invalid);
    // Two path segments name a document; a collection path has an odd number of them.
    EXPECT_EQ(code([&] { db.collection(QStringLiteral("users/u1")); }), invalid);
    // A cursor document must hold the order field and belong to the collection.
    const DocumentSnapshot ghost(QStringLiteral("paper_leaderboard/ghost"), true, {{QStringLiteral("totalTrades"), 4}});
    EXPECT_EQ(code([&] { board().orderBy(QStringLiteral("totalProfit")).startAfter(ghost); }), invalid);
    // Holds the order field, so only its collection can be the reason for the refusal; "ghost"
    // above is the reverse case.
    const DocumentSnapshot stranger(QStringLiteral("other/x"), true, {{QStringLiteral("totalProfit"), 1}});
    EXPECT_EQ(code([&] { board().orderBy(QStringLiteral("totalProfit")).startAfter(stranger); }), invalid);
}

TEST_F(FakeFirestoreQueryTest, Writes_ApplyIncrementsTimestampsMergesAndUpdates)
{
    const DocumentReference wallet = db.doc(QStringLiteral("users/u1/portfolios/p1"));
    test::waitFor(wallet.set({{QStringLiteral("virtualBalance"), 1000000.0}, {QStringLiteral("trades"), 1},
        {QStringLiteral("meta"), QVariantMap {{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}}}}));
    // The balance becomes 1000000 - 2500.5 = 997499.5 and trades 1 + 2 = 3, while an increment on
    // an absent field counts from 0 and gives 4. The dotted name "meta.b" changes one key inside
    // the map and leaves "a" alone.
    test::waitFor(wallet.update({{QStringLiteral("virtualBalance"), FieldValue::increment(-2500.5)},
        {QStringLiteral("trades"), FieldValue::increment(2)}, {QStringLiteral("meta.b"), 3},
        {QStringLiteral("missing"), FieldValue::increment(4)}, {QStringLiteral("at"), FieldValue::serverTimestamp()}}));
    // With merge on, the nested map is merged too: "c" joins "a" and "b", and the fields not named
    // here stay.
    test::waitFor(wallet.set({{QStringLiteral("meta"), QVariantMap {{QStringLiteral("c"), 4}}}}, SetOptions {true}));
    const QVariantMap stored = *db.document(wallet.path());
    EXPECT_EQ(stored.value(QStringLiteral("virtualBalance")), QVariant(997499.5));
    EXPECT_EQ(stored.value(QStringLiteral("trades")), QVariant::fromValue(qint64(3)));
    EXPECT_EQ(stored.value(QStringLiteral("missing")), QVariant::fromValue(qint64(4)));
    EXPECT_EQ(stored.value(QStringLiteral("at")).value<Timestamp>(), Timestamp::fromDateTime(clock.now()));
    EXPECT_EQ(stored.value(QStringLiteral("meta")),
        QVariant(QVariantMap {
            {QStringLiteral("a"), qint64(1)}, {QStringLiteral("b"), qint64(3)}, {QStringLiteral("c"), qint64(4)}}));

    EXPECT_EQ(errorCode(db.doc(QStringLiteral("users/u1/portfolios/none")).update({{QStringLiteral("x"), 1}})),
        QStringLiteral("not-found"));
    // A failed update must not leave a new document behind, where set would have created one.
    EXPECT_FALSE(db.document(QStringLiteral("users/u1/portfolios/none")));
    const DocumentReference added
        = test::waitFor(db.collection(QStringLiteral("users/u1/transactions")).add({{QStringLiteral("units"), 10}}));
    EXPECT_EQ(added.id().size(), 20);
    EXPECT_TRUE(db.document(added.path()));
}

TEST_F(FakeFirestoreQueryTest, Batch_IsAllOrNothingAndHoldsAtMost500Writes)
{
    // The valid write comes first, so finding no "b1" after the failed commit shows that nothing
    // was applied before the error.
    WriteBatch batch = db.batch();
    batch.set(db.doc(QStringLiteral("my_brokers/b1")), {{QStringLiteral("order"), 0}});
    batch.update(db.doc(QStringLiteral("my_brokers/missing")), {{QStringLiteral("order"), 1}});
    EXPECT_EQ(errorCode(batch.commit()), QStringLiteral("not-found"));
    EXPECT_FALSE(db.document(QStringLiteral("my_brokers/b1")));
    // A batch can be committed once, even if that commit failed. The second call throws by itself,
    // without its task being waited for.
    EXPECT_THROW(batch.commit(), FirestoreException);

    WriteBatch full = db.batch();
    for (int i = 0; i < WriteBatch::MaxWrites; ++i)
        full.set(db.doc(QStringLiteral("education"), QStringLiteral("e%1").arg(i)), {{QStringLiteral("order"), i}});
    // The batch is exactly full here. One more write is refused when it is added, not at commit,
    // and the writes already held can still be committed.
    EXPECT_THROW(full.remove(db.doc(QStringLiteral("education/extra"))), FirestoreException);
    test::waitFor(full.commit());
    EXPECT_EQ(test::waitFor(db.collection(QStringLiteral("education")).count().get()), 500);
}

TEST_F(FakeFirestoreQueryTest, Listeners_GetTheFirstSnapshotLaterThenOnlyChanges)
{
    // Declared before the registrations so that they outlive them, as the callbacks hold these
    // lists by reference.
    QList<QuerySnapshot> snapshots;
    QList<DocumentSnapshot> documents;
    QStringList errors;
    ListenerRegistration query
        = board().orderBy(QStringLiteral("totalProfit")).limit(1).listen([&](const QuerySnapshot &s) {
              snapshots.append(s);
          });
    ListenerRegistration document = db.doc(QStringLiteral("paper_leaderboard/a"))
                                        .listen([&](const DocumentSnapshot &s) { documents.append(s); },
                                            [&](const FirebaseException &e) { errors.append(e.code()); });
    // listen() does not call back from inside itself; the first snapshot comes when the event loop
    // next runs.
    EXPECT_TRUE(snapshots.isEmpty());
    QCoreApplication::processEvents();
    ASSERT_EQ(snapshots.size(), 1);
    EXPECT_EQ(ids(snapshots.last()), QStringList {"c"});
    ASSERT_EQ(documents.size(), 1);

    // A change the query does not see gives it nothing; the document gets it.
    test::waitFor(db.doc(QStringLiteral("paper_leaderboard/a")).update({{QStringLiteral("totalTrades"), 5}}));
    EXPECT_EQ(snapshots.size(), 1);
    EXPECT_EQ(documents.size(), 2);
    // -100 sorts below the -40.5 of "c", so "e" takes the query's single place. Unlike the first
    // snapshot, this one is delivered before putDocument returns.
    db.putDocument(QStringLiteral("paper_leaderboard/e"), {{QStringLiteral("totalProfit"), -100}});
    EXPECT_EQ(ids(snapshots.last()), QStringList {"e"});

    // The query was registered without an error callback, so only the document's handler records
    // the code.
    db.failListeners(QStringLiteral("permission-denied"));
    EXPECT_EQ(errors, QStringList {"permission-denied"});
    query.remove();
    document = ListenerRegistration();
    EXPECT_EQ(db.listenerCount(), 0);
    // Removing "e" would put "c" back in first place, so a listener still attached would add a
    // third snapshot.
    db.removeDocument(QStringLiteral("paper_leaderboard/e"));
    EXPECT_EQ(snapshots.size(), 2);
}
