/*
 * Resolves a location in two steps: a hash lookup of the whole path, then a scan of the patterns
 * with path parameters in table order, where the first fit wins.
 */
#include "core/routers/routetable.h"

namespace tessaron {

RouteTable::RouteTable(QList<RouteDescriptor> routes) : m_routes(std::move(routes))
{
    for (qsizetype i = 0; i < m_routes.size(); ++i) {
        Q_ASSERT_X(!m_byPath.contains(m_routes.at(i).path), "RouteTable", "a path is in the table twice");
        m_byPath.insert(m_routes.at(i).path, i);
    }
}

const RouteDescriptor *RouteTable::find(const QString &pathPattern) const
{
    const auto it = m_byPath.constFind(pathPattern);
    return it == m_byPath.cend() ? nullptr : &m_routes.at(*it);
}

std::optional<RouteMatch> RouteTable::match(const QString &location, const QVariant &extra) const
{
    NavigationState state = NavigationState::fromLocation(location, extra);
    // A pattern's own text, such as "/transactions/:symbol", is also a hash key; the
    // hasPathParams() test sends that hit on to the scan.
    if (const RouteDescriptor *exact = find(state.path); exact && !exact->hasPathParams())
        return RouteMatch {exact, std::move(state)};
    for (const RouteDescriptor &route : m_routes) {
        if (route.hasPathParams() && route.matchPath(state))
            return RouteMatch {&route, std::move(state)};
    }
    return std::nullopt;
}

} // namespace tessaron
