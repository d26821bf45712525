/*
 * Feeds one table of anchors and overlays through wsPlacePopover and compares position, height
 * limit and side.
 */
#include "features/workspace/wspopoverplacement.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

TEST(WsPopoverPlacement, KeepsInsideTheOverlayAndOpensWhereThereIsRoom)
{
    struct Case {
        const char *what;
        QRectF anchor;
        QSizeF overlay;
        double width, maxHeight;
        bool right, at;
        double x, edge, maxH;
        bool below;
    };
    // The gap to the anchor is 6 px and the margin to the overlay 8 px. Below: 50 + 26 + 6 = 82.
    // Right-aligned: 600 + 26 - 210 = 416. At the click: 1440 - 190 - 8 = 1242. In the fourth row
    // 100 + 26 - 170 is negative, so x becomes 8.
    const Case cases[] = {
        {"below, left-aligned", {100, 50, 26, 26}, {1440, 900}, 210, 460, false, false, 100, 82, 460, true},
        {"right-aligned to the anchor", {600, 50, 26, 26}, {1440, 900}, 210, 460, true, false, 416, 82, 460, true},
        {"a menu at a click near the right edge ends 8 px in", {1400, 20, 0, 0}, {1440, 900}, 190, 460, false, true,
            1242, 26, 460, true},
        {"near the bottom with more room above: above", {100, 800, 26, 26}, {1440, 900}, 170, 460, true, false, 8, 794,
            460, false},
        {"little room either way: at least 120 high", {100, 60, 26, 26}, {1440, 200}, 170, 460, false, false, 100, 92,
            120, true},
        {"wider than the overlay", {0, 0, 26, 26}, {100, 900}, 300, 460, false, false, 8, 32, 460, true},
    };
    for (const Case &c : cases) {
        const WsPopoverPlacement p = wsPlacePopover(c.anchor, c.overlay, c.width, c.maxHeight, c.right, c.at);
        EXPECT_DOUBLE_EQ(p.x, c.x) << c.what;
        // When the popover opens above, y is its lower edge: 800 - 6 = 794.
        EXPECT_DOUBLE_EQ(p.y, c.edge) << c.what;
        EXPECT_DOUBLE_EQ(p.maxHeight, c.maxH) << c.what;
        EXPECT_EQ(p.below, c.below) << c.what;
    }
}

} // namespace
