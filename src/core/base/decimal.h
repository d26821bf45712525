#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <compare>
#include <optional>

namespace tessaron {

// An exact decimal in millionths (six places), for money and rates that are
// rounded or compared with thresholds: typed text reads without binary
// rounding, and sums, products and quotients round half away from zero at the
// sixth place. Six places hold the finest rate in use (0.0015 % is 0.000015)
// and every worked charge (165.00165); the range is about +-9.2 trillion.
// Arithmetic beyond the range throws std::overflow_error, division by zero
// std::domain_error.
class Decimal {
public:
    static constexpr qint64 Scale = 1'000'000;

    constexpr Decimal() = default;
    static constexpr Decimal fromMicros(qint64 micros)
    {
        Decimal d;
        d.m_micros = micros;
        return d;
    }
    static Decimal fromInt(qint64 whole);
    // Plain decimal text ("12", "-0.5", "1234.50", ".5", leading '+' allowed,
    // surrounding blanks ignored); digits past the sixth place round. None for
    // anything else, including exponents, "nan", "inf" and out-of-range values.
    static std::optional<Decimal> fromString(QStringView text);
    // The nearest millionth of a finite double; none for NaN, infinities and
    // values out of range.
    static std::optional<Decimal> fromDouble(double value);

    constexpr qint64 micros() const { return m_micros; }
    double toDouble() const { return double(m_micros) / double(Scale); }
    bool isZero() const { return m_micros == 0; }
    bool isNegative() const { return m_micros < 0; }

    // Exactly `decimals` places (0 to 6), halfway rounded away from zero, of
    // this value divided by `divisor` (> 0), so scaled units ("1.23 Cr")
    // round once. No grouping.
    QString toFixed(int decimals, qint64 divisor = 1) const;
    // The shortest text that reads back the same: "100", "501.9075", "-0.5".
    QString toString() const;

    // The value rounded down to a whole number (toward minus infinity).
    qint64 floorWhole() const;

    Decimal operator-() const;
    Decimal operator+(Decimal other) const;
    Decimal operator-(Decimal other) const;
    Decimal operator*(Decimal other) const;
    Decimal operator/(Decimal other) const;
    Decimal &operator+=(Decimal other) { return *this = *this + other; }
    Decimal &operator-=(Decimal other) { return *this = *this - other; }

    friend constexpr bool operator==(Decimal, Decimal) = default;
    friend constexpr auto operator<=>(Decimal a, Decimal b) { return a.m_micros <=> b.m_micros; }

private:
    qint64 m_micros = 0;
};

inline size_t qHash(Decimal value, size_t seed = 0)
{
    return ::qHash(value.micros(), seed);
}

} // namespace tessaron
