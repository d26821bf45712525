#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/firebase/firebaseproviders.h"
#include "core/state/gadgetlist.h"
#include "market/repositories/resultnotifier.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <memory>

namespace tessaron {

class FirebaseFunctions;

// One stock of the open buying or selling interest. A row without a symbol
// names no stock and opens nothing.
struct SupplyDemandItem {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString securityName MEMBER securityName)
    Q_PROPERTY(qint64 totalQuantity MEMBER totalQuantity)
    Q_PROPERTY(qint64 totalOrder MEMBER totalOrder)
    Q_PROPERTY(bool tappable READ tappable)
    Q_PROPERTY(QString quantityText READ quantityText)
    Q_PROPERTY(QString orderText READ orderText)
public:
    QString symbol;
    QString securityName;
    qint64 totalQuantity = 0;
    qint64 totalOrder = 0;

    bool tappable() const { return !symbol.trimmed().isEmpty(); }
    QString quantityText() const;
    QString orderText() const;
    bool operator==(const SupplyDemandItem &) const = default;
};

struct SupplyDemandResponse {
    QList<SupplyDemandItem> supplyList;
    QList<SupplyDemandItem> demandList;

    bool operator==(const SupplyDemandResponse &) const = default;
};

// The one compact style: "100.0 K", "12.35 L", "2.50 Cr", "999".
QString formatSupplyDemandQuantity(qint64 value);

// Reads the reply of "get_supply_demand". A reply that is not an object,
// "success" false, or a "data" or list of the wrong kind fails with its
// message; a single malformed row is dropped (and logged), not the section.
SupplyDemandResponse parseSupplyDemand(const QVariant &result);

class SupplyDemandService {
public:
    explicit SupplyDemandService(std::shared_ptr<FirebaseFunctions> functions);
    virtual ~SupplyDemandService();

    // Virtual so that tests hold its replies.
    virtual QCoro::Task<SupplyDemandResponse> getSupplyDemand();

protected:
    SupplyDemandService() = default;

private:
    std::shared_ptr<FirebaseFunctions> m_functions;
};

// The top demand and supply lists while the market is open; a failed reload
// keeps the lists shown beside its error.
class SupplyDemandNotifier : public ResultNotifier<SupplyDemandResponse> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from SupplyDemandWatch")
    Q_PROPERTY(tessaron::GadgetListModel *demand READ demand CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *supply READ supply CONSTANT)
public:
    explicit SupplyDemandNotifier(std::shared_ptr<SupplyDemandService> service, QObject *parent = nullptr);
    ~SupplyDemandNotifier() override;

    GadgetList<SupplyDemandItem> *demand() { return &m_demand; }
    GadgetList<SupplyDemandItem> *supply() { return &m_supply; }
    bool isEmpty() const override { return m_demand.size() == 0 && m_supply.size() == 0; }

    static constexpr int ShownRows = 5;

protected:
    QCoro::Task<SupplyDemandResponse> fetch() override;
    void show(const SupplyDemandResponse &response) override;

private:
    std::shared_ptr<SupplyDemandService> m_service;
    GadgetList<SupplyDemandItem> m_demand {&SupplyDemandItem::symbol};
    GadgetList<SupplyDemandItem> m_supply {&SupplyDemandItem::symbol};
};

inline const auto supplyDemandServiceProvider = construct<SupplyDemandService>(
    "supplyDemandServiceProvider", ProviderLifetime::KeepAlive, firebaseFunctionsProvider);
inline const auto supplyDemandProvider = construct<SupplyDemandNotifier>(
    "supplyDemandProvider", ProviderLifetime::AutoDispose, supplyDemandServiceProvider);

// QML: SupplyDemandWatch { id: sd } gives sd.value; watch it only while the
// market is open.
class SupplyDemandWatch : public ProviderWatchOf<SupplyDemandNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::SupplyDemandNotifier *value READ value NOTIFY valueChanged)
public:
    explicit SupplyDemandWatch(QObject *parent = nullptr) : ProviderWatchOf(supplyDemandProvider, parent) { }
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::SupplyDemandItem)
