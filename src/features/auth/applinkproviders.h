#pragma once

#include "core/di/providercontainer.h"
#include "core/services/applinknavigator.h"

namespace tessaron {

// The application's one app-link navigator, over the application's router,
// its signed-in check and the user's portfolio style. The splash page opens
// through it a link that was held during start-up.
std::shared_ptr<AppLinkNavigator> makeAppLinkNavigator(Ref &ref);
inline const Provider<AppLinkNavigator> appLinkNavigatorProvider {
    "appLinkNavigatorProvider", makeAppLinkNavigator, ProviderLifetime::KeepAlive};

} // namespace tessaron
