/*
 * Keeps accounts and their sign-in data in a SQLite file, reached through a named Qt connection.
 * open must succeed before any other method is used, since each of them looks the connection up by
 * name and runs one prepared statement on it, or several in the case of remove. Lookups return
 * nullopt both when no row matches and when the query fails; the failure shows only in the log.
 * Empty optional texts are stored as NULL and read back as empty strings.
 */
#include "standin/core/accountstore.h"

#include "standin/core/datadir.h"
#include "standin/core/standinlogging.h"

#include <QFile>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace tessaron::standin {

namespace {

// These statements run on each open, and IF NOT EXISTS leaves existing tables as they are, so a
// column added here does not appear in an older file. No foreign keys tie the tables together; a
// new table with a uid column must also be added to the list in remove.
const char *const Schema[] = {
    "CREATE TABLE IF NOT EXISTS accounts (uid TEXT PRIMARY KEY, email TEXT UNIQUE, "
    "email_verified INTEGER NOT NULL DEFAULT 0, password_hash TEXT, display_name TEXT, photo_url TEXT, "
    "created_at INTEGER NOT NULL, last_login_at INTEGER NOT NULL DEFAULT 0, "
    "password_updated_at INTEGER NOT NULL DEFAULT 0, disabled INTEGER NOT NULL DEFAULT 0, "
    "custom_claims TEXT NOT NULL DEFAULT '{}')",
    "CREATE TABLE IF NOT EXISTS identities (uid TEXT NOT NULL, provider_id TEXT NOT NULL, "
    "federated_id TEXT NOT NULL, email TEXT, display_name TEXT, photo_url TEXT, "
    "PRIMARY KEY (provider_id, federated_id))",
    "CREATE TABLE IF NOT EXISTS refresh_tokens (token_hash TEXT PRIMARY KEY, uid TEXT NOT NULL, "
    "sign_in_provider TEXT NOT NULL, auth_time INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS action_codes (code_hash TEXT PRIMARY KEY, uid TEXT NOT NULL, "
    "request_type TEXT NOT NULL, email TEXT NOT NULL, new_email TEXT, expires_at INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
};

// This order is a contract: readAccount reads by index, bindAccount binds by position, and the
// INSERT statements carry eleven placeholders. email_verified, for instance, is index 2 when read
// and the third value bound. A new column has to be added in all of these places.
const QString AccountColumns
    = QStringLiteral("uid, email, email_verified, password_hash, display_name, photo_url, created_at, last_login_at, "
                     "password_updated_at, disabled, custom_claims");

// NULL matters for the email column: it is UNIQUE, and SQLite lets many rows hold NULL but only
// one hold a given text, including the empty one. Two accounts without an email can therefore
// coexist.
QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Expects a query that selected AccountColumns and already stands on a row. NULL texts come back
// as empty strings, the reverse of textOrNull.
Account readAccount(const QSqlQuery &query)
{
    Account account;
    account.uid = query.value(0).toString();
    account.email = query.value(1).toString();
    account.emailVerified = query.value(2).toBool();
    account.passwordHash = query.value(3).toString();
    account.displayName = query.value(4).toString();
    account.photoUrl = query.value(5).toString();
    account.createdAt = query.value(6).toLongLong();
    account.lastLoginAt = query.value(7).toLongLong();
    account.passwordUpdatedAt = query.value(8).toLongLong();
    account.disabled = query.value(9).toBool();
    // Text that is not a JSON object yields empty claims rather than an error.
    account.customClaims = QJsonDocument::fromJson(query.value(10).toByteArray()).object();
    return account;
}

// Binds the values in the order of AccountColumns; swapping two lines would store values in the
// wrong columns without an error where the types allow it.
void bindAccount(QSqlQuery &query, const Account &account)
{
    query.addBindValue(account.uid);
    query.addBindValue(textOrNull(account.email));
    query.addBindValue(account.emailVerified ? 1 : 0);
    query.addBindValue(textOrNull(account.passwordHash));
    query.addBindValue(textOrNull(account.displayName));
    query.addBindValue(textOrNull(account.photoUrl));
    query.addBindValue(account.createdAt);
    query.addBindValue(account.lastLoginAt);
    query.addBindValue(account.passwordUpdatedAt);
    query.addBindValue(account.disabled ? 1 : 0);
    query.addBindValue(QString::fromUtf8(QJsonDocument(account.customClaims).toJson(QJsonDocument::Compact)));
}

} // namespace

// Qt keeps connections in a process-wide registry by name, so a random name lets several stores
// exist side by side.
AccountStore::AccountStore()
    : m_connection(QStringLiteral("standin-auth-") + QUuid::createUuid().toString(QUuid::Id128))
{
}

// The connection is registered only by open, hence the check. The handle used for closing is a
// temporary that is gone by the next statement; removeDatabase needs that, as Qt warns when a
// connection is removed while still in use. Passing false avoids opening the database just to
// close it.
AccountStore::~AccountStore()
{
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

// Prepares the file's permissions first, then the connection, then the tables. On failure it
// returns false with a message in error, which must not be null. A connection registered before a
// later step fails is removed by the destructor.
bool AccountStore::open(const QString &file, QString *error)
{
    // Password hashes: the file is its owner's alone from its first byte on, and SQLite gives its
    // journal files the mode of the database. An older, wider file is narrowed with them.
    QFile created(file);
    if (!created.exists() && !created.open(QIODevice::WriteOnly | QIODevice::NewOnly, DataDir::OwnerOnly)) {
        *error = QStringLiteral("cannot create %1").arg(file);
        return false;
    }
    // A newly created file is empty at this point, which SQLite accepts as a new database. Closing
    // does nothing when the file already existed and was not opened here.
    created.close();
    // The -wal and -shm files may remain from an earlier run and can hold the same data as the
    // main file. Those that do not exist are skipped.
    for (const QString &part : {file, file + QStringLiteral("-wal"), file + QStringLiteral("-shm")}) {
        if (QFile::exists(part) && !DataDir::narrowToOwner(part)) {
            *error = QStringLiteral("cannot make %1 owner-only").arg(part);
            return false;
        }
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(file);
    if (!db.open()) {
        *error = QStringLiteral("cannot open %1: %2").arg(file, db.lastError().text());
        return false;
    }
    QSqlQuery query(db);
    // Write-ahead logging is what produces the -wal and -shm files handled above.
    query.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    for (const char *statement : Schema) {
        if (!query.exec(QString::fromLatin1(statement))) {
            *error = QStringLiteral("cannot prepare %1: %2").arg(file, query.lastError().text());
            return false;
        }
    }
    return true;
}

namespace {

// Runs a prepared statement with its values; logs (without values) on failure.
bool run(QSqlQuery &query)
{
    if (query.exec())
        return true;
    qCWarning(lcStandinAuth).noquote() << "Accounts database error:" << query.lastError().text();
    return false;
}

} // namespace

// The uid is the primary key, so at most one row matches and a single next is enough.
std::optional<Account> AccountStore::byUid(const QString &uid) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(QStringLiteral("SELECT %1 FROM accounts WHERE uid = ?").arg(AccountColumns));
    query.addBindValue(uid);
    if (!run(query) || !query.next())
        return std::nullopt;
    return readAccount(query);
}

// The comparison is case-sensitive, so the caller must pass the address in the lower case it is
// stored in.
std::optional<Account> AccountStore::byEmail(const QString &email) const
{
    // Accounts without an email hold NULL, which no comparison matches, so the query can be
    // skipped.
    if (email.isEmpty())
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(QStringLiteral("SELECT %1 FROM accounts WHERE email = ?").arg(AccountColumns));
    query.addBindValue(email);
    if (!run(query) || !query.next())
        return std::nullopt;
    return readAccount(query);
}

// A uid or email that is already taken violates a constraint and gives false, leaving the existing
// row unchanged.
bool AccountStore::insert(const Account &account)
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(QStringLiteral("INSERT INTO accounts (%1) VALUES (?,?,?,?,?,?,?,?,?,?,?)").arg(AccountColumns));
    bindAccount(query, account);
    return run(query);
}

// Writes the complete row, so the caller should load the account, change it and pass it back
// whole. An Account with just uid and displayName set would clear the password hash and reset
// created_at to 0. An unknown uid is inserted.
bool AccountStore::update(const Account &account)
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(
        QStringLiteral("INSERT OR REPLACE INTO accounts (%1) VALUES (?,?,?,?,?,?,?,?,?,?,?)").arg(AccountColumns));
    bindAccount(query, account);
    return run(query);
}

// Deletes from the four tables in one transaction, so either all of the account's rows go or none
// do. An unknown uid deletes nothing and still succeeds.
bool AccountStore::remove(const QString &uid)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection);
    db.transaction();
    bool ok = true;
    for (const char *table : {"accounts", "identities", "refresh_tokens", "action_codes"}) {
        QSqlQuery query(db);
        // A table name cannot be a bound value, so it is put into the text; it comes from the
        // fixed list above, while the uid is bound.
        query.prepare(QStringLiteral("DELETE FROM %1 WHERE uid = ?").arg(QLatin1String(table)));
        query.addBindValue(uid);
        // run stands before ok so that the remaining deletes still execute after a failure and
        // each error is logged; one failure keeps ok false to the end.
        ok = run(query) && ok;
    }
    if (!ok) {
        db.rollback();
        return false;
    }
    return db.commit();
}

// Returns an empty list both when nothing is linked and when the query fails. Ordering by provider
// keeps the result stable between calls.
QList<Identity> AccountStore::identities(const QString &uid) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(QStringLiteral("SELECT uid, provider_id, federated_id, email, display_name, photo_url FROM "
                                 "identities WHERE uid = ? ORDER BY provider_id"));
    query.addBindValue(uid);
    QList<Identity> result;
    if (!run(query))
        return result;
    while (query.next()) {
        // The initializer is positional: the SELECT order must match the order of Identity's
        // members, here and in identity.
        result.append(Identity {query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
            query.value(3).toString(), query.value(4).toString(), query.value(5).toString()});
    }
    return result;
}

std::optional<Identity> AccountStore::identity(const QString &providerId, const QString &federatedId) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(QStringLiteral("SELECT uid, provider_id, federated_id, email, display_name, photo_url FROM "
                                 "identities WHERE provider_id = ? AND federated_id = ?"));
    query.addBindValue(providerId);
    query.addBindValue(federatedId);
    if (!run(query) || !query.next())
        return std::nullopt;
    return Identity {query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
        query.value(3).toString(), query.value(4).toString(), query.value(5).toString()};
}

// Provider and federated id form the primary key, so adding a known pair replaces its row. If the
// pair belonged to uid A and is added for uid B, it is then linked to B alone.
bool AccountStore::addIdentity(const Identity &identity)
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO identities (uid, provider_id, federated_id, email, "
                                 "display_name, photo_url) VALUES (?,?,?,?,?,?)"));
    query.addBindValue(identity.uid);
    query.addBindValue(identity.providerId);
    query.addBindValue(identity.federatedId);
    query.addBindValue(textOrNull(identity.email));
    query.addBindValue(textOrNull(identity.displayName));
    query.addBindValue(textOrNull(identity.photoUrl));
    return run(query);
}

// Takes the hash, not the token; a hash that is already stored makes the insert fail.
bool AccountStore::addRefreshToken(const QString &tokenHash, const RefreshRecord &record)
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(
        QStringLiteral("INSERT INTO refresh_tokens (token_hash, uid, sign_in_provider, auth_time) VALUES (?,?,?,?)"));
    query.addBindValue(tokenHash);
    query.addBindValue(record.uid);
    query.addBindValue(record.signInProvider);
    query.addBindValue(record.authTime);
    return run(query);
}

std::optional<RefreshRecord> AccountStore::refreshToken(const QString &tokenHash) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(QStringLiteral("SELECT uid, sign_in_provider, auth_time FROM refresh_tokens WHERE token_hash = ?"));
    query.addBindValue(tokenHash);
    if (!run(query) || !query.next())
        return std::nullopt;
    return RefreshRecord {query.value(0).toString(), query.value(1).toString(), query.value(2).toLongLong()};
}

// Drops every session record of the account at once. Having none to drop is also a success.
bool AccountStore::removeRefreshTokens(const QString &uid)
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(QStringLiteral("DELETE FROM refresh_tokens WHERE uid = ?"));
    query.addBindValue(uid);
    return run(query);
}

bool AccountStore::addActionCode(const ActionCode &code)
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(QStringLiteral("INSERT INTO action_codes (code_hash, uid, request_type, email, new_email, "
                                 "expires_at) VALUES (?,?,?,?,?,?)"));
    query.addBindValue(code.codeHash);
    query.addBindValue(code.uid);
    query.addBindValue(code.requestType);
    query.addBindValue(code.email);
    query.addBindValue(textOrNull(code.newEmail));
    query.addBindValue(code.expiresAt);
    return run(query);
}

// Returns the code whatever its expires_at says and leaves it in the table. Checking the expiry
// and calling removeActionCode after use are up to the caller.
std::optional<ActionCode> AccountStore::actionCode(const QString &codeHash) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(QStringLiteral(
        "SELECT code_hash, uid, request_type, email, new_email, expires_at FROM action_codes WHERE code_hash = ?"));
    query.addBindValue(codeHash);
    if (!run(query) || !query.next())
        return std::nullopt;
    return ActionCode {query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
        query.value(3).toString(), query.value(4).toString(), query.value(5).toLongLong()};
}

// True means the statement ran, not that a code was found.
bool AccountStore::removeActionCode(const QString &codeHash)
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(QStringLiteral("DELETE FROM action_codes WHERE code_hash = ?"));
    query.addBindValue(codeHash);
    return run(query);
}

// An empty result can mean a missing key, a failed query or a stored empty value; the caller
// cannot tell them apart.
QString AccountStore::setting(const QString &key) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(QStringLiteral("SELECT value FROM settings WHERE key = ?"));
    query.addBindValue(key);
    if (!run(query) || !query.next())
        return {};
    return query.value(0).toString();
}

// The key is the primary key, so setting it again replaces the earlier value.
bool AccountStore::setSetting(const QString &key, const QString &value)
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?,?)"));
    query.addBindValue(key);
    query.addBindValue(value);
    return run(query);
}

} // namespace tessaron::standin
