/*
 * Runs a live list from three sources that start together on the first listener: cache, REST and
 * live events. Each one ends in emitList, which publishes the list and, unless it came from the
 * cache, queues it for writing back. Coroutines here may outlive the hub, so they copy m_alive
 * before waiting and test it before touching a member again. Disposal sets m_disposed, which makes
 * late results drop out at the same checks.
 */
#include "market/repositories/listhub.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/base/errortext.h"
#include "core/errors/appexception.h"
#include "core/network/rest/restclient.h"
#include "core/network/sse/marketssehub.h"
#include "core/services/performanceservice.h"
#include "core/storage/boxstore.h"
#include "market/models/replyrows.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/stockliststream.h"
#include "market/utils/jsonreaders.h"

#include <QJsonDocument>

#include <stdexcept>
#include <utility>

namespace tessaron {

namespace {

// A cache write that answers the number of rows it was given, for its trace.
QCoro::Task<qint64> countingRows(QCoro::Task<> write, qint64 rows)
{
    co_await std::move(write);
    co_return rows;
}

} // namespace

template <typename T, typename Stream>
ListHub<T, Stream>::ListHub(Names names, std::shared_ptr<RestClient> rest, std::shared_ptr<MarketSseHub> live,
    std::shared_ptr<BoxStore> boxes, Clock &clock, std::shared_ptr<PerformanceService> performance, QObject *parent)
    : Stream(parent),
      m_names(std::move(names)),
      m_rest(std::move(rest)),
      m_live(std::move(live)),
      m_boxes(std::move(boxes)),
      m_clock(clock),
      m_performance(std::move(performance)),
      m_persistQueue([this](QList<T> list) { return persistNow(std::move(list)); })
{
}

template <typename T, typename Stream> ListHub<T, Stream>::~ListHub()
{
    *m_alive = false;
    // The flag must be false before this, so that a coroutine resumed later sees the hub as gone.
    // Called from here, beforeDispose() is the base version, so a derived class has to clean up
    // its own members in its destructor.
    disposeNow();
}

template <typename T, typename Stream> void ListHub<T, Stream>::onListen()
{
    // Later listeners start nothing new; they share the work of the first.
    if (m_started || m_disposed)
        return;
    m_started = true;
    startDetached(emitFromCache());
    startDetached(fetchRest());
    attachLive();
}

template <typename T, typename Stream> void ListHub<T, Stream>::emitList(QList<T> list, bool persist)
{
    if (m_disposed)
        return;
    // Counts every list published, so that emitFromCache can tell whether another one came out
    // while it waited.
    ++m_published;
    // Only a list read from the cache is not written back.
    this->publish(list, !persist);
    if (persist)
        m_persistQueue.add(std::move(list));
}

template <typename T, typename Stream> QCoro::Task<> ListHub<T, Stream>::emitFromCache()
{
    if (m_disposed)
        co_return;
    const std::shared_ptr<bool> alive = m_alive;
    const QString type = m_names.typeName;
    try {
        // Noted before the first wait. If it is 0 here and the REST list arrives while the box
        // opens, the counter is 1 at the later comparison and the older cached list is dropped.
        const quint64 publishedBefore = m_published;
        QCoro::Task<bool> opening = openBox();
        const bool open = co_await std::move(opening);
        if (!*alive || m_disposed || !open)
            co_return;
        const std::optional<QJsonValue> entry = m_boxes->get(QString::fromLatin1(CacheBox), m_names.cacheKey);
        if (!entry || !entry->isObject())
            co_return;
        const QJsonObject envelope = entry->toObject();
        const QJsonValue cachedAt = envelope.value(QLatin1StringView("_cachedAt"));
        if (!holdsInteger(cachedAt))
            co_return;
        // An entry written 60,000 ms ago is used, and so is one of exactly 86,400,000 ms; one
        // millisecond more and it is ignored.
        const qint64 age = m_clock.now().toMSecsSinceEpoch() - cachedAt.toInteger();
        const QJsonValue data = envelope.value(QLatin1StringView("data"));
        if (age > MaxCacheAgeMs || !data.isArray())
            co_return;
        QList<T> list;
        for (const QJsonValue &row : data.toArray()) {
            if (row.isObject())
                list.append(T::fromJson(row.toObject()));
        }
        if (m_published != publishedBefore) {
            AppLogger::i(type + QStringLiteral(": cache skipped, a newer list is shown"));
            co_return;
        }
        AppLogger::i(type + QStringLiteral(": cache emit (%1, age=%2ms)").arg(list.size()).arg(age));
        emitList(std::move(list), false);
    } catch (...) {
        AppLogger::e(type + QStringLiteral(": cache read failed"), errorText(std::current_exception()));
    }
}

template <typename T, typename Stream> QCoro::Task<> ListHub<T, Stream>::fetchRest()
{
    if (m_disposed)
        co_return;
    const std::shared_ptr<bool> alive = m_alive;
    const QString type = m_names.typeName;
    std::exception_ptr failure;
    try {
        QCoro::Task<QList<T>> fetching = fetchList();
        QList<T> list = co_await std::move(fetching);
        if (!*alive || m_disposed)
            co_return;
        AppLogger::i(type + QStringLiteral(": REST → %1").arg(list.size()));
        emitList(std::move(list));
    } catch (...) {
        failure = std::current_exception();
    }
    // A hub that is gone has no one left to tell.
    if (!failure || !*alive || m_disposed)
        co_return;
    // The log gets the full error text, listeners only what safeErrorMessage makes of it.
    AppLogger::e(type + QStringLiteral(": REST failed"), errorText(failure));
    this->fail(safeErrorMessage(failure));
}

template <typename T, typename Stream> void ListHub<T, Stream>::attachLive()
{
    if (m_disposed)
        return;
    // Dropping the old stream object also drops its connection, so an event is not handled twice.
    // disposeNow leaves the live events the same way.
    m_liveEvents.reset();
    m_live->ensureStarted();
    m_liveEvents = m_live->eventsOf(m_names.eventName);
    QObject::connect(m_liveEvents.get(), &SseEventStream::eventReceived, this,
        [this](const SseEvent &event) { startDetached(handleLiveEvent(event.data)); });
}

template <typename T, typename Stream> QCoro::Task<> ListHub<T, Stream>::handleLiveEvent(QString data)
{
    // The flag and the log prefix are copied now, because the catch blocks below may run after the
    // hub is gone and its m_names with it.
    const std::shared_ptr<bool> alive = m_alive;
    const QString prefix = m_names.typeName + QStringLiteral(": SSE ") + m_names.eventName;
    try {
        QCoro::Task<std::optional<QList<T>>> decoding = decodeEvent(std::move(data));
        QCoro::Task<std::optional<QList<T>>> guarded = m_guard.guard(std::move(decoding));
        std::optional<QList<T>> list = co_await std::move(guarded);
        // No list is a normal outcome, for example an indices event that carries only sectors.
        if (!*alive || !list)
            co_return;
        AppLogger::i(prefix + QStringLiteral(" → %1").arg(list->size()));
        emitList(std::move(*list));
    } catch (const LiveEventShapeError &error) {
        // A backend that changed its payload sends every event so: one line.
        if (*alive && !std::exchange(m_shapeLogged, true)) {
            // std::exchange sets the flag and returns its old value: false for the first such
            // event, which is logged, and true for those after it.
            AppLogger::w(prefix + QStringLiteral(" payload of an unexpected shape ignored: ")
                + QString::fromUtf8(error.what()) + QStringLiteral(" (logged once)"));
        }
    } catch (const TooManyRowsError &error) {
        // So does a backend that floods its lists.
        if (*alive && !std::exchange(m_tooManyRowsLogged, true))
            AppLogger::w(
                prefix + QStringLiteral(" payload refused: ") + error.message() + QStringLiteral(" (logged once)"));
    } catch (...) {
        AppLogger::e(prefix + QStringLiteral(" parse failed"), errorText(std::current_exception()));
    }
}

// Write errors are logged and stop here, so the queue carries on with the next list and a failed
// write does not reach its future.
template <typename T, typename Stream> QCoro::Task<> ListHub<T, Stream>::persistNow(QList<T> list)
{
    const QString type = m_names.typeName;
    const std::shared_ptr<PerformanceService> performance = m_performance;
    try {
        if (performance) {
            const QString trace = m_names.cacheKey + QStringLiteral("_cache_write");
            // The lambda is not mutable, so its list is const: writeCache gets a copy that shares
            // the rows, and size() still counts them all.
            QCoro::Task<qint64> writing = performance->measureOperation(
                trace, [this, list = std::move(list)] { return countingRows(writeCache(list), list.size()); },
                [](qint64 rows) {
                    return PerformanceService::Metrics {{QStringLiteral("item_count"), rows}};
                });
            co_await std::move(writing);
        } else {
            QCoro::Task<> writing = writeCache(std::move(list));
            co_await std::move(writing);
        }
    } catch (...) {
        AppLogger::e(type + QStringLiteral(": cache write failed"), errorText(std::current_exception()));
    }
}

template <typename T, typename Stream> QCoro::Task<> ListHub<T, Stream>::writeCache(QList<T> list)
{
    if (m_disposed)
        co_return;
    const std::shared_ptr<bool> alive = m_alive;
    // Held locally so that the store outlives the waits below even if the hub does not.
    const std::shared_ptr<BoxStore> boxes = m_boxes;
    const QString key = m_names.cacheKey;
    QCoro::Task<bool> opening = openBox();
    const bool open = co_await std::move(opening);
    // A box that cannot be opened is not an error here: the list is shown but not cached.
    if (!*alive || m_disposed || !open || !boxes->isAvailable())
        co_return;
    QCoro::Task<QByteArray> encoding = encodeList(std::move(list));
    const QByteArray rows = co_await std::move(encoding);
    if (!*alive || m_disposed)
        co_return;
    // The envelope {"_cachedAt", "data"} written as text: a list of a few
    // hundred rows is not built into a document only to be written out.
    QByteArray envelope = R"({"_cachedAt":)" + QByteArray::number(m_clock.now().toMSecsSinceEpoch());
    // The "data" key with its comma, quotes and colon takes 8 characters and the closing brace 1,
    // so 10 covers both and the appends need no new allocation.
    envelope.reserve(envelope.size() + rows.size() + 10);
    envelope.append(R"(,"data":)").append(rows).append('}');
    const QString box = QString::fromLatin1(CacheBox);
    QCoro::Task<bool> putting = boxes->putText(box, key, std::move(envelope));
    const bool kept = co_await std::move(putting);
    // Thrown so that persistNow logs the lost write like any other failure.
    if (!kept)
        throw std::runtime_error("the box store did not keep the write");
}

template <typename T, typename Stream> QCoro::Task<bool> ListHub<T, Stream>::openBox()
{
    // Both callers return early when disposed, so this is reached only by a call that skips that
    // check.
    if (m_disposed)
        throw std::logic_error(("Cannot open cache for a disposed " + m_names.typeName).toStdString());
    const std::shared_ptr<BoxStore> boxes = m_boxes;
    const QString box = QString::fromLatin1(CacheBox);
    if (boxes->isBoxOpen(box))
        co_return true;
    // Named, so that the list outlives the wait whatever the store keeps of it.
    const QStringList names {box};
    QCoro::Task<bool> opening = boxes->open(names);
    co_return co_await std::move(opening);
}

template <typename T, typename Stream> QCoro::Task<QByteArray> ListHub<T, Stream>::encodeList(QList<T> list)
{
    // Runs on the calling thread without a wait; a hub with long lists can override it.
    QJsonArray rows;
    for (const T &item : list)
        rows.append(item.toJson());
    co_return QJsonDocument(rows).toJson(QJsonDocument::Compact);
}

template <typename T, typename Stream> void ListHub<T, Stream>::disposeNow()
{
    // Lets dispose() be followed by the destructor without running these steps twice.
    if (m_disposed)
        return;
    // Runs while isDisposed() is still false. The flag is set next, ahead of the remaining steps,
    // so that work resumed from then on stops at its check.
    beforeDispose();
    m_disposed = true;
    m_guard.dispose();
    m_liveEvents.reset();
    // Drops the list still waiting. A write in progress stops at its next check, unless it has
    // already reached putText, which it then waits for.
    m_persistQueue.close();
}

template <typename T, typename Stream> QCoro::Task<> ListHub<T, Stream>::dispose()
{
    if (m_disposed)
        co_return;
    const std::shared_ptr<bool> alive = m_alive;
    disposeNow();
    // The queue is already closed; closing it again only fetches the future of the write in
    // progress, or a finished one if there is none.
    QFuture<void> writing = m_persistQueue.close();
    try {
        co_await writing;
    } catch (...) {
        // The writer logs its own failures.
    }
    // The hub may have been destroyed while the write was awaited.
    if (*alive)
        this->end();
}

// The member bodies are in this source file, so each list type needs a line here; a hub of another
// type would fail to link.
template class ListHub<StockModel, StockListStream>;
template class ListHub<MarketIndexModel, MarketIndexListStream>;

} // namespace tessaron
