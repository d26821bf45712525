#pragma once

#include "core/base/decimal.h"

#include <QList>
#include <QString>

#include <optional>

namespace tessaron {

// One row of the broker's commission table: amounts up to `upTo` (inclusive,
// above the previous row's bound) pay `rate` of the whole amount. The last
// row has no bound.
struct BrokerageSlab {
    Decimal from;
    std::optional<Decimal> upTo;
    Decimal rate;
};

// The charges of one trade: what a buyer pays on top of the amount, or what
// is taken from a seller's proceeds.
struct CommissionBreakdown {
    Decimal brokerage;
    Decimal sebonFee;
    Decimal dpCharge;
    Decimal cgt;
    Decimal total;
    Decimal amount;
    bool isBuy = true;

    // amount + total for a buy, amount - total for a sell.
    Decimal netAmount() const { return isBuy ? amount + total : amount - total; }
    // The multi-line dump of the logs.
    QString toString() const;

    friend bool operator==(const CommissionBreakdown &, const CommissionBreakdown &) = default;
};

struct SellTerms {
    Decimal profit;
    bool isLongTerm = true;
    bool isInstitutional = false;
};

// The exchange's one set of trading charges: plain functions, no state.
namespace CommissionUtils {

const QList<BrokerageSlab> &brokerageSlabs();
Decimal minimumBrokerage();
Decimal sebonFeeRate();
Decimal dpCharge();
// 10 % for an institution whatever the term, else 5 % long and 7.5 % short.
Decimal capitalGainsTaxRate(bool isInstitutional, bool isLongTerm);

Decimal calculateBrokerage(Decimal amount);
CommissionBreakdown calculateBuyCommission(Decimal amount);
CommissionBreakdown calculateSellCommission(Decimal amount, SellTerms terms = {});
// What selling now for `amount` would bring in: the amount less every sell
// charge and the tax on its profit over `cost`; 0 for an amount of 0 or less.
// Every portfolio screen values a holding "after costs" with this.
Decimal saleProceeds(Decimal amount, Decimal cost, bool isLongTerm, bool isInstitutional);

} // namespace CommissionUtils
} // namespace tessaron
