#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace tessaron {

// The texts of the holding sheet, read and written.
namespace HoldingForm {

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
