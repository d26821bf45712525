/*
 * Maps the numeric scan settings to what the settings sheet shows: the nearest preset choice, a
 * word for a value, and the range and step count of a nearness slider. The functions are pure and
 * keep no state.
 */
#include "features/swing/swingsettings.h"

#include "features/swing/swingscan.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cmath>

namespace tessaron {

namespace {

// Options must be listed in ascending order for ties to go to the smaller one: 6.5 lies 1.5 from
// both 5 and 8 and gives 5.
template <typename T, size_t N> T nearestOption(const std::array<T, N> &options, double value)
{
    T best = options[0];
    for (const T option : options) {
        // Strictly nearer only: on a tie the earlier, smaller option stays.
        if (std::abs(double(option) - value) < std::abs(double(best) - value))
            best = option;
    }
    return best;
}

} // namespace

double swingNearestTurn(double thresholdPct)
{
    return nearestOption(std::array<double, 3> {5.0, 8.0, 12.0}, thresholdPct);
}

int swingNearestRecency(int maxBarsSince)
{
    return nearestOption(std::array<int, 3> {5, 10, 20}, maxBarsSince);
}

const char *swingTurnLabel(double thresholdPct)
{
    if (thresholdPct <= 5)
        return "Smaller";
    if (thresholdPct >= 12)
        return "Bigger";
    return "Normal";
}

const char *swingRecencyLabel(int maxBarsSince)
{
    if (maxBarsSince <= 5)
        return "1 week";
    if (maxBarsSince < 20)
        return "2 weeks";
    return "1 month";
}

const char *swingCloseWord(double pct)
{
    if (pct <= 1)
        return "Very close";
    if (pct <= 3)
        return "Close";
    return "Loose";
}

SwingSliderRange swingNearnessSlider(const std::optional<SwingBound> &bound, bool forLine)
{
    SwingSliderRange range;
    if (bound) {
        range.from = bound->min;
        range.to = bound->max;
    }
    // Without a bound the defaults 0.1 to 10 remain; only the upper end is limited, never the
    // lower.
    if (forLine)
        range.to = std::clamp(range.to, 1.0, 10.0);
    // One step per 0.1: from 0.1 to 10 gives 99. The limits keep at least one step for an empty
    // range and cap 0.1 to 30, which would give 299, at 200.
    range.steps = std::clamp(int(std::lround((range.to - range.from) * 10)), 1, 200);
    return range;
}

double swingSliderValue(double value)
{
    // Going through text gives the double closest to the one-decimal number, so 2.34 becomes
    // exactly what "2.3" parses to.
    return QString::number(value, 'f', 1).toDouble();
}

} // namespace tessaron
