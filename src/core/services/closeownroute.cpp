/*
 * Closes a view's page by popping it when it is on top and by removing it from the stack
 * otherwise.
 */
#include "core/services/closeownroute.h"

namespace tessaron {

namespace {
bool yes(const std::function<bool()> &test)
{
    return test && test();
}
} // namespace

bool closeOwnRoute(const OwnRouteAccess &route, const QVariant &result)
{
    // Tested first, so nothing else is asked about a view that is gone.
    if (!yes(route.isMounted))
        return false;
    if (!yes(route.hasRoute) || !yes(route.isActive) || !yes(route.hasNavigator))
        return false;
    if (yes(route.isCurrent)) {
        if (!route.pop)
            return false;
        route.pop(result);
    } else {
        if (!route.remove)
            return false;
        route.remove(result);
    }
    return true;
}

} // namespace tessaron
