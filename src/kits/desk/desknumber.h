#pragma once

#include <QVariant>

#include <optional>

namespace tessaron {

// A number handed over from QML: null or undefined is no value; anything that
// is not a number reads as not-a-number.
std::optional<double> deskNumber(const QVariant &value);

} // namespace tessaron
