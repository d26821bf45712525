#pragma once

#include "core/base/decimal.h"

#include <QStringView>

#include <optional>

namespace tessaron::numbertext {

// A number as staff type it: digits, an optional fraction after a point, and
// grouping commas only where they group (thousands, or lakhs and crores).
// An empty text is 0; "12,5", letters or a second point read as nothing.
std::optional<Decimal> read(QStringView text);
// The same, for a count: nothing unless the number is whole and not negative.
std::optional<qint64> readWhole(QStringView text);

} // namespace tessaron::numbertext
