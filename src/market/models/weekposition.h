/*
 * Reads the 52-week bounds and the price's place between them as optional numbers. C++ callers get
 * std::optional, while QML gets the same values wrapped in a QVariant.
 */
#pragma once

#include "market/models/mapview.h"

namespace tessaron {

// Where the price sits within its 52-week range.
class WeekPosition : public MapView {
    Q_GADGET
    Q_PROPERTY(QVariant high READ qmlHigh CONSTANT)
    Q_PROPERTY(QVariant low READ qmlLow CONSTANT)
    Q_PROPERTY(QVariant percentOfRange READ qmlPercentOfRange CONSTANT)
public:
    using MapView::MapView;

    // Left empty when there is no number, so that a missing bound is not taken for a price of 0.
    std::optional<double> high() const { return number(QStringLiteral("high")); }
    std::optional<double> low() const { return number(QStringLiteral("low")); }
    // In percent of the range.
    std::optional<double> percentOfRange() const { return number(QStringLiteral("percentOfRange")); }

private:
    QVariant qmlHigh() const { return variantOf(high()); }
    QVariant qmlLow() const { return variantOf(low()); }
    QVariant qmlPercentOfRange() const { return variantOf(percentOfRange()); }
};

} // namespace tessaron
