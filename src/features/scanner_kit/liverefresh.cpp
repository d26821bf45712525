#include "features/scanner_kit/liverefresh.h"

#include "core/base/clock.h"
#include "core/base/detached.h"
#include "market/repositories/marketsummarystream.h"

namespace tessaron {

LiveRefresh::LiveRefresh(Clock &clock, MarketSummaryStream *market, LiveRefreshHooks hooks, QObject *parent)
    : QObject(parent), m_clock(clock), m_market(market), m_hooks(std::move(hooks))
{
    if (market) {
        connect(market, &MarketSummaryStream::summaryChanged, this, &LiveRefresh::sync);
        connect(market, &StateNotifier::stateChanged, this, &LiveRefresh::sync);
    }
    // At once: an open market with live data starts refreshing before the first frame.
    sync();
}

LiveRefresh::~LiveRefresh()
{
    *m_alive = false;
    if (m_routes)
        m_routes->unsubscribe(m_entryId, this);
}

bool LiveRefresh::isOpenStatus(const QString &status)
{
    return status.trimmed().toLower() == QLatin1String("open");
}

bool LiveRefresh::marketStatusUnknown() const
{
    return !m_market || !m_market->hasSummary();
}

bool LiveRefresh::marketOpen() const
{
    return m_market && m_market->latest() && isOpenStatus(m_market->latest()->marketStatus);
}

void LiveRefresh::sync()
{
    // Waiting for the market status.
    if (marketStatusUnknown()) {
        if (m_hooks.enabled() && m_appActive && m_statusRetries < maxStatusRechecks) {
            ++m_statusRetries;
            m_statusRetryTimer = m_clock.singleShot(statusRecheck, [this, alive = m_alive] {
                if (*alive)
                    sync();
            });
        }
    } else {
        m_statusRetries = 0;
        m_statusRetryTimer.reset();
    }

    // The refresh timer; enabled is read only for an active, visible page.
    if (m_appActive && m_routeVisible && m_hooks.enabled() && marketOpen()) {
        if (!m_refreshTimer) {
            setRefreshTimer(m_clock.repeating(period, [this] { tick(); }));
            tick();
        }
    } else if (m_refreshTimer) {
        setRefreshTimer(nullptr);
    }
}

void LiveRefresh::setRefreshTimer(std::unique_ptr<ClockTimer> timer)
{
    m_refreshTimer = std::move(timer);
    Q_EMIT timerRunningChanged();
}

void LiveRefresh::setAppActive(bool active)
{
    m_appActive = active;
    sync();
}

void LiveRefresh::watchRoute(std::shared_ptr<LiveRefreshRouteObserver> routes, int entryId)
{
    if (m_routes && m_entryId == entryId && m_routes == routes)
        return;
    if (m_routes)
        m_routes->unsubscribe(m_entryId, this);
    m_routes = std::move(routes);
    m_entryId = entryId;
    if (m_routes)
        m_routes->subscribe(entryId, this);
}

void LiveRefresh::routeCovered()
{
    m_routeVisible = false;
    sync();
}

void LiveRefresh::routeUncovered()
{
    m_routeVisible = true;
    sync();
    // Once on return, whatever the market: the data may have moved meanwhile.
    tick();
}

void LiveRefresh::tick()
{
    if (m_ticking || !m_appActive || !m_routeVisible || !m_hooks.enabled())
        return;
    m_ticking = true;
    startDetached(runRefresh());
}

QCoro::Task<> LiveRefresh::runRefresh()
{
    const std::shared_ptr<bool> alive = m_alive;
    try {
        co_await m_hooks.refresh();
    } catch (...) {
        // Dropped, not shown or logged: the page's notifier decides what a
        // quiet failure shows, and the next tick tries again.
    }
    if (*alive)
        m_ticking = false;
}

} // namespace tessaron

#include "moc_liverefresh.cpp"
