#pragma once

#include <QString>

namespace tessaron {

// A quantity band of the slow-accumulation screens; two bands are equal when
// their limits are, whatever their labels say.
struct AccQtyBand {
    qint64 minQty = 0;
    qint64 maxQty = 0;
    QString label;

    bool operator==(const AccQtyBand &other) const { return minQty == other.minQty && maxQty == other.maxQty; }
};

} // namespace tessaron
