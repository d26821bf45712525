/*
 * Gives each level source a fixed text through a switch without a default, so a compiler can warn
 * when a new value is not handled; a value outside the enum gives the empty text.
 */
#include "market/models/levelsource.h"

namespace tessaron {

QString levelSourceText(LevelSource source)
{
    switch (source) {
    case LevelSource::support: return QStringLiteral("LevelSource.support");
    case LevelSource::resistance: return QStringLiteral("LevelSource.resistance");
    case LevelSource::pivot: return QStringLiteral("LevelSource.pivot");
    case LevelSource::fibonacci: return QStringLiteral("LevelSource.fibonacci");
    }
    return {};
}

} // namespace tessaron
