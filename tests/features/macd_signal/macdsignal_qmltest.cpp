#include "../../qml/livestockfakes.h"
#include "market/repositories/stockrepositoryproviders.h"
#include "qmltestoverrides.h"

namespace {

using namespace tessaron;

// The MACD page's tests see two listed stocks.
const test::QmlTestOverride macdMarket("features/macd_signal", [](ProviderContainer &container) {
    container.overrideWithValue<StockRepository>(stockRepositoryProvider, std::make_shared<test::TwoStockMarket>());
});

} // namespace
