#include "features/dashboard/dashboardproviders.h"

#include "core/config/configproviders.h"
#include "core/di/qmlproviders.h"

namespace tessaron {

// The pages are registered by the build (tessaron_add_feature); QML still
// reaches the season's provider by name.
void registerDashboardPages(ProviderContainer &)
{
    QmlProviderRegistry::add(dashainSeasonProvider);
}

} // namespace tessaron
