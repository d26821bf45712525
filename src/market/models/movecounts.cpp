#include "market/models/movecounts.h"

#include <cmath>

namespace tessaron {

ShownMove shownMove(double change)
{
    if (std::isnan(change))
        return ShownMove::none;
    // As the pages draw it to two decimals, so that a row and its count never
    // disagree: no double lies exactly on 0.005, so the text is 0.00 for
    // those below the double nearest it and at least 0.01 from it on.
    if (std::fabs(change) < 0.005)
        return ShownMove::unchanged;
    return change > 0 ? ShownMove::up : ShownMove::down;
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
