#pragma once

#include "features/trading_journal/journalrecord.h"

#include <QList>
#include <QString>

#include <stdexcept>

#include <qcorotask.h>

namespace tessaron {

class Clock;
class CollectionReference;
class FirebaseAuth;
class Firestore;

// A journal store failure: the operation's "Failed to ...: " prefix and the cause.
class JournalException : public std::runtime_error {
public:
    explicit JournalException(const QString &message) : std::runtime_error(message.toStdString()) { }
    QString message() const { return QString::fromUtf8(what()); }
};

// The signed-in user's journals in users/{uid}/trading_journals, one
// document per journal named by its id, dates stored as timestamps. Every
// operation runs for whoever is signed in when it starts. Virtual so that
// tests hold the replies.
class TradingJournalRepository {
public:
    TradingJournalRepository(Firestore &firestore, FirebaseAuth &auth, Clock &clock);
    virtual ~TradingJournalRepository() = default;

    // Newest updatedAt first (ordered by the database).
    virtual QCoro::Task<QList<TradingJournalModel>> getJournals();
    // Stored under a new id with both dates now.
    virtual QCoro::Task<TradingJournalModel> addJournal(TradingJournalModel journal);
    // Every field but the id replaced, updatedAt now; a missing document fails.
    virtual QCoro::Task<TradingJournalModel> updateJournal(TradingJournalModel journal);
    // Writes only the status and updatedAt; the rest is as read.
    virtual QCoro::Task<TradingJournalModel> updateJournalStatus(QString id, JournalStatus status);
    virtual QCoro::Task<> deleteJournal(QString id);
    // Never fails: a failure is only logged.
    virtual QCoro::Task<> setAlertsPending(QString id, bool pending);

    // A stored document's fields as the journal's JSON: the document id
    // under "id" over any stored value.
    static TradingJournalModel fromDocument(const QString &id, QVariantMap fields, const QDateTime &now);
    // The document form: the JSON with the dates as timestamps.
    static QVariantMap documentOf(const TradingJournalModel &journal);

protected:
    TradingJournalRepository() = default; // a test's fake

private:
    QString userId() const;
    CollectionReference journals(const QString &uid) const;

    Firestore *m_firestore = nullptr;
    FirebaseAuth *m_auth = nullptr;
    Clock *m_clock = nullptr;
};

} // namespace tessaron
