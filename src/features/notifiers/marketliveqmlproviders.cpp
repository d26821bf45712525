/*
 * Fills the shared QmlProviderRegistry with the live-market providers in one call, one add per
 * provider. It creates no notifier itself and holds no state.
 */
#include "features/notifiers/marketliveqmlproviders.h"

#include "core/di/qmlproviders.h"
#include "features/notifiers/stockproviders.h"

namespace tessaron {

void registerMarketLiveQmlProviders()
{
    QmlProviderRegistry::add(stockProvider);
    QmlProviderRegistry::add(marketSummaryStreamProvider);
    QmlProviderRegistry::add(sectorFilterProvider);
    QmlProviderRegistry::add(topTradersSectorFilterProvider);
    QmlProviderRegistry::add(liveNepseSortProvider);
    QmlProviderRegistry::add(stockDetailProvider);
}

} // namespace tessaron
