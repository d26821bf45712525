/*
 * Opens the pages reached from the home frame and tracks whether a home frame is on screen. Most
 * openers go through push with a path, while the watchlist uses a typed route.
 */
#include "features/dashboard/dashboardcontroller.h"

#include "core/base/detached.h"
#include "core/routers/pageregistry.h"
#include "core/routers/plainroutes.h"
#include "core/routers/router.h"
#include "features/portfolio_switch/portfoliostylestore.h"

namespace tessaron {

DashboardController::DashboardController(Router &router, BoxStore &store, PageRegistry &pages, QObject *parent)
    : QObject(parent), m_router(&router), m_store(store), m_pages(pages)
{
}

QUrl DashboardController::homePageUrl() const
{
    return m_pages.url(QStringLiteral("HomePage"));
}

void DashboardController::frameShown()
{
    // Only the change from 0 to 1 is announced. Going home from home counts 1, 2, 1, so
    // homeMounted stays true without a signal.
    if (m_frames++ == 0)
        Q_EMIT homeMountedChanged();
}

void DashboardController::frameHidden()
{
    // The first test keeps an unmatched call from taking the count below zero.
    if (m_frames > 0 && --m_frames == 0)
        Q_EMIT homeMountedChanged();
}

void DashboardController::openPortfolio()
{
    // The style in force at the time of the tap.
    push(currentPortfolioPath(m_store));
}

void DashboardController::openWatchlist()
{
    // The QPointer reads null once the router is destroyed, and the tap then does nothing.
    if (m_router)
        startDetached(m_router->push(WatchlistRoute()));
}

void DashboardController::openServices()
{
    push(QStringLiteral("/services"));
}

void DashboardController::openProfile()
{
    push(QStringLiteral("/profile"));
}

void DashboardController::openLiveSector()
{
    push(QStringLiteral("/live-nepse-sector"));
}

void DashboardController::push(const QString &location)
{
    if (!m_router)
        return;
    startDetached(m_router->push(location));
}

} // namespace tessaron

#include "moc_dashboardcontroller.cpp"
