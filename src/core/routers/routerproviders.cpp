/*
 * Builds the application's route table, and its router from the provided table, sign-in check and
 * page registry.
 */
#include "core/routers/routerproviders.h"

#include "core/routers/approutes.h"

#include <QQmlEngine>

namespace tessaron {

std::shared_ptr<RouteTable> makeAppRouteTable(Ref &)
{
    return std::make_shared<RouteTable>(desktopRouteTable());
}

std::shared_ptr<Router> makeAppRouter(Ref &ref)
{
    auto router = std::make_shared<Router>(
        ref.watch(appRouteTableProvider), *ref.watch(signedInCheckProvider), ref.watch(pageRegistryProvider));
    // The shared pointer owns this parentless object, so QML's garbage collector must not delete
    // it.
    QQmlEngine::setObjectOwnership(router.get(), QQmlEngine::CppOwnership);
    return router;
}

} // namespace tessaron
