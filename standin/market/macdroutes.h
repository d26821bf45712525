#pragma once

namespace tessaron::standin {

class MarketService;
class Server;

// The MACD signal scan: "/api/macd/list" (signals, divergences, timeframes,
// sectors), "/api/macd/scan" and "/api/macd/symbol/{symbol}" (one stock's
// values and the signals that hold now).
void registerMacdScanRoutes(Server &server, MarketService &market);

} // namespace tessaron::standin
