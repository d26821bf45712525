#pragma once

#include "core/routers/navigationstate.h"
#include "core/routers/routedescriptor.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace tessaron {

// The page a route builds and the arguments it passes (by argument name).
struct PageBinding {
    QString page;
    QVariantMap arguments;
};

// A route object: a route's declaration and the values of its parameters, in
// declared order, with the extra when the route takes one. Immutable once made.
class Route {
public:
    // A route with its parameters' values in declared order; a value left out
    // (or null) is an absent optional text or the default.
    static Route make(const RouteDescriptor &descriptor, const QVariantList &values = {}, const QVariant &extra = {});

    // The route object of a matched location by the reading rules; none when
    // the location cannot be read.
    static std::optional<Route> read(const RouteDescriptor &descriptor, const NavigationState &state);

    const RouteDescriptor &descriptor() const { return m_descriptor; }
    const QString &path() const { return m_descriptor.path; }
    const QString &name() const { return m_descriptor.name; }

    // The value of the parameter declared at that position (invalid when an
    // optional text is absent).
    QVariant value(qsizetype param) const { return m_values.value(param); }
    const QVariantList &values() const { return m_values; }
    const QVariant &extra() const { return m_extra; }

    // The location by the writing rules.
    QString location() const;

    // The page and its arguments, with the rules that read the navigation state.
    PageBinding page(const NavigationState &state) const;

    // The same route (by path) with the same values and extra.
    bool operator==(const Route &other) const;

    // Whether a value is an object of the named type: its type name without
    // namespaces, or a QObject of that class or a subclass.
    static bool holdsType(const QVariant &value, const QString &typeName);

private:
    Route(RouteDescriptor descriptor, QVariantList values, QVariant extra);

    RouteDescriptor m_descriptor;
    QVariantList m_values;
    QVariant m_extra;
};

} // namespace tessaron
