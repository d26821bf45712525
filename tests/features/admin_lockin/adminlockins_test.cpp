/*
 * Runs the admin page's AdminLockIns on top of the tracker's notifier and repository, with a
 * Firestore in memory and a clock set by hand. Console holds that chain: a test puts its records
 * in, calls start() to build the objects and wait for the first load, then works through rows(),
 * formOf(), saveTask() and removeTask(). The page reads its list from the notifier, so a write
 * shows there once the notifier has read again. Results are checked in the returned map, in the
 * notifier's records and in the raw documents.
 */
#include "asynctesting.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"
#include "fakeclock.h"
#include "features/admin_lockin/adminlockins.h"

#include <QTimeZone>

#include <functional>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The trailing Z in the test's strings makes the result a UTC time, whatever the zone of the
// machine.
QDateTime utc(const char *iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

QVariant stamp(const char *iso)
{
    return QVariant::fromValue(Timestamp::fromDateTime(utc(iso)));
}

// One stored lock-in, read by the tracker's own notifier.
struct Console {
    // The members are initialised in the order they are declared, so the clock is ready when the
    // database is built with it.
    explicit Console(const QDateTime &now) : clock(now), db(std::make_shared<FakeFirestore>(clock)) { }

    // The id also supplies the symbol and name: "p1" gives "P1" and "Company p1". No update time
    // is stored, so one found later must come from a save.
    void put(const char *id, const char *type, const char *end)
    {
        db->putDocument(QStringLiteral("promoter_unlocks/") + QLatin1String(id),
            {{"symbol", QLatin1String(id).toString().toUpper()}, {"name", "Company " + QLatin1String(id)},
                {"totalShare", 1234567}, {"lockedShare", 500000}, {"type", QLatin1String(type)},
                {"allotmentDate", stamp("2024-03-01T00:00:00Z")}, {"lockInEndDate", stamp(end)},
                {"createdAt", stamp("2024-03-02T00:00:00Z")}, {"createdBy", "staff-1"}});
    }
    // Records put in before this call are part of the first read. The returned reference is good
    // for as long as lockIns is not reset.
    AdminLockIns &start()
    {
        repository = std::make_unique<PromoterUnlockRepository>(db);
        notifier = std::make_unique<PromoterUnlockNotifier>(*repository, clock);
        lockIns = std::make_unique<AdminLockIns>(*notifier, clock);
        test::waitOrFail([&] { return !notifier->loading(); });
        return *lockIns;
    }
    QVariantMap stored(const QString &id) const
    {
        // A missing document gives an empty map, so a lookup in it yields invalid values instead
        // of a crash.
        return db->document(QStringLiteral("promoter_unlocks/") + id).value_or(QVariantMap());
    }

    // Destroyed from the bottom up: the page goes before the notifier it refers to, then the
    // repository, the database and last the clock.
    test::FakeClock clock;
    std::shared_ptr<FakeFirestore> db;
    std::unique_ptr<PromoterUnlockRepository> repository;
    std::unique_ptr<PromoterUnlockNotifier> notifier;
    std::unique_ptr<AdminLockIns> lockIns;
};

// The defaults make a valid entry apart from the counts. The form says "mutualFund" where the
// stored document says "mutual_fund", and the symbol is in lower case for the save to raise.
QVariantMap form(const char *total, const char *locked, const char *allotment = "2025-01-10",
    const char *end = "2026-01-10", const char *symbol = "nabil")
{
    return {{"symbol", symbol}, {"name", "Nabil Bank Limited"}, {"type", "mutualFund"}, {"totalShares", total},
        {"lockedShares", locked}, {"allotmentDay", allotment}, {"lockInEndDay", end}};
}

} // namespace

TEST(AdminLockIns, StatusAndColourTurnAtNepalMidnight_AndTheKindFilterKeepsTheOrder)
{
    // Ends on 2 March 2025 in Nepal: 1 March 18:15 UTC.
    Console console(utc("2025-03-01T18:14:59Z"));
    // 18:15 UTC plus 5:45 is exactly midnight, the start of 2 March in Nepal.
    console.put("p1", "promoter", "2025-03-01T18:15:00Z");
    console.put("m1", "mutual_fund", "2025-03-13T18:15:00Z");
    AdminLockIns &lockIns = console.start();

    // Days are counted by Nepal's calendar, not in spans of 24 hours: one second before midnight
    // is still "1 days". 4 March 18:15 UTC is 5 March there, three days after the 2nd, and 17
    // February 18:15 UTC is 18 February, twelve days before it.
    const struct {
        const char *now;
        const char *status;
        bool unlocked;
    } cases[] = {
        {"2025-03-01T18:14:59Z", "1 days", false}, // still 1 March in Nepal
        {"2025-03-01T18:15:00Z", "Today", true}, // 2 March in Nepal, still 1 March in UTC
        {"2025-03-04T18:15:00Z", "3 days ago", true},
        {"2025-02-17T18:15:00Z", "12 days", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.now);
        // The list is not refreshed between the cases, so the status has to follow the clock for
        // records already read, backwards as well in the last case.
        console.clock.setNow(utc(c.now));
        const QVariantMap first = lockIns.rows().value(0).toMap();
        EXPECT_EQ(first.value("id").toString(), QStringLiteral("p1"));
        EXPECT_EQ(first.value("status").toString(), QLatin1String(c.status));
        EXPECT_EQ(first.value("unlocked").toBool(), c.unlocked);
    }
    const QVariantMap first = lockIns.rows().value(0).toMap();
    // Share counts in the app's one number style, Indian grouping.
    EXPECT_EQ(first.value("totalShares").toString(), QStringLiteral("12,34,567"));
    EXPECT_EQ(first.value("lockedShares").toString(), QStringLiteral("5,00,000"));
    // The day shown is Nepal's, though the stored time is still 1 March in UTC.
    EXPECT_EQ(first.value("lockInEnd").toString(), QStringLiteral("Lock-In End: 2025-03-02"));

    // Asks for rows() on each call, so it shows the effect of the filter set just before.
    auto ids = [&] {
        QStringList out;
        for (const QVariant &row : lockIns.rows())
            out << row.toMap().value("id").toString();
        return out;
    };
    EXPECT_EQ(ids(), (QStringList {"p1", "m1"}));
    // 1 keeps the mutual funds, and -1 below brings back every kind.
    lockIns.setKind(1);
    EXPECT_EQ(ids(), (QStringList {"m1"}));
    // Deleted behind the page's back, so the notifier has to be told to read again. With the
    // filter still on, the list must come out empty and not fall back to the promoter.
    console.db->removeDocument(QStringLiteral("promoter_unlocks/m1"));
    console.notifier->refresh();
    test::waitOrFail([&] { return !console.notifier->loading(); });
    EXPECT_TRUE(lockIns.rows().isEmpty()) << "no mutual fund left, though a promoter is stored";
    lockIns.setKind(-1);
    EXPECT_EQ(ids(), (QStringList {"p1"}));
}

TEST(AdminLockIns, RefusedInputWritesNothing_AndSaysWhy)
{
    Console console(utc("2025-03-01T06:00:00Z"));
    AdminLockIns &lockIns = console.start();
    // A fault of the entry as a whole goes into the message and a fault of one count into the
    // errors under its field. The first row has empty counts as well, yet expects no count errors,
    // because a missing stock ends the check.
    const struct {
        const char *what;
        QVariantMap fields;
        const char *message;
        const char *totalError;
        const char *lockedError;
    } cases[] = {
        {"no stock, checked first", form("", "", "2025-01-10", "2026-01-10", ""), "Please select a stock", "", ""},
        {"empty counts", form("", ""), "", "Required", "Required"},
        {"a comma that groups nothing", form("12,5", "10"), "", "\"12,5\" is not a whole number", ""},
        {"letters", form("1,000", "ten"), "", "", "\"ten\" is not a whole number"},
        {"a part of a share", form("1250000.50", "10"), "", "\"1250000.50\" is not a whole number", ""},
        {"more locked than issued", form("1,000", "1,001"), "", "", "Locked shares cannot be more than total shares"},
        {"ends before its allotment", form("1,000", "10", "2025-01-10", "2025-01-09"),
            "Lock-In End Date cannot be before Allotment Date", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A null id asks for a new record.
        const QVariantMap result = test::waitFor(lockIns.saveTask(c.fields, QString()));
        EXPECT_FALSE(result.value("ok").toBool());
        EXPECT_EQ(result.value("message").toString(), QLatin1String(c.message));
        const QVariantMap errors = result.value("errors").toMap();
        EXPECT_EQ(errors.value("totalShares").toString(), QLatin1String(c.totalError));
        EXPECT_EQ(errors.value("lockedShares").toString(), QLatin1String(c.lockedError));
    }
    // Checked once after the loop, so a write by any of the cases would show. Console starts
    // without records here, and loading the list writes nothing.
    EXPECT_TRUE(console.db->writes().isEmpty());
}

TEST(AdminLockIns, AddThenEdit_StoresTheTypedCounts_AndAnUntouchedEditKeepsEveryStoredValue)
{
    Console console(utc("2025-03-01T06:00:00Z"));
    console.put("p1", "promoter", "2025-06-01T00:00:00Z");
    AdminLockIns &lockIns = console.start();

    QVariantMap added = test::waitFor(lockIns.saveTask(form("1,250,000", "250000"), QString()));
    EXPECT_EQ(added.value("message").toString(), QStringLiteral("Added successfully"));
    // Read with no further wait, so the new record has to be in the notifier's list by the time
    // the save task ends.
    ASSERT_EQ(console.notifier->records().size(), 2);
    // The new id is unknown, so the record is found by its symbol, typed as "nabil" and expected
    // in upper case.
    const auto found = std::find_if(console.notifier->records().begin(), console.notifier->records().end(),
        [](const PromoterUnlockModel &r) { return r.symbol == QStringLiteral("NABIL"); });
    ASSERT_NE(found, console.notifier->records().end());
    EXPECT_EQ(found->totalShare, 1250000);
    EXPECT_EQ(found->lockedShare, 250000);
    EXPECT_EQ(found->type, PromoterUnlockType::mutualFund);
    // The typed day is meant as a day in Nepal, so it is compared there. The UTC date of a Nepal
    // midnight would be 9 January.
    EXPECT_EQ(unlockread::nepalDate(found->lockInEndDate), QDate(2026, 1, 10));
    EXPECT_EQ(unlockread::nepalDate(found->allotmentDate), QDate(2025, 1, 10));

    // The sheet opened on a stored record and saved as it stands.
    const QVariantMap before = console.stored("p1");
    const QVariantMap untouched = lockIns.formOf("p1");
    // The form holds the plain digits, where the card shows 12,34,567.
    EXPECT_EQ(untouched.value("totalShares").toString(), QStringLiteral("1234567"));
    console.clock.setNow(utc("2025-03-02T06:00:00Z"));
    const QVariantMap edited = test::waitFor(lockIns.saveTask(untouched, "p1"));
    EXPECT_EQ(edited.value("message").toString(), QStringLiteral("Updated successfully"));
    const QVariantMap after = console.stored("p1");
    // Covers the creation time and author too, which the form does not supply, so the save has to
    // leave them as stored. The dates are compared as exact times, not as days.
    for (const char *field : {"symbol", "name", "totalShare", "lockedShare", "type", "allotmentDate", "lockInEndDate",
             "createdAt", "createdBy"})
        EXPECT_EQ(after.value(field), before.value(field)) << field;
    // The record was put in without an update time, so the save must have added one.
    EXPECT_NE(after.value("updatedAt"), before.value("updatedAt"));
}

TEST(AdminLockIns, FailedWritesSayWhy_AndKeepTheList)
{
    Console console(utc("2025-03-01T06:00:00Z"));
    console.put("p1", "promoter", "2025-06-01T00:00:00Z");
    AdminLockIns &lockIns = console.start();

    console.db->failNext(FakeFirestore::Operation::Delete, QStringLiteral("permission-denied"), "not allowed");
    const QVariantMap removed = test::waitFor(lockIns.removeTask("p1"));
    EXPECT_FALSE(removed.value("ok").toBool());
    EXPECT_TRUE(removed.value("message").toString().startsWith("Error: Failed to delete promoter unlock record: "))
        << removed.value("message").toString().toStdString();
    // The list still has the record, as a failed delete must not take it off the page.
    EXPECT_EQ(lockIns.rows().size(), 1);

    // Armed for an update, so this also shows that saving under an existing id updates the
    // document instead of adding one.
    console.db->failNext(FakeFirestore::Operation::Update, QStringLiteral("unavailable"), "offline");
    const QVariantMap saved = test::waitFor(lockIns.saveTask(lockIns.formOf("p1"), "p1"));
    EXPECT_TRUE(saved.value("message").toString().startsWith("Error: Failed to update promoter unlock record: "));

    // The earlier failure was used up by the first try, so the same call now succeeds. The list is
    // read after the wait, once the notifier has loaded again.
    const QVariantMap gone = test::waitFor(lockIns.removeTask("p1"));
    EXPECT_TRUE(gone.value("ok").toBool());
    test::waitOrFail([&] { return !console.notifier->loading(); });
    EXPECT_TRUE(lockIns.rows().isEmpty());
    EXPECT_FALSE(console.db->document("promoter_unlocks/p1").has_value());
}

TEST(AdminLockIns, AWriteThatEndsAfterThePageHasGone_LandsAndReadsNoListAgain)
{
    using Write = std::function<QCoro::Task<QVariantMap>(AdminLockIns &)>;
    // One record is stored beforehand, so an add leaves 2 documents, an edit 1 and a delete 0.
    // Each write is a function of the page because every case builds a page of its own.
    const struct {
        const char *what;
        Write write;
        int documents; // stored once it lands
    } cases[] = {
        {"add", [](AdminLockIns &page) { return page.saveTask(form("1,000", "10"), QString()); }, 2},
        {"edit", [](AdminLockIns &page) { return page.saveTask(page.formOf("p1"), "p1"); }, 1},
        {"delete", [](AdminLockIns &page) { return page.removeTask("p1"); }, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Console console(utc("2025-03-01T06:00:00Z"));
        console.put("p1", "promoter", "2025-06-01T00:00:00Z");
        AdminLockIns &lockIns = console.start();
        // Taken after start(), so the first load is already counted and any later query would
        // raise the number.
        const int reads = console.db->count(FakeFirestore::Operation::Query);
        // Holds the database's operations back until release(), which keeps the write under way
        // while the page is taken down.
        console.db->hold();
        QCoro::Task<QVariantMap> writing = c.write(lockIns);
        // The page goes before the notifier it refers to, and the lockIns reference must not be
        // used from here on. The repository and database stay, so the write can still land.
        console.lockIns.reset();
        console.notifier.reset();
        console.db->release();
        // With the page gone the task must still finish, but with an empty map in place of the
        // usual "ok" and "message".
        EXPECT_TRUE(test::waitFor(std::move(writing)).isEmpty()) << "nobody is left to tell";
        EXPECT_EQ(console.db->paths().size(), c.documents);
        // The same number of queries as before the write: a reload at this point would go through
        // a notifier that no longer exists.
        EXPECT_EQ(console.db->count(FakeFirestore::Operation::Query), reads);
    }
}
