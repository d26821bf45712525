#pragma once

#include "core/base/detached.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/firebase/firebaseproviders.h"
#include "core/network/rest/restproviders.h"
#include "core/storage/storageproviders.h"
#include "features/home/chartdatanotifier.h"
#include "market/notifiers/marketindexproviders.h"
#include "market/repositories/marketrepositoryproviders.h"

namespace tessaron {

// The REST source with the REST backend, else the callable one.
inline const Provider<ChartDataService> chartDataServiceProvider {"chartDataServiceProvider",
    [](Ref &ref) -> std::shared_ptr<ChartDataService> {
        if (*ref.watch(useTessaronBackendProvider))
            return std::make_shared<ChartDataServiceV2>(
                ref.watch(tessaronApiClientProvider), ref.watch(boxStoreProvider));
        return std::make_shared<ChartDataService>(ref.watch(firebaseFunctionsProvider), ref.watch(boxStoreProvider));
    },
    ProviderLifetime::KeepAlive};

// The one index chart of the run: the home chart, header and share card and
// the desktop dashboard's chart all show it.
inline const Provider<ChartDataNotifier> chartDataNotifierProvider {"chartDataNotifierProvider",
    [](Ref &ref) {
        std::function<void()> reconcile;
        if (*ref.watch(useTessaronBackendProvider)) {
            std::weak_ptr<MarketRepositoryV2> repository = ref.watch(marketRepositoryV2Provider);
            reconcile = [repository] {
                if (std::shared_ptr<MarketRepositoryV2> held = repository.lock())
                    startDetached(held->reconcileStatusFromSnapshot());
            };
        }
        return std::make_shared<ChartDataNotifier>(ref.watch(chartDataServiceProvider),
            ref.watch(marketSummaryStreamProvider), ref.watch(marketIndicesProvider), ref.watch(clockProvider),
            std::move(reconcile));
    },
    ProviderLifetime::KeepAlive};

// QML: ChartDataWatch { id: chart } gives chart.value, the index chart.
class ChartDataWatch : public ProviderWatchOf<ChartDataNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::ChartDataNotifier *value READ value NOTIFY valueChanged)
public:
    explicit ChartDataWatch(QObject *parent = nullptr) : ProviderWatchOf(chartDataNotifierProvider, parent) { }
};

} // namespace tessaron
