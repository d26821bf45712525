/*
 * Checks the scroll arithmetic of two pill rows on plain numbers, without any view. Both functions
 * return the offset to scroll to, or nullopt when no scroll is needed. The first keeps a fixed
 * margin around the pill, the second a margin that depends on the width of the neighbouring pill.
 */
#include "features/scanner_kit/pillrail.h"

#include <gtest/gtest.h>

using namespace tessaron;

TEST(AppPillRailScrollTarget, KeepsTwelvePixelsToSpare_WithinTheRange)
{
    // viewport 300 at offset 100, range 0..500
    EXPECT_EQ(appPillRailScrollTarget(150, 60, 100, 300, 500), std::nullopt) << "in view";
    // The right edge is 360 + 80 = 440, and 440 + 12 - 300 = 152.
    EXPECT_EQ(appPillRailScrollTarget(360, 80, 100, 300, 500), 152.0) << "right edge 12 px inside";
    EXPECT_EQ(appPillRailScrollTarget(50, 60, 100, 300, 500), 38.0);
    // 5 - 12 would be -7, and in the next case 760 + 60 + 12 - 300 would be 532, so both are held
    // to the range 0 to 500.
    EXPECT_EQ(appPillRailScrollTarget(5, 60, 100, 300, 500), 0.0) << "clamped at the start";
    EXPECT_EQ(appPillRailScrollTarget(760, 60, 100, 300, 500), 500.0) << "clamped at the end";
}

namespace {
// Pills of the given widths in one row with 4 px gaps from x = 16.
QList<QRectF> row(const QList<double> &widths)
{
    QList<QRectF> rects;
    double left = 16;
    for (double width : widths) {
        rects.append(QRectF(left, 0, width, 36));
        left += width + 4;
    }
    return rects;
}
} // namespace

TEST(BIPillRowPeekPast, SixteenPlusPartOfTheNeighbour_Capped)
{
    const QList<QRectF> rects = row({100, 80, 200, 60});
    // The peek is 16 plus 45% of the neighbour's width, at most 80: a 100 px neighbour gives 61,
    // and a 200 px one would give 106.
    EXPECT_DOUBLE_EQ(biPillRowPeekPast(rects, 1, -1), 16 + 45);
    EXPECT_DOUBLE_EQ(biPillRowPeekPast(rects, 1, +1), 80) << "a 200 px neighbour is capped";
    EXPECT_DOUBLE_EQ(biPillRowPeekPast(rects, 0, -1), 16) << "no neighbour";
    EXPECT_DOUBLE_EQ(biPillRowPeekPast(rects, 3, +1), 16);
    QList<QRectF> unmeasured = rects;
    // An empty rectangle stands for a pill not yet measured and counts as no neighbour.
    unmeasured[0] = QRectF();
    EXPECT_DOUBLE_EQ(biPillRowPeekPast(unmeasured, 1, -1), 16);
}

TEST(BIPillRowScrollTarget, ShowsThePillWithItsNeighboursPeeking)
{
    const QList<QRectF> rects = row({100, 80, 200, 60, 90});
    const double max = 600;
    // Pill 1 (left 120) lies left of offset 300: its left edge ends 61 px right of the offset.
    EXPECT_EQ(biPillRowScrollTarget(rects, 1, 300, 300, max), 120.0 - 61);
    // Pill 3 (left 408) has a 200 px left neighbour: margin 80.
    EXPECT_EQ(biPillRowScrollTarget(rects, 3, 500, 300, max), 408.0 - 80);
    EXPECT_EQ(biPillRowScrollTarget(rects, 0, 250, 300, max), 0.0) << "the first pill scrolls to the start";
    // The end pills do not follow the peek sum: pill 4 ends at 562, for which 562 - 300 + 16 = 278
    // would be enough, yet the target is the full 600.
    EXPECT_EQ(biPillRowScrollTarget(rects, 4, 0, 300, max), max) << "the last pill scrolls to the end";
    // Pill 2 (120+80+4=204 .. 404) right edge beyond 0 + 300 - peek(60 px neighbour = 43).
    EXPECT_EQ(biPillRowScrollTarget(rects, 2, 0, 300, max), 404.0 - 300 + 43);
    EXPECT_EQ(biPillRowScrollTarget(rects, 2, 147.2, 300, max), std::nullopt) << "in view already";
    // The target for pill 2 is 147, so 146.8 is only 0.2 px short and no scroll is started.
    EXPECT_EQ(biPillRowScrollTarget(rects, 2, 146.8, 300, max), std::nullopt) << "less than half a pixel away";
    EXPECT_EQ(biPillRowScrollTarget(rects, -1, 0, 300, max), std::nullopt);
    EXPECT_EQ(biPillRowScrollTarget(rects, 5, 0, 300, max), std::nullopt);
    QList<QRectF> unmeasured = rects;
    unmeasured[2] = QRectF();
    EXPECT_EQ(biPillRowScrollTarget(unmeasured, 2, 0, 300, max), std::nullopt);
}
