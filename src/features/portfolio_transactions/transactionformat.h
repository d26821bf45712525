#pragma once

#include "market/models/portfoliorecords.h"

#include <QString>

class QDateTime;

namespace tessaron {

// The classic transaction screens' texts of one transaction. Dates read in
// Nepal time; money keeps its exact value up to the two places shown.
namespace TransactionFormat {

// "12,34,567.00": the application's grouping, two places, halves away from zero.
QString number(Decimal value);
// "Rs 12,345.00", "-Rs 999.99".
QString money(Decimal value);
// The shortest text that reads back the same, always with a fractional part:
// 10 -> "10.0", 12.5 -> "12.5".
QString units(Decimal value);
// "Mar 05, 2024" and "March 05, 2024".
QString shortDate(const QDateTime &date);
QString longDate(const QDateTime &date);
// "Buy", "Sell", "Dividend", "Bonus".
QString typeName(TransactionType type);
// The entry sheet's source list ("Secondary Buy") and the history row's tag
// ("Secondary").
QString sourceLabel(TransactionSource source);
QString sourceTag(TransactionSource source);
// The delete confirmation's message for one transaction.
QString deleteMessage(const StockTransaction &transaction);

} // namespace TransactionFormat
} // namespace tessaron
