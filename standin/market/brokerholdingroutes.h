#pragma once

namespace tessaron::standin {

class FunctionRegistry;
class MarketService;

// "get_broker_holdings" ({"sector"} optional): per symbol and period (1D, 1W,
// 1M, 6M) the brokers whose net holding rose most ("one_day", ...) and fell
// most ("one_day_asc", ...), from the flows "/api/broker-analysis/accumulation"
// reads. An unknown sector answers "success": false with a message.
void addBrokerHoldingFunctions(FunctionRegistry &registry, MarketService &market);

} // namespace tessaron::standin
