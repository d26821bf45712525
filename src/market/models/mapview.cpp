/*
 * Looks a key up and passes its value to the shared tolerant readers; the Or forms put the
 * caller's fallback in place of a number that cannot be read.
 */
#include "market/models/mapview.h"

#include "market/utils/jsonreaders.h"

namespace tessaron {

QString MapView::text(const QString &key) const
{
    return asString(at(key));
}

std::optional<double> MapView::number(const QString &key) const
{
    return asDouble(at(key));
}

double MapView::numberOr(const QString &key, double fallback) const
{
    return asDouble(at(key)).value_or(fallback);
}

std::optional<qint64> MapView::whole(const QString &key) const
{
    return asInt(at(key));
}

qint64 MapView::wholeOr(const QString &key, qint64 fallback) const
{
    return asInt(at(key)).value_or(fallback);
}

// Stricter than the other readers: the text "true" and the number 1 are not converted and give
// false.
bool MapView::flag(const QString &key) const
{
    const QJsonValue value = at(key);
    return value.isBool() && value.toBool();
}

} // namespace tessaron

#include "moc_mapview.cpp"
