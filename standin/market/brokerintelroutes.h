#pragma once

namespace tessaron::standin {

class MarketService;
class Server;

// The broker-intelligence lists under /api/broker-intel/: large buying and
// selling shares of a stock's volume, a year's large accumulations and a
// day's matched largest buyer and seller, all from the seeded broker flows.
void registerBrokerIntelRoutes(Server &server, MarketService &market);

} // namespace tessaron::standin
