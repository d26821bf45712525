#include "features/dashboard/dashboardcontroller.h"

#include "core/base/detached.h"
#include "core/routers/plainroutes.h"
#include "core/routers/router.h"

namespace tessaron {

DashboardController::DashboardController(Router &router, Hooks hooks, QObject *parent)
    : QObject(parent), m_router(&router), m_hooks(std::move(hooks))
{
}

void DashboardController::frameShown()
{
    if (!m_homeMounted) {
        m_homeMounted = true;
        Q_EMIT homeMountedChanged();
    }
    // A rebuilt frame (a theme change) does not ask for the user again.
    if (!m_userLoadRequested) {
        m_userLoadRequested = true;
        if (m_hooks.ensureCurrentUserLoaded)
            m_hooks.ensureCurrentUserLoaded();
    }
}

void DashboardController::frameHidden()
{
    if (m_homeMounted) {
        m_homeMounted = false;
        Q_EMIT homeMountedChanged();
    }
}

void DashboardController::openPortfolio()
{
    push(m_hooks.portfolioPath ? m_hooks.portfolioPath() : QStringLiteral("/portfolio-v3"));
}

void DashboardController::openWatchlist()
{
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
