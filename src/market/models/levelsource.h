#pragma once

#include <QString>

namespace tessaron {

// Where a price on a level ladder comes from.
enum class LevelSource { support, resistance, pivot, fibonacci };

// "LevelSource." followed by the value's name ("LevelSource.pivot").
QString levelSourceText(LevelSource source);

} // namespace tessaron
