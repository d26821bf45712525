#pragma once

namespace tessaron::standin {

class MarketService;
class Server;

// The fundamental scan: "/api/fundamental/list" (metrics, sort keys,
// sectors, range parameters), "/api/fundamental/scan" and
// "/api/fundamental/symbol/{symbol}", each stock's filing at the current price.
void registerFundamentalRoutes(Server &server, MarketService &market);

// The peer comparison "/api/comparable/{symbol}" (sector peers scored on six
// fundamentals) and the day's top movers "/api/movers".
void registerPeerRoutes(Server &server, MarketService &market);

} // namespace tessaron::standin
