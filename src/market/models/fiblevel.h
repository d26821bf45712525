#pragma once

#include "market/models/mapview.h"

namespace tessaron {

// One level of a Fibonacci ladder; screens read its "label" from the map.
class FibLevel : public MapView {
    Q_GADGET
    Q_PROPERTY(double price READ price CONSTANT)
public:
    using MapView::MapView;

    double price() const { return numberOr(QStringLiteral("price"), 0.0); }
};

} // namespace tessaron
