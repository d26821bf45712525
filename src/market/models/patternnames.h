#pragma once

#include <QString>

namespace tessaron {

// A machine name as words: "three_white_soldiers" -> "Three White Soldiers".
// Only the first letter of each piece changes; camel case is not split.
QString humanizePatternName(const QString &name);

} // namespace tessaron
