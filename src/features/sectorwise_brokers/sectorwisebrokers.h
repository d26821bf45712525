#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "market/models/accdistentry.h"
#include "market/models/accdisttimeframe.h"
#include "market/repositories/brokerhousesproviders.h"
#include "market/repositories/marketrecordsproviders.h"

#include <QHash>
#include <QList>
#include <QVariantList>

#include <memory>

namespace tessaron {

namespace sectorwise {
constexpr int kPageRows = 50;
// Rupees of the absolute value: "Rs 1.23 Cr", "Rs 2.50 L", "Rs 1.5 K", "Rs 999".
QString amountText(double amount);
// Shares of the absolute value, no money: "12.50 L", "12.5 K", "999".
QString quantityText(qint64 quantity);
} // namespace sectorwise

// One card of the list, its texts made once.
struct SectorwiseRow {
    Q_GADGET
    Q_PROPERTY(int key MEMBER key)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString brokerId MEMBER brokerId)
    Q_PROPERTY(QString brokerName MEMBER brokerName)
    Q_PROPERTY(QString percent MEMBER percent)
    Q_PROPERTY(QString netAmount MEMBER netAmount)
    Q_PROPERTY(QString netQuantity MEMBER netQuantity)
    Q_PROPERTY(QString buyQuantity MEMBER buyQuantity)
    Q_PROPERTY(QString buyAmount MEMBER buyAmount)
    Q_PROPERTY(QString sellQuantity MEMBER sellQuantity)
    Q_PROPERTY(QString sellAmount MEMBER sellAmount)
    Q_PROPERTY(QString holding MEMBER holding)
    Q_PROPERTY(bool holdingGains MEMBER holdingGains)
    Q_PROPERTY(QString average MEMBER average)

public:
    int key = 0; // position in the shown side
    QString symbol;
    QString brokerId;
    QString brokerName;
    QString percent;
    QString netAmount;
    QString netQuantity;
    QString buyQuantity;
    QString buyAmount;
    QString sellQuantity;
    QString sellAmount;
    QString holding;
    bool holdingGains = false;
    QString average;

    static SectorwiseRow of(const AccDistEntry &entry, bool accumulation, int key);
    bool operator==(const SectorwiseRow &) const = default;
};

// The sector-wise page's state: period and sector pick the rows (from the
// cache when seen before), side and stock only filter them. A load that lands
// after another period or sector was chosen is cached, never shown.
class SectorwiseBrokerDataNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from SectorwiseBrokerDataWatch")
    Q_PROPERTY(int timeframe READ timeframe NOTIFY stateChanged)
    Q_PROPERTY(QString sectorSlug READ sectorSlug NOTIFY stateChanged)
    Q_PROPERTY(QString sectorName READ sectorName NOTIFY stateChanged)
    Q_PROPERTY(QString stock READ stock NOTIFY stateChanged)
    Q_PROPERTY(bool accumulation READ accumulation NOTIFY stateChanged)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY stateChanged)
    Q_PROPERTY(int filteredCount READ filteredCount NOTIFY stateChanged)
    Q_PROPERTY(int accumulatorCount READ accumulatorCount NOTIFY stateChanged)
    Q_PROPERTY(int distributorCount READ distributorCount NOTIFY stateChanged)
    // The phone's revealed rows and the desktop's whole side.
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *allRows READ allRows CONSTANT)
    // The chosen side's entries as AccDistEntry values, for the desktop's flow tool.
    Q_PROPERTY(QVariantList deskEntries READ deskEntries NOTIFY stateChanged)

public:
    SectorwiseBrokerDataNotifier(std::shared_ptr<AccumulationDistributionRepository> repository,
        Lazy<BrokerHousesByIdNotifier> houses, QObject *parent = nullptr);
    ~SectorwiseBrokerDataNotifier() override;

    int timeframe() const { return int(m_timeframe); }
    const QString &sectorSlug() const { return m_sectorSlug; }
    const QString &sectorName() const { return m_sectorName; }
    const QString &stock() const { return m_stock; }
    bool accumulation() const { return m_accumulation; }
    int visibleCount() const { return m_visible; }
    int filteredCount() const { return int(m_filtered.size()); }
    int accumulatorCount() const;
    int distributorCount() const;
    GadgetList<SectorwiseRow> *rows() { return &m_rows; }
    GadgetList<SectorwiseRow> *allRows() { return &m_allRows; }
    const QList<AccDistEntry> &entries() const { return m_entries; }
    QVariantList deskEntries() const;
    bool isEmpty() const override { return m_filtered.isEmpty(); }

    // A period other than the current one loads.
    Q_INVOKABLE void setTimeframe(int timeframe);
    // The sector sheet's pick (empty slug: all sectors) loads, also when
    // unchanged: the cache answers then.
    Q_INVOKABLE void pickSector(const QString &slug, const QString &name);
    // The desktop's pick: the current slug does nothing.
    Q_INVOKABLE void deskPickSector(const QString &slug, const QString &name);
    Q_INVOKABLE void setSide(bool accumulation);
    Q_INVOKABLE void selectStock(const QString &symbol);
    // The list was scrolled to `remaining` pixels from its end.
    Q_INVOKABLE void scrolledNearEnd(double remaining);
    Q_INVOKABLE void loadMore();
    // Forgets the cache and loads the current choice anew.
    Q_INVOKABLE void deskRefresh();

protected:
    QCoro::Task<> load() override;

private:
    QString cacheKey() const;
    void applyFilters();

    std::shared_ptr<AccumulationDistributionRepository> m_repository;
    Lazy<BrokerHousesByIdNotifier> m_houses;
    AccDistTimeframe m_timeframe = AccDistTimeframe::oneDay;
    QString m_sectorSlug;
    QString m_sectorName;
    QString m_stock;
    bool m_accumulation = true;
    int m_visible = 0;
    QList<AccDistEntry> m_entries;
    QList<AccDistEntry> m_filtered;
    QHash<QString, QList<AccDistEntry>> m_cache;
    GadgetList<SectorwiseRow> m_rows {&SectorwiseRow::key};
    GadgetList<SectorwiseRow> m_allRows {&SectorwiseRow::key};
    LatestCall m_call;
};

inline const auto sectorwiseBrokerDataProvider = construct<SectorwiseBrokerDataNotifier>("sectorwiseBrokerDataProvider",
    ProviderLifetime::AutoDispose, accumulationDistributionRepositoryProvider, lazy(brokerHousesByIdProvider));

// QML: SectorwiseBrokerDataWatch { id: data } gives data.value, the page's state.
class SectorwiseBrokerDataWatch : public ProviderWatchOf<SectorwiseBrokerDataNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::SectorwiseBrokerDataNotifier *value READ value NOTIFY valueChanged)
public:
    explicit SectorwiseBrokerDataWatch(QObject *parent = nullptr)
        : ProviderWatchOf(sectorwiseBrokerDataProvider, parent)
    {
    }
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::SectorwiseRow)
