/*
 * Formats the segmented screens' figures by choosing between FigureFormat's functions. Those that
 * take a double are given a value already rounded to two places, or a whole one.
 */
#include "features/portfolio_v2/pv2format.h"

#include "core/time/figureformat.h"

namespace tessaron::Pv2Format {

namespace {
// Rounded exactly first: the double of a two-place figure reads back as it.
double shown(Decimal value)
{
    return value.rounded(2).toDouble();
}
} // namespace

QString rupees(Decimal value, bool symbol)
{
    return symbol ? FigureFormat::amount(value) : FigureFormat::price(shown(value));
}

QString signedRupees(Decimal value)
{
    return FigureFormat::signedAmount(value);
}

QString compact(Decimal value, bool symbol)
{
    return symbol ? FigureFormat::rupees(value) : FigureFormat::compact(shown(value));
}

QString price(Decimal value)
{
    return FigureFormat::price(shown(value));
}

QString units(Decimal value)
{
    // The test is exact: 1200 reads "1,200", while 11.999 is not whole and reads "12.00".
    return value.rounded(0) == value ? FigureFormat::whole(value.toDouble()) : price(value);
}

QString signedPercent(Decimal value)
{
    // Zero takes the plus sign: "+0.00%".
    return (value.isNegative() ? QString() : QStringLiteral("+")) + value.toFixed(2) + QLatin1Char('%');
}

} // namespace tessaron::Pv2Format
