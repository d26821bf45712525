/*
 * Holds typed filters within their limits and converts turnover between lakhs and rupees: 5 typed
 * is stored as 500000, and 150 is held to 10000000.
 */
#include "features/ai_watchlist/aiwatchlistdesk.h"

#include <algorithm>
#include <cmath>

namespace tessaron::watchlistdesk {

double minPriceOf(double typed)
{
    return std::clamp(typed, 0.0, maxMinPrice);
}

double minTurnoverOf(double typedLakhs)
{
    return std::clamp(typedLakhs * lakh, 0.0, maxMinTurnover);
}

double turnoverField(double minTurnover)
{
    return plain(minTurnover / lakh);
}

double plain(double value)
{
    if (value == std::round(value))
        return value;
    // 2.456 becomes 2.46.
    return std::round(value * 100) / 100;
}

} // namespace tessaron::watchlistdesk

#include "moc_aiwatchlistdesk.cpp"
