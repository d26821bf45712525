/*
 * Keeps JSON values as text rows of one SQLite table, addressed by box and key. open() must
 * succeed first: it checks the file before preparing the table, and until then load() and the
 * changing methods fail with an error text. load() reads whole boxes and decodes each row, while
 * the changes go through run(), one statement at a time. Failures come back as a false result plus
 * a text, built from the connection's last error in many cases, so that text has to be taken
 * before the connection is closed.
 */
#include "core/storage/sqliteboxfile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <sqlite3.h>

namespace tessaron {

namespace {

// Finalises a prepared statement on every path.
struct Statement {
    // Stays null when preparing fails; finalising a null statement does nothing.
    sqlite3_stmt *handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

} // namespace

SqliteBoxFile::~SqliteBoxFile()
{
    close();
}

void SqliteBoxFile::close()
{
    // The v2 close tolerates statements that are still alive. open() relies on this: its
    // quick_check statement is finalised only when its scope ends, after close() was called, and
    // SQLite frees the connection then.
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

QString SqliteBoxFile::lastError() const
{
    // The error functions describe the latest call on this connection, so call this right after
    // the failure and before close().
    if (!m_db)
        return QStringLiteral("no database");
    return QStringLiteral("%1 (code %2)")
        .arg(QString::fromUtf8(sqlite3_errmsg(m_db)))
        .arg(sqlite3_extended_errcode(m_db));
}

bool SqliteBoxFile::open(const QString &path, QString *error)
{
    // Opening again drops the former connection first, so a failed open leaves no database open,
    // not the old one.
    close();
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot create the folder %1").arg(folder);
        return false;
    }
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    // SQLite usually hands back a connection even when opening fails. It carries the error
    // message, so the text is read first and the handle closed after.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr) != SQLITE_OK) {
        *error = QStringLiteral("cannot open %1: %2").arg(path, lastError());
        close();
        return false;
    }
    sqlite3_extended_result_codes(m_db, 1);
    // A lock held by another connection is waited for up to 5000 ms before a statement fails as
    // busy.
    sqlite3_busy_timeout(m_db, 5000);
    // Memory serves every read after the load, so SQLite's own page cache
    // would only hold the pages of the last write (2 MB by default).
    sqlite3_exec(m_db, "PRAGMA cache_size = -256", nullptr, nullptr, nullptr);

    // Checked before anything that writes: a damaged file must stay as it is.
    {
        Statement check;
        if (sqlite3_prepare_v2(m_db, "PRAGMA quick_check", -1, &check.handle, nullptr) != SQLITE_OK) {
            *error = QStringLiteral("%1 is not a readable database: %2").arg(path, lastError());
            close();
            return false;
        }
        // A sound file gives a single row "ok"; otherwise the rows describe problems, and the
        // first becomes the message. When no row comes at all, as with a file that is not a
        // database, the connection's error takes its place and also differs from "ok".
        const int step = sqlite3_step(check.handle);
        const QString verdict = step == SQLITE_ROW
            ? QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(check.handle, 0)))
            : lastError();
        if (verdict != QLatin1String("ok")) {
            *error = QStringLiteral("%1 is damaged: %2").arg(path, verdict);
            close();
            return false;
        }
    }

    // WAL with full sync: a committed write survives a crash or power loss.
    if (!exec("PRAGMA journal_mode=WAL", error) || !exec("PRAGMA synchronous=FULL", error)
        || !exec("CREATE TABLE IF NOT EXISTS entries (box TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, "
                 "PRIMARY KEY (box, key)) WITHOUT ROWID",
            error)) {
        *error = QStringLiteral("cannot prepare %1: %2").arg(path, *error);
        close();
        return false;
    }
    return true;
}

// Reads the named boxes in full. A row that does not decode is listed and skipped, but an SQL
// failure ends the load with ok still false, and the boxes gathered so far are then incomplete.
SqliteBoxFile::Loaded SqliteBoxFile::load(const QStringList &boxes)
{
    Loaded loaded;
    if (!m_db) {
        loaded.error = QStringLiteral("the file is not open");
        return loaded;
    }
    for (const QString &box : boxes) {
        Statement select;
        const QByteArray boxName = box.toUtf8();
        if (sqlite3_prepare_v2(m_db, "SELECT key, value FROM entries WHERE box = ?1", -1, &select.handle, nullptr)
                != SQLITE_OK
            || sqlite3_bind_text(select.handle, 1, boxName.constData(), int(boxName.size()), SQLITE_TRANSIENT)
                != SQLITE_OK) {
            loaded.error = lastError();
            return loaded;
        }
        // Creates the entry even when the table has no rows for this box, so an empty box is still
        // reported as loaded.
        Box &entries = loaded.boxes[box];
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(select.handle)) == SQLITE_ROW) {
            const QString key = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(select.handle, 0)),
                sqlite3_column_bytes(select.handle, 0));
            const QByteArray text(reinterpret_cast<const char *>(sqlite3_column_blob(select.handle, 1)),
                sqlite3_column_bytes(select.handle, 1));
            // A dropped entry stays in the file; only the loaded copy lacks it.
            if (auto value = decode(text))
                entries.insert(key, *value);
            else
                loaded.droppedEntries.append(QStringLiteral("%1/%2").arg(box, key));
        }
        // The loop ends on anything but a row. Only SQLITE_DONE means all rows were seen; another
        // code is an error partway through.
        if (step != SQLITE_DONE) {
            loaded.error = lastError();
            return loaded;
        }
    }
    loaded.ok = true;
    return loaded;
}

bool SqliteBoxFile::put(const QString &box, const QString &key, const QJsonValue &value, QString *error)
{
    return putText(box, key, encode(value), error);
}

// Inserts the row or, when the pair of box and key exists, replaces its value. The text is not
// parsed here, so malformed JSON is noticed only when decode() reads it.
bool SqliteBoxFile::putText(const QString &box, const QString &key, const QByteArray &json, QString *error)
{
    return run("INSERT INTO entries (box, key, value) VALUES (?1, ?2, ?3) "
               "ON CONFLICT (box, key) DO UPDATE SET value = excluded.value",
        {box, key}, error, &json);
}

bool SqliteBoxFile::remove(const QString &box, const QString &key, QString *error)
{
    // Deleting a key that has no row also ends in SQLITE_DONE and counts as success.
    return run("DELETE FROM entries WHERE box = ?1 AND key = ?2", {box, key}, error);
}

bool SqliteBoxFile::clear(const QString &box, QString *error)
{
    return run("DELETE FROM entries WHERE box = ?1", {box}, error);
}

// For fixed SQL without arguments. The message is allocated by SQLite and must be released with
// sqlite3_free, which accepts null.
bool SqliteBoxFile::exec(const char *sql, QString *error)
{
    char *message = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    *error = message ? QString::fromUtf8(message) : lastError();
    sqlite3_free(message);
    return false;
}

// Runs one statement with text arguments (and a trailing text blob); a
// single statement is its own transaction.
bool SqliteBoxFile::run(const char *sql, const QStringList &args, QString *error, const QByteArray *blob)
{
    if (!m_db) {
        *error = QStringLiteral("the file is not open");
        return false;
    }
    Statement statement;
    if (sqlite3_prepare_v2(m_db, sql, -1, &statement.handle, nullptr) != SQLITE_OK) {
        *error = lastError();
        return false;
    }
    // SQLite numbers parameters from 1. With the arguments box and key these take ?1 and ?2, which
    // leaves index at 3 for the blob.
    int index = 1;
    for (const QString &arg : args) {
        const QByteArray utf8 = arg.toUtf8();
        // The UTF-8 buffer dies at the end of each pass, so SQLite must take its own copy
        // (SQLITE_TRANSIENT). The blob below belongs to the caller and outlives the statement, so
        // it is bound without copying.
        sqlite3_bind_text(statement.handle, index++, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    if (blob)
        sqlite3_bind_text(statement.handle, index, blob->constData(), int(blob->size()), SQLITE_STATIC);
    // The statements given to run() return no rows, so a single step carries them out completely.
    if (sqlite3_step(statement.handle) != SQLITE_DONE) {
        *error = lastError();
        return false;
    }
    return true;
}

QByteArray SqliteBoxFile::encode(const QJsonValue &value)
{
    // A one-element array is the only way to write a bare JSON value here;
    // its brackets are dropped so the column holds the value's own text.
    const QJsonValue stored = value.isUndefined() ? QJsonValue(QJsonValue::Null) : value;
    // The string a becomes ["a"], and cutting the first and last byte leaves "a" with its quotes.
    // The number 5 becomes [5], three bytes, of which the middle one is kept.
    QByteArray text = QJsonDocument(QJsonArray {stored}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}

std::optional<QJsonValue> SqliteBoxFile::decode(const QByteArray &text)
{
    QJsonParseError parseError;
    // The brackets that encode() dropped are put back, because the document parser may not take a
    // bare value.
    const QJsonDocument document = QJsonDocument::fromJson('[' + text + ']', &parseError);
    // The size check refuses text that is valid only inside an array: empty text gives [] with no
    // element, and 1,2 gives two.
    if (parseError.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1)
        return std::nullopt;
    return document.array().first();
}

} // namespace tessaron
