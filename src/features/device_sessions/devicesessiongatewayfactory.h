#pragma once

#include "core/di/providercontainer.h"
#include "features/device_sessions/devicesessiongateway.h"

#include <functional>
#include <memory>

namespace tessaron {

// Makes a new device-session service for each user (gate, warm-up, sign-out,
// devices page, approval sheet); they share no instance. Tests replace the
// factory to hand out their fakes.
using DeviceSessionGatewayFactory = std::function<std::shared_ptr<DeviceSessionGateway>(ProviderContainer &)>;

extern const Provider<DeviceSessionGatewayFactory> deviceSessionGatewayFactoryProvider;

// A new service from the container's factory (by default a
// FirebaseDeviceSessionRepository over the default app's clients).
std::shared_ptr<DeviceSessionGateway> makeDeviceSessionGateway(ProviderContainer &container);

} // namespace tessaron
