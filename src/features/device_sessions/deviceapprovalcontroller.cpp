/*
 * Sends an allow or don't-allow answer to the device-session gateway and turns the outcome into
 * properties and a signal for QML. respond() starts the coroutine run(), which gets a gateway from
 * service() and awaits the reply. Success ends in answered(), failure in a message kept for
 * display, and both clear the busy flag before changed() goes out.
 */
#include "features/device_sessions/deviceapprovalcontroller.h"

#include "core/base/detached.h"
#include "core/di/providerwatch.h"
#include "features/device_sessions/devicesessiongatecontroller.h"
#include "features/device_sessions/devicesessiongateway.h"
#include "features/device_sessions/devicesessiongatewayfactory.h"

#include <QQmlEngine>

namespace tessaron {

DeviceApprovalController::DeviceApprovalController(QObject *parent) : QObject(parent) { }

DeviceApprovalController::DeviceApprovalController(std::shared_ptr<DeviceSessionGateway> gateway, QObject *parent)
    : QObject(parent), m_gateway(std::move(gateway))
{
}

DeviceApprovalController::~DeviceApprovalController() = default;

void DeviceApprovalController::componentComplete() { }

void DeviceApprovalController::setRequestId(const QString &id)
{
    if (id == m_requestId)
        return;
    m_requestId = id;
    emit changed();
}

void DeviceApprovalController::setGate(DeviceSessionGateController *gate)
{
    if (gate == m_gate)
        return;
    m_gate = gate;
    emit changed();
}

std::shared_ptr<DeviceSessionGateway> DeviceApprovalController::service()
{
    if (m_gateway)
        return m_gateway;
    // Once found, the gateway is kept, so a gate set later no longer changes which one is used.
    if (m_gate && m_gate->gateway())
        return m_gateway = m_gate->gateway();
    if (auto *container = ProviderWatchBase::container(qmlEngine(this)))
        m_gateway = makeDeviceSessionGateway(*container);
    return m_gateway;
}

void DeviceApprovalController::respond(bool approve)
{
    if (m_busy)
        return;
    startDetached(run(approve));
}

QCoro::Task<> DeviceApprovalController::run(bool approve)
{
    // The controller can be destroyed during the await, so this pointer is tested before members
    // are touched again.
    QPointer<DeviceApprovalController> self(this);
    // A QCoro task runs at once up to its first suspension, so busy is already set when respond()
    // returns.
    m_busy = true;
    m_error.clear();
    emit changed();
    QString message;
    try {
        auto gateway = service();
        // Lands in the catch-all below, so the user sees FallbackError and not this text.
        if (!gateway)
            throw std::runtime_error("no device-session service");
        co_await gateway->respondToApproval(m_requestId, approve);
        if (!self)
            co_return;
        m_busy = false;
        emit changed();
        emit answered(approve);
        co_return;
    } catch (const DeviceSessionFailure &failure) {
        message = failure.message();
    } catch (...) {
        message = QString::fromLatin1(FallbackError);
    }
    if (!self)
        co_return;
    m_busy = false;
    m_error = message;
    emit changed();
}

} // namespace tessaron

#include "moc_deviceapprovalcontroller.cpp"
