#pragma once

namespace tessaron::standin {

class FunctionRegistry;
class MarketService;

// The per-stock callables of the stock page: "get_market_depth" ({"symbol"}),
// the order book around the quote while the session runs (empty once it
// closed), and "get_company_news" ({"symbol"}), dated announcements on the
// company's dividends, quarterly reports and meetings, newest first. An
// unknown symbol answers {"success": false, "error": ...}.
void addStockBookFunctions(FunctionRegistry &registry, MarketService &market);

} // namespace tessaron::standin
