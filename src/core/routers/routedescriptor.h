#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace tessaron {

// One parameter of a route: a query parameter or a ":name" path segment.
struct RouteParamSpec {
    enum class Kind {
        RequiredText, // always written; absent: unreadable
        OptionalText, // written and read only when present
        IntWithDefault, // written only when it differs from the default
        RequiredInt, // always written; absent or not an integer: unreadable
        BoolWithDefault, // written only when it differs; read "true"/"false" exactly
        PathText, // one non-empty path segment, percent-encoded
    };

    QString name; // as written in the location ("sub-index-id", "symbol")
    Kind kind = Kind::RequiredText;
    QVariant defaultValue; // int or bool for the kinds with a default
    QString argumentName; // the page argument it becomes ("subIndexId")
};

// The in-memory object that may accompany a push.
struct RouteExtraSpec {
    enum class Kind {
        None, // the route takes no extra
        Required, // must be an object of typeName
        Optional, // absent, or an object of typeName
    };

    Kind kind = Kind::None;
    QString typeName; // unqualified C++ type name ("IndicatorChartConfig")
    QString argumentName;
};

// Page arguments that the table alone does not give: read from the navigation
// state when the page is built, never part of the route object.
enum class RoutePageRule {
    Plain,
    TabRule, // "tab" query, else an integer extra, else "initial-index"
    SeasonalitySymbol, // "symbol" query; blank gives no symbol
    BrokerCodeExtra, // a text extra is the broker to preselect
};

// One row of the route table: the path pattern, its parameters in declared
// order and the page it builds.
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

    bool hasPathParams() const { return path.contains(QLatin1Char(':')); }
};

} // namespace tessaron
