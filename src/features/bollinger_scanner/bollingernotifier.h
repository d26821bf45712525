#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "core/state/latestcall.h"
#include "core/state/statenotifier.h"
#include "features/bollinger_scanner/bollingermodels.h"
#include "features/bollinger_scanner/bollingerrepository.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>

namespace tessaron {

class Clock;

// The Bollinger scanner's state: the offered options, the query being edited,
// the last accepted reply (rows sorted by the signal), the live counts and
// the band readings and histories of the stocks opened since that reply.
// Setters only edit the query; the page scans when the user applies it.
// Every request goes through its own LatestCall, so an older answer never
// replaces a newer one; a scan answer is also dropped once the query it
// answered has changed.
class BollingerScannerNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from BollingerScannerWatch")
    Q_PROPERTY(QString signalKey READ signalKey NOTIFY stateChanged)
    Q_PROPERTY(QString timeframe READ timeframe NOTIFY stateChanged)
    Q_PROPERTY(int period READ period NOTIFY stateChanged)
    Q_PROPERTY(double multiplier READ multiplier NOTIFY stateChanged)
    Q_PROPERTY(double proximity READ proximity NOTIFY stateChanged)
    Q_PROPERTY(QVariant sector READ qmlSector NOTIFY stateChanged)
    Q_PROPERTY(bool isLive READ isLive NOTIFY liveChanged)
    Q_PROPERTY(QVariant crossingKey READ qmlCrossingKey NOTIFY stateChanged)
    Q_PROPERTY(QVariant minHoldDays READ qmlMinHoldDays NOTIFY stateChanged)
    Q_PROPERTY(bool supportsStreak READ supportsStreak NOTIFY stateChanged)
    Q_PROPERTY(bool isStandardBand READ isStandardBand NOTIFY stateChanged)
    Q_PROPERTY(QVariant discovery READ qmlDiscovery NOTIFY discoveryChanged)
    Q_PROPERTY(QVariant summary READ qmlSummary NOTIFY summaryChanged)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool hasResponse READ hasResponse NOTIFY stateChanged)
    Q_PROPERTY(QString responseSignal READ responseSignal NOTIFY stateChanged)
    Q_PROPERTY(bool responseLive READ responseLive NOTIFY stateChanged)
    Q_PROPERTY(bool responseProvisional READ responseProvisional NOTIFY stateChanged)
    Q_PROPERTY(QVariant fetchedAt READ qmlFetchedAt NOTIFY stateChanged)
    Q_PROPERTY(QVariant responseDate READ qmlResponseDate NOTIFY stateChanged)
    Q_PROPERTY(QVariant total READ qmlTotal NOTIFY stateChanged)
    Q_PROPERTY(QString snapshotLoadingSymbol READ snapshotLoadingSymbol NOTIFY stateChanged)
    Q_PROPERTY(QString seriesLoadingSymbol READ seriesLoadingSymbol NOTIFY stateChanged)
    Q_PROPERTY(bool hasApplied READ hasApplied NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingDiscovery READ isLoadingDiscovery NOTIFY stateChanged)
    Q_PROPERTY(bool isScanning READ isScanning NOTIFY stateChanged)
    Q_PROPERTY(QString discoveryError READ discoveryError NOTIFY stateChanged)
    Q_PROPERTY(QString scanError READ scanError NOTIFY stateChanged)
    Q_PROPERTY(QString snapshotError READ snapshotError NOTIFY stateChanged)
    Q_PROPERTY(QString seriesError READ seriesError NOTIFY stateChanged)
    Q_PROPERTY(QString resultDetail READ resultDetail NOTIFY stateChanged)
    Q_PROPERTY(QString fineTuneLine READ fineTuneLine NOTIFY stateChanged)
    Q_PROPERTY(int fineTuneCount READ fineTuneCount NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap rowFacts READ rowFacts NOTIFY stateChanged)
public:
    BollingerScannerNotifier(BollingerScannerRepository &repository, Clock &clock, QObject *parent = nullptr);

    const BollingerScanQuery &query() const { return m_query; }
    const std::optional<BollingerDiscovery> &discoveryDocument() const { return m_discovery; }
    const std::optional<BollingerLiveSummary> &liveSummary() const { return m_summary; }
    const std::optional<BollingerScanResponse> &response() const { return m_response; }
    const QHash<QString, BollingerSymbolSnapshot> &snapshotBySymbol() const { return m_snapshots; }
    const QHash<QString, BollingerSeriesResponse> &seriesBySymbol() const { return m_series; }
    const std::optional<QDateTime> &lastScanDay() const { return m_lastScanDay; }

    QString signalKey() const { return m_query.signalKey; }
    QString timeframe() const { return m_query.timeframe; }
    int period() const { return m_query.period; }
    double multiplier() const { return m_query.multiplier; }
    double proximity() const { return m_query.proximity; }
    bool isLive() const { return m_query.isLive; }
    bool supportsStreak() const { return m_query.supportsStreak(); }
    bool isStandardBand() const;
    GadgetList<BollingerStockResult> *rows() { return &m_rows; }
    bool hasResponse() const { return m_response.has_value(); }
    QString responseSignal() const { return m_response ? m_response->signal : QString(); }
    bool responseLive() const { return m_response && m_response->live; }
    bool responseProvisional() const { return m_response && m_response->provisional; }
    const QString &snapshotLoadingSymbol() const { return m_snapshotLoading; }
    const QString &seriesLoadingSymbol() const { return m_seriesLoading; }
    bool hasApplied() const { return m_hasApplied; }
    bool isLoadingDiscovery() const { return m_loadingDiscovery; }
    bool isScanning() const { return m_scanning; }
    const QString &discoveryError() const { return m_discoveryError; }
    const QString &scanError() const { return m_scanError; }
    const QString &snapshotError() const { return m_snapshotError; }
    const QString &seriesError() const { return m_seriesError; }
    bool isEmpty() const override { return m_rows.size() == 0; }
    QString resultDetail() const;
    QString fineTuneLine() const;
    int fineTuneCount() const;
    QVariantMap rowFacts() const;
    // The results title for a count under the current query.
    Q_INVOKABLE QString resultTitle(int count) const;

    // Fetches and fits the discovery, then scans (quietly over shown results).
    Q_INVOKABLE QCoro::QmlTask loadDiscovery();
    // Never fails; a quiet scan shows nothing and keeps the reply on failure.
    Q_INVOKABLE QCoro::QmlTask scan(bool silent = false);
    Q_INVOKABLE QCoro::QmlTask loadSummary();
    Q_INVOKABLE QCoro::QmlTask loadSnapshot(const QString &symbol);
    Q_INVOKABLE QCoro::QmlTask loadSeries(const QString &symbol);
    // After the Nepal day has turned since the last scan: starts afresh.
    Q_INVOKABLE void maybeRefreshForNewDay();

    Q_INVOKABLE void setSignal(const QString &key);
    Q_INVOKABLE void setCrossing(const QVariant &key);
    Q_INVOKABLE void setSector(const QVariant &value);
    Q_INVOKABLE void setProximity(double proximity);
    Q_INVOKABLE void setStandardBand();
    Q_INVOKABLE void setCustomBand(int period, double multiplier);
    Q_INVOKABLE void setMinHoldDays(const QVariant &days);
    Q_INVOKABLE void setTimeframeSettled(const QString &timeframe);
    Q_INVOKABLE void setLive();
    Q_INVOKABLE void resetFilters();

    // For QML: the reading {close, ..., activeSignals} of a symbol, or null.
    Q_INVOKABLE QVariant snapshotFor(const QString &symbol) const;
    // For QML: the history's points [{close, basis, upper, lower}], or null without one.
    Q_INVOKABLE QVariant seriesFor(const QString &symbol) const;

    // Ends with a scan: a quiet one over a held reply, unless scanInSight.
    QCoro::Task<> loadDiscoveryTask(bool scanInSight = false);
    QCoro::Task<> scanTask(bool silent);
    QCoro::Task<> loadSummaryTask();
    QCoro::Task<> loadSnapshotTask(QString symbol);
    QCoro::Task<> loadSeriesTask(QString symbol);

Q_SIGNALS:
    // Apart from stateChanged, so that lists drawn from them are not made
    // anew on every change of the scan.
    void discoveryChanged();
    void summaryChanged();
    // Only a switch between live and settled: the live refresh follows it
    // and starts a scan, which must not make it read the flag again.
    void liveChanged();

protected:
    // Pull-to-refresh: the discovery again, then a scan when one was applied.
    QCoro::Task<> load() override;

private:
    const BollingerDiscovery &discoveryOrFallback() const;
    void setQuery(BollingerScanQuery query);
    void setDiscovery(BollingerDiscovery discovery);
    void setSummary(std::optional<BollingerLiveSummary> summary);
    void clearCaches();
    QVariant qmlSector() const;
    QVariant qmlCrossingKey() const;
    QVariant qmlMinHoldDays() const;
    QVariant qmlDiscovery() const { return m_discoveryVariant; }
    QVariant qmlSummary() const { return m_summaryVariant; }
    QVariant qmlFetchedAt() const;
    QVariant qmlResponseDate() const;
    QVariant qmlTotal() const;

    BollingerScannerRepository &m_repository;
    Clock &m_clock;
    BollingerScanQuery m_query;
    std::optional<BollingerDiscovery> m_discovery;
    std::optional<BollingerLiveSummary> m_summary;
    QVariant m_discoveryVariant = QVariant::fromValue(nullptr);
    QVariant m_summaryVariant = QVariant::fromValue(nullptr);
    std::optional<BollingerScanResponse> m_response;
    QHash<QString, BollingerSymbolSnapshot> m_snapshots;
    QHash<QString, BollingerSeriesResponse> m_series;
    QString m_snapshotLoading;
    QString m_seriesLoading;
    bool m_hasApplied = false;
    bool m_loadingDiscovery = true;
    bool m_scanning = false;
    QString m_discoveryError;
    QString m_scanError;
    QString m_snapshotError;
    QString m_seriesError;
    std::optional<QDateTime> m_lastScanDay;
    GadgetList<BollingerStockResult> m_rows {&BollingerStockResult::symbol};
    std::optional<BollingerScanQuery> m_rowsFor; // the query the rows answer
    LatestCall m_discoveryCall;
    LatestCall m_scanCall;
    LatestCall m_summaryCall;
    // One per symbol: readings of different stocks may overlap.
    QHash<QString, LatestCall> m_snapshotCalls;
    QHash<QString, LatestCall> m_seriesCalls;
};

// The local order of a reply's rows for the scanned signal.
void sortBollingerResults(QList<BollingerStockResult> &rows, const QString &signalKey);

inline const auto bollingerScannerProvider = construct<BollingerScannerNotifier>(
    "bollingerScannerProvider", ProviderLifetime::KeepAlive, bollingerScannerRepositoryProvider, clockProvider);

// QML: BollingerScannerWatch { id: boll } gives boll.value, the notifier.
class BollingerScannerWatch : public ProviderWatchOf<BollingerScannerNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::BollingerScannerNotifier *value READ value NOTIFY valueChanged)
public:
    explicit BollingerScannerWatch(QObject *parent = nullptr) : ProviderWatchOf(bollingerScannerProvider, parent) { }
};

} // namespace tessaron
