#pragma once

namespace tessaron::standin {

class MarketService;
class Server;

// The candlestick pattern scans: "/api/patterns/live/list" (the catalogue),
// "/api/patterns/today" (the last finished day), "/api/patterns/live/today"
// (the day as of now), "/api/patterns/scan" (one pattern over the last days)
// and "/api/patterns/symbol/{symbol}" (one stock's history).
void registerPatternScanRoutes(Server &server, MarketService &market);

} // namespace tessaron::standin
