#include "market/models/movecounts.h"

#include "core/base/fixeddecimals.h"

#include <cmath>

namespace tessaron {

ShownMove shownMove(double change)
{
    if (std::isnan(change))
        return ShownMove::none;
    // The text the pages draw, so that a row and its count never disagree.
    const double shown = fixedDecimals(change, 2).toDouble();
    return shown > 0 ? ShownMove::up : shown < 0 ? ShownMove::down : ShownMove::unchanged;
}

void MoveCounts::add(double change)
{
    switch (shownMove(change)) {
    case ShownMove::up: ++up; break;
    case ShownMove::down: ++down; break;
    case ShownMove::unchanged: ++unchanged; break;
    case ShownMove::none: break;
    }
}

} // namespace tessaron
