/*
 * Works out where a row of pills should scroll so that a chosen pill shows. The plain rail keeps a
 * fixed margin, while the animated row widens it to reveal part of each neighbour. The PillRails
 * methods only convert between QML values and these functions.
 */
#include "features/scanner_kit/pillrail.h"

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

constexpr double RailSpare = 12;
constexpr double PeekBase = 16;
constexpr double PeekShare = 0.45;
constexpr double PeekMax = 64;

bool unmeasured(const QRectF &rect)
{
    // A measured pill at the origin still has a width, so its right edge is not 0.
    return rect.left() == 0 && rect.top() == 0 && rect.right() == 0 && rect.bottom() == 0;
}

QVariant variantOf(const std::optional<double> &target)
{
    return target ? QVariant(*target) : QVariant();
}

} // namespace

std::optional<double> appPillRailScrollTarget(
    double pillLeft, double pillWidth, double offset, double viewport, double maxOffset)
{
    double target = 0;
    // The left edge is tested first, so a pill wider than the viewport shows its start.
    if (pillLeft - RailSpare < offset)
        target = pillLeft - RailSpare;
    else if (pillLeft + pillWidth + RailSpare > offset + viewport)
        target = pillLeft + pillWidth + RailSpare - viewport;
    else
        return std::nullopt;
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    return std::clamp(target, 0.0, std::max(0.0, maxOffset));
}

double biPillRowPeekPast(const QList<QRectF> &rects, int index, int direction)
{
    const int neighbour = index + direction;
    if (neighbour < 0 || neighbour >= rects.size() || unmeasured(rects[neighbour]))
        return PeekBase;
    // A neighbour 60 wide gives 16 + 27 = 43; one 200 wide would add 90, is cut to 64 and gives
    // 80.
    return PeekBase + std::clamp(PeekShare * rects[neighbour].width(), 0.0, PeekMax);
}

std::optional<double> biPillRowScrollTarget(
    const QList<QRectF> &rects, int index, double offset, double viewport, double maxOffset)
{
    if (index < 0 || index >= rects.size() || unmeasured(rects[index]))
        return std::nullopt;
    const QRectF &pill = rects[index];
    const double top = std::max(0.0, maxOffset);
    const double left = biPillRowPeekPast(rects, index, -1);
    const double right = biPillRowPeekPast(rects, index, +1);
    double target = 0;
    // With the pill's left at 300, offset 290 and a margin of 43, 300 is below 333, so the row
    // scrolls to 257.
    if (pill.left() < offset + left)
        target = index == 0 ? 0 : std::clamp(pill.left() - left, 0.0, top);
    else if (pill.right() > offset + viewport - right)
        target = index == rects.size() - 1 ? top : std::clamp(pill.right() - viewport + right, 0.0, top);
    else
        return std::nullopt;
    // Also covers a row already at its end: the first pill at offset 0 has target 0, and nothing
    // moves.
    if (std::abs(target - offset) < 0.5)
        return std::nullopt;
    return target;
}

QVariant PillRails::railTarget(double pillLeft, double pillWidth, double offset, double viewport, double maxOffset)
{
    return variantOf(appPillRailScrollTarget(pillLeft, pillWidth, offset, viewport, maxOffset));
}

QVariant PillRails::rowTarget(const QVariantList &rects, int index, double offset, double viewport, double maxOffset)
{
    QList<QRectF> list;
    list.reserve(rects.size());
    // A value that is no rect turns into an empty one and counts as unmeasured, so the indexes
    // still match the options.
    for (const QVariant &rect : rects)
        list.append(rect.toRectF());
    return variantOf(biPillRowScrollTarget(list, index, offset, viewport, maxOffset));
}

} // namespace tessaron

#include "moc_pillrail.cpp"
