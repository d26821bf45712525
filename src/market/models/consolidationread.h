/*
 * Gives typed, read-only access to the consolidation section held by the MapView base, with 0.0
 * standing in for a missing figure.
 */
#pragma once

#include "market/models/mapview.h"

namespace tessaron {

// The consolidation range ("consolidation").
class ConsolidationRead : public MapView {
    Q_GADGET
    Q_PROPERTY(bool consolidating READ consolidating CONSTANT)
    Q_PROPERTY(double lowerRange READ lowerRange CONSTANT)
    Q_PROPERTY(double upperRange READ upperRange CONSTANT)
    Q_PROPERTY(double midRange READ midRange CONSTANT)
    Q_PROPERTY(double widthPct READ widthPct CONSTANT)
public:
    using MapView::MapView;

    bool consolidating() const { return flag(QStringLiteral("consolidating")); }
    double lowerRange() const { return numberOr(QStringLiteral("lowerRange"), 0.0); }
    double upperRange() const { return numberOr(QStringLiteral("upperRange"), 0.0); }
    // The middle and the width are read from their own keys, not computed from the two bounds, so
    // a missing key gives 0.0 even when both bounds are known.
    double midRange() const { return numberOr(QStringLiteral("midRange"), 0.0); }
    double widthPct() const { return numberOr(QStringLiteral("widthPct"), 0.0); }
};

} // namespace tessaron
