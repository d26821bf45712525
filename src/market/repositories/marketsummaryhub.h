#pragma once

#include "market/models/marketsummary.h"

#include <QDateTime>
#include <QObject>
#include <QSet>

#include <chrono>
#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

class BoxStore;
class Clock;
class ClockTimer;
class MarketSseHub;
class RestClient;
class SseEventStream;

// The engine behind the market summary stream. Its first listener starts, at
// once: a read of the cached summary (used while at most 24 hours old), the
// REST snapshot, the "market-summary" and "market-status" live events, and a
// watchdog that re-reads the snapshot while the live stream is quiet. It keeps
// running while nobody listens, until disposed.
// Every summary from REST and the stream is written back to the cache, so a
// restart shows the last one seen.
class MarketSummaryHub : public QObject {
    Q_OBJECT
public:
    static constexpr auto CacheBox = "cache_v2_market";
    static constexpr auto CacheKey = "market_summary";
    static constexpr qint64 MaxCacheAgeMs = 86'400'000;
    static constexpr std::chrono::seconds WatchdogInterval {30};
    static constexpr std::chrono::seconds QuietLimit {60};
    static constexpr std::chrono::seconds MinSnapshotSpacing {10};

    MarketSummaryHub(std::shared_ptr<RestClient> rest, std::shared_ptr<MarketSseHub> live,
        std::shared_ptr<BoxStore> boxes, Clock &clock, QObject *parent = nullptr);
    ~MarketSummaryHub() override;

    const std::optional<MarketSummary> &latest() const { return m_last; }
    bool isStarted() const { return m_started; }
    bool isDisposed() const { return m_disposed; }
    bool isReconcileInFlight() const { return m_reconcileInFlight; }

    // A listener arrived; the first one starts the engine.
    void listen();
    // Foreground return: reconnects nothing itself, makes sure the live hub
    // runs and reads the snapshot now. Nothing before the engine started.
    QCoro::Task<> refreshNow();
    // Reads the snapshot unless one is in flight or one started (by a refresh
    // or a reconcile) less than 10 seconds ago.
    QCoro::Task<> reconcileStatusFromSnapshot();
    QCoro::Task<> dispose();

Q_SIGNALS:
    void summaryEmitted(const tessaron::MarketSummary &summary);
    void ended();

private:
    QCoro::Task<> emitFromCache();
    QCoro::Task<> fetchSnapshot();
    void openLive();
    void startWatchdog();
    void onWatchdogTick();
    void onSummaryEvent(const QString &data);
    void onStatusEvent(const QString &data);
    void logOddShape(const QString &kind);
    void emitSummary(MarketSummary summary, bool persist = true);
    QCoro::Task<> persist(MarketSummary summary);
    void disposeNow();

    std::shared_ptr<RestClient> m_rest;
    std::shared_ptr<MarketSseHub> m_live;
    std::shared_ptr<BoxStore> m_boxes;
    Clock &m_clock;
    std::unique_ptr<SseEventStream> m_summaryEvents;
    std::unique_ptr<SseEventStream> m_statusEvents;
    std::optional<MarketSummary> m_last;
    quint64 m_emitted = 0;
    bool m_started = false;
    bool m_disposed = false;
    std::optional<QDateTime> m_lastSnapshotRequestAt;
    bool m_reconcileInFlight = false;
    std::optional<QDateTime> m_lastLiveEventAt;
    QSet<QString> m_oddShapesLogged; // live event kinds that came in the wrong shape
    std::unique_ptr<ClockTimer> m_watchdog;
    std::optional<QDateTime> m_watchdogStartedAt;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tessaron
