#pragma once

namespace tessaron::standin {

class MarketService;
class Server;

// A company's filed reports "/api/stocks/{symbol}/financials": four Nepali
// fiscal years of quarterly reports and the annual reports of the finished
// years, newest first. The newest carries the fundamental scan's figures of
// the latest filing; an unknown symbol is 404 "not_found".
void registerFinancialsRoutes(Server &server, MarketService &market);

} // namespace tessaron::standin
