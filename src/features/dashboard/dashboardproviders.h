#pragma once

#include "core/di/providercontainer.h"
#include "core/routers/routerproviders.h"
#include "core/storage/storageproviders.h"
#include "features/dashboard/dashboardcontroller.h"

namespace tessaron {

// Shared by the home frame and the desktop shell, which reads homeMounted.
inline const auto dashboardControllerProvider = construct<DashboardController>("dashboardControllerProvider",
    ProviderLifetime::KeepAlive, appRouterProvider, boxStoreProvider, pageRegistryProvider);

} // namespace tessaron
