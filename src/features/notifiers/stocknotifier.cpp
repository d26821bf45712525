/*
 * Keeps the stock list current by following the market status. While the market is open it shows
 * the lists a live stream publishes; when it closes it caches the last list under the summary's
 * asOf and detaches, and with no stream active it relies on a fresh cache or fetches once.
 * Summaries drive this through onSummaryChanged and onMarketSummary, and refresh forces a reload
 * by the same split. New lists arrive through showList and failures through showFailure, so a list
 * once shown is not replaced by an error.
 */
#include "features/notifiers/stocknotifier.h"

#include "core/base/applogger.h"
#include "core/base/detached.h"
#include "core/base/errortext.h"
#include "core/errors/appexception.h"
#include "core/storage/boxcacheservice.h"
#include "features/repositories/marketsummarystream.h"
#include "features/repositories/stockliststream.h"
#include "features/repositories/stockrepository.h"

namespace tessaron {

namespace {

QString orNull(const std::optional<QString> &text)
{
    return text ? *text : QStringLiteral("null");
}

} // namespace

StockNotifier::StockNotifier(RepositoryAccess repository, std::shared_ptr<BoxCacheService> cache,
    std::shared_ptr<MarketSummaryStream> summaries, QObject *parent)
    : QObject(parent), m_repository(std::move(repository)), m_cache(std::move(cache)), m_summaries(std::move(summaries))
{
    // The cached list is in place before anyone can connect to this object, which is why
    // loadCacheForInstantDisplay sets the state without a signal.
    loadCacheForInstantDisplay();
    connect(m_summaries.get(), &MarketSummaryStream::summaryChanged, this, &StockNotifier::onSummaryChanged);
    // The summary already known is handled once construction is over.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // If summaryChanged fired before this turn, the summary has been handled already, and
            // a second pass could start a second fetch.
            if (!m_lastSummary)
                onSummaryChanged();
        },
        Qt::QueuedConnection);
}

StockNotifier::~StockNotifier()
{
    detachStream();
}

StockListStatus StockNotifier::status() const
{
    StockListStatus status;
    status.isLoading = m_state.isLoading();
    status.hasData = m_state.isSuccess();
    status.count = m_state.isSuccess() ? int(m_state.data()->size()) : 0;
    m_state.whenOrNull<void>({.error = [&](const ApiError &error) { status.errorMessage = error.message; }});
    status.failureMessage = m_failureMessage;
    return status;
}

// A new list also ends the message of an earlier failed load.
void StockNotifier::showList(QList<StockModel> stocks)
{
    m_failureMessage.clear();
    m_state = State::success(std::move(stocks));
    Q_EMIT stateChanged();
}

// With a list on screen only the side message changes; without one the failure becomes the state
// itself.
void StockNotifier::showFailure(const QString &message)
{
    if (m_state.isSuccess()) {
        m_failureMessage = message;
    } else {
        m_state = State::error(ApiError {message, message, std::nullopt, std::nullopt});
    }
    Q_EMIT stateChanged();
}

void StockNotifier::loadCacheForInstantDisplay()
{
    // The cache only speeds up the first display, so an error in reading it is logged and the
    // notifier goes on without a list.
    try {
        if (m_cache->hasNoCache())
            return;
        std::optional<QList<StockModel>> cached = m_cache->getCachedStocks();
        if (cached && !cached->isEmpty() && !m_state.isSuccess()) {
            AppLogger::i(QStringLiteral("StockNotifier: instant display from cache (%1 stocks)").arg(cached->size()));
            m_state = State::success(std::move(*cached));
        }
    } catch (...) {
        AppLogger::e(QStringLiteral("StockNotifier: cache load error"), errorText(std::current_exception()));
    }
}

void StockNotifier::onSummaryChanged()
{
    // Copied before m_lastSummary is overwritten below, so that the log can show the change from
    // old to new status.
    const std::optional<MarketSummary> previous = m_lastSummary;
    const std::optional<MarketSummary> &current = m_summaries->latest();
    if (!current)
        return;
    m_lastSummary = current;
    onMarketSummary(previous, *current);
}

// For the statuses closed, open, open, closed the steps are: serve the cache or fetch, attach the
// stream, do nothing, then cache the list and detach. Further closed summaries come back to
// serveCacheOrFetch, which returns early while the cache is fresh.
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
        cacheCurrentStocks(asOf);
        detachStream();
        return;
    }
    startDetached(serveCacheOrFetch(asOf));
}

void StockNotifier::attachStream()
{
    // Dropping old connections first keeps one published list from reaching onLiveList twice.
    detachStream();
    m_streamActive = true;
    AppLogger::i(QStringLiteral("StockNotifier: attaching live stocks stream (SSE)"));
    const std::shared_ptr<StockRepository> repository = m_repository();
    StockListStream *stream = repository->getAllStocksStream();
    m_stream = stream;
    // Both signals are connected before listen(), so a list or failure it reports at once is not
    // missed.
    m_streamConnections << connect(stream, &StockListStream::published, this, &StockNotifier::onLiveList)
                        << connect(stream, &StockListStream::failed, this, &StockNotifier::onStreamError);
    // What the stream already had comes first; listen() may publish more.
    if (stream->latest())
        onLiveList(*stream->latest());
    stream->listen();
}

// Does nothing when no stream is attached, so attachStream, refresh and the destructor can call it
// in any state. Only this object's own connections are cut, and the list stays on screen.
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

void StockNotifier::onLiveList(const QList<StockModel> &stocks)
{
    AppLogger::i(QStringLiteral("StockNotifier: received %1 stocks from SSE").arg(stocks.size()));
    showList(stocks);
}

void StockNotifier::onStreamError(const QString &message)
{
    AppLogger::e(QStringLiteral("StockNotifier: stream error"), message);
    showFailure(message);
}

// asOf is taken by value because the coroutine can outlive the caller's string.
QCoro::Task<> StockNotifier::serveCacheOrFetch(QString asOf)
{
    const std::shared_ptr<BoxCacheService> cache = m_cache;
    // Both conditions are needed: a fresh cache is no help if no list is shown, and a shown list
    // may belong to an earlier asOf.
    if (cache->isCacheFreshFor(asOf) && m_state.isSuccess()) {
        AppLogger::i(QStringLiteral("StockNotifier: cache is fresh for asOf=") + asOf);
        co_return;
    }
    AppLogger::i(QStringLiteral("StockNotifier: cache stale or missing, fetching with .get()"));
    // The notifier may be gone when the reply comes, so self guards each use of it; the local
    // cache and repository pointers stay valid regardless.
    const QPointer<StockNotifier> self(this);
    const std::shared_ptr<StockRepository> repository = m_repository();
    std::optional<QList<StockModel>> fetched;
    std::exception_ptr failure;
    try {
        QCoro::Task<QList<StockModel>> fetching = repository->fetchAllStocks();
        fetched = co_await std::move(fetching);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The shown list and the day's cache stay: a failed fetch is not the day's list.
        AppLogger::e(QStringLiteral("StockNotifier: fetch error"), errorText(failure));
        if (self)
            showFailure(safeErrorMessage(failure));
        co_return;
    }
    if (!self)
        co_return;
    // showList gets a copy, because the list is moved into the cache below.
    showList(*fetched);
    // Without an asOf there is nothing to match the list against later, so it is shown but not
    // stored.
    if (!asOf.isEmpty()) {
        QCoro::Task<> caching = cache->cacheStocks(std::move(*fetched), asOf);
        co_await std::move(caching);
    }
}

// Stores the last live list as the closing one, which lets later closed summaries with the same
// asOf do without a fetch. An empty list or a missing asOf is not stored.
void StockNotifier::cacheCurrentStocks(const QString &asOf)
{
    const std::optional<QList<StockModel>> current = m_state.data();
    if (!current || current->isEmpty() || asOf.isEmpty())
        return;
    AppLogger::i(QStringLiteral("StockNotifier: caching %1 stocks with asOf=%2").arg(current->size()).arg(asOf));
    startDetached(m_cache->cacheStocks(*current, asOf));
}

// While the market is open, reattaching shows the stream's latest list and listens again.
// Otherwise the list is fetched without asking whether the cache is fresh, which also covers the
// time before the first summary.
QCoro::Task<> StockNotifier::refresh()
{
    // A copy, so the fetched list is cached under the asOf known when the fetch began, even if a
    // newer summary arrives meanwhile.
    const std::optional<MarketSummary> summary = m_summaries->latest();
    if (summary && summary->isOpen()) {
        detachStream();
        attachStream();
        co_return;
    }
    const QPointer<StockNotifier> self(this);
    const std::shared_ptr<BoxCacheService> cache = m_cache;
    const std::shared_ptr<StockRepository> repository = m_repository();
    std::optional<QList<StockModel>> fetched;
    std::exception_ptr failure;
    try {
        QCoro::Task<QList<StockModel>> fetching = repository->fetchAllStocks();
        fetched = co_await std::move(fetching);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        AppLogger::e(QStringLiteral("StockNotifier: refresh error"), errorText(failure));
        if (self)
            showFailure(safeErrorMessage(failure));
        co_return;
    }
    if (!self)
        co_return;
    showList(*fetched);
    const QString asOf = summary ? summary->asOf.value_or(QString()) : QString();
    if (!asOf.isEmpty()) {
        QCoro::Task<> caching = cache->cacheStocks(std::move(*fetched), asOf);
        co_await std::move(caching);
    }
}

void StockNotifier::reload()
{
    startDetached(refresh());
}

} // namespace tessaron
