/*
 * Declares how the container builds the outward-facing services, each kept alive. Crash reporting
 * and analytics rest on back ends that report themselves unavailable, so their services can still
 * be constructed and injected here. Analytics also depends on the crash reporting service and the
 * clock.
 */
#pragma once

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/services/analyticsservice.h"
#include "core/services/crashreportingservice.h"
#include "core/services/performanceservice.h"
#include "core/services/urllauncher.h"

namespace tessaron {

// No crash-report or analytics client exists on this platform.
inline const Provider<CrashReportingBackend> crashReportingBackendProvider {"crashReportingBackendProvider",
    [](Ref &) -> std::shared_ptr<CrashReportingBackend> {
        // The lambda's declared return type turns the concrete pointer into one to the interface,
        // so dependents name only the interface.
        return std::make_shared<UnavailableCrashReportingBackend>();
    },
    ProviderLifetime::KeepAlive};

inline const Provider<AnalyticsBackend> analyticsBackendProvider {"analyticsBackendProvider",
    [](Ref &) -> std::shared_ptr<AnalyticsBackend> { return std::make_shared<UnavailableAnalyticsBackend>(); },
    ProviderLifetime::KeepAlive};

// Disabled on this platform: its back end is unavailable.
inline const auto crashReportingServiceProvider = construct<CrashReportingService>(
    "crashReportingServiceProvider", ProviderLifetime::KeepAlive, crashReportingBackendProvider);

// Stays below the providers it names: inline variables in a header are initialised in the order of
// their definitions.
inline const auto analyticsServiceProvider = construct<AnalyticsService>("analyticsServiceProvider",
    ProviderLifetime::KeepAlive, analyticsBackendProvider, crashReportingServiceProvider, clockProvider);

// Takes the clock alone; no back end is injected.
inline const auto performanceServiceProvider
    = construct<PerformanceService>("performanceServiceProvider", ProviderLifetime::KeepAlive, clockProvider);

// Opens addresses outside the application (browser, mail, chat).
inline const Provider<UrlLauncher> urlLauncherProvider {"urlLauncherProvider",
    [](Ref &) -> std::shared_ptr<UrlLauncher> { return std::make_shared<DesktopUrlLauncher>(); },
    ProviderLifetime::KeepAlive};

} // namespace tessaron
