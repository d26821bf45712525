#pragma once

#include "core/base/decimal.h"

#include <QString>

namespace tessaron {

// The segmented screens' number texts: groups of three ("#,##0.00"), halves
// rounded away from zero on the exact value, the sign written apart.
namespace Pv2Format {
// "Rs 1,234.50", "- Rs 1,234.50"; without the symbol "1,234.50", "-1,234.50".
QString rupees(Decimal value, bool symbol = true);
// "+Rs 1,234.50", "-Rs 12.00"; 0 takes "+".
QString signedRupees(Decimal value);
// "1.20Cr", "-12.35L", "4.50K", "950"; with the symbol "Rs 1.20Cr".
QString compact(Decimal value, bool symbol = false);
QString price(Decimal value); // "1,234.50"
QString units(Decimal value); // "1,200", "12.50"
// "+12.30%", "-4.00%".
QString signedPercent(Decimal value);
} // namespace Pv2Format

} // namespace tessaron
