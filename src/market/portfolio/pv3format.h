#pragma once

#include "core/base/decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace tessaron {

// The text forms of the portfolio screens: rupees with Indian digit grouping
// (1,23,45,678), units, signed profit, percentages, dates and spans of days.
// Rounding is half away from zero on the exact value.
namespace Pv3Format {

// Grouped, exactly `decimals` places, "-" before a value below 0 (also when
// it rounds to zero: -0.004 at 2 places is "-0.00").
QString amount(Decimal value, int decimals);
// No places for a whole number, else 2.
QString units(Decimal value);
// The units with their noun: "1 unit", "10 units", "2.50 units".
QString unitCount(Decimal value);
QString rupees(Decimal value, int decimals = 2);
// "+ Rs 1,200", "- Rs 1,234": whole rupees of the absolute value.
QString signedRupees(Decimal value);
// "+3.46%", "-1.20%": ungrouped.
QString percent(Decimal value, int decimals = 2);
// "5 Jan 2025".
QString date(QDate day);
// The Nepal day of the instant.
QString date(const QDateTime &instant);
// "29 days", "12 months", "1.1 years", "3 years".
QString relativeDays(qint64 days);
// Each blank-separated word with a capital first letter; words already in
// capitals (NABIL, LTD) and the rest of each word are left as they are.
QString titleCase(const QString &text);

} // namespace Pv3Format
} // namespace tessaron
