#include "kits/interface/chartkitepose.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tessaron;

namespace {

// The plot of a 360 x 220 chart: 40 px of labels on the left, 30 below.
const QSizeF Box(360, 220);
const QMarginsF Insets(40, 0, 0, 30);
const QRectF Plot(40, 0, 320, 190);
// The kite rests with its nose 4 px under the plot's top; its tail's end
// plus 6 px is how deep the sky must be clear.
const double RestY = 66 * 0.23 + 4;
const double Needed = RestY + 52 * 0.23 + 6;

// A point of the line at plot pixel (x, y).
QPointF at(double x, double y)
{
    return {(x - Plot.left()) / Plot.width(), (y - Plot.top()) / Plot.height()};
}

// A line whose top near each x of `tops` is the given y: one point per
// column, 20 px apart, so each column sees only its own point.
QList<QPointF> columns(const QList<QPair<double, double>> &tops)
{
    QList<QPointF> points;
    for (const auto &[x, y] : tops)
        points.append(at(x, y));
    return points;
}

} // namespace

TEST(ChartKite, ClearColumnIsTheFirstCandidateWithSkyEnough)
{
    const QPointF rightEdge(360, 100);
    const struct {
        const char *name;
        QPointF anchor;
        QList<QPointF> points;
        double x;
    } cases[] = {
        {"flat line low in the plot: 56 px left", rightEdge, columns({{300, 152}, {320, 152}, {340, 152}}), 304},
        {"no line near a candidate reads the plot's bottom", rightEdge, {}, 304},
        {"the first is high, the second clear", rightEdge, columns({{304, 20}, {284, 40}}), 284},
        {"14 px away still counts", rightEdge, columns({{318, 20}, {284, 40}}), 284},
        {"14.5 px away does not", rightEdge, columns({{318.5, 20}}), 304},
        {"all high: the lowest line top", rightEdge, columns({{304, 20}, {284, 30}, {264, 25}, {244, 30}, {224, 10}}),
            284},
        {"all equally high: the first", rightEdge, columns({{304, 20}, {284, 20}, {264, 20}, {244, 20}, {224, 20}}),
            304},
        {"candidates stop at the plot's left + 22", {160, 100}, columns({{104, 20}, {84, 20}, {64, 30}, {44, 35}}), 64},
        {"tip 77 px from the left: none tried, left + 22", {117, 100}, {}, 62},
        {"tip 78 px from the left: the first is tried", {118, 100}, {}, 62},
        {"tip 78 px from the left, high line: still the first", {118, 100}, columns({{62, 5}}), 62},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(chartKiteClearestX(Plot, c.anchor, Needed, c.points), c.x) << c.name;
}

TEST(ChartKite, ClearColumnKeepsClearOfThePlotsRightEdge)
{
    // A narrow plot: right - 18 comes before the anchor - 56.
    const QRectF narrow(40, 0, 60, 190);
    EXPECT_DOUBLE_EQ(chartKiteClearestX(narrow, {100, 50}, Needed, {}), 62);
    const QRectF wide(0, 0, 400, 190);
    EXPECT_DOUBLE_EQ(chartKiteClearestX(wide, {500, 50}, Needed, {}), 382);
}

TEST(ChartKite, KiteClimbsFromTheTipToItsRestPoint)
{
    const QList<QPointF> low = columns({{300, 152}, {320, 152}, {340, 152}});
    const QPointF tip(1, 0.5); // anchor (360, 95)
    const QPointF rest(304, RestY);
    const struct {
        double climb;
        double eased;
    } cases[] = {{0, 0}, {0.5, 0.875}, {1, 1}, {1.2, 1}};
    for (const auto &c : cases) {
        const auto pose = chartKitePose(Box, Insets, tip, low, c.climb, 0);
        ASSERT_TRUE(pose) << c.climb;
        EXPECT_EQ(pose->anchor, QPointF(360, 95));
        const QPointF expected = QPointF(360, 95) + (rest - QPointF(360, 95)) * c.eased;
        EXPECT_NEAR(pose->kite.x(), expected.x(), 1e-9) << c.climb;
        EXPECT_NEAR(pose->kite.y(), expected.y(), 1e-9) << c.climb;
        EXPECT_NEAR(pose->scale, 0.092 + 0.138 * c.eased, 1e-12) << c.climb;
        EXPECT_NEAR(pose->opacity, 0.4 + 0.55 * c.eased, 1e-12) << c.climb;
        // The string shows only once the climb has begun.
        EXPECT_NEAR(pose->stringOpacity, 0.5 * c.eased, 1e-12) << c.climb;
    }
}

TEST(ChartKite, AtRestItSwaysInAFigureOfEight)
{
    const QPointF tip(1, 0.5);
    const struct {
        double sway;
        QPointF offset; // from the rest point
        double rotation;
        double tailPhase;
    } cases[] = {
        {0, {0, 0}, -0.16, 0},
        {0.125, {3 * M_SQRT1_2, 1.5}, 0.07 * M_SQRT1_2 - 0.16, 0.25},
        {0.25, {3, 0}, 0.07 - 0.16, 0.5},
        {0.75, {-3, 0}, -0.07 - 0.16, 0.5},
        {0.875, {-3 * M_SQRT1_2, -1.5}, -0.07 * M_SQRT1_2 - 0.16, 0.75},
    };
    for (const auto &c : cases) {
        const auto pose = chartKitePose(Box, Insets, tip, {}, 1, c.sway);
        ASSERT_TRUE(pose);
        EXPECT_NEAR(pose->kite.x(), 304 + c.offset.x(), 1e-9) << c.sway;
        EXPECT_NEAR(pose->kite.y(), RestY + c.offset.y(), 1e-9) << c.sway;
        EXPECT_NEAR(pose->rotation, c.rotation, 1e-12) << c.sway;
        EXPECT_NEAR(pose->tailPhase, c.tailPhase, 1e-12) << c.sway;
    }

    // The string bows from the anchor to the kite.
    const auto pose = chartKitePose(Box, Insets, tip, {}, 1, 0.25);
    const QPointF d = pose->kite - pose->anchor;
    EXPECT_EQ(pose->control1, QPointF(360 + 0.5 * d.x(), 95 + 0.12 * d.y()));
    EXPECT_EQ(pose->control2, QPointF(pose->kite.x() - 0.12 * d.x() + 3, pose->kite.y() - 0.5 * d.y()));
}

TEST(ChartKite, TipOutsideThePlotIsClampedToItsBorder)
{
    const auto above = chartKitePose(Box, Insets, {1.3, -0.4}, {}, 0, 0);
    ASSERT_TRUE(above);
    EXPECT_EQ(above->anchor, QPointF(360, 0));
    EXPECT_EQ(above->kite, above->anchor);
    const auto below = chartKitePose(Box, Insets, {-0.2, 1.5}, {}, 0, 0);
    EXPECT_EQ(below->anchor, QPointF(40, 190));
}

TEST(ChartKite, NothingFliesInATooSmallBox)
{
    const struct {
        QSizeF box;
        bool flies;
    } cases[] = {
        {{40, 220}, false},
        {{30, 220}, false},
        {{360, 30}, false},
        {{360, 20}, false},
        {{79, 220}, false}, // a plot under 40 px wide
        {{80, 220}, true},
        {{360, 31}, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(chartKitePose(c.box, Insets, {1, 0.5}, {}, 1, 0).has_value(), c.flies)
            << c.box.width() << " x " << c.box.height();
}
