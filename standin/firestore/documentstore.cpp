/*
 * Keeps documents as rows of one SQLite table and applies batches of writes to them in a
 * transaction. Reads and commits share one connection guarded by m_mutex: open, document,
 * collection and commit take the lock, while the private helpers they call take none and rely on
 * it being held. A commit loads the current states, works out the new ones in memory, and writes
 * rows only once the whole batch has passed. open must succeed first; until then reads come back
 * empty and commit answers an internal error.
 */
#include "standin/firestore/documentstore.h"

#include "core/base/clock.h"
#include "standin/firestore/firestorelogging.h"
#include "standin/firestore/valuecodec.h"
#include "standin/firestore/writeapplier.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>

#include <sqlite3.h>

namespace tessaron::standin {

namespace {

// Finalises a prepared statement on every path; binds texts by copy.
class Statement {
public:
    // A failed prepare leaves m_ok false and the handle null; bind then does nothing, step answers
    // SQLITE_ERROR, and finalising the null handle is harmless. Callers therefore only need to
    // look at the result of step.
    Statement(sqlite3 *db, const char *sql) { m_ok = sqlite3_prepare_v2(db, sql, -1, &m_handle, nullptr) == SQLITE_OK; }
    ~Statement() { sqlite3_finalize(m_handle); }
    // A copy would finalise the same handle a second time.
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool ok() const { return m_ok; }
    Statement &bind(int index, const QString &text)
    {
        const QByteArray bytes = text.toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy, needed because bytes dies when this
        // method returns while the statement runs later. Once one bind has failed, the following
        // ones in a chain are skipped.
        m_ok = m_ok
            && sqlite3_bind_text(m_handle, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT) == SQLITE_OK;
        return *this;
    }
    Statement &bind(int index, qint64 value)
    {
        m_ok = m_ok && sqlite3_bind_int64(m_handle, index, value) == SQLITE_OK;
        return *this;
    }
    int step() { return m_ok ? sqlite3_step(m_handle) : SQLITE_ERROR; }
    // Columns count from 0, whereas the indexes given to bind count from 1.
    QString text(int column) const
    {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_handle, column)),
            sqlite3_column_bytes(m_handle, column));
    }
    qint64 integer(int column) const { return sqlite3_column_int64(m_handle, column); }

private:
    sqlite3_stmt *m_handle = nullptr;
    bool m_ok = false;
};

// None for a row whose path is refused today (a reserved id an older stand-in
// took): no answer could name it.
std::optional<StoredDocument> rowToDocument(const Statement &row)
{
    // Columns are read by position, so a select handed to this function must list path, fields,
    // create_time and update_time in that order.
    QString error;
    const auto path = ResourcePath::fromRelative(row.text(0), &error);
    if (!path)
        return std::nullopt;
    StoredDocument document;
    document.path = *path;
    document.fields = QJsonDocument::fromJson(row.text(1).toUtf8()).object();
    document.createTime = PreciseTime::fromMicros(row.integer(2));
    document.updateTime = PreciseTime::fromMicros(row.integer(3));
    return document;
}

// Rows that rowToDocument refuses are skipped, so the list can be shorter than the number of rows
// matched.
QList<StoredDocument> readAll(Statement &select)
{
    QList<StoredDocument> documents;
    while (select.step() == SQLITE_ROW) {
        if (auto document = rowToDocument(select))
            documents.append(*document);
    }
    return documents;
}

} // namespace

// Touches no file; that waits for open. The clock is held by reference and must outlive the store.
DocumentStore::DocumentStore(QString filePath, Clock &clock) : m_filePath(std::move(filePath)), m_clock(clock) { }

DocumentStore::~DocumentStore()
{
    if (m_db)
        sqlite3_close_v2(m_db);
}

// SQLite keeps only the latest error of a connection, so read this straight after the call that
// failed, before another statement runs on it.
QString DocumentStore::lastError() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("no database");
}

bool DocumentStore::exec(const char *sql, QString *error) const
{
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    if (error)
        *error = lastError();
    return false;
}

bool DocumentStore::open(QString *error)
{
    QMutexLocker lock(&m_mutex);
    // A repeated call keeps the connection that is already open.
    if (m_db)
        return true;
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath())) {
        *error = QStringLiteral("cannot create the folder of %1").arg(m_filePath);
        return false;
    }
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(QFile::encodeName(m_filePath).constData(), &m_db, flags, nullptr) != SQLITE_OK) {
        *error = QStringLiteral("cannot open %1: %2").arg(m_filePath, lastError());
        // SQLite can hand back a handle even when opening fails, so it is closed here, after
        // lastError has read the reason from it. The null m_db marks the store as not open and
        // lets a later call try again.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        return false;
    }
    // Another process (the seed command) may hold the file for a moment.
    sqlite3_busy_timeout(m_db, 5000);
    // WAL with full sync: a commit that was answered survives a crash.
    const bool ready = exec("PRAGMA journal_mode=WAL", error) && exec("PRAGMA synchronous=FULL", error)
        && exec("CREATE TABLE IF NOT EXISTS documents (path TEXT PRIMARY KEY, parent TEXT NOT NULL, "
                "collection_id TEXT NOT NULL, id TEXT NOT NULL, fields TEXT NOT NULL, "
                "create_time INTEGER NOT NULL, update_time INTEGER NOT NULL) WITHOUT ROWID",
            error)
        && exec("CREATE INDEX IF NOT EXISTS documents_parent ON documents (parent, path)", error)
        && exec("CREATE INDEX IF NOT EXISTS documents_group ON documents (collection_id, path)", error);
    // The chain above stops at its first failure, so the error text still holds that statement's
    // reason when it is wrapped here.
    if (!ready) {
        *error = QStringLiteral("cannot prepare %1: %2").arg(m_filePath, *error);
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        return false;
    }
    // Resumes from the newest stored update time, so commit times stay above it after a restart
    // even if the clock was set back. On an empty table max() yields one row holding NULL, which
    // reads as 0.
    Statement latest(m_db, "SELECT max(update_time) FROM documents");
    if (latest.step() == SQLITE_ROW)
        m_lastCommitMicros = latest.integer(0);
    return true;
}

// Takes no lock: QMutex is not recursive, and both document and commit call this while holding it.
// Within a commit it reads inside the open transaction.
std::optional<StoredDocument> DocumentStore::load(const QString &path) const
{
    Statement select(m_db, "SELECT path, fields, create_time, update_time FROM documents WHERE path = ?1");
    select.bind(1, path);
    if (select.step() != SQLITE_ROW)
        return std::nullopt;
    return rowToDocument(select);
}

std::optional<StoredDocument> DocumentStore::document(const ResourcePath &path) const
{
    QMutexLocker lock(&m_mutex);
    if (!m_db)
        return std::nullopt;
    return load(path.toString());
}

QList<StoredDocument> DocumentStore::collection(
    const ResourcePath &parent, const QString &collectionId, bool allDescendants) const
{
    QMutexLocker lock(&m_mutex);
    if (!m_db)
        return {};
    if (!allDescendants) {
        // The parent column holds the full path of the collection, such as "users/u1/devices", so
        // an equality finds the direct children and nothing deeper.
        Statement select(m_db,
            "SELECT path, fields, create_time, update_time FROM documents "
            "WHERE parent = ?1 ORDER BY path");
        select.bind(1, parent.child(collectionId).toString());
        return readAll(select);
    }
    // Below the root every path qualifies, so the collection id alone selects the rows.
    if (parent.isRoot()) {
        Statement select(m_db,
            "SELECT path, fields, create_time, update_time FROM documents "
            "WHERE collection_id = ?1 ORDER BY path");
        select.bind(1, collectionId);
        return readAll(select);
    }
    // Every path below "a/b/" sorts between "a/b/" and "a/b0" ("0" follows "/").
    const QString base = parent.toString();
    // With base "users/u1", the path "users/u1/devices/d1" lies between "users/u1/" and
    // "users/u10" and is found, while "users/u10/devices/d1" sorts after the upper bound and is
    // left out.
    Statement select(m_db,
        "SELECT path, fields, create_time, update_time FROM documents "
        "WHERE collection_id = ?1 AND path > ?2 AND path < ?3 ORDER BY path");
    select.bind(1, collectionId).bind(2, base + QLatin1Char('/')).bind(3, base + QLatin1Char('0'));
    return readAll(select);
}

bool DocumentStore::store(const ResourcePath &path, const DocumentState &state) const
{
    if (!state.exists) {
        // Deleting a row that is not there also ends in SQLITE_DONE, so it counts as success.
        Statement remove(m_db, "DELETE FROM documents WHERE path = ?1");
        remove.bind(1, path.toString());
        return remove.step() == SQLITE_DONE;
    }
    // REPLACE rewrites the whole row, so the creation time survives an update only because the
    // state carries it.
    Statement upsert(m_db,
        "INSERT OR REPLACE INTO documents (path, parent, collection_id, id, fields, "
        "create_time, update_time) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    const ResourcePath collection = path.parent();
    // For "users/u1/devices/d1" the parent is "users/u1/devices", the collection id "devices" and
    // the id "d1"; the queries in collection depend on these columns matching the path.
    upsert.bind(1, path.toString())
        .bind(2, collection.toString())
        .bind(3, collection.lastSegment())
        .bind(4, path.lastSegment())
        .bind(5, QString::fromUtf8(QJsonDocument(state.fields).toJson(QJsonDocument::Compact)))
        .bind(6, state.createTime.toMicros())
        .bind(7, state.updateTime.toMicros());
    return upsert.step() == SQLITE_DONE;
}

// The clock gives milliseconds, scaled here to microseconds. Two commits in millisecond 7 get 7000
// and 7001; a clock that runs backwards also just adds 1 to the last time. It changes
// m_lastCommitMicros, so the lock must be held.
PreciseTime DocumentStore::nextCommitTime()
{
    // Strictly increasing, so an update time identifies one version of a document.
    const qint64 now = m_clock.now().toMSecsSinceEpoch() * 1000;
    m_lastCommitMicros = std::max(now, m_lastCommitMicros + 1);
    return PreciseTime::fromMicros(m_lastCommitMicros);
}

CommitOutcome DocumentStore::commit(const QList<WriteOp> &writes, const QString &databaseRoot, const WriteCheck &check)
{
    QMutexLocker lock(&m_mutex);
    CommitOutcome outcome;
    if (!m_db) {
        outcome.error = FirestoreError::internal(QStringLiteral("the document store is not open"));
        return outcome;
    }
    // IMMEDIATE takes SQLite's write lock before the first load, so no other process can change a
    // document between reading its state and storing the new one. If the lock is still taken when
    // the busy timeout ends, the caller gets ABORTED.
    if (!exec("BEGIN IMMEDIATE")) {
        qCWarning(lcStandinFirestore) << "cannot begin a commit:" << lastError();
        outcome.error = FirestoreError(409, QStringLiteral("ABORTED"), QStringLiteral("the database is busy"));
        return outcome;
    }
    const qint64 previousCommit = m_lastCommitMicros;
    // For use only once the transaction has begun. It undoes the transaction, gives back the
    // commit time that was taken and drops the results gathered so far, so a failed batch reports
    // no partial success.
    const auto fail = [&](const FirestoreError &error) {
        exec("ROLLBACK");
        m_lastCommitMicros = previousCommit;
        outcome.error = error;
        outcome.results.clear();
        return outcome;
    };
    // One time serves the whole batch, so documents written together share it.
    outcome.commitTime = nextCommitTime();

    // Later writes to the same document see the earlier ones.
    QHash<QString, DocumentState> touched;
    // Remembers the order of first touch, which a QHash does not keep, and names each document
    // once however many writes hit it.
    QList<ResourcePath> order;
    for (const WriteOp &op : writes) {
        const QString key = op.path.toString();
        DocumentState before;
        if (touched.contains(key)) {
            before = touched.value(key);
        } else if (const auto stored = load(key)) {
            before = DocumentState {true, stored->fields, stored->createTime, stored->updateTime};
        }
        WriteApplier::Applied applied;
        const QString name = databaseRoot + QLatin1Char('/') + key;
        // Works on states in memory only; no row changes until the loop has ended without an
        // error.
        if (auto error = WriteApplier::apply(op, name, outcome.commitTime, before, &applied))
            return fail(*error);
        // The check runs with m_mutex held, so it must not call back into this store's reading or
        // committing methods: that would deadlock. Its before state includes the effect of earlier
        // writes in the batch.
        if (check) {
            if (auto error = check(op, before, applied.state))
                return fail(*error);
        }
        if (!touched.contains(key))
            order.append(op.path);
        touched.insert(key, applied.state);
        // One result per write, in the order of the writes, even when several go to the same
        // document.
        outcome.results.append(WriteResult {
            applied.state.exists ? std::optional(applied.state.updateTime) : std::nullopt, applied.transformResults});
    }
    // Stores just the final state of each document: a create followed by an update of the same
    // path becomes one row write, and a create followed by a delete ends as a delete.
    for (const ResourcePath &path : order) {
        if (!store(path, touched.value(path.toString()))) {
            // Logged before fail runs, as its ROLLBACK would replace the connection's error
            // message.
            qCWarning(lcStandinFirestore) << "cannot store a document:" << lastError();
            return fail(FirestoreError::internal(QStringLiteral("the write could not be stored")));
        }
    }
    if (!exec("COMMIT")) {
        qCWarning(lcStandinFirestore) << "cannot commit:" << lastError();
        return fail(
            FirestoreError(409, QStringLiteral("ABORTED"), QStringLiteral("the commit could not be completed")));
    }
    return outcome;
}

bool DocumentStore::setDocument(const QString &path, const QJsonObject &plainJson)
{
    QString error;
    const auto resource = ResourcePath::fromRelative(path, &error);
    // A path can be well formed and still name a collection, hence the second test.
    if (!resource || !resource->isDocument()) {
        qCWarning(lcStandinFirestore) << "not a document path:" << path;
        return false;
    }
    WriteOp op;
    op.path = *resource;
    op.fields = ValueCodec::fieldsFromPlain(plainJson);
    // No check is passed, so nothing but the write itself can refuse it. commit takes the lock,
    // which is why this method does not.
    const CommitOutcome outcome = commit({op}, QStringLiteral("projects/-/databases/(default)/documents"));
    if (outcome.error)
        qCWarning(lcStandinFirestore) << "cannot set" << path << ":" << outcome.error->message();
    return !outcome.error;
}

} // namespace tessaron::standin
