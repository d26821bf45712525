#pragma once

#include "market/models/depthorder.h"

#include <QList>

namespace tessaron {

// The order book of one security: buy and sell levels in the backend's order.
struct MarketDepth {
    QList<DepthOrder> buyMarketDepthList;
    QList<DepthOrder> sellMarketDepthList;

    // Throws JsonReadError when a list or one of its levels is malformed.
    static MarketDepth fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    QString toString() const;

    bool operator==(const MarketDepth &) const = default;
};

size_t qHash(const MarketDepth &depth, size_t seed = 0);

} // namespace tessaron
