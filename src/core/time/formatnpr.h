#pragma once

#include <QString>

namespace tessaron {

// Rupees rounded to a whole number (halves away from zero) with Indian digit
// grouping: formatNpr(1234567.6) == "Rs 12,34,568", formatNpr(-500) == "Rs -500".
QString formatNpr(double amount);

// Indian grouping of a plain digit string: the last three digits, then pairs.
QString groupIndian(const QString &digits);

} // namespace tessaron
