#pragma once

#include "market/notifiers/stockproviders.h"
#include "market/repositories/marketsummarystream.h"

#include "../../market/notifiers/stocknotifiertesting.h"

#include <gtest/gtest.h>

namespace tessaron::test {

// The market lists of the home sections over a scripted stock repository and
// a summary stream the test delivers to.
class MarketListsTest : public ::testing::Test {
protected:
    MarketListsTest()
        : repository(std::make_shared<FakeStockRepository>()), summaries(std::make_shared<MarketSummaryStream>())
    {
        container.overrideWithValue<StockRepository>(stockRepositoryProvider, repository);
        container.overrideWithValue(marketSummaryStreamProvider, summaries);
        container.overrideWithValue<BoxStore>(boxStoreProvider, std::make_shared<MemoryBoxStore>());
    }

    std::shared_ptr<FakeStockRepository> repository;
    std::shared_ptr<MarketSummaryStream> summaries;
    ProviderContainer container;
};

} // namespace tessaron::test
