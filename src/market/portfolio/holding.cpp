/*
 * Values one position from its units, average cost and last price. Profit builds up in layers:
 * realisableValue() gives what a sale would bring, unrealisedPnl() takes the cost off it, and
 * totalPnl() adds booked profit and dividends. The with... methods return changed copies and leave
 * the original as it was.
 */
#include "market/portfolio/holding.h"

#include "market/models/commissionutils.h"

namespace tessaron {

namespace {

constexpr qint64 MsecsPerDay = 24LL * 60 * 60 * 1000;

} // namespace

Decimal Holding::openThreshold()
{
    static const Decimal threshold = *Decimal::fromString(u"0.0001");
    return threshold;
}

Holding Holding::withLivePrice(Decimal price, Decimal change, Decimal changePercent, bool lastClose) const
{
    Holding copy = *this;
    copy.ltp = price;
    copy.dayChange = change;
    copy.dayChangePercent = changePercent;
    copy.isLastClose = lastClose;
    copy.hasPrice = true;
    return copy;
}

Holding Holding::withSettings(const CalculationSettings &newSettings) const
{
    Holding copy = *this;
    copy.settings = newSettings;
    return copy;
}

std::optional<qint64> Holding::holdingDays(const QDateTime &now) const
{
    if (!firstBuyDate)
        return std::nullopt;
    // Integer division drops the part day, so 36 hours count as 1.
    return firstBuyDate->msecsTo(now) / MsecsPerDay;
}

bool Holding::isLongTerm(const QDateTime &now) const
{
    const std::optional<qint64> days = holdingDays(now);
    return days && *days > 365;
}

Decimal Holding::realisableValue(const QDateTime &now) const
{
    const Decimal value = currentValue();
    // An unpriced or oversold position brings in nothing.
    if (value <= Decimal())
        return Decimal();
    if (!settings.deductExitCharges)
        return value;
    // The long-term assumption wins over the actual holding period.
    return CommissionUtils::saleProceeds(value, invested, settings.assumeLongTerm || isLongTerm(now),
        settings.taxpayerType == TaxpayerType::Institution);
}

Decimal Holding::exitCharges(const QDateTime &now) const
{
    const Decimal value = currentValue();
    return value > Decimal() ? value - realisableValue(now) : Decimal();
}

Decimal Holding::unrealisedPnl(const QDateTime &now) const
{
    // A position without value counts as 0; otherwise a price not yet loaded would show as a loss
    // of everything invested.
    return currentValue() > Decimal() ? realisableValue(now) - invested : Decimal();
}

Decimal Holding::unrealisedPnlPercent(const QDateTime &now) const
{
    return invested > Decimal() ? unrealisedPnl(now) / invested * Decimal::fromInt(100) : Decimal();
}

Decimal Holding::bookedPnl() const
{
    // Proceeds of 1,480 for 10 units costing 100 each, with 36 tax, book 444.
    return soldProceeds - soldUnits * wacc - realisedTax;
}

Decimal Holding::totalPnl(const QDateTime &now) const
{
    return bookedPnl() + unrealisedPnl(now) + dividends;
}

} // namespace tessaron
