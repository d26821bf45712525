/*
 * Checks window placement scaling for a fixed 1280x720 size, varying only dpi and origin.
 */
#include "host/windowplacement.h"

#include <gtest/gtest.h>

using namespace tessaron;

TEST(WindowPlacementTest, Scale_MultipliesByDpiOver96AndTruncatesTowardZero)
{
    const struct {
        unsigned dpi;
        QPoint origin;
        QRect expected;
    } cases[] = {
        {96, {10, 10}, {10, 10, 1280, 720}},
        {120, {10, 10}, {12, 12, 1600, 900}},
        {144, {10, 10}, {15, 15, 1920, 1080}},
        {168, {10, 10}, {17, 17, 2240, 1260}},
        {100, {10, 10}, {10, 10, 1333, 750}},
        {120, {-10, -10}, {-12, -12, 1600, 900}},
    };
    // At 120 dpi the factor is 1.25: -10 gives -12.5 and must become -12, where rounding down
    // would give -13.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dpi);
        EXPECT_EQ(ScaleWindowPlacement(c.origin, QSize(1280, 720), c.dpi), c.expected);
    }
}
