#pragma once

#include "core/di/providerwatch.h"
#include "market/depository/syncproviders.h"
#include "market/vault/credentialsnotifier.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include <qcoroqmltask.h>

namespace tessaron {

// The sync sheet's state: the saved depository logins to choose from, the
// scope, the stages of a running sync, the review of its preview (texts,
// counts and rows as the sheet shows them), the confirmation of conflicts,
// the save and one failure view. One per open sheet; a result that arrives
// after the sheet closed changes nothing, and a save under way still writes.
class DepositorySyncNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from DepositorySyncWatch")
    Q_PROPERTY(QString phase READ phase NOTIFY changed)
    Q_PROPERTY(bool accountsLoading READ accountsLoading NOTIFY changed)
    Q_PROPERTY(QVariantList accounts READ accounts NOTIFY changed)
    // The saved logins could not be read: the sentence, empty when they were.
    Q_PROPERTY(QString accountsError READ accountsError NOTIFY changed)
    Q_PROPERTY(QString scope READ scope WRITE setScope NOTIFY changed)
    Q_PROPERTY(int stage READ stage NOTIFY changed)
    Q_PROPERTY(QString stageDetail READ stageDetail NOTIFY changed)
    Q_PROPERTY(double stageFraction READ stageFraction NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY changed)
    Q_PROPERTY(QVariantMap review READ review NOTIFY changed)
public:
    static constexpr int ListedRows = 40;
    static constexpr int ListedMismatches = 5;

    DepositorySyncNotifier(MeroShareSyncService &service, CredentialsRepository &repository, CredentialsNotifier &vault,
        QObject *parent = nullptr);

    const QString &phase() const { return m_phase; }
    bool accountsLoading() const { return m_accountsLoading; }
    const QString &accountsError() const { return m_accountsError; }
    // {credId, title, subtitle} per login, in vault order.
    QVariantList accounts() const;
    QString scope() const;
    void setScope(const QString &scope);
    int stage() const { return int(m_stage); }
    const QString &stageDetail() const { return m_stageDetail; }
    double stageFraction() const;
    const QString &errorText() const { return m_errorText; }
    bool canRetry() const { return m_canRetry; }
    // Everything the review and the confirmation show (see the .cpp).
    QVariantMap review() const;
    const std::optional<ImportPreview> &preview() const { return m_preview; }

    // The stage rows' labels, in order.
    Q_INVOKABLE static QStringList stageLabels();
    // "••••" and the last four characters of a number longer than five.
    Q_INVOKABLE static QString maskDemat(const QString &demat);

    Q_INVOKABLE void reloadAccounts();
    Q_INVOKABLE void chooseAccount(const QString &credId);
    // Runs the sync; "review" or "failed" when it ends.
    QCoro::Task<> startSync(QString portfolioId);
    Q_INVOKABLE QCoro::QmlTask start(const QString &portfolioId);
    // To the confirmation when the preview has conflicts ("confirm"), else
    // the save; the promise settles with the count saved, or -1.
    Q_INVOKABLE QCoro::QmlTask add(const QString &portfolioId);
    Q_INVOKABLE QCoro::QmlTask commit(const QString &portfolioId);
    QCoro::Task<int> commitTask(QString portfolioId);
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void tryAgain();

Q_SIGNALS:
    void changed();
    // Haptics where the platform has them.
    void mediumImpact();
    void heavyImpact();

private:
    QCoro::Task<> loadAccounts();
    void setPhase(const QString &phase);

    MeroShareSyncService &m_service;
    CredentialsRepository &m_repository;
    CredentialsNotifier &m_vault;
    QString m_phase = QStringLiteral("chooseAccount");
    bool m_accountsLoading = true;
    QList<MeroShareCredential> m_accounts;
    QString m_accountsError;
    std::optional<MeroShareCredential> m_chosen;
    ImportScope m_scope = ImportScope::fullHistory;
    SyncStage m_stage = SyncStage::connecting;
    QString m_stageDetail;
    std::optional<ImportPreview> m_preview;
    QString m_errorText;
    bool m_canRetry = false;
    quint64 m_accountsGeneration = 0;
};

inline const auto depositorySyncProvider = construct<DepositorySyncNotifier>("depositorySyncProvider",
    ProviderLifetime::AutoDispose, meroShareSyncServiceProvider, credentialsRepositoryProvider, credentialsProvider);

// QML: DepositorySyncWatch { id: sync } gives sync.value.
class DepositorySyncWatch : public ProviderWatchOf<DepositorySyncNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DepositorySyncNotifier *value READ value NOTIFY valueChanged)
public:
    explicit DepositorySyncWatch(QObject *parent = nullptr) : ProviderWatchOf(depositorySyncProvider, parent) { }
};

} // namespace tessaron
