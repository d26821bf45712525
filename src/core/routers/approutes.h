#pragma once

#include "core/routers/routedescriptor.h"

#include <QList>

namespace tessaron {

// The application's route table: every path that can be opened, in order.
const QList<RouteDescriptor> &appRoutes();

// The same routes for the desktop layout: each one's page is placed in the
// desktop route frame, except a route that supplies its own whole page.
QList<RouteDescriptor> deskWrapRoutes(QList<RouteDescriptor> routes);

// The routes only the desktop layout adds: "/workspace", never framed.
QList<RouteDescriptor> deskExtraRoutes();

} // namespace tessaron
