#pragma once

namespace tessaron::standin {

class MarketService;
class Server;

// "/api/broker-dominance": per stock, the top buyers' bought units against
// the top sellers' sold units, from the same per-stock broker lists that
// "/api/broker-analysis/accumulation" and "/distribution" answer for a symbol.
void registerDominanceRoutes(Server &server, MarketService &market);

} // namespace tessaron::standin
