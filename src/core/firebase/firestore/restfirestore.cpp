#include "core/firebase/firestore/restfirestore.h"

#include "core/base/appfolders.h"
#include "core/firebase/firebaseapp.h"
#include "core/firebase/firestore/firestoreclient.h"
#include "core/firebase/firestore/firestorewatch.h"
#include "core/platform/idtokensource.h"

namespace tessaron {

namespace {

QCoro::Task<> single(std::shared_ptr<FirestoreClient> client, WriteOperation write)
{
    QList<WriteOperation> writes {std::move(write)};
    co_await client->commit(std::move(writes));
}

ListenerRegistration registrationFor(const std::shared_ptr<FirestoreClient> &client, quint64 id)
{
    std::weak_ptr<FirestoreClient> weak = client;
    return ListenerRegistration([weak, id] {
        if (const auto alive = weak.lock())
            alive->removeWatch(id);
    });
}

} // namespace

RestFirestore::RestFirestore(Settings settings, std::shared_ptr<IdTokenSource> tokens, Clock &clock)
{
    FirestoreValueCodec codec(QStringLiteral("projects/%1/databases/(default)").arg(settings.projectId), this);
    const ReplyLimits limits {.idleTimeout = settings.timeout,
        .overallTimeout = settings.overallTimeout,
        .maxBodySize = settings.maxReplySize};
    auto transport = std::make_unique<FirestoreTransport>(settings.apiRoot, std::move(tokens), clock, limits);
    m_client = std::make_shared<FirestoreClient>(codec, std::move(transport), settings.cachePath, clock);
}

RestFirestore::RestFirestore(const FirebaseApp &app, std::shared_ptr<IdTokenSource> tokens, Clock &clock)
    : RestFirestore(
        Settings {app.options().projectId, app.endpoints().firestore, defaultCachePath()}, std::move(tokens), clock)
{
}

RestFirestore::~RestFirestore()
{
    // Requests under way may keep the core alive a little longer; listeners
    // end with the instance.
    m_client->shutdown();
}

QString RestFirestore::defaultCachePath()
{
    return appDataFolder() + QStringLiteral("/firestore_cache.sqlite");
}

int RestFirestore::requestsSent() const
{
    return m_client->transport().requestsSent();
}

int RestFirestore::requestsPending() const
{
    return m_client->transport().requestsPending();
}

QCoro::Task<DocumentSnapshot> RestFirestore::getDocument(QString path)
{
    checkDocumentPath(path);
    const std::shared_ptr<FirestoreClient> client = m_client;
    const FirestoreClient::Version version = co_await client->fetchDocument(path, false);
    co_return DocumentSnapshot(path, version.exists, version.data).withUpdateTime(version.updateTime);
}

QCoro::Task<> RestFirestore::setDocument(QString path, QVariantMap data, SetOptions options)
{
    return single(m_client, WriteOperation {WriteOperation::Kind::Set, path, data, options.merge});
}

QCoro::Task<> RestFirestore::updateDocument(QString path, QVariantMap fields)
{
    return single(m_client, WriteOperation {WriteOperation::Kind::Update, path, fields, false});
}

QCoro::Task<> RestFirestore::deleteDocument(QString path)
{
    return single(m_client, WriteOperation {WriteOperation::Kind::Delete, path, {}, false});
}

QCoro::Task<QuerySnapshot> RestFirestore::runQuery(QueryDefinition query)
{
    const std::shared_ptr<FirestoreClient> client = m_client;
    const QList<FirestoreClient::Version> versions = co_await client->fetchQuery(query, false);
    QList<DocumentSnapshot> documents;
    documents.reserve(versions.size());
    for (const auto &version : versions)
        documents.append(DocumentSnapshot(version.path, true, version.data).withUpdateTime(version.updateTime));
    co_return QuerySnapshot(documents);
}

QCoro::Task<qint64> RestFirestore::runCountQuery(QueryDefinition query)
{
    return m_client->count(std::move(query));
}

QCoro::Task<> RestFirestore::commitWrites(QList<WriteOperation> writes)
{
    return m_client->commit(std::move(writes));
}

ListenerRegistration RestFirestore::listenDocument(
    QString path, DocumentSnapshotCallback onSnapshot, ListenErrorCallback onError, ListenOptions options)
{
    checkDocumentPath(path);
    auto watch = std::make_shared<FirestoreWatch>(m_client, path, std::move(onSnapshot), std::move(onError), options);
    return registrationFor(m_client, m_client->addWatch(std::move(watch)));
}

ListenerRegistration RestFirestore::listenQuery(
    QueryDefinition query, QuerySnapshotCallback onSnapshot, ListenErrorCallback onError, ListenOptions options)
{
    auto watch = std::make_shared<FirestoreWatch>(
        m_client, std::move(query), std::move(onSnapshot), std::move(onError), options);
    return registrationFor(m_client, m_client->addWatch(std::move(watch)));
}

} // namespace tessaron
