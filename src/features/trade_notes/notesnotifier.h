#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/firebase/firebaseproviders.h"
#include "core/state/statenotifier.h"
#include "features/trade_notes/noterepository.h"

#include <QList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <qcoroqmltask.h>
#include <qcorotask.h>

Q_DECLARE_METATYPE(tessaron::NoteModel)

namespace tessaron {

// The signed-in user's notes, newest change first, and the only way to
// change one: every successful write reloads the list from the store (the
// list is never edited in place). Store failures reach the caller.
class NotesNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from NotesWatch")
    // One display map per note (the card's texts), in list order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY stateChanged)
    // The store said nobody is signed in.
    Q_PROPERTY(bool signedOut READ signedOut NOTIFY stateChanged)
public:
    explicit NotesNotifier(NoteRepository &store, QObject *parent = nullptr);
    ~NotesNotifier() override { *m_alive = false; }

    const QList<NoteModel> &notes() const { return m_notes; }
    bool isEmpty() const override { return m_notes.isEmpty(); }
    QVariantList rows() const;
    bool signedOut() const;

    QCoro::Task<NoteModel> addNote(NoteModel note);
    QCoro::Task<NoteModel> updateNote(NoteModel note);
    QCoro::Task<> deleteNote(QString id);
    QCoro::Task<NoteModel> toggleNoteCompletion(QString id);
    // "" once stored, else the failure's sentence; never throw.
    QCoro::Task<QString> toggleOutcome(QString id);
    QCoro::Task<QString> deletionOutcome(QString id);

    // QML: the note (for the editor's route) and its detail sheet's texts.
    Q_INVOKABLE QVariant noteValue(const QString &id) const;
    Q_INVOKABLE QVariantMap detail(const QString &id) const;
    // Started, not waited for: the list follows the store.
    Q_INVOKABLE void toggle(const QString &id);
    Q_INVOKABLE void remove(const QString &id);
    // Waited for: each settles with "" once the change is stored, else with
    // the failure's sentence.
    Q_INVOKABLE QCoro::QmlTask toggleAwaited(const QString &id);
    Q_INVOKABLE QCoro::QmlTask removeAwaited(const QString &id);

protected:
    QCoro::Task<> load() override;

private:
    NoteRepository &m_store;
    QList<NoteModel> m_notes;
    LatestCall m_load;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The list card's texts and flags of one note; its texts as a reader sees
// them (markup out), the description as a one-line preview.
QVariantMap noteRow(const NoteModel &note);
// The detail sheet's texts of one note, as a reader sees them; the editor
// keeps the stored texts.
QVariantMap noteDetail(const NoteModel &note);

inline const auto noteRepositoryProvider = construct<NoteRepository>(
    "noteRepositoryProvider", ProviderLifetime::AutoDispose, firestoreProvider, firebaseAuthProvider, clockProvider);

std::shared_ptr<NotesNotifier> makeNotesNotifier(Ref &ref);
inline const Provider<NotesNotifier> notesProvider {"notesProvider", makeNotesNotifier, ProviderLifetime::AutoDispose};

// QML: NotesWatch { id: notes } gives notes.value, the notifier.
class NotesWatch : public ProviderWatchOf<NotesNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::NotesNotifier *value READ value NOTIFY valueChanged)
public:
    explicit NotesWatch(QObject *parent = nullptr) : ProviderWatchOf(notesProvider, parent) { }
};

} // namespace tessaron
