#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace tessaron::researchform {

// What every research editor says of a number that does not read.
QString invalidNumber();

// The field's text read as a plain number; a text that does not read leaves
// target as it was and names the field's problem.
void readNumber(double &target, const QVariantMap &values, const QString &key, QVariantMap &problems);
// The number as the sheet shows it.
void fillNumber(QVariantMap &values, const QString &key, double value, bool editing);
// {key, label, type ("number", "text" or "choice"), lines, section, half}.
QVariantMap field(const QString &key, const QString &label, const QString &type, int lines = 1,
    const QString &section = QString(), bool half = false);

// A number the form requires: empty gives the required message, a text that
// does not read (blanks only included) the invalid one.
void readRequiredNumber(double &target, const QVariantMap &values, const QString &key, const QString &required,
    const QString &invalid, QVariantMap &problems);
// A text the form requires: only an empty one (no characters) is missing.
void readRequiredText(
    QString &target, const QVariantMap &values, const QString &key, const QString &required, QVariantMap &problems);

// The pieces of a comma-separated text, trimmed, empty ones dropped, in order.
QStringList readCommaList(const QString &text);
// The lines of a text, trimmed, empty ones dropped, in order.
QStringList readLines(const QString &text);

// A web address the form may leave empty (none); anything but an http or
// https address is refused, so no other kind of link reaches users.
void readAddress(std::optional<QString> &target, const QVariantMap &values, const QString &key, QVariantMap &problems);

// The week's first and last day of the sheet, as "weekStartDate" and
// "weekEndDate"; a last day before the first is refused under "weekEndDate".
void readWeek(QDateTime &start, QDateTime &end, const QVariantMap &values, QVariantMap &problems);

} // namespace tessaron::researchform
