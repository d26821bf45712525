/*
 * Sets up the market providers for page tests without a server, a disk or the real time. The
 * constructor makes the fakes and hands them to the container, and the test then steers them
 * through the public pointers while the code under test reads them through the providers.
 * Overrides are in place before a test can read a provider.
 */
#pragma once

#include "../../market/notifiers/stocknotifiertesting.h"
#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/storage/storageproviders.h"
#include "fakeclock.h"
#include "market/repositories/marketrepositoryproviders.h"
#include "market/repositories/stockrepositoryproviders.h"

#include <memory>

namespace tessaron::test {

// The market providers over fakes: the stock repository's fetches and live
// list, the summary stream and the clock are the test's.
class MarketPageFixture {
public:
    MarketPageFixture()
        : store(std::make_shared<MemoryBoxStore>()),
          repository(std::make_shared<FakeStockRepository>()),
          summaries(std::make_shared<MarketSummaryStream>()),
          clock(std::make_shared<FakeClock>())
    {
        container.overrideWithValue<StockRepository>(stockRepositoryProvider, repository);
        container.overrideWithValue(marketSummaryStreamProvider, summaries);
        container.overrideWithValue<BoxStore>(boxStoreProvider, store);
        container.overrideWithValue<Clock>(clockProvider, clock);
    }

    static StockModel stock(const QString &symbol, double ltp, double previousClose, double change)
    {
        StockModel model;
        model.symbol = symbol;
        model.ltp = ltp;
        model.previousClose = previousClose;
        model.change = change;
        // With 100 against 90 the percent is 10 / 90 * 100, about 11.11. Without a previous close
        // it is 0, which avoids a division by 0.
        model.changePercent = previousClose > 0 ? change / previousClose * 100 : 0;
        return model;
    }

    std::shared_ptr<MemoryBoxStore> store;
    std::shared_ptr<FakeStockRepository> repository;
    std::shared_ptr<MarketSummaryStream> summaries;
    std::shared_ptr<FakeClock> clock;
    // Declared last, so it is destroyed first, while the pointers above still hold the fakes.
    ProviderContainer container;
};

} // namespace tessaron::test
