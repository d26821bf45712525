#pragma once

namespace tessaron::standin {

class MarketService;
class Server;

// The swing scan: "/api/swing/list" (sectors and the settings' bounds),
// "/api/swing/scan" (every stock's setups, list by list) and
// "/api/swing/symbol/{symbol}" (one stock's analysis).
void registerSwingScanRoutes(Server &server, MarketService &market);

} // namespace tessaron::standin
