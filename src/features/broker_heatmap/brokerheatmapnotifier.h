#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "features/broker_heatmap/heatmapaggregation.h"
#include "market/notifiers/accdistproviders.h"

#include <QHash>
#include <QVariant>
#include <QVariantList>

#include <map>
#include <memory>

namespace tessaron {

class Clock;

// The broker heatmap's state: a period's accumulation and distribution rows
// (first pages of each side) summed per sector, kept per period for the
// visit. A load waits up to 5 s for the stock list's sector ids, and sector
// ids that arrive later sum the kept rows again. Each load belongs to its
// period: it keeps its rows under that period and shows them only while it
// is still chosen.
class BrokerHeatmapNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from BrokerHeatmapWatch")
    Q_PROPERTY(int timeframe READ timeframe NOTIFY stateChanged)
    Q_PROPERTY(int selectedSectorId READ selectedSectorId NOTIFY stateChanged)
    Q_PROPERTY(QVariant selectedSector READ selectedSector NOTIFY stateChanged)
    Q_PROPERTY(tessaron::GadgetListModel *sectors READ sectors CONSTANT)
    Q_PROPERTY(int sectorCount READ sectorCount NOTIFY stateChanged)
    Q_PROPERTY(double totalBuy READ totalBuy NOTIFY stateChanged)
    Q_PROPERTY(double totalSell READ totalSell NOTIFY stateChanged)
    // [{label, share, colour, sliceLabel, value}]
    Q_PROPERTY(QVariantList turnoverSlices READ turnoverSliceList NOTIFY figuresChanged)
    // [{sectorId, name, netAmount, netQuantity, fraction}]
    Q_PROPERTY(QVariantList netFlowBars READ netFlowBarList NOTIFY figuresChanged)
    // The same figures as rows, updated in place (the legend and the bars).
    Q_PROPERTY(tessaron::GadgetListModel *sliceRows READ sliceRows CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *barRows READ barRows CONSTANT)
    // [{id, label}]: "Overview" (0), then the sectors with rows, in the sector list's order.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY chipsChanged)

public:
    using SubIndexMap = ComputedValue<QHash<QString, qint64>>;
    using SubIndices = ComputedValue<QList<MarketIndexModel>>;

    BrokerHeatmapNotifier(std::shared_ptr<AccumulationDistributionRepository> repository,
        Lazy<BrokerHousesByIdNotifier> houses, SubIndexMap &subIndexMap, SubIndices &subIndices, Clock &clock,
        QObject *parent = nullptr);
    ~BrokerHeatmapNotifier() override;

    int timeframe() const { return int(m_timeframe); }
    AccDistTimeframe selectedTimeframe() const { return m_timeframe; }
    int selectedSectorId() const { return int(m_selectedId); }
    QVariant selectedSector() const;
    const std::optional<SectorBrokerAggregation> &selected() const { return m_selected; }
    GadgetList<SectorBrokerAggregation> *sectors() { return &m_sectors; }
    const QList<SectorBrokerAggregation> &sectorData() const { return m_sectors.rows(); }
    int sectorCount() const { return m_sectors.size(); }
    double totalBuy() const;
    double totalSell() const;
    QVariantList turnoverSliceList() const { return m_slices; }
    QVariantList netFlowBarList() const { return m_bars; }
    GadgetList<HeatmapSlice> *sliceRows() { return &m_sliceRows; }
    GadgetList<HeatmapNetFlowBar> *barRows() { return &m_barRows; }
    QVariantList chips() const { return m_chips; }
    bool isEmpty() const override { return m_sectors.size() == 0; }
    bool holdsRows(AccDistTimeframe timeframe) const { return m_cache.count(timeframe) > 0; }

    // A new period shows from the kept rows, else loads.
    Q_INVOKABLE QCoro::QmlTask setTimeframe(int timeframe);
    // 0 is the overview.
    Q_INVOKABLE void selectSector(int id);

Q_SIGNALS:
    // Only when the chips differ, so that a row of them is not built anew.
    void chipsChanged();
    // The charts' figures, likewise: their rows are built only when they differ.
    void figuresChanged();

protected:
    // refresh(): the chosen period from the network, kept rows or not.
    QCoro::Task<> load() override { return fetchData(true); }

private:
    QCoro::Task<> fetchData(bool forceRefresh);
    void aggregateData(const QList<AccDistEntry> &rows);
    void subIndicesMoved();
    void rebuildChips();
    void rebuildFigures();

    std::shared_ptr<AccumulationDistributionRepository> m_repository;
    Lazy<BrokerHousesByIdNotifier> m_houses;
    SubIndexMap &m_subIndexMap;
    SubIndices &m_subIndices;
    Clock &m_clock;
    AccDistTimeframe m_timeframe = AccDistTimeframe::oneDay;
    qint64 m_selectedId = 0;
    std::optional<SectorBrokerAggregation> m_selected;
    GadgetList<SectorBrokerAggregation> m_sectors {&SectorBrokerAggregation::sectorId};
    std::map<AccDistTimeframe, QList<AccDistEntry>> m_cache;
    int m_nonZeroIds = 0;
    QVariantList m_chips;
    QVariantList m_slices;
    QVariantList m_bars;
    // The legend's lines are its places (a slice's colour is its rank), so
    // another period relabels the lines instead of making new ones.
    GadgetList<HeatmapSlice> m_sliceRows {[](const HeatmapSlice &slice) { return slice.colour.rgba(); }};
    GadgetList<HeatmapNetFlowBar> m_barRows {&HeatmapNetFlowBar::sectorId};
    std::map<AccDistTimeframe, LatestCall> m_calls; // one per period
};

inline const auto brokerHeatmapProvider = construct<BrokerHeatmapNotifier>("brokerHeatmapProvider",
    ProviderLifetime::AutoDispose, accumulationDistributionRepositoryProvider, lazy(brokerHousesByIdProvider),
    symbolToSubIndexMapProvider, accDistAvailableSubIndicesProvider, clockProvider);

// QML: BrokerHeatmapWatch { id: heatmap } gives heatmap.value, the page's state.
class BrokerHeatmapWatch : public ProviderWatchOf<BrokerHeatmapNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::BrokerHeatmapNotifier *value READ value NOTIFY valueChanged)
public:
    explicit BrokerHeatmapWatch(QObject *parent = nullptr) : ProviderWatchOf(brokerHeatmapProvider, parent) { }
};

} // namespace tessaron
