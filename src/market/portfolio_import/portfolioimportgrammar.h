#pragma once

#include "core/base/decimal.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessaron {

// The text rules of holdings files, each on its own so that each can be fuzzed
// and measured.

// UTF-8, malformed sequences read as U+FFFD.
QString decodeImportText(const QByteArray &bytes);

// CSV rows, comma-separated: a quotation mark toggles quoting wherever it
// stands and two inside quotes give one; commas and line breaks (LF, CR,
// CRLF) inside quotes belong to the field. Fields are trimmed; rows whose
// fields are all empty are dropped; rows keep their own length.
QList<QStringList> splitImportCsv(QStringView text);

// A header cell's key: lower case with everything but a-z and 0-9 removed
// ("Last Transaction Price (LTP)" gives "lasttransactionpriceltp").
QString importHeaderKey(QStringView cell);

// A quantity or price cell: "," and then lower-case "rs." and "rs" are
// removed, the rest trimmed and read as a plain decimal with an optional
// sign, fraction and exponent. None for anything else ("Rs. 1,500", "-",
// "(5)"), and for values past the exact decimal's range.
std::optional<Decimal> parseImportNumber(QStringView cell);

} // namespace tessaron
