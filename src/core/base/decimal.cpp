#include "core/base/decimal.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace tessaron {

namespace {

__extension__ typedef __int128 Wide;

constexpr qint64 Int64Max = std::numeric_limits<qint64>::max();

Decimal fromWide(Wide micros)
{
    if (micros > Wide(Int64Max) || micros < -Wide(Int64Max))
        throw std::overflow_error("the amount is too large");
    return Decimal::fromMicros(qint64(micros));
}

// num / den rounded half away from zero; den != 0.
Wide roundedQuotient(Wide num, Wide den)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const bool negative = num < 0;
    const Wide magnitude = negative ? -num : num;
    const Wide q = (magnitude + den / 2) / den;
    return negative ? -q : q;
}

QString wholeText(Wide value)
{
    if (value == 0)
        return QStringLiteral("0");
    QString digits;
    while (value > 0) {
        digits.prepend(QChar(u'0' + int(value % 10)));
        value /= 10;
    }
    return digits;
}

} // namespace

Decimal Decimal::fromInt(qint64 whole)
{
    return fromWide(Wide(whole) * Scale);
}

std::optional<Decimal> Decimal::fromString(QStringView text)
{
    text = text.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    Wide whole = 0;
    Wide fraction = 0;
    int fractionDigits = 0;
    bool roundUp = false;
    bool seenDigit = false;
    bool seenPoint = false;
    for (const QChar c : text) {
        if (c == u'.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        seenDigit = true;
        const int digit = c.unicode() - u'0';
        if (!seenPoint) {
            whole = whole * 10 + digit;
            if (whole > Wide(Int64Max) / Scale)
                return std::nullopt;
        } else if (fractionDigits < 6) {
            fraction = fraction * 10 + digit;
            ++fractionDigits;
        } else if (fractionDigits == 6) {
            roundUp = digit >= 5;
            ++fractionDigits;
        }
    }
    if (!seenDigit)
        return std::nullopt;
    for (int i = std::min(fractionDigits, 6); i < 6; ++i)
        fraction *= 10;
    Wide micros = whole * Scale + fraction + (roundUp ? 1 : 0);
    if (micros > Wide(Int64Max))
        return std::nullopt;
    return fromMicros(qint64(negative ? -micros : micros));
}

std::optional<Decimal> Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double micros = std::round(value * double(Scale));
    if (std::fabs(micros) >= 9.2e18)
        return std::nullopt;
    return fromMicros(qint64(micros));
}

QString Decimal::toFixed(int decimals, qint64 divisor) const
{
    decimals = std::clamp(decimals, 0, 6);
    Wide unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    // The value in units of 10^-decimals: micros * unit / (Scale * divisor).
    const Wide units = roundedQuotient(Wide(m_micros) * unit, Wide(Scale) * Wide(divisor > 0 ? divisor : 1));
    const bool negative = units < 0;
    const Wide magnitude = negative ? -units : units;
    QString text = negative ? QStringLiteral("-") : QString();
    text += wholeText(magnitude / unit);
    if (decimals > 0) {
        QString part = wholeText(magnitude % unit);
        text += u'.' + QString(decimals - part.size(), u'0') + part;
    }
    return text;
}

QString Decimal::toString() const
{
    QString text = toFixed(6);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

qint64 Decimal::floorWhole() const
{
    qint64 q = m_micros / Scale;
    if (m_micros % Scale != 0 && m_micros < 0)
        --q;
    return q;
}

Decimal Decimal::operator-() const
{
    return fromWide(-Wide(m_micros));
}

Decimal Decimal::operator+(Decimal other) const
{
    return fromWide(Wide(m_micros) + other.m_micros);
}

Decimal Decimal::operator-(Decimal other) const
{
    return fromWide(Wide(m_micros) - other.m_micros);
}

Decimal Decimal::operator*(Decimal other) const
{
    return fromWide(roundedQuotient(Wide(m_micros) * other.m_micros, Scale));
}

Decimal Decimal::operator/(Decimal other) const
{
    if (other.m_micros == 0)
        throw std::domain_error("division by zero");
    return fromWide(roundedQuotient(Wide(m_micros) * Scale, other.m_micros));
}

} // namespace tessaron
