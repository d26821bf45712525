#pragma once

#include "core/base/decimal.h"

#include <QString>

#include <optional>

namespace tessaron {

// The journal's number texts, rounded from exact values (halves away from
// zero), grouped the Indian way ("1,23,45,678.90"); the desk forms show "-"
// for none.
namespace JournalFormat {

QString grouped(Decimal value, int decimals); // "#,##,##0" / "#,##,##0.00"
QString plain(Decimal value, int decimals); // no grouping: field texts
QString deskPrice(std::optional<Decimal> value); // "#,##,##0.00"
QString deskWhole(std::optional<Decimal> value); // "#,##,##0"
// Cr from 1,00,00,000, L from 1,00,000 (two decimals), K from 1,000 (one).
QString deskCompact(std::optional<Decimal> value);
// "+1.25%" / "-8.2%"; no sign at 0.
QString signedPercent(std::optional<Decimal> value, int decimals);
// "+Rs 1,235", "-Rs 80", "+Rs 0".
QString deskProfit(Decimal pnl);

} // namespace JournalFormat

// "1 : " and the ratio with one decimal; "-" without one.
QString deskRatioLabel(std::optional<Decimal> ratio);

} // namespace tessaron
