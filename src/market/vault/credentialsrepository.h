#pragma once

#include "market/vault/credentials.h"

#include "core/di/providercontainer.h"

#include <QJsonArray>
#include <QVariantMap>

#include <functional>

#include <qcorotask.h>

namespace tessaron {

class Clock;
class FirebaseAuth;
class Firestore;
class SecureStore;

// The signed-in user's depository logins on this device: each one as JSON in
// the secure store under "cred:<uid>:<credId>", their index (no secrets) under
// "cred_index:<uid>" and the count in users/<uid>/meta/vault. Calls are
// virtual so that tests hand out their own.
class CredentialsRepository {
public:
    CredentialsRepository(SecureStore &store, FirebaseAuth &auth, Firestore &firestore, Clock &clock);
    // The clients made on first use: wiping needs no document database, and
    // without an authentication client nobody is signed in.
    CredentialsRepository(SecureStore &store, Lazy<FirebaseAuth> auth, Lazy<Firestore> firestore, Clock &clock);
    virtual ~CredentialsRepository() = default;

    // Stores a new login under a fresh id; fails signed out. An index that
    // cannot be read is never written over.
    virtual QCoro::Task<MeroShareCredential> add(QString label, CredentialType type, QVariantMap fields);
    // None signed out, when nothing is stored under the id or it cannot be read.
    virtual QCoro::Task<std::optional<MeroShareCredential>> get(QString credId);
    // The index entries of one type in index order; empty signed out or when
    // there is no index yet. An index the secure store cannot read, or that
    // is not a list, fails (VaultException): it is never "no logins".
    virtual QCoro::Task<QList<CredentialIndexEntry>> listByType(CredentialType type);
    virtual QCoro::Task<QList<CredentialIndexEntry>> listAll();
    // Replaces a stored login's fields (its id and creation time stay) and
    // its index label; fails signed out or when it is not stored.
    virtual QCoro::Task<MeroShareCredential> update(MeroShareCredential credential);
    // Removes a login and its index entry; removing one that is gone succeeds.
    virtual QCoro::Task<> remove(QString credId);
    // Once per user: older stored demat numbers move into the vault.
    virtual QCoro::Task<> migrateOnce();
    // Every credential of the index, the index and the migration marker;
    // nothing signed out. Fails when the secure store fails.
    virtual QCoro::Task<> wipeForCurrentUser();

    static QString credentialKey(const QString &uid, const QString &credId);
    static QString indexKey(const QString &uid);
    static QString migrationKey(const QString &uid);
    // This device's apply history of the user (no secrets), wiped with the vault.
    static QString applyHistoryKey(const QString &uid);
    // The signed-in user's id as keys use it; empty signed out.
    virtual QString currentUid() const { return uid(); }

protected:
    CredentialsRepository() = default; // a test's fake

private:
    QString uid() const;
    // The index's entries, damaged ones kept as they are; none when the
    // stored text is not a list.
    QCoro::Task<std::optional<QJsonArray>> readIndex(QString uid);
    QCoro::Task<QList<CredentialIndexEntry>> listed(QString uid, std::optional<CredentialType> type);

    SecureStore *m_store = nullptr;
    std::function<FirebaseAuth *()> m_auth;
    std::function<Firestore *()> m_firestore;
    Clock *m_clock = nullptr;
};

} // namespace tessaron
