#pragma once

#include <QDate>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace tessaron::standin {

class MarketService;
class Server;

// The strategy lab's server strategies over the seeded market's finished days:
// "/api/strategies/breadth", "/api/strategies/alpha" and
// "/api/strategies/{key}" (low-vol, conservative, book-closure,
// trend-pullback, support-bounce); the hook POST "/__standin/strategies/breadth"
// {"state": "risk-on" | "risk-off" | "auto"} forces the breadth's state.
void registerStrategyRoutes(Server &server, MarketService &market);

// The answers, for tests and benchmarks. forced is the hook's state, none for auto.
QJsonObject strategyBreadth(MarketService &market, const std::optional<QString> &forced);
// None for a key that names no strategy.
std::optional<QJsonObject> strategyAnswer(MarketService &market, const QString &key, bool riskOn);
QJsonObject strategyAlpha(MarketService &market, bool riskOn);

// The breadth's state over a series of shares above the average, oldest
// first: on from 55 %, off at 45 %, starting off.
bool breadthRiskOn(bool wasOn, double pctAbove);
// Nepal trading days from day to closure: 0 on the day itself, none once past.
std::optional<int> tradingDaysUntil(QDate day, QDate closure);

} // namespace tessaron::standin
