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
    // The check is read at each navigation, so its provider may be replaced
    // without replacing the router.
    SignedInCheck isSignedIn = [&container = ref.container()] {
        const std::shared_ptr<SignedInCheck> check = container.read(signedInCheckProvider);
        return check && *check && (*check)();
    };
    auto router = std::make_shared<Router>(
        ref.read(appRouteTableProvider), std::move(isSignedIn), ref.read(pageRegistryProvider));
    QQmlEngine::setObjectOwnership(router.get(), QQmlEngine::CppOwnership);
    return router;
}

} // namespace tessaron
