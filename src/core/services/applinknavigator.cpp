/*
 * Keeps at most one link waiting and opens it through the host callbacks once the app can show it.
 * hold() stores the link with the time; processPending() drops it when too old, leaves it while
 * opening is blocked, and otherwise clears and opens it. There is no timer here, so
 * processPending() has to be called again after the sign-in state or the page changes.
 */
#include "core/services/applinknavigator.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/routers/plainroutes.h"
#include "core/routers/typedroutes.h"

namespace tessaron {

AppLinkNavigator::AppLinkNavigator(const Clock &clock, AppLinkNavigatorHost host)
    : m_clock(clock), m_host(std::move(host))
{
}

bool AppLinkNavigator::isBlockedPath(const QString &path)
{
    return path == SplashRoute::path() || path == LoginRoute::path() || path == SignupRoute::path()
        || path == AuthActionRoute::path();
}

void AppLinkNavigator::hold(AppDeepLink link)
{
    m_pending = std::move(link);
    m_heldAt = m_clock.now();
}

void AppLinkNavigator::clear()
{
    m_pending.reset();
    m_heldAt = {};
}

void AppLinkNavigator::processPending()
{
    if (!m_pending)
        return;
    const qint64 age = m_heldAt.msecsTo(m_clock.now());
    // A link aged exactly 1,800,000 ms still opens; one millisecond more drops it.
    if (age > std::chrono::duration_cast<std::chrono::milliseconds>(MaxPendingAge).count()) {
        clear();
        return;
    }
    if (!canOpenNow())
        return;
    // Copied and cleared before opening, because push() may hold the link again; clearing
    // afterwards would lose it. A link held again gets a fresh time.
    const AppDeepLink link = *m_pending;
    clear();
    openUnlessShowing(link);
}

QString AppLinkNavigator::routerLocation() const
{
    try {
        if (m_host.currentLocation) {
            if (auto location = m_host.currentLocation())
                return *location;
        }
    } catch (...) {
        // Unreadable counts as the splash page, which blocks opening.
    }
    return SplashRoute::path();
}

bool AppLinkNavigator::canOpenNow() const
{
    if (!m_host.isSignedIn || !m_host.isSignedIn())
        return false;
    const QString location = routerLocation();
    // Blocked paths are compared whole, so the query is cut off first.
    const qsizetype query = location.indexOf(QLatin1Char('?'));
    return !isBlockedPath(query < 0 ? location : location.left(query));
}

void AppLinkNavigator::openUnlessShowing(const AppDeepLink &link)
{
    const QString portfolio = m_host.currentPortfolioPath ? m_host.currentPortfolioPath() : QString();
    // A link without a location, such as the candlestick page, never counts as already showing.
    const auto location = appLinkLocation(link, portfolio);
    if (location && *location == routerLocation())
        return;
    push(link);
}

void AppLinkNavigator::push(const AppDeepLink &link)
{
    if (!m_host.hasNavigator || !m_host.hasNavigator()) {
        hold(link);
        return;
    }
    AppLogger::i(QStringLiteral("AppLinkNavigator: opening ") + link.toString());
    switch (link.target) {
    case AppLinkTarget::home:
        if (m_host.go)
            m_host.go(HomePageRoute::path());
        return;
    case AppLinkTarget::portfolio:
        if (m_host.push && m_host.currentPortfolioPath)
            m_host.push(m_host.currentPortfolioPath());
        return;
    case AppLinkTarget::scannerCandlestick:
        if (m_host.pushCandlestickPage)
            m_host.pushCandlestickPage();
        return;
    default: break;
    }
    // The portfolio was handled above, so its path can stay empty here. A stock link without a
    // symbol has no location and opens nothing.
    if (const auto location = appLinkLocation(link, {}); location && m_host.push)
        m_host.push(*location);
}

} // namespace tessaron
