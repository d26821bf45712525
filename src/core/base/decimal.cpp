/*
 * Works on values as 128-bit counts of 10^-12. Products, quotients and rounding split a count into
 * sign and unsigned magnitude, multiply to 256 bits, divide with one rounding, then put the sign
 * back under a range check. Text and doubles share one parser, which answers out-of-range input
 * with an empty optional, while arithmetic throws. Results become a Decimal through fromCount,
 * which keeps the range symmetric.
 */
#include "core/base/decimal.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace tessaron {

namespace {

using Count = Decimal::Count;
__extension__ typedef unsigned __int128 Magnitude;

// Symmetric, so that negation never leaves the range.
constexpr Magnitude CountMax = ~Magnitude(0) >> 1;
constexpr quint64 LowMask = ~quint64(0);

// Applied to magnitudes, so rounding up always means away from zero: ToEven takes a tie of 2.5 to
// 2 and 3.5 to 4, AwayFromZero takes them to 3 and 4.
enum class Halves { ToEven, AwayFromZero };

Magnitude magnitudeOf(Count value)
{
    // Negated as unsigned, because negating the lowest Count as signed would overflow; here it
    // gives 2^127, which the range checks then refuse.
    return value < 0 ? Magnitude(0) - Magnitude(value) : Magnitude(value);
}

Magnitude powerOfTen(int exponent)
{
    Magnitude power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

[[noreturn]] void throwOverflow()
{
    throw std::overflow_error("the amount is too large");
}

Count signedCount(bool negative, Magnitude magnitude)
{
    // Checked before the cast, since a larger magnitude would not fit a Count.
    if (magnitude > CountMax)
        throwOverflow();
    return negative ? -Count(magnitude) : Count(magnitude);
}

// Rounds q + rem/den up where the halves rule says so; rem < den.
Magnitude roundQuotient(Magnitude q, Magnitude rem, Magnitude den, Halves halves)
{
    // Comparing rem with den - rem finds the half without doubling rem, which could overflow for a
    // large den.
    const Magnitude rest = den - rem;
    if (rem > rest || (rem == rest && (halves == Halves::AwayFromZero || (q & 1) != 0)))
        ++q;
    return q;
}

// a * b / den with a 256-bit product, rounded; den > 0. The quotient must fit
// 128 bits.
Magnitude mulDivMagnitude(Magnitude a, Magnitude b, Magnitude den, Halves halves)
{
    // Split into 64-bit halves so that no partial product exceeds 128 bits.
    const Magnitude a0 = a & LowMask, a1 = a >> 64, b0 = b & LowMask, b1 = b >> 64;
    const Magnitude p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    // Three terms below 2^64 cannot overflow here; what passes 64 bits is carried into high.
    const Magnitude middle = (p00 >> 64) + (p01 & LowMask) + (p10 & LowMask);
    const Magnitude low = (middle << 64) | (p00 & LowMask);
    Magnitude high = p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64);
    if (high == 0)
        return roundQuotient(low / den, low % den, den, halves);
    // From here the quotient would need more than 128 bits. The test also sets up the loop's
    // invariant that the remainder in high stays below den.
    if (high >= den)
        throwOverflow();
    // Shift-subtract long division of high:low by den; high < den throughout.
    Magnitude q = 0;
    for (int bit = 127; bit >= 0; --bit) {
        // The bit about to be shifted out. With it set the true remainder exceeds den, and the
        // wrapping subtraction still leaves the right 128-bit value.
        const bool carry = (high >> 127) != 0;
        high = (high << 1) | ((low >> bit) & 1);
        q <<= 1;
        if (carry || high >= den) {
            high -= den;
            q |= 1;
        }
    }
    return roundQuotient(q, high, den, halves);
}

Count mulDiv(Count a, Magnitude b, Magnitude den, bool negateB, Halves halves)
{
    const bool negative = (a < 0) != negateB;
    return signedCount(negative, mulDivMagnitude(magnitudeOf(a), b, den, halves));
}

QString wholeText(Magnitude value)
{
    // The loop below would give an empty string for zero.
    if (value == 0)
        return QStringLiteral("0");
    QString digits;
    while (value > 0) {
        digits.prepend(QChar(u'0' + int(value % 10)));
        value /= 10;
    }
    return digits;
}

// [sign] digits [. digits] [e [sign] digits], the exponent only when allowed;
// digits beyond the twelfth place round half to even.
std::optional<Count> parseCount(QStringView text, bool allowExponent)
{
    text = text.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    // Leading zeros carry no value: only the significant digits are kept.
    QVarLengthArray<char, 48> digits;
    // Zeros after the point count here though they are not kept: "0.05" has the digit 5 and two
    // fraction digits, so shift is 10 and the count 5 * 10^10.
    int fractionDigits = 0;
    bool seenPoint = false;
    bool anyDigit = false;
    qsizetype i = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            break;
        anyDigit = true;
        if (seenPoint)
            ++fractionDigits;
        if (!digits.isEmpty() || c != u'0')
            digits.append(char(c.unicode()));
    }
    // Refuses "", "-" and "." but lets "5." and ".5" through.
    if (!anyDigit)
        return std::nullopt;
    int exponent = 0;
    if (i < text.size()) {
        if (!allowExponent || (text[i] != u'e' && text[i] != u'E'))
            return std::nullopt;
        bool negativeExponent = false;
        ++i;
        if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
            negativeExponent = text[i++] == u'-';
        if (i == text.size())
            return std::nullopt;
        for (; i < text.size(); ++i) {
            if (text[i] < u'0' || text[i] > u'9')
                return std::nullopt;
            // Capped at each step so that a long exponent cannot overflow the int.
            exponent = std::min(exponent * 10 + (text[i].unicode() - u'0'), 100000);
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    // The count is the digits times 10^shift.
    const qsizetype shift = qsizetype(exponent) - fractionDigits + Decimal::Places;
    // A negative shift drops that many trailing digits: 15 with shift -1 keeps the 1, and the
    // dropped 5 is a tie that takes the odd 1 to 2.
    const qsizetype kept = std::max<qsizetype>(0, digits.size() + std::min<qsizetype>(shift, 0));
    Magnitude count = 0;
    for (qsizetype d = 0; d < kept; ++d) {
        const int digit = digits[d] - '0';
        // Tested before the step, so count * 10 + digit never passes CountMax.
        if (count > (CountMax - digit) / 10)
            return std::nullopt;
        count = count * 10 + digit;
    }
    if (shift > 0) {
        // A zero stops at once whatever its exponent; any other count soon meets the range check.
        for (qsizetype s = 0; s < shift && count != 0; ++s) {
            if (count > CountMax / 10)
                return std::nullopt;
            count *= 10;
        }
    } else if (kept < digits.size() && digits.size() + shift >= 0) {
        // The first dropped digit decides, the rest break a tie.
        const char first = digits[kept];
        const bool rest = std::any_of(digits.begin() + kept + 1, digits.end(), [](char c) { return c != '0'; });
        if (first > '5' || (first == '5' && (rest || (count & 1) != 0))) {
            if (count == CountMax)
                return std::nullopt;
            ++count;
        }
    }
    return negative ? -Count(count) : Count(count);
}

} // namespace

Decimal Decimal::fromCount(Count count)
{
    // The one value refused is the lowest Count, which has no positive counterpart, so operator-
    // can negate any stored count.
    if (magnitudeOf(count) > CountMax)
        throwOverflow();
    Decimal d;
    d.m_count = count;
    return d;
}

Decimal Decimal::fromInt(qint64 whole)
{
    return fromCount(Count(whole) * Scale);
}

std::optional<Decimal> Decimal::fromString(QStringView text)
{
    const auto count = parseCount(text, false);
    if (!count)
        return std::nullopt;
    return fromCount(*count);
}

std::optional<Decimal> Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // A whole number below 2^53 is its own shortest text: no printing needed.
    if (std::abs(value) < 9'007'199'254'740'992.0 && std::trunc(value) == value)
        return fromInt(qint64(value));
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (written.ec != std::errc())
        return std::nullopt;
    // Widened in place: a heap string per number costs more than the parse.
    char16_t wide[sizeof buffer];
    const qsizetype length = written.ptr - buffer;
    std::copy(buffer, written.ptr, wide);
    // to_chars may pick the exponent form, such as "1e-07", so exponents are allowed here though
    // fromString refuses them.
    const auto count = parseCount(QStringView(wide, length), true);
    if (!count)
        return std::nullopt;
    return fromCount(*count);
}

double Decimal::toDouble() const
{
    // Whole part and remainder are converted apart, so a whole part below 2^53 enters exactly.
    // Truncating division gives both the same sign.
    return double(m_count / Scale) + double(m_count % Scale) / double(Scale);
}

QString Decimal::toFixed(int decimals, qint64 divisor) const
{
    decimals = std::clamp(decimals, 0, Places);
    const Magnitude unit = powerOfTen(decimals);
    const Magnitude den = Magnitude(Scale) * Magnitude(divisor > 0 ? divisor : 1);
    // Scaling and dividing in one step rounds once: 12,345,678 with divisor 10,000,000 and 2
    // decimals gives 123 units, "1.23".
    const Count units = mulDiv(m_count, unit, den, false, Halves::AwayFromZero);
    const Magnitude magnitude = magnitudeOf(units);
    // The sign comes from the rounded units, so -0.004 at two places reads "0.00".
    QString text = units < 0 ? QStringLiteral("-") : QString();
    text += wholeText(magnitude / unit);
    if (decimals > 0) {
        const QString part = wholeText(magnitude % unit);
        text += u'.' + QString(decimals - part.size(), u'0') + part;
    }
    return text;
}

QString Decimal::toString() const
{
    // Printed with all twelve places there is always a point, so trimming zeros cannot reach the
    // whole part of "100".
    QString text = toFixed(Places);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

Decimal Decimal::rounded(int places) const
{
    places = std::clamp(places, 0, Places);
    const Magnitude step = powerOfTen(Places - places);
    // For 2.345 at two places the step is 10^10 and 234.5 becomes 235 units, which the next line
    // scales back to 2.35.
    const Count units = mulDiv(m_count, 1, step, false, Halves::AwayFromZero);
    return fromCount(signedCount(units < 0, mulDivMagnitude(magnitudeOf(units), step, 1, Halves::ToEven)));
}

qint64 Decimal::floorWhole() const
{
    Count q = m_count / Scale;
    // Division truncates toward zero, so -2.5 gives -2 and needs one less.
    if (m_count % Scale != 0 && m_count < 0)
        --q;
    if (q > Count(std::numeric_limits<qint64>::max()) || q < Count(std::numeric_limits<qint64>::min()))
        throwOverflow();
    return qint64(q);
}

Decimal Decimal::operator-() const
{
    return fromCount(-m_count);
}

Decimal Decimal::operator+(Decimal other) const
{
    Count sum;
    // Catches sums beyond 128 bits; fromCount then refuses the lowest Count, which fits the type
    // but not the range.
    if (__builtin_add_overflow(m_count, other.m_count, &sum))
        throwOverflow();
    return fromCount(sum);
}

Decimal Decimal::operator-(Decimal other) const
{
    Count difference;
    if (__builtin_sub_overflow(m_count, other.m_count, &difference))
        throwOverflow();
    return fromCount(difference);
}

Decimal Decimal::operator*(Decimal other) const
{
    // Two counts multiplied carry the scale twice; dividing by Scale takes one out.
    return fromCount(mulDiv(m_count, magnitudeOf(other.m_count), Scale, other.m_count < 0, Halves::ToEven));
}

Decimal Decimal::operator/(Decimal other) const
{
    // Must come before mulDiv, which needs a divisor above zero.
    if (other.m_count == 0)
        throw std::domain_error("division by zero");
    return fromCount(mulDiv(m_count, Scale, magnitudeOf(other.m_count), other.m_count < 0, Halves::ToEven));
}

} // namespace tessaron
