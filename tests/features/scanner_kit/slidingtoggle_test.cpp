/*
 * Checks how a fractional toggle position is turned into a blended colour and into the option it
 * settles on; the options sit at 0, 1, 2 and so on.
 */
#include "features/scanner_kit/slidingtoggle.h"

#include <gtest/gtest.h>

using namespace tessaron;

TEST(SlidingToggleColorAt, MixesNeighbours_EndsHoldTheirColour)
{
    const QColor amber(0xF5, 0x9E, 0x0B);
    const QColor green(0x22, 0xC5, 0x5E);
    const QList<QColor> two {amber, green};
    EXPECT_EQ(slidingToggleColorAt(two, 0), amber);
    EXPECT_EQ(slidingToggleColorAt(two, 1), green);
    // Red shows the rounding: 245 and 34 average 139.5, which becomes 140, or 0x8C.
    EXPECT_EQ(slidingToggleColorAt(two, 0.5), QColor(0x8C, 0xB2, 0x35)) << "the even mix, rounded";
    EXPECT_EQ(slidingToggleColorAt(two, -0.7), amber);
    EXPECT_EQ(slidingToggleColorAt(two, 3.2), green);

    const QColor brand(0x00, 0x9E, 0x72);
    EXPECT_EQ(slidingToggleColorAt({QColor(), amber}, 0), brand) << "an option without colour is brand green";
    EXPECT_EQ(slidingToggleColorAt({}, 0), brand);
    const QColor clear(255, 0, 0, 0);
    // Opacity blends as well: 0 and 255 give 127.5, rounded up to 128.
    EXPECT_EQ(slidingToggleColorAt({clear, QColor(255, 0, 0, 255)}, 0.5).alpha(), 128);
}

TEST(SlidingToggleNearestIndex, HalvesGoUp)
{
    EXPECT_EQ(slidingToggleNearestIndex(0.49), 0);
    EXPECT_EQ(slidingToggleNearestIndex(0.5), 1);
    EXPECT_EQ(slidingToggleNearestIndex(1.5), 2);
    EXPECT_EQ(slidingToggleNearestIndex(2), 2);
}
