#include "core/ui/designscale.h"

#include <gtest/gtest.h>

using tessaron::DesignScale;

TEST(DesignScaleTest, DivisorByWindowSize)
{
    struct Case {
        double width, height, divisor;
    };
    const Case cases[] = {
        {375, 812, 1.0}, // the design frame itself
        {750, 1624, 1.3}, // scale 2.0 clamped
        {812, 375, 1.0}, // landscape frame
        {300, 600, 1.0}, // smaller than the frame never shrinks
        {960, 1000, 1.0}, // desktop layout from 960 wide
        {959, 2000, 1.3}, // one pixel narrower: mobile, clamped
        {420, 900, std::min(420.0 / 375, 900.0 / 812)},
    };
    for (const auto &c : cases) {
        const auto scale = DesignScale::forWindow(QSizeF(c.width, c.height));
        EXPECT_DOUBLE_EQ(scale.divisor, c.divisor) << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(scale.designSize.width(), c.width / c.divisor);
    }
}

TEST(DesignScaleTest, EmptyWindow_FallsBackToTheFrame)
{
    const auto scale = DesignScale::forWindow(QSizeF(0, 0));
    EXPECT_DOUBLE_EQ(scale.divisor, 1.0);
    EXPECT_EQ(scale.designSize, QSizeF(375, 812));
}
