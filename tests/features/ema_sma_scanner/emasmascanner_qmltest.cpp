#include "../../qml/livestockfakes.h"
#include "market/repositories/stockrepositoryproviders.h"
#include "qmltestoverrides.h"

namespace {

using namespace tessaron;

// The crossover page's tests see two listed stocks.
const test::QmlTestOverride crossoverMarket("features/ema_sma_scanner", [](ProviderContainer &container) {
    container.overrideWithValue<StockRepository>(stockRepositoryProvider, std::make_shared<test::TwoStockMarket>());
});

} // namespace
