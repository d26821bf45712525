/*
 * Replaces the note repository with one that lives in memory, so that the QML pages can be run
 * without Firestore or sign-in. The override at the end puts it into the provider container, and
 * the pages' reads and writes then reach the same list. The coroutines finish without suspending.
 */
#include "features/trade_notes/notesnotifier.h"
#include "qmltestoverrides.h"

namespace {

using namespace tessaron;

// Two notes in memory, one with markup in every text, changed in place by
// the pages' writes.
class MemoryNotes : public NoteRepository {
public:
    MemoryNotes()
    {
        const QDateTime at(QDate(2025, 3, 5), QTime(9, 22), Qt::UTC);
        m_notes = {{QStringLiteral("n1"), QStringLiteral("N"), QStringLiteral("<b>Nabil</b> Bank"),
                       QStringLiteral("<i>Buy</i> the dip"),
                       QStringLiteral("<font color='red'>red</font> text\nline&nbsp;two"), false, at, at},
            {QStringLiteral("n2"), QStringLiteral("NICA"), QStringLiteral("NIC Asia"), QStringLiteral("Sold"),
                QStringLiteral("Took profit."), true, at.addDays(-2), at.addDays(-1)}};
    }
    QCoro::Task<QList<NoteModel>> getNotes() override { co_return QList<NoteModel>(m_notes); }
    QCoro::Task<NoteModel> addNote(NoteModel note) override
    {
        // The given id is replaced by one made from the list's size: with the two starting notes
        // the first added one becomes "n12". It goes to the front because getNotes returns the
        // list as it stands, without sorting.
        note.id = QStringLiteral("n%1").arg(m_notes.size() + 10);
        m_notes.prepend(note);
        co_return note;
    }
    QCoro::Task<NoteModel> updateNote(NoteModel note) override
    {
        // An id that is not in the list changes nothing, and the given note is still returned.
        for (NoteModel &stored : m_notes) {
            if (stored.id == note.id)
                stored = note;
        }
        co_return note;
    }
    QCoro::Task<> deleteNote(QString id) override
    {
        m_notes.removeIf([&](const NoteModel &note) { return note.id == id; });
        co_return;
    }
    QCoro::Task<NoteModel> toggleNoteCompletion(QString id) override
    {
        for (NoteModel &stored : m_notes) {
            if (stored.id == id) {
                stored.isCompleted = !stored.isCompleted;
                co_return NoteModel(stored); // a copy: GCC 12 moves a named reference here
            }
        }
        throw NoteException(QStringLiteral("Failed to toggle note completion: Note not found with ID: ") + id);
    }

private:
    QList<NoteModel> m_notes;
};

const test::QmlTestOverride memoryNotes([](ProviderContainer &container) {
    // The repository is created inside the callback, so each call starts again from the two notes
    // and changes made in one container do not reach another.
    container.overrideWithValue<NoteRepository>(noteRepositoryProvider, std::make_shared<MemoryNotes>());
});

} // namespace
