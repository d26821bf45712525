/*
 * Keeps documents in a map sorted by path, with their update times in a second map, and answers
 * reads, queries and listeners from these. An asynchronous operation first awaits begin(), which
 * counts it and may hold it back or make it fail, and only then reads or changes the maps. Changes
 * end in notifyListeners(), which calls a listener when its view differs from its last snapshot.
 * putDocument() and removeDocument() skip begin() and the log of writes.
 */
#include "core/firebase/testing/fakefirestore.h"

#include "core/base/clock.h"
#include "core/firebase/documentwriter.h"
#include "core/firebase/firestoreexception.h"
#include "core/firebase/queryevaluator.h"
#include "core/firebase/timestamp.h"

#include <QPointer>

#include <qcorosignal.h>

namespace tessaron {

namespace {

FakeFirestore::Operation operationOf(WriteOperation::Kind kind)
{
    switch (kind) {
    case WriteOperation::Kind::Set: return FakeFirestore::Operation::Set;
    case WriteOperation::Kind::Update: return FakeFirestore::Operation::Update;
    case WriteOperation::Kind::Delete: return FakeFirestore::Operation::Delete;
    }
    return FakeFirestore::Operation::Set;
}

// Throws as the database does when a write's precondition fails.
void checkPrecondition(const WriteOperation &write, bool exists, const QString &updateTime)
{
    const Precondition &precondition = write.precondition;
    // Checked first, so a missing document with an expected update time fails as
    // failed-precondition, not as not-found.
    if (!precondition.updateTime.isEmpty() && (!exists || precondition.updateTime != updateTime)) {
        throw FirestoreException(QStringLiteral("failed-precondition"),
            QStringLiteral("The document %1 was changed since the given update time").arg(write.path));
    }
    if (precondition.exists == true && !exists)
        throw FirestoreException(
            QStringLiteral("not-found"), QStringLiteral("No document to update: %1").arg(write.path));
    if (precondition.exists == false && exists) {
        throw FirestoreException(
            QStringLiteral("already-exists"), QStringLiteral("Document already exists: %1").arg(write.path));
    }
}

} // namespace

FakeFirestore::FakeFirestore(Clock &clock, QObject *parent) : QObject(parent), m_clock(clock) { }

// Registrations can outlive the database; their removal callbacks read this flag before they touch
// m_listeners.
FakeFirestore::~FakeFirestore()
{
    *m_alive = false;
}

Timestamp FakeFirestore::serverTime() const
{
    return Timestamp::fromDateTime(m_clock.now());
}

QString FakeFirestore::nextUpdateTime()
{
    // The clock's second, and a sequence in the nanoseconds: every write is
    // told apart even on a fake clock that does not move.
    ++m_writeSequence;
    // The sequence is padded to nine digits: the third update time, taken at 10:15:30 UTC, ends in
    // T10:15:30.000000003Z.
    return m_clock.now().toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('.')
        + QStringLiteral("%1").arg(m_writeSequence % 1'000'000'000, 9, 10, QLatin1Char('0')) + QLatin1Char('Z');
}

void FakeFirestore::putDocument(const QString &path, const QVariantMap &data)
{
    checkDocumentPath(path);
    // The dereference relies on a Set yielding a document; in write() and commitWrites() an empty
    // result means removal.
    m_documents.insert(
        path, *DocumentWriter::apply(std::nullopt, {WriteOperation::Kind::Set, path, data, false}, serverTime()));
    m_updateTimes.insert(path, nextUpdateTime());
    notifyListeners();
}

void FakeFirestore::removeDocument(const QString &path)
{
    m_documents.remove(path);
    m_updateTimes.remove(path);
    notifyListeners();
}

std::optional<QVariantMap> FakeFirestore::document(const QString &path) const
{
    auto found = m_documents.constFind(path);
    return found == m_documents.constEnd() ? std::nullopt : std::optional(found.value());
}

void FakeFirestore::failNext(Operation operation, const QString &code, const QString &message)
{
    m_failures[operation].emplace_back(code, message.isEmpty() ? QStringLiteral("Injected failure") : message);
}

void FakeFirestore::setFailAll(const QString &code)
{
    m_failAll = code;
}

void FakeFirestore::failListeners(const QString &code, const QString &message)
{
    // Ids are copied and looked up again before each call, because an error callback may
    // unregister listeners and so change the map.
    QList<quint64> ids;
    for (const auto &entry : m_listeners)
        ids.append(entry.first);
    const FirestoreException error(code, message.isEmpty() ? QStringLiteral("Injected failure") : message);
    for (const quint64 id : ids) {
        auto found = m_listeners.find(id);
        if (found != m_listeners.end() && found->second.onError)
            found->second.onError(error);
    }
}

void FakeFirestore::release()
{
    // Cleared before the signal, so operations started by code that the signal resumes go straight
    // through.
    m_held = false;
    Q_EMIT released();
}

// The order matters: a path that fails the check is not counted, while a held operation is counted
// at once but looks for failures only after release, so a failure set during the hold still
// applies. Queries and commits pass an empty path, which skips the check.
QCoro::Task<> FakeFirestore::begin(Operation operation, const QString &path)
{
    if (!path.isEmpty())
        checkDocumentPath(path);
    m_counts[operation] += 1;
    if (m_held) {
        ++m_pending;
        QPointer<FakeFirestore> self(this);
        co_await qCoro(this, &FakeFirestore::released);
        // The database may be destroyed during the wait, so no member is touched until this check
        // has passed.
        if (!self)
            throw FirestoreException(QStringLiteral("cancelled"), QStringLiteral("The database was closed"));
        --m_pending;
    }
    // Tested before the queue, so failures queued by failNext() are kept while the general failure
    // is set.
    if (!m_failAll.isEmpty())
        throw FirestoreException(m_failAll, QStringLiteral("Injected failure"));
    auto &queue = m_failures[operation];
    if (!queue.empty()) {
        const auto failure = queue.front();
        queue.pop_front();
        throw FirestoreException(failure.first, failure.second);
    }
}

DocumentSnapshot FakeFirestore::snapshotOf(const QString &path) const
{
    auto found = m_documents.constFind(path);
    if (found == m_documents.constEnd())
        return DocumentSnapshot(path, false, {});
    return DocumentSnapshot(path, true, found.value());
}

QuerySnapshot FakeFirestore::answer(const QueryDefinition &query, bool withUpdateTimes) const
{
    QList<DocumentSnapshot> candidates;
    // The map is sorted, so matching paths form one run from lowerBound() on. The slash keeps
    // "roomsOld/a" out of a query on "rooms", while a nested "rooms/a/messages/b" does match and
    // goes to the evaluator as well.
    const QString prefix = query.collectionPath + QLatin1Char('/');
    for (auto it = m_documents.lowerBound(prefix); it != m_documents.constEnd() && it.key().startsWith(prefix); ++it) {
        DocumentSnapshot candidate(it.key(), true, it.value());
        candidates.append(withUpdateTimes ? candidate.withUpdateTime(m_updateTimes.value(it.key())) : candidate);
    }
    return QuerySnapshot(QueryEvaluator::evaluate(query, candidates));
}

QCoro::Task<DocumentSnapshot> FakeFirestore::getDocument(QString path)
{
    co_await begin(Operation::Get, path);
    co_return snapshotOf(path).withUpdateTime(m_updateTimes.value(path));
}

QCoro::Task<> FakeFirestore::write(Operation operation, WriteOperation write)
{
    co_await begin(operation, write.path);
    // Existence and update time are read after begin(), so a held write is judged against the
    // state at its release. If this check or apply() throws, nothing is stored, logged or
    // notified.
    checkPrecondition(write, m_documents.contains(write.path), m_updateTimes.value(write.path));
    const auto written = DocumentWriter::apply(document(write.path), write, serverTime());
    m_writes.append(Write {operation, write.path, write.data, write.merge});
    if (written) {
        m_documents.insert(write.path, *written);
        m_updateTimes.insert(write.path, nextUpdateTime());
    } else {
        m_documents.remove(write.path);
        m_updateTimes.remove(write.path);
    }
    notifyListeners();
}

QCoro::Task<> FakeFirestore::setDocument(QString path, QVariantMap data, SetOptions options)
{
    return write(Operation::Set, WriteOperation {WriteOperation::Kind::Set, path, data, options.merge});
}

QCoro::Task<> FakeFirestore::updateDocument(QString path, QVariantMap fields)
{
    return write(Operation::Update, WriteOperation {WriteOperation::Kind::Update, path, fields, false});
}

QCoro::Task<> FakeFirestore::deleteDocument(QString path)
{
    return write(Operation::Delete, WriteOperation {WriteOperation::Kind::Delete, path, {}, false});
}

QCoro::Task<QuerySnapshot> FakeFirestore::runQuery(QueryDefinition query)
{
    co_await begin(Operation::Query, {});
    co_return answer(query, true);
}

QCoro::Task<qint64> FakeFirestore::runCountQuery(QueryDefinition query)
{
    co_await begin(Operation::Count, {});
    co_return answer(query).size();
}

QCoro::Task<> FakeFirestore::commitWrites(QList<WriteOperation> writes)
{
    co_await begin(Operation::Commit, {});
    if (writes.size() > WriteBatch::MaxWrites) {
        throw FirestoreException(QStringLiteral("invalid-argument"),
            QStringLiteral("A commit holds at most %1 writes").arg(WriteBatch::MaxWrites));
    }
    // All or nothing: apply to a copy, keep it only when every write passed.
    QMap<QString, QVariantMap> documents = m_documents;
    QMap<QString, QString> updateTimes = m_updateTimes;
    // One time for the whole commit, so its server time stamps agree.
    const Timestamp now = serverTime();
    for (const WriteOperation &write : writes) {
        checkDocumentPath(write.path);
        // Looks in the working copy, so a write sees those before it: after a Set of "rooms/a", an
        // Update of the same path in this commit finds the document existing.
        const auto found = documents.constFind(write.path);
        const bool exists = found != documents.constEnd();
        checkPrecondition(write, exists, updateTimes.value(write.path));
        const auto written = DocumentWriter::apply(exists ? std::optional(*found) : std::nullopt, write, now);
        if (written) {
            documents.insert(write.path, *written);
            // Sequence numbers taken by a commit that then fails are not given back, which leaves
            // gaps but no repeats.
            updateTimes.insert(write.path, nextUpdateTime());
        } else {
            documents.remove(write.path);
            updateTimes.remove(write.path);
        }
    }
    // Reached only when nothing threw. Listeners are told once, after the last write, so they
    // never see a half-applied commit.
    m_documents = documents;
    m_updateTimes = updateTimes;
    for (const WriteOperation &write : writes)
        m_writes.append(Write {operationOf(write.kind), write.path, write.data, write.merge});
    notifyListeners();
}

ListenerRegistration FakeFirestore::listenDocument(
    QString path, DocumentSnapshotCallback onSnapshot, ListenErrorCallback onError, ListenOptions)
{
    checkDocumentPath(path);
    Listener listener;
    listener.documentPath = path;
    listener.onDocument = std::move(onSnapshot);
    listener.onError = std::move(onError);
    return addListener(std::move(listener));
}

ListenerRegistration FakeFirestore::listenQuery(
    QueryDefinition query, QuerySnapshotCallback onSnapshot, ListenErrorCallback onError, ListenOptions)
{
    // documentPath stays unset, which is how notify() tells a query listener from a document
    // listener.
    Listener listener;
    listener.query = std::move(query);
    listener.onQuery = std::move(onSnapshot);
    listener.onError = std::move(onError);
    return addListener(std::move(listener));
}

ListenerRegistration FakeFirestore::addListener(Listener listener)
{
    // Ids are not reused, so a queued first snapshot or a late removal cannot hit a newer
    // listener.
    const quint64 id = m_nextListener++;
    m_listeners.emplace(id, std::move(listener));
    QPointer<FakeFirestore> self(this);
    // Queued so that the caller can hold its registration before the first callback runs. If the
    // listener is removed by then, notify() finds no entry and does nothing.
    QMetaObject::invokeMethod(
        this,
        [self, id] {
            if (self)
                self->notify(id);
        },
        Qt::QueuedConnection);
    // The removal callback captures a plain this, so it also carries a weak reference to the flag
    // and does nothing once the database is gone.
    std::weak_ptr<bool> alive = m_alive;
    return ListenerRegistration([this, alive, id] {
        if (alive.lock() && *alive.lock())
            m_listeners.erase(id);
    });
}

void FakeFirestore::notifyListeners()
{
    // Collected first because callbacks may add or remove listeners during the round; notify()
    // skips an id that has gone.
    QList<quint64> ids;
    for (const auto &entry : m_listeners) {
        // Listeners whose first snapshot is still queued get it from there.
        if (entry.second.lastDocument || entry.second.lastQuery)
            ids.append(entry.first);
    }
    for (const quint64 id : ids)
        notify(id);
}

void FakeFirestore::notify(quint64 id)
{
    auto found = m_listeners.find(id);
    if (found == m_listeners.end())
        return;
    Listener &listener = found->second;
    if (listener.documentPath) {
        const DocumentSnapshot snapshot = snapshotOf(*listener.documentPath);
        // An unset last snapshot equals no real one, so the first call gets through even for a
        // missing document, which is reported as not existing.
        if (listener.lastDocument == snapshot)
            return;
        // Stored before the callback, which may write to the database and re-enter notify(); the
        // nested call then compares with the snapshot being delivered.
        listener.lastDocument = snapshot;
        // Copied because the callback may drop its own registration, which erases the listener and
        // the function stored in it.
        const DocumentSnapshotCallback callback = listener.onDocument;
        callback(snapshot);
        return;
    }
    const QuerySnapshot snapshot = answer(listener.query);
    if (listener.lastQuery == snapshot)
        return;
    listener.lastQuery = snapshot;
    // Copied for the same reason; the listener reference is not used after the call.
    const QuerySnapshotCallback callback = listener.onQuery;
    callback(snapshot);
}

} // namespace tessaron

#include "moc_fakefirestore.cpp"
