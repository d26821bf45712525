#pragma once

#include <QMetaType>

namespace tessaron {

// A document value holding a place on the globe, in degrees.
struct GeoPoint {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const GeoPoint &) const = default;
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::GeoPoint)
