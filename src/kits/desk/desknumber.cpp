/*
 * Reads a QVariant as an optional double, keeping a missing value apart from one that fails to
 * convert.
 */
#include "kits/desk/desknumber.h"

#include <limits>

namespace tessaron {

std::optional<double> deskNumber(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? number : std::numeric_limits<double>::quiet_NaN();
}

} // namespace tessaron
