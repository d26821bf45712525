/*
 * Maps each breakout kind to its JSON key.
 */
#include "market/models/dowkind.h"

namespace tessaron {

QString dowKindKey(DowKind kind)
{
    switch (kind) {
    case DowKind::level: return QStringLiteral("level");
    case DowKind::swing: return QStringLiteral("swing");
    case DowKind::trendline: return QStringLiteral("trendline");
    case DowKind::range: return QStringLiteral("range");
    }
    // Reached only by a value outside the four kinds, which gives a null string.
    return {};
}

} // namespace tessaron
