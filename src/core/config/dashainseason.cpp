#include "core/config/dashainseason.h"

#include "core/config/remoteconfigservice.h"

namespace tessaron {

DashainSeason::DashainSeason(std::shared_ptr<RemoteConfigService> service, QObject *parent)
    : QObject(parent), m_service(std::move(service))
{
    if (m_service->isReady())
        settle();
    else
        connect(m_service.get(), &RemoteConfigService::ready, this, &DashainSeason::settle);
}

void DashainSeason::settle()
{
    m_loading = false;
    m_enabled = m_service->dashainSeasonEnabled();
    Q_EMIT changed();
}

QCoro::Task<bool> DashainSeason::value()
{
    auto service = m_service;
    co_await service->whenReady();
    co_return service->dashainSeasonEnabled();
}

} // namespace tessaron
