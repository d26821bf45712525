#pragma once

#include <span>

namespace tessaron {

// How a route class declares itself: plain constants, so that including the
// route classes costs next to nothing and a path can serve in a constant table.

enum class RouteParamKind {
    RequiredText, // always written; absent: unreadable
    OptionalText, // written and read only when present
    IntWithDefault, // written only when it differs from the default
    RequiredInt, // always written; absent or not an integer: unreadable
    BoolWithDefault, // written only when it differs; read "true"/"false" exactly
    PathText, // one non-empty path segment, percent-encoded
};

enum class RouteExtraKind {
    None, // the route takes no extra
    Required, // must be an object of the named type
    Optional, // absent, or an object of the named type
};

// Page arguments that the route's parameters alone do not give: read from the
// navigation state when the page is built, never part of the route object.
enum class RoutePageRule {
    Plain,
    TabRule, // "tab" query, else an integer extra, else "initial-index"
    SeasonalitySymbol, // "symbol" query; blank gives no symbol
    BrokerCodeExtra, // a text extra is the broker to preselect
};

// One parameter: a query parameter or a ":name" path segment.
struct RouteParam {
    const char *name; // as written in the location ("sub-index-id")
    RouteParamKind kind;
    const char *argument; // the page argument it becomes ("subIndexId")
    int defaultValue = 0; // for the kinds with a default (0 is false)
};

// A page argument that is the same on every visit (the scanner kind, the auth mode).
struct RouteArgument {
    const char *name;
    const char *value;
};

// The in-memory object that may accompany a push.
struct RouteExtra {
    RouteExtraKind kind = RouteExtraKind::None;
    const char *typeName = ""; // unqualified C++ type name ("IndicatorChartConfig")
    const char *argument = "";
};

// Everything about one route: its path pattern, the page it builds and how.
struct RouteSpec {
    const char *path;
    const char *name; // the route class ("StockDetailRoute")
    const char *page; // the page built ("StockDetailPage")
    std::span<const RouteParam> params = {}; // in declared (and written) order
    RouteExtra extra = {};
    std::span<const RouteArgument> fixedArguments = {};
    RoutePageRule pageRule = RoutePageRule::Plain;
    bool ownPage = false; // supplies a whole page with its own (fade) transition
};

} // namespace tessaron
