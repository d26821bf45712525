#pragma once

#include "../market/repositories/cannedbrokerhouses.h"
#include "core/di/providercontainer.h"
#include "core/firebase/firebaseproviders.h"
#include "market/repositories/marketrecordsproviders.h"

namespace tessaron::test {

// Rankings from memory: one row per ranking, whose symbol is the ranking's
// path segment.
class CannedRankings final : public RankingsRepository {
public:
    CannedRankings() : RankingsRepository(nullptr) { }
    QCoro::Task<QList<RankingEntry>> topRankings(RankingType type, TopTradersRange, TopTradersSector) override
    {
        RankingEntry entry;
        entry.symbol = rankingchoices::pathSegment(type);
        co_return QList<RankingEntry> {entry};
    }
    QCoro::Task<QList<RankingEntry>> hotTrendingRankings(TopTradersSector) override { co_return {}; }
};

// Accumulation lists from memory: a period's date range names the period.
// The other lists go to the tests' API client, which answers what is not
// faked with a failure.
class CannedAccumulation final : public AccumulationDistributionRepository {
public:
    CannedAccumulation(std::shared_ptr<RestClient> client, Lazy<Firestore> store)
        : AccumulationDistributionRepository(std::move(client), std::move(store))
    {
    }
    QCoro::Task<AccDistResponse> fetchAccumulators(
        AccDistTimeframe timeframe, AccDistFilter, int, int, QList<AccDistEntry>) override
    {
        AccDistResponse response = AccDistResponse::empty(accdisttimeframe::key(timeframe));
        response.dateRange = QStringLiteral("range of ") + accdisttimeframe::key(timeframe);
        co_return response;
    }
};

// The record lists of the market module over these fakes, so QML tests make
// no network calls.
inline void useCannedMarketRecords(ProviderContainer &container)
{
    container.overrideWithValue<BrokerHousesRepository>(brokerHousesRepositoryProvider,
        std::make_shared<CannedBrokerHouses>(
            QList {brokerHouse(58, QStringLiteral("Alpha Securities")), brokerHouse(3, QStringLiteral("Beta"))}));
    container.overrideWithValue<RankingsRepository>(rankingsRepositoryProvider, std::make_shared<CannedRankings>());
    container.overrideProvider<AccumulationDistributionRepository>(
        accumulationDistributionRepositoryProvider, [](Ref &ref) {
            return std::make_shared<CannedAccumulation>(
                ref.watch(tessaronApiClientProvider), ref.lazy(firestoreProvider));
        });
}

} // namespace tessaron::test
