#pragma once

namespace tessaron {

// Lets QML reach the stock list, the market summary, the live table's sort
// and sector filters and the stock detail by provider name.
void registerMarketLiveQmlProviders();

} // namespace tessaron
