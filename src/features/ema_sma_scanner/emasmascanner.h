#pragma once

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "features/chart/emascanmodels.h"
#include "features/chart/indicatorchartrepositories.h"
#include "features/scanner_kit/crossoverscan.h"

#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tessaron {

// One result row as QML reads it.
struct EmaResultRow {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString companyName MEMBER companyName)
    Q_PROPERTY(QString sector MEMBER sector)
    Q_PROPERTY(QString caption MEMBER caption)
    Q_PROPERTY(double close MEMBER close)
    Q_PROPERTY(double fast MEMBER fast)
    Q_PROPERTY(double slow MEMBER slow)
    Q_PROPERTY(double gapPct MEMBER gapPct)
    Q_PROPERTY(QString direction MEMBER direction)
    Q_PROPERTY(QString crossKind MEMBER crossKind)
    Q_PROPERTY(QVariant daysSinceCross MEMBER daysSinceCross)
    Q_PROPERTY(QVariant recentCrossDate MEMBER recentCrossDate)
    Q_PROPERTY(QVariant signalPrice MEMBER signalPrice)
    Q_PROPERTY(QVariant fromSignalPct MEMBER fromSignalPct)
public:
    QString symbol;
    QString companyName;
    QString sector;
    QString caption; // the company, else the sector
    double close = 0;
    double fast = 0;
    double slow = 0;
    double gapPct = 0;
    QString direction;
    QString crossKind;
    QVariant daysSinceCross;
    QVariant recentCrossDate;
    QVariant signalPrice;
    QVariant fromSignalPct;

    static EmaResultRow of(const EmaStockResult &result, const QDateTime &now);
    bool operator==(const EmaResultRow &) const = default;
};

struct EmaScannerState;

// The crossover scanner's types over the moving-average tool's models.
struct EmaCrossover {
    using Discovery = EmaDiscovery;
    using Query = EmaScanQuery;
    using Response = EmaScanResponse; // rows sorted, most recent cross first
    using Result = EmaStockResult;
    using Snapshot = EmaSymbolSnapshot;
    using Series = EmaSeriesResponse;
    using Row = EmaResultRow;
    using Repository = EmaScannerRepository;
    using State = EmaScannerState;
};

struct EmaScannerState : CrossoverScanState<EmaCrossover> {
    std::optional<QDateTime> lastScanDay;
};

// The moving-average configuration of the crossover scanner: the filter
// document merged with the built-in one, a scan after every loaded document,
// scans 320 ms after a timeframe, sector or preset change once a scan was
// applied, a fast period below the slow one, and the preview's snapshot and
// 180-day history per stock while the setup is unchanged. Kept for the
// container's life.
class EmaScannerNotifier : public CrossoverScanner<EmaCrossover> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from EmaScannerWatch")
    Q_PROPERTY(QVariant responseDate READ responseDate NOTIFY stateChanged)
    Q_PROPERTY(QVariantList presets READ presets NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap bounds READ bounds NOTIFY stateChanged)
    Q_PROPERTY(QString presetKey READ presetKey NOTIFY stateChanged)
    Q_PROPERTY(QString indicator READ indicator NOTIFY stateChanged)
    Q_PROPERTY(int fast READ fast NOTIFY stateChanged)
    Q_PROPERTY(int slow READ slow NOTIFY stateChanged)
    Q_PROPERTY(QString direction READ direction NOTIFY stateChanged)
    Q_PROPERTY(QString timeframe READ timeframe NOTIFY stateChanged)
    Q_PROPERTY(QString priceVsFast READ priceVsFast NOTIFY stateChanged)
    Q_PROPERTY(QString priceVsSlow READ priceVsSlow NOTIFY stateChanged)
    Q_PROPERTY(bool priceFilterOn READ priceFilterOn NOTIFY stateChanged)
    Q_PROPERTY(QString priceCondition READ priceCondition NOTIFY stateChanged)
    Q_PROPERTY(QString priceTarget READ priceTarget NOTIFY stateChanged)
    Q_PROPERTY(QVariant sector READ sector NOTIFY stateChanged)
    Q_PROPERTY(bool setupValid READ setupValid NOTIFY stateChanged)
public:
    static constexpr std::chrono::milliseconds scanPause {320};
    static const QString fastNotBelowSlow;

    EmaScannerNotifier(EmaScannerRepository &repository, Clock &clock, QObject *parent = nullptr);
    ~EmaScannerNotifier() override;

    // A scan 320 ms after the last call.
    Q_INVOKABLE void liveScan();
    Q_INVOKABLE void setIndicator(const QString &indicator);
    Q_INVOKABLE void setFast(int fast);
    Q_INVOKABLE void setSlow(int slow);
    Q_INVOKABLE void setDirection(const QString &direction);
    // "off", "above" or "below".
    Q_INVOKABLE void setPriceVsFast(const QString &condition);
    Q_INVOKABLE void setPriceVsSlow(const QString &condition);
    // The price filter as one condition against one average: on starts
    // "above" the fast one; the condition stays with the average shown and
    // moves with it when the target changes.
    Q_INVOKABLE void setPriceFilter(bool on);
    Q_INVOKABLE void setPriceCondition(const QString &condition);
    // "fast" or "slow".
    Q_INVOKABLE void setPriceTarget(const QString &target);
    Q_INVOKABLE void setTimeframe(const QString &timeframe);
    // Null or empty for every sector.
    Q_INVOKABLE void setSector(const QVariant &sector);
    Q_INVOKABLE void selectPreset(const QString &key);
    // The pending re-scan goes too.
    void resetFilters() override;
    // Yesterday's results go when the page opens on a new Nepal day.
    Q_INVOKABLE void maybeRefreshForNewDay();
    // One stock as the preview and the inspector show it: the cached snapshot's
    // values over the row's, the cached history's points and the load flags.
    Q_INVOKABLE QVariantMap preview(const QString &symbol) const;

    QVariant responseDate() const;
    QVariantList presets() const;
    QVariantMap bounds() const;
    QString presetKey() const { return m_state.query.presetKey.value_or(QString()); }
    QString indicator() const { return m_state.query.indicator; }
    int fast() const { return m_state.query.fast; }
    int slow() const { return m_state.query.slow; }
    QString direction() const { return m_state.query.direction; }
    QString timeframe() const { return m_state.query.timeframe; }
    QString priceVsFast() const;
    QString priceVsSlow() const;
    bool priceFilterOn() const;
    // The condition shown: against the fast average, else the slow, else "above".
    QString priceCondition() const;
    QString priceTarget() const;
    QVariant sector() const;
    bool setupValid() const { return m_state.query.fast < m_state.query.slow; }

protected:
    EmaDiscovery builtInDiscovery() const override { return EmaDiscovery::fallback(); }
    void adoptDiscovery(EmaDiscovery fetched) override;
    bool scansAfterDiscovery(bool loaded) const override { return loaded; }
    bool scansAfterReload(bool) const override { return m_state.hasApplied; }
    std::optional<QString> setupError() const override;
    void adoptResponse(EmaScanResponse &response) override;
    EmaResultRow rowOf(const EmaStockResult &result, const QDateTime &now) const override
    {
        return EmaResultRow::of(result, now);
    }
    EmaScanQuery freshQuery() const override;
    bool isCurrent(const EmaSymbolSnapshot &snapshot) const override;
    bool isCurrent(const EmaSeriesResponse &series) const override;
    QCoro::Task<EmaSymbolSnapshot> fetchSnapshot(const QString &key, const EmaScanQuery &query) override;
    QCoro::Task<EmaSeriesResponse> fetchSeries(
        const QString &key, const EmaScanQuery &query, const QDateTime &from) override;

private:
    void setQuery(const EmaScanQuery &query);
    void liveScanIfApplied();

    std::unique_ptr<ClockTimer> m_pause;
};

inline const auto emaScannerProvider = construct<EmaScannerNotifier>(
    "emaScannerProvider", ProviderLifetime::KeepAlive, emaScannerRepositoryProvider, clockProvider);

// QML: EmaScannerWatch { id: cross } gives cross.value.
class EmaScannerWatch : public ProviderWatchOf<EmaScannerNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::EmaScannerNotifier *value READ value NOTIFY valueChanged)
public:
    explicit EmaScannerWatch(QObject *parent = nullptr) : ProviderWatchOf(emaScannerProvider, parent) { }
};

} // namespace tessaron
