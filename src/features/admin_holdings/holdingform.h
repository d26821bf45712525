#pragma once

#include "core/base/decimal.h"

#include <QDate>
#include <QString>

#include <optional>

namespace tessaron {

// The texts of the holding sheet, read and written.
namespace HoldingForm {

// A typed number: blanks around it ignored, commas allowed only as groups of
// three digits ("1,250,000"); an empty text is 0; none for anything else.
std::optional<Decimal> readDecimal(const QString &text);
// The same, for a whole number of shares.
std::optional<qint64> readCount(const QString &text);
// The other side of a percentage: 100 minus the typed value at two places
// ("35.5" gives "64.50"); none when the text is not a number.
std::optional<QString> complement(const QString &text);
// A stored percentage for editing: shortest form, a whole value with one
// place ("40.0"); empty when none.
QString percentText(std::optional<double> value);
// A stored percentage on a list row: one place, "-" when none.
QString rowPercent(std::optional<double> value);
// An ISO-8601 date or date-time as a Nepal day; none when empty or unreadable.
std::optional<QDate> parseDate(const QString &text);

} // namespace HoldingForm

} // namespace tessaron
