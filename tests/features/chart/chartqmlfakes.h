#pragma once

#include <memory>

namespace tessaron {
class PriceChartRepository;
}

namespace tessaron::test {

// The feature card's canned daily prices (symbols "CARD-..."); the QML tests'
// one price source hands them those symbols.
std::shared_ptr<PriceChartRepository> cardPrices();

} // namespace tessaron::test
