#pragma once

#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "features/broker_intel/brokerintelmodels.h"
#include "features/broker_intel/brokerintelrepository.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <exception>
#include <optional>

namespace tessaron {

// One share list (buyers' or sellers' large shares of a stock's volume) for
// the chosen period and sector. Every list fetched is kept per (period,
// sector); returning to one shows it at once and asks the server with a
// one-row probe whether its date range moved on before fetching it again.
// The tier filter is applied on the device and outlives the screen.
class ShareListNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from its watch")
    // "1D", "1W", "1M".
    Q_PROPERTY(QString timeframe READ timeframeDuration NOTIFY stateChanged)
    // null: all sectors.
    Q_PROPERTY(QVariant sector READ sectorValue NOTIFY stateChanged)
    // -1: every tier.
    Q_PROPERTY(int tier READ tier WRITE setTier NOTIFY stateChanged)
    Q_PROPERTY(bool hasData READ hasData NOTIFY stateChanged)
    // "" when the data has none.
    Q_PROPERTY(QString dateRange READ dateRange NOTIFY stateChanged)
    // The filtered rows as the phone table's texts.
    Q_PROPERTY(QList<QStringList> tableRows READ tableRows NOTIFY stateChanged)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rowsModel CONSTANT)
public:
    explicit ShareListNotifier(QObject *parent = nullptr);

    AccDistTimeframe timeframe() const { return m_timeframe; }
    const std::optional<QString> &sector() const { return m_sector; }
    QString timeframeDuration() const;
    QVariant sectorValue() const { return m_sector ? QVariant(*m_sector) : QVariant::fromValue(nullptr); }
    int tier() const { return m_tier; }
    void setTier(int tier);
    bool hasData() const { return m_data.has_value(); }
    const std::optional<ShareListData> &data() const { return m_data; }
    QString dateRange() const { return m_data && m_data->dateRange ? *m_data->dateRange : QString(); }
    // Formatted when read, not kept: only a shown table holds it.
    QList<QStringList> tableRows() const;
    GadgetList<SmShareRow> *rows() { return &m_rows; }
    GadgetListModel *rowsModel() { return &m_rows; }
    bool isEmpty() const override { return m_rows.size() == 0; }
    bool cached(AccDistTimeframe timeframe, const std::optional<QString> &sector) const;

    // Settles the state for the period and sector; never fails.
    QCoro::Task<> loadShare(std::optional<QString> sector, AccDistTimeframe timeframe, bool forceRefetch = false);
    // sector: a slug, or null/"" for all; timeframe: "1D", "1W" or "1M".
    Q_INVOKABLE QCoro::QmlTask loadWith(const QVariant &sector, const QString &timeframe, bool forceRefetch = false);
    // Rows of the tier (-1: all) in the unfiltered result.
    Q_INVOKABLE int tierCount(int tier) const;

protected:
    // refresh(): the current period and sector, fetched anew.
    QCoro::Task<> load() override;
    virtual QCoro::Task<ShareListData> fetchFresh(std::optional<QString> sector, AccDistTimeframe timeframe) = 0;
    virtual QCoro::Task<std::optional<QString>> fetchDateRange(
        std::optional<QString> sector, AccDistTimeframe timeframe)
        = 0;
    // "AggressiveAccumulators", "DistributionLeaders": the log lines' subject.
    virtual QString logName() const = 0;

private:
    struct CacheKey {
        AccDistTimeframe timeframe;
        std::optional<QString> sector;
        bool operator==(const CacheKey &) const = default;
        friend size_t qHash(const CacheKey &key, size_t seed = 0)
        {
            return qHashMulti(seed, int(key.timeframe), key.sector.value_or(QString()), key.sector.has_value());
        }
    };

    void publish(const ShareListData &data);
    void fail(const std::exception_ptr &error, const std::optional<ShareListData> &cached, bool forceRefetch);
    void rebuild();

    AccDistTimeframe m_timeframe = AccDistTimeframe::oneDay;
    std::optional<QString> m_sector;
    int m_tier = -1;
    std::optional<ShareListData> m_data;
    QHash<CacheKey, ShareListData> m_cache;
    GadgetList<SmShareRow> m_rows {&SmShareRow::key};
    LatestCall m_call;
};

class AggressiveAccumulatorsNotifier : public ShareListNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from AggressiveAccumulatorsWatch")
public:
    explicit AggressiveAccumulatorsNotifier(BrokerIntelApiRepository &repository, QObject *parent = nullptr)
        : ShareListNotifier(parent), m_repository(repository)
    {
    }

protected:
    QCoro::Task<ShareListData> fetchFresh(std::optional<QString> sector, AccDistTimeframe timeframe) override;
    QCoro::Task<std::optional<QString>> fetchDateRange(
        std::optional<QString> sector, AccDistTimeframe timeframe) override;
    QString logName() const override { return QStringLiteral("AggressiveAccumulators"); }

private:
    BrokerIntelApiRepository &m_repository;
};

class DistributionLeadersNotifier : public ShareListNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from DistributionLeadersWatch")
public:
    explicit DistributionLeadersNotifier(BrokerIntelApiRepository &repository, QObject *parent = nullptr)
        : ShareListNotifier(parent), m_repository(repository)
    {
    }

protected:
    QCoro::Task<ShareListData> fetchFresh(std::optional<QString> sector, AccDistTimeframe timeframe) override;
    QCoro::Task<std::optional<QString>> fetchDateRange(
        std::optional<QString> sector, AccDistTimeframe timeframe) override;
    QString logName() const override { return QStringLiteral("DistributionLeaders"); }

private:
    BrokerIntelApiRepository &m_repository;
};

// Stocks with a year's large accumulated units, in the server's order for
// the chosen sort. Threshold and sort outlive the screen; every change
// loads anew and the latest load wins.
class AggressiveHoldingNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from AggressiveHoldingWatch")
    // HoldingThreshold and HoldingSort as their indexes.
    Q_PROPERTY(int threshold READ thresholdIndex NOTIFY stateChanged)
    Q_PROPERTY(int sort READ sortIndex NOTIFY stateChanged)
    Q_PROPERTY(bool hasData READ hasData NOTIFY stateChanged)
    Q_PROPERTY(QList<QStringList> tableRows READ tableRows NOTIFY stateChanged)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rowsModel CONSTANT)
public:
    explicit AggressiveHoldingNotifier(BrokerIntelApiRepository &repository, QObject *parent = nullptr);

    HoldingThreshold threshold() const { return m_threshold; }
    HoldingSort sort() const { return m_sort; }
    int thresholdIndex() const { return int(m_threshold); }
    int sortIndex() const { return int(m_sort); }
    bool hasData() const { return m_hasData; }
    // Formatted when read, not kept: only a shown table holds it.
    QList<QStringList> tableRows() const;
    GadgetList<AggressiveHolding> *rows() { return &m_rows; }
    GadgetListModel *rowsModel() { return &m_rows; }
    bool isEmpty() const override { return m_rows.size() == 0; }

    QCoro::Task<> loadWith(std::optional<HoldingSort> sort, std::optional<HoldingThreshold> threshold);
    // A threshold loads even when it is the current one.
    Q_INVOKABLE QCoro::QmlTask pickThreshold(int threshold);
    // The current sort again sends nothing.
    Q_INVOKABLE void setSort(int sort);

protected:
    QCoro::Task<> load() override;

private:
    BrokerIntelApiRepository &m_repository;
    HoldingThreshold m_threshold = HoldingThreshold::fiveLakh;
    HoldingSort m_sort = HoldingSort::accUnits;
    bool m_hasData = false;
    GadgetList<AggressiveHolding> m_rows {&AggressiveHolding::symbol};
    LatestCall m_call;
};

// A day's stocks whose largest buyer and seller traded nearly the same
// units. The server cuts at a coarse threshold; the band is cut here. The
// band outlives the screen; the latest load wins.
class MatchingBuySellNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from MatchingBuySellWatch")
    // MatchingBand as its index.
    Q_PROPERTY(int band READ bandIndex NOTIFY stateChanged)
    Q_PROPERTY(QVariant sector READ sectorValue NOTIFY stateChanged)
    Q_PROPERTY(bool hasData READ hasData NOTIFY stateChanged)
    Q_PROPERTY(QList<QStringList> tableRows READ tableRows NOTIFY stateChanged)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rowsModel CONSTANT)
public:
    explicit MatchingBuySellNotifier(BrokerIntelApiRepository &repository, QObject *parent = nullptr);

    MatchingBand band() const { return m_band; }
    int bandIndex() const { return int(m_band); }
    const std::optional<QString> &sector() const { return m_sector; }
    QVariant sectorValue() const { return m_sector ? QVariant(*m_sector) : QVariant::fromValue(nullptr); }
    bool hasData() const { return m_hasData; }
    // Formatted when read, not kept: only a shown table holds it.
    QList<QStringList> tableRows() const;
    GadgetList<MatchingPair> *rows() { return &m_rows; }
    GadgetListModel *rowsModel() { return &m_rows; }
    bool isEmpty() const override { return m_rows.size() == 0; }

    QCoro::Task<> loadWith(std::optional<QString> sector, std::optional<MatchingBand> band);
    // sector: a slug, or null/"" for all; the band stays.
    Q_INVOKABLE QCoro::QmlTask loadSector(const QVariant &sector);
    // The current band again sends nothing.
    Q_INVOKABLE void setBand(int band);

protected:
    QCoro::Task<> load() override;

private:
    BrokerIntelApiRepository &m_repository;
    MatchingBand m_band = MatchingBand::all;
    std::optional<QString> m_sector;
    bool m_hasData = false;
    GadgetList<MatchingPair> m_rows {&MatchingPair::key};
    LatestCall m_call;
};

// QML face of the subsystem's words: BrokerIntelWords.rupees(12500000) -> "Rs 1.25 Cr".
class BrokerIntelWords : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    Q_INVOKABLE static QString rupees(double value) { return brokerintel::rupees(value); }
};

inline const auto aggressiveAccumulatorsProvider = construct<AggressiveAccumulatorsNotifier>(
    "aggressiveAccumulatorsProvider", ProviderLifetime::KeepAlive, brokerIntelApiRepositoryProvider);
inline const auto distributionLeadersProvider = construct<DistributionLeadersNotifier>(
    "distributionLeadersProvider", ProviderLifetime::KeepAlive, brokerIntelApiRepositoryProvider);
inline const auto aggressiveHoldingProvider = construct<AggressiveHoldingNotifier>(
    "aggressiveHoldingProvider", ProviderLifetime::KeepAlive, brokerIntelApiRepositoryProvider);
inline const auto matchingBuySellProvider = construct<MatchingBuySellNotifier>(
    "matchingBuySellProvider", ProviderLifetime::KeepAlive, brokerIntelApiRepositoryProvider);

// QML: AggressiveAccumulatorsWatch { id: list } gives list.value, the notifier.
class AggressiveAccumulatorsWatch : public ProviderWatchOf<AggressiveAccumulatorsNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::AggressiveAccumulatorsNotifier *value READ value NOTIFY valueChanged)
public:
    explicit AggressiveAccumulatorsWatch(QObject *parent = nullptr)
        : ProviderWatchOf(aggressiveAccumulatorsProvider, parent)
    {
    }
};

class DistributionLeadersWatch : public ProviderWatchOf<DistributionLeadersNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DistributionLeadersNotifier *value READ value NOTIFY valueChanged)
public:
    explicit DistributionLeadersWatch(QObject *parent = nullptr) : ProviderWatchOf(distributionLeadersProvider, parent)
    {
    }
};

class AggressiveHoldingWatch : public ProviderWatchOf<AggressiveHoldingNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::AggressiveHoldingNotifier *value READ value NOTIFY valueChanged)
public:
    explicit AggressiveHoldingWatch(QObject *parent = nullptr) : ProviderWatchOf(aggressiveHoldingProvider, parent) { }
};

class MatchingBuySellWatch : public ProviderWatchOf<MatchingBuySellNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::MatchingBuySellNotifier *value READ value NOTIFY valueChanged)
public:
    explicit MatchingBuySellWatch(QObject *parent = nullptr) : ProviderWatchOf(matchingBuySellProvider, parent) { }
};

} // namespace tessaron
