/*
 * Decides from the location's text, and from the sign-in check where needed, whether another
 * location opens instead.
 */
#include "core/routers/globalredirect.h"

#include "core/routers/navigationstate.h"
#include "core/routers/plainroutes.h"
#include "core/routers/typedroutes.h"

namespace tessaron {

std::optional<QString> globalRedirect(const QString &location, const SignedInCheck &isSignedIn)
{
    const NavigationState state = NavigationState::fromLocation(location);
    const QString actionPath = AuthActionRoute::path();

    // The names that e-mail action links carry, not the route's own "oob-code".
    const std::optional<QString> mode = state.queryValue(QStringLiteral("mode"));
    const std::optional<QString> oobCode = state.queryValue(QStringLiteral("oobCode"));
    // An empty code is not enough; such a location goes on to the sign-in test below.
    if (mode && oobCode && !oobCode->isEmpty() && state.path != actionPath)
        return AuthActionRoute(*mode, *oobCode).location();

    static const QStringList openPaths {SplashRoute::path(), LoginRoute::path(), SignupRoute::path(), actionPath};
    // Open paths skip the check call, and since "/splash" is one of them the redirect cannot loop.
    // An unset check counts as signed out.
    if (!openPaths.contains(state.path) && !(isSignedIn && isSignedIn()))
        return SplashRoute::path();
    return std::nullopt;
}

} // namespace tessaron
