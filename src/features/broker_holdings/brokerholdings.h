#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/firebase/firebaseproviders.h"
#include "core/state/gadgetlist.h"
#include "core/state/latestcall.h"
#include "core/state/statenotifier.h"
#include "features/broker_holdings/brokerholdingmodels.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <exception>
#include <memory>
#include <optional>

namespace tessaron {

class FirebaseFunctions;

// What a failed load leaves in the state: the failure's text form.
QString brokerHoldingsErrorText(const std::exception_ptr &error);

// Reads a reply of "get_broker_holdings" (the callable's result data); the
// repository reads the result's text (BrokerHoldingsResult::fromReplyText).
BrokerHoldingsResult parseBrokerHoldings(const QVariant &result);

class BrokerHoldingRepository {
public:
    explicit BrokerHoldingRepository(std::shared_ptr<FirebaseFunctions> functions);
    virtual ~BrokerHoldingRepository();

    // Every symbol with its four periods; only a non-empty sector is sent.
    // Virtual so that tests hold its replies.
    virtual QCoro::Task<BrokerHoldingsResult> fetchBrokerHoldings(std::optional<QString> sector);

protected:
    BrokerHoldingRepository() = default; // a test's fake

private:
    std::shared_ptr<FirebaseFunctions> m_functions;
};

// The holdings of the last load that succeeded, for the sector of the last
// load asked; a failed load keeps them beside its error. Only the latest
// load sets holdings or error. Lives for the run: a page opened again shows
// what it kept.
class BrokerHoldingsNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from BrokerHoldingsWatch")
    Q_PROPERTY(tessaron::GadgetListModel *holdings READ holdings CONSTANT)
    // The sector key of the last load asked, "" for all sectors.
    Q_PROPERTY(QString selectedSector READ selectedSectorText NOTIFY stateChanged)
    Q_PROPERTY(QStringList periodLabels READ periodLabels CONSTANT)
    // The sectors of the sector field, {key, label}.
    Q_PROPERTY(QVariantList sectorOptions READ sectorOptions CONSTANT)
public:
    explicit BrokerHoldingsNotifier(BrokerHoldingRepository &repository, QObject *parent = nullptr);

    GadgetList<SymbolBrokerHolding> *holdings() { return &m_holdings; }
    const std::optional<QString> &selectedSector() const { return m_sector; }
    QString selectedSectorText() const { return m_sector.value_or(QString()); }
    QStringList periodLabels() const;
    QVariantList sectorOptions() const { return brokerHoldingSectorOptions(); }
    bool isEmpty() const override { return m_holdings.size() == 0; }

    QCoro::Task<> fetchHoldings(std::optional<QString> sector);
    // "" is all sectors.
    Q_INVOKABLE QCoro::QmlTask updateSector(const QString &sector);

protected:
    // Loads the sector of the last load asked (refresh()).
    QCoro::Task<> load() override;

private:
    BrokerHoldingRepository &m_repository;
    GadgetList<SymbolBrokerHolding> m_holdings {&SymbolBrokerHolding::symbol};
    std::optional<QString> m_sector;
    LatestCall m_call;
};

inline const auto brokerHoldingRepositoryProvider = construct<BrokerHoldingRepository>(
    "brokerHoldingRepositoryProvider", ProviderLifetime::KeepAlive, firebaseFunctionsProvider);
inline const auto brokerHoldingsProvider = construct<BrokerHoldingsNotifier>(
    "brokerHoldingsProvider", ProviderLifetime::KeepAlive, brokerHoldingRepositoryProvider);

// QML: BrokerHoldingsWatch { id: holdings } gives holdings.value.
class BrokerHoldingsWatch : public ProviderWatchOf<BrokerHoldingsNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::BrokerHoldingsNotifier *value READ value NOTIFY valueChanged)
public:
    explicit BrokerHoldingsWatch(QObject *parent = nullptr) : ProviderWatchOf(brokerHoldingsProvider, parent) { }
};

} // namespace tessaron
