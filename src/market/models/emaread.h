/*
 * Gives typed, read-only access to the EMA cross section held by the MapView base. Numbers stay
 * optional so that a missing one is not taken for 0, and private qml readers wrap them for the
 * properties. Texts and flags go to QML directly.
 */
#pragma once

#include "market/models/mapview.h"

namespace tessaron {

// The EMA cross read ("ema").
class EmaRead : public MapView {
    Q_GADGET
    Q_PROPERTY(QVariant fast READ qmlFast CONSTANT)
    Q_PROPERTY(QVariant slow READ qmlSlow CONSTANT)
    Q_PROPERTY(QVariant gapPct READ qmlGapPct CONSTANT)
    Q_PROPERTY(QString cross READ cross CONSTANT)
    Q_PROPERTY(QString crossDate READ crossDate CONSTANT)
    Q_PROPERTY(QVariant daysSinceCross READ qmlDaysSinceCross CONSTANT)
    Q_PROPERTY(QString direction READ direction CONSTANT)
    Q_PROPERTY(QString indicator READ indicator CONSTANT)
    Q_PROPERTY(bool priceAboveFast READ priceAboveFast CONSTANT)
    Q_PROPERTY(bool priceAboveSlow READ priceAboveSlow CONSTANT)
public:
    using MapView::MapView;

    std::optional<qint64> fast() const { return whole(QStringLiteral("fast")); }
    std::optional<qint64> slow() const { return whole(QStringLiteral("slow")); }
    std::optional<double> gapPct() const { return number(QStringLiteral("gapPct")); }
    QString cross() const { return text(QStringLiteral("cross")); }
    QString crossDate() const { return text(QStringLiteral("crossDate")); }
    // Read from its own key, not counted from crossDate(), so it does not grow as days pass while
    // the same data is held.
    std::optional<qint64> daysSinceCross() const { return whole(QStringLiteral("daysSinceCross")); }
    QString direction() const { return text(QStringLiteral("direction")); }
    QString indicator() const { return text(QStringLiteral("indicator")); }
    // Unlike the optional numbers, a plain bool cannot show that the key was missing.
    bool priceAboveFast() const { return flag(QStringLiteral("priceAboveFast")); }
    bool priceAboveSlow() const { return flag(QStringLiteral("priceAboveSlow")); }

private:
    // Each qml reader calls its typed reader, so a key name is written in one place.
    QVariant qmlFast() const { return variantOf(fast()); }
    QVariant qmlSlow() const { return variantOf(slow()); }
    QVariant qmlGapPct() const { return variantOf(gapPct()); }
    QVariant qmlDaysSinceCross() const { return variantOf(daysSinceCross()); }
};

} // namespace tessaron
