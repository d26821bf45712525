/*
 * Asks for a load on construction; the load waits for remote configuration and then takes the
 * switch from it.
 */
#include "core/config/dashainseason.h"

#include "core/config/remoteconfigservice.h"

namespace tessaron {

DashainSeason::DashainSeason(RemoteConfigService &service, QObject *parent) : StateNotifier(parent), m_service(service)
{
    reload();
}

QCoro::Task<> DashainSeason::load()
{
    auto ready = co_await m_call.run(this, m_service.whenReady());
    if (!ready)
        co_return;
    // A failed wait turns the switch off, whatever the service would answer.
    m_enabled = ready->ok() && m_service.dashainSeasonEnabled();
    finish(*ready);
}

} // namespace tessaron

#include "moc_dashainseason.cpp"
