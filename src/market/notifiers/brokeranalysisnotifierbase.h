#pragma once

#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "market/models/brokeranalysisstate.h"
#include "market/repositories/brokeranalysisrepository.h"

#include <memory>

#include <qcorotask.h>

namespace tessaron {

// The state and load outcome shared by the broker and stock analysis
// notifiers. Only the newest load may set the state: a reply to a request
// that a later one replaced is dropped, as is anything after disposal. The
// lists keep their rows beside an error.
class BrokerAnalysisNotifierBase : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from its watch")
    Q_PROPERTY(QString brokerId READ brokerId NOTIFY stateChanged)
    Q_PROPERTY(QString brokerName READ brokerName NOTIFY stateChanged)
    Q_PROPERTY(int timeframe READ timeframe NOTIFY stateChanged)
    Q_PROPERTY(QDateTime lastUpdated READ lastUpdated NOTIFY stateChanged)
    Q_PROPERTY(tessaron::GadgetListModel *topBuyStocks READ topBuyStocks CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *topHoldingStocks READ topHoldingStocks CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *topSellStocks READ topSellStocks CONSTANT)
public:
    ~BrokerAnalysisNotifierBase() override;

    const BrokerAnalysisState &state() const { return m_state; }

    QString brokerId() const { return m_state.brokerId; }
    QString brokerName() const { return m_state.brokerName; }
    // The period by its number in picker order.
    int timeframe() const { return m_state.timeframeIndex(); }
    QDateTime lastUpdated() const { return m_state.lastUpdatedOrInvalid(); }
    GadgetListModel *topBuyStocks() { return &m_topBuy; }
    GadgetListModel *topHoldingStocks() { return &m_topHolding; }
    GadgetListModel *topSellStocks() { return &m_topSell; }
    bool isEmpty() const override { return !m_state.hasData(); }

    // timeframe: an AccDistTimeframe by its number; one that names no period
    // is refused. The current period is not loaded again.
    Q_INVOKABLE QCoro::QmlTask setTimeframe(int timeframe);

protected:
    BrokerAnalysisNotifierBase(std::shared_ptr<BrokerAnalysisRepository> repository, BrokerAnalysisState initial);

    // Loading starts (or stops) and the error clears.
    void begin(BrokerAnalysisState next);
    void setState(BrokerAnalysisState state);
    // Runs the fetch of the current state as the newest load and shows its
    // outcome.
    QCoro::Task<> apply(QCoro::Task<BrokerAnalysisResponse> fetch);
    virtual QCoro::Task<> loadTimeframe(AccDistTimeframe timeframe) = 0;

    std::shared_ptr<BrokerAnalysisRepository> m_repository;

private:
    BrokerAnalysisState m_state;
    GadgetList<BrokerStockEntry> m_topBuy {&BrokerStockEntry::symbol};
    GadgetList<BrokerStockEntry> m_topHolding {&BrokerStockEntry::symbol};
    GadgetList<BrokerStockEntry> m_topSell {&BrokerStockEntry::symbol};
    LatestCall m_call;
};

} // namespace tessaron
