#pragma once

#include "core/base/decimal.h"

#include <QString>

namespace tessaron {

// The segmented screens' number texts, in the application's one money style
// (Indian grouping, K/L/Cr units), halves rounded away from zero on the exact
// value.
namespace Pv2Format {
// "Rs 1,234.50", "-Rs 1,234.50"; without the symbol "1,234.50", "-1,234.50".
QString rupees(Decimal value, bool symbol = true);
// "+Rs 1,234.50", "-Rs 12.00"; a figure that reads zero has no sign.
QString signedRupees(Decimal value);
// "1.20 Cr", "-12.35 L", "4.5 K", "950"; with the symbol "Rs 1.20 Cr".
QString compact(Decimal value, bool symbol = false);
QString price(Decimal value); // "1,234.50"
QString units(Decimal value); // "1,200", "12.50"
// "+12.30%", "-4.00%".
QString signedPercent(Decimal value);
} // namespace Pv2Format

} // namespace tessaron
