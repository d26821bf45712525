#pragma once

#include "core/firebase/firestore.h"
#include "core/network/boundedreply.h"

#include <QUrl>

#include <chrono>
#include <memory>

namespace tessaron {

class Clock;
class FirebaseApp;
class FirestoreClient;
class IdTokenSource;

// The document database over its public REST protocol, with a local SQLite
// cache for listeners. Writes go through the commit call (server values and
// increments included); listeners poll (see FirestoreWatch). The clock must
// outlive the instance; requests under way keep what they need alive.
class RestFirestore final : public Firestore {
public:
    struct Settings {
        QString projectId;
        // The API root, ".../v1" (FirebaseEndpoints::firestore).
        QUrl apiRoot;
        // The cache file; empty keeps the cache in memory for the run.
        QString cachePath;
        // A request with no progress for this long fails "unavailable".
        std::chrono::milliseconds timeout {std::chrono::seconds(30)};
        // A request that takes longer in all fails "unavailable", however
        // steadily its reply arrives.
        std::chrono::milliseconds overallTimeout {std::chrono::seconds(60)};
        // A reply past this size fails "internal".
        qint64 maxReplySize = ReplyLimits::DefaultMaxBodySize;
    };

    // tokens may be null: requests go unsigned.
    RestFirestore(Settings settings, std::shared_ptr<IdTokenSource> tokens, Clock &clock);
    // The database of an initialised app, its cache at defaultCachePath().
    RestFirestore(const FirebaseApp &app, std::shared_ptr<IdTokenSource> tokens, Clock &clock);
    ~RestFirestore() override;

    // "firestore_cache.sqlite" in the application's data folder.
    static QString defaultCachePath();
    // Requests sent so far (polling cost in tests and benchmarks).
    int requestsSent() const;
    // Requests sent and not answered yet.
    int requestsPending() const;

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

private:
    std::shared_ptr<FirestoreClient> m_client;
};

} // namespace tessaron
