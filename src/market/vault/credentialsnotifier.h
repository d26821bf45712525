#pragma once

#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "core/state/latestcall.h"
#include "core/state/statenotifier.h"
#include "market/vault/credentials.h"
#include "market/vault/vaultproviders.h"

#include <QVariantMap>

#include <qcoroqmltask.h>

namespace tessaron {

class CredentialsRepository;

// What addMeroShare stores. bankId and bankName only when given.
struct MeroShareFields {
    QString boid;
    QString crn;
    QString dpId;
    QString label;
    QString password;
    QString transactionPin;
    QString username;
    std::optional<int> bankId;
    std::optional<QString> bankName;
};

// The signed-in user's vault index. Built, it moves older demat numbers over
// once and lists every entry; entriesChanged follows each reload that came
// back with a list.
class CredentialsNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from CredentialsWatch")
    Q_PROPERTY(tessaron::GadgetListModel *entries READ entriesModel CONSTANT)
    Q_PROPERTY(bool loaded READ loaded NOTIFY stateChanged)
public:
    explicit CredentialsNotifier(CredentialsRepository &repository, QObject *parent = nullptr);

    const QList<CredentialIndexEntry> &entries() const { return m_entries.rows(); }
    GadgetListModel *entriesModel() { return &m_entries; }
    // A list came back at least once.
    bool loaded() const { return m_loaded; }
    bool isEmpty() const override { return m_entries.size() == 0; }

    // Reloads the index; completes when the state holds the list or the error.
    QCoro::Task<> reloadIndex();
    // Stores the login and reloads; the repository's failure reaches the caller.
    QCoro::Task<> addMeroShare(MeroShareFields fields);

    // QML: the fields by their names; the promise settles with the failure's
    // sentence, empty on success.
    Q_INVOKABLE QCoro::QmlTask addMeroShare(const QVariantMap &fields);

Q_SIGNALS:
    void entriesChanged();

protected:
    QCoro::Task<> load() override;

private:
    CredentialsRepository &m_repository;
    GadgetList<CredentialIndexEntry> m_entries {&CredentialIndexEntry::credId};
    LatestCall m_call;
    bool m_migrated = false;
    bool m_loaded = false;
};

inline const auto credentialsProvider = construct<CredentialsNotifier>(
    "credentialsProvider", ProviderLifetime::AutoDispose, credentialsRepositoryProvider);

// QML: CredentialsWatch { id: vault } gives vault.value, the notifier.
class CredentialsWatch : public ProviderWatchOf<CredentialsNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::CredentialsNotifier *value READ value NOTIFY valueChanged)
public:
    explicit CredentialsWatch(QObject *parent = nullptr) : ProviderWatchOf(credentialsProvider, parent) { }
};

} // namespace tessaron
