#pragma once

#include "core/routers/routespec.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace tessaron {

struct NavigationState;

// One parameter of a route: a query parameter or a ":name" path segment.
struct RouteParamSpec {
    using Kind = RouteParamKind;

    QString name; // as written in the location ("sub-index-id", "symbol")
    Kind kind = Kind::RequiredText;
    QVariant defaultValue; // int or bool for the kinds with a default
    QString argumentName; // the page argument it becomes ("subIndexId")
};

// The in-memory object that may accompany a push.
struct RouteExtraSpec {
    using Kind = RouteExtraKind;

    Kind kind = Kind::None;
    QString typeName; // unqualified C++ type name ("IndicatorChartConfig")
    QString argumentName;
};

// One row of a route table: a route class's declaration in the form the router
// works with, and how the table shows its page.
struct RouteDescriptor {
    QString path;
    QString name; // route class name ("StockDetailRoute")
    QString page; // page built ("StockDetailPage")
    QList<RouteParamSpec> params;
    RouteExtraSpec extra;
    QVariantMap fixedArguments; // e.g. the scanner kind or the auth mode
    RoutePageRule pageRule = RoutePageRule::Plain;
    bool ownPage = false; // supplies a whole page with its own (fade) transition
    bool framed = false; // shown inside the desktop route frame

    static RouteDescriptor of(const RouteSpec &spec);

    bool hasPathParams() const { return path.contains(QLatin1Char(':')); }
    // Whether the state's path fits this path pattern, segment by segment; when
    // it does, the state's path parameters are filled in.
    bool matchPath(NavigationState &state) const;
};

// The descriptors of route classes, in the order given.
template <typename... Routes> QList<RouteDescriptor> describeRoutes()
{
    return {RouteDescriptor::of(Routes::spec)...};
}

} // namespace tessaron
