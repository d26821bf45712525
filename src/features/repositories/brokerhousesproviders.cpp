/*
 * Fetches the broker houses and derives from that one shared result an index by id and sorted list
 * rows. The derived coroutines await the same AsyncValue, so they send no request of their own,
 * and a failed fetch is rethrown in each of them.
 */
#include "features/repositories/brokerhousesproviders.h"

#include <algorithm>

namespace tessaron::brokerhouses {

// Taken by value so that the coroutine keeps the repository alive while the request is pending.
QCoro::Task<QList<BrokerHouse>> fetch(std::shared_ptr<BrokerHousesRepository> repository)
{
    QCoro::Task<QList<BrokerHouse>> call = repository->fetchAll();
    QList<BrokerHouse> houses = co_await std::move(call);
    co_return houses;
}

QCoro::Task<QHash<qint64, BrokerHouse>> byId(std::shared_ptr<AsyncValue<QList<BrokerHouse>>> houses)
{
    QCoro::Task<QList<BrokerHouse>> pending = houses->result();
    const QList<BrokerHouse> list = co_await std::move(pending);
    QHash<qint64, BrokerHouse> map;
    for (const BrokerHouse &house : list)
        map.insert(house.id, house);
    co_return map;
}

QList<BrokerModel> toBrokerModels(const QList<BrokerHouse> &houses, bool activeOnly)
{
    QList<BrokerModel> models;
    for (const BrokerHouse &house : houses) {
        if (!activeOnly || house.isActive)
            models.append(BrokerModel::fromHouse(house));
    }
    // std::sort is not stable: rows with equal member codes may come out in either order.
    std::sort(models.begin(), models.end(),
        [](const BrokerModel &a, const BrokerModel &b) { return a.memberCode < b.memberCode; });
    return models;
}

QCoro::Task<QList<BrokerModel>> brokerModels(std::shared_ptr<AsyncValue<QList<BrokerHouse>>> houses, bool activeOnly)
{
    QCoro::Task<QList<BrokerHouse>> pending = houses->result();
    const QList<BrokerHouse> list = co_await std::move(pending);
    co_return toBrokerModels(list, activeOnly);
}

} // namespace tessaron::brokerhouses
