#pragma once

#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "features/broker_dominance/brokerdominancemodels.h"
#include "features/broker_dominance/brokerdominancerepository.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace tessaron {

// One combination of the five dominance filters. An empty sector and no
// sector are different queries, though both send no "sector".
struct DominanceQuery {
    AccDistTimeframe timeframe = AccDistTimeframe::oneDay;
    std::optional<QString> sector;
    BrokerDominanceGroup group = BrokerDominanceGroup::top5;
    DominanceRatioThreshold threshold = DominanceRatioThreshold::x2;
    std::optional<DominanceSide> side;
    bool operator==(const DominanceQuery &) const = default;
    friend size_t qHash(const DominanceQuery &query, size_t seed = 0)
    {
        return qHashMulti(seed, query.sector.value_or(QString()), query.sector.has_value(), int(query.group),
            int(query.threshold), query.side ? int(*query.side) : -1, int(query.timeframe));
    }
};

// The market-wide dominance list for the five filters, which outlive the
// screen. Every combination loaded stays in memory: returning to one shows
// it at once and asks nothing; refresh() fetches the current one again. A
// load overtaken by a filter change still fills the cache, but only the
// latest load is ever shown.
class BrokerDominanceNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from BrokerDominanceWatch")
    // "1D", "3D", "1W", "1M".
    Q_PROPERTY(QString timeframe READ timeframeDuration WRITE setTimeframeDuration NOTIFY stateChanged)
    // null: all sectors.
    Q_PROPERTY(QVariant sector READ sectorValue WRITE setSectorValue NOTIFY stateChanged)
    // BrokerDominanceGroup and DominanceRatioThreshold as their indexes.
    Q_PROPERTY(int group READ groupIndex WRITE setGroupIndex NOTIFY stateChanged)
    Q_PROPERTY(int ratio READ ratioIndex WRITE setRatioIndex NOTIFY stateChanged)
    // -1 both sides, 0 buyers, 1 sellers.
    Q_PROPERTY(int side READ sideIndex WRITE setSideIndex NOTIFY stateChanged)
    Q_PROPERTY(bool hasData READ hasData NOTIFY stateChanged)
    // "" when there is none.
    Q_PROPERTY(QString dateRange READ dateRange NOTIFY stateChanged)
    // The rows as the phone table's five texts.
    Q_PROPERTY(QList<QStringList> tableRows READ tableRows NOTIFY stateChanged)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rowsModel CONSTANT)
public:
    explicit BrokerDominanceNotifier(BrokerDominanceRepository &repository, QObject *parent = nullptr);

    const DominanceQuery &query() const { return m_query; }
    void setQuery(const DominanceQuery &query);
    void setTimeframe(AccDistTimeframe timeframe);
    void setSector(std::optional<QString> sector);
    void setGroup(BrokerDominanceGroup group);
    void setThreshold(DominanceRatioThreshold threshold);
    void setSide(std::optional<DominanceSide> side);
    bool cached(const DominanceQuery &query) const { return m_cache->contains(query); }

    QString timeframeDuration() const { return accdisttimeframe::duration(m_query.timeframe); }
    void setTimeframeDuration(const QString &duration);
    QVariant sectorValue() const;
    void setSectorValue(const QVariant &sector);
    int groupIndex() const { return int(m_query.group); }
    void setGroupIndex(int group);
    int ratioIndex() const { return int(m_query.threshold); }
    void setRatioIndex(int ratio);
    int sideIndex() const { return m_query.side ? int(*m_query.side) : -1; }
    void setSideIndex(int side);

    bool hasData() const { return m_data.has_value(); }
    const std::optional<BrokerDominanceData> &data() const { return m_data; }
    QString dateRange() const { return m_data && m_data->dateRange ? *m_data->dateRange : QString(); }
    // Formatted when read, not kept: only a shown table holds it.
    QList<QStringList> tableRows() const;
    GadgetList<BrokerDominanceRow> *rows() { return &m_rows; }
    GadgetListModel *rowsModel() { return &m_rows; }
    bool isEmpty() const override { return m_rows.size() == 0; }

    // The detail sheet's texts for a shown row (empty when it is not
    // shown), worded for the current group and period.
    Q_INVOKABLE QVariantMap breakdown(const QString &symbol) const;

protected:
    // refresh(): the current query, fetched anew.
    QCoro::Task<> load() override;

private:
    QCoro::Task<> loadQuery(DominanceQuery query, bool forceRefetch);
    void publish(const BrokerDominanceData &data);

    BrokerDominanceRepository &m_repository;
    DominanceQuery m_query;
    std::optional<BrokerDominanceData> m_data;
    std::optional<DominanceQuery> m_rowsFor; // the query the rows answer
    // Shared with loads still running, which fill it whatever is shown.
    std::shared_ptr<QHash<DominanceQuery, BrokerDominanceData>> m_cache
        = std::make_shared<QHash<DominanceQuery, BrokerDominanceData>>();
    GadgetList<BrokerDominanceRow> m_rows {&BrokerDominanceRow::symbol};
    LatestCall m_call;
};

inline const auto brokerDominanceProvider = construct<BrokerDominanceNotifier>(
    "brokerDominanceProvider", ProviderLifetime::KeepAlive, brokerDominanceRepositoryProvider);

// QML: BrokerDominanceWatch { id: dominance } gives dominance.value, the notifier.
class BrokerDominanceWatch : public ProviderWatchOf<BrokerDominanceNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::BrokerDominanceNotifier *value READ value NOTIFY valueChanged)
public:
    explicit BrokerDominanceWatch(QObject *parent = nullptr) : ProviderWatchOf(brokerDominanceProvider, parent) { }
};

} // namespace tessaron
