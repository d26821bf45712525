#pragma once

#include "core/di/providercontainer.h"
#include "core/firebase/firebaseproviders.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <qcorotask.h>

namespace tessaron {

class Firestore;

// The six holding fields of a stock's document in "stocks" (its id the
// symbol), which the stock record reads back; no other field is touched.
class HoldingInfoRepository {
public:
    static const QStringList &holdingKeys();

    explicit HoldingInfoRepository(std::shared_ptr<Firestore> firestore);
    virtual ~HoldingInfoRepository();

    // `info` holds "symbol" (a text) and the six keys: merged into the
    // document (created when missing); a missing count writes 0, a missing
    // percentage 0.0, a date-time a timestamp and any other date as given.
    virtual QCoro::Task<> save(QVariantMap info);
    // Removes the six fields; fails when the document is missing.
    virtual QCoro::Task<> clearHoldingInfo(QString symbol);

protected:
    HoldingInfoRepository() = default; // a test's fake

private:
    std::shared_ptr<Firestore> m_firestore;
};

// The admin console's writer of holding information; it keeps no state.
class HoldingInfoNotifier {
public:
    explicit HoldingInfoNotifier(HoldingInfoRepository &repository) : m_repository(repository) { }
    bool state() const { return false; }
    QCoro::Task<> save(QVariantMap info) { co_await m_repository.save(std::move(info)); }
    QCoro::Task<> clearHoldingInfo(QString symbol) { co_await m_repository.clearHoldingInfo(std::move(symbol)); }

private:
    HoldingInfoRepository &m_repository;
};

inline const auto holdingInfoRepositoryProvider = construct<HoldingInfoRepository>(
    "holdingInfoRepositoryProvider", ProviderLifetime::AutoDispose, firestoreProvider);
inline const auto holdingInfoProvider = construct<HoldingInfoNotifier>(
    "holdingInfoProvider", ProviderLifetime::AutoDispose, holdingInfoRepositoryProvider);

} // namespace tessaron
