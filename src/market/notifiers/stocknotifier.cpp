#include "market/notifiers/stocknotifier.h"

#include "core/base/applogger.h"
#include "core/base/detached.h"
#include "core/base/errortext.h"
#include "market/repositories/boxcacheservice.h"
#include "market/repositories/marketsummarystream.h"
#include "market/repositories/stockliststream.h"
#include "market/repositories/stockrepository.h"

#include <utility>

namespace tessaron {

namespace {

QString orNull(const std::optional<QString> &text)
{
    return text ? *text : QStringLiteral("null");
}

} // namespace

StockNotifier::StockNotifier(
    StockRepository &repository, BoxCacheService &cache, MarketSummaryStream &summaries, QObject *parent)
    : StateNotifier(parent), m_repository(repository), m_cache(cache), m_summaries(summaries)
{
    setLoading(true);
    loadCacheForInstantDisplay();
    connect(&m_summaries, &MarketSummaryStream::summaryChanged, this, &StockNotifier::onSummaryChanged);
    // The summary already known is handled once construction is over.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_lastSummary)
                onSummaryChanged();
        },
        Qt::QueuedConnection);
}

StockNotifier::~StockNotifier()
{
    detachStream();
}

GadgetListModel *StockNotifier::stockRows()
{
    if (!std::exchange(m_rowsFollowed, true))
        m_rows.setRows(stocks());
    return &m_rows;
}

void StockNotifier::showList(QList<StockModel> stocks, Source source)
{
    if (m_rowsFollowed)
        m_rows.setRows(stocks);
    m_state = State::success(std::move(stocks));
    m_source = source;
    finishWith({});
}

void StockNotifier::showFailure(const QString &message)
{
    // A shown list stays; the failure is only the error sentence beside it.
    if (!m_state.isSuccess())
        m_state = State::error(ApiError {message, message, std::nullopt, std::nullopt});
    finishWith(message);
}

void StockNotifier::loadCacheForInstantDisplay()
{
    // A damaged cache is only logged: the list then comes as if there were none.
    try {
        if (m_cache.hasNoCache())
            return;
        std::optional<QList<StockModel>> cached = m_cache.getCachedStocks();
        if (cached && !cached->isEmpty() && !m_state.isSuccess()) {
            AppLogger::i(QStringLiteral("StockNotifier: instant display from cache (%1 stocks)").arg(cached->size()));
            showList(std::move(*cached), Source::dayCache);
        }
    } catch (...) {
        AppLogger::e(QStringLiteral("StockNotifier: cache load error"), errorText(std::current_exception()));
    }
}

void StockNotifier::onSummaryChanged()
{
    const std::optional<MarketSummary> previous = m_lastSummary;
    const std::optional<MarketSummary> &current = m_summaries.latest();
    if (!current)
        return;
    m_lastSummary = current;
    onMarketSummary(previous, *current);
}

void StockNotifier::onMarketSummary(const std::optional<MarketSummary> &previous, const MarketSummary &summary)
{
    const QString asOf = summary.asOf.value_or(QString());
    AppLogger::i(QStringLiteral("StockNotifier: market %1 -> %2, asOf=%3, streamActive=%4")
                     .arg(previous ? previous->marketStatus : QStringLiteral("null"), summary.marketStatus,
                         orNull(summary.asOf), m_streamActive ? QStringLiteral("true") : QStringLiteral("false")));
    if (summary.isOpen()) {
        if (!m_streamActive)
            attachStream();
        return;
    }
    if (m_streamActive) {
        // Only an answer of the backend is the day's list. A cached copy (or
        // no list yet) is settled as when closed: leaving the stream drops
        // the answer it may still have been waiting for.
        const bool answered = m_state.isSuccess() && m_source == Source::backend;
        if (answered)
            cacheCurrentStocks(asOf);
        detachStream();
        if (!answered)
            startDetached(serveCacheOrFetch(asOf));
        return;
    }
    startDetached(serveCacheOrFetch(asOf));
}

void StockNotifier::attachStream()
{
    detachStream();
    m_streamActive = true;
    AppLogger::i(QStringLiteral("StockNotifier: attaching live stocks stream (SSE)"));
    StockListStream *stream = m_repository.getAllStocksStream();
    m_stream = stream;
    m_streamConnections << connect(stream, &StockListStream::published, this,
        [this, stream](const QList<StockModel> &stocks) { onLiveList(stocks, stream->isLatestCached()); })
                        << connect(stream, &StockListStream::failed, this, &StockNotifier::onStreamError);
    // What the stream already had comes first; listen() may publish more.
    if (stream->latest())
        onLiveList(*stream->latest(), stream->isLatestCached());
    stream->listen();
}

void StockNotifier::detachStream()
{
    if (!m_streamActive && m_streamConnections.isEmpty())
        return;
    AppLogger::i(QStringLiteral("StockNotifier: detaching live stocks stream (SSE)"));
    for (const QMetaObject::Connection &connection : std::as_const(m_streamConnections))
        disconnect(connection);
    m_streamConnections.clear();
    m_stream.clear();
    m_streamActive = false;
}

void StockNotifier::onLiveList(const QList<StockModel> &stocks, bool cached)
{
    AppLogger::i(QStringLiteral("StockNotifier: received %1 stocks from SSE").arg(stocks.size()));
    if (cached) {
        // A cached copy is older than any answer, shown or still on its way.
        if (m_state.isSuccess() && m_source == Source::backend) {
            AppLogger::i(QStringLiteral("StockNotifier: cached stocks skipped, a newer list is shown"));
            return;
        }
        showList(stocks, Source::streamCache);
        return;
    }
    // A fetch still running answers with an older list than this one.
    m_fetch.cancel();
    showList(stocks, Source::backend);
}

void StockNotifier::onStreamError(const QString &message)
{
    AppLogger::e(QStringLiteral("StockNotifier: stream error"), message);
    showFailure(message);
}

QCoro::Task<> StockNotifier::serveCacheOrFetch(QString asOf)
{
    // The stream's cached snapshot is of no known day, whatever the disk list's day.
    if (m_cache.isCacheFreshFor(asOf) && m_state.isSuccess() && m_source != Source::streamCache) {
        AppLogger::i(QStringLiteral("StockNotifier: cache is fresh for asOf=") + asOf);
        co_return;
    }
    AppLogger::i(QStringLiteral("StockNotifier: cache stale or missing, fetching with .get()"));
    QCoro::Task<> fetching = fetchList(std::move(asOf), QStringLiteral("StockNotifier: fetch error"));
    co_await std::move(fetching);
}

QCoro::Task<> StockNotifier::fetchList(QString asOf, QString failureLog)
{
    // Tasks are named before they are awaited: GCC 12 may destroy temporaries of a co_await twice.
    QCoro::Task<QList<StockModel>> request = m_repository.fetchAllStocks();
    QCoro::Task<std::optional<CallResult<QList<StockModel>>>> guarded = m_fetch.run(this, std::move(request));
    std::optional<CallResult<QList<StockModel>>> fetched = co_await std::move(guarded);
    if (!fetched)
        co_return;
    if (!fetched->ok()) {
        // The failure's own text, as the stock record's notifier shows it.
        const QString message = errorText(fetched->failure());
        AppLogger::e(failureLog, message);
        showFailure(message);
        co_return;
    }
    showList(fetched->value(), Source::backend);
    if (asOf.isEmpty())
        co_return;
    QCoro::Task<> caching = m_cache.cacheStocks(std::move(fetched->value()), asOf);
    co_await std::move(caching);
}

void StockNotifier::cacheCurrentStocks(const QString &asOf)
{
    const std::optional<QList<StockModel>> current = m_state.data();
    if (!current || current->isEmpty() || asOf.isEmpty())
        return;
    AppLogger::i(QStringLiteral("StockNotifier: caching %1 stocks with asOf=%2").arg(current->size()).arg(asOf));
    startDetached(m_cache.cacheStocks(*current, asOf));
}

QCoro::Task<> StockNotifier::load()
{
    const std::optional<MarketSummary> summary = m_summaries.latest();
    if (summary && summary->isOpen()) {
        detachStream();
        attachStream();
        // Loading only while there is still no list at all.
        setLoading(m_state.isLoading());
        co_return;
    }
    QString asOf = summary ? summary->asOf.value_or(QString()) : QString();
    QCoro::Task<> fetching = fetchList(std::move(asOf), QStringLiteral("StockNotifier: refresh error"));
    co_await std::move(fetching);
}

} // namespace tessaron

#include "moc_stocknotifier.cpp"
