#pragma once

#include "features/scanner_kit/liverefreshroutes.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include <qcorotask.h>

namespace tessaron {

class Clock;
class ClockTimer;
class MarketSummaryStream;

// What a live page supplies: whether it shows live data now (read at every
// decision, cheap and without side effects) and a quiet refresh of it.
struct LiveRefreshHooks {
    std::function<bool()> enabled;
    std::function<QCoro::Task<>()> refresh;
};

// Re-runs a page's live query every 60 seconds while the application is
// active, no other page covers the page, the page shows live data and the
// market is open. While the market status is not known yet it looks again
// every 2 seconds, at most 15 times in a row. Coming back to the page
// refreshes once at once. One refresh runs at a time; a failed one is
// logged and the next tick tries again.
class LiveRefresh final : public QObject, public LiveRouteSubscriber {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds period {60};
    static constexpr std::chrono::seconds statusRecheck {2};
    static constexpr int maxStatusRechecks = 15;

    // The market stream is read at every decision; null counts as a status
    // not yet known.
    LiveRefresh(Clock &clock, MarketSummaryStream *market, LiveRefreshHooks hooks, QObject *parent = nullptr);
    ~LiveRefresh() override;

    // Re-evaluates both timers; safe at any time, any number of times.
    void sync();
    void setAppActive(bool active);
    // The page's router entry; a page outside any route never subscribes and
    // counts as visible for its whole life.
    void watchRoute(std::shared_ptr<LiveRefreshRouteObserver> routes, int entryId);

    void routeCovered() override;
    void routeUncovered() override;

    bool isTimerRunning() const { return m_refreshTimer != nullptr; }
    bool isTicking() const { return m_ticking; }
    int statusRetries() const { return m_statusRetries; }
    bool isRouteVisible() const { return m_routeVisible; }

    // A market status counts as open when it reads "open" trimmed and lower-cased.
    static bool isOpenStatus(const QString &status);

Q_SIGNALS:
    void timerRunningChanged();

private:
    bool marketStatusUnknown() const;
    bool marketOpen() const;
    void tick();
    QCoro::Task<> runRefresh();
    void setRefreshTimer(std::unique_ptr<ClockTimer> timer);

    Clock &m_clock;
    QPointer<MarketSummaryStream> m_market;
    LiveRefreshHooks m_hooks;
    std::unique_ptr<ClockTimer> m_refreshTimer;
    std::unique_ptr<ClockTimer> m_statusRetryTimer;
    int m_statusRetries = 0;
    bool m_appActive = true;
    bool m_routeVisible = true;
    bool m_ticking = false;
    std::shared_ptr<LiveRefreshRouteObserver> m_routes;
    int m_entryId = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tessaron
