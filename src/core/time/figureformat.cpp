/*
 * Turns numbers into display text in two steps: the magnitude is written first, without a sign,
 * and the sign is then chosen from that finished text. Doubles and exact Decimals have their own
 * digit writers but share the choice of unit, the round-up rule and the placing of the sign, so
 * both kinds read alike. The functions taking an optional double test it with usable() before any
 * arithmetic; the Decimal ones have no empty case.
 */
#include "core/time/figureformat.h"

#include "core/base/decimal.h"
#include "core/base/fixeddecimals.h"
#include "core/time/formatnpr.h"

#include <algorithm>
#include <cmath>

namespace tessaron {

const QString FigureFormat::placeholder = QStringLiteral("-");

namespace {

// The presence test must stand first, as the value is read right after it.
bool usable(std::optional<double> value)
{
    return value && std::isfinite(*value);
}

// A non-negative number with exactly `decimals` decimals, its whole part
// grouped the Indian way or not at all.
QString fixed(double value, int decimals, bool grouped)
{
    return grouped ? groupedDecimals(value, decimals) : QString::number(value, 'f', std::max(0, decimals));
}

// The sign written before the text of a value's magnitude: "-" below zero,
// "+" above it when asked, none when the text reads zero.
QString signFor(double value, const QString &magnitude, bool plus = false)
{
    // Looks at the rounded text, not the value: -0.004 at two decimals is "0.00" and gets no
    // minus, while -0.006 is "0.01" and does.
    if (!showsNonZeroFigure(magnitude))
        return {};
    if (value < 0)
        return QStringLiteral("-");
    return plus && value > 0 ? QStringLiteral("+") : QString();
}

const QString crore = QStringLiteral("Cr");
const QString lakh = QStringLiteral("L");
const QString thousand = QStringLiteral("K");

// Each threshold belongs to the larger unit: exactly 100,000 is already in lakh. Takes a
// magnitude; a negative number would fall through to no unit.
QString unitOf(double magnitude)
{
    if (magnitude >= 1e7)
        return crore;
    if (magnitude >= 1e5)
        return lakh;
    if (magnitude >= 1e3)
        return thousand;
    return {};
}

// Crore is the largest unit and stays crore.
QString unitAbove(const QString &unit)
{
    if (unit.isEmpty())
        return thousand;
    return unit == thousand ? lakh : crore;
}

// A non-negative amount in a unit, its digits written by digits(divisor,
// places): the thousand unit always has one decimal, no unit gives none for
// a whole number and two otherwise. Digits that round up to the next unit's
// threshold take that unit: 99,999 reads "1.00 L", never "100.0 K".
template <typename Digits> QString inUnitOf(bool isWhole, QString unit, int decimals, const Digits &digits)
{
    // Can be called again with another unit, because digits() divides the original magnitude anew;
    // the second text is not rounded from the first.
    const auto shown = [&](const QString &in) {
        if (in == crore)
            return digits(10'000'000, decimals);
        if (in == lakh)
            return digits(100'000, decimals);
        if (in == thousand)
            return digits(1'000, 1);
        return digits(1, isWhole ? 0 : 2);
    };
    QString text = shown(unit);
    // Crore has no unit above it, so its figure may grow past 100.
    if (unit != crore) {
        const std::optional<Decimal> figure = Decimal::fromString(QString(text).remove(u','));
        // The step up is 1,000 from no unit and 100 from thousand or lakh, since 100 K is one lakh
        // and 100 L one crore. 999.999 is first written "1,000.00"; without its comma it reads
        // 1000, reaches the limit and becomes "1.0 K".
        if (figure && *figure >= Decimal::fromInt(unit.isEmpty() ? 1'000 : 100)) {
            unit = unitAbove(unit);
            text = shown(unit);
        }
    }
    return unit.isEmpty() ? text : text + QLatin1Char(' ') + unit;
}

// The whole-number test is made on the undivided magnitude and matters only when no unit is used:
// 999 gives "999" and 999.5 gives "999.50".
QString inUnit(double magnitude, const QString &unit, int decimals)
{
    return inUnitOf(magnitude == std::floor(magnitude), unit, decimals,
        [magnitude](qint64 divisor, int places) { return fixed(magnitude / double(divisor), places, true); });
}

Decimal magnitudeOf(const Decimal &value)
{
    return value.isNegative() ? -value : value;
}

// An exact magnitude's digits are rounded once, from the figure itself.
QString exactFixed(const Decimal &magnitude, int decimals, qint64 divisor = 1)
{
    // The places are held between 0 and what a Decimal carries. The divisor is handed to toFixed()
    // so that dividing and rounding happen together, not one after the other.
    return groupFixedText(magnitude.toFixed(std::clamp(decimals, 0, Decimal::Places), divisor));
}

QString exactCompact(const Decimal &magnitude, int decimals)
{
    // The double serves only to pick the unit; the digits and the whole-number test use the exact
    // figure.
    const double approx = magnitude.toDouble();
    return inUnitOf(magnitude.rounded(0) == magnitude, unitOf(approx), decimals,
        [&magnitude](qint64 divisor, int places) { return exactFixed(magnitude, places, divisor); });
}

QString compactMagnitude(double magnitude, int decimals)
{
    return inUnit(magnitude, unitOf(magnitude), decimals);
}

// The caller passes the magnitude already written, so the sign can go before the currency mark:
// -4500 with "4.5 K" gives "-Rs 4.5 K".
QString rupeeText(double value, const QString &magnitude, bool plus)
{
    return signFor(value, magnitude, plus) + QStringLiteral("Rs ") + magnitude;
}

} // namespace

// The signed value goes in as it is, because groupedDecimals() places and drops the minus itself.
QString FigureFormat::price(std::optional<double> value)
{
    return usable(value) ? groupedDecimals(*value, 2) : placeholder;
}

// -0.4 rounds to negative zero, which is written "0" with no minus.
QString FigureFormat::whole(std::optional<double> value)
{
    return usable(value) ? groupedDecimals(std::round(*value), 0) : placeholder;
}

QString FigureFormat::compact(std::optional<double> value, int decimals)
{
    if (!usable(value))
        return placeholder;
    const QString magnitude = compactMagnitude(std::fabs(*value), decimals);
    return signFor(*value, magnitude) + magnitude;
}

QString FigureFormat::rupees(std::optional<double> value, int decimals)
{
    if (!usable(value))
        return placeholder;
    return rupeeText(*value, compactMagnitude(std::fabs(*value), decimals), false);
}

QString FigureFormat::signedRupees(std::optional<double> value, int decimals)
{
    if (!usable(value))
        return placeholder;
    return rupeeText(*value, compactMagnitude(std::fabs(*value), decimals), true);
}

QString FigureFormat::amount(std::optional<double> value)
{
    if (!usable(value))
        return placeholder;
    return rupeeText(*value, fixed(std::fabs(*value), 2, true), false);
}

QString FigureFormat::signedAmount(std::optional<double> value)
{
    if (!usable(value))
        return placeholder;
    return rupeeText(*value, fixed(std::fabs(*value), 2, true), true);
}

QString FigureFormat::amount(const Decimal &value, int decimals)
{
    return rupeeText(value.toDouble(), exactFixed(magnitudeOf(value), decimals), false);
}

QString FigureFormat::signedAmount(const Decimal &value)
{
    return rupeeText(value.toDouble(), exactFixed(magnitudeOf(value), 2), true);
}

QString FigureFormat::rupees(const Decimal &value, int decimals)
{
    return rupeeText(value.toDouble(), exactCompact(magnitudeOf(value), decimals), false);
}

QString FigureFormat::signedRupees(const Decimal &value, int decimals)
{
    return rupeeText(value.toDouble(), exactCompact(magnitudeOf(value), decimals), true);
}

// Percentages are not grouped: 1234.5 reads "+1234.50%". With isSigned false the minus is left out
// as well as the plus, so -3.2 reads "3.20%".
QString FigureFormat::percent(std::optional<double> value, int decimals, bool isSigned)
{
    if (!usable(value))
        return placeholder;
    const QString magnitude = fixed(std::fabs(*value), decimals, false);
    return (isSigned ? signFor(*value, magnitude, true) : QString()) + magnitude + QLatin1Char('%');
}

QString FigureFormat::signedNumber(std::optional<double> value, int decimals)
{
    if (!usable(value))
        return placeholder;
    const QString magnitude = fixed(std::fabs(*value), decimals, false);
    return signFor(*value, magnitude, true) + magnitude;
}

// The plus follows the value, not the text, so that 0 gets one. A fall of -0.001 fails the test,
// and price() drops its minus, leaving "0.00".
QString FigureFormat::plusFromZero(std::optional<double> value)
{
    if (!usable(value))
        return placeholder;
    return (*value >= 0 ? QStringLiteral("+") : QString()) + price(value);
}

// A missing or non-finite value is handed back unchanged, so a caller may still receive
// not-a-number.
std::optional<double> FigureFormat::shownValue(std::optional<double> value, int decimals)
{
    return usable(value) ? std::optional(shownDecimals(*value, decimals)) : value;
}

} // namespace tessaron
