#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace tessaron::researchinput {

// A number typed into an editor, read as every staff editor reads one
// (typednumber::read), as the double the items keep: empty reads as 0,
// "1,000" as 1000; "12,5" or letters do not read, so nothing is stored.
std::optional<double> readNumber(const QString &text);

// The shortest text that reads back as the number, with at least one
// decimal: 120 shows "120.0", 98.25 "98.25", 380.6 "380.6".
QString numberText(double value);

// A comma-separated list of numbers: blank and unreadable parts are
// skipped ("380, 400,, abc, 420 " gives 380, 400, 420; "380;400" none).
QList<double> readNumberList(const QString &text);
// The list as the form shows it, each number in its shortest form.
QString numberListText(const QList<double> &values);

} // namespace tessaron::researchinput
