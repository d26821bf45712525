#pragma once

#include <QJsonObject>
#include <QString>

namespace tessaron::standin {

class MarketService;
class Server;

// "/api/stocks/{symbol}/chart?range=": "1D" the market day's session a
// minute at a time, "1W" to "1Y" one close a trading day; each point has
// "ts" (epoch milliseconds) and "close", and the last one is the quote's
// price. Throws ApiError(400, "invalid_range") for another range.
QJsonObject stockChartByRange(MarketService &market, const QString &range, int security);

// The web chart page "/chart/{symbol}?theme=dark|light": the security's daily
// closes drawn on a canvas, with the page functions setTessaronChartTheme and
// saveTessaronChart. Each call of them is posted back ("/chart/{symbol}/calls") and listed by
// GET "/__standin/web-chart/calls" (POST ".../clear" empties it).
void registerWebChartRoutes(Server &server, MarketService &market);

} // namespace tessaron::standin
