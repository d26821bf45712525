/*
 * Checks NoteEditor, the form behind creating and editing one note, from its input to the stored
 * result. A test gives the editor a notifier, fills in stock, title and description, and waits for
 * saveTask, whose map carries "ok" and "message". Behind the notifier a NoteRepository works on
 * fake Firestore with a signed-in user. After a successful save the tests wait for the notifier to
 * reload and compare its list, because the editor itself does not hand back the stored note.
 */
#include "core/firebase/testing/fakefirebaseauth.h"
#include "core/firebase/testing/fakefirestore.h"
#include "features/trade_notes/noteeditor.h"
#include "features/trade_notes/notesnotifier.h"
#include "market/models/stockmodel.h"

#include "asynctesting.h"
#include "fakeclock.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

class NoteEditing : public ::testing::Test {
protected:
    void SetUp() override
    {
        auth.signInAs(auth.addUser(QStringLiteral("asha@example.com"), QStringLiteral("secret-pass-1")).uid);
        editor.setNotifier(&notifier);
        test::waitUntil([&] { return !notifier.loading(); });
    }

    static StockModel stock(const char *symbol, const char *security, const char *company)
    {
        StockModel s;
        s.symbol = QLatin1String(symbol);
        s.securityName = QLatin1String(security);
        s.companyName = QLatin1String(company);
        return s;
    }

    test::FakeClock clock;
    FakeFirebaseAuth auth {clock};
    FakeFirestore firestore {clock};
    NoteRepository store {firestore, auth, clock};
    NotesNotifier notifier {store};
    NoteEditor editor;
};

} // namespace

TEST_F(NoteEditing, InvalidInput_NeverReachesTheStore)
{
    struct Case {
        const char *name;
        const char *title;
        const char *description;
        bool withStock;
        const char *titleError;
        const char *descriptionError;
        const char *message;
    };
    const Case cases[] = {
        {"blank title", "   ", "Body", true, "Please enter a title", "", ""},
        {"blank description", "Title", "\n\t ", true, "", "Please enter a description", ""},
        {"both blank", "", "", true, "Please enter a title", "Please enter a description", ""},
        {"no stock", "Title", "Body", false, "", "", "Please select a stock"},
    };
    for (const Case &c : cases) {
        // Each row gets its own editor, so errors cannot carry over. No start call is made: an
        // editor that was never started saves a new note.
        NoteEditor fresh;
        fresh.setNotifier(&notifier);
        if (c.withStock)
            fresh.chooseStock(stock("NABIL", "Nabil Bank", ""));
        // The texts are set through Qt properties by name. setProperty does not fail to compile
        // for an unknown name, it adds a dynamic property instead, so renaming a property in the
        // editor means changing these strings as well.
        fresh.setProperty("title", QString::fromUtf8(c.title));
        fresh.setProperty("description", QString::fromUtf8(c.description));
        const QVariantMap outcome = test::waitFor(fresh.saveTask());
        EXPECT_FALSE(outcome.value("ok").toBool()) << c.name;
        // Errors that belong to a text field leave the message empty; a missing stock has no such
        // field and is reported in the message.
        EXPECT_EQ(outcome.value("message").toString(), QLatin1String(c.message)) << c.name;
        EXPECT_EQ(fresh.titleError(), QLatin1String(c.titleError)) << c.name;
        EXPECT_EQ(fresh.descriptionError(), QLatin1String(c.descriptionError)) << c.name;
    }
    EXPECT_TRUE(firestore.writes().isEmpty());
}

TEST_F(NoteEditing, CreatesTrimmed_ThenEditKeepsIdAndCreation)
{
    // An invalid QVariant starts a new note, while one that holds a NoteModel, as further down,
    // starts an edit.
    editor.start(QVariant());
    EXPECT_FALSE(editor.editing());
    EXPECT_FALSE(editor.property("completed").toBool());
    editor.chooseStock(stock("NICA", "", ""));
    EXPECT_EQ(editor.stockName(), QStringLiteral("NICA")) << "no names: the symbol is the name";
    editor.setProperty("title", QStringLiteral("  Hold  "));
    editor.setProperty("description", QStringLiteral(" Until results. "));
    const QVariantMap created = test::waitFor(editor.saveTask());
    EXPECT_EQ(created.value("message"), QVariant("Note created successfully"));
    test::waitUntil([&] { return !notifier.loading() && notifier.notes().size() == 1; });
    const NoteModel stored = notifier.notes().first();
    EXPECT_EQ(stored.title, QStringLiteral("Hold"));
    EXPECT_EQ(stored.description, QStringLiteral("Until results."));
    EXPECT_EQ(stored.stockName, QStringLiteral("NICA"));

    NoteEditor edit;
    edit.setNotifier(&notifier);
    edit.start(QVariant::fromValue(stored));
    EXPECT_TRUE(edit.editing());
    // Moving the clock between creation and edit gives the two dates different values. Otherwise
    // an edit that reset createdAt, or left updatedAt as it was, would go unnoticed.
    clock.advance(120s);
    edit.setProperty("completed", true);
    const QVariantMap updated = test::waitFor(edit.saveTask());
    EXPECT_EQ(updated.value("message"), QVariant("Note updated successfully"));
    test::waitUntil([&] { return !notifier.loading() && notifier.notes().first().isCompleted; });
    const NoteModel after = notifier.notes().first();
    EXPECT_EQ(after.id, stored.id);
    EXPECT_EQ(after.createdAt, stored.createdAt);
    EXPECT_EQ(after.updatedAt, clock.now());
}

TEST_F(NoteEditing, AStoreFailure_IsShownAndNothingCloses_AndASecondSaveWhileSavingIsRefused)
{
    // This note has an id but was never stored, so the editor takes it for an existing one and the
    // update fails. The message then carries two prefixes, the editor's "Error saving note: "
    // followed by the repository's own.
    NoteModel gone = NoteModel::create("NABIL", "Nabil Bank", "T", "D", false, clock.now());
    editor.start(QVariant::fromValue(gone));
    const QVariantMap failed = test::waitFor(editor.saveTask());
    EXPECT_FALSE(failed.value("ok").toBool());
    EXPECT_TRUE(failed.value("message").toString().startsWith("Error saving note: Failed to update note: "))
        << failed.value("message").toString().toStdString();
    EXPECT_FALSE(editor.saving());

    NoteEditor fresh;
    fresh.setNotifier(&notifier);
    fresh.chooseStock(stock("NABIL", " Nabil Bank ", "Nabil"));
    EXPECT_EQ(fresh.stockName(), QStringLiteral("Nabil Bank"));
    fresh.setProperty("title", QStringLiteral("T"));
    fresh.setProperty("description", QStringLiteral("D"));
    // The order matters here. Firestore is held before the first save, which keeps that save
    // unfinished while the second is tried; the second must return on its own, since the release
    // comes only after it. The count of one Set then shows that just the first save wrote.
    firestore.hold();
    auto first = fresh.saveTask();
    const QVariantMap second = test::waitFor(fresh.saveTask());
    EXPECT_EQ(second.value("message"), QVariant(QString())) << "a save while saving does nothing";
    firestore.release();
    EXPECT_TRUE(test::waitFor(first).value("ok").toBool());
    EXPECT_EQ(firestore.count(FakeFirestore::Operation::Set), 1);
}
