#include "features/workspace/wspanerouter.h"

#include "core/di/providerwatch.h"
#include "core/routers/approutes.h"
#include "core/routers/router.h"
#include "core/routers/routerproviders.h"
#include "core/routers/routetable.h"

#include <QQmlEngine>

namespace tessaron {

WsPaneRouter::WsPaneRouter(QObject *parent) : QObject(parent) { }

WsPaneRouter::~WsPaneRouter() = default;

void WsPaneRouter::componentComplete()
{
    if (m_router)
        return;
    ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this));
    if (!container)
        return;
    auto table = std::make_shared<RouteTable>(deskWrapRoutes(appRoutes()));
    // No sign-in redirect in a pane: the main window's router owns that.
    auto router = std::make_shared<Router>(
        table, [] { return true; }, container->read(pageRegistryProvider));
    QQmlEngine::setObjectOwnership(router.get(), QQmlEngine::CppOwnership);
    setRouter(std::move(router));
}

void WsPaneRouter::setRouter(std::shared_ptr<Router> router)
{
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
    push(location);
}

void WsPaneRouter::push(const QString &location)
{
    if (!m_router || location.isEmpty())
        return;
    if (m_depth == 0) {
        m_depth = -1; // the first page replaces the router's own start
        m_router->go(location);
    } else {
        m_router->pushLocation(location);
    }
}

void WsPaneRouter::back()
{
    if (m_location.isEmpty() || !m_router)
        return;
    m_forward << m_location;
    m_navigating = true;
    if (m_router->canPop()) {
        m_router->pop();
        return;
    }
    m_navigating = false;
    m_location.clear();
    m_depth = 0;
    Q_EMIT changed();
}

void WsPaneRouter::forward()
{
    if (m_forward.isEmpty())
        return;
    const QString location = m_forward.takeLast();
    m_navigating = true;
    push(location);
}

void WsPaneRouter::follow()
{
    if (m_depth == 0)
        return; // the router's own start, before any page of the pane
    const QString top = m_router->currentLocation();
    const int depth = m_router->depth();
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
