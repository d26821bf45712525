/*
 * Holds one constant empty overlay, built on first use and shared.
 */
#include "features/chart/featurechartoverlay.h"

namespace tessaron {

const FeatureChartOverlay &FeatureChartOverlay::empty()
{
    static const FeatureChartOverlay none;
    return none;
}

} // namespace tessaron
