#pragma once

#include <QtGlobal>

#include <optional>

namespace tessaron {

// A real truncated toward zero as a 64-bit integer; none for NaN, the
// infinities and reals beyond the 64-bit range, whose cast is undefined.
// Every reader that turns a server's number into an integer goes through it.
std::optional<qint64> truncatedInt64(double value);

} // namespace tessaron
