#pragma once

#include "core/firebase/documentsnapshot.h"
#include "core/firebase/firestore/firestoreclient.h"
#include "core/firebase/listenerregistration.h"
#include "core/firebase/query.h"
#include "core/firebase/querysnapshot.h"

#include <memory>
#include <optional>

namespace tessaron {

class ClockTimer;

// One listener of the REST client, on a document or a query. It shows the
// cached answer first (marked from-cache), then asks the server at once and
// again every interval: a small request that returns only update times, and
// the full answer only when those changed. This client's own writes show at
// once (marked as pending) until an answer of the server holds them. A failure
// is reported once; polling goes on with growing pauses until it recovers.
class FirestoreWatch : public std::enable_shared_from_this<FirestoreWatch> {
public:
    FirestoreWatch(std::weak_ptr<FirestoreClient> client, QString documentPath, DocumentSnapshotCallback onSnapshot,
        ListenErrorCallback onError, ListenOptions options);
    FirestoreWatch(std::weak_ptr<FirestoreClient> client, QueryDefinition query, QuerySnapshotCallback onSnapshot,
        ListenErrorCallback onError, ListenOptions options);
    ~FirestoreWatch();

    // The first step runs from the event loop, after the caller holds its
    // registration.
    void start();
    // No callback runs after this.
    void stop();

    bool isAffectedBy(const QList<WriteOperation> &writes) const;
    void addPending(quint64 writeId, const QList<WriteOperation> &writes, const Timestamp &localTime);
    // The write was committed as the given commit of the client.
    void confirmPending(quint64 writeId, quint64 sequence);
    void dropPending(quint64 writeId);
    // Asks the server now (or right after the request under way).
    void refresh();

    // Shortest interval between polls, whatever the caller asks.
    static constexpr std::chrono::milliseconds MinInterval {100};
    // Longest pause between tries while the server fails.
    static constexpr std::chrono::seconds MaxBackoff {60};

private:
    struct Pending {
        quint64 id = 0;
        QList<WriteOperation> writes;
        Timestamp localTime;
        std::optional<quint64> committedAs;
    };
    struct Confirmed {
        QList<FirestoreClient::Version> documents;
        bool fromCache = false;
    };

    bool isAffectedBy(const WriteOperation &write) const;
    void loadFromCache();
    QCoro::Task<> poll();
    void schedule(std::chrono::milliseconds delay);
    std::chrono::milliseconds nextDelay() const;
    void publish();
    void publishDocument();
    void publishQuery();
    void fail(const FirestoreException &error);

    std::weak_ptr<FirestoreClient> m_client;
    std::optional<QString> m_documentPath;
    QueryDefinition m_query;
    DocumentSnapshotCallback m_onDocument;
    QuerySnapshotCallback m_onQuery;
    ListenErrorCallback m_onError;
    ListenOptions m_options;

    std::optional<Confirmed> m_confirmed;
    QList<Pending> m_pending;
    std::optional<DocumentSnapshot> m_lastDocument;
    std::optional<QuerySnapshot> m_lastQuery;
    std::unique_ptr<ClockTimer> m_timer;
    bool m_started = false;
    bool m_stopped = false;
    bool m_polling = false;
    bool m_pollAgain = false;
    bool m_probeUnsupported = false;
    int m_failures = 0;
    bool m_errorReported = false;
};

} // namespace tessaron
