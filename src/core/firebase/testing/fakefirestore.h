#pragma once

#include "core/firebase/firestore.h"
#include "core/firebase/timestamp.h"

#include <QList>
#include <QMap>
#include <QObject>

#include <deque>
#include <map>
#include <optional>

namespace tessaron {

class Clock;

// An in-memory document database. Values are stored as the real database
// would give them back (integers as qint64, times as Timestamp); server time
// stamps take the injected clock's time. Queries, counts, batches and
// listeners follow the real database's rules. Listeners get their first
// snapshot from the event loop, then one after every change that alters what
// they see (server-side changes made with putDocument/removeDocument too).
// Tests can make operations fail and hold them pending. Every write gives its
// document a new update time (unique even while the clock stands still), which
// reads report and preconditions check.
class FakeFirestore final : public QObject, public Firestore {
    Q_OBJECT
public:
    enum class Operation { Get, Set, Update, Delete, Query, Count, Commit };

    struct Write {
        Operation operation;
        QString path;
        QVariantMap data; // as given, placeholders included
        bool merge = false;
    };

    explicit FakeFirestore(Clock &clock, QObject *parent = nullptr);
    ~FakeFirestore() override;

    // Set-up and inspection of stored documents (no failures, no holding).
    void putDocument(const QString &path, const QVariantMap &data);
    void removeDocument(const QString &path);
    std::optional<QVariantMap> document(const QString &path) const;
    // Empty for a document that does not exist.
    QString updateTime(const QString &path) const { return m_updateTimes.value(path); }
    QStringList paths() const { return m_documents.keys(); }

    // The next operation of that kind fails with the code (in order given).
    void failNext(Operation operation, const QString &code, const QString &message = {});
    // Every operation fails with the code until cleared with "".
    void setFailAll(const QString &code);
    // Every registered listener gets this error once (they stay registered).
    void failListeners(const QString &code, const QString &message = {});

    // Operations started while held wait until released.
    void hold() { m_held = true; }
    void release();
    int pendingOperations() const { return m_pending; }

    int count(Operation operation) const { return m_counts.value(operation); }
    const QList<Write> &writes() const { return m_writes; }
    int listenerCount() const { return int(m_listeners.size()); }

    QCoro::Task<DocumentSnapshot> getDocument(QString path) override;
    QCoro::Task<> setDocument(QString path, QVariantMap data, SetOptions options) override;
    QCoro::Task<> updateDocument(QString path, QVariantMap fields) override;
    QCoro::Task<> deleteDocument(QString path) override;
    QCoro::Task<QuerySnapshot> runQuery(QueryDefinition query) override;
    QCoro::Task<qint64> runCountQuery(QueryDefinition query) override;
    QCoro::Task<> commitWrites(QList<WriteOperation> writes) override;
    ListenerRegistration listenDocument(
        QString path, DocumentSnapshotCallback onSnapshot, ListenErrorCallback onError, ListenOptions options) override;
    ListenerRegistration listenQuery(QueryDefinition query, QuerySnapshotCallback onSnapshot,
        ListenErrorCallback onError, ListenOptions options) override;

Q_SIGNALS:
    void released();

private:
    struct Listener {
        std::optional<QString> documentPath;
        QueryDefinition query;
        DocumentSnapshotCallback onDocument;
        QuerySnapshotCallback onQuery;
        ListenErrorCallback onError;
        std::optional<DocumentSnapshot> lastDocument;
        std::optional<QuerySnapshot> lastQuery;
    };

    QCoro::Task<> begin(Operation operation, const QString &path);
    QCoro::Task<> write(Operation operation, WriteOperation write);
    Timestamp serverTime() const;
    DocumentSnapshot snapshotOf(const QString &path) const;
    QuerySnapshot answer(const QueryDefinition &query, bool withUpdateTimes = false) const;
    QString nextUpdateTime();
    ListenerRegistration addListener(Listener listener);
    void notifyListeners();
    void notify(quint64 id);

    Clock &m_clock;
    QMap<QString, QVariantMap> m_documents;
    QMap<QString, QString> m_updateTimes;
    quint64 m_writeSequence = 0;
    QMap<Operation, std::deque<std::pair<QString, QString>>> m_failures;
    QString m_failAll;
    bool m_held = false;
    int m_pending = 0;
    QMap<Operation, int> m_counts;
    QList<Write> m_writes;
    std::map<quint64, Listener> m_listeners;
    quint64 m_nextListener = 1;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tessaron
