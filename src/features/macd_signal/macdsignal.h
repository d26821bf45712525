#pragma once

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "features/chart/indicatorchartrepositories.h"
#include "features/chart/macdscanmodels.h"

#include <QHash>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

// One result row as QML reads it.
struct MacdResultRow {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString companyName MEMBER companyName)
    Q_PROPERTY(QString sector MEMBER sector)
    Q_PROPERTY(double macd MEMBER macd)
    Q_PROPERTY(double signal MEMBER signal)
    Q_PROPERTY(double histogram MEMBER histogram)
    Q_PROPERTY(QString divergence MEMBER divergence)
public:
    QString symbol;
    QString companyName;
    QString sector;
    double macd = 0;
    double signal = 0;
    double histogram = 0;
    QString divergence; // empty for none

    static MacdResultRow of(const MacdStockResult &result);
    bool operator==(const MacdResultRow &) const = default;
};

struct MacdSignalState {
    std::optional<MacdDiscovery> discovery;
    MacdScanQuery query;
    std::optional<MacdScanResponse> response;
    QHash<QString, MacdSeriesResponse> seriesBySymbol;
    std::optional<QString> seriesLoadingSymbol;
    QHash<QString, MacdSymbolSnapshot> snapshotBySymbol;
    std::optional<QString> snapshotLoadingSymbol;
    bool hasApplied = false;
    bool isLoadingDiscovery = true;
    bool isScanning = false;
    std::optional<QString> discoveryError;
    std::optional<QString> scanError;
    std::optional<QString> seriesError;
    std::optional<QString> snapshotError;
};

// The MACD signal tool: the filter document merged over the built-in one,
// the query fitted to it, scans, and one snapshot and history per stock for
// the preview. The newest scan's answer is the one kept: an older scan that
// finishes later, with rows or with a failure, is dropped. Setters change the
// query only; the pages decide when to scan. Kept for the container's life.
class MacdSignalNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from MacdSignalWatch")
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool hasDiscovery READ hasDiscovery NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingDiscovery READ isLoadingDiscovery NOTIFY stateChanged)
    Q_PROPERTY(bool isScanning READ isScanning NOTIFY stateChanged)
    Q_PROPERTY(bool hasApplied READ hasApplied NOTIFY stateChanged)
    Q_PROPERTY(bool hasResponse READ hasResponse NOTIFY stateChanged)
    Q_PROPERTY(QString discoveryError READ discoveryError NOTIFY stateChanged)
    Q_PROPERTY(QString scanError READ scanError NOTIFY stateChanged)
    Q_PROPERTY(QString seriesError READ seriesError NOTIFY stateChanged)
    Q_PROPERTY(QString snapshotError READ snapshotError NOTIFY stateChanged)
    // The scanned trading day, "yyyy-MM-dd" ("" when the reply named none).
    Q_PROPERTY(QString responseDay READ responseDay NOTIFY stateChanged)
    // That day's close in Nepal, for the freshness pill; invalid without a day.
    Q_PROPERTY(QDateTime responseAsOf READ responseAsOf NOTIFY stateChanged)
    Q_PROPERTY(QString signalKey READ signalKey NOTIFY stateChanged)
    Q_PROPERTY(QString timeframe READ timeframe NOTIFY stateChanged)
    Q_PROPERTY(QVariant divergenceKey READ divergenceKey NOTIFY stateChanged)
    Q_PROPERTY(QVariant sector READ sector NOTIFY stateChanged)
    Q_PROPERTY(QString configLabel READ configLabel NOTIFY stateChanged)
    Q_PROPERTY(QStringList timeframes READ timeframes NOTIFY stateChanged)
    Q_PROPERTY(QStringList sectors READ sectors NOTIFY stateChanged)
    Q_PROPERTY(QVariantList signalOptions READ signalOptions NOTIFY stateChanged)
    Q_PROPERTY(bool hasDivergenceRows READ hasDivergenceRows NOTIFY stateChanged)
public:
    MacdSignalNotifier(MacdSignalRepository &repository, Clock &clock, QObject *parent = nullptr);
    ~MacdSignalNotifier() override;

    const MacdSignalState &state() const { return m_state; }
    GadgetList<MacdResultRow> *rows() { return &m_rows; }
    bool isEmpty() const override { return m_rows.size() == 0; }

    Q_INVOKABLE QCoro::QmlTask loadDiscovery();
    Q_INVOKABLE QCoro::QmlTask scan();
    Q_INVOKABLE void loadSnapshot(const QString &symbol);
    Q_INVOKABLE void loadSeries(const QString &symbol);
    Q_INVOKABLE void resetFilters();
    Q_INVOKABLE void setSignal(const QString &key);
    Q_INVOKABLE void setTimeframe(const QString &timeframe);
    // Null or empty for any divergence.
    Q_INVOKABLE void setDivergence(const QVariant &key);
    // Null or empty for every sector.
    Q_INVOKABLE void setSector(const QVariant &sector);

    // The discovery's name of a signal, else the built-in wording of its key.
    Q_INVOKABLE QString signalName(const QString &key) const;
    // The discovery's label and short reading of a divergence ("" for none).
    Q_INVOKABLE QString divergenceName(const QString &key) const;
    Q_INVOKABLE QString divergenceReading(const QString &key) const;
    // Why a stock matched, worded from the query's signal.
    Q_INVOKABLE QString readingLine(const QString &symbol) const;
    // One stock as the preview and the inspector show it: the snapshot's
    // values over the row's, active signals, history points and load flags.
    Q_INVOKABLE QVariantMap preview(const QString &symbol) const;

    bool hasDiscovery() const { return m_state.discovery.has_value(); }
    bool isLoadingDiscovery() const { return m_state.isLoadingDiscovery; }
    bool isScanning() const { return m_state.isScanning; }
    bool hasApplied() const { return m_state.hasApplied; }
    bool hasResponse() const { return m_state.response.has_value(); }
    QString discoveryError() const { return m_state.discoveryError.value_or(QString()); }
    QString scanError() const { return m_state.scanError.value_or(QString()); }
    QString seriesError() const { return m_state.seriesError.value_or(QString()); }
    QString snapshotError() const { return m_state.snapshotError.value_or(QString()); }
    QString responseDay() const;
    QDateTime responseAsOf() const;
    QString signalKey() const { return m_state.query.signalKey; }
    QString timeframe() const { return m_state.query.timeframe; }
    QVariant divergenceKey() const;
    QVariant sector() const;
    QString configLabel() const { return m_state.discovery ? m_state.discovery->config.label() : QString(); }
    QStringList timeframes() const { return m_state.discovery ? m_state.discovery->timeframes : QStringList(); }
    QStringList sectors() const { return m_state.discovery ? m_state.discovery->sectors : QStringList(); }
    QVariantList signalOptions() const;
    bool hasDivergenceRows() const;

protected:
    QCoro::Task<> load() override;

private:
    QCoro::Task<> discoveryTask();
    QCoro::Task<> scanTask();
    QCoro::Task<> snapshotTask(QString key);
    QCoro::Task<> seriesTask(QString key);
    void setResponse(std::optional<MacdScanResponse> response);

    MacdSignalRepository &m_repository;
    Clock &m_clock;
    MacdSignalState m_state;
    GadgetList<MacdResultRow> m_rows {&MacdResultRow::symbol};
    LatestCall m_discoveryCall;
    LatestCall m_scanCall;
    // One per symbol: fetches of different stocks overlap, a newer one for
    // the same stock supersedes the older.
    QHash<QString, LatestCall> m_snapshotCalls;
    QHash<QString, LatestCall> m_seriesCalls;
};

inline const auto macdSignalProvider = construct<MacdSignalNotifier>(
    "macdSignalProvider", ProviderLifetime::KeepAlive, macdSignalRepositoryProvider, clockProvider);

// QML: MacdSignalWatch { id: macd } gives macd.value.
class MacdSignalWatch : public ProviderWatchOf<MacdSignalNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::MacdSignalNotifier *value READ value NOTIFY valueChanged)
public:
    explicit MacdSignalWatch(QObject *parent = nullptr) : ProviderWatchOf(macdSignalProvider, parent) { }
};

} // namespace tessaron
