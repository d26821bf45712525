/*
 * Builds the month-by-month plan of a SIP and the average price of several buys on exact decimals,
 * and writes amounts as rupee text.
 */
#include "features/trade_calculators/deskcalcmath.h"

#include "features/trade_calculators/riskreward.h"

#include <cmath>

namespace tessaron {

namespace DeskCalcMath {

std::optional<SipPlan> sip(Decimal monthly, Decimal yearlyPercent, Decimal years)
{
    if (monthly <= Decimal() || yearlyPercent <= Decimal() || years <= Decimal())
        return std::nullopt;
    // 0.05 years make 0.6 months, which floors to 0: the plan then has no months and zero totals,
    // yet it is not none. Both callers in the sheets cap the years first, which keeps this count
    // and the reserve below small.
    const int count = int((years * Decimal::fromInt(12)).floorWhole());
    // Per cent a year over 12 months, in one rounding.
    const Decimal divisor = Decimal::fromInt(1200);
    SipPlan plan;
    plan.months.reserve(count);
    Decimal balance;
    for (int month = 1; month <= count; ++month) {
        // At 12% a year and 1000 a month, month 1 earns 0 and month 2 earns 1000 x 12 / 1200 = 10,
        // for a balance of 2010.
        const Decimal earned = balance * yearlyPercent / divisor;
        balance = balance + monthly + earned;
        plan.months.append({month, monthly, earned, balance});
    }
    plan.invested = monthly * Decimal::fromInt(count);
    plan.value = balance;
    plan.gain = plan.value - plan.invested;
    return plan;
}

std::optional<std::pair<Decimal, Decimal>> average(const QList<std::pair<Decimal, Decimal>> &buys)
{
    Decimal units;
    Decimal cost;
    bool counted = false;
    for (const auto &[u, p] : buys) {
        if (u <= Decimal() || p <= Decimal())
            continue;
        units += u;
        cost += u * p;
        counted = true;
    }
    if (!counted || units <= Decimal())
        return std::nullopt;
    return std::pair {units, cost / units};
}

} // namespace DeskCalcMath

namespace DeskFormKit {

QString deskRs(Decimal value)
{
    return RiskReward::rupees(value.rounded(2), 2);
}

QString deskRs(std::optional<double> value)
{
    if (!value || !std::isfinite(*value))
        return QStringLiteral("-");
    const std::optional<Decimal> exact = Decimal::fromDouble(*value);
    return exact ? deskRs(*exact) : QStringLiteral("-");
}

} // namespace DeskFormKit

} // namespace tessaron
