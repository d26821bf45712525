#pragma once

#include "market/repositories/latestsnapshotwritequeue.h"
#include "market/repositories/snapshotlifecycleguard.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>

#include <qcorotask.h>

namespace tessaron {

class BoxStore;
class Clock;
class MarketSseHub;
class PerformanceService;
class RestClient;
class SseEventStream;

// A live event that is JSON but not shaped like its kind's payload. The hub
// logs the first one of its kind and then skips such events quietly.
class LiveEventShapeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The live list engine behind a stream of T: its first listener starts, at
// the same moment, a read of the local cache (used while at most 24 hours
// old), the REST snapshot and the live events of the market hub. Each
// publishes when it completes; lists from REST and the live stream are
// written back to the cache, the newest pending one at a time. A cached list
// that completes after a newer list was published is dropped.
//
// `Stream` is the QObject list stream the engine publishes on.
template <typename T, typename Stream> class ListHub : public Stream {
public:
    static constexpr auto CacheBox = "cache_v2_stocks";
    static constexpr qint64 MaxCacheAgeMs = 86'400'000;

    struct Names {
        QString typeName; // first word of every log line
        QString cacheKey;
        QString eventName;
    };

    // With a performance service, cache writes are timed with "item_count".
    ListHub(Names names, std::shared_ptr<RestClient> rest, std::shared_ptr<MarketSseHub> live,
        std::shared_ptr<BoxStore> boxes, Clock &clock, std::shared_ptr<PerformanceService> performance = nullptr,
        QObject *parent = nullptr);
    ~ListHub() override;

    bool isStarted() const { return m_started; }
    bool isDisposed() const { return m_disposed; }

    // Drops results in flight, leaves the live stream, waits for a cache
    // write in progress and ends the stream.
    QCoro::Task<> dispose();

protected:
    void onListen() override;

    // The REST list; throws (an AppException) when there is none to show.
    virtual QCoro::Task<QList<T>> fetchList() = 0;
    // The list of one live event; nothing when the event holds none.
    // Throws LiveEventShapeError for a payload of the wrong shape and
    // TooManyRowsError for a list past maxReplyRows().
    virtual QCoro::Task<std::optional<QList<T>>> decodeEvent(QString data) = 0;
    // The cache rows of a list (each element's own JSON form), as JSON text.
    virtual QCoro::Task<QByteArray> encodeList(QList<T> list);
    // First step of disposal, before the common ones.
    virtual void beforeDispose() { }

    const QString &typeName() const { return m_names.typeName; }
    const std::shared_ptr<RestClient> &rest() const { return m_rest; }
    const std::shared_ptr<PerformanceService> &performance() const { return m_performance; }
    // False once the hub is destroyed: re-check after every wait.
    std::shared_ptr<bool> aliveFlag() const { return m_alive; }

private:
    QCoro::Task<> emitFromCache();
    QCoro::Task<> fetchRest();
    void attachLive();
    QCoro::Task<> handleLiveEvent(QString data);
    void emitList(QList<T> list, bool persist = true);
    QCoro::Task<> persistNow(QList<T> list);
    QCoro::Task<> writeCache(QList<T> list);
    QCoro::Task<bool> openBox();
    void disposeNow();

    const Names m_names;
    std::shared_ptr<RestClient> m_rest;
    std::shared_ptr<MarketSseHub> m_live;
    std::shared_ptr<BoxStore> m_boxes;
    Clock &m_clock;
    std::shared_ptr<PerformanceService> m_performance;
    LatestSnapshotWriteQueue<QList<T>> m_persistQueue;
    SnapshotLifecycleGuard m_guard;
    std::unique_ptr<SseEventStream> m_liveEvents;
    bool m_started = false;
    bool m_disposed = false;
    bool m_shapeLogged = false;
    bool m_tooManyRowsLogged = false;
    quint64 m_published = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tessaron
