#pragma once

#include <QJsonArray>
#include <QJsonObject>

namespace tessaron::standin {

class MarketService;

// The JSON forms of the market's replies and live events.
namespace marketjson {

QJsonObject stockRow(MarketService &market, int security, bool details = false);
QJsonArray stockRows(MarketService &market);
// {"top": [...], "sectors": [...]}
QJsonObject indices(MarketService &market);
// {"state", "asOfDate"}
QJsonObject status(MarketService &market);
// {"state", "asOfDate", "fetchedAt", "summary": totals}
QJsonObject summary(MarketService &market);

} // namespace marketjson

} // namespace tessaron::standin
