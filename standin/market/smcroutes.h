#pragma once

namespace tessaron::standin {

class MarketService;
class Server;

// The smart-money scans over the daily candles the chart shows: for each of
// "structure", "liquidity", "order-blocks", "fvg", "zones", "false-breakout"
// and "sweep", "/api/smc/<concept>/list" (discovery) and "/scan".
void registerSmcScanRoutes(Server &server, MarketService &market);

} // namespace tessaron::standin
