#pragma once

#include "core/routers/route.h"
#include "core/routers/routetable.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace tessaron {

// What every route class offers: its location by the writing rules, the
// conversion to the router's route value, and making it from a matched
// location (or a location text) by the reading rules. Derived classes supply
// path(), route() and fromRoute().
template <typename Derived> class TypedRoute {
public:
    QString location() const { return self().route().location(); }
    operator Route() const { return self().route(); }

    static std::optional<Derived> fromState(const NavigationState &state)
    {
        const RouteDescriptor *descriptor = RouteTable::desktop().find(Derived::path());
        const std::optional<Route> route = descriptor ? Route::read(*descriptor, state) : std::nullopt;
        if (!route)
            return std::nullopt;
        return Derived::fromRoute(*route);
    }

    static std::optional<Derived> fromLocation(const QString &location, const QVariant &extra = {})
    {
        const std::optional<RouteMatch> match = RouteTable::desktop().match(location, extra);
        if (!match || match->descriptor->path != Derived::path())
            return std::nullopt;
        return fromState(match->state);
    }

    bool operator==(const TypedRoute &) const = default;

private:
    const Derived &self() const { return static_cast<const Derived &>(*this); }
};

// A path as a template argument, so that each parameterless route is a class of its own.
template <std::size_t N> struct RoutePath {
    constexpr RoutePath(const char (&text)[N]) { std::copy_n(text, N, value); }
    char value[N];
};

// A route without parameters: an empty value.
template <RoutePath P> class PlainRoute : public TypedRoute<PlainRoute<P>> {
public:
    static QString path() { return QString::fromLatin1(P.value); }
    Route route() const { return Route::make(path()); }
    static PlainRoute fromRoute(const Route &) { return {}; }
    bool operator==(const PlainRoute &) const = default;
};

} // namespace tessaron
