/*
 * Pulls the number lists for the charts out of the series data, going through a nested map for
 * "macd" and "bollinger". A value that is not an array gives an empty list, which the class's
 * minimum point check then turns down.
 */
#include "market/models/indicatorseries.h"

#include "market/utils/jsonreaders.h"

#include <QJsonArray>

namespace tessaron {

namespace {

QList<double> numbersOf(const QJsonValue &value)
{
    QList<double> result;
    if (!value.isArray())
        return result;
    for (const QJsonValue &item : value.toArray()) {
        // Skipped items leave no gap, so later points move up: [1, "x", 3] gives two points.
        if (item.isDouble())
            result.append(item.toDouble());
    }
    return result;
}

} // namespace

QList<double> IndicatorSeries::rsi() const
{
    return numbersOf(at(QStringLiteral("rsi")));
}

QList<double> IndicatorSeries::macdHistogram() const
{
    return numbersOf(asMap(at(QStringLiteral("macd"))).value(QStringLiteral("histogram")));
}

QList<double> IndicatorSeries::bollinger(const QString &key) const
{
    return numbersOf(asMap(at(QStringLiteral("bollinger"))).value(key));
}

} // namespace tessaron

#include "moc_indicatorseries.cpp"
