#pragma once

#include "features/trade_notes/noterecord.h"

#include <QList>
#include <QString>

#include <stdexcept>

#include <qcorotask.h>

namespace tessaron {

class Clock;
class FirebaseAuth;
class Firestore;

// A notes store failure: the operation's "Failed to ...: " prefix and the cause.
class NoteException : public std::runtime_error {
public:
    explicit NoteException(const QString &message) : std::runtime_error(message.toStdString()) { }
    QString message() const { return QString::fromUtf8(what()); }
};

// The signed-in user's notes in users/{uid}/notes, one document per note
// named by its id, dates stored as timestamps. Every operation runs for
// whoever is signed in when it starts. Virtual so that tests hold replies.
class NoteRepository {
public:
    NoteRepository(Firestore &firestore, FirebaseAuth &auth, Clock &clock);
    virtual ~NoteRepository() = default;

    // Newest updatedAt first (ordered by the database).
    virtual QCoro::Task<QList<NoteModel>> getNotes();
    // Stored under a new id with both dates now.
    virtual QCoro::Task<NoteModel> addNote(NoteModel note);
    // Every field but the id replaced, updatedAt now; a missing document fails.
    virtual QCoro::Task<NoteModel> updateNote(NoteModel note);
    virtual QCoro::Task<> deleteNote(QString id);
    // Writes only isCompleted and updatedAt; the rest is as read.
    virtual QCoro::Task<NoteModel> toggleNoteCompletion(QString id);

    // A stored document's fields as the note's JSON: the document id under
    // "id" over any stored value.
    static NoteModel fromDocument(const QString &id, QVariantMap fields, const QDateTime &now);
    // The document form: the JSON with the dates as timestamps.
    static QVariantMap documentOf(const NoteModel &note);

protected:
    NoteRepository() = default; // a test's fake

private:
    QString userId() const;

    Firestore *m_firestore = nullptr;
    FirebaseAuth *m_auth = nullptr;
    Clock *m_clock = nullptr;
};

} // namespace tessaron
