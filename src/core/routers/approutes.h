#pragma once

#include "core/routers/routetable.h"

#include <QList>

namespace tessaron {

// The application's routes: every path that can be opened, in table order.
QList<RouteDescriptor> appRoutes();

// The same routes for the desktop layout: each one's page is placed in the
// desktop route frame, except a route that supplies its own whole page.
QList<RouteDescriptor> deskWrapRoutes(QList<RouteDescriptor> routes);

// The routes only the desktop layout adds: "/workspace", never framed.
QList<RouteDescriptor> deskExtraRoutes();

// The application's table: the app routes wrapped for the desktop frame, then
// the desktop-only routes. The application builds it once, for its router.
RouteTable desktopRouteTable();

} // namespace tessaron
