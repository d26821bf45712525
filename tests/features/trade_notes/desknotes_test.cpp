/*
 * Checks the desk notes list and its editor in two layers. The first tests call the desknotes
 * functions directly, or a DeskNotesModel filled by hand through setLists with four fixed notes,
 * and read the results at once. The DeskNoteSaving tests connect the model to a NotesNotifier over
 * a NoteRepository on fake Firestore and fake sign-in. There a save passes through the repository
 * and returns as a reloaded list, so those tests wait both for the task and for the list.
 */
#include "core/firebase/testing/fakefirebaseauth.h"
#include "core/firebase/testing/fakefirestore.h"
#include "features/trade_notes/desknotes.h"
#include "features/trade_notes/notesnotifier.h"
#include "market/models/stockmodel.h"

#include "asynctesting.h"
#include "fakeclock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Nepal is 5 h 45 min ahead of UTC, which is 20700 seconds. The wall time is written down as if it
// were UTC and then moved back by that offset: nepalAt(2026, 3, 10, 0, 5) is 18:20 UTC on March 9.
// The machine's own time zone plays no part.
QDateTime nepalAt(int y, int m, int d, int h = 10, int min = 0)
{
    // Nepal wall time as the instant it names.
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::UTC).addSecs(-20700);
}

// The stock name is built from the symbol, so a search for "bank limited", or for a lone "b",
// matches whatever notes are made here.
NoteModel deskNote(
    const char *id, const char *symbol, const char *title, const char *text, bool done, QDateTime updated)
{
    NoteModel n;
    n.id = QLatin1String(id);
    n.stockSymbol = QLatin1String(symbol);
    n.stockName = QLatin1String(symbol) + QStringLiteral(" Bank Limited");
    n.title = QLatin1String(title);
    n.description = QLatin1String(text);
    n.isCompleted = done;
    n.createdAt = updated.addDays(-3);
    n.updatedAt = updated;
    return n;
}

const QDateTime DeskNow = nepalAt(2026, 3, 10, 15, 5);

// By date of change the order is b, c, a, d, unlike the order of the list, so a result that was
// not sorted shows up. NABIL has two notes, both open; the two done notes belong to other stocks.
QList<NoteModel> someNotes()
{
    return {deskNote("a", "NABIL", "Breakout watch", "\n  \nBuy above 520\nsecond", false, nepalAt(2026, 3, 8)),
        deskNote("b", "NICA", "Dividend", "Book close soon", true, nepalAt(2026, 3, 10, 9, 15)),
        deskNote("c", "NABIL", "Results", "Q3 profit up", false, nepalAt(2026, 3, 9)),
        deskNote("d", "HDL", "Old idea", "Sold", true, nepalAt(2025, 12, 30))};
}

QStringList idsOf(const QList<NoteModel> &notes)
{
    QStringList out;
    for (const NoteModel &n : notes)
        out.append(n.id);
    return out;
}

} // namespace

TEST(DeskNotesList, FilterStockAndSearch_NewestFirst)
{
    using desknotes::Filter;
    struct Case {
        const char *name;
        Filter filter;
        const char *stock;
        const char *query;
        QStringList ids;
    };
    // The query is trimmed and ignores case, but the stock filter is exact, so "nabil" finds
    // nothing. In the last row "nic" does match NICA, but its one note, b, is done and the open
    // filter removes it: a note has to pass both.
    const Case cases[] = {
        {"all, newest change first", Filter::all, "", "", {"b", "c", "a", "d"}},
        {"open", Filter::open, "", "", {"c", "a"}},
        {"done", Filter::done, "", "", {"b", "d"}},
        {"one stock", Filter::all, "NABIL", "", {"c", "a"}},
        {"stock compared exactly", Filter::all, "nabil", "", {}},
        {"search in the text", Filter::all, "", "  PROFIT ", {"c"}},
        {"search in the stock name", Filter::all, "", "bank limited", {"b", "c", "a", "d"}},
        {"search in the symbol, open only", Filter::open, "", "nic", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(
            idsOf(desknotes::visible(someNotes(), c.filter, QLatin1String(c.stock), QLatin1String(c.query))), c.ids)
            << c.name;
}

TEST(DeskNotesList, WhenFirstLineAndStockCounts)
{
    // Without the third argument a note of today shows just its time and one of yesterday just the
    // day; with true both parts appear. Older dates leave out the year while it is the current
    // one, so December 30, 2025 keeps it and January 2, 2026 does not.
    EXPECT_EQ(desknotes::when(nepalAt(2026, 3, 10, 9, 15), DeskNow), QStringLiteral("9:15 AM"));
    EXPECT_EQ(desknotes::when(nepalAt(2026, 3, 10, 9, 15), DeskNow, true), QStringLiteral("Today, 9:15 AM"));
    EXPECT_EQ(desknotes::when(nepalAt(2026, 3, 9, 23, 50), DeskNow), QStringLiteral("Yesterday"));
    EXPECT_EQ(desknotes::when(nepalAt(2026, 3, 9, 23, 50), DeskNow, true), QStringLiteral("Yesterday, 11:50 PM"));
    EXPECT_EQ(desknotes::when(nepalAt(2026, 1, 2), DeskNow), QStringLiteral("Jan 2"));
    EXPECT_EQ(desknotes::when(nepalAt(2025, 12, 30), DeskNow), QStringLiteral("Dec 30, 2025"));
    // Just after midnight in Nepal is the next day there, whatever the device says.
    EXPECT_EQ(desknotes::when(nepalAt(2026, 3, 10, 0, 5), DeskNow), QStringLiteral("12:05 AM"));

    EXPECT_EQ(desknotes::firstLine(QStringLiteral("\n  \n  Buy above 520 \nsecond")), QStringLiteral("Buy above 520"));
    EXPECT_EQ(desknotes::firstLine(QStringLiteral(" \n\t")), QString());

    const auto counts = desknotes::stockCounts(someNotes());
    ASSERT_EQ(counts.size(), 3);
    EXPECT_EQ(counts[0], (std::pair<QString, int> {QStringLiteral("NABIL"), 2}));
    EXPECT_EQ(counts[1].first, QStringLiteral("HDL")) << "equal counts by symbol";
    EXPECT_EQ(counts[2].first, QStringLiteral("NICA"));
}

// The selected id and the shown id are kept apart: a filter that hides the selected note leaves
// the selected id alone, while the shown id falls back to the first visible note. moveSelection
// returns the resulting row, held within the list, or -1 when no row is visible.
TEST(DeskNotesList, ShownNoteFallsBackAndArrowsStayInside)
{
    DeskNotesModel model;
    model.setClock([] { return DeskNow; });
    model.setLists(someNotes(), true, {});
    EXPECT_EQ(model.shownId(), QStringLiteral("b")) << "no selection: the first visible note";
    EXPECT_EQ(model.moveSelection(1), 1);
    EXPECT_EQ(model.shownId(), QStringLiteral("c"));
    model.setFilter(2); // done: "c" is hidden, the first done note shows, the id stays
    EXPECT_EQ(model.shownId(), QStringLiteral("b"));
    EXPECT_EQ(model.selectedId(), QStringLiteral("c"));
    EXPECT_EQ(model.moveSelection(-1), 0) << "up from the top stays on the first";
    EXPECT_EQ(model.moveSelection(1), 1);
    EXPECT_EQ(model.moveSelection(1), 1) << "down from the bottom stays on the last";
    model.setFilter(0);
    EXPECT_EQ(model.counts(), (QVariantList {4, 2, 2})) << "counts ignore the filter";
    model.setQuery(QStringLiteral("nothing like this"));
    EXPECT_EQ(model.moveSelection(1), -1);
    EXPECT_EQ(model.counts(), (QVariantList {4, 2, 2})) << "and the search";
}

TEST(DeskNotesList, AFailedReloadKeepsTheListShown)
{
    // The false flag marks a load that gave no list. The empty list passed with it must be
    // ignored, or a failed load would look like a user without notes.
    DeskNotesModel model;
    model.setLists(someNotes(), true, {});
    model.setLists({}, false, {});
    EXPECT_TRUE(model.hasList());
    EXPECT_EQ(model.total(), 4);
}

// Another filter, stock or search lays the list out afresh, so a view starts
// at its top; a changed note under the same filter keeps the view in place.
TEST(DeskNotesList, ANewFilterResetsTheRows_AChangedNoteDoesNot)
{
    DeskNotesModel model;
    model.setClock([] { return DeskNow; });
    model.setLists(someNotes(), true, {});
    // The spy is attached after the first setLists, so the initial fill is not counted and the
    // three changes below give exactly 3.
    QSignalSpy resets(model.rows(), &QAbstractItemModel::modelReset);
    model.setQuery(QStringLiteral("b"));
    model.setFilter(1);
    model.setStockFilter(QStringLiteral("NABIL"));
    EXPECT_EQ(resets.count(), 3);
    // The edited note a stays visible: it is open, belongs to NABIL, and "Breakout held" still
    // contains the "b" of the query. Its date is unchanged too, so no row comes, goes or moves.
    QList<NoteModel> changed = someNotes();
    changed[0].title = QStringLiteral("Breakout held");
    model.setLists(changed, true, {});
    EXPECT_EQ(resets.count(), 3) << "an edit is no new list";
}

// A new note counts as unsaved once it has a title, a text or a stock, so the Done switch alone is
// not enough. An existing note is compared with its stored values, outer blanks aside, and there a
// switched Done does count.
TEST(DeskNoteEditorGuard, WhatCountsAsUnsaved)
{
    struct Case {
        const char *name;
        std::function<void(DeskNotesModel &)> act;
        bool dirty;
    };
    const Case cases[] = {
        {"closed editor", [](DeskNotesModel &) {}, false},
        {"new, nothing typed", [](DeskNotesModel &m) { m.startNew(); }, false},
        {"new, only Done switched",
            [](DeskNotesModel &m) {
                m.startNew();
                m.setEditorDone(true);
            },
            false},
        {"new, blanks in the title",
            [](DeskNotesModel &m) {
                m.startNew();
                m.setTitle(QStringLiteral("   "));
            },
            false},
        {"new, a title",
            [](DeskNotesModel &m) {
                m.startNew();
                m.setTitle(QStringLiteral("x"));
            },
            true},
        {"new, text only",
            [](DeskNotesModel &m) {
                m.startNew();
                m.setText(QStringLiteral("x"));
            },
            true},
        {"new under a stock filter",
            [](DeskNotesModel &m) {
                // The filter has to be set before startNew, which takes its stock as a preset.
                // That preset alone makes the new note count as unsaved.
                m.setStockFilter(QStringLiteral("NICA"));
                m.startNew();
            },
            true},
        {"existing, untouched", [](DeskNotesModel &m) { m.startEdit(QStringLiteral("c")); }, false},
        {"existing, outer blanks added",
            [](DeskNotesModel &m) {
                m.startEdit(QStringLiteral("c"));
                m.setTitle(QStringLiteral(" Results  "));
            },
            false},
        {"existing, Done switched",
            [](DeskNotesModel &m) {
                m.startEdit(QStringLiteral("a"));
                m.setEditorDone(true);
            },
            true},
        {"existing, text changed",
            [](DeskNotesModel &m) {
                m.startEdit(QStringLiteral("c"));
                m.setText(QStringLiteral("Q3 profit down"));
            },
            true},
        {"existing, another stock",
            [](DeskNotesModel &m) {
                m.startEdit(QStringLiteral("c"));
                StockModel s;
                s.symbol = QStringLiteral("HDL");
                m.chooseStock(QVariant::fromValue(s));
            },
            true},
        {"closed after changes",
            [](DeskNotesModel &m) {
                m.startNew();
                m.setTitle(QStringLiteral("x"));
                m.closeEditor();
            },
            false},
    };
    for (const Case &c : cases) {
        DeskNotesModel model;
        model.setLists(someNotes(), true, {});
        c.act(model);
        EXPECT_EQ(model.dirty(), c.dirty) << c.name;
    }
}

TEST(DeskNoteEditorGuard, PresetStockTakesTheNameItIsKnownBy)
{
    // The name is looked for in three places: NABIL is found among the notes, UPPER only in the
    // stock list, where the security name loses its outer blanks, and NONE nowhere, so the symbol
    // itself is returned.
    StockModel listed;
    listed.symbol = QStringLiteral("UPPER");
    listed.securityName = QStringLiteral(" Upper Tamakoshi ");
    DeskNotesModel model;
    model.setLists(someNotes(), true, {listed});
    EXPECT_EQ(model.nameFor(QStringLiteral("NABIL")), QStringLiteral("NABIL Bank Limited")) << "a note's name first";
    EXPECT_EQ(model.nameFor(QStringLiteral("UPPER")), QStringLiteral("Upper Tamakoshi"));
    EXPECT_EQ(model.nameFor(QStringLiteral("NONE")), QStringLiteral("NONE"));
}

namespace {

// Members are built in the order declared and destroyed in reverse, and later ones are handed
// earlier ones. The clock therefore has to stay first and the model last, so that it is gone
// before the notifier whose address it was given.
class DeskNoteSaving : public ::testing::Test {
protected:
    void SetUp() override
    {
        auth.signInAs(auth.addUser(QStringLiteral("asha@example.com"), QStringLiteral("secret-pass-1")).uid);
        model.setSource(&notifier);
        test::waitUntil([&] { return !notifier.loading(); });
    }

    // The company name is the same whatever the symbol and the security name stays empty, so a
    // saved note has to take its stock name from the company name.
    static QVariant stock(const char *symbol)
    {
        StockModel s;
        s.symbol = QLatin1String(symbol);
        s.companyName = QStringLiteral("Nabil Bank Limited");
        return QVariant::fromValue(s);
    }

    test::FakeClock clock;
    FakeFirebaseAuth auth {clock};
    FakeFirestore firestore {clock};
    NoteRepository store {firestore, auth, clock};
    NotesNotifier notifier {store};
    DeskNotesModel model;
};

} // namespace

TEST_F(DeskNoteSaving, MissingInput_IsNotSent_AndSaysWhatToFillFirst)
{
    struct Case {
        const char *name;
        const char *title;
        const char *text;
        bool withStock;
        const char *focus;
        const char *titleError;
        const char *bodyError;
    };
    // Missing fields are all marked at once, but the focus goes to just one: with nothing filled
    // in, both texts have an error and the stock gets the focus. A missing stock is reported by
    // the stockError flag and not by a text.
    const Case cases[] = {
        {"nothing at all", "", "", false, "stock", "Please enter a title", "Please enter a description"},
        {"a title only", "Entry", "", true, "text", "", "Please enter a description"},
        {"a blank title", "   ", "Body", true, "title", "Please enter a title", ""},
        {"no stock", "Entry", "Body", false, "stock", "", ""},
    };
    for (const Case &c : cases) {
        model.startNew();
        if (c.withStock)
            model.chooseStock(stock("NABIL"));
        model.setTitle(QLatin1String(c.title));
        model.setText(QLatin1String(c.text));
        const QVariantMap result = test::waitFor(model.saveTask());
        EXPECT_EQ(result.value("outcome").toString(), QStringLiteral("invalid")) << c.name;
        EXPECT_EQ(result.value("focus").toString(), QLatin1String(c.focus)) << c.name;
        EXPECT_EQ(model.titleError(), QLatin1String(c.titleError)) << c.name;
        EXPECT_EQ(model.bodyError(), QLatin1String(c.bodyError)) << c.name;
        EXPECT_EQ(model.stockError(), !c.withStock) << c.name;
        EXPECT_TRUE(model.editing()) << c.name;
        model.closeEditor();
    }
    EXPECT_TRUE(firestore.writes().isEmpty());
}

TEST_F(DeskNoteSaving, ACreatedNoteIsSelected_AFailureKeepsWhatWasTyped)
{
    model.startNew();
    model.chooseStock(stock("NABIL"));
    model.setTitle(QStringLiteral("  Breakout  "));
    model.setText(QStringLiteral(" Above 520 "));
    // Only the next Set fails, so the second saveTask below can succeed with the same input and no
    // retyping.
    firestore.failNext(FakeFirestore::Operation::Set, QStringLiteral("unavailable"), QStringLiteral("offline"));
    const QVariantMap failed = test::waitFor(model.saveTask());
    EXPECT_EQ(failed.value("outcome").toString(), QStringLiteral("failed"));
    EXPECT_TRUE(failed.value("message").toString().startsWith(QStringLiteral("Error saving note: ")));
    EXPECT_TRUE(model.editing());
    EXPECT_FALSE(model.saving());
    EXPECT_EQ(model.title(), QStringLiteral("  Breakout  "));

    const QVariantMap saved = test::waitFor(model.saveTask());
    EXPECT_EQ(saved.value("outcome").toString(), QStringLiteral("saved"));
    EXPECT_EQ(saved.value("message").toString(), QStringLiteral("Note created successfully"));
    EXPECT_FALSE(model.editing());
    // The reloaded list may arrive after the save has returned. The assertion ends the test if it
    // never does, before the shown note is read.
    ASSERT_TRUE(test::waitUntil([&] { return model.total() == 1; }));
    // Without a selection the shown id would still be that of the only note, so comparing it with
    // the selected id proves that the save selected it.
    EXPECT_EQ(model.shownId(), model.selectedId());
    const QVariantMap shown = model.shownNote();
    EXPECT_EQ(shown.value("title").toString(), QStringLiteral("Breakout")) << "stored trimmed";
    EXPECT_EQ(shown.value("description").toString(), QStringLiteral("Above 520"));
    EXPECT_EQ(shown.value("stockName").toString(), QStringLiteral("Nabil Bank Limited"));
}
