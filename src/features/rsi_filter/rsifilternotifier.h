#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "features/chart/indicatorchartrepositories.h"
#include "features/chart/rsiscan.h"
#include "features/scanner_kit/scannotifier.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QVariant>
#include <QVariantList>

#include <chrono>
#include <memory>
#include <optional>

namespace tessaron {

class Clock;
class ClockTimer;

// Everything the RSI filter shows; replaced field by field by the notifier.
struct RsiFilterState : ScanFlags {
    std::optional<RsiDiscovery> discovery;
    RsiScanQuery query;
    std::optional<RsiScanResponse> response;
    std::optional<RsiLiveSummary> summary;
    QHash<QString, RsiSeriesResponse> seriesBySymbol;
    std::optional<QString> seriesLoadingSymbol;
    std::optional<QString> seriesError;
    std::optional<QDateTime> lastUpdated;
};

// The RSI filter's one state holder for the life of the application: loads
// the discovery, fits the query to it and scans; zone, sector, crossing and
// sort changes re-scan once a burst of them has settled, the advanced
// setters only stage their change. A reply to a query that is no longer the
// current one is dropped.
class RsiFilterNotifier : public ScanNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from RsiFilterWatch")
    Q_PROPERTY(bool hasDiscovery READ hasDiscovery NOTIFY stateChanged)
    Q_PROPERTY(bool hasResponse READ hasResponse NOTIFY stateChanged)
    Q_PROPERTY(bool hasSummary READ hasSummary NOTIFY stateChanged)
    Q_PROPERTY(QString seriesError READ seriesError NOTIFY stateChanged)
    Q_PROPERTY(QString seriesLoadingSymbol READ seriesLoadingSymbol NOTIFY stateChanged)
    // The query.
    Q_PROPERTY(int period READ period NOTIFY stateChanged)
    Q_PROPERTY(QString timeframe READ timeframe NOTIFY stateChanged)
    Q_PROPERTY(QVariant zoneKey READ zoneKey NOTIFY stateChanged)
    Q_PROPERTY(bool useCustomRange READ useCustomRange NOTIFY stateChanged)
    Q_PROPERTY(double min READ rangeMin NOTIFY stateChanged)
    Q_PROPERTY(double max READ rangeMax NOTIFY stateChanged)
    Q_PROPERTY(QVariant divergenceKey READ divergenceKey NOTIFY stateChanged)
    Q_PROPERTY(QVariant sectorSlug READ sectorSlug NOTIFY stateChanged)
    // Its own signal: the live refresh's binding must not hear every scan.
    Q_PROPERTY(bool isLive READ isLive NOTIFY liveChanged)
    Q_PROPERTY(QVariant crossingKey READ crossingKey NOTIFY stateChanged)
    Q_PROPERTY(QString sort READ sortName NOTIFY stateChanged)
    Q_PROPERTY(QVariant minVolume READ minVolume NOTIFY stateChanged)
    Q_PROPERTY(bool includeStale READ includeStale NOTIFY stateChanged)
    Q_PROPERTY(int advancedCount READ advancedCount NOTIFY stateChanged)
    // The discovery's options, as lists of maps (counts null without a live summary).
    Q_PROPERTY(QVariantList periods READ periods NOTIFY stateChanged)
    Q_PROPERTY(QStringList timeframes READ timeframes NOTIFY stateChanged)
    Q_PROPERTY(QVariantList zones READ zones NOTIFY stateChanged)
    Q_PROPERTY(QVariantList divergences READ divergences NOTIFY stateChanged)
    Q_PROPERTY(QVariantList sectors READ sectors NOTIFY stateChanged)
    Q_PROPERTY(QVariantList crossings READ crossings NOTIFY stateChanged)
    Q_PROPERTY(QVariantList sorts READ sorts CONSTANT)
    // The reply.
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
    Q_PROPERTY(bool responseLive READ responseLive NOTIFY stateChanged)
    Q_PROPERTY(QDateTime responseDate READ responseDate NOTIFY stateChanged)
    Q_PROPERTY(QDateTime fetchedAt READ fetchedAt NOTIFY stateChanged)
    Q_PROPERTY(QString footnote READ footnote NOTIFY stateChanged)
    // Wording of the current state.
    Q_PROPERTY(QVariantMap emptyCopy READ emptyCopy NOTIFY stateChanged)
    Q_PROPERTY(QString deskRelaxLabel READ deskRelaxLabel NOTIFY stateChanged)
    Q_PROPERTY(QString advancedLine READ advancedLine NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap gauge READ gauge NOTIFY stateChanged)
    Q_PROPERTY(QStringList columnIds READ columnIds NOTIFY stateChanged)
public:
    static constexpr std::chrono::milliseconds scanPause {320};
    static constexpr int seriesDays = 120;

    RsiFilterNotifier(RsiFilterRepository &repository, Clock &clock, QObject *parent = nullptr);
    ~RsiFilterNotifier() override;

    const RsiFilterState &state() const { return m_state; }
    GadgetList<RsiStockResult> *rows() { return &m_rows; }
    bool isEmpty() const override { return m_rows.size() == 0; }

    static QString seriesKey(const QString &symbol, int period, const QString &timeframe);

    QCoro::Task<> loadDiscovery();
    QCoro::Task<> scan(bool silent = false);
    QCoro::Task<> quietScan();
    QCoro::Task<> refreshScan();
    QCoro::Task<> loadSeriesTask(QString symbol);

    // Setters; see the class comment for which of them scan.
    Q_INVOKABLE void setZone(const QVariant &key);
    Q_INVOKABLE void setSector(const QVariant &slug);
    Q_INVOKABLE void setSort(const QString &name);
    void setSort(RsiSort sort);
    Q_INVOKABLE void setCrossing(const QVariant &key);
    Q_INVOKABLE void setPeriod(int period);
    Q_INVOKABLE void setRange(double min, double max);
    Q_INVOKABLE void setCustomRangeEnabled(bool enabled);
    Q_INVOKABLE void setDivergence(const QVariant &key);
    Q_INVOKABLE void setMinVolume(const QVariant &volume);
    Q_INVOKABLE void setIncludeStale(bool include);
    Q_INVOKABLE QCoro::QmlTask setTimeframeExplicit(const QString &timeframe);
    Q_INVOKABLE QCoro::QmlTask setLive();
    Q_INVOKABLE void relaxNarrowestFilter();
    Q_INVOKABLE void resetFilters();
    // The desktop "From" and "To" fields: clamped, the other bound follows.
    Q_INVOKABLE void setRangeFrom(const QVariant &value);
    Q_INVOKABLE void setRangeTo(const QVariant &value);

    Q_INVOKABLE QCoro::QmlTask scanVisibly();
    // The live refresh's re-scan: no spinner, no error, the rows stay.
    Q_INVOKABLE QCoro::QmlTask scanQuietly();
    Q_INVOKABLE QCoro::QmlTask refreshScanTask();
    Q_INVOKABLE QCoro::QmlTask retryDiscovery();
    Q_INVOKABLE void loadSeries(const QString &symbol);

    // The cached history of a symbol for the query: [{ rsi, date }], or null.
    Q_INVOKABLE QVariant seriesPoints(const QString &symbol) const;
    Q_INVOKABLE bool isSeriesLoading(const QString &symbol) const;
    // The results title and the empty cases' texts.
    Q_INVOKABLE QString resultTitle(int count) const;
    QVariantMap emptyCopy() const;
    QString deskRelaxLabel() const;
    // The advanced trigger's line ("RSI 14 · daily · ...").
    QString advancedLine() const;
    // The gauge of a settled query: { value, label, tone }.
    QVariantMap gauge() const;
    // The why panel's zone of a row's RSI: { title, key }.
    Q_INVOKABLE QVariantMap whyZone(double rsi) const;
    // The label and signal of a divergence key, or its key in words.
    Q_INVOKABLE QVariantMap divergenceInfo(const QVariant &key) const;
    // The desktop table's columns that the reply's rows call for, in order
    // ("stock", "sector", "ltp", "change", "rsi", "rsiChange", "zone",
    // "divergence", "volume", "turnover"); the frame fits them to the width.
    QStringList columnIds() const;

Q_SIGNALS:
    void liveChanged();

protected:
    QCoro::Task<> load() override { return refreshScan(); }
    ScanFlags &scanFlags() override { return m_state; }

private:
    bool hasDiscovery() const override { return m_state.discovery.has_value(); }
    bool hasResponse() const override { return m_state.response.has_value(); }
    bool hasSummary() const { return m_state.summary.has_value(); }
    QString seriesError() const { return m_state.seriesError.value_or(QString()); }
    QString seriesLoadingSymbol() const { return m_state.seriesLoadingSymbol.value_or(QString()); }
    int period() const { return m_state.query.period; }
    QString timeframe() const { return m_state.query.timeframe; }
    QVariant zoneKey() const;
    bool useCustomRange() const { return m_state.query.useCustomRange; }
    double rangeMin() const { return m_state.query.min; }
    double rangeMax() const { return m_state.query.max; }
    QVariant divergenceKey() const;
    QVariant sectorSlug() const;
    bool isLive() const { return m_state.query.isLive; }
    QVariant crossingKey() const;
    QString sortName() const { return rsiSortName(m_state.query.sort); }
    QVariant minVolume() const;
    bool includeStale() const { return m_state.query.includeStale; }
    int advancedCount() const { return m_state.query.advancedCount(); }
    QVariantList periods() const;
    QStringList timeframes() const;
    QVariantList zones() const;
    QVariantList divergences() const;
    QVariantList sectors() const;
    QVariantList crossings() const;
    QVariantList sorts() const;
    int count() const;
    bool responseLive() const { return m_state.response && m_state.response->live; }
    QDateTime responseDate() const;
    QDateTime fetchedAt() const;
    QString footnote() const;

    bool liveCounts() const { return m_state.query.isLive && m_state.summary.has_value(); }
    RsiScanQuery withRsiFilter(RsiScanQuery query) const;
    QString fallbackZoneKey() const;
    void liveScanIfApplied();
    QCoro::Task<> loadSummary();
    QCoro::Task<> setLiveTask();
    QCoro::Task<> setTimeframeTask(QString timeframe);
    void setResponse(std::optional<RsiScanResponse> response);
    void publish();

    RsiFilterRepository &m_repository;
    Clock &m_clock;
    RsiFilterState m_state;
    GadgetList<RsiStockResult> m_rows {&RsiStockResult::symbol};
    std::optional<RsiScanQuery> m_rowsFor; // the query the rows answer
    LatestCall m_summaryCall;
    QHash<QString, LatestCall> m_seriesCalls; // one per series key: histories load side by side
    QSet<QString> m_seriesInFlight;
    std::unique_ptr<ClockTimer> m_start;
    bool m_publishedLive = true;
};

inline const auto rsiFilterProvider = construct<RsiFilterNotifier>(
    "rsiFilterProvider", ProviderLifetime::KeepAlive, rsiFilterRepositoryProvider, clockProvider);

// QML: RsiFilterWatch { id: rsi } gives rsi.value, the notifier.
class RsiFilterWatch : public ProviderWatchOf<RsiFilterNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::RsiFilterNotifier *value READ value NOTIFY valueChanged)
public:
    explicit RsiFilterWatch(QObject *parent = nullptr) : ProviderWatchOf(rsiFilterProvider, parent) { }
};

} // namespace tessaron
