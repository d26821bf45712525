#pragma once

#include <QVariant>

namespace tessaron {

// A value read from JSON or a stored document that holds a number, whole or
// not (not a numeric text, not a flag).
bool isVariantNumber(const QVariant &value);

} // namespace tessaron
