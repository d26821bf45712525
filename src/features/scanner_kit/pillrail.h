#pragma once

#include <QList>
#include <QObject>
#include <QRectF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// Where a scrollable pill rail scrolls to keep a pill in view with 12 pixels
// to spare, clamped to 0 .. maxOffset; nothing when it is in view already.
std::optional<double> appPillRailScrollTarget(
    double pillLeft, double pillWidth, double offset, double viewport, double maxOffset);

// The margin the animated pill row keeps beside pill `index` towards
// `direction` (-1 left, +1 right): 16 plus 45 % of the neighbour's width, at
// most 80; 16 when there is no measured neighbour.
double biPillRowPeekPast(const QList<QRectF> &rects, int index, int direction);

// Where the animated pill row scrolls to show pill `index` with part of its
// neighbours; nothing when it is in view, unmeasured or less than half a
// pixel away. The first pill scrolls to 0 and the last to the end.
std::optional<double> biPillRowScrollTarget(
    const QList<QRectF> &rects, int index, double offset, double viewport, double maxOffset);

// QML face; each gives the target offset or undefined.
class PillRails : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static PillRails *create(QQmlEngine *, QJSEngine *) { return new PillRails; }

    Q_INVOKABLE static QVariant railTarget(
        double pillLeft, double pillWidth, double offset, double viewport, double maxOffset);
    // `rects`: one rect per option in pill-row coordinates, the empty one for an unmeasured pill.
    Q_INVOKABLE static QVariant rowTarget(
        const QVariantList &rects, int index, double offset, double viewport, double maxOffset);
};

} // namespace tessaron
