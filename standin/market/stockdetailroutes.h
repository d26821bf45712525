#pragma once

namespace tessaron::standin {

class MarketService;
class Server;

// The stock detail document "/api/stocks/{symbol}/detail": company facts,
// performance ratios at the current price, the ownership split and the
// served dividends, newest first; an unknown symbol is 404 "not_found".
void registerStockDetailRoutes(Server &server, MarketService &market);

} // namespace tessaron::standin
