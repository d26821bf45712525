#pragma once

#include "core/base/decimal.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace tessaron::typednumber {

// A number as staff type it into an editor: blanks around it ignored, a sign
// in front, digits with an optional fraction, and commas only where they
// group digits, by thousands ("1,250,000") or lakhs and crores ("12,50,000").
// An empty text is 0. "12,5", letters, "1e3" and "inf" read as nothing.
std::optional<Decimal> read(QStringView text);
// The same, for a count: nothing unless the number is whole, not negative and
// fits 64 bits.
std::optional<qint64> readWhole(QStringView text);
// What a field says of a text that does not read: "\"12,5\" is not a number",
// or "... is not a whole number" for a count.
QString refusal(QStringView text, bool whole = false);

} // namespace tessaron::typednumber
