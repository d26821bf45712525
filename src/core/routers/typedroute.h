#pragma once

#include "core/routers/route.h"
#include "core/routers/routespec.h"

#include <optional>

namespace tessaron {

// What every route class offers. A route class declares itself once, in its
// constant `spec` (path, name, page, parameters, extra, fixed arguments, page
// rule), and supplies route() and fromRoute(); the rest follows from the spec:
// its descriptor, its location by the writing rules, the conversion to the
// router's route value and making it from a location by the reading rules.
template <typename Derived> class TypedRoute {
public:
    static QString path() { return QString::fromLatin1(Derived::spec.path); }
    static QString pageName() { return QString::fromLatin1(Derived::spec.page); }
    static const RouteDescriptor &descriptor()
    {
        static const RouteDescriptor described = RouteDescriptor::of(Derived::spec);
        return described;
    }

    QString location() const { return self().route().location(); }
    operator Route() const { return self().route(); }

    // From a location matched to this route.
    static std::optional<Derived> fromState(const NavigationState &state)
    {
        const std::optional<Route> route = Route::read(descriptor(), state);
        if (!route)
            return std::nullopt;
        return Derived::fromRoute(*route);
    }

    // From a location text; none when it is a location of another path or
    // cannot be read.
    static std::optional<Derived> fromLocation(const QString &location, const QVariant &extra = {})
    {
        NavigationState state = NavigationState::fromLocation(location, extra);
        if (!descriptor().matchPath(state))
            return std::nullopt;
        return fromState(state);
    }

    bool operator==(const TypedRoute &) const = default;

protected:
    // The route value of this class with its parameters' values in declared order.
    static Route make(const QVariantList &values = {}, const QVariant &extra = {})
    {
        return Route::make(descriptor(), values, extra);
    }

private:
    const Derived &self() const { return static_cast<const Derived &>(*this); }
};

// A route without parameters: an empty value.
template <typename Derived> class PlainRoute : public TypedRoute<Derived> {
public:
    Route route() const { return TypedRoute<Derived>::make(); }
    static Derived fromRoute(const Route &) { return {}; }
    bool operator==(const PlainRoute &) const = default;
};

} // namespace tessaron

// Declares a route without parameters, extra or rules: its class, path and page.
#define TESSARON_PLAIN_ROUTE(Class, routePath, routePage)                                                              \
    class Class : public ::tessaron::PlainRoute<Class> {                                                               \
    public:                                                                                                            \
        static constexpr ::tessaron::RouteSpec spec {routePath, #Class, routePage};                                    \
    }
