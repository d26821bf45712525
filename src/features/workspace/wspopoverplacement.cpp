/*
 * Computes a popover's place from plain geometry. The width is settled first, because the left
 * edge and its limits depend on it; then a side is chosen, and the height and the edge follow from
 * that side.
 */
#include "features/workspace/wspopoverplacement.h"

#include <algorithm>

namespace tessaron {

WsPopoverPlacement wsPlacePopover(
    const QRectF &anchor, const QSizeF &overlay, double width, double maxHeight, bool rightAligned, bool atPoint)
{
    WsPopoverPlacement placed;
    placed.width = std::max(0.0, std::min(width, overlay.width() - 16));
    const double left = rightAligned && !atPoint ? anchor.right() - placed.width : anchor.left();
    // The inner max keeps the upper limit from falling under 8 in a narrow overlay; std::clamp
    // needs its limits in order.
    placed.x = std::clamp(left, 8.0, std::max(8.0, overlay.width() - placed.width - 8));
    const double roomBelow = overlay.height() - anchor.bottom() - 8 - 6;
    const double roomAbove = anchor.top() - 8 - 6;
    // With 100 px below, 300 above and maxHeight 400, 100 is under both 220 and 300: the panel
    // goes above, at most 300 px high.
    placed.below = roomBelow >= std::min(maxHeight, 220.0) || roomBelow >= roomAbove;
    placed.maxHeight = std::max(120.0, std::min(maxHeight, placed.below ? roomBelow : roomAbove));
    placed.y = placed.below ? anchor.bottom() + 6 : anchor.top() - 6;
    placed.anchorTop = anchor.top();
    return placed;
}

QVariantMap WsPopoverMath::place(const QRectF &anchor, double overlayWidth, double overlayHeight, double width,
    double maxHeight, bool rightAligned, bool atPoint) const
{
    const WsPopoverPlacement p
        = wsPlacePopover(anchor, QSizeF(overlayWidth, overlayHeight), width, maxHeight, rightAligned, atPoint);
    return {{QStringLiteral("x"), p.x}, {QStringLiteral("width"), p.width}, {QStringLiteral("maxHeight"), p.maxHeight},
        {QStringLiteral("below"), p.below}, {QStringLiteral("edge"), p.y}};
}

} // namespace tessaron

#include "moc_wspopoverplacement.cpp"
