/*
 * Awaits the repository's full sector list, holding a shared pointer so that the repository
 * outlives the pending request.
 */
#include "features/repositories/brokersectorsproviders.h"

namespace tessaron::brokersectors {

QCoro::Task<QList<BrokerSector>> fetch(std::shared_ptr<BrokerSectorsRepository> repository)
{
    QCoro::Task<QList<BrokerSector>> call = repository->fetchAll();
    QList<BrokerSector> sectors = co_await std::move(call);
    co_return sectors;
}

} // namespace tessaron::brokersectors
