#pragma once

#include "market/models/mapview.h"

namespace tessaron {

// One rung of the support and resistance ladder; screens read "touches" from the map.
class SrLevel : public MapView {
    Q_GADGET
    Q_PROPERTY(double price READ price CONSTANT)
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(double distancePct READ distancePct CONSTANT)
    Q_PROPERTY(QString anchorType READ anchorType CONSTANT)
    Q_PROPERTY(QString origin READ origin CONSTANT)
    Q_PROPERTY(bool isAnchor READ isAnchor CONSTANT)
public:
    using MapView::MapView;

    double price() const { return numberOr(QStringLiteral("price"), 0.0); }
    // "support" or "resistance".
    QString kind() const { return text(QStringLiteral("kind")); }
    // Distance from the price, in percent.
    double distancePct() const { return numberOr(QStringLiteral("distancePct"), 0.0); }
    QString anchorType() const { return text(QStringLiteral("anchorType")); }
    QString origin() const { return text(QStringLiteral("origin")); }
    bool isAnchor() const { return origin() == QLatin1String("anchor"); }
};

} // namespace tessaron
