#include "core/routers/routelocations.h"

#include "core/routers/typedroutes.h"

namespace tessaron {

QString RouteLocations::stockDetail(const QString &symbol)
{
    return StockDetailRoute(symbol).location();
}

} // namespace tessaron

#include "moc_routelocations.cpp"
