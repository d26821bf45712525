/*
 * Keeps one pane's Back and Forward history on top of a Router. When QML completes the object it
 * builds a router, hands it the embedding and listens to its stack. open(), back() and forward()
 * ask that router to move, and follow() then reads the stack to update location and depth. Back
 * and Forward raise a flag first, so that follow() can tell them from a visit to a new page.
 */
#include "features/workspace/wspanerouter.h"

#include "core/di/providerwatch.h"
#include "core/routers/approutes.h"
#include "core/routers/routedescriptor.h"
#include "core/routers/router.h"
#include "core/routers/routerproviders.h"
#include "core/routers/routetable.h"

#include <QQmlEngine>

namespace tessaron {

WsPaneRouter::WsPaneRouter(QObject *parent) : QObject(parent) { }

WsPaneRouter::~WsPaneRouter() = default;

void WsPaneRouter::componentComplete()
{
    // A router given through setRouter() before completion is kept.
    if (m_router)
        return;
    ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this));
    if (!container)
        return;
    auto router = makeRouter(container->read(pageRegistryProvider));
    // The shared_ptr owns the router; were the QML engine to collect it too, it would be deleted
    // twice.
    QQmlEngine::setObjectOwnership(router.get(), QQmlEngine::CppOwnership);
    setRouter(std::move(router));
}

std::shared_ptr<Router> WsPaneRouter::makeRouter(std::shared_ptr<const PageRegistry> pages)
{
    RouteDescriptor start;
    start.path = startLocation;
    start.name = QStringLiteral("WsStartRoute");
    start.page = QStringLiteral("WsStartPage");
    auto table = std::make_shared<RouteTable>(QList<RouteDescriptor> {start} + deskWrapRoutes(appRoutes()));
    // No sign-in redirect in a pane: the main window's router owns that.
    auto router = std::make_shared<Router>(
        table, [] { return true; }, std::move(pages));
    // The members' initial values, an empty location and depth 1, already describe this page.
    router->go(startLocation);
    return router;
}

void WsPaneRouter::setRouter(std::shared_ptr<Router> router)
{
    // follow() reads whatever m_router holds, so signals of the replaced router must no longer
    // reach it.
    if (m_router)
        disconnect(m_router.get(), nullptr, this, nullptr);
    m_router = std::move(router);
    if (m_router) {
        m_router->setEmbedding(m_embedding);
        connect(m_router.get(), &Router::stackChanged, this, &WsPaneRouter::follow);
    }
    Q_EMIT routerChanged();
}

void WsPaneRouter::setEmbedding(QObject *embedding)
{
    if (m_embedding == embedding)
        return;
    m_embedding = embedding;
    if (m_router)
        m_router->setEmbedding(embedding);
    Q_EMIT embeddingChanged();
}

void WsPaneRouter::open(const QString &location)
{
    if (m_router && !location.isEmpty())
        m_router->pushLocation(location);
}

void WsPaneRouter::back()
{
    if (!m_router || m_depth < 2)
        return;
    // Noted before pop(), because follow() overwrites m_location with the page below.
    m_forward << m_location;
    m_navigating = true;
    m_router->pop();
}

void WsPaneRouter::forward()
{
    if (m_forward.isEmpty() || !m_router)
        return;
    const QString location = m_forward.takeLast();
    // Without the flag follow() would take this push for a new page and drop the rest: with "/c",
    // "/b" stored, "/b" opens and "/c" must stay.
    m_navigating = true;
    m_router->pushLocation(location);
}

void WsPaneRouter::follow()
{
    // The top routed page and how many there are; plain pages count for neither.
    QString top;
    int depth = 0;
    for (const RouterEntry &entry : m_router->entries()) {
        if (entry.plain)
            continue;
        top = entry.location;
        ++depth;
    }
    if (top == startLocation)
        top.clear();
    if (top == m_location && depth == m_depth)
        return;
    // Somewhere new (not by Back or Forward): what lay ahead is gone.
    if (!m_navigating && depth >= m_depth && top != m_location)
        m_forward.clear();
    m_navigating = false;
    m_location = top;
    m_depth = depth;
    Q_EMIT changed();
}

} // namespace tessaron

#include "moc_wspanerouter.cpp"
