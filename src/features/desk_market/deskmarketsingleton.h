#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The kit's rules for QML: DeskMarket.breadthSegments(up, flat, down),
// DeskMarket.circuit(ltp, previousClose), DeskMarket.rangePosition(...).
class DeskMarketSingleton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DeskMarket)
    QML_SINGLETON
public:
    using QObject::QObject;

    // [{kind: "up" | "flat" | "down", flex, gapBefore}]
    Q_INVOKABLE QVariantList breadthSegments(int up, int flat, int down) const;
    Q_INVOKABLE int circuit(double ltp, double previousClose) const;
    // A number in 0..1, or undefined without a valid range.
    Q_INVOKABLE QVariant rangePosition(const QVariant &low, const QVariant &high, double value) const;
};

} // namespace tessaron
