#pragma once

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/services/analyticsservice.h"
#include "core/services/appsnackbar.h"
#include "core/services/crashreportingservice.h"
#include "core/services/performanceservice.h"

namespace tessaron {

namespace services_detail {
// A service that reads the clock for its whole life keeps the clock alive.
template <typename T> std::shared_ptr<T> keepingClock(std::shared_ptr<Clock> clock, std::shared_ptr<T> service)
{
    auto both = std::make_shared<std::pair<std::shared_ptr<Clock>, std::shared_ptr<T>>>(std::move(clock), service);
    return std::shared_ptr<T>(both, service.get());
}
} // namespace services_detail

// Disabled on this platform: no crash-report client exists here.
inline const Provider<CrashReportingService> crashReportingServiceProvider {"crashReportingServiceProvider",
    [](Ref &) { return std::make_shared<CrashReportingService>(std::make_shared<UnavailableCrashReportingBackend>()); },
    ProviderLifetime::KeepAlive};

inline const Provider<AnalyticsService> analyticsServiceProvider {"analyticsServiceProvider",
    [](Ref &ref) {
        auto clock = ref.watch(clockProvider);
        auto crash = ref.watch(crashReportingServiceProvider);
        return services_detail::keepingClock(
            clock, std::make_shared<AnalyticsService>(std::make_shared<UnavailableAnalyticsBackend>(), crash, *clock));
    },
    ProviderLifetime::KeepAlive};

inline const Provider<PerformanceService> performanceServiceProvider {"performanceServiceProvider",
    [](Ref &ref) {
        auto clock = ref.watch(clockProvider);
        return services_detail::keepingClock(clock, std::make_shared<PerformanceService>(*clock));
    },
    ProviderLifetime::KeepAlive};

// The one overlay snack bar of the application; pages show messages through it.
inline const Provider<AppSnackBar> appSnackBarProvider {"appSnackBarProvider",
    [](Ref &ref) {
        auto clock = ref.watch(clockProvider);
        return services_detail::keepingClock(clock, std::make_shared<AppSnackBar>(*clock));
    },
    ProviderLifetime::KeepAlive};

} // namespace tessaron
