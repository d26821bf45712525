/*
 * Lays out small hand-made markets with DeskTreemapLayout::of and checks the geometry, the hit
 * tests and what disappears when a block gets too small. The layout is computed from groups, size
 * and variant alone, so no item or window is needed. Tile indexes run on across the groups, which
 * is how a hit or a symbol lookup names a tile. The last test covers the free functions that place
 * the tooltip and round the tiles.
 */
#include "features/desk_market/desktreemap.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tessaron;
using V = DeskTreemapLayout::Variant;

namespace {

// Every tile gets the same change of 1.0 and repeats its group's sector, so the cases differ in
// turnover alone.
HeatmapGroup group(const char *sector, const QList<std::pair<const char *, double>> &tiles)
{
    HeatmapGroup g {QString::fromLatin1(sector), {}};
    for (const auto &[symbol, turnover] : tiles)
        g.tiles.append({QString::fromLatin1(symbol), 1.0, turnover, g.sector});
    return g;
}

} // namespace

// A header needs a shrunk block taller and wider than the variant's bounds;
// at the bound itself the tiles take the whole block.
TEST(DeskTreemapTest, HeaderStripOnlyAboveTheBounds)
{
    struct Case {
        const char *name;
        V variant;
        QSizeF size;
        bool header;
    };
    // Each size is a bound plus what shrinking takes from the block: 8 for desk and 4 for home,
    // the inset on both sides. A desk block 72 wide thus shrinks to exactly 64 and gets no header,
    // while 72.5 leaves 64.5 and may have one.
    const QList<Case> cases {
        {"desk, 64 wide: none", V::desk, {64 + 8, 200}, false},
        {"desk, 52.8 high: none", V::desk, {200, 52.8 + 8}, false},
        {"desk, just above both", V::desk, {64.5 + 8, 53 + 8}, true},
        {"home, 60 wide: none", V::home, {60 + 4, 200}, false},
        {"home, 41.6 high: none", V::home, {200, 41.6 + 4}, false},
        {"home, just above both", V::home, {60.5 + 4, 42 + 4}, true},
    };
    for (const Case &c : cases) {
        const auto layout = DeskTreemapLayout::of({group("Banking", {{"NABIL", 10}})}, c.size, c.variant);
        // Fatal, because the at(0) calls below need an entry to read.
        ASSERT_EQ(layout.groups.size(), 1) << c.name;
        ASSERT_EQ(layout.tiles.size(), 1) << c.name;
        EXPECT_EQ(!layout.groups.at(0).label.isEmpty(), c.header) << c.name;
        const double inset = c.variant == V::desk ? 4 : 2;
        const double tileInset = c.variant == V::desk ? 1.5 : 0.75;
        const double strip = c.header ? (c.variant == V::desk ? 22 : 16) : 0;
        // The tile starts below the inset, the strip and its own inset: 4 + 22 + 1.5 = 27.5 for
        // desk with a header, 5.5 without; for home 18.75 and 2.75.
        EXPECT_DOUBLE_EQ(layout.tiles.at(0).rect.top(), inset + strip + tileInset) << c.name;
    }
}

TEST(DeskTreemapTest, HitsTakeLeftAndTopEdgesOnly)
{
    // Two sectors side by side: 600 wide, 300 high, equal turnover.
    const auto layout = DeskTreemapLayout::of(
        {group("Banking", {{"NABIL", 50}, {"ADBL", 50}}), group("Hydro", {{"HDL", 100}})}, {600, 300}, V::desk);
    ASSERT_EQ(layout.groups.size(), 2);
    ASSERT_EQ(layout.tiles.size(), 3);
    const QRectF first = layout.tiles.at(0).rect;
    struct Case {
        const char *name;
        QPointF point;
        std::optional<int> tile;
        std::optional<int> header;
    };
    // Equal turnover gives each sector 300 of the 600 width, so x = 310 lies in the second block.
    // With 4 taken off each side, x = 300 falls between the blocks and hits neither a tile nor a
    // header.
    const QList<Case> cases {
        {"first tile's top-left corner", first.topLeft(), 0, std::nullopt},
        {"just past its right edge", QPointF(first.right(), first.center().y()), std::nullopt, std::nullopt},
        {"a header", QPointF(10, 10), std::nullopt, 0},
        {"the second header", QPointF(310, 10), std::nullopt, 1},
        {"the gap between blocks", QPointF(300, 150), std::nullopt, std::nullopt},
        {"outside", QPointF(-1, -1), std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(layout.indexAt(c.point), c.tile) << c.name;
        EXPECT_EQ(layout.sectorLabelAt(c.point), c.header) << c.name;
    }
    // Index 2, because the two Banking tiles come first in the flat list.
    EXPECT_EQ(layout.tileOf(QStringLiteral("HDL")), 2);
    EXPECT_EQ(layout.tileOf(QStringLiteral("NONE")), std::nullopt);
}

TEST(DeskTreemapTest, VanishedBlocksAndBadSizesLayOutNothing)
{
    // Tiny's share of 600 x 300 is about 0.18 square pixels, so its shorter side is far less than
    // the 8 that shrinking takes off.
    const QList<HeatmapGroup> groups {group("Banking", {{"NABIL", 100}}), group("Tiny", {{"T", 0.0001}})};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(DeskTreemapLayout::of(groups, {nan, 300}, V::desk).tiles.isEmpty());
    EXPECT_TRUE(DeskTreemapLayout::of(groups, {0, 0}, V::desk).groups.isEmpty());
    EXPECT_TRUE(DeskTreemapLayout::of({}, {600, 300}, V::desk).groups.isEmpty());
    // The tiny sector's block is gone after shrinking: no entry, no tiles.
    const auto layout = DeskTreemapLayout::of(groups, {600, 300}, V::desk);
    EXPECT_EQ(layout.groups.size(), 1);
    EXPECT_EQ(layout.tiles.size(), 1);
}

TEST(DeskTreemapTest, HomeNamesAreShortWithoutDots)
{
    const auto layout = DeskTreemapLayout::of({group("Dev. banks", {{"A", 1}})}, {300, 200}, V::home);
    ASSERT_EQ(layout.groups.size(), 1);
    EXPECT_FALSE(layout.groups.at(0).name.contains(u'.'));
}

TEST(DeskTreemapTest, TooltipFlipsNearEdgesAndStaysInside)
{
    struct Case {
        const char *name;
        QPointF pointer;
        QSizeF area;
        QPointF origin;
    };
    const QSizeF card(220, 104);
    // Worked with a gap of 16: at x = 700 the card would end at 700 + 16 + 220 = 936, past 800, so
    // it flips to 700 - 16 - 220 = 464. At y = 550 it likewise flips to 550 - 16 - 104 = 430.
    // Where neither side has room the origin is held at 0.
    const QList<Case> cases {
        {"room on both sides", {100, 100}, {800, 600}, {116, 116}},
        {"near the right edge", {700, 100}, {800, 600}, {464, 116}},
        {"near the bottom", {100, 550}, {800, 600}, {116, 430}},
        {"area smaller than the card", {50, 50}, {150, 80}, {0, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(deskTooltipOrigin(c.pointer, card, c.area, 16), c.origin) << c.name;
    EXPECT_DOUBLE_EQ(deskTileRadius(QRectF(0, 0, 100, 100), 1.5), 7.5);
    EXPECT_DOUBLE_EQ(deskTileRadius(QRectF(0, 0, 8, 100)), 2);
}
