/*
 * Builds the app-link navigator and connects it to the router, the sign-in check and the box
 * store. The navigator sees these only through the callbacks in its host, which hold shared
 * pointers and so keep their targets alive as long as the navigator.
 */
#include "features/auth/applinkproviders.h"

#include "core/base/detached.h"
#include "core/di/clockprovider.h"
#include "core/routers/routerproviders.h"
#include "core/storage/storageproviders.h"
#include "features/portfolio_switch/portfoliostylestore.h"

namespace tessaron {

namespace {

// The navigator keeps a reference to its clock: the clock lives as long.
struct HeldAppLinkNavigator {
    // The clock must stay declared before the navigator, so that it is built first and destroyed
    // last. The navigator is given *clock because time has been moved from by then.
    HeldAppLinkNavigator(std::shared_ptr<Clock> time, AppLinkNavigatorHost host)
        : clock(std::move(time)), navigator(*clock, std::move(host))
    {
    }
    std::shared_ptr<Clock> clock;
    AppLinkNavigator navigator;
};

} // namespace

std::shared_ptr<AppLinkNavigator> makeAppLinkNavigator(Ref &ref)
{
    std::shared_ptr<Clock> clock = ref.watch(clockProvider);
    std::shared_ptr<Router> router = ref.watch(appRouterProvider);
    std::shared_ptr<SignedInCheck> signedIn = ref.watch(signedInCheckProvider);
    std::shared_ptr<BoxStore> store = ref.watch(boxStoreProvider);

    AppLinkNavigatorHost host;
    host.currentLocation = [router]() -> std::optional<QString> { return router->currentLocation(); };
    // The router is the root navigator, there from its creation.
    host.hasNavigator = [] { return true; };
    // An empty check counts as signed out and is not called.
    host.isSignedIn = [signedIn] { return *signedIn && (*signedIn)(); };
    // push returns a task, which is detached because this callback can't await it.
    host.push = [router](const QString &location) { startDetached(router->push(location)); };
    host.go = [router](const QString &location) { router->go(location); };
    host.currentPortfolioPath = [store] { return currentPortfolioPath(*store); };
    host.pushCandlestickPage = [router] { startDetached(router->pushPage(QStringLiteral("CandlestickPatternPage"))); };

    auto held = std::make_shared<HeldAppLinkNavigator>(std::move(clock), std::move(host));
    // The pointer leads to the navigator but shares ownership of the whole holder, so the clock
    // goes only with the last copy.
    return std::shared_ptr<AppLinkNavigator>(held, &held->navigator);
}

} // namespace tessaron
