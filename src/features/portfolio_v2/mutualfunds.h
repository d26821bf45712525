#pragma once

#include "core/base/decimal.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/firebase/firebaseproviders.h"
#include "core/state/statenotifier.h"
#include "market/portfolio_state/classicportfolioproviders.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tessaron {

class FirebaseAuth;
class Firestore;

// One mutual-fund holding of a classic portfolio, a document of the user's
// "mutualFunds". Read only: nothing in the app writes these.
struct MutualFundHolding {
    QString id;
    QString portfolioId;
    QString fundName;
    std::optional<QString> schemeCode;
    Decimal units;
    Decimal avgCost;
    Decimal manualNav; // per unit, entered by hand
    std::optional<QDateTime> navAsOf;
    std::optional<QDateTime> createdAt;

    Decimal investment() const { return units * avgCost; }
    Decimal currentValue() const { return units * manualNav; }

    // Missing or null fields take their defaults; a field of the wrong kind
    // throws JsonReadError.
    static MutualFundHolding fromJson(const QVariantMap &json);
    // The optional keys only when present; dates as store timestamps.
    QVariantMap toJson() const;

    friend bool operator==(const MutualFundHolding &, const MutualFundHolding &) = default;
};

class MutualFundRepository {
public:
    MutualFundRepository(Firestore &firestore, FirebaseAuth &auth);
    virtual ~MutualFundRepository() = default;

    // The portfolio's holdings, newest first (undated last); signed out an
    // empty list without a query. A failed read is logged and thrown.
    virtual QCoro::Task<QList<MutualFundHolding>> getFunds(QString portfolioId);

protected:
    MutualFundRepository() = default; // a test's fake

private:
    Firestore *m_firestore = nullptr;
    FirebaseAuth *m_auth = nullptr;
};

// The selected classic portfolio's mutual-fund holdings, read again whenever
// the selection changes; empty with no selection.
class MutualFundsNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from MutualFundsWatch")
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
public:
    MutualFundsNotifier(
        MutualFundRepository &repository, SelectedPortfolioIdNotifier &selection, QObject *parent = nullptr);

    const QList<MutualFundHolding> &funds() const { return m_funds; }
    int count() const { return int(m_funds.size()); }
    bool isEmpty() const override { return m_funds.isEmpty(); }

protected:
    QCoro::Task<> load() override;

private:
    MutualFundRepository &m_repository;
    SelectedPortfolioIdNotifier &m_selection;
    QList<MutualFundHolding> m_funds;
    LatestCall m_call;
};

inline const auto mutualFundRepositoryProvider = construct<MutualFundRepository>(
    "mutualFundRepositoryProvider", ProviderLifetime::KeepAlive, firestoreProvider, firebaseAuthProvider);
inline const auto mutualFundsProvider = construct<MutualFundsNotifier>(
    "mutualFundsProvider", ProviderLifetime::KeepAlive, mutualFundRepositoryProvider, selectedPortfolioIdProvider);

class MutualFundsWatch : public ProviderWatchOf<MutualFundsNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::MutualFundsNotifier *value READ value NOTIFY valueChanged)
public:
    explicit MutualFundsWatch(QObject *parent = nullptr) : ProviderWatchOf(mutualFundsProvider, parent) { }
};

} // namespace tessaron
