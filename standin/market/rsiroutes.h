#pragma once

namespace tessaron::standin {

class MarketService;
class Server;

// The RSI scans: "/api/rsi/live/list" (discovery), "/api/rsi/scan" (settled
// bars), "/api/rsi/live/scan" (as of now) and "/api/rsi/live/summary".
void registerRsiScanRoutes(Server &server, MarketService &market);

} // namespace tessaron::standin
