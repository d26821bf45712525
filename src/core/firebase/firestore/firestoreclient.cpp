/*
 * Turns reads, queries, counts and commits into REST requests and checks the replies before
 * handing them on. A commit is encoded first, then shown to the affected listeners as pending,
 * then sent; the reply either drops the pending writes or confirms them after the cache has been
 * updated. Listeners and writes under way sit in two maps whose ids come from one counter, so a
 * listener added in the middle of a commit can still be given its writes. The coroutines call
 * shared_from_this(), so the object must be owned by a shared_ptr.
 */
#include "core/firebase/firestore/firestoreclient.h"

#include "core/base/clock.h"
#include "core/firebase/documentwriter.h"
#include "core/firebase/firestore.h"
#include "core/firebase/firestore/firestoreanswerreader.h"
#include "core/firebase/firestore/firestorelogging.h"
#include "core/firebase/firestore/firestorewatch.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tessaron {

namespace {

// Encodes segment by segment so that the slashes between them remain separators: "rooms/a b"
// becomes "rooms/a%20b".
QString encodedPath(const QString &path)
{
    QStringList segments;
    for (const QString &segment : path.split(QLatin1Char('/')))
        segments.append(QString::fromLatin1(QUrl::toPercentEncoding(segment)));
    return segments.join(QLatin1Char('/'));
}

} // namespace

FirestoreClient::FirestoreClient(
    FirestoreValueCodec codec, std::unique_ptr<FirestoreTransport> transport, const QString &cachePath, Clock &clock)
    : m_codec(codec), m_encoder(m_codec), m_transport(std::move(transport)), m_cache(cachePath, codec), m_clock(clock)
{
}

FirestoreClient::~FirestoreClient()
{
    shutdown();
}

// May run more than once, as the destructor calls it again and then finds an empty map. A commit
// still waiting for its reply goes on and updates the cache, but finds no listeners to tell.
void FirestoreClient::shutdown()
{
    for (auto &[id, watch] : m_watches)
        watch->stop();
    m_watches.clear();
}

QString FirestoreClient::documentsResource(const QString &path) const
{
    // Slashes and parentheses in the database name stay unencoded. With an empty path the result
    // ends in "/documents", so callers can append an action such as ":commit" directly.
    QString resource
        = QString::fromLatin1(QUrl::toPercentEncoding(m_codec.databaseName(), "/()")) + QStringLiteral("/documents");
    if (!path.isEmpty())
        resource += QLatin1Char('/') + encodedPath(path);
    return resource;
}

// QJsonObject keeps its keys sorted, so equal queries give equal text. The parent is part of the
// key to keep "rooms/a/messages" apart from "rooms/b/messages".
QString FirestoreClient::queryKey(const QueryDefinition &query) const
{
    const QJsonObject key {{QStringLiteral("parent"), FirestoreRequestEncoder::parentPath(query.collectionPath)},
        {QStringLiteral("query"), m_encoder.structuredQuery(query)}};
    return QString::fromUtf8(QJsonDocument(key).toJson(QJsonDocument::Compact));
}

// The path is taken by value because the coroutine's frame must own it: a reference could dangle
// once the caller goes on during the request.
QCoro::Task<FirestoreClient::Version> FirestoreClient::fetchDocument(QString path, bool namesOnly)
{
    const auto self = shared_from_this();
    QUrlQuery query;
    if (namesOnly)
        query.addQueryItem(QStringLiteral("mask.fieldPaths"), QString::fromLatin1(DocumentNameField));
    QJsonDocument reply;
    const QByteArray method("GET");
    const QString resource = documentsResource(path);
    try {
        reply = co_await m_transport->send(method, resource, query);
    } catch (const FirestoreException &error) {
        // A missing document is a result, not an error: it comes back as a Version with exists ==
        // false. Other failures reach the caller.
        if (error.code() != QLatin1String("not-found"))
            throw;
        co_return Version {path, false, {}, {}};
    }
    const FirestoreValueCodec::Document document = m_codec.decodeDocument(reply.object());
    if (document.path != path)
        throw FirestoreException::malformedReply(QStringLiteral("asked for %1, got %2").arg(path, document.path));
    co_return Version {path, true, document.fields, document.updateTime};
}

QList<FirestoreClient::Version> FirestoreClient::decodeQueryAnswer(
    const FirestoreValueCodec &codec, const QByteArray &answer)
{
    QList<FirestoreValueCodec::Document> decoded = FirestoreAnswerReader::readQueryAnswer(codec, answer);
    QList<Version> documents;
    documents.reserve(decoded.size());
    for (FirestoreValueCodec::Document &document : decoded)
        documents.append(
            Version {std::move(document.path), true, std::move(document.fields), std::move(document.updateTime)});
    return documents;
}

QCoro::Task<QList<FirestoreClient::Version>> FirestoreClient::fetchQuery(QueryDefinition query, bool namesOnly)
{
    const auto self = shared_from_this();
    const QJsonObject body {{QStringLiteral("structuredQuery"), m_encoder.structuredQuery(query, namesOnly)}};
    const QString resource
        = documentsResource(FirestoreRequestEncoder::parentPath(query.collectionPath)) + QStringLiteral(":runQuery");
    const QByteArray method("POST");
    const QUrlQuery none;
    const QByteArray payload = QJsonDocument(body).toJson(QJsonDocument::Compact);
    const QByteArray reply = co_await m_transport->sendRaw(method, resource, none, payload);
    QList<Version> documents = decodeQueryAnswer(m_codec, reply);
    for (const Version &document : documents) {
        // Dropping the last segment gives the document's collection: "rooms/a/messages/m1" yields
        // "rooms/a/messages". The match must be exact, so one document from a deeper or different
        // collection rejects the whole answer.
        if (document.path.section(QLatin1Char('/'), 0, -2) != query.collectionPath)
            throw FirestoreException::malformedReply(
                QStringLiteral("%1 is not in %2").arg(document.path, query.collectionPath));
    }
    co_return documents;
}

// Takes the first entry that holds the count alias. Entries without it are passed over, since
// looking up a missing key in QJsonObject gives an undefined value instead of failing.
QCoro::Task<qint64> FirestoreClient::count(QueryDefinition query)
{
    const auto self = shared_from_this();
    const QString resource = documentsResource(FirestoreRequestEncoder::parentPath(query.collectionPath))
        + QStringLiteral(":runAggregationQuery");
    const QByteArray method("POST");
    const QUrlQuery none;
    const QByteArray payload = QJsonDocument(m_encoder.countQuery(query)).toJson(QJsonDocument::Compact);
    const QJsonDocument reply = co_await m_transport->send(method, resource, none, payload);
    const QJsonArray entries = reply.array();
    for (const QJsonValue &entry : entries) {
        const QJsonValue fields
            = entry.toObject().value(QLatin1String("result")).toObject().value(QLatin1String("aggregateFields"));
        const QJsonValue count = fields.toObject().value(QLatin1String(FirestoreRequestEncoder::CountAlias));
        if (count.isUndefined())
            continue;
        const QVariant value = m_codec.decode(count);
        // Only a value decoded as a 64-bit integer is accepted. A double such as 3.0 is refused
        // rather than converted.
        if (value.metaType().id() != QMetaType::LongLong)
            throw FirestoreException::malformedReply(QStringLiteral("the count is not a whole number"));
        co_return value.toLongLong();
    }
    throw FirestoreException::malformedReply(QStringLiteral("the answer holds no count"));
}

QCoro::Task<> FirestoreClient::commit(QList<WriteOperation> writes)
{
    const auto self = shared_from_this();
    if (writes.size() > WriteBatch::MaxWrites) {
        throw FirestoreException(QStringLiteral("invalid-argument"),
            QStringLiteral("A commit holds at most %1 writes, not %2").arg(WriteBatch::MaxWrites).arg(writes.size()));
    }
    // Everything is checked and encoded before anything shows.
    QJsonArray encoded;
    // A bad path or a write that cannot be encoded throws here, while no listener has been told
    // and nothing is in m_inFlight, so there is nothing to undo.
    for (const WriteOperation &write : writes) {
        Firestore::checkDocumentPath(write.path);
        encoded.append(m_encoder.write(write));
    }
    const QByteArray body
        = QJsonDocument(QJsonObject {{QStringLiteral("writes"), encoded}}).toJson(QJsonDocument::Compact);

    const quint64 id = m_nextId++;
    // Taken once, so that all listeners see the same provisional time for this commit. It also
    // stands in for the commit time if the reply has no readable one.
    const Timestamp localTime = Timestamp::fromDateTime(m_clock.now());
    m_inFlight.emplace(id, InFlight {writes, localTime});
    // Evaluated anew at each use, because listeners can come and go while the request is under
    // way. It returns shared pointers in a list of their own, so a loop over them stays valid even
    // if a listener is removed from m_watches meanwhile.
    const auto affected = [&] {
        QList<std::shared_ptr<FirestoreWatch>> watches;
        for (const auto &[watchId, watch] : m_watches) {
            if (watch->isAffectedBy(writes))
                watches.append(watch);
        }
        return watches;
    };
    for (const auto &watch : affected())
        watch->addPending(id, writes, localTime);

    QJsonDocument reply;
    const QByteArray method("POST");
    const QString resource = documentsResource(QString()) + QStringLiteral(":commit");
    const QUrlQuery none;
    try {
        reply = co_await m_transport->send(method, resource, none, body);
    } catch (...) {
        // Erased before the listeners are told: one added during the loop below would otherwise be
        // handed a write that nobody drops again. The cache needs no undoing, as it is written
        // only after success.
        m_inFlight.erase(id);
        for (const auto &watch : affected())
            watch->dropPending(id);
        throw;
    }
    m_inFlight.erase(id);
    const auto commitTime
        = FirestoreValueCodec::parseTimestamp(reply.object().value(QLatin1String("commitTime")).toString());
    // The server has accepted the writes by now, so an unreadable time is logged and does not fail
    // the commit.
    if (!commitTime)
        qCWarning(lcFirestore) << "Commit answer without a readable commit time";
    storeCommitted(writes, commitTime.value_or(localTime));
    // One number per commit, shared by all its listeners: the first confirmed commit gets 1, the
    // next 2. The cache is updated before this, so a listener refreshed below finds the new
    // contents there.
    const quint64 sequence = ++m_commitSequence;
    for (const auto &watch : affected()) {
        watch->confirmPending(id, sequence);
        watch->refresh();
    }
}

void FirestoreClient::storeCommitted(const QList<WriteOperation> &writes, const Timestamp &commitTime)
{
    // The cache is read again for each write, so later writes build on earlier ones. A full Set
    // followed by a merging Set of the same uncached path works: the first stores an entry, the
    // second finds it.
    for (const WriteOperation &write : writes) {
        const auto cached = m_cache.document(write.path);
        // True when the outcome does not depend on the earlier contents.
        const bool complete
            = write.kind == WriteOperation::Kind::Delete || (write.kind == WriteOperation::Kind::Set && !write.merge);
        // Without a known base, a partial write would be cached as if its few fields were the
        // whole document. Such a path stays uncached.
        if (!cached && !complete)
            continue;
        std::optional<QVariantMap> current;
        if (cached && cached->exists)
            current = cached->data;
        try {
            const auto written = DocumentWriter::apply(current, write, commitTime);
            // No update time: the next answer of the server replaces it.
            m_cache.putDocuments({{write.path, {written.has_value(), written.value_or(QVariantMap()), {}}}});
        } catch (const FirestoreException &) {
            // The write succeeded on the server but could not be repeated here, so the cached
            // contents are out of date and are dropped.
            m_cache.removeDocument(write.path);
        }
    }
}

quint64 FirestoreClient::addWatch(std::shared_ptr<FirestoreWatch> watch)
{
    const quint64 id = m_nextId++;
    // commit() announced these writes only to the listeners registered at that time. Without this
    // step the new one would later be told to confirm or drop an id it had never been given.
    for (const auto &[writeId, inFlight] : m_inFlight) {
        if (watch->isAffectedBy(inFlight.writes))
            watch->addPending(writeId, inFlight.writes, inFlight.localTime);
    }
    m_watches.emplace(id, watch);
    watch->start();
    return id;
}

// An unknown id is ignored, so removing a listener twice or after shutdown() does no harm.
void FirestoreClient::removeWatch(quint64 id)
{
    auto found = m_watches.find(id);
    if (found == m_watches.end())
        return;
    found->second->stop();
    m_watches.erase(found);
}

} // namespace tessaron
