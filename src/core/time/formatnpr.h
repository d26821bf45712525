#pragma once

#include <QString>

namespace tessaron {

// Rupees rounded to a whole number (halves away from zero) with Indian digit
// grouping: formatNpr(1234567.6) == "Rs 12,34,568", formatNpr(-500) == "Rs -500".
QString formatNpr(double amount);

// Indian grouping of a plain digit string: the last three digits, then pairs.
QString groupIndian(const QString &digits);

// A number with exactly `decimals` decimals (at least none), its whole part
// grouped the Indian way: "-1,23,456.79". The minus stands only before a text
// that shows a figure other than zero, so -0.004 at two decimals is "0.00".
QString groupedDecimals(double value, int decimals);

// A plain fixed-point text ("-1234567.50", as an exact decimal writes it) with
// its whole part grouped the Indian way: "-12,34,567.50". As above, the minus
// stands only before a text that shows a figure other than zero.
QString groupFixedText(const QString &text);

// Whether a number's text shows a figure other than zero ("0.00" does not):
// only such a text takes a sign.
bool showsNonZeroFigure(const QString &text);

} // namespace tessaron
