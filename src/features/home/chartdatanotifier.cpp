/*
 * Keeps the series of the selected index and timeframe in step with the market's state. Three
 * inputs drive it: summaries decide between live fetching and the cached copy, index lists trigger
 * the throttled live refresh, and a user's selection starts its own load. The loads go through
 * fetchFresh or serveCacheOrFetch and end in show or in an error state. Since the selection can
 * change while a fetch is waiting, each fetch remembers what it asked for, and m_seriesKey and
 * m_seriesTimeframe record what the held series belongs to.
 */
#include "features/home/chartdatanotifier.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/detached.h"
#include "features/home/chartutils.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/marketsummarystream.h"

#include <QPointer>

namespace tessaron {

namespace {

// Shortest gap between two live fetches, counted from start to start. After a start at 0 ms an
// index update at 2500 ms is skipped and one at 3000 ms fetches.
constexpr qint64 LiveRefreshMs = 3000;

QCoro::Task<> nothing()
{
    co_return;
}
constexpr qint64 StaleOpenSummarySeconds = 120;

} // namespace

ChartDataNotifier::ChartDataNotifier(std::shared_ptr<ChartDataService> service,
    std::shared_ptr<MarketSummaryStream> summary, std::shared_ptr<MarketIndexListStream> indices,
    std::shared_ptr<Clock> clock, std::function<void()> reconcile, QObject *parent)
    : StateNotifier(parent),
      m_service(std::move(service)),
      m_summary(std::move(summary)),
      m_indices(std::move(indices)),
      m_clock(std::move(clock)),
      m_reconcile(std::move(reconcile))
{
    // The copy is taken whatever its freshness key, so there is something to show until a summary
    // decides whether to fetch.
    if (std::optional<ChartDataResponse> copy = m_service->readCache(m_indexKey, chartTimeframeCode(m_timeframe)))
        m_series = std::move(*copy);
    else
        setLoading(true);
    if (m_summary) {
        connect(m_summary.get(), &MarketSummaryStream::summaryChanged, this, &ChartDataNotifier::onSummary);
        // A stream that ends without a summary never says whether the market
        // is open: fetch once rather than load for good.
        connect(m_summary.get(), &MarketSummaryStream::ended, this, [this] {
            // A cached series, or a load that has already finished, needs no such rescue.
            if (!m_lastSummary && isEmpty() && loading())
                startDetached(fetchFresh(std::nullopt));
        });
    }
    if (m_indices)
        connect(m_indices.get(), &MarketIndexListStream::published, this, &ChartDataNotifier::onIndices);
    // A summary already known counts as the first change: waiting for another
    // one could leave the chart loading for good while the market is closed.
    if (latestSummary())
        onSummary();
}

ChartDataNotifier::~ChartDataNotifier() = default;

std::optional<MarketSummary> ChartDataNotifier::latestSummary() const
{
    return m_summary ? m_summary->latest() : std::nullopt;
}

std::optional<QString> ChartDataNotifier::latestFreshness() const
{
    const std::optional<MarketSummary> summary = latestSummary();
    return summary ? summary->freshnessKey() : std::nullopt;
}

void ChartDataNotifier::onSummary()
{
    const std::optional<MarketSummary> summary = latestSummary();
    // A summary published again unchanged must not start another load.
    if (!summary || summary == m_lastSummary)
        return;
    const std::optional<MarketSummary> previous = std::exchange(m_lastSummary, summary);
    const std::optional<QString> freshness = summary->freshnessKey();
    AppLogger::i(QStringLiteral("ChartNotifier: market ") + (previous ? previous->marketStatus : QStringLiteral("null"))
        + QStringLiteral(" -> ") + summary->marketStatus + QStringLiteral(", asOf=")
        + freshness.value_or(QStringLiteral("null")));
    if (summary->isOpen()) {
        // Later summaries of an open market do not fetch; maybeLiveRefresh takes over from here.
        if (m_live)
            return;
        m_live = true;
        // Stamping the start makes index updates of the next 3 seconds wait instead of doubling
        // this fetch.
        m_lastLiveStart = m_clock->now();
        startDetached(fetchFresh(freshness));
        return;
    }
    m_live = false;
    m_lastLiveStart.reset();
    // Runs for each changed summary while closed: the same freshness key is answered from the
    // cache, a new one leads to a fetch.
    startDetached(serveCacheOrFetch(freshness));
}

void ChartDataNotifier::onIndices(const QList<MarketIndexModel> &indices)
{
    if (indices.isEmpty())
        return;
    maybeReconcileStatus();
    startDetached(maybeLiveRefresh());
}

// With no summary or a closed one, each non-empty index list has the status read again. An open
// summary is trusted until it is 120 seconds old: at 90 seconds nothing happens, at 120 the status
// is read. An open one without a time is left alone.
void ChartDataNotifier::maybeReconcileStatus()
{
    if (!m_reconcile)
        return;
    const std::optional<MarketSummary> summary = latestSummary();
    if (summary && summary->isOpen()) {
        if (!summary->updatedAt)
            return;
        if (summary->updatedAt->secsTo(m_clock->now()) < StaleOpenSummarySeconds)
            return;
    }
    m_reconcile();
}

QCoro::Task<> ChartDataNotifier::maybeLiveRefresh()
{
    const std::optional<MarketSummary> summary = latestSummary();
    // The running flag keeps live fetches from overlapping when one takes longer than the 3 second
    // gap.
    if (!summary || !summary->isOpen() || !m_live || m_liveFetchRunning)
        co_return;
    const QDateTime now = m_clock->now();
    if (m_lastLiveStart && m_lastLiveStart->msecsTo(now) < LiveRefreshMs)
        co_return;
    m_lastLiveStart = now;
    m_liveFetchRunning = true;
    // The notifier can be destroyed during the wait, so the flag may be written only after this
    // pointer is checked. fetchFresh turns a failed fetch into state instead of throwing, so the
    // flag is cleared after a failure too.
    QPointer<ChartDataNotifier> self(this);
    co_await fetchFresh(summary->freshnessKey());
    if (self)
        m_liveFetchRunning = false;
}

// Callers make sure the series answers the current selection, because it is labelled with that
// selection here.
void ChartDataNotifier::show(ChartDataResponse series)
{
    m_series = std::move(series);
    m_seriesKey = m_indexKey;
    m_seriesTimeframe = m_timeframe;
    finishWith({});
}

QCoro::Task<> ChartDataNotifier::fetchFresh(std::optional<QString> freshness)
{
    QPointer<ChartDataNotifier> self(this);
    // The selection as asked. If the user goes from 1D to 1W during the wait, the 1D answer no
    // longer matches and is dropped, and so is a 1D error.
    const QString key = m_indexKey;
    const ChartTimeframe timeframe = m_timeframe;
    // A local owner keeps the service alive until the call ends, even if the notifier goes first.
    const std::shared_ptr<ChartDataService> service = m_service;
    std::optional<ChartDataResponse> answer;
    std::exception_ptr failure;
    try {
        QCoro::Task<ChartDataResponse> call
            = service->fetchChartData(key, chartTimeframeCode(timeframe), freshness.value_or(QString()));
        answer = co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    // Must come before any member is read.
    if (!self)
        co_return;
    // The selection moved on: its own load owns the state.
    if (key != m_indexKey || timeframe != m_timeframe)
        co_return;
    if (answer) {
        show(std::move(*answer));
        co_return;
    }
    const QString message = safeErrorMessage(failure);
    AppLogger::e(QStringLiteral("ChartNotifier: fetch error"), message);
    // A series of another selection is never shown under this one's label.
    if (m_seriesKey != key || m_seriesTimeframe != timeframe) {
        // Reached when the first load after a switch fails: the old points go, and the empty
        // series is recorded as the new selection's.
        m_series = {};
        m_seriesKey = key;
        m_seriesTimeframe = timeframe;
    }
    finishWith(message);
}

QCoro::Task<> ChartDataNotifier::serveCacheOrFetch(std::optional<QString> freshness)
{
    const QString code = chartTimeframeCode(m_timeframe);
    // The key can match while the stored series cannot be read; that case falls through to the
    // fetch. Without a freshness key the copy is not used here.
    if (m_service->isCacheFreshFor(m_indexKey, code, freshness)) {
        if (std::optional<ChartDataResponse> copy = m_service->readCache(m_indexKey, code)) {
            show(std::move(*copy));
            co_return;
        }
    }
    co_await fetchFresh(freshness);
}

void ChartDataNotifier::showLoadingCopy()
{
    // The old series stays in place while the new selection loads.
    setLoading(true);
    notify();
}

QCoro::Task<> ChartDataNotifier::refreshData(bool showLoading)
{
    if (showLoading)
        showLoadingCopy();
    co_await fetchFresh(latestFreshness());
}

QCoro::Task<> ChartDataNotifier::load()
{
    co_await fetchFresh(latestFreshness());
}

QCoro::Task<> ChartDataNotifier::afterSelection()
{
    showLoadingCopy();
    // The live state is taken anew from the latest summary, since no summary change may follow the
    // selection.
    m_live = false;
    const std::optional<MarketSummary> summary = latestSummary();
    if (summary && summary->isOpen()) {
        m_live = true;
        co_await fetchFresh(summary->freshnessKey());
    } else {
        co_await serveCacheOrFetch(latestFreshness());
    }
}

QCoro::Task<> ChartDataNotifier::selectTimeframe(ChartTimeframe timeframe)
{
    if (timeframe == m_timeframe)
        co_return;
    m_timeframe = timeframe;
    co_await afterSelection();
}

QCoro::Task<> ChartDataNotifier::selectIndex(QString key)
{
    if (indexpick::normalisedKey(key) == indexpick::normalisedKey(m_indexKey))
        co_return;
    // The key is kept as given, and this spelling goes into the request and the cache keys.
    m_indexKey = key;
    co_await afterSelection();
}

QCoro::QmlTask ChartDataNotifier::chooseTimeframe(const QString &code)
{
    // Codes must match exactly, including case.
    for (const ChartTimeframe timeframe : chartTimeframes()) {
        if (chartTimeframeCode(timeframe) == code)
            return selectTimeframe(timeframe);
    }
    return nothing(); // an unknown code changes nothing
}

QCoro::QmlTask ChartDataNotifier::chooseIndex(const QString &key)
{
    // selectIndex takes its key by value, so the coroutine holds its own copy and does not depend
    // on this reference.
    return selectIndex(key);
}

QVariantList ChartDataNotifier::spotList() const
{
    QVariantList list;
    list.reserve(m_series.spots.size());
    for (const QPointF &spot : m_series.spots)
        list.append(spot);
    return list;
}

QVariantList ChartDataNotifier::timestampList() const
{
    QVariantList list;
    list.reserve(m_series.timestamps.size());
    // QML numbers are doubles, which hold whole numbers exactly up to 2^53, far above present-day
    // times in milliseconds.
    for (const qint64 time : m_series.timestamps)
        list.append(double(time));
    return list;
}

QStringList ChartDataNotifier::timeframeCodes()
{
    QStringList codes;
    for (const ChartTimeframe timeframe : chartTimeframes())
        codes.append(chartTimeframeCode(timeframe));
    return codes;
}

} // namespace tessaron

#include "moc_chartdatanotifier.cpp"
