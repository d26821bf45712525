/*
 * Checks how stored values are read as times, then how the Firestore fake treats paths, writes,
 * failures, held calls and batch preconditions. The tests write through document references and
 * batches as a client does, and look at the stored data directly with document(). Failures and
 * delays are set on the fake before the call they are meant for. Server timestamps come from the
 * fixture's clock, which stays at one moment, so they can be compared exactly.
 */
#include "core/firebase/fieldvalue.h"
#include "core/firebase/firebaseexception.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "qtprinters.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

class FakeFirestoreTest : public ::testing::Test {
protected:
    // Takes only tasks without a result, such as writes and commits; reads are awaited directly.
    // An empty string means success, so comparing with QString() asserts that the call went
    // through.
    QString errorCode(QCoro::Task<> task)
    {
        try {
            test::waitFor(std::move(task));
        } catch (const FirebaseException &error) {
            return error.code();
        }
        return QString();
    }

    // Declared before db, which is built from it. A fixed start makes the server timestamps
    // predictable.
    test::FakeClock clock {QDateTime(QDate(2025, 3, 1), QTime(6, 30), Qt::UTC)};
    FakeFirestore db {clock};
};

} // namespace

TEST(TimestampConversion, ReadsTimesInEveryStoredForm)
{
    // The 250 ms are there so that a conversion that drops the fraction fails.
    const QDateTime utc(QDate(2025, 3, 1), QTime(6, 30, 0, 250), Qt::UTC);
    struct Case {
        const char *label;
        QVariant value;
        std::optional<QDateTime> expected;
    };
    // Nepal is 5:45 ahead of UTC, so 12:15 there is 06:30 UTC, with the offset written out or not.
    // The number is the same moment in epoch seconds, yet it gives no time: bare numbers are not
    // taken for times.
    const Case cases[] = {
        {"date-time", QVariant(utc), utc},
        {"timestamp", QVariant::fromValue(Timestamp::fromDateTime(utc)), utc},
        {"ISO text with Z", QVariant(QStringLiteral("2025-03-01T06:30:00.250Z")), utc},
        {"ISO text with offset", QVariant(QStringLiteral("2025-03-01T12:15:00.250+05:45")), utc},
        {"ISO text without offset is Nepal time", QVariant(QStringLiteral("2025-03-01T12:15:00.250")), utc},
        {"unreadable text", QVariant(QStringLiteral("yesterday")), std::nullopt},
        {"number", QVariant(1740810600), std::nullopt},
        {"null", QVariant(), std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const auto result = timestampToDateTime(c.value);
        // ASSERT ends the whole test, not just this row, when only one side has a value. Past it,
        // the if skips the rows where both are empty.
        ASSERT_EQ(result.has_value(), c.expected.has_value());
        if (result) {
            EXPECT_EQ(result->toMSecsSinceEpoch(), c.expected->toMSecsSinceEpoch());
        }
    }
    // Rounds down, not towards zero: -1 ms is second -1 plus 999,000,000 ns, so the nanoseconds
    // are never negative.
    EXPECT_EQ(Timestamp::fromMillisecondsSinceEpoch(-1), Timestamp(-1, 999'000'000));
}

TEST_F(FakeFirestoreTest, DocumentPaths_RejectWhatIsNotOneDocument)
{
    EXPECT_NO_THROW(db.doc(QStringLiteral("app_config/settings")));
    EXPECT_EQ(db.doc(QStringLiteral("users"), QStringLiteral("u1")).path(), QStringLiteral("users/u1"));
    // A document path needs an even number of segments, none of them empty. "app_config" has one
    // and "a/b/c" three; "a//b/c" splits into four, but one is empty.
    for (const char *path : {"app_config", "app_config/", "/app_config/settings", "a//b/c", "a/b/c"})
        EXPECT_THROW(db.doc(QString::fromLatin1(path)), FirebaseException) << path;
    // An id must be a single segment. With a slash, "u1/devices/d1" would name a document further
    // down instead of one in users.
    for (const char *id : {"", "u1/devices/d1", "..", "."})
        EXPECT_THROW(db.doc(QStringLiteral("users"), QString::fromLatin1(id)), FirebaseException) << id;
}

TEST_F(FakeFirestoreTest, Writes_StoreValuesAsTheDatabaseReturnsThem)
{
    const auto ref = db.doc(QStringLiteral("users/u1"));
    test::waitFor(ref.set(
        {{QStringLiteral("count"), 3}, {QStringLiteral("when"), QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC)},
            {QStringLiteral("updatedAt"), FieldValue::serverTimestamp()},
            {QStringLiteral("nested"), QVariantMap {{QStringLiteral("at"), FieldValue::serverTimestamp()}}}}));

    const DocumentSnapshot snapshot = test::waitFor(ref.get());
    ASSERT_TRUE(snapshot.exists());
    EXPECT_EQ(snapshot.id(), QStringLiteral("u1"));
    // An int goes in and a 64-bit integer comes out, so code that checks the exact type must
    // expect LongLong.
    EXPECT_EQ(snapshot.value(QStringLiteral("count")).metaType().id(), QMetaType::LongLong);
    // The placeholder becomes the clock's time when written, at the top level and inside a nested
    // map alike.
    const Timestamp server = Timestamp::fromDateTime(clock.now());
    EXPECT_EQ(snapshot.value(QStringLiteral("updatedAt")).value<Timestamp>(), server);
    EXPECT_EQ(snapshot.value(QStringLiteral("nested")).toMap().value(QStringLiteral("at")).value<Timestamp>(), server);
    // Dates are stored as Timestamp, whatever type they were written with, and have to be read
    // back as one.
    EXPECT_EQ(snapshot.value(QStringLiteral("when")).value<Timestamp>().toDateTime(),
        QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC));

    // A time zone has no stored form. A plain set would replace the document, so the count that
    // survives shows that the values are checked before anything is written.
    EXPECT_EQ(errorCode(ref.set({{QStringLiteral("bad"), QVariant::fromValue(QTimeZone::utc())}})),
        QStringLiteral("invalid-argument"));
    EXPECT_EQ(db.document(QStringLiteral("users/u1"))->value(QStringLiteral("count")).toInt(), 3) << "nothing lost";
}

TEST_F(FakeFirestoreTest, SetMergeAndUpdate_KeepFieldsTheyDoNotName)
{
    db.putDocument(QStringLiteral("app_config/settings"),
        {{QStringLiteral("appName"), QStringLiteral("Old")}, {QStringLiteral("extra"), QStringLiteral("keep")},
            {QStringLiteral("links"), QVariantMap {{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}}}});
    const auto ref = db.doc(QStringLiteral("app_config/settings"));

    // Merging reaches into nested maps: links {a: 1, b: 2} merged with {b: 3} becomes {a: 1, b:
    // 3}, not {b: 3}.
    test::waitFor(ref.set({{QStringLiteral("appName"), QStringLiteral("New")},
                              {QStringLiteral("links"), QVariantMap {{QStringLiteral("b"), 3}}}},
        SetOptions {.merge = true}));
    QVariantMap stored = *db.document(ref.path());
    EXPECT_EQ(stored.value(QStringLiteral("appName")).toString(), QStringLiteral("New"));
    EXPECT_EQ(stored.value(QStringLiteral("extra")).toString(), QStringLiteral("keep"));
    EXPECT_EQ(stored.value(QStringLiteral("links")).toMap(),
        (QVariantMap {{QStringLiteral("a"), 1LL}, {QStringLiteral("b"), 3LL}}));

    // In an update a dot in the key leads into a map: "links.c" adds c beside a and b, which makes
    // three entries.
    test::waitFor(ref.update({{QStringLiteral("links.c"), 4}, {QStringLiteral("appName"), QStringLiteral("Newer")}}));
    stored = *db.document(ref.path());
    EXPECT_EQ(stored.value(QStringLiteral("links")).toMap().size(), 3);
    EXPECT_EQ(stored.value(QStringLiteral("appName")).toString(), QStringLiteral("Newer"));

    test::waitFor(ref.set({{QStringLiteral("only"), true}}));
    EXPECT_EQ(db.document(ref.path())->keys(), QStringList {QStringLiteral("only")}) << "a plain set replaces";

    // Reading a removed document is no error, it just does not exist. An update needs an existing
    // document and fails, whereas a set would create it.
    test::waitFor(ref.remove());
    EXPECT_FALSE(test::waitFor(ref.get()).exists());
    EXPECT_EQ(errorCode(ref.update({{QStringLiteral("x"), 1}})), QStringLiteral("not-found"));
}

TEST_F(FakeFirestoreTest, InjectedFailures_ComeInOrderAndChangeNothing)
{
    const auto ref = db.doc(QStringLiteral("users/u1"));
    // Failures queue up and each is spent by one set, so the third set below succeeds.
    db.failNext(FakeFirestore::Operation::Set, QStringLiteral("permission-denied"));
    db.failNext(FakeFirestore::Operation::Set, QStringLiteral("unavailable"));
    EXPECT_EQ(errorCode(ref.set({{QStringLiteral("a"), 1}})), QStringLiteral("permission-denied"));
    EXPECT_EQ(errorCode(ref.set({{QStringLiteral("a"), 1}})), QStringLiteral("unavailable"));
    EXPECT_FALSE(db.document(ref.path()));
    EXPECT_EQ(errorCode(ref.set({{QStringLiteral("a"), 1}})), QString());

    // Unlike failNext(), this stays in force until it is cleared with an empty code, and it covers
    // reads too.
    db.setFailAll(QStringLiteral("unavailable"));
    // errorCode() does not accept the task of a get, and here the text of what() is wanted rather
    // than the code.
    try {
        test::waitFor(ref.get());
        ADD_FAILURE() << "no error";
    } catch (const FirebaseException &error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("unavailable")));
    }
    db.setFailAll({});
    // Finds the document of the third set, so the failing spell did not disturb the stored data.
    EXPECT_TRUE(test::waitFor(ref.get()).exists());
}

TEST_F(FakeFirestoreTest, HeldOperations_WaitForRelease)
{
    db.hold();
    // The write is counted as pending before anyone awaits it, but nothing is stored until the
    // release.
    auto write = db.doc(QStringLiteral("users/u1")).set({{QStringLiteral("a"), 1}});
    EXPECT_EQ(db.pendingOperations(), 1);
    EXPECT_FALSE(db.document(QStringLiteral("users/u1")));
    // Must come before the wait, as a held write has nothing else to finish it.
    db.release();
    test::waitFor(std::move(write));
    EXPECT_TRUE(db.document(QStringLiteral("users/u1")));
}

TEST_F(FakeFirestoreTest, BatchPreconditions_HoldTheWholeCommitToWhatWasRead)
{
    const auto held = db.doc(QStringLiteral("users/u1/holdings/p1_NABIL"));
    const auto ledger = db.doc(QStringLiteral("users/u1/transactions/t1"));
    EXPECT_TRUE(test::waitFor(held.get()).updateTime().isEmpty()) << "a missing document has no update time";
    test::waitFor(held.set({{QStringLiteral("units"), 10}}));
    const DocumentSnapshot read = test::waitFor(held.get());
    ASSERT_FALSE(read.updateTime().isEmpty());
    EXPECT_EQ(test::waitFor(db.collection(QStringLiteral("users/u1/holdings")).get()).documents().first().updateTime(),
        read.updateTime())
        << "a query reports the same time";

    // The same data written again is still a new version.
    test::waitFor(held.set({{QStringLiteral("units"), 10}}));
    // The second set made this time out of date although the data is equal, so a precondition
    // compares versions, not contents.
    const QString stale = read.updateTime();
    const QString current = test::waitFor(held.get()).updateTime();
    EXPECT_NE(current, stale);

    const struct {
        const char *why;
        Precondition precondition;
        QString code; // "" when the commit goes through
    } cases[] = {
        {"changed since the read", Precondition::updatedAt(stale), QStringLiteral("failed-precondition")},
        {"must not exist yet", Precondition::mustExist(false), QStringLiteral("already-exists")},
        {"unchanged since the read", Precondition::updatedAt(current), QString()},
    };
    // The order of the rows matters: the accepted one comes last because it creates the ledger
    // document and gives held a new version. Placed earlier, it would spoil the checks of the rows
    // after it.
    for (const auto &c : cases) {
        WriteBatch batch = db.batch();
        // This write comes first and has no condition of its own. If it is absent after a refusal,
        // the failed condition on held stopped the whole batch.
        batch.set(ledger, {{QStringLiteral("units"), 5}});
        batch.set(held, {{QStringLiteral("units"), 15}}, {}, c.precondition);
        EXPECT_EQ(errorCode(batch.commit()), c.code) << c.why;
        EXPECT_EQ(db.document(ledger.path()).has_value(), c.code.isEmpty()) << c.why << ": all or nothing";
    }

    const auto fresh = db.doc(QStringLiteral("users/u1/holdings/p1_HDL"));
    WriteBatch create = db.batch();
    // The same condition that was refused with already-exists above passes here, because the
    // document is new.
    create.set(fresh, {{QStringLiteral("units"), 1}}, {}, Precondition::mustExist(false));
    EXPECT_EQ(errorCode(create.commit()), QString());
    WriteBatch removeMissing = db.batch();
    // Demanding existence turns the removal of an absent document into not-found.
    removeMissing.remove(db.doc(QStringLiteral("users/u1/holdings/none")), Precondition::mustExist(true));
    EXPECT_EQ(errorCode(removeMissing.commit()), QStringLiteral("not-found"));
    WriteBatch updateMissing = db.batch();
    // An absent document cannot match any update time. The condition decides the error here:
    // failed-precondition, not the not-found that a plain update gives.
    updateMissing.update(db.doc(QStringLiteral("users/u1/holdings/none")), {{QStringLiteral("units"), 1}},
        Precondition::updatedAt(current));
    EXPECT_EQ(errorCode(updateMissing.commit()), QStringLiteral("failed-precondition"));
}
