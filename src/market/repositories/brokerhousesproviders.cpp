/*
 * Turns one shared fetch of the broker houses into two further shapes, a hash keyed by house id
 * and a sorted list of models. BrokerHousesNotifier gets the houses from the repository, and the
 * two dependent notifiers convert what its result() delivers. The waiting is done in free
 * coroutines that own their inputs, so the fetch() overrides only start them and return the task.
 */
#include "market/repositories/brokerhousesproviders.h"

#include <algorithm>

namespace tessaron {

namespace brokerhouses {

BrokerHousesById byId(const QList<BrokerHouse> &houses)
{
    BrokerHousesById map;
    for (const BrokerHouse &house : houses)
        map.insert(house.id, house);
    return map;
}

QList<BrokerModel> toBrokerModels(const QList<BrokerHouse> &houses, bool activeOnly)
{
    QList<BrokerModel> models;
    for (const BrokerHouse &house : houses) {
        // With two active houses and one inactive, activeOnly gives two models; without it the
        // flag is not looked at and all three come through.
        if (!activeOnly || house.isActive)
            models.append(BrokerModel::fromHouse(house));
    }
    // std::sort is not stable: models with an equal memberCode may come out in either order.
    std::sort(models.begin(), models.end(),
        [](const BrokerModel &a, const BrokerModel &b) { return a.memberCode < b.memberCode; });
    return models;
}

} // namespace brokerhouses

QCoro::Task<BrokerHousesById> brokerHousesById(const Lazy<BrokerHousesByIdNotifier> &houses)
{
    BrokerHousesByIdNotifier *notifier = houses.get();
    // Thrown inside the coroutine, so the caller meets it when awaiting the task, not at the call
    // itself.
    if (!notifier)
        throw AppException::ofKind(AppExceptionKind::cancelled);
    QCoro::Task<BrokerHousesById> result = notifier->result();
    BrokerHousesById map = co_await std::move(result);
    co_return map;
}

namespace {

// The fetches keep what they use: the notifier may be gone when they resume.
QCoro::Task<QList<BrokerHouse>> fetchHouses(std::shared_ptr<BrokerHousesRepository> repository)
{
    QCoro::Task<QList<BrokerHouse>> call = repository->fetchAll();
    QList<BrokerHouse> houses = co_await std::move(call);
    co_return houses;
}

// Owns the task it waits on and touches no notifier. A failure of the fetch leaves through the
// co_await unchanged, and byId() then never runs.
QCoro::Task<BrokerHousesById> mapById(QCoro::Task<QList<BrokerHouse>> houses)
{
    const QList<BrokerHouse> list = co_await std::move(houses);
    co_return brokerhouses::byId(list);
}

QCoro::Task<QList<BrokerModel>> mapToModels(QCoro::Task<QList<BrokerHouse>> houses, bool activeOnly)
{
    const QList<BrokerHouse> list = co_await std::move(houses);
    co_return brokerhouses::toBrokerModels(list, activeOnly);
}

} // namespace

BrokerHousesNotifier::BrokerHousesNotifier(std::shared_ptr<BrokerHousesRepository> repository)
    : m_repository(std::move(repository))
{
    // Has to run in this constructor, not in the base: m_repository is set by now, and virtual
    // calls made from here reach this class's overrides.
    reload();
}

BrokerHousesNotifier::~BrokerHousesNotifier() = default;

QCoro::Task<QList<BrokerHouse>> BrokerHousesNotifier::fetch()
{
    return fetchHouses(m_repository);
}

BrokerHousesByIdNotifier::BrokerHousesByIdNotifier(BrokerHousesNotifier &houses) : m_houses(houses)
{
    reload();
}

BrokerHousesByIdNotifier::~BrokerHousesByIdNotifier() = default;

QCoro::Task<BrokerHousesById> BrokerHousesByIdNotifier::fetch()
{
    return mapById(m_houses.result());
}

BrokerModelsNotifier::BrokerModelsNotifier(BrokerHousesNotifier &houses, bool activeOnly)
    : m_houses(houses), m_activeOnly(activeOnly)
{
    reload();
}

BrokerModelsNotifier::~BrokerModelsNotifier() = default;

QCoro::Task<QList<BrokerModel>> BrokerModelsNotifier::fetch()
{
    // Retries the source only once it has settled on an error; a fetch under way or houses already
    // there are used as they are. The retry comes before result(), so the task taken below is
    // asked for after it.
    if (!m_houses.loading() && !m_houses.error().isEmpty())
        m_houses.refresh();
    return mapToModels(m_houses.result(), m_activeOnly);
}

} // namespace tessaron

#include "moc_brokerhousesproviders.cpp"
