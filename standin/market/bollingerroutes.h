#pragma once

namespace tessaron::standin {

class MarketService;
class Server;

// The Bollinger scans: "/api/bollinger/live/list" (discovery),
// "/api/bollinger/scan" (settled bars), "/api/bollinger/live/scan" (as of
// now), "/api/bollinger/live/summary", and one stock's bands now,
// "/api/bollinger/symbol/{symbol}" and its "/series".
void registerBollingerScanRoutes(Server &server, MarketService &market);

} // namespace tessaron::standin
