/*
 * Computes reveal timing for scanner rows and growth animations.
 */
#include "features/scanner_kit/motion.h"

#include <algorithm>

namespace tessaron {

double scannerDelayedCurve(double t, double delayFraction)
{
    const double d = std::clamp(delayFraction, 0.0, 1.0);
    if (t <= d)
        return 0;
    if (d >= 1 || t >= 1)
        return 1;
    // With t 0.6 and d 0.2, u is 0.5 and the result 0.875.
    const double u = 1 - (t - d) / (1 - d);
    return 1 - u * u * u;
}

int scannerRevealDelay(int index, int stagger, int maxSteps)
{
    // Index 7, stagger 40 and maxSteps 5 give 200.
    return std::clamp(index, 0, std::max(0, maxSteps)) * std::max(0, stagger);
}

} // namespace tessaron

#include "moc_motion.cpp"
