#pragma once

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "features/chart/emascanmodels.h"
#include "features/chart/indicatorchartrepositories.h"

#include <QHash>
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

struct EmaScannerState {
    std::optional<EmaDiscovery> discovery;
    EmaScanQuery query;
    std::optional<EmaScanResponse> response; // rows sorted, most recent cross first
    QHash<QString, EmaSeriesResponse> seriesBySymbol;
    std::optional<QString> seriesLoadingSymbol;
    QHash<QString, EmaSymbolSnapshot> snapshotBySymbol;
    std::optional<QString> snapshotLoadingSymbol;
    bool hasApplied = false;
    bool isLoadingDiscovery = true;
    bool isScanning = false;
    std::optional<QString> discoveryError;
    std::optional<QString> scanError;
    std::optional<QString> seriesError;
    std::optional<QString> snapshotError;
    std::optional<QDateTime> lastScanDay;
};

// The crossover scanner: the filter document merged with the built-in one,
// the query, scans (320 ms after a timeframe, sector or preset change once a
// scan was applied), and the preview's snapshot and history per stock. Only
// the newest scan's answer lands; an older one that finishes later is dropped.
// Kept for the container's life.
class EmaScannerNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from EmaScannerWatch")
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool hasDiscovery READ hasDiscovery NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingDiscovery READ isLoadingDiscovery NOTIFY stateChanged)
    Q_PROPERTY(bool isScanning READ isScanning NOTIFY stateChanged)
    Q_PROPERTY(bool hasApplied READ hasApplied NOTIFY stateChanged)
    Q_PROPERTY(bool hasResponse READ hasResponse NOTIFY stateChanged)
    Q_PROPERTY(QString discoveryError READ discoveryError NOTIFY stateChanged)
    Q_PROPERTY(QString scanError READ scanError NOTIFY stateChanged)
    Q_PROPERTY(QString seriesError READ seriesError NOTIFY stateChanged)
    Q_PROPERTY(QVariant responseDate READ responseDate NOTIFY stateChanged)
    Q_PROPERTY(QVariantList presets READ presets NOTIFY stateChanged)
    Q_PROPERTY(QStringList sectors READ sectors NOTIFY stateChanged)
    Q_PROPERTY(QStringList timeframes READ timeframes NOTIFY stateChanged)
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

    const EmaScannerState &state() const { return m_state; }
    GadgetList<EmaResultRow> *rows() { return &m_rows; }
    bool isEmpty() const override { return m_rows.size() == 0; }

    Q_INVOKABLE QCoro::QmlTask loadDiscovery();
    Q_INVOKABLE QCoro::QmlTask scan();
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
    Q_INVOKABLE void resetFilters();
    Q_INVOKABLE void loadSnapshot(const QString &symbol);
    Q_INVOKABLE void loadSeries(const QString &symbol);
    // Yesterday's results go when the page opens on a new Nepal day.
    Q_INVOKABLE void maybeRefreshForNewDay();
    // One stock as the preview and the inspector show it: the cached snapshot's
    // values over the row's, the cached history's points and the load flags.
    Q_INVOKABLE QVariantMap preview(const QString &symbol) const;

    bool hasDiscovery() const { return m_state.discovery.has_value(); }
    bool isLoadingDiscovery() const { return m_state.isLoadingDiscovery; }
    bool isScanning() const { return m_state.isScanning; }
    bool hasApplied() const { return m_state.hasApplied; }
    bool hasResponse() const { return m_state.response.has_value(); }
    QString discoveryError() const { return m_state.discoveryError.value_or(QString()); }
    QString scanError() const { return m_state.scanError.value_or(QString()); }
    QString seriesError() const { return m_state.seriesError.value_or(QString()); }
    QVariant responseDate() const;
    QVariantList presets() const;
    QStringList sectors() const { return m_state.discovery ? m_state.discovery->sectors : QStringList(); }
    QStringList timeframes() const { return m_state.discovery ? m_state.discovery->timeframes : QStringList(); }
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
    QCoro::Task<> load() override;

private:
    QCoro::Task<> discoveryTask();
    QCoro::Task<> scanTask();
    QCoro::Task<> snapshotTask(QString key);
    QCoro::Task<> seriesTask(QString key);
    void setQuery(const EmaScanQuery &query);
    void setResponse(std::optional<EmaScanResponse> response);
    void liveScanIfApplied();

    EmaScannerRepository &m_repository;
    Clock &m_clock;
    EmaScannerState m_state;
    GadgetList<EmaResultRow> m_rows {&EmaResultRow::symbol};
    std::unique_ptr<ClockTimer> m_pause;
    LatestCall m_discoveryCall;
    LatestCall m_scanCall;
    LatestCall m_snapshotCall;
    LatestCall m_seriesCall;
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
