#pragma once

namespace tessaron::standin {

class MarketService;
class Server;

// The trend and range scans: "/api/strong-trend", "/api/trend",
// "/api/channel" and "/api/consolidation", each with "/list" (sectors and
// defaults) and "/scan" (every stock's reading of the day asked, by class).
void registerTrendScanRoutes(Server &server, MarketService &market);

} // namespace tessaron::standin
