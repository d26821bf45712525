#pragma once

#include <QJsonObject>

namespace tessaron::standin {

class MarketService;
struct Request;
class Server;

// The trending list: "/api/trending/list" (filter keys, defaults, weights,
// bounds) and "/api/trending", the most active stocks over the last
// windowDays trading days of the bars as of the moment asked.
void registerTrendingRoutes(Server &server, MarketService &market);

// The answer of "/api/trending"; throws ApiError(400, code) for a value out
// of bounds or unreadable.
QJsonObject trendingAnswer(MarketService &market, const Request &request);

} // namespace tessaron::standin
