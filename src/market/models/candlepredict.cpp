/*
 * Compares the lower end of the probability's interval with 50.
 */
#include "market/models/candlepredict.h"

#include <cmath>

namespace tessaron {

bool CandlePredict::ciCrossesCoinFlip() const
{
    const auto probability = headlineProbPct();
    const auto halfWidth = ciHalfWidthPct();
    if (!probability || !halfWidth)
        return true;
    // 60 with a half width of 8 gives 52, no crossing; 55 with 5 gives exactly 50, a crossing.
    const double lowerEnd = *probability - *halfWidth;
    return !(std::isnan(lowerEnd) || lowerEnd > 50.0);
}

} // namespace tessaron

#include "moc_candlepredict.cpp"
