#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <compare>
#include <optional>

namespace tessaron {

// An exact decimal for money, prices, units and rates: a signed 128-bit count
// of 10^-12. Sums are exact; products and quotients round half to even at the
// twelfth place, so chained charges do not drift. Typed text reads without
// binary rounding and a double is read through its shortest round-trip text,
// so a stored 0.1 is 0.1. The range is about +-1.7e26; arithmetic beyond it
// throws std::overflow_error, division by zero std::domain_error.
class Decimal {
public:
    __extension__ typedef __int128 Count;
    static constexpr int Places = 12;
    static constexpr qint64 Scale = 1'000'000'000'000;

    constexpr Decimal() = default;
    static Decimal fromInt(qint64 whole);
    // Plain decimal text ("12", "-0.5", "1234.50", ".5", leading '+' allowed,
    // surrounding blanks ignored); digits past the twelfth place round half to
    // even. None for anything else, including exponents, "nan", "inf" and
    // values out of range.
    static std::optional<Decimal> fromString(QStringView text);
    // The value of the double's shortest round-trip text (0.1 reads as 0.1);
    // none for NaN, infinities and values out of range.
    static std::optional<Decimal> fromDouble(double value);

    // The raw count of 10^-12.
    constexpr Count count() const { return m_count; }
    double toDouble() const;
    bool isZero() const { return m_count == 0; }
    bool isNegative() const { return m_count < 0; }

    // Exactly `decimals` places (0 to 12), halfway rounded away from zero, of
    // this value divided by `divisor` (> 0), so scaled units ("1.23 Cr")
    // round once. No grouping.
    QString toFixed(int decimals, qint64 divisor = 1) const;
    // The shortest text that reads back the same: "100", "501.9075", "-0.5".
    QString toString() const;

    // Rounded to `places` (0 to 12), halves away from zero: the rule for a
    // figure stored or shown at a fixed number of places.
    Decimal rounded(int places) const;
    // The value rounded down to a whole number (toward minus infinity);
    // throws std::overflow_error beyond 64 bits.
    qint64 floorWhole() const;

    Decimal operator-() const;
    Decimal operator+(Decimal other) const;
    Decimal operator-(Decimal other) const;
    Decimal operator*(Decimal other) const;
    Decimal operator/(Decimal other) const;
    Decimal &operator+=(Decimal other) { return *this = *this + other; }
    Decimal &operator-=(Decimal other) { return *this = *this - other; }
    Decimal &operator*=(Decimal other) { return *this = *this * other; }
    Decimal &operator/=(Decimal other) { return *this = *this / other; }

    friend constexpr bool operator==(Decimal, Decimal) = default;
    friend constexpr auto operator<=>(Decimal a, Decimal b) { return a.m_count <=> b.m_count; }

private:
    static Decimal fromCount(Count count);
    Count m_count = 0;
};

inline size_t qHash(Decimal value, size_t seed = 0)
{
    const Decimal::Count count = value.count();
    return ::qHash(qint64(count >> 64), ::qHash(quint64(count), seed));
}

} // namespace tessaron
