#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/firebase/firebaseproviders.h"
#include "core/state/latestcall.h"
#include "core/state/statenotifier.h"
#include "features/market_tools/lockinlabels.h"
#include "features/market_tools/promoterunlock.h"

#include <QList>
#include <QVariantList>

#include <memory>
#include <qcorotask.h>

namespace tessaron {

class Clock;
class Firestore;

// The "promoter_unlocks" collection, read once per load, ordered by end date.
class PromoterUnlockRepository {
public:
    explicit PromoterUnlockRepository(std::shared_ptr<Firestore> firestore);
    virtual ~PromoterUnlockRepository();

    // Virtual so that tests hold the replies. Unreadable documents are
    // skipped (and counted in a warning).
    virtual QCoro::Task<QList<PromoterUnlockModel>> getAll();
    // Stored under a new random id, whatever id the record carries.
    virtual QCoro::Task<PromoterUnlockModel> create(PromoterUnlockModel record);
    // Fails when the record's document is missing.
    virtual QCoro::Task<> update(PromoterUnlockModel record);
    virtual QCoro::Task<> remove(QString id);

protected:
    PromoterUnlockRepository() = default; // a test's fake

private:
    std::shared_ptr<Firestore> m_firestore;
};

// The lock-in list for the tracker. A refresh keeps the shown list until
// the new one arrives.
class PromoterUnlockNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from PromoterUnlockWatch")
    Q_PROPERTY(int recordCount READ recordCount NOTIFY stateChanged)
public:
    PromoterUnlockNotifier(PromoterUnlockRepository &repository, Clock &clock, QObject *parent = nullptr);

    const QList<PromoterUnlockModel> &records() const { return m_records; }
    int recordCount() const { return int(m_records.size()); }
    bool isEmpty() const override { return m_records.isEmpty(); }

    // The records of a holder type that pass a status's test: upcoming ends
    // after today (nearest first), unlocked today or before (latest first).
    static QList<PromoterUnlockModel> filterItems(
        const QList<PromoterUnlockModel> &records, PromoterUnlockType type, bool upcoming, const QDateTime &now);
    // QML: holderType 0 promoter, 1 mutual fund; LockInRow values.
    Q_INVOKABLE QVariantList rowsOf(int holderType, bool upcoming) const;
    Q_INVOKABLE int countOf(int holderType, bool upcoming) const;

    // The admin console's writes: each reloads the list once it is done,
    // unless the list has gone meanwhile (the console page closed).
    QCoro::Task<> create(PromoterUnlockModel record);
    QCoro::Task<> updateItem(PromoterUnlockModel record);
    QCoro::Task<> remove(QString id);

protected:
    QCoro::Task<> load() override;

private:
    PromoterUnlockRepository &m_repository;
    Clock &m_clock;
    QList<PromoterUnlockModel> m_records;
    LatestCall m_call;
};

inline const auto promoterUnlockRepositoryProvider = construct<PromoterUnlockRepository>(
    "promoterUnlockRepositoryProvider", ProviderLifetime::AutoDispose, firestoreProvider);
inline const auto promoterUnlockProvider = construct<PromoterUnlockNotifier>(
    "promoterUnlockProvider", ProviderLifetime::AutoDispose, promoterUnlockRepositoryProvider, clockProvider);

// QML: PromoterUnlockWatch { id: unlocks } gives unlocks.value.
class PromoterUnlockWatch : public ProviderWatchOf<PromoterUnlockNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::PromoterUnlockNotifier *value READ value NOTIFY valueChanged)
public:
    explicit PromoterUnlockWatch(QObject *parent = nullptr) : ProviderWatchOf(promoterUnlockProvider, parent) { }
};

} // namespace tessaron
