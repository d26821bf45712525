#pragma once

#include "market/repositories/brokerhousesproviders.h"

#include <optional>
#include <stdexcept>

namespace tessaron::test {

// Broker houses from memory, or a failed fetch, for the name lookups.
class CannedBrokerHouses final : public BrokerHousesRepository {
public:
    explicit CannedBrokerHouses(std::optional<QList<BrokerHouse>> houses)
        : BrokerHousesRepository(nullptr), m_houses(std::move(houses))
    {
    }

    QCoro::Task<QList<BrokerHouse>> fetchAll() override
    {
        ++fetches;
        if (!m_houses)
            throw std::runtime_error("houses unavailable");
        QList<BrokerHouse> copy = *m_houses; // a member would be moved out
        co_return copy;
    }

    int fetches = 0;

private:
    std::optional<QList<BrokerHouse>> m_houses;
};

inline BrokerHouse brokerHouse(qint64 id, const QString &name)
{
    BrokerHouse house;
    house.id = id;
    house.name = name;
    return house;
}

// The houses by member number as a container gives them to the lookups: made
// on first use from `houses` (none: the fetch fails).
inline Lazy<BrokerHousesByIdNotifier> cannedHousesById(
    ProviderContainer &container, std::optional<QList<BrokerHouse>> houses)
{
    container.overrideWithValue<BrokerHousesRepository>(
        brokerHousesRepositoryProvider, std::make_shared<CannedBrokerHouses>(std::move(houses)));
    return Lazy<BrokerHousesByIdNotifier>(container, brokerHousesByIdProvider);
}

} // namespace tessaron::test
