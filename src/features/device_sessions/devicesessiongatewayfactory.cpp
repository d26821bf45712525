/*
 * Ties the device-session interface to its Firebase implementation: a provider keeps one factory
 * function alive, and makeDeviceSessionGateway() reads and runs it, the default factory building a
 * new repository on each call.
 */
#include "features/device_sessions/devicesessiongatewayfactory.h"

#include "features/device_sessions/firebasedevicesessionrepository.h"

namespace tessaron {

const Provider<DeviceSessionGatewayFactory> deviceSessionGatewayFactoryProvider {"deviceSessionGatewayFactoryProvider",
    [](Ref &) {
        return std::make_shared<DeviceSessionGatewayFactory>(
            [](ProviderContainer &container) { return std::make_shared<FirebaseDeviceSessionRepository>(container); });
    },
    ProviderLifetime::KeepAlive};

std::shared_ptr<DeviceSessionGateway> makeDeviceSessionGateway(ProviderContainer &container)
{
    return (*container.read(deviceSessionGatewayFactoryProvider))(container);
}

} // namespace tessaron
