#pragma once

#include "core/base/decimal.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tessaron {

// The desktop calculators' figures that come as more than one number: the
// month-by-month plan of a SIP and the average price of several buys. Pure
// functions on exact decimals; an input that gives no figure gives none.
namespace DeskCalcMath {

struct SipMonth {
    int month = 0;
    Decimal amount;
    // Interest credited on the balance before this month's payment.
    Decimal earned;
    Decimal balance;
    friend bool operator==(const SipMonth &, const SipMonth &) = default;
};

struct SipPlan {
    QList<SipMonth> months;
    Decimal invested;
    Decimal value;
    Decimal gain;
};

// None unless all three are above zero. Months are years x 12 truncated
// (2.5 years are 30 months), the monthly rate the yearly one over 12.
std::optional<SipPlan> sip(Decimal monthly, Decimal yearlyPercent, Decimal years);

// (total units, average price) over the pairs with both above zero; none
// when there is no such pair.
std::optional<std::pair<Decimal, Decimal>> average(const QList<std::pair<Decimal, Decimal>> &buys);

} // namespace DeskCalcMath

// The trade tools' form kit.
namespace DeskFormKit {

// A rupee amount of a result: "Rs 12,34,567.00", "-Rs 1,234.50"; what rounds
// to zero reads "Rs 0.00"; none, not-a-number and infinities give "-".
QString deskRs(std::optional<double> value);
QString deskRs(Decimal value);

} // namespace DeskFormKit

} // namespace tessaron
