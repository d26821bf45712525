/*
 * Registers the market-record providers with QmlProviderRegistry. Most go in directly; the two
 * families keyed by an enumeration pass through addIndexedFamily, which turns the number QML sends
 * into a member and subscribes to that family entry. Registration only stores the way to reach a
 * provider: for the indexed families, the subscription is made when the stored function runs.
 */
#include "features/notifiers/marketrecordsqmlproviders.h"

#include "core/di/qmlproviders.h"
#include "features/notifiers/accdistproviders.h"
#include "features/notifiers/brokeranalysisproviders.h"
#include "features/notifiers/bulktransactionsproviders.h"
#include "features/notifiers/floorsheetproviders.h"
#include "features/notifiers/marketindexproviders.h"
#include "features/notifiers/pricehistoryproviders.h"
#include "features/notifiers/rankingsproviders.h"
#include "features/notifiers/topturnovervolumeproviders.h"
#include "features/repositories/brokersectorsproviders.h"

namespace tessaron {

namespace {

// A family keyed by an enumeration, reached from QML with the member's index.
template <typename T, typename E> void addIndexedFamily(const ProviderFamily<T, E> &family, const QList<E> &members)
{
    // The family is captured by reference and must outlive the registry entry, which holds for the
    // namespace-scope families passed below. The member list is captured by value, so a temporary
    // list is fine.
    QmlProviderRegistry::add(family.name(), [&family, members](ProviderContainer &c, const QVariant &arg) {
        const int index = arg.toInt();
        // The list must not be empty, because its first member is the fallback. With four members,
        // index 3 picks the last one, while 4, -1 or an argument that is no number (toInt gives 0)
        // picks the first.
        const E member = index >= 0 && index < members.size() ? members.at(index) : members.first();
        auto sub = std::make_shared<ProviderSubscription<T>>(c.subscribe(family(member)));
        // The raw pointer is what QML uses; the shared subscription travels with it and keeps the
        // entry subscribed for as long as the use is held.
        return QmlProviderUse {sub->get(), sub};
    });
}

} // namespace

void registerMarketRecordsQmlProviders()
{
    QmlProviderRegistry::add(topTradersRangeProvider);
    QmlProviderRegistry::add(topTradersSectorProvider);
    QmlProviderRegistry::add(hotTrendingSectorProvider);
    addIndexedFamily(topRankingsProvider, rankingchoices::rankingTypes());
    QmlProviderRegistry::add(hotTrendingRankingsProvider);
    QmlProviderRegistry::add(topTurnoverVolumeProvider);
    QmlProviderRegistry::add(marketIndicesProvider);
    QmlProviderRegistry::add(sectorsProvider);
    QmlProviderRegistry::add(brokerHousesProvider);
    QmlProviderRegistry::add(brokersProvider);
    QmlProviderRegistry::add(brokerListProvider);
    QmlProviderRegistry::add(brokerSectorsProvider);
    QmlProviderRegistry::add(brokerFavouritesProvider);
    QmlProviderRegistry::add(stockBrokerAnalysisProvider);
    QmlProviderRegistry::add(symbolBulkTransactionsProvider);
    QmlProviderRegistry::add(floorSheetProvider);
    QmlProviderRegistry::add(symbolFloorSheetProvider);
    QmlProviderRegistry::add(priceHistoryProvider);
    QmlProviderRegistry::add(allPriceHistoryProvider);
    QmlProviderRegistry::add(accDistProvider);
    QmlProviderRegistry::add(accDistSubIndexFilterProvider);
    addIndexedFamily(accDistDateRangeProvider, accdisttimeframe::apiSupported());
}

} // namespace tessaron
