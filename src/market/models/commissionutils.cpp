/*
 * Works out the brokerage, fees and tax of a trade in Decimal and formats them for the logs. A
 * sell starts from the buy charges and adds capital gains tax, and saleProceeds() takes that sell
 * total off the amount. A change to the buy charges therefore reaches sells and portfolio values
 * too. Rounding to fixed places is asked for only in the text output.
 */
#include "market/models/commissionutils.h"

#include <QList>

#include <algorithm>

namespace tessaron {

namespace {

// The parse result is dereferenced unchecked, so pass only literals known to be valid decimals.
Decimal commissionDecimal(const char *text)
{
    return *Decimal::fromString(QString::fromLatin1(text));
}

QString rupees(Decimal value)
{
    return QStringLiteral("Rs. ") + value.toFixed(2);
}

// The test keeps a zero amount out of the division. A part of 330 in 100,000 gives "0.330".
QString shareOf(Decimal part, Decimal amount)
{
    return amount > Decimal() ? (part / amount * Decimal::fromInt(100)).toFixed(3) : QStringLiteral("0.000");
}

} // namespace

QString CommissionBreakdown::toString() const
{
    QString text = QStringLiteral("CommissionBreakdown:\n  Transaction Amount: ") + rupees(amount);
    text += QStringLiteral("\n  Brokerage: ") + rupees(brokerage) + QStringLiteral(" (") + shareOf(brokerage, amount)
        + QStringLiteral("%)");
    text += QStringLiteral("\n  SEBON Fee: ") + rupees(sebonFee);
    text += QStringLiteral("\n  DP Charge: ") + rupees(dpCharge);
    text += QStringLiteral("\n  ");
    if (!isBuy)
        text += QStringLiteral("Capital Gains Tax: ") + rupees(cgt);
    text += QStringLiteral("\n  Total Commission: ") + rupees(total) + QStringLiteral(" (") + shareOf(total, amount)
        + QStringLiteral("%)");
    text += QStringLiteral("\n  Net Amount: ") + rupees(netAmount()) + u'\n';
    return text;
}

namespace CommissionUtils {

const QList<BrokerageSlab> &brokerageSlabs()
{
    // Built on the first call and then shared, so callers may keep the reference or pointers to
    // its rows.
    static const QList<BrokerageSlab> slabs {
        {Decimal(), Decimal::fromInt(50'000), commissionDecimal("0.0036")},
        {Decimal::fromInt(50'001), Decimal::fromInt(500'000), commissionDecimal("0.0033")},
        {Decimal::fromInt(500'001), Decimal::fromInt(2'000'000), commissionDecimal("0.0031")},
        {Decimal::fromInt(2'000'001), Decimal::fromInt(10'000'000), commissionDecimal("0.0027")},
        {Decimal::fromInt(10'000'001), std::nullopt, commissionDecimal("0.0024")},
    };
    return slabs;
}

Decimal minimumBrokerage()
{
    return Decimal::fromInt(10);
}

Decimal sebonFeeRate()
{
    return commissionDecimal("0.00015");
}

Decimal dpCharge()
{
    return Decimal::fromInt(25);
}

Decimal capitalGainsTaxRate(bool isInstitutional, bool isLongTerm)
{
    if (isInstitutional)
        return commissionDecimal("0.10");
    return isLongTerm ? commissionDecimal("0.05") : commissionDecimal("0.075");
}

// The chosen rate applies to the whole amount, not slab by slab: 100,000 pays 0.0033 of it, 330.
// For 2,000 the rate gives 7.20, so the minimum of 10 is charged. An amount of 0 or less pays
// nothing, not the minimum.
Decimal calculateBrokerage(Decimal amount)
{
    if (amount <= Decimal())
        return Decimal();
    const auto &slabs = brokerageSlabs();
    // Only the upper bounds choose: 50,000.50 lies above the first bound.
    const BrokerageSlab *slab = &slabs.back();
    // The first bound that fits wins, so the rows must stay in ascending order; an amount above
    // every bound keeps the last row.
    for (const BrokerageSlab &row : slabs) {
        if (row.upTo && amount <= *row.upTo) {
            slab = &row;
            break;
        }
    }
    return std::max(amount * slab->rate, minimumBrokerage());
}

CommissionBreakdown calculateBuyCommission(Decimal amount)
{
    CommissionBreakdown charges;
    charges.amount = amount;
    charges.brokerage = calculateBrokerage(amount);
    charges.sebonFee = amount > Decimal() ? amount * sebonFeeRate() : Decimal();
    // A flat charge, added even when the amount is 0. For 100,000 the total is 330 + 15 + 25 =
    // 370.
    charges.dpCharge = dpCharge();
    charges.total = charges.brokerage + charges.sebonFee + charges.dpCharge;
    charges.isBuy = true;
    return charges;
}

CommissionBreakdown calculateSellCommission(Decimal amount, SellTerms terms)
{
    CommissionBreakdown charges = calculateBuyCommission(amount);
    charges.isBuy = false;
    // A loss is neither taxed nor credited, and default terms carry no profit, so they add no tax.
    if (terms.profit > Decimal())
        charges.cgt = terms.profit * capitalGainsTaxRate(terms.isInstitutional, terms.isLongTerm);
    // The total from the buy calculation already holds the other three charges, so only the tax is
    // added.
    charges.total = charges.total + charges.cgt;
    return charges;
}

Decimal saleProceeds(Decimal amount, Decimal cost, bool isLongTerm, bool isInstitutional)
{
    if (amount <= Decimal())
        return Decimal();
    SellTerms terms;
    // Profit is taken before the sell charges. Selling at 100,000 what cost 80,000, long term and
    // not as an institution, is taxed 1,000 on 20,000; with 370 of other charges, 98,630 is left.
    terms.profit = amount - cost;
    terms.isLongTerm = isLongTerm;
    terms.isInstitutional = isInstitutional;
    return amount - calculateSellCommission(amount, terms).total;
}

} // namespace CommissionUtils
} // namespace tessaron
