/*
 * Pins the values of the delayed ease-out curve and of the staggered reveal delay, limits
 * included.
 */
#include "features/scanner_kit/motion.h"

#include <gtest/gtest.h>

using namespace tessaron;

TEST(ScannerDelayedCurve, RestsThroughTheDelay_ThenEasesOut)
{
    EXPECT_DOUBLE_EQ(scannerDelayedCurve(0.1, 0.2), 0);
    EXPECT_DOUBLE_EQ(scannerDelayedCurve(0.2, 0.2), 0);
    // 0.6 is (0.6 - 0.2) / 0.8 = 0.5 of the way through what follows the delay, giving 1 - 0.5³ =
    // 0.875.
    EXPECT_DOUBLE_EQ(scannerDelayedCurve(0.6, 0.2), 1 - 0.5 * 0.5 * 0.5);
    EXPECT_DOUBLE_EQ(scannerDelayedCurve(1, 0.2), 1);
    EXPECT_DOUBLE_EQ(scannerDelayedCurve(0.5, 0), 1 - 0.125) << "no delay: a plain cubic ease-out";
}

TEST(ScannerRevealDelay, StaggersUpToEightPositions)
{
    EXPECT_EQ(scannerRevealDelay(0, 45, 8), 0);
    EXPECT_EQ(scannerRevealDelay(3, 45, 8), 135);
    // Position 20 counts as 8, so 8 × 45 = 360; a negative position counts as 0.
    EXPECT_EQ(scannerRevealDelay(20, 45, 8), 360);
    EXPECT_EQ(scannerRevealDelay(-2, 45, 8), 0);
}
