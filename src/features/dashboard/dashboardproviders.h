#pragma once

#include "core/di/providercontainer.h"
#include "core/routers/routerproviders.h"
#include "core/storage/storageproviders.h"
#include "features/dashboard/dashboardcontroller.h"
#include "features/portfolio_switch/portfoliostylestore.h"

namespace tessaron {

// Shared by the home frame and the desktop shell, which reads homeMounted.
inline const Provider<DashboardController> dashboardControllerProvider {"dashboardControllerProvider",
    [](Ref &ref) {
        auto router = ref.watch(appRouterProvider);
        auto store = ref.watch(boxStoreProvider);
        auto pages = ref.watch(pageRegistryProvider);
        DashboardController::Hooks hooks;
        hooks.portfolioPath = [store] { return currentPortfolioPath(*store); };
        hooks.homePageUrl = [pages] { return pages->url(QStringLiteral("HomePage")); };
        return std::shared_ptr<DashboardController>(
            new DashboardController(*router, std::move(hooks)), [router](DashboardController *c) { delete c; });
    },
    ProviderLifetime::KeepAlive};

void registerDashboardPages(ProviderContainer &container);

} // namespace tessaron
