#pragma once

#include <QJsonObject>
#include <QString>

namespace tessaron {

// One price level of a security's order book.
struct DepthOrder {
    bool buy = false;
    qint64 isBuy = 0;
    double orderBookOrderPrice = 0;
    qint64 orderCount = 0;
    qint64 quantity = 0;
    bool sell = false;
    qint64 stockId = 0;

    // Throws JsonReadError when a key holds a value of the wrong kind.
    static DepthOrder fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    QString toString() const;

    bool operator==(const DepthOrder &) const = default;
};

size_t qHash(const DepthOrder &order, size_t seed = 0);

} // namespace tessaron
