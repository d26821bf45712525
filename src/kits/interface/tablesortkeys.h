#pragma once

#include <QStringView>

namespace tessaron {

// Sort keys of table cells that pages have already formatted for display.

// "12.5 Cr", "3.2 L", "850K" (suffixes matched with their case), "1,234.5",
// "Rs 1,23,456.50": every character but digits, ".", "-" and "+" is dropped;
// a text that is then no number ("N/A", "", "1.2.3", "-") reads 0. "∞" (and
// "∞×") reads as infinity.
double parseNumericCell(QStringView text);

// "+2.35%" reads 2.35, "-0.8%" reads -0.8; no number reads 0.
double parsePercentageCell(QStringView text);

} // namespace tessaron
