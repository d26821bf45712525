#include "features/trade_notes/noterepository.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/firebase/cloudfailure.h"
#include "core/firebase/firebaseauth.h"
#include "core/firebase/firestore.h"
#include "core/firebase/timestamp.h"

#include <QUuid>

namespace tessaron {

namespace {

const QString NotesSignedOut = QStringLiteral("User not authenticated");

bool isPlainUid(const QString &id)
{
    return !id.isEmpty() && !id.contains(u'/') && id != u"." && id != u"..";
}

QString notesPath(const QString &uid)
{
    return QStringLiteral("users/") + uid + QStringLiteral("/notes");
}

QVariant noteTime(const QDateTime &time)
{
    return QVariant::fromValue(Timestamp::fromDateTime(time));
}

} // namespace

NoteRepository::NoteRepository(Firestore &firestore, FirebaseAuth &auth, Clock &clock)
    : m_firestore(&firestore), m_auth(&auth), m_clock(&clock)
{
}

QString NoteRepository::userId() const
{
    const auto user = m_auth->currentUser();
    if (!user || !isPlainUid(user->uid))
        throw NoteException(NotesSignedOut);
    return user->uid;
}

NoteModel NoteRepository::fromDocument(const QString &id, QVariantMap fields, const QDateTime &now)
{
    fields.insert(QStringLiteral("id"), id);
    return NoteModel::fromJson(fields, now);
}

QVariantMap NoteRepository::documentOf(const NoteModel &note)
{
    QVariantMap map = note.toJson();
    map.insert(QStringLiteral("createdAt"), noteTime(note.createdAt));
    map.insert(QStringLiteral("updatedAt"), noteTime(note.updatedAt));
    return map;
}

QCoro::Task<QList<NoteModel>> NoteRepository::getNotes()
{
    auto work = [](NoteRepository *self) -> QCoro::Task<QList<NoteModel>> {
        const QString uid = self->userId();
        // The repository may go with its page while the read runs; the clock stays.
        Clock *clock = self->m_clock;
        const QuerySnapshot snapshot = co_await self->m_firestore->collection(notesPath(uid))
                                           .orderBy(QStringLiteral("updatedAt"), SortDirection::Descending)
                                           .get();
        QList<NoteModel> list;
        const QDateTime now = clock->now();
        for (const DocumentSnapshot &document : snapshot.documents())
            list.append(fromDocument(document.id(), document.data(), now));
        AppLogger::i(QStringLiteral("Fetched %1 notes for user: %2").arg(list.size()).arg(uid));
        co_return list;
    };
    co_return co_await raisedAs<NoteException>(
        work(this), QStringLiteral("Error fetching notes"), QStringLiteral("Failed to fetch notes: "));
}

QCoro::Task<NoteModel> NoteRepository::addNote(NoteModel note)
{
    auto work = [](NoteRepository *self, NoteModel note) -> QCoro::Task<NoteModel> {
        const QString uid = self->userId();
        const QDateTime now = self->m_clock->now();
        note.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        note.createdAt = now;
        note.updatedAt = now;
        co_await self->m_firestore->doc(notesPath(uid), note.id).set(documentOf(note));
        AppLogger::i(QStringLiteral("Added note with ID: %1 for user: %2").arg(note.id, uid));
        co_return note;
    };
    co_return co_await raisedAs<NoteException>(
        work(this, std::move(note)), QStringLiteral("Error adding note"), QStringLiteral("Failed to add note: "));
}

QCoro::Task<NoteModel> NoteRepository::updateNote(NoteModel note)
{
    auto work = [](NoteRepository *self, NoteModel note) -> QCoro::Task<NoteModel> {
        const QString uid = self->userId();
        note.updatedAt = self->m_clock->now();
        QVariantMap fields = documentOf(note);
        fields.remove(QStringLiteral("id"));
        co_await self->m_firestore->doc(notesPath(uid), note.id).update(fields);
        AppLogger::i(QStringLiteral("Updated note with ID: %1 for user: %2").arg(note.id, uid));
        co_return note;
    };
    co_return co_await raisedAs<NoteException>(
        work(this, std::move(note)), QStringLiteral("Error updating note"), QStringLiteral("Failed to update note: "));
}

QCoro::Task<> NoteRepository::deleteNote(QString id)
{
    auto work = [](NoteRepository *self, QString id) -> QCoro::Task<> {
        const QString uid = self->userId();
        co_await self->m_firestore->doc(notesPath(uid), id).remove();
        AppLogger::i(QStringLiteral("Deleted note with ID: %1 for user: %2").arg(id, uid));
    };
    co_await raisedAs<NoteException>(
        work(this, std::move(id)), QStringLiteral("Error deleting note"), QStringLiteral("Failed to delete note: "));
}

QCoro::Task<NoteModel> NoteRepository::toggleNoteCompletion(QString id)
{
    auto work = [](NoteRepository *self, QString id) -> QCoro::Task<NoteModel> {
        const QString uid = self->userId();
        Clock *clock = self->m_clock;
        const DocumentReference document = self->m_firestore->doc(notesPath(uid), id);
        const DocumentSnapshot snapshot = co_await document.get();
        if (!snapshot.exists())
            throw NoteException(QStringLiteral("Note not found with ID: ") + id);
        NoteModel note = fromDocument(id, snapshot.data(), clock->now());
        note.isCompleted = !note.isCompleted;
        note.updatedAt = clock->now();
        const QVariantMap fields {
            {QStringLiteral("isCompleted"), note.isCompleted}, {QStringLiteral("updatedAt"), noteTime(note.updatedAt)}};
        co_await document.update(fields);
        AppLogger::i(QStringLiteral("Toggled completion for note ID: %1 to %2 for user: %3")
                         .arg(id, note.isCompleted ? QStringLiteral("true") : QStringLiteral("false"), uid));
        co_return note;
    };
    co_return co_await raisedAs<NoteException>(work(this, std::move(id)),
        QStringLiteral("Error toggling note completion"), QStringLiteral("Failed to toggle note completion: "));
}

} // namespace tessaron
