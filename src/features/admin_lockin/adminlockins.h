#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "features/market_tools/promoterunlocknotifier.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <qcoroqmltask.h>

namespace tessaron {

class Clock;

// The console's side of the lock-in store: the records as staff cards word
// them, filtered by kind, and the sheet's add and edit with its checks. The
// list is the tracker's own notifier, so a write shows on both at once.
class AdminLockIns : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from AdminLockInsWatch")
    Q_PROPERTY(tessaron::PromoterUnlockNotifier *notifier READ notifier CONSTANT)
    // -1 both kinds, 0 promoter, 1 mutual fund.
    Q_PROPERTY(int kind READ kind WRITE setKind NOTIFY changed)
    // One map per shown record, in end-date order: id, symbol, name, type
    // ("promoter" or "mutualFund"), typeLabel, totalShares, lockedShares,
    // status, unlocked, allotment, lockInEnd, and the sheet's starting
    // texts totalShare, lockedShare, allotmentDay, lockInEndDay.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
public:
    AdminLockIns(PromoterUnlockNotifier &notifier, Clock &clock, QObject *parent = nullptr);

    PromoterUnlockNotifier *notifier() const { return &m_notifier; }
    int kind() const { return m_kind; }
    void setKind(int kind);
    QVariantList rows() const;

    // The sheet's starting texts for a record id ("" a new one).
    Q_INVOKABLE QVariantMap formOf(const QString &id) const;
    // `fields`: symbol, name, totalShares, lockedShares, allotmentDay and
    // lockInEndDay ("yyyy-MM-dd"), type; `id` "" to add. Resolves to
    // {ok, message, errors: {field: text}}; nothing is written unless ok.
    Q_INVOKABLE QCoro::QmlTask save(const QVariantMap &fields, const QString &id);
    // Resolves to {ok, message}; the message only on failure.
    Q_INVOKABLE QCoro::QmlTask remove(const QString &id);
    QCoro::Task<QVariantMap> saveTask(QVariantMap fields, QString id);
    QCoro::Task<QVariantMap> removeTask(QString id);

Q_SIGNALS:
    void changed();

private:
    const PromoterUnlockModel *find(const QString &id) const;

    PromoterUnlockNotifier &m_notifier;
    Clock &m_clock;
    int m_kind = -1;
};

inline const auto adminLockInsProvider = construct<AdminLockIns>(
    "adminLockInsProvider", ProviderLifetime::AutoDispose, promoterUnlockProvider, clockProvider);

// QML: AdminLockInsWatch { id: lockIns } gives lockIns.value.
class AdminLockInsWatch : public ProviderWatchOf<AdminLockIns> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::AdminLockIns *value READ value NOTIFY valueChanged)
public:
    explicit AdminLockInsWatch(QObject *parent = nullptr) : ProviderWatchOf(adminLockInsProvider, parent) { }
};

} // namespace tessaron
