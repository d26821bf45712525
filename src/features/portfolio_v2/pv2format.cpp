#include "features/portfolio_v2/pv2format.h"

#include "market/portfolio_state/classicrows.h"

namespace tessaron::Pv2Format {

namespace {
Decimal magnitudeOf(Decimal value)
{
    return value.isNegative() ? -value : value;
}
} // namespace

QString rupees(Decimal value, bool symbol)
{
    const QString sign = value.isNegative() ? QStringLiteral("-") : QString();
    const QString number = ClassicFormat::amount(magnitudeOf(value), 2);
    if (!symbol)
        return sign + number;
    return (sign + QStringLiteral(" Rs ") + number).trimmed();
}

QString signedRupees(Decimal value)
{
    return (value.isNegative() ? QStringLiteral("-Rs ") : QStringLiteral("+Rs "))
        + ClassicFormat::amount(magnitudeOf(value), 2);
}

QString compact(Decimal value, bool symbol)
{
    QString text = value.isNegative() ? QStringLiteral("-") : QString();
    if (symbol)
        text += QStringLiteral("Rs ");
    const Decimal a = magnitudeOf(value);
    if (a >= Decimal::fromInt(10'000'000))
        return text + a.toFixed(2, 10'000'000) + QStringLiteral("Cr");
    if (a >= Decimal::fromInt(100'000))
        return text + a.toFixed(2, 100'000) + QStringLiteral("L");
    if (a >= Decimal::fromInt(1'000))
        return text + a.toFixed(2, 1'000) + QStringLiteral("K");
    return text + a.toFixed(0);
}

QString price(Decimal value)
{
    return ClassicFormat::amount(value, 2);
}

QString units(Decimal value)
{
    const bool whole = value.rounded(0) == value;
    return ClassicFormat::amount(value, whole ? 0 : 2);
}

QString signedPercent(Decimal value)
{
    return (value.isNegative() ? QString() : QStringLiteral("+")) + value.toFixed(2) + QLatin1Char('%');
}

} // namespace tessaron::Pv2Format
