/*
 * Groups digits the Indian way by working on text: a number is first written as plain fixed-point
 * text, and commas are then put into its whole part. groupedDecimals() and groupFixedText() share
 * one rule for dropping the minus of a zero, while formatNpr() rounds first and tests the number
 * itself.
 */
#include "core/time/formatnpr.h"

#include <algorithm>
#include <cmath>

namespace tessaron {

// Expects digits alone, since a sign would be counted as one. "1234567" keeps "567", then takes
// "34" and "12" from the right: "12,34,567".
QString groupIndian(const QString &digits)
{
    if (digits.size() <= 3)
        return digits;
    QString head = digits.left(digits.size() - 3);
    QString grouped = digits.right(3);
    while (!head.isEmpty()) {
        // The leftmost group has a single digit when the head's length is odd.
        const qsizetype take = std::min<qsizetype>(2, head.size());
        grouped.prepend(QLatin1Char(','));
        grouped.prepend(head.right(take));
        head.chop(take);
    }
    return grouped;
}

QString groupedDecimals(double value, int decimals)
{
    const QString text = QString::number(std::fabs(value), 'f', std::max(0, decimals));
    return groupFixedText(value < 0 ? QLatin1Char('-') + text : text);
}

QString groupFixedText(const QString &text)
{
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QString digits = negative ? text.mid(1) : text;
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    // The decimals, point included, are set aside and put back ungrouped.
    const QString grouped = point < 0 ? groupIndian(digits) : groupIndian(digits.left(point)) + digits.mid(point);
    return negative && showsNonZeroFigure(digits) ? QLatin1Char('-') + grouped : grouped;
}

bool showsNonZeroFigure(const QString &text)
{
    return std::any_of(
        text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); });
}

QString formatNpr(double amount)
{
    static const QString prefix = QStringLiteral("Rs ");
    if (std::isnan(amount))
        return prefix + QStringLiteral("NaN");
    if (std::isinf(amount))
        return prefix + (amount < 0 ? QStringLiteral("-∞") : QStringLiteral("∞"));
    // std::round rounds halves away from zero; a result of zero never shows a sign.
    const double rounded = std::round(amount);
    // Negative zero equals 0 too, so -0.4 gives "Rs 0".
    if (rounded == 0)
        return prefix + QLatin1Char('0');
    const QString digits = QString::number(std::fabs(rounded), 'f', 0);
    return prefix + (rounded < 0 ? QStringLiteral("-") : QString()) + groupIndian(digits);
}

} // namespace tessaron
