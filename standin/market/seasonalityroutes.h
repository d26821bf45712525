#pragma once

namespace tessaron::standin {

class MarketService;
class Server;

// The seasonality tool: "/api/seasonality/list" (the index and every sector
// with a sub-index), "/api/seasonality/{slug}" and
// "/api/seasonality/symbol/{symbol}" (month by month reports),
// "/api/seasonality/compare" (every target against every month) and
// "/api/seasonality/calendar" (the months ahead). Months are counted as the
// signal document counts a stock's; the index reaches back to BS 2065.
void registerSeasonalityRoutes(Server &server, MarketService &market);

} // namespace tessaron::standin
