#pragma once

#include "core/routers/navigationstate.h"
#include "core/routers/routedescriptor.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace tessaron {

// The page a route builds and the arguments it passes (by argument name).
struct PageBinding {
    QString page;
    QVariantMap arguments;
};

// A route object: one row of the table and the values of its parameters
// (query and path parameters by their location name, and the extra when the
// route takes one). Immutable once made.
class Route {
public:
    // A route of the table by its path pattern; values absent from the map are
    // the optional parameters left out or the defaults.
    static Route make(const QString &path, const QVariantMap &values = {}, const QVariant &extra = {});

    // The route object of a matched location by the reading rules; none when
    // the location cannot be read.
    static std::optional<Route> read(const RouteDescriptor &descriptor, const NavigationState &state);

    const RouteDescriptor &descriptor() const { return *m_descriptor; }
    const QString &path() const { return m_descriptor->path; }
    const QString &name() const { return m_descriptor->name; }

    // A parameter's value by its location name (invalid when an optional text
    // is absent).
    QVariant value(const QString &param) const;
    const QVariantMap &values() const { return m_values; }
    const QVariant &extra() const { return m_extra; }

    // The location by the writing rules.
    QString location() const;

    // The page and its arguments, with the rules that read the navigation state.
    PageBinding page(const NavigationState &state) const;

    bool operator==(const Route &other) const;

    // Whether a value is an object of the named type: its type name without
    // namespaces, or a QObject of that class or a subclass.
    static bool holdsType(const QVariant &value, const QString &typeName);

private:
    Route(const RouteDescriptor *descriptor, QVariantMap values, QVariant extra);

    const RouteDescriptor *m_descriptor;
    QVariantMap m_values;
    QVariant m_extra;
};

} // namespace tessaron
