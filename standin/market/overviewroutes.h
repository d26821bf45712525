#pragma once

namespace tessaron::standin {

class FunctionRegistry;
class MarketService;
class Server;

// The home screen's index chart ("/api/indices/{key}/chart"), the dividend
// leaderboard and each stock's corporate actions.
void registerOverviewRoutes(Server &server, MarketService &market);
// "get_nepse_graph" (the index chart for the older backend) and
// "get_supply_demand" (the largest open buying and selling interest).
void addOverviewFunctions(FunctionRegistry &registry, MarketService &market);

} // namespace tessaron::standin
