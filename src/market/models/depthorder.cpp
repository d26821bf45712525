/*
 * Converts an order book level to and from JSON, and gives it a log text and a hash. fromJson()
 * and toJson() use the same seven keys, so a field added to one belongs in the other, in
 * toString() and in qHash().
 */
#include "market/models/depthorder.h"

#include "market/models/modeljson.h"

namespace tessaron {

using namespace modeljson;

DepthOrder DepthOrder::fromJson(const QJsonObject &json)
{
    // Filled as a local value, so a read that throws leaves the caller without a half-read order.
    DepthOrder order;
    order.buy = readBool(json, QStringLiteral("buy"));
    order.isBuy = readInt(json, QStringLiteral("isBuy"));
    order.orderBookOrderPrice = readDouble(json, QStringLiteral("orderBookOrderPrice"));
    order.orderCount = readInt(json, QStringLiteral("orderCount"));
    order.quantity = readInt(json, QStringLiteral("quantity"));
    order.sell = readBool(json, QStringLiteral("sell"));
    order.stockId = readInt(json, QStringLiteral("stockId"));
    return order;
}

QJsonObject DepthOrder::toJson() const
{
    return QJsonObject {
        {QStringLiteral("buy"), buy},
        {QStringLiteral("isBuy"), isBuy},
        {QStringLiteral("orderBookOrderPrice"), orderBookOrderPrice},
        {QStringLiteral("orderCount"), orderCount},
        {QStringLiteral("quantity"), quantity},
        {QStringLiteral("sell"), sell},
        {QStringLiteral("stockId"), stockId},
    };
}

QString DepthOrder::toString() const
{
    return QStringLiteral("DepthOrder(buy: %1, isBuy: %2, orderBookOrderPrice: %3, orderCount: %4, quantity: %5, "
                          "sell: %6, stockId: %7)")
        .arg(describe(buy), describe(isBuy), describe(orderBookOrderPrice), describe(orderCount), describe(quantity),
            describe(sell), describe(stockId));
}

size_t qHash(const DepthOrder &order, size_t seed)
{
    // Each step feeds its result into the next as the seed. Orders that compare equal must hash
    // equal, so hash only fields that operator== compares.
    seed = qHashMulti(seed, QStringLiteral("DepthOrder"), order.buy, order.isBuy);
    seed = hashDouble(order.orderBookOrderPrice, seed);
    return qHashMulti(seed, order.orderCount, order.quantity, order.sell, order.stockId);
}

} // namespace tessaron
