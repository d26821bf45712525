#include "market/repositories/brokersectorsproviders.h"

namespace tessaron {

namespace {

// Keeps the repository: the notifier may be gone when the reply comes.
QCoro::Task<QList<BrokerSector>> fetchSectors(std::shared_ptr<BrokerSectorsRepository> repository)
{
    QCoro::Task<QList<BrokerSector>> call = repository->fetchAll();
    QList<BrokerSector> sectors = co_await std::move(call);
    co_return sectors;
}

} // namespace

BrokerSectorsNotifier::BrokerSectorsNotifier(std::shared_ptr<BrokerSectorsRepository> repository)
    : m_repository(std::move(repository))
{
    reload();
}

BrokerSectorsNotifier::~BrokerSectorsNotifier() = default;

QCoro::Task<QList<BrokerSector>> BrokerSectorsNotifier::fetch()
{
    return fetchSectors(m_repository);
}

} // namespace tessaron

#include "moc_brokersectorsproviders.cpp"
