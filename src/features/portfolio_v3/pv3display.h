#pragma once

#include "core/base/decimal.h"
#include "market/models/portfoliorecords.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace tessaron {

struct DividendEstimate;
struct PortfolioTotals;

// The display and write rules of the portfolio screens that are worth more
// than a binding: exact figures in, texts out.
namespace Pv3Display {

// 1 above 0, -1 below, 0 at 0 or with no figure: gain, loss or neutral colour.
int changeSign(const std::optional<Decimal> &value);

// The dividend transaction one declared cash dividend comes to: the net cash
// per unit, so that units x price is the cash after the tax withheld.
StockTransaction dividendTransaction(
    const DividendEstimate &estimate, const QString &portfolioId, const QDateTime &now);

// "Remove NABIL?" dialog text for the transactions that go.
QString removeHoldingText(const QString &symbol, qsizetype count);
// The snack bar after a sync; none when nothing was added.
std::optional<QString> syncAddedText(std::optional<int> added);
// The alert sheet's first target: 10 % above the price in whole rupees;
// empty without a price.
QString alertStartPrice(Decimal ltp);
// The home card's title for a portfolio name.
QString homeTitleFor(const QString &name);
// "1 transaction", "3 transactions".
QString countOf(qsizetype count, const QString &one, const QString &many);

} // namespace Pv3Display
} // namespace tessaron
