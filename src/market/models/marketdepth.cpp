/*
 * Reads a two-sided order book from JSON and turns it back into JSON, a text form and a hash. Both
 * sides pass through the same helpers, which leave the single level to DepthOrder. A bad level
 * aborts the whole read, so a partly filled book is never returned.
 */
#include "market/models/marketdepth.h"

#include "market/models/jsonreaderror.h"
#include "market/models/modeljson.h"

#include <QJsonArray>

namespace tessaron {

namespace {

QList<DepthOrder> readOrders(const QJsonObject &json, const QString &key)
{
    const QJsonArray list = modeljson::readObjectList(json, key);
    QList<DepthOrder> orders;
    orders.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        try {
            // The toObject call loses nothing, since readObjectList has already refused items that
            // are not objects.
            orders.append(DepthOrder::fromJson(list.at(i).toObject()));
        } catch (const JsonReadError &error) {
            // Puts the list position in front of the level's own error: the third buy level gives
            // "buyMarketDepthList[2]".
            throw error.within(QStringLiteral("%1[%2]").arg(key).arg(i));
        }
    }
    return orders;
}

QJsonArray writeOrders(const QList<DepthOrder> &orders)
{
    QJsonArray list;
    for (const DepthOrder &order : orders)
        list.append(order.toJson());
    return list;
}

QString describeOrders(const QList<DepthOrder> &orders)
{
    QStringList parts;
    for (const DepthOrder &order : orders)
        parts.append(order.toString());
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace

MarketDepth MarketDepth::fromJson(const QJsonObject &json)
{
    MarketDepth depth;
    depth.buyMarketDepthList = readOrders(json, QStringLiteral("buyMarketDepthList"));
    depth.sellMarketDepthList = readOrders(json, QStringLiteral("sellMarketDepthList"));
    return depth;
}

QJsonObject MarketDepth::toJson() const
{
    return QJsonObject {
        {QStringLiteral("buyMarketDepthList"), writeOrders(buyMarketDepthList)},
        {QStringLiteral("sellMarketDepthList"), writeOrders(sellMarketDepthList)},
    };
}

QString MarketDepth::toString() const
{
    return QStringLiteral("MarketDepth(buyMarketDepthList: %1, sellMarketDepthList: %2)")
        .arg(describeOrders(buyMarketDepthList), describeOrders(sellMarketDepthList));
}

size_t qHash(const MarketDepth &depth, size_t seed)
{
    using ::qHash;
    // The using line is needed for the sizes: plain integers would not find Qt's overloads past
    // the ones in this namespace.
    seed = qHash(QStringLiteral("MarketDepth"), seed);
    for (const DepthOrder &order : depth.buyMarketDepthList)
        seed = qHash(order, seed);
    // The size marks where the buy side ends. Without it, a single order would hash the same on
    // either side.
    seed = qHash(depth.buyMarketDepthList.size(), seed);
    for (const DepthOrder &order : depth.sellMarketDepthList)
        seed = qHash(order, seed);
    return qHash(depth.sellMarketDepthList.size(), seed);
}

} // namespace tessaron
