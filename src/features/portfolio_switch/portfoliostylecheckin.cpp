/*
 * Runs one timer that ends in the question or in a retry. schedule() works out the time left from
 * the stored clock and calls arm(); the timer runs showCheckIn(), which arms again while the
 * screen is covered and otherwise emits due(). The setters only store and signal: the flags take
 * effect when a timer is armed or fires.
 */
#include "features/portfolio_switch/portfoliostylecheckin.h"

#include "core/base/clock.h"
#include "core/base/detached.h"
#include "features/portfolio_switch/portfoliostyle.h"
#include "features/portfolio_switch/portfoliostylenotifier.h"

#include <QPointer>

namespace tessaron {

PortfolioStyleCheckIn::PortfolioStyleCheckIn(
    Clock &clock, BoxStore &store, PortfolioStyleNotifier &style, QObject *parent)
    : QObject(parent), m_clock(clock), m_store(store), m_style(style)
{
}

PortfolioStyleCheckIn::~PortfolioStyleCheckIn() = default;

void PortfolioStyleCheckIn::setMounted(bool mounted)
{
    if (mounted == m_mounted)
        return;
    m_mounted = mounted;
    Q_EMIT inputsChanged();
}

void PortfolioStyleCheckIn::setTopMost(bool topMost)
{
    if (topMost == m_topMost)
        return;
    m_topMost = topMost;
    Q_EMIT inputsChanged();
}

QCoro::Task<> PortfolioStyleCheckIn::schedule(bool restart)
{
    if (PortfolioStyleStore::checkInDone(m_store) || m_style.style() != PortfolioStyle::fresh)
        co_return;
    QPointer<PortfolioStyleCheckIn> self(this);
    const QDateTime now = m_clock.now();
    std::optional<QDateTime> started = PortfolioStyleStore::checkInClock(m_store);
    if (!started || restart) {
        co_await PortfolioStyleStore::startCheckInClock(m_store, now);
        if (!self)
            co_return;
        started = now;
    }
    // A clock started 60 s ago leaves 120000 ms; one started 600 s ago gives -420000, which the
    // floor raises to 1500.
    const auto remaining = std::chrono::milliseconds(now.msecsTo(started->addSecs(DueAfter.count())));
    arm(std::max<std::chrono::milliseconds>(remaining, Floor));
}

void PortfolioStyleCheckIn::arm(std::chrono::milliseconds delay)
{
    // Drops an earlier timer, so at most one is pending; an unmounted screen is left with none.
    m_timer.reset();
    if (!m_mounted)
        return;
    m_timer = m_clock.singleShot(delay, [this] {
        m_timer.reset(); // the clock lets a callback drop its own timer
        startDetached(showCheckIn());
    });
}

QCoro::Task<> PortfolioStyleCheckIn::showCheckIn()
{
    // Asked again because a style switch during the countdown marks the check-in done.
    if (!m_mounted || PortfolioStyleStore::checkInDone(m_store))
        co_return;
    if (!m_topMost) {
        arm(CoveredRetry); // wait until the user is back on the screen
        co_return;
    }
    QPointer<PortfolioStyleCheckIn> self(this);
    co_await PortfolioStyleStore::markCheckInDone(m_store); // first, so it is never asked twice
    // The screen may have gone while the store was writing.
    if (!self || !m_mounted)
        co_return;
    Q_EMIT lightImpact();
    Q_EMIT due();
}

void PortfolioStyleCheckIn::dispose()
{
    m_timer.reset();
}

} // namespace tessaron

#include "moc_portfoliostylecheckin.cpp"
