#pragma once

#include <QString>
#include <QVariantMap>

namespace tessaron::researchform {

// The field's text read as a plain number; a text that does not read leaves
// target as it was and names the field's problem.
void readNumber(double &target, const QVariantMap &values, const QString &key, QVariantMap &problems);
// The number as the sheet shows it.
void fillNumber(QVariantMap &values, const QString &key, double value, bool editing);
// {key, label, type ("number", "text" or "choice"), lines, section, half}.
QVariantMap field(const QString &key, const QString &label, const QString &type, int lines = 1,
    const QString &section = QString(), bool half = false);

} // namespace tessaron::researchform
