#pragma once

#include <cmath>

namespace tessaron::standin {

// Nepal time is a fixed UTC+5:45 all year.
inline constexpr int kNepalOffsetSeconds = 20700;

// Prices and figures as the exchange quotes them: to two decimals.
inline double round2(double value)
{
    return std::round(value * 100.0) / 100.0;
}

} // namespace tessaron::standin
