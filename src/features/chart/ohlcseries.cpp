/*
 * Reads price bars from a chart reply and settles which Nepal calendar day each belongs to.
 * OhlcSeries::fromJson reads each element through OhlcPoint::fromJson, which finds its day with
 * nepalDay, and drops those left without one. Sorting is a separate step, inDayOrder, which
 * callers apply when they need it.
 */
#include "features/chart/ohlcseries.h"

#include "core/time/markettime.h"
#include "market/utils/jsonreaders.h"

#include <QJsonArray>

#include <algorithm>

namespace tessaron {

std::optional<QDate> nepalDay(const QJsonValue &value)
{
    if (!value.isString() && !value.isDouble())
        return std::nullopt;
    const std::optional<QDateTime> instant = asDate(value);
    if (!instant || !instant->isValid())
        return std::nullopt;
    // The shift to Nepal time must come before the date is taken: 20:00 UTC on 1 January is 01:45
    // on 2 January in Nepal.
    return MarketTime::toNepal(*instant).date();
}

QList<OhlcPoint> inDayOrder(QList<OhlcPoint> points)
{
    // The sort must be stable, or bars of the same day could change places.
    std::stable_sort(
        points.begin(), points.end(), [](const OhlcPoint &a, const OhlcPoint &b) { return a.date < b.date; });
    return points;
}

bool OhlcPoint::isBullish() const
{
    if (!open)
        return false;
    // With an open of 100, no close and a high of 100, the bar counts as bullish.
    const std::optional<double> top = close ? close : high;
    return top && *top >= *open;
}

QString OhlcPoint::dateKey() const
{
    if (!date.isValid())
        return {};
    return QString::asprintf("%04d-%02d-%02d", date.year(), date.month(), date.day());
}

OhlcPoint OhlcPoint::fromJson(const QJsonObject &json)
{
    OhlcPoint point;
    std::optional<QDate> day = nepalDay(json.value(QLatin1String("date")));
    // "ts" is also tried when "date" is present but unreadable.
    if (!day)
        day = nepalDay(json.value(QLatin1String("ts")));
    point.date = day.value_or(QDate());
    point.open = asDouble(json.value(QLatin1String("open")));
    point.high = asDouble(json.value(QLatin1String("high")));
    point.low = asDouble(json.value(QLatin1String("low")));
    point.close = asDouble(json.value(QLatin1String("close")));
    point.volume = asInt(json.value(QLatin1String("volume")));
    // Only a JSON true marks the bar live; 1 or the text "true" does not.
    point.live = json.value(QLatin1String("live")) == QJsonValue(true);
    return point;
}

OhlcSeries OhlcSeries::fromJson(const QJsonObject &json)
{
    OhlcSeries series;
    series.symbol = asString(json.value(QLatin1String("symbol"))).toUpper();
    const QJsonValue points = json.value(QLatin1String("points"));
    if (!points.isArray())
        return series;
    const QJsonArray array = points.toArray();
    series.points.reserve(array.size());
    for (const QJsonValue element : array) {
        if (!element.isObject())
            continue;
        OhlcPoint point = OhlcPoint::fromJson(element.toObject());
        if (point.date.isValid())
            series.points.append(std::move(point));
    }
    return series;
}

} // namespace tessaron
