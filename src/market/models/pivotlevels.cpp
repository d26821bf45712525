/*
 * Gives views of a reply's pivot levels, by name or as a whole.
 */
#include "market/models/pivotlevels.h"

#include "market/utils/jsonreaders.h"

namespace tessaron {

// Copies map instead of moving it, since the second argument still reads it.
PivotLevels::PivotLevels(QJsonObject map) : PivotLevels(map, asMembers(map.value(QLatin1String("levels")))) { }

QJsonObject PivotLevels::levels() const
{
    return asMap(at(QStringLiteral("levels")));
}

std::optional<double> PivotLevels::level(const QString &name) const
{
    return asDouble(levels().value(name));
}

} // namespace tessaron

#include "moc_pivotlevels.cpp"
