/*
 * Checks two static calculations of CustomDropdown on plain numbers: where the menu goes for a
 * given field, overlay and selected entry, and how wide it gets for its widest entry. Both tests
 * walk a table and print the failing case.
 */
#include "kits/interface/customdropdown.h"

#include <QString>
#include <gtest/gtest.h>

using namespace tessaron;

// An overlay of 400 x 800; a menu of 168 x 160 (three entries and its padding).
TEST(CustomDropdown, MenuOpensAtTheFieldAndStaysInsideTheOverlay)
{
    const QSizeF overlay(400, 800);
    const QSizeF menu(168, 160);
    const struct {
        const char *what;
        QRectF anchor;
        // -1 means no selection: the menu's top starts level with the field's. With entry i
        // selected, its middle lies 8 + (i + 0.5) * 48 below the menu's top and is laid on the
        // field's middle; for entry 1 that is 80, so the top is 320 - 80 = 240.
        int selected;
        QPointF expected;
    } cases[] = {
        {"at the field's top-left", {20, 300, 200, 40}, -1, {20, 300}},
        {"the selected entry centred on the field", {20, 300, 200, 40}, 1, {20, 300 + 20 - (8 + 1.5 * 48)}},
        {"the first entry selected", {20, 300, 200, 40}, 0, {20, 300 + 20 - (8 + 0.5 * 48)}},
        {"a field nearer the right edge: right edges lined up", {250, 300, 130, 40}, -1, {380 - 168, 300}},
        {"a field centred: left-aligned", {100, 300, 200, 40}, -1, {100, 300}},
        {"kept off the bottom", {20, 760, 200, 40}, -1, {20, 800 - 8 - 160}},
        {"kept off the top", {20, 10, 200, 40}, 2, {20, 8}},
        {"kept off the left", {0, 300, 100, 40}, -1, {8, 300}},
    };
    for (const auto &c : cases) {
        const QPointF at = CustomDropdown::menuPosition(c.anchor, overlay, menu, c.selected);
        EXPECT_DOUBLE_EQ(at.x(), c.expected.x()) << c.what;
        EXPECT_DOUBLE_EQ(at.y(), c.expected.y()) << c.what;
    }
    // A wide menu at a field left of the middle is moved back from the right edge.
    EXPECT_EQ(CustomDropdown::menuPosition({150, 300, 90, 40}, overlay, {280, 160}, -1), QPointF(400 - 8 - 280, 300));
}

// Widths go from 112 to 280 in steps of 56, rounded up: 112 stays, 113 takes 168, and 1000 stops
// at 280.
TEST(CustomDropdown, MenuWidthGrowsInWholeStepsWithinItsBounds)
{
    const struct {
        double widest;
        double width;
    } cases[] = {
        {0, 112},
        {40, 112},
        {112, 112},
        {113, 168},
        {168, 168},
        {200, 224},
        {280, 280},
        {1000, 280},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(CustomDropdown::menuWidth(c.widest), c.width) << c.widest;
}
