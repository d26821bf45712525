#include "core/base/wholenumber.h"

#include <cmath>

namespace tessaron {

std::optional<qint64> truncatedInt64(double value)
{
    // 2^63 is exact as a double: -2^63 fits, 2^63 does not, and no double
    // lies between -2^63 - 1 and -2^63. NaN fails both comparisons.
    constexpr double limit = 9223372036854775808.0;
    if (!(value >= -limit && value < limit))
        return std::nullopt;
    return static_cast<qint64>(std::trunc(value));
}

} // namespace tessaron
