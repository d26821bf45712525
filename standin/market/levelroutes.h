#pragma once

namespace tessaron::standin {

class MarketService;
class Server;

// The market level scans: "/api/{pivot,capitalization,fibonacci,sr}/list"
// (discovery), "/scan" and "/symbol/{symbol}", and "/api/pivot/live/scan"
// (the session's quotes against the day before's pivots).
void registerLevelScanRoutes(Server &server, MarketService &market);

} // namespace tessaron::standin
