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
    // The row a key (a Qt.Key_ value) moves to, or -1 when the key is no move.
    Q_INVOKABLE int keyTarget(int key, int current, int count, int pageSize) const;
    // visibleHeight below 0: not laid out yet.
    Q_INVOKABLE int pageSize(double visibleHeight, double rowHeight) const;
    Q_INVOKABLE double revealOffset(
        int index, double rowHeight, double offset, double viewHeight, double maxOffset) const;
};

} // namespace tessaron
