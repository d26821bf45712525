#pragma once

namespace tessaron::standin {

class MarketService;
class Server;

// The moving-average crossover scan: "/api/ema/list" (presets and bounds),
// "/api/ema/scan" and "/api/ema/symbol/{symbol}" (one stock's lines now).
void registerCrossScanRoutes(Server &server, MarketService &market);

} // namespace tessaron::standin
