#pragma once

namespace tessaron::standin {

class MarketService;
class Server;

// The volume scans: "/api/volume/list" (discovery), "/today" (the session's
// quotes), "/scan" (the last finished bar of a timeframe), "/trend" (spikes
// over the last trading days) and "/symbol/{symbol}" with its "/series".
void registerVolumeScanRoutes(Server &server, MarketService &market);

} // namespace tessaron::standin
