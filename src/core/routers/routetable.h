#pragma once

#include "core/routers/navigationstate.h"
#include "core/routers/routedescriptor.h"

#include <QHash>
#include <QList>

#include <optional>

namespace tessaron {

// A location matched against the table: the row and the navigation state with
// its path parameters filled in.
struct RouteMatch {
    const RouteDescriptor *descriptor = nullptr;
    NavigationState state;
};

// The routes a router is configured with, each path once. Paths are compared
// exactly and case-sensitively; the query plays no part in matching.
class RouteTable {
public:
    explicit RouteTable(QList<RouteDescriptor> routes = {});

    const QList<RouteDescriptor> &routes() const { return m_routes; }
    const RouteDescriptor *find(const QString &pathPattern) const;
    std::optional<RouteMatch> match(const QString &location, const QVariant &extra = {}) const;

private:
    QList<RouteDescriptor> m_routes;
    QHash<QString, qsizetype> m_byPath;
};

} // namespace tessaron
