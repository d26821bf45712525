#pragma once

#include "core/firebase/firestore/firestorecache.h"
#include "core/firebase/firestore/firestorerequestencoder.h"
#include "core/firebase/firestore/firestoretransport.h"
#include "core/firebase/firestore/firestorevaluecodec.h"
#include "core/firebase/query.h"
#include "core/firebase/timestamp.h"
#include "core/firebase/writebatch.h"

#include <QMap>

#include <map>
#include <memory>

#include <qcorotask.h>

namespace tessaron {

class Clock;
class FirestoreWatch;

// The shared core of the REST database client: requests, the local cache,
// the registered listeners and this client's writes on their way. Every
// coroutine holds the core alive while it runs.
class FirestoreClient : public std::enable_shared_from_this<FirestoreClient> {
public:
    // One document as the server (or cache) knows it.
    struct Version {
        QString path;
        bool exists = false;
        QVariantMap data;
        QString updateTime;

        bool operator==(const Version &) const = default;
    };

    FirestoreClient(FirestoreValueCodec codec, std::unique_ptr<FirestoreTransport> transport, const QString &cachePath,
        Clock &clock);
    ~FirestoreClient();

    const FirestoreValueCodec &codec() const { return m_codec; }
    FirestoreCache &cache() { return m_cache; }
    Clock &clock() { return m_clock; }
    FirestoreTransport &transport() { return *m_transport; }
    // Counts this client's confirmed commits; listeners compare it to know
    // which of their pending writes a server answer already holds.
    quint64 commitSequence() const { return m_commitSequence; }

    // namesOnly: the server's update time without the fields.
    QCoro::Task<Version> fetchDocument(QString path, bool namesOnly);
    QCoro::Task<QList<Version>> fetchQuery(QueryDefinition query, bool namesOnly);
    QCoro::Task<qint64> count(QueryDefinition query);
    QCoro::Task<> commit(QList<WriteOperation> writes);

    // The documents of a runQuery answer (entries without one are skipped).
    static QList<Version> decodeQueryAnswer(const FirestoreValueCodec &codec, const QByteArray &answer);
    // The key a query's answer is cached under.
    QString queryKey(const QueryDefinition &query) const;

    quint64 addWatch(std::shared_ptr<FirestoreWatch> watch);
    void removeWatch(quint64 id);
    // Stops every listener: no callback runs after this.
    void shutdown();

private:
    QString documentsResource(const QString &path) const;
    void storeCommitted(const QList<WriteOperation> &writes, const Timestamp &commitTime);

    struct InFlight {
        QList<WriteOperation> writes;
        Timestamp localTime;
    };

    FirestoreValueCodec m_codec;
    FirestoreRequestEncoder m_encoder;
    std::unique_ptr<FirestoreTransport> m_transport;
    FirestoreCache m_cache;
    Clock &m_clock;
    std::map<quint64, std::shared_ptr<FirestoreWatch>> m_watches;
    std::map<quint64, InFlight> m_inFlight;
    quint64 m_nextId = 1;
    quint64 m_commitSequence = 0;
};

} // namespace tessaron
