#pragma once

#include "core/di/providercontainer.h"
#include "core/state/gadgetlist.h"
#include "features/home/livemarketsource.h"
#include "market/models/marketindexmodel.h"
#include "market/models/marketsummary.h"

#include <QtQml/qqmlregistration.h>

namespace tessaron {

class MarketIndexListStream;
class MarketSummaryStream;
class StockNotifier;
Q_MOC_INCLUDE("market/repositories/marketindexliststream.h")
Q_MOC_INCLUDE("market/repositories/marketsummarystream.h")
Q_MOC_INCLUDE("market/notifiers/stocknotifier.h")

// The dashboard's market pulse: the breadth (from the stock list once it has
// stocks, else the summary's counts without circuits), the summary's totals
// with the NEPSE index's changes, and the other main indices.
class HomePulseSource : public MarketPageSource {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool breadthKnown READ breadthKnown NOTIFY changed)
    Q_PROPERTY(int advanced READ advanced NOTIFY changed)
    Q_PROPERTY(int declined READ declined NOTIFY changed)
    Q_PROPERTY(int unchanged READ unchanged NOTIFY changed)
    // -1: no count (the summary's breadth has none).
    Q_PROPERTY(int upperCircuit READ upperCircuit NOTIFY changed)
    Q_PROPERTY(int lowerCircuit READ lowerCircuit NOTIFY changed)
    Q_PROPERTY(bool hasSummary READ hasSummary NOTIFY changed)
    Q_PROPERTY(tessaron::MarketSummary summary READ summary NOTIFY changed)
    Q_PROPERTY(bool hasNepse READ hasNepse NOTIFY changed)
    Q_PROPERTY(tessaron::MarketIndexModel nepse READ nepse NOTIFY changed)
    // The main indices but NEPSE and any sector, in the list's order.
    Q_PROPERTY(tessaron::GadgetListModel *otherIndices READ otherIndices CONSTANT)
public:
    explicit HomePulseSource(QObject *parent = nullptr);
    ~HomePulseSource() override;

    bool breadthKnown() const { return m_breadthKnown; }
    int advanced() const { return m_advanced; }
    int declined() const { return m_declined; }
    int unchanged() const { return m_unchanged; }
    int upperCircuit() const { return m_upperCircuit; }
    int lowerCircuit() const { return m_lowerCircuit; }
    bool hasSummary() const { return m_summary.has_value(); }
    MarketSummary summary() const { return m_summary.value_or(MarketSummary::empty()); }
    bool hasNepse() const { return m_nepse.has_value(); }
    MarketIndexModel nepse() const { return m_nepse.value_or(MarketIndexModel()); }
    GadgetListModel *otherIndices() { return &m_others; }

protected:
    void subscribe(ProviderContainer &container) override;
    void recompute() override;

private:
    ProviderSubscription<MarketSummaryStream> m_summaries;
    ProviderSubscription<StockNotifier> m_stocks;
    ProviderSubscription<MarketIndexListStream> m_indices;
    bool m_breadthKnown = false;
    int m_advanced = 0;
    int m_declined = 0;
    int m_unchanged = 0;
    int m_upperCircuit = -1;
    int m_lowerCircuit = -1;
    std::optional<MarketSummary> m_summary;
    std::optional<MarketIndexModel> m_nepse;
    GadgetList<MarketIndexModel> m_others {&MarketIndexModel::key};
};

} // namespace tessaron
