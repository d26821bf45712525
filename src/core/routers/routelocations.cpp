/*
 * Each method builds a typed route from QML's strings and returns the location it writes.
 */
#include "core/routers/routelocations.h"

#include "core/routers/typedroutes.h"

namespace tessaron {

QString RouteLocations::stockDetail(const QString &symbol)
{
    return StockDetailRoute(symbol).location();
}

QString RouteLocations::advanceChart(const QString &symbol)
{
    return AdvanceChartRoute(symbol).location();
}

QString RouteLocations::importStocks(const QString &portfolioId, const QString &portfolioName)
{
    // An empty name becomes nullopt, the absent value that a QString alone cannot express.
    return ImportStocksRoute(portfolioId, portfolioName.isEmpty() ? std::nullopt : std::optional(portfolioName))
        .location();
}

} // namespace tessaron

#include "moc_routelocations.cpp"
