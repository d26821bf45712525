#pragma once

#include <QString>
#include <QVariantMap>

namespace tessaron::researchchecks {

// A number that must be given: an empty field reads "Required", one that
// does not read as a number "Invalid".
void readRequiredNumber(double &target, const QVariantMap &values, const QString &key, QVariantMap &problems);
// A count: empty reads as 0; a decimal ("12.5") or letters name the field's
// problem and leave target as it was.
void readWholeNumber(int &target, const QVariantMap &values, const QString &key, QVariantMap &problems);
// A text that must not be empty (blanks pass): else the message given.
void readRequiredText(
    QString &target, const QVariantMap &values, const QString &key, const QString &message, QVariantMap &problems);

// A stored level where 0 means none: shown only when above 0.
void fillLevel(QVariantMap &values, const QString &key, double value, bool editing);
// A stored count: shown as a whole number when above 0.
void fillCount(QVariantMap &values, const QString &key, int value, bool editing);

// The levels the stocks-near-support sheet checks: single-line inputs whose
// label says "Support" and any whose label says "Resistance".
bool checksLevel(const QString &label, int lines);

} // namespace tessaron::researchchecks
