/*
 * Mixes a toggle's thumb colour from the options around a fractional position, and rounds such a
 * position to an option's index.
 */
#include "features/scanner_kit/slidingtoggle.h"

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {
const QColor BrandGreen(0x00, 0x9E, 0x72);
} // namespace

QColor slidingToggleColorAt(const QList<QColor> &colours, double position)
{
    if (colours.isEmpty())
        return BrandGreen;
    const int last = int(colours.size()) - 1;
    const int lo = std::clamp(int(std::floor(position)), 0, last);
    const int hi = std::clamp(int(std::ceil(position)), 0, last);
    const QColor from = colours[lo].isValid() ? colours[lo] : BrandGreen;
    const QColor to = colours[hi].isValid() ? colours[hi] : BrandGreen;
    // At position 1.25 this mixes options 1 and 2 with t 0.25; at -0.5 both indices clamp to 0 and
    // t to 0.
    const double t = std::clamp(position - lo, 0.0, 1.0);
    const auto mix = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()),
        mix(from.alpha(), to.alpha()));
}

int slidingToggleNearestIndex(double position)
{
    // Not lround, which rounds halves away from zero: -0.5 gives 0 here, not -1.
    return int(std::floor(position + 0.5));
}

QColor SlidingToggles::colorAt(const QVariantList &colours, double position)
{
    QList<QColor> list;
    list.reserve(colours.size());
    for (const QVariant &colour : colours)
        list.append(colour.canConvert<QColor>() ? colour.value<QColor>() : QColor());
    return slidingToggleColorAt(list, position);
}

} // namespace tessaron

#include "moc_slidingtoggle.cpp"
