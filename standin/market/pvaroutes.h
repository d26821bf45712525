#pragma once

namespace tessaron::standin {

class MarketService;
class Server;

// The price-volume confirmation scan: "/api/pva/live/list" (sectors,
// defaults, sort keys), "/api/pva/live/scan" (the market day as the session
// stands, one bucket or all) and "/api/pva/scan" (a finished day, every
// bucket), their rows the signal document's "pva" row with the asked settings.
void registerPvaScanRoutes(Server &server, MarketService &market);

} // namespace tessaron::standin
