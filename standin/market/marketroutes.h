#pragma once

namespace tessaron::standin {

class MarketService;
class Server;

// Quotes, indices, summary, rankings, price history, chart bars, signals,
// the market overview's routes, the level and swing scans and the session
// switch hook.
void registerMarketRoutes(Server &server, MarketService &market);
// Broker houses, floor sheet, bulk transactions and broker analysis.
void registerBrokerRoutes(Server &server, MarketService &market);

} // namespace tessaron::standin
