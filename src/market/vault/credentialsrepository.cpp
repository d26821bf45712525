/*
 * Keeps a user's logins as separate JSON texts in the secure store, with an index array that says
 * which ones exist. Each public call first resolves the signed-in user, whose id is part of the
 * keys it touches. Adding, updating and removing read the whole index, change it in memory and
 * write it back; an index that is not a list stops them before anything is written. The count in
 * the document database is a by-product: its failure is logged and the call still succeeds.
 */
#include "market/vault/credentialsrepository.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/errortext.h"
#include "core/firebase/documentreference.h"
#include "core/firebase/firebaseauth.h"
#include "core/firebase/firestore.h"
#include "core/storage/securestore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

namespace tessaron {

namespace {

// A missing key and a null value both give none; an empty text counts as given.
std::optional<QString> textField(const QVariantMap &fields, const QString &key)
{
    const auto found = fields.constFind(key);
    if (found == fields.constEnd() || found->isNull())
        return std::nullopt;
    return found->toString();
}

// Texts live outside the coroutines: a string literal inside one trips the compiler.
QString noUser()
{
    return QStringLiteral("No signed-in user; cannot persist credentials");
}

QString loginGone()
{
    return QStringLiteral("This login is no longer saved");
}

QString noDatabase()
{
    return QStringLiteral("no document database");
}

QString indexUnreadable()
{
    return QStringLiteral("The saved logins cannot be read; nothing was stored");
}

QString notAList()
{
    return QStringLiteral("not a list");
}

QString indexCannotBeListed()
{
    return QStringLiteral("The saved logins on this device cannot be read");
}

void logAddRefused()
{
    AppLogger::w(QStringLiteral("Credential index unreadable; add refused"));
}

void logCountFailed(const std::exception_ptr &error)
{
    AppLogger::w(QStringLiteral("Vault count not recorded"), errorText(error));
}

void logIndexUnreadable(const QString &error)
{
    AppLogger::w(QStringLiteral("Credential index unreadable"), error);
}

void logDecodeFailed(const QString &credId)
{
    AppLogger::w(QStringLiteral("Failed to decode credential ") + credId);
}

void logWiped(qsizetype count)
{
    AppLogger::i(QStringLiteral("Wiped %1 credential(s) for current user").arg(count));
}

QString migrationDone()
{
    return QStringLiteral("1");
}

QString vaultDocument(const QString &uid)
{
    return QStringLiteral("users/%1/meta/vault").arg(uid);
}

QVariantMap countFields(qsizetype count)
{
    return {{QStringLiteral("count"), count}};
}

QString compactJson(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The stored login, or none when its text is not a login of the depository.
std::optional<MeroShareCredential> decodeLogin(const QString &text)
{
    // Text that does not parse turns into an empty object, so damaged text and another type of
    // login are turned away by the same comparison.
    const QJsonObject json = QJsonDocument::fromJson(text.toUtf8()).object();
    if (json.value(u"type").toString() != wireName(CredentialType::meroShare))
        return std::nullopt;
    return MeroShareCredential::fromJson(json);
}

// Absent texts become empty strings, but bankId and bankName stay unset, so "not given" remains
// distinguishable for them. A bankId of "12" is stored as 12; "12a" fails the conversion and is
// dropped without failing the add. Both timestamps start out equal.
MeroShareCredential credentialOf(const QString &label, const QVariantMap &fields, const QDateTime &now)
{
    MeroShareCredential credential;
    credential.credId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    credential.label = label;
    credential.dpId = textField(fields, QStringLiteral("dpId")).value_or(QString());
    credential.username = textField(fields, QStringLiteral("username")).value_or(QString());
    credential.password = textField(fields, QStringLiteral("password")).value_or(QString());
    credential.transactionPin = textField(fields, QStringLiteral("transactionPin")).value_or(QString());
    credential.crn = textField(fields, QStringLiteral("crn")).value_or(QString());
    credential.boid = textField(fields, QStringLiteral("boid")).value_or(QString());
    if (const auto bankId = textField(fields, QStringLiteral("bankId"))) {
        bool ok = false;
        const int value = bankId->toInt(&ok);
        if (ok)
            credential.bankId = value;
    }
    credential.bankName = textField(fields, QStringLiteral("bankName"));
    credential.createdAt = now;
    credential.updatedAt = now;
    return credential;
}

// The type has to be in the stored object because decodeLogin checks it before reading anything
// else; without it a later get would return none and update would report the login as gone.
QJsonObject storedFormOf(const MeroShareCredential &credential, CredentialType type)
{
    QJsonObject stored = credential.toJson();
    stored.insert(QStringLiteral("type"), wireName(type));
    return stored;
}

QString compact(const QJsonArray &array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// Entries that fromJson rejects are left out of the result only; they stay in the stored array. A
// list can therefore be shorter than the recorded count: three stored entries with one damaged
// list as two but count as three. Without a type, entries of every type pass.
QList<CredentialIndexEntry> entriesOf(const QJsonArray &array, std::optional<CredentialType> type)
{
    QList<CredentialIndexEntry> entries;
    for (const QJsonValue &value : array) {
        const auto entry = CredentialIndexEntry::fromJson(value.toObject());
        if (entry && (!type || entry->type == *type))
            entries.append(*entry);
    }
    return entries;
}

} // namespace

// Holds the addresses of objects it does not own, so all four must outlive the repository. The
// clients are wrapped in functions to give both constructors the same members.
CredentialsRepository::CredentialsRepository(SecureStore &store, FirebaseAuth &auth, Firestore &firestore, Clock &clock)
    : m_store(&store),
      m_auth([client = &auth] { return client; }),
      m_firestore([db = &firestore] { return db; }),
      m_clock(&clock)
{
}

CredentialsRepository::CredentialsRepository(
    SecureStore &store, Lazy<FirebaseAuth> auth, Lazy<Firestore> firestore, Clock &clock)
    : m_store(&store),
      m_auth([client = std::make_shared<Lazy<FirebaseAuth>>(std::move(auth))] { return client->get(); }),
      m_firestore([db = std::make_shared<Lazy<Firestore>>(std::move(firestore))] { return db->get(); }),
      m_clock(&clock)
{
}

QString CredentialsRepository::credentialKey(const QString &uid, const QString &credId)
{
    // For user "u1" and login "c1" this gives "cred:u1:c1". The colon separates the parts, which
    // is why uid() refuses ids that contain one: user "a:b" with login "c" and user "a" with login
    // "b:c" would share the key "cred:a:b:c".
    return QStringLiteral("cred:") + uid + u':' + credId;
}

QString CredentialsRepository::indexKey(const QString &uid)
{
    return QStringLiteral("cred_index:") + uid;
}

QString CredentialsRepository::migrationKey(const QString &uid)
{
    return QStringLiteral("cred_migrated:") + uid;
}

QString CredentialsRepository::applyHistoryKey(const QString &uid)
{
    return QStringLiteral("apply_history:") + uid;
}

// Returns an empty string for every case that counts as signed out, and the callers test for that
// before building a key. An id with a slash is refused as well, since it would add segments to the
// path made by vaultDocument.
QString CredentialsRepository::uid() const
{
    FirebaseAuth *auth = nullptr;
    try {
        auth = m_auth();
    } catch (const std::exception &) {
        return {}; // no authentication client: nobody is signed in
    }
    const auto user = auth ? auth->currentUser() : std::nullopt;
    // The id names keys and a document: one plain segment or no user.
    if (!user || user->uid.isEmpty() || user->uid.contains(u'/') || user->uid.contains(u':'))
        return {};
    return user->uid;
}

// Has three outcomes that callers must keep apart: no stored text is an empty index, text that is
// not a JSON array is none, and a failing store throws. The id is taken by value so that it
// survives the suspension.
QCoro::Task<std::optional<QJsonArray>> CredentialsRepository::readIndex(QString uid)
{
    const std::optional<QString> text = co_await m_store->read(indexKey(uid));
    if (!text)
        co_return QJsonArray();
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
    if (!document.isArray())
        co_return std::nullopt;
    co_return document.array();
}

QCoro::Task<MeroShareCredential> CredentialsRepository::add(QString label, CredentialType type, QVariantMap fields)
{
    // Read once and kept for the whole call, so a change of account during one of the awaits
    // cannot put the login under one user and its index entry under another.
    const QString user = uid();
    if (user.isEmpty())
        throw VaultException(noUser());
    std::optional<QJsonArray> index = co_await readIndex(user);
    if (!index) {
        logAddRefused();
        throw VaultException(indexUnreadable());
    }

    const QDateTime now = m_clock->now();
    const MeroShareCredential credential = credentialOf(label, fields, now);
    // The login is written before the index names it. If this write fails, the index is untouched
    // and lists nothing that does not exist.
    co_await m_store->write(credentialKey(user, credential.credId), compactJson(storedFormOf(credential, type)));

    index->append(CredentialIndexEntry {credential.credId, type, label, now}.toJson());
    co_await m_store->write(indexKey(user), compact(*index));

    // Both secure store writes are done by now, so the add has succeeded whatever happens here.
    // Throwing would tell the caller that the login was not saved, hence the catch of everything.
    // The count is the size of the whole index, damaged entries included.
    try {
        Firestore *firestore = m_firestore();
        if (!firestore)
            throw VaultException(noDatabase());
        co_await firestore->doc(vaultDocument(user)).set(countFields(index->size()), SetOptions {true});
    } catch (...) {
        logCountFailed(std::current_exception());
    }
    co_return credential;
}

QCoro::Task<std::optional<MeroShareCredential>> CredentialsRepository::get(QString credId)
{
    const QString user = uid();
    if (user.isEmpty())
        co_return std::nullopt;
    const std::optional<QString> text = co_await m_store->read(credentialKey(user, credId));
    if (!text)
        co_return std::nullopt;
    std::optional<MeroShareCredential> credential = decodeLogin(*text);
    // Only the id is logged, because the text that failed to decode may hold the password and the
    // PIN.
    if (!credential)
        logDecodeFailed(credId);
    co_return credential;
}

QCoro::Task<MeroShareCredential> CredentialsRepository::update(MeroShareCredential credential)
{
    const QString user = uid();
    if (user.isEmpty())
        throw VaultException(noUser());
    std::optional<QJsonArray> index = co_await readIndex(user);
    if (!index)
        throw VaultException(indexUnreadable());
    const std::optional<QString> stored = co_await m_store->read(credentialKey(user, credential.credId));
    // A login that is stored but cannot be decoded is treated like a missing one: there is no
    // creation time to carry over, and the update fails before any write.
    const std::optional<MeroShareCredential> before = stored ? decodeLogin(*stored) : std::nullopt;
    if (!before)
        throw VaultException(loginGone());
    // Overwrites whatever creation time the caller passed in, so an edited copy cannot change it.
    credential.createdAt = before->createdAt;
    credential.updatedAt = m_clock->now();
    co_await m_store->write(
        credentialKey(user, credential.credId), compactJson(storedFormOf(credential, CredentialType::meroShare)));
    for (qsizetype i = 0; i < index->size(); ++i) {
        // toObject gives a copy, so the changed entry has to be put back with replace. Only the
        // label is touched; the entry's other keys and its position stay, which keeps the listing
        // order.
        QJsonObject entry = index->at(i).toObject();
        if (entry.value(u"credId").toString() == credential.credId) {
            entry.insert(QStringLiteral("label"), credential.label);
            index->replace(i, entry);
        }
    }
    co_await m_store->write(indexKey(user), compact(*index));
    co_return credential;
}

QCoro::Task<> CredentialsRepository::remove(QString credId)
{
    const QString user = uid();
    if (user.isEmpty())
        throw VaultException(noUser());
    std::optional<QJsonArray> index = co_await readIndex(user);
    if (!index)
        throw VaultException(indexUnreadable());
    QJsonArray kept;
    // Works on the raw JSON and not on decoded entries, so damaged entries of other logins are
    // carried over and not lost. When no entry matches, the same index is written again and the
    // call goes on.
    for (const QJsonValue &value : std::as_const(*index)) {
        if (value.toObject().value(u"credId").toString() != credId)
            kept.append(value);
    }
    // The index first: a login it no longer names is never listed.
    co_await m_store->write(indexKey(user), compact(kept));
    co_await m_store->remove(credentialKey(user, credId));
    try {
        Firestore *firestore = m_firestore();
        if (!firestore)
            throw VaultException(noDatabase());
        // Takes the size after the removal: an index of three entries with one match records 2.
        co_await firestore->doc(vaultDocument(user)).set(countFields(kept.size()), SetOptions {true});
    } catch (...) {
        logCountFailed(std::current_exception());
    }
}

QCoro::Task<QList<CredentialIndexEntry>> CredentialsRepository::listByType(CredentialType type)
{
    const QString user = uid();
    if (user.isEmpty())
        co_return {};
    co_return co_await listed(user, type);
}

QCoro::Task<QList<CredentialIndexEntry>> CredentialsRepository::listAll()
{
    const QString user = uid();
    if (user.isEmpty())
        co_return {};
    co_return co_await listed(user, std::nullopt);
}

// Shared by both listings, where no type means no filter. A store failure and a malformed index
// meet in one text for the log, while the caller gets a general sentence as a VaultException.
// Exceptions other than SecureStoreException pass through unchanged.
QCoro::Task<QList<CredentialIndexEntry>> CredentialsRepository::listed(QString user, std::optional<CredentialType> type)
{
    std::optional<QJsonArray> index;
    QString failure;
    try {
        index = co_await readIndex(user);
        if (!index)
            failure = notAList();
    } catch (const SecureStoreException &error) {
        failure = error.message();
    }
    // An index that cannot be read is a failure, never "no logins": a page
    // would invite adding one over it.
    if (!failure.isEmpty()) {
        logIndexUnreadable(failure);
        throw VaultException(indexCannotBeListed());
    }
    co_return entriesOf(*index, type);
}

QCoro::Task<> CredentialsRepository::migrateOnce()
{
    const QString user = uid();
    if (user.isEmpty())
        co_return;
    const auto marker = co_await m_store->read(migrationKey(user));
    // The marker's presence decides, not its text. Since it is kept per user, another account on
    // the same device gets its own marker.
    if (marker)
        co_return;
    // No older store of demat numbers exists on this system's devices: the
    // marker alone records that the move was done.
    co_await m_store->write(migrationKey(user), migrationDone());
}

QCoro::Task<> CredentialsRepository::wipeForCurrentUser()
{
    const QString user = uid();
    if (user.isEmpty())
        co_return;
    const std::optional<QJsonArray> index = co_await readIndex(user);
    // An index that is not a list yields no ids to go through, but the wipe still continues with
    // the removals below.
    const QList<CredentialIndexEntry> entries = index ? entriesOf(*index, std::nullopt) : QList<CredentialIndexEntry>();
    // The logins go before the index, which is the only record here of their ids. If a removal
    // throws halfway, the index is still there and a repeated wipe can find the remaining logins.
    for (const CredentialIndexEntry &entry : entries)
        co_await m_store->remove(credentialKey(user, entry.credId));
    co_await m_store->remove(indexKey(user));
    co_await m_store->remove(migrationKey(user));
    co_await m_store->remove(applyHistoryKey(user));
    logWiped(entries.size());
}

} // namespace tessaron
