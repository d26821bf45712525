#pragma once

#include "features/strategy_builder/strategyrules.h"

#include <QList>
#include <QString>

#include <qcorotask.h>

namespace tessaron {

class Clock;
class FirebaseAuth;
class Firestore;

// The signed-in user's strategies in users/{uid}/strategies, one document per
// strategy named by its id. An id reaches the database only as one segment of
// that collection, so text from a link cannot name another document. Store
// errors are not caught here. Virtual so that tests hold the replies.
class StrategyStore {
public:
    StrategyStore(Firestore &firestore, FirebaseAuth &auth, Clock &clock);
    virtual ~StrategyStore() = default;

    // Newest first; empty while nobody is signed in; unreadable documents are skipped.
    virtual QCoro::Task<QList<Strategy>> load();
    // Replaces the document whole; "not_signed_in" while nobody is signed in.
    virtual QCoro::Task<> save(Strategy strategy);
    // Nothing to do while nobody is signed in.
    virtual QCoro::Task<> remove(QString id);

    // The stored fields: no "id", "createdAt" always (the write's time when absent).
    static QVariantMap documentOf(const Strategy &strategy, const QDateTime &now);

protected:
    StrategyStore() = default; // a test's fake

private:
    // Empty while nobody is signed in.
    QString collectionPath() const;

    Firestore *m_firestore = nullptr;
    FirebaseAuth *m_auth = nullptr;
    Clock *m_clock = nullptr;
};

} // namespace tessaron
