#pragma once

#include <QString>

#include <optional>

namespace tessaron {

class Decimal;

// The one money and number style, on every page and layout: numbers,
// amounts and percentages as text. No value, not-a-number and infinities give
// "-". Grouping is Indian (12,34,567.89); fixed-point text rounds the exact
// stored value. A sign follows the figure shown: what rounds to zero reads as
// zero, with no sign ("0.00", never "-0.00" or "+0.00"). Money puts the sign
// before the currency mark: "-Rs 4.5 K".
class FigureFormat {
public:
    static const QString placeholder;

    static QString price(std::optional<double> value);
    // Rounded to an integer, halves away from zero.
    static QString whole(std::optional<double> value);
    // Crore, lakh and thousand units: "12.35 Cr", "2.50 L", "-4.5 K", "999";
    // a figure that rounds up to a unit's threshold reads in it: 99,999 is "1.00 L".
    static QString compact(std::optional<double> value, int decimals = 2);
    static QString rupees(std::optional<double> value, int decimals = 2);
    // As rupees with "+" before a gain: "+Rs 0.10", "-Rs 4.5 K", "Rs 0".
    static QString signedRupees(std::optional<double> value, int decimals = 2);
    // A full amount, grouped with two decimals: "Rs 3,348.48", "-Rs 0.10".
    static QString amount(std::optional<double> value);
    // As amount with "+" before a gain: "+Rs 5.50", "-Rs 3.00", "Rs 0.00".
    static QString signedAmount(std::optional<double> value);

    // Exact figures (money kept as a Decimal) in the same forms, rounded once
    // at the places shown, halves away from zero: 135.015 reads "Rs 135.02",
    // as a message worked out from the same figure writes it.
    // With `decimals` decimals; 0 gives whole rupees: "Rs 2,000", "-Rs 12".
    static QString amount(const Decimal &value, int decimals = 2);
    // As amount with "+" before a gain: "+Rs 2,766.00", "-Rs 0.10", "Rs 0.00".
    static QString signedAmount(const Decimal &value);
    static QString rupees(const Decimal &value, int decimals = 2);
    static QString signedRupees(const Decimal &value, int decimals = 2);
    static QString percent(std::optional<double> value, int decimals = 2, bool isSigned = true);
    // "+12.30", "-0.50", "0.00" ("signed" is a C++ keyword).
    static QString signedNumber(std::optional<double> value, int decimals = 2);
    // As price with "+" before 0 and above, for the market lists that read an
    // unchanged quote as a gain: "+0.00", "+12.30", "-0.50"; "0.00" for a fall
    // too small to show.
    static QString plusFromZero(std::optional<double> value);
    // The value as its text with `decimals` decimals reads it (0.004 reads 0),
    // so that a colour or glyph follows the sign shown; none stays none.
    static std::optional<double> shownValue(std::optional<double> value, int decimals = 2);
};

} // namespace tessaron
