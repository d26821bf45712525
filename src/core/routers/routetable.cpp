#include "core/routers/routetable.h"

#include "core/routers/approutes.h"

namespace tessaron {

namespace {

// Fills the path parameters when the raw path fits the pattern segment by segment.
bool matchPattern(const QString &pattern, const QString &path, QHash<QString, QString> &params)
{
    const QStringList want = pattern.split(QLatin1Char('/'));
    const QStringList have = path.split(QLatin1Char('/'));
    if (want.size() != have.size())
        return false;
    QHash<QString, QString> found;
    for (qsizetype i = 0; i < want.size(); ++i) {
        if (want.at(i).startsWith(QLatin1Char(':'))) {
            if (have.at(i).isEmpty())
                return false;
            found.insert(want.at(i).mid(1), decodePathSegment(have.at(i)));
        } else if (want.at(i) != have.at(i)) {
            return false;
        }
    }
    params = std::move(found);
    return true;
}

} // namespace

RouteTable::RouteTable(QList<RouteDescriptor> routes) : m_routes(std::move(routes))
{
    for (qsizetype i = 0; i < m_routes.size(); ++i)
        m_byPath.insert(m_routes.at(i).path, i);
}

const RouteTable &RouteTable::desktop()
{
    static const RouteTable table(deskWrapRoutes(appRoutes()) + deskExtraRoutes());
    return table;
}

const RouteDescriptor *RouteTable::find(const QString &pathPattern) const
{
    const auto it = m_byPath.constFind(pathPattern);
    return it == m_byPath.cend() ? nullptr : &m_routes.at(*it);
}

std::optional<RouteMatch> RouteTable::match(const QString &location, const QVariant &extra) const
{
    NavigationState state = NavigationState::fromLocation(location, extra);
    if (const RouteDescriptor *exact = find(state.path); exact && !exact->hasPathParams())
        return RouteMatch {exact, std::move(state)};
    for (const RouteDescriptor &route : m_routes) {
        if (route.hasPathParams() && matchPattern(route.path, state.path, state.pathParams))
            return RouteMatch {&route, std::move(state)};
    }
    return std::nullopt;
}

} // namespace tessaron
