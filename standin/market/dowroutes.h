#pragma once

namespace tessaron::standin {

class MarketService;
class Server;

// The Dow scans, one per list of the signal document's "dow" section:
// "/api/dow/list" and "/api/dow/scan" (levels), and the same under
// "/api/dow/swing", "/api/dow/trendline" and "/api/dow/range".
void registerDowScanRoutes(Server &server, MarketService &market);

} // namespace tessaron::standin
