/*
 * Checks NoteRepository against fake Firestore, and NotesNotifier on top of it. Documents are
 * either written through the repository or placed directly under the user's path, then read back
 * as notes or as raw fields. A fake clock moved by hand makes the dates exact. The failure tests
 * rely on the repository turning its errors into a NoteException with a prefix for the operation,
 * which the notifier passes on as its error text.
 */
#include "core/firebase/testing/fakefirebaseauth.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"
#include "features/trade_notes/notesnotifier.h"

#include "asynctesting.h"
#include "fakeclock.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

class NotesStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        uid = auth.addUser(QStringLiteral("asha@example.com"), QStringLiteral("secret-pass-1")).uid;
        auth.signInAs(uid);
    }

    // The path follows the current uid, so a test that assigns another uid also sends later put
    // calls to that user. The uid must be set before this is used.
    QString path(const QString &id) const { return QStringLiteral("users/%1/notes/%2").arg(uid, id); }

    // A note document as another device stored it.
    void put(const QString &id, const char *title, int minutesAgo, QVariantMap extra = {})
    {
        QVariantMap fields {{"id", id}, {"stockSymbol", "NABIL"}, {"stockName", "Nabil Bank"}, {"title", title},
            {"description", "Body"}, {"isCompleted", false},
            {"createdAt", QVariant::fromValue(Timestamp::fromDateTime(clock.now().addDays(-1)))},
            {"updatedAt", QVariant::fromValue(Timestamp::fromDateTime(clock.now().addSecs(-60 * minutesAgo)))}};
        // Inserting replaces a key that is already there, so extra can override any default above,
        // such as the id or a date. It cannot remove one.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            fields.insert(it.key(), it.value());
        firestore.putDocument(path(id), fields);
    }

    QStringList titles(const QList<NoteModel> &notes) const
    {
        QStringList out;
        for (const NoteModel &note : notes)
            out << note.title;
        return out;
    }

    test::FakeClock clock;
    FakeFirebaseAuth auth {clock};
    FakeFirestore firestore {clock};
    NoteRepository store {firestore, auth, clock};
    QString uid;
};

} // namespace

TEST_F(NotesStore, GetNotes_NewestChangeFirst_DocumentIdWins_NoUpdatedAtLeftOut)
{
    put("a", "Older", 30);
    put("b", "Newer", 5, {{"id", "someone-else"}});
    put("c", "Undated", 1);
    // put always writes updatedAt, so the document is read back and stored again without it. At
    // one minute old it would have been the newest note, so its absence from the result is no
    // matter of order.
    QVariantMap undated = *firestore.document(path("c"));
    undated.remove("updatedAt");
    firestore.putDocument(path("c"), undated);

    const QList<NoteModel> notes = test::waitFor(store.getNotes());
    EXPECT_EQ(titles(notes), (QStringList {"Newer", "Older"}));
    EXPECT_EQ(notes[0].id, QStringLiteral("b")) << "the stored id never replaces the document's";

    uid = auth.addUser(QStringLiteral("new@example.com"), QStringLiteral("secret-pass-2")).uid;
    auth.signInAs(uid);
    EXPECT_TRUE(test::waitFor(store.getNotes()).isEmpty()) << "no notes is an empty list, not an error";
}

TEST_F(NotesStore, AddNote_FreshIdAndEqualDates_StoredAsTimestamps)
{
    // The given id and its date of three days ago are there to be ignored: addNote has to assign a
    // new id and stamp both dates with its own clock, which is moved on first to tell the moments
    // apart.
    const NoteModel given = NoteModel::create("NICA", "NIC Asia", "Title", "Body", true, clock.now().addDays(-3));
    clock.advance(90s);
    const NoteModel stored = test::waitFor(store.addNote(given));
    EXPECT_NE(stored.id, given.id);
    EXPECT_EQ(stored.createdAt, clock.now());
    EXPECT_EQ(stored.updatedAt, stored.createdAt);

    const auto document = firestore.document(path(stored.id));
    ASSERT_TRUE(document);
    EXPECT_EQ(document->value("id"), QVariant(stored.id));
    EXPECT_EQ(document->value("createdAt").value<Timestamp>(), Timestamp::fromDateTime(clock.now()));
    EXPECT_EQ(document->value("isCompleted"), QVariant(true));
    EXPECT_EQ(test::waitFor(store.getNotes()), (QList<NoteModel> {stored}));
}

TEST_F(NotesStore, UpdateAndToggle_KeepIdCreationAndTexts)
{
    const NoteModel added = test::waitFor(store.addNote(NoteModel::create("NICA", "NIC Asia", "T", "D", false, {})));
    clock.advance(60s);
    NoteModel changed = added;
    changed.title = QStringLiteral("Changed");
    const NoteModel updated = test::waitFor(store.updateNote(changed));
    EXPECT_EQ(updated.createdAt, added.createdAt);
    EXPECT_EQ(updated.updatedAt, clock.now());
    EXPECT_FALSE(firestore.writes().last().data.contains("id")) << "the stored id is never rewritten";

    // Each step is a minute after the last, so every write must show a later updatedAt while
    // createdAt stays the same.
    clock.advance(60s);
    const NoteModel once = test::waitFor(store.toggleNoteCompletion(added.id));
    clock.advance(60s);
    const NoteModel twice = test::waitFor(store.toggleNoteCompletion(added.id));
    EXPECT_TRUE(once.isCompleted);
    EXPECT_FALSE(twice.isCompleted);
    EXPECT_EQ(twice.updatedAt, clock.now());
    EXPECT_GT(twice.updatedAt, once.updatedAt);
    EXPECT_EQ(twice.createdAt, added.createdAt);
    EXPECT_EQ(twice.title, QStringLiteral("Changed"));
    // A toggle writes these two fields and nothing else, so it cannot overwrite a text changed
    // elsewhere in the meantime.
    EXPECT_EQ(firestore.writes().last().data.keys(), (QStringList {"isCompleted", "updatedAt"}));
}

TEST_F(NotesStore, Failures_CarryTheirPrefixAndCause)
{
    put("a", "A", 1);
    NoteModel gone = NoteModel::create("X", "X", "T", "D", false, clock.now());
    gone.id = QStringLiteral("deleted-meanwhile");
    struct Case {
        const char *name;
        std::function<QCoro::Task<>()> run;
        QString prefix;
    };
    // The lambdas are coroutines that reach the test's variables through their closure, so the
    // closure has to outlive the running task. Keeping them in this vector until the loop ends
    // ensures that.
    const std::vector<Case> cases {
        {"update of a missing note", [&]() -> QCoro::Task<> { co_await store.updateNote(gone); },
            QStringLiteral("Failed to update note: ")},
        {"toggle of a missing note", [&]() -> QCoro::Task<> { co_await store.toggleNoteCompletion("nope"); },
            QStringLiteral("Failed to toggle note completion: Note not found with ID: nope")},
    };
    for (const Case &c : cases) {
        try {
            test::waitFor(c.run());
            ADD_FAILURE() << c.name << " succeeded";
        } catch (const NoteException &error) {
            EXPECT_TRUE(error.message().startsWith(c.prefix)) << c.name << ": " << error.message().toStdString();
        }
    }
    EXPECT_NO_THROW(test::waitFor(store.deleteNote("never-there"))) << "deleting a missing note succeeds";

    // One document with an unreadable date makes the whole fetch fail, even though note a is fine;
    // a shortened list would hide that a note is missing.
    put("bad", "Bad", 2, {{"createdAt", QStringLiteral("not a date")}});
    try {
        test::waitFor(store.getNotes());
        ADD_FAILURE() << "a bad document gave a partial list";
    } catch (const NoteException &error) {
        EXPECT_TRUE(error.message().startsWith("Failed to fetch notes: ")) << error.message().toStdString();
    }
}

TEST_F(NotesStore, SignedOut_EveryOperationSaysSo_AndTheNotifierShowsTheSignedOutState)
{
    test::waitFor(auth.signOut());
    // The ids given here do not exist and the updated note is empty, yet the error must be about
    // the sign-in: that check comes before any look at the note.
    const std::vector<std::pair<const char *, std::function<QCoro::Task<>()>>> operations {
        {"get", [&]() -> QCoro::Task<> { co_await store.getNotes(); }},
        {"add", [&]() -> QCoro::Task<> { co_await store.addNote(NoteModel::create("A", "A", "T", "D", false, {})); }},
        {"update", [&]() -> QCoro::Task<> { co_await store.updateNote(NoteModel {}); }},
        {"delete", [&]() -> QCoro::Task<> { co_await store.deleteNote("a"); }},
        {"toggle", [&]() -> QCoro::Task<> { co_await store.toggleNoteCompletion("a"); }},
    };
    for (const auto &[name, run] : operations) {
        try {
            test::waitFor(run());
            ADD_FAILURE() << name << " ran signed out";
        } catch (const NoteException &error) {
            EXPECT_TRUE(error.message().contains("User not authenticated")) << name;
        }
    }
    EXPECT_TRUE(firestore.writes().isEmpty());

    // The notifier loads on its own once it is built, so waiting for that load is enough to see
    // the signed-out state.
    NotesNotifier notifier(store);
    test::waitUntil([&] { return !notifier.loading(); });
    EXPECT_TRUE(notifier.signedOut());
    EXPECT_EQ(notifier.error(), QStringLiteral("Failed to fetch notes: User not authenticated"));
}

TEST_F(NotesStore, Notifier_ReloadsAfterEachWrite_AndDrawsRows)
{
    // The document is stored before the notifier is built, so that its first load finds it.
    put("a", "Older", 30);
    NotesNotifier notifier(store);
    test::waitUntil([&] { return !notifier.loading(); });
    ASSERT_EQ(notifier.notes().size(), 1);

    const NoteModel added
        = test::waitFor(notifier.addNote(NoteModel::create("N", "One letter", "New", "D", false, {})));
    // Loading was already false before the write, so that alone would not prove a reload; the new
    // size does.
    test::waitUntil([&] { return !notifier.loading() && notifier.notes().size() == 2; });
    EXPECT_EQ(titles(notifier.notes()), (QStringList {"New", "Older"}));
    const QVariantMap row = notifier.rows().first().toMap();
    EXPECT_EQ(row.value("avatar"), QVariant("N"));
    EXPECT_EQ(row.value("stockLine"), QVariant("N - One letter"));
    EXPECT_EQ(row.value("updated"), QVariant("Updated Jan 05, 2025")) << "Nepal date of 04:00 UTC";

    test::waitFor(notifier.deleteNote(added.id));
    test::waitUntil([&] { return !notifier.loading() && notifier.notes().size() == 1; });
    EXPECT_EQ(titles(notifier.notes()), (QStringList {"Older"}));
}

TEST(NoteTexts, DetailDates_InNepalTime)
{
    NoteModel note;
    note.stockSymbol = QStringLiteral("NABIL");
    // With 5 h 45 min added, 09:22 UTC becomes 03:07 PM on the same day, while 18:30 UTC passes
    // midnight and becomes 12:15 AM on March 6. The second date would show a wrong day if only the
    // time were converted.
    note.createdAt = QDateTime(QDate(2025, 3, 5), QTime(9, 22), Qt::UTC);
    note.updatedAt = QDateTime(QDate(2025, 3, 5), QTime(18, 30), Qt::UTC);
    const QVariantMap detail = noteDetail(note);
    EXPECT_EQ(detail.value("created"), QVariant(QStringLiteral("Mar 05, 2025 \u2022 03:07 PM")));
    EXPECT_EQ(detail.value("updated"), QVariant(QStringLiteral("Mar 06, 2025 \u2022 12:15 AM")));
    EXPECT_EQ(detail.value("avatar"), QVariant("NA"));
}
