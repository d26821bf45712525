#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "features/scanner_kit/scannotifier.h"
#include "features/volume_scanner/volumerepository.h"

#include <QDateTime>
#include <QHash>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace tessaron {

class Clock;
class ClockTimer;

// A trend row as the desktop table reads it; cells as trendRows() gives them.
struct VolumeTrendTableRow {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString companyName MEMBER companyName)
    Q_PROPERTY(QString sector MEMBER sector)
    Q_PROPERTY(int daysSeen MEMBER daysSeen)
    Q_PROPERTY(double totalRatio MEMBER totalRatio)
    Q_PROPERTY(QVariantList cells MEMBER cells)
public:
    QString symbol;
    QString companyName;
    QString sector;
    int daysSeen = 0;
    double totalRatio = 0;
    QVariantList cells;
    bool operator==(const VolumeTrendTableRow &) const = default;
};

// Everything the volume scanner shows: the live list, the settled scan and
// the trend never share a holder; `mode` picks what the spike view shows.
struct VolumeScannerState : ScanFlags {
    std::optional<VolumeDiscovery> discovery;
    VolumeScanQuery query;
    VolumeViewMode mode = VolumeViewMode::live;
    std::optional<VolumeQuickScan> activeQuickScan = VolumeQuickScan::active;
    std::optional<VolumeScanResponse> response;
    std::optional<VolumeTodayResponse> today;
    std::optional<VolumeTrendResponse> trend;
    std::optional<QString> trendQueryKey;
    QHash<QString, VolumeSymbolSnapshot> snapshotBySymbol;
    std::optional<QString> snapshotLoadingSymbol;
    QHash<QString, VolumeSeriesResponse> seriesBySymbol;
    std::optional<QString> seriesLoadingSymbol;
    bool isLoadingToday = false;
    bool hasLoadedToday = false;
    bool isLoadingTrend = false;
    std::optional<QString> todayError;
    std::optional<QString> trendError;
    std::optional<QString> snapshotError;
    std::optional<QString> seriesError;
    std::optional<QDateTime> lastScanDay;
    std::optional<QDateTime> todayFetchedAt;
};

// The volume scanner's one controller for the life of the application. Each
// kind of load goes through its own LatestCall: a load overtaken by a newer
// one of its kind is dropped, and a query change drops the trend and live
// list still being fetched for the old query.
class VolumeScannerNotifier : public ScanNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from VolumeScannerWatch")
    Q_PROPERTY(QString mode READ modeKey NOTIFY stateChanged)
    Q_PROPERTY(bool isLive READ isLive NOTIFY stateChanged)
    Q_PROPERTY(QString quickScan READ quickScanKey NOTIFY stateChanged)
    Q_PROPERTY(QString timeframe READ timeframe NOTIFY stateChanged)
    Q_PROPERTY(int period READ period NOTIFY stateChanged)
    Q_PROPERTY(double threshold READ threshold NOTIFY stateChanged)
    Q_PROPERTY(QString direction READ direction NOTIFY stateChanged)
    Q_PROPERTY(QVariant sector READ qmlSector NOTIFY stateChanged)
    Q_PROPERTY(QStringList timeframes READ timeframes NOTIFY stateChanged)
    Q_PROPERTY(QVariantList directions READ directions NOTIFY stateChanged)
    Q_PROPERTY(QVariantList periodPresets READ periodPresets NOTIFY stateChanged)
    Q_PROPERTY(QVariantList thresholdPresets READ thresholdPresets NOTIFY stateChanged)
    Q_PROPERTY(QStringList sectors READ sectors NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap bounds READ bounds NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingToday READ isLoadingToday NOTIFY stateChanged)
    Q_PROPERTY(bool hasLoadedToday READ hasLoadedToday NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingTrend READ isLoadingTrend NOTIFY stateChanged)
    Q_PROPERTY(bool viewLoading READ viewLoading NOTIFY stateChanged)
    Q_PROPERTY(bool hasView READ hasView NOTIFY stateChanged)
    Q_PROPERTY(QString viewError READ shownError NOTIFY stateChanged)
    Q_PROPERTY(QString trendError READ trendError NOTIFY stateChanged)
    Q_PROPERTY(QString snapshotError READ snapshotError NOTIFY stateChanged)
    Q_PROPERTY(QString seriesError READ seriesError NOTIFY stateChanged)
    Q_PROPERTY(QString snapshotLoadingSymbol READ snapshotLoadingSymbol NOTIFY stateChanged)
    Q_PROPERTY(QString seriesLoadingSymbol READ seriesLoadingSymbol NOTIFY stateChanged)
    Q_PROPERTY(QVariant viewDate READ viewDate NOTIFY stateChanged)
    Q_PROPERTY(QVariant fetchedAt READ fetchedAt NOTIFY stateChanged)
    Q_PROPERTY(bool hasTrend READ hasTrend NOTIFY stateChanged)
    Q_PROPERTY(QVariantList trendDays READ trendDays NOTIFY stateChanged)
    Q_PROPERTY(QVariantList trendRows READ trendRows NOTIFY stateChanged)
    // Moves on every change: bindings over snapshotFor() and seriesFor() read it.
    Q_PROPERTY(int revision READ revision NOTIFY stateChanged)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    // The trend's rows; none while the trend has no days.
    Q_PROPERTY(tessaron::GadgetListModel *trendTable READ trendTable CONSTANT)
public:
    static constexpr int seriesDays = 120;

    VolumeScannerNotifier(VolumeScannerRepository &repository, Clock &clock, QObject *parent = nullptr);
    ~VolumeScannerNotifier() override;

    const VolumeScannerState &state() const { return m_state; }
    GadgetList<VolumeStockResult> *rows() { return &m_rows; }
    GadgetList<VolumeTrendTableRow> *trendTable() { return &m_trendTable; }
    bool isEmpty() const override { return m_rows.size() == 0; }
    bool hasDiscovery() const override { return m_state.discovery.has_value(); }
    bool hasResponse() const override { return m_state.response.has_value(); }

    QCoro::Task<> loadDiscovery();
    QCoro::Task<> ensureTodayLoaded();
    QCoro::Task<> refreshToday();
    QCoro::Task<> scan();
    QCoro::Task<> ensureTrendLoaded();
    QCoro::Task<> refreshTrend();
    QCoro::Task<> loadSnapshot(QString symbol);
    QCoro::Task<> loadSeries(QString symbol);

    void setViewMode(VolumeViewMode mode);
    void applyQuickScan(VolumeQuickScan scan);
    void setSectorFilter(std::optional<QString> sector);
    Q_INVOKABLE void setDirection(const QString &direction);
    Q_INVOKABLE void setPeriod(int period);
    Q_INVOKABLE void setThreshold(double threshold);
    Q_INVOKABLE void resetFilters();
    // Clears the day's results once the Nepal date of the last settled scan has passed.
    Q_INVOKABLE void maybeRefreshForNewDay();

    // QML's forms of the commands, by key; null or "" for every sector.
    Q_INVOKABLE void setViewMode(const QString &mode);
    Q_INVOKABLE void applyQuickScan(const QString &scan);
    Q_INVOKABLE void setSector(const QVariant &sector);
    Q_INVOKABLE QCoro::QmlTask retryDiscovery();
    Q_INVOKABLE QCoro::QmlTask ensureToday();
    Q_INVOKABLE QCoro::QmlTask reloadToday();
    Q_INVOKABLE QCoro::QmlTask reloadScan();
    Q_INVOKABLE QCoro::QmlTask ensureTrend();
    Q_INVOKABLE QCoro::QmlTask reloadTrend();
    Q_INVOKABLE QCoro::QmlTask snapshot(const QString &symbol);
    Q_INVOKABLE QCoro::QmlTask series(const QString &symbol);
    // The cached reading and history of a symbol as maps, or null.
    Q_INVOKABLE QVariant snapshotFor(const QString &symbol) const;
    Q_INVOKABLE QVariant seriesFor(const QString &symbol) const;
    // The stock a trend row opens: the row of the settled answer when one is
    // held, else of the live one, with the symbol; else made from the trend row.
    VolumeStockResult trendStock(const QString &symbol) const;
    Q_INVOKABLE QVariantMap trendStockFor(const QString &symbol) const;

protected:
    // refresh(): the list the spike view shows now.
    QCoro::Task<> load() override;
    ScanFlags &scanFlags() override { return m_state; }

private:
    QString modeKey() const { return volumeViewModeKey(m_state.mode); }
    bool isLive() const { return m_state.mode == VolumeViewMode::live; }
    QString quickScanKey() const;
    QString timeframe() const { return m_state.query.timeframe; }
    int period() const { return m_state.query.period; }
    double threshold() const { return m_state.query.threshold; }
    QString direction() const { return m_state.query.direction; }
    QVariant qmlSector() const;
    const VolumeDiscovery &shownDiscovery() const;
    QStringList timeframes() const { return shownDiscovery().timeframes; }
    QVariantList directions() const;
    QVariantList periodPresets() const;
    QVariantList thresholdPresets() const;
    QStringList sectors() const { return shownDiscovery().sectors; }
    QVariantMap bounds() const;
    bool isLoadingToday() const { return m_state.isLoadingToday; }
    bool hasLoadedToday() const { return m_state.hasLoadedToday; }
    bool isLoadingTrend() const { return m_state.isLoadingTrend; }
    bool viewLoading() const { return isLive() ? m_state.isLoadingToday : m_state.isScanning; }
    bool hasView() const { return isLive() ? m_state.today.has_value() : m_state.response.has_value(); }
    // The error of the list on view.
    QString shownError() const;
    QString trendError() const { return m_state.trendError.value_or(QString()); }
    QString snapshotError() const { return m_state.snapshotError.value_or(QString()); }
    QString seriesError() const { return m_state.seriesError.value_or(QString()); }
    QString snapshotLoadingSymbol() const { return m_state.snapshotLoadingSymbol.value_or(QString()); }
    QString seriesLoadingSymbol() const { return m_state.seriesLoadingSymbol.value_or(QString()); }
    QVariant viewDate() const;
    QVariant fetchedAt() const;
    bool hasTrend() const { return m_state.trend.has_value(); }
    int revision() const { return m_revision; }
    QVariantList trendDays() const;
    QVariantList trendRows() const;

    QCoro::Task<> loadTrend(VolumeScanQuery query, QString key);
    void reloadActiveView();
    // A new query: the trend and (outside live) the live list answered the
    // old one, so their answers still on the way are dropped.
    void changeQuery(const VolumeScanQuery &query, bool keepToday);
    void publish();

    VolumeScannerRepository &m_repository;
    Clock &m_clock;
    VolumeScannerState m_state;
    GadgetList<VolumeStockResult> m_rows {&VolumeStockResult::symbol};
    // The queries the held answers and the shown rows answer.
    QString m_todayFor;
    QString m_responseFor;
    std::optional<QString> m_rowsFor;
    GadgetList<VolumeTrendTableRow> m_trendTable {&VolumeTrendTableRow::symbol};
    LatestCall m_todayCall;
    LatestCall m_trendCall;
    LatestCall m_snapshotCall;
    LatestCall m_seriesCall;
    std::unique_ptr<ClockTimer> m_start;
    int m_revision = 0;
};

inline const auto volumeScannerProvider = construct<VolumeScannerNotifier>(
    "volumeScannerProvider", ProviderLifetime::KeepAlive, volumeScannerRepositoryProvider, clockProvider);

// QML: VolumeScannerWatch { id: volume } gives volume.value, the controller.
class VolumeScannerWatch : public ProviderWatchOf<VolumeScannerNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::VolumeScannerNotifier *value READ value NOTIFY valueChanged)
public:
    explicit VolumeScannerWatch(QObject *parent = nullptr) : ProviderWatchOf(volumeScannerProvider, parent) { }
};

} // namespace tessaron
