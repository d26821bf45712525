#pragma once

namespace tessaron {

// Lets QML reach the rankings, leader lists, broker houses and sectors,
// broker analysis, bulk trades, floor sheet, price history and the
// accumulation lists by provider name. Families keyed by a ranking type or
// a period take its index in picker order.
void registerMarketRecordsQmlProviders();

} // namespace tessaron
