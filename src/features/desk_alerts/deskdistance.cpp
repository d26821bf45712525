/*
 * Measures the way from a price to an alert level as a share of the price, and words it for
 * display. The two factories settle unknown and reached first, so a percent is worked out only for
 * a level still ahead of a price above zero.
 */
#include "features/desk_alerts/deskdistance.h"

#include "kits/desk/deskformat.h"

namespace tessaron {

namespace {

const Decimal hundred = Decimal::fromInt(100);

bool usable(const std::optional<Decimal> &price)
{
    return price && !price->isNegative() && !price->isZero();
}

} // namespace

DeskDistance DeskDistance::toAbove(std::optional<Decimal> price, Decimal level)
{
    if (!usable(price))
        return unknown();
    if (level <= *price)
        return reachedAbove();
    // At a price of 500 a level of 512.5 gives 12.5 / 500 * 100 = 2.5 percent.
    return {(level - *price) / *price * hundred, false, true};
}

DeskDistance DeskDistance::toBelow(std::optional<Decimal> price, Decimal level)
{
    if (!usable(price))
        return unknown();
    if (level >= *price)
        return reachedBelow();
    return {(*price - level) / *price * hundred, false, false};
}

bool DeskDistance::near() const
{
    // A reached level holds 0 percent, so without the `reached` test it would count as near.
    return percent && !reached && *percent < Decimal::fromInt(2);
}

QString DeskDistance::percentText() const
{
    return percent ? deskToGoPercent(*percent) : DeskFormat::placeholder;
}

std::optional<double> DeskDistance::sortKey() const
{
    // Tested before the percent, which is 0 when reached; -1 puts reached levels ahead of those
    // still to go.
    if (reached)
        return -1.0;
    if (percent)
        return percent->toDouble();
    return std::nullopt;
}

QString deskToGoPercent(Decimal percent)
{
    // Chosen before rounding, so 9.96 still gets one decimal.
    const int decimals = percent < Decimal::fromInt(10) ? 1 : 0;
    return DeskFormat::percent(percent.rounded(decimals).toDouble(), decimals, false);
}

} // namespace tessaron

#include "moc_deskdistance.cpp"
