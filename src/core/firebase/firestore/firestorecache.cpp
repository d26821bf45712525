/*
 * Keeps documents and query answers as rows of two SQLite tables, with field maps and path lists
 * stored as compact JSON text. The constructor tries the given file first and falls back to a
 * database in memory; if that fails too, m_db stays null, lookups find nothing and writes do
 * nothing. A query row holds only paths, in answer order, while the contents sit in the documents
 * table, so a document shared by several queries is stored once. Both storing methods go through
 * writeDocuments(), which relies on its caller for the null check and the transaction.
 */
#include "core/firebase/firestore/firestorecache.h"

#include "core/firebase/firestore/firestoreanswerreader.h"
#include "core/firebase/firestore/firestorelogging.h"
#include "core/firebase/firestoreexception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <sqlite3.h>

namespace tessaron {

namespace {

// Finalizes the prepared statement on each way out of a scope, early returns included. A null
// handle is fine, since sqlite3_finalize() ignores it.
struct Statement {
    sqlite3_stmt *handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

// SQLITE_TRANSIENT makes SQLite copy the bytes at once. Callers pass temporaries such as
// path.toUtf8(), and in document() that temporary is gone before the statement is stepped.
bool bindText(sqlite3_stmt *statement, int index, const QByteArray &text)
{
    return sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

// Copies the column, because SQLite's pointer is valid only until the statement is stepped, reset
// or finalized.
QByteArray columnBytes(sqlite3_stmt *statement, int column)
{
    return QByteArray(reinterpret_cast<const char *>(sqlite3_column_blob(statement, column)),
        sqlite3_column_bytes(statement, column));
}

constexpr const char *Schema
    = "CREATE TABLE IF NOT EXISTS documents (path TEXT PRIMARY KEY, present INTEGER NOT NULL, "
      "fields TEXT NOT NULL, update_time TEXT NOT NULL) WITHOUT ROWID;"
      "CREATE TABLE IF NOT EXISTS queries (key TEXT PRIMARY KEY, paths TEXT NOT NULL) WITHOUT ROWID;";

} // namespace

// A failed open() has closed its handle and set m_db back to null, so the second attempt starts
// afresh and leaks nothing.
FirestoreCache::FirestoreCache(const QString &filePath, FirestoreValueCodec codec) : m_codec(std::move(codec))
{
    if (!filePath.isEmpty() && open(filePath)) {
        m_persistent = true;
        return;
    }
    // A cache for this run only.
    if (sqlite3_open_v2(":memory:", &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK
        || !exec(Schema)) {
        logError("cannot create the in-memory cache");
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

FirestoreCache::~FirestoreCache()
{
    if (m_db)
        sqlite3_close_v2(m_db);
}

void FirestoreCache::logError(const char *what) const
{
    qCWarning(lcFirestore).noquote() << "Document cache:" << what << (m_db ? sqlite3_errmsg(m_db) : "");
}

bool FirestoreCache::exec(const char *sql)
{
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool FirestoreCache::open(const QString &path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        qCWarning(lcFirestore).noquote() << "Document cache: cannot create the folder of" << path;
        return false;
    }
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails. It carries the error text, so
        // it is logged first and closed afterwards.
        logError("cannot open the file");
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        return false;
    }
    sqlite3_busy_timeout(m_db, 2000);
    // A damaged or foreign file is left as it is; the run goes on without it.
    Statement check;
    // SQLite reads the file lazily, so opening succeeds even on a file that is no database. This
    // first real read brings that out, and damage shows as a first row other than "ok".
    const bool healthy = sqlite3_prepare_v2(m_db, "PRAGMA quick_check", -1, &check.handle, nullptr) == SQLITE_OK
        && sqlite3_step(check.handle) == SQLITE_ROW
        && qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(check.handle, 0)), "ok") == 0;
    // Finalized here so that the check is no longer open when the journal mode changes or the
    // handle is closed. Clearing the handle keeps the destructor from finalizing it a second time.
    sqlite3_finalize(check.handle);
    check.handle = nullptr;
    if (!healthy || !exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=NORMAL") || !exec(Schema)) {
        logError("the file is not usable");
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        return false;
    }
    return true;
}

// Tells two kinds of absence apart: nullopt means the cache knows nothing, while an entry with
// exists == false records that the document is known to be missing. A row whose fields cannot be
// read counts as unknown.
std::optional<FirestoreCache::Entry> FirestoreCache::document(const QString &path) const
{
    if (!m_db)
        return std::nullopt;
    Statement select;
    if (sqlite3_prepare_v2(
            m_db, "SELECT present, fields, update_time FROM documents WHERE path = ?1", -1, &select.handle, nullptr)
            != SQLITE_OK
        || !bindText(select.handle, 1, path.toUtf8()))
        return std::nullopt;
    if (sqlite3_step(select.handle) != SQLITE_ROW)
        return std::nullopt;
    Entry entry;
    entry.exists = sqlite3_column_int(select.handle, 0) != 0;
    entry.updateTime = QString::fromUtf8(columnBytes(select.handle, 2));
    if (entry.exists) {
        try {
            entry.data = FirestoreAnswerReader::readFields(m_codec, columnBytes(select.handle, 1));
        } catch (const FirestoreException &error) {
            qCWarning(lcFirestore).noquote() << "Document cache: unreadable entry" << path << error.message();
            return std::nullopt;
        }
    }
    return entry;
}

// Stops at the first failure and leaves the rows written so far to the caller's ROLLBACK. If a
// path occurs twice in the list, the later entry replaces the earlier one.
bool FirestoreCache::writeDocuments(const Documents &documents)
{
    Statement insert;
    if (sqlite3_prepare_v2(m_db,
            "INSERT OR REPLACE INTO documents (path, present, fields, update_time) VALUES (?1, ?2, ?3, ?4)", -1,
            &insert.handle, nullptr)
        != SQLITE_OK)
        return false;
    for (const auto &[path, entry] : documents) {
        const QByteArray fields
            = entry.exists ? QJsonDocument(m_codec.encodeFields(entry.data)).toJson(QJsonDocument::Compact) : "{}";
        // One statement serves all rows. It must be reset before new values are bound, as SQLite
        // refuses to bind to a statement that has been stepped and not reset.
        sqlite3_reset(insert.handle);
        if (!bindText(insert.handle, 1, path.toUtf8())
            || sqlite3_bind_int(insert.handle, 2, entry.exists ? 1 : 0) != SQLITE_OK
            || !bindText(insert.handle, 3, fields) || !bindText(insert.handle, 4, entry.updateTime.toUtf8())
            || sqlite3_step(insert.handle) != SQLITE_DONE)
            return false;
    }
    return true;
}

void FirestoreCache::putDocuments(const Documents &documents)
{
    if (!m_db || documents.isEmpty())
        return;
    exec("BEGIN");
    if (writeDocuments(documents))
        exec("COMMIT");
    else {
        // Logged before the ROLLBACK, which would replace the connection's last error message.
        logError("cannot store documents");
        exec("ROLLBACK");
    }
}

// Query rows that list this path stay as they are, so queryResult() can name a path for which
// document() returns nullopt.
void FirestoreCache::removeDocument(const QString &path)
{
    if (!m_db)
        return;
    Statement remove;
    if (sqlite3_prepare_v2(m_db, "DELETE FROM documents WHERE path = ?1", -1, &remove.handle, nullptr) != SQLITE_OK
        || !bindText(remove.handle, 1, path.toUtf8()) || sqlite3_step(remove.handle) != SQLITE_DONE)
        logError("cannot remove a document");
}

std::optional<QStringList> FirestoreCache::queryResult(const QString &key) const
{
    if (!m_db)
        return std::nullopt;
    Statement select;
    if (sqlite3_prepare_v2(m_db, "SELECT paths FROM queries WHERE key = ?1", -1, &select.handle, nullptr) != SQLITE_OK
        || !bindText(select.handle, 1, key.toUtf8()) || sqlite3_step(select.handle) != SQLITE_ROW)
        return std::nullopt;
    QStringList paths;
    for (const QJsonValue &path : QJsonDocument::fromJson(columnBytes(select.handle, 0)).array())
        paths.append(path.toString());
    return paths;
}

// An empty answer is stored too, as "[]". queryResult() then returns an empty list, which differs
// from the nullopt of a query that was never stored.
void FirestoreCache::putQueryResult(const QString &key, const Documents &documents)
{
    if (!m_db)
        return;
    QJsonArray paths;
    for (const auto &document : documents)
        paths.append(document.first);
    exec("BEGIN");
    Statement insert;
    const bool ok = writeDocuments(documents)
        && sqlite3_prepare_v2(
               m_db, "INSERT OR REPLACE INTO queries (key, paths) VALUES (?1, ?2)", -1, &insert.handle, nullptr)
            == SQLITE_OK
        && bindText(insert.handle, 1, key.toUtf8())
        && bindText(insert.handle, 2, QJsonDocument(paths).toJson(QJsonDocument::Compact))
        && sqlite3_step(insert.handle) == SQLITE_DONE;
    if (ok) {
        exec("COMMIT");
    } else {
        logError("cannot store a query answer");
        exec("ROLLBACK");
    }
}

} // namespace tessaron
