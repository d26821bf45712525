#pragma once

#include "core/di/providerwatch.h"
#include "core/state/statenotifier.h"
#include "features/home/chartdataservice.h"
#include "market/models/marketindexmodel.h"
#include "market/models/marketsummary.h"

#include <QDateTime>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

namespace tessaron {

class Clock;
class MarketIndexListStream;
class MarketSummaryStream;

// The home index chart: the selected index and range and the series shown for
// them. While the market is closed a copy fetched under the summary's
// freshness key is served without a fetch; when it opens the series is
// fetched, and while it stays open it is fetched again as the index list
// updates, at most every 3 seconds. An answer for a selection that is no
// longer current is dropped. A failed load keeps the series of the current
// selection, or shows the error with nothing else; loading always ends.
class ChartDataNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from ChartDataWatch")
    Q_PROPERTY(QVariantList spots READ spotList NOTIFY stateChanged)
    Q_PROPERTY(QVariantList timestamps READ timestampList NOTIFY stateChanged)
    Q_PROPERTY(QString selectedIndexKey READ selectedIndexKey NOTIFY stateChanged)
    Q_PROPERTY(QString selectedTimeframe READ selectedTimeframeCode NOTIFY stateChanged)
    Q_PROPERTY(QStringList timeframes READ timeframeCodes CONSTANT)
public:
    // `reconcile` has the market status read again (empty: the legacy
    // backend, which never does).
    ChartDataNotifier(std::shared_ptr<ChartDataService> service, std::shared_ptr<MarketSummaryStream> summary,
        std::shared_ptr<MarketIndexListStream> indices, std::shared_ptr<Clock> clock, std::function<void()> reconcile,
        QObject *parent = nullptr);
    ~ChartDataNotifier() override;

    const ChartDataResponse &series() const { return m_series; }
    const QString &selectedIndexKey() const { return m_indexKey; }
    ChartTimeframe selectedTimeframe() const { return m_timeframe; }
    QString selectedTimeframeCode() const { return chartTimeframeCode(m_timeframe); }
    bool isLive() const { return m_live; }
    bool isEmpty() const override { return m_series.isEmpty(); }

    // Fetches the current selection anew; with `showLoading` false the
    // series changes only when the answer comes.
    QCoro::Task<> refreshData(bool showLoading = true);
    QCoro::Task<> selectTimeframe(ChartTimeframe timeframe);
    // Keys equal once upper-cased without blanks name the same index.
    QCoro::Task<> selectIndex(QString key);

    Q_INVOKABLE QCoro::QmlTask chooseTimeframe(const QString &code);
    Q_INVOKABLE QCoro::QmlTask chooseIndex(const QString &key);

    QVariantList spotList() const;
    QVariantList timestampList() const;
    static QStringList timeframeCodes();

protected:
    QCoro::Task<> load() override;

private:
    void onSummary();
    void onIndices(const QList<MarketIndexModel> &indices);
    void maybeReconcileStatus();
    QCoro::Task<> maybeLiveRefresh();
    QCoro::Task<> fetchFresh(std::optional<QString> freshness);
    QCoro::Task<> serveCacheOrFetch(std::optional<QString> freshness);
    QCoro::Task<> afterSelection();
    void showLoadingCopy();
    void show(ChartDataResponse series);
    std::optional<MarketSummary> latestSummary() const;
    std::optional<QString> latestFreshness() const;

    std::shared_ptr<ChartDataService> m_service;
    std::shared_ptr<MarketSummaryStream> m_summary;
    std::shared_ptr<MarketIndexListStream> m_indices;
    std::shared_ptr<Clock> m_clock;
    std::function<void()> m_reconcile;

    QString m_indexKey = QStringLiteral("NEPSE");
    ChartTimeframe m_timeframe = ChartTimeframe::oneDay;
    ChartDataResponse m_series;
    // The selection the shown series belongs to.
    QString m_seriesKey = m_indexKey;
    ChartTimeframe m_seriesTimeframe = m_timeframe;
    bool m_live = false;
    std::optional<QDateTime> m_lastLiveStart;
    bool m_liveFetchRunning = false;
    std::optional<MarketSummary> m_lastSummary;
};

} // namespace tessaron
