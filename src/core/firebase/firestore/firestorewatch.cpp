#include "core/firebase/firestore/firestorewatch.h"

#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/base/errortext.h"
#include "core/base/redact.h"
#include "core/firebase/documentwriter.h"
#include "core/firebase/firestore/firestorelogging.h"
#include "core/firebase/queryevaluator.h"

#include <QCoreApplication>

#include <algorithm>

namespace tessaron {

namespace {

QString parentOf(const QString &path)
{
    return path.section(QLatin1Char('/'), 0, -2);
}

// Applies a pending write to what is known of a document; none when the
// result cannot be known without the server (a partial write over an
// unknown document).
std::optional<FirestoreClient::Version> applyPending(
    const std::optional<FirestoreClient::Version> &known, const WriteOperation &write, const Timestamp &localTime)
{
    const bool complete
        = write.kind == WriteOperation::Kind::Delete || (write.kind == WriteOperation::Kind::Set && !write.merge);
    if (!known && !complete)
        return std::nullopt;
    std::optional<QVariantMap> current;
    if (known && known->exists)
        current = known->data;
    try {
        const auto written = DocumentWriter::apply(current, write, localTime);
        FirestoreClient::Version version {write.path, written.has_value(), written.value_or(QVariantMap()), {}};
        return version;
    } catch (const FirestoreException &) {
        // An update of a missing document: the server refuses it.
        return known;
    }
}

// A listener that throws must not end the watch nor reach the event loop.
template <typename Callback, typename... Args> void callGuarded(const Callback &callback, const Args &...args)
{
    if (!callback)
        return;
    try {
        callback(args...);
    } catch (...) {
        qCWarning(lcFirestore).noquote() << "Listener callback failed:"
                                         << redactSecrets(errorText(std::current_exception()));
    }
}

} // namespace

FirestoreWatch::FirestoreWatch(std::weak_ptr<FirestoreClient> client, QString documentPath,
    DocumentSnapshotCallback onSnapshot, ListenErrorCallback onError, ListenOptions options)
    : m_client(std::move(client)),
      m_documentPath(std::move(documentPath)),
      m_onDocument(std::move(onSnapshot)),
      m_onError(std::move(onError)),
      m_options(options)
{
    m_options.pollInterval = std::max(m_options.pollInterval, MinInterval);
}

FirestoreWatch::FirestoreWatch(std::weak_ptr<FirestoreClient> client, QueryDefinition query,
    QuerySnapshotCallback onSnapshot, ListenErrorCallback onError, ListenOptions options)
    : m_client(std::move(client)),
      m_query(std::move(query)),
      m_onQuery(std::move(onSnapshot)),
      m_onError(std::move(onError)),
      m_options(options)
{
    m_options.pollInterval = std::max(m_options.pollInterval, MinInterval);
}

FirestoreWatch::~FirestoreWatch() = default;

void FirestoreWatch::start()
{
    std::weak_ptr<FirestoreWatch> weak = weak_from_this();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [weak] {
            const auto self = weak.lock();
            if (!self || self->m_stopped)
                return;
            self->m_started = true;
            self->loadFromCache();
            self->publish();
            if (!self->m_stopped)
                startDetached(self->poll());
        },
        Qt::QueuedConnection);
}

void FirestoreWatch::stop()
{
    m_stopped = true;
    m_timer.reset();
}

bool FirestoreWatch::isAffectedBy(const WriteOperation &write) const
{
    return m_documentPath ? write.path == *m_documentPath : parentOf(write.path) == m_query.collectionPath;
}

bool FirestoreWatch::isAffectedBy(const QList<WriteOperation> &writes) const
{
    return std::any_of(
        writes.begin(), writes.end(), [this](const WriteOperation &write) { return isAffectedBy(write); });
}

void FirestoreWatch::addPending(quint64 writeId, const QList<WriteOperation> &writes, const Timestamp &localTime)
{
    m_pending.append(Pending {writeId, writes, localTime, std::nullopt});
    if (m_started)
        publish();
}

void FirestoreWatch::confirmPending(quint64 writeId, quint64 sequence)
{
    for (Pending &pending : m_pending) {
        if (pending.id == writeId)
            pending.committedAs = sequence;
    }
}

void FirestoreWatch::dropPending(quint64 writeId)
{
    m_pending.removeIf([writeId](const Pending &pending) { return pending.id == writeId; });
    publish();
}

void FirestoreWatch::refresh()
{
    if (!m_stopped)
        startDetached(poll());
}

void FirestoreWatch::loadFromCache()
{
    const auto client = m_client.lock();
    if (!client)
        return;
    FirestoreCache &cache = client->cache();
    if (m_documentPath) {
        if (const auto entry = cache.document(*m_documentPath)) {
            m_confirmed = Confirmed {{{*m_documentPath, entry->exists, entry->data, entry->updateTime}}, true};
        }
        return;
    }
    const auto paths = cache.queryResult(client->queryKey(m_query));
    if (!paths)
        return;
    Confirmed confirmed {{}, true};
    for (const QString &path : *paths) {
        const auto entry = cache.document(path);
        if (!entry || !entry->exists)
            return; // an incomplete answer is no answer
        confirmed.documents.append({path, true, entry->data, entry->updateTime});
    }
    m_confirmed = std::move(confirmed);
}

std::chrono::milliseconds FirestoreWatch::nextDelay() const
{
    if (m_failures == 0)
        return m_options.pollInterval;
    const auto cap = std::max<std::chrono::milliseconds>(m_options.pollInterval, MaxBackoff);
    auto delay = m_options.pollInterval;
    for (int i = 1; i < m_failures && delay < cap; ++i)
        delay *= 2;
    return std::min(delay, cap);
}

void FirestoreWatch::schedule(std::chrono::milliseconds delay)
{
    const auto client = m_client.lock();
    if (!client || m_stopped)
        return;
    std::weak_ptr<FirestoreWatch> weak = weak_from_this();
    m_timer = client->clock().singleShot(delay, [weak] {
        if (const auto self = weak.lock(); self && !self->m_stopped)
            startDetached(self->poll());
    });
}

QCoro::Task<> FirestoreWatch::poll()
{
    const auto self = shared_from_this();
    if (m_polling) {
        m_pollAgain = true;
        co_return;
    }
    const auto client = m_client.lock();
    if (!client || m_stopped)
        co_return;
    m_polling = true;
    m_timer.reset();
    const quint64 sequenceAtStart = client->commitSequence();
    const bool probe = m_confirmed && !m_confirmed->fromCache && !m_probeUnsupported;
    std::optional<FirestoreException> failure;
    try {
        bool changed = true;
        if (probe) {
            QList<FirestoreClient::Version> versions;
            if (m_documentPath)
                versions.append(co_await client->fetchDocument(*m_documentPath, true));
            else
                versions = co_await client->fetchQuery(m_query, true);
            const auto sameVersion = [](const FirestoreClient::Version &a, const FirestoreClient::Version &b) {
                return a.path == b.path && a.exists == b.exists && a.updateTime == b.updateTime;
            };
            changed = !std::equal(versions.begin(), versions.end(), m_confirmed->documents.begin(),
                m_confirmed->documents.end(), sameVersion);
        }
        if (changed && !m_stopped) {
            QList<FirestoreClient::Version> documents;
            if (m_documentPath)
                documents.append(co_await client->fetchDocument(*m_documentPath, false));
            else
                documents = co_await client->fetchQuery(m_query, false);
            m_confirmed = Confirmed {documents, false};
            if (m_documentPath) {
                const auto &document = documents.first();
                client->cache().putDocuments({{document.path, {document.exists, document.data, document.updateTime}}});
            } else {
                FirestoreCache::Documents entries;
                for (const auto &document : documents)
                    entries.append({document.path, {true, document.data, document.updateTime}});
                client->cache().putQueryResult(client->queryKey(m_query), entries);
            }
        }
    } catch (const FirestoreException &error) {
        failure = error;
    } catch (const std::exception &error) {
        failure = FirestoreException(QStringLiteral("internal"), QString::fromUtf8(error.what()));
    }
    m_polling = false;
    if (m_stopped)
        co_return;

    if (failure && probe && failure->code() == QLatin1String("invalid-argument")) {
        // A server without update-time-only reads: ask for full answers.
        qCInfo(lcFirestore) << "Listener falls back to full reads:" << redactSecrets(failure->message());
        m_probeUnsupported = true;
        m_pollAgain = true;
    } else if (failure) {
        fail(*failure);
    } else {
        m_failures = 0;
        m_errorReported = false;
        // The answer holds every write committed before it was asked for.
        m_pending.removeIf([sequenceAtStart](const Pending &pending) {
            return pending.committedAs && *pending.committedAs <= sequenceAtStart;
        });
        publish();
    }
    if (m_stopped)
        co_return;
    if (std::exchange(m_pollAgain, false))
        startDetached(poll());
    else
        schedule(nextDelay());
}

void FirestoreWatch::fail(const FirestoreException &error)
{
    ++m_failures;
    qCDebug(lcFirestore).noquote() << "Listener request failed:" << error.toString();
    if (m_errorReported)
        return;
    m_errorReported = true;
    const ListenErrorCallback callback = m_onError;
    callGuarded(callback, error);
}

void FirestoreWatch::publish()
{
    if (m_stopped || !m_started)
        return;
    if (m_documentPath)
        publishDocument();
    else
        publishQuery();
}

void FirestoreWatch::publishDocument()
{
    std::optional<FirestoreClient::Version> view;
    if (m_confirmed)
        view = m_confirmed->documents.first();
    bool pendingWrites = false;
    for (const Pending &pending : m_pending) {
        for (const WriteOperation &write : pending.writes) {
            if (write.path == *m_documentPath) {
                view = applyPending(view, write, pending.localTime);
                pendingWrites = true;
            }
        }
    }
    if (!view)
        return;
    const SnapshotMetadata metadata {!m_confirmed || m_confirmed->fromCache, pendingWrites};
    DocumentSnapshot snapshot(*m_documentPath, view->exists, view->data, metadata);
    if (m_lastDocument == snapshot)
        return;
    m_lastDocument = snapshot;
    const DocumentSnapshotCallback callback = m_onDocument;
    callGuarded(callback, snapshot);
}

void FirestoreWatch::publishQuery()
{
    if (!m_confirmed)
        return;
    QMap<QString, std::optional<FirestoreClient::Version>> known;
    for (const auto &document : m_confirmed->documents)
        known.insert(document.path, document);
    bool pendingWrites = false;
    const auto client = m_client.lock();
    for (const Pending &pending : m_pending) {
        for (const WriteOperation &write : pending.writes) {
            if (!isAffectedBy(write))
                continue;
            pendingWrites = true;
            std::optional<FirestoreClient::Version> base;
            if (known.contains(write.path)) {
                base = known.value(write.path);
            } else if (client) {
                if (const auto entry = client->cache().document(write.path))
                    base = FirestoreClient::Version {write.path, entry->exists, entry->data, entry->updateTime};
            }
            known.insert(write.path, applyPending(base, write, pending.localTime));
        }
    }
    QList<DocumentSnapshot> candidates;
    for (auto it = known.begin(); it != known.end(); ++it) {
        if (*it && (*it)->exists)
            candidates.append(DocumentSnapshot(it.key(), true, (*it)->data));
    }
    const SnapshotMetadata metadata {m_confirmed->fromCache, pendingWrites};
    QList<DocumentSnapshot> documents;
    if (pendingWrites) {
        documents = QueryEvaluator::evaluate(m_query, candidates);
    } else {
        // The server's own order stands as given.
        for (const auto &document : m_confirmed->documents)
            documents.append(DocumentSnapshot(document.path, true, document.data));
    }
    for (DocumentSnapshot &document : documents)
        document = document.withMetadata(metadata);
    QuerySnapshot snapshot(documents, metadata);
    if (m_lastQuery == snapshot)
        return;
    m_lastQuery = snapshot;
    const QuerySnapshotCallback callback = m_onQuery;
    callGuarded(callback, snapshot);
}

} // namespace tessaron
