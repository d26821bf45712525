#pragma once

#include <QDate>

namespace tessaron::standin::harness {

// The last day of the generated history the market tests read: a Thursday.
inline const QDate kLastDay(2025, 1, 9);

} // namespace tessaron::standin::harness
