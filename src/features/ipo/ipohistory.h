#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/state/latestcall.h"
#include "core/state/statenotifier.h"
#include "core/storage/storageproviders.h"
#include "market/vault/vaultproviders.h"

#include <QDateTime>
#include <QJsonArray>
#include <QPointer>
#include <QVariantList>

namespace tessaron {

class ApplyNotifier;
class SecureStore;
struct ApplyBatchResult;
struct ApplyRequestItem;

// One answered batch as this device keeps it: the issue, when, and each
// login's label with its outcome. Never a secret.
struct ApplyHistoryBatch {
    QString symbol;
    QString company;
    QDateTime at;
    struct Row {
        QString label;
        bool ok = false;
        QString error;
    };
    QList<Row> rows;

    QJsonObject toJson() const;
    static ApplyHistoryBatch fromJson(const QJsonObject &json);
    static ApplyHistoryBatch of(const QString &symbol, const QString &company, const QDateTime &at,
        const QList<ApplyRequestItem> &items, const ApplyBatchResult &batch);
};

// This device's apply history of the signed-in user, newest first, at most
// MaxBatches.
class ApplyHistoryNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from ApplyHistoryWatch")
    // [{symbol, company, when, rows: [{label, ok, outcome}]}]
    Q_PROPERTY(QVariantList batches READ batchRows NOTIFY stateChanged)
public:
    static constexpr int MaxBatches = 100;

    ApplyHistoryNotifier(CredentialsRepository &vault, SecureStore &store, Clock &clock, QObject *parent = nullptr);

    const QList<ApplyHistoryBatch> &batches() const { return m_batches; }
    QVariantList batchRows() const;
    bool isEmpty() const override { return m_batches.isEmpty(); }

    QCoro::Task<> record(ApplyHistoryBatch batch);
    // Records every batch the notifier answers for this issue.
    Q_INVOKABLE void follow(tessaron::ApplyNotifier *notifier, const QString &company);

protected:
    QCoro::Task<> load() override;

private:
    QCoro::Task<QList<ApplyHistoryBatch>> read();

    CredentialsRepository &m_vault;
    SecureStore &m_store;
    Clock &m_clock;
    QList<ApplyHistoryBatch> m_batches;
    QList<QPointer<ApplyNotifier>> m_followed;
    LatestCall m_call;
};

inline const auto applyHistoryProvider = construct<ApplyHistoryNotifier>("applyHistoryProvider",
    ProviderLifetime::AutoDispose, credentialsRepositoryProvider, secretStoreProvider, clockProvider);

class ApplyHistoryWatch : public ProviderWatchOf<ApplyHistoryNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::ApplyHistoryNotifier *value READ value NOTIFY valueChanged)
public:
    explicit ApplyHistoryWatch(QObject *parent = nullptr) : ProviderWatchOf(applyHistoryProvider, parent) { }
};

} // namespace tessaron
