#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/state/latestcall.h"
#include "core/state/statenotifier.h"
#include "market/vault/credentialsnotifier.h"
#include "market/vault/vaultproviders.h"

#include <QVariantList>
#include <QVariantMap>
#include <qcoroqmltask.h>

namespace tessaron {

class ApplySheetModel;
class IpoResultNotifier;
struct ApplyAccount;
struct IpoBoidModel;

// The saved MeroShare logins in vault order, loaded again whenever the
// vault's index changes. What QML reads of them holds no secret.
class MeroShareLogins : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from MeroShareLoginsWatch")
    // [MeroShareCredential]: credId, label, dpId, username, boid, bankName, maskedSubtitle, missingApplyFields
    Q_PROPERTY(QVariantList logins READ loginRows NOTIFY stateChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY stateChanged)
    // Whether "Apply Now" may open the sheet: a MeroShare login is saved, or
    // the vault has not answered (still loading, or failed).
    Q_PROPERTY(bool hasMeroShare READ hasMeroShare NOTIFY stateChanged)
public:
    MeroShareLogins(CredentialsRepository &repository, CredentialsNotifier &vault, QObject *parent = nullptr);

    const QList<MeroShareCredential> &credentials() const { return m_logins; }
    QVariantList loginRows() const;
    bool loaded() const { return m_loaded; }
    bool hasMeroShare() const { return !m_loaded || !error().isEmpty() || !m_logins.isEmpty(); }
    bool isEmpty() const override { return m_logins.isEmpty(); }

    static QList<ApplyAccount> applyAccounts(const QList<MeroShareCredential> &logins);
    static QList<IpoBoidModel> boids(const QList<MeroShareCredential> &logins);

    // Hands the loaded logins to a sheet or a result page.
    Q_INVOKABLE void fillSheet(tessaron::ApplySheetModel *sheet) const;
    Q_INVOKABLE void fillResultPage(tessaron::IpoResultNotifier *page) const;

    // A new login, or an edit of `credId`: the promise settles with the
    // sentence of what is wrong, empty when saved. Blank secrets of an edit
    // keep the stored ones.
    Q_INVOKABLE QCoro::QmlTask save(const QVariantMap &fields, const QString &credId);
    QCoro::Task<QString> saveTask(QVariantMap fields, QString credId);
    Q_INVOKABLE QCoro::QmlTask remove(const QString &credId);
    QCoro::Task<QString> removeTask(QString credId);

    // What the login sheet says of its fields before saving; empty when fine.
    static QString validate(const QVariantMap &fields, bool editing);

protected:
    QCoro::Task<> load() override;

private:
    CredentialsRepository &m_repository;
    CredentialsNotifier &m_vault;
    QList<MeroShareCredential> m_logins;
    bool m_loaded = false;
    LatestCall m_call;
};

inline const auto meroShareLoginsProvider = construct<MeroShareLogins>(
    "meroShareLoginsProvider", ProviderLifetime::AutoDispose, credentialsRepositoryProvider, credentialsProvider);

class MeroShareLoginsWatch : public ProviderWatchOf<MeroShareLogins> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::MeroShareLogins *value READ value NOTIFY valueChanged)
public:
    explicit MeroShareLoginsWatch(QObject *parent = nullptr) : ProviderWatchOf(meroShareLoginsProvider, parent) { }
};

} // namespace tessaron
