#include "features/discovery/discofit.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

DiscoFitColumn fixed(double width, int priority, bool numeric = false)
{
    return {width, 0, numeric, priority};
}

DiscoFitColumn flexible(double minWidth, int priority)
{
    return {std::nullopt, minWidth, false, priority};
}

// A: fixed 34; B: flexible 130; C: fixed 88, numeric, priority 1; D: flexible
// 130, priority 2. D follows C (at least 60 and D is text), so it takes a gap.
const QList<DiscoFitColumn> abcd {fixed(34, 0), flexible(130, 0), fixed(88, 1, true), flexible(130, 2)};

} // namespace

TEST(DiscoFit, ColumnsGoByPriorityAsTheWidthShrinks_GapsFollowTheirNeighbours)
{
    EXPECT_DOUBLE_EQ(discoFitTotal(abcd), 422);
    const struct {
        double width;
        QList<int> out;
    } cases[] = {
        {1000, {0, 1, 2, discoSpacer, 3}}, {422, {0, 1, 2, discoSpacer, 3}}, {421, {0, 1, 2}}, // total 276
        {276, {0, 1, 2}}, {275, {0, 1}}, // total 188
        {188, {0, 1}}, {100, {0, 1}}, // only columns that never go are left
    };
    for (const auto &c : cases)
        EXPECT_EQ(discoFit(abcd, c.width), c.out) << c.width;
}

TEST(DiscoFit, EqualPrioritiesDropTheRightmost_AGapGoesWithItsNeighbour)
{
    // B and C share priority 1: C (further right) goes first. D follows C (80)
    // and takes a gap; once C is gone it follows B (50) and needs none.
    const QList<DiscoFitColumn> columns {fixed(34, 0), fixed(50, 1), fixed(80, 1, true), flexible(100, 0)};
    EXPECT_EQ(discoFit(columns, 304), (QList<int> {0, 1, 2, discoSpacer, 3}));
    EXPECT_EQ(discoFit(columns, 303), (QList<int> {0, 1, 3})) << "total 208";
    EXPECT_EQ(discoFit(columns, 207), (QList<int> {0, 3}));
}
