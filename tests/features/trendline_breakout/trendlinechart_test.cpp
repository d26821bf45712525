/*
 * Checks trendlinePlan, which turns daily prices, a signal row and a box size into the coordinates
 * and labels of a chart at moment t of its reveal, from 0 to 1. The plan is plain data, so no
 * window or painter is needed. Expected positions are worked out from bar indexes and from the
 * plan's own price scale. Parts that cannot be drawn yet, or lack their data, are empty optionals.
 */
#include "features/trendline_breakout/trendlinechart.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>

using namespace tessaron;

namespace {

DowSignal chartRow(const char *json)
{
    return DowSignal(QJsonDocument::fromJson(QByteArray(json)).object());
}

// n daily closes from 1 March 2025, rising by one a day from 100.
QList<OhlcPoint> closes(int n, double step = 1)
{
    QList<OhlcPoint> points;
    for (int i = 0; i < n; ++i) {
        const double close = 100 + step * i;
        // Open, high, low and close are all the same, so the closes alone set the price range. A
        // step of 0 gives a flat series.
        points.append({QDate(2025, 3, 1).addDays(i), close, close, close, close, 0});
    }
    return points;
}

// A, B and the projection inside the prices, a break on the 8th.
const char *const lineJson = R"({"kind": "breaksResistance", "projected": 104,
    "anchorA": {"date": "2025-03-01", "price": 100}, "anchorB": {"date": "2025-03-07", "price": 106},
    "brokeOn": "2025-03-08"})";

// The width loses the 44 that the tests pass as the fourth argument. The plot runs from y 10 to y
// 110, which leaves 18 below it.
const QSizeF chartBox(244, 128); // plot 200 wide, 100 high

TEST(TrendlinePlan, TheRevealRunsInPhases)
{
    const QList<OhlcPoint> points = closes(10);
    const DowSignal row = chartRow(lineJson);
    // The bars follow t times 10, with 7.5 shown as 8. The trend line grows evenly through the
    // second half, so its reach is 2t - 1: 0.75 gives 0.5 and 0.9 gives 0.8. The marker appears
    // before the line is complete, the projection at the end.
    struct Phase {
        double t;
        int bars;
        bool trend;
        double reach; // how far from A to B the line has grown
        bool ends; // projection, its label and dot B
        bool marker;
    } const phases[] = {
        {0.0, 2, false, 0, false, false},
        {0.05, 2, false, 0, false, false},
        {0.5, 5, false, 0, false, false},
        {0.75, 8, true, 0.5, false, false},
        {0.9, 9, true, 0.8, false, true},
        {1.0, 10, true, 1, true, true},
    };
    for (const Phase &phase : phases) {
        const TrendlinePlan plan = trendlinePlan(points, row, chartBox, 44, phase.t);
        SCOPED_TRACE(phase.t);
        EXPECT_EQ(plan.line.size(), phase.bars) << "the reveal never shows fewer than two bars";
        ASSERT_EQ(plan.trend.has_value(), phase.trend);
        EXPECT_EQ(plan.dotA.has_value(), phase.trend);
        EXPECT_EQ(plan.dotB.has_value(), phase.ends);
        EXPECT_EQ(plan.projection.has_value(), phase.ends);
        EXPECT_EQ(plan.breakMarker.has_value(), phase.marker);
        // Early phases have no line, and reading an empty optional below would be undefined.
        if (!plan.trend)
            continue;
        const QPointF a(0, plan.scale.y(100, 10, 100));
        // B falls on 7 March, index 6. Ten bars have nine gaps, so x is 6 / 9 of 200, about 133.3.
        // The scale is asked with the plot's top, 10, and its height, 100.
        const QPointF b(6 / 9.0 * 200, plan.scale.y(106, 10, 100));
        EXPECT_NEAR(plan.trend->p1().x(), a.x(), 1e-9);
        EXPECT_NEAR(plan.trend->p2().x(), a.x() + (b.x() - a.x()) * phase.reach, 1e-9);
        EXPECT_NEAR(plan.trend->p2().y(), a.y() + (b.y() - a.y()) * phase.reach, 1e-9);
    }
    const TrendlinePlan end = trendlinePlan(points, row, chartBox, 44, 1);
    EXPECT_EQ(end.projection->p2(), QPointF(200, end.scale.y(104, 10, 100)));
    EXPECT_EQ(end.projectedLabel, u"104");
    EXPECT_EQ(end.breakMarker->at.x(), 7 / 9.0 * 200) << "on the bar of the break day";
    EXPECT_DOUBLE_EQ(end.breakMarker->haloRadius, 10);
    EXPECT_DOUBLE_EQ(end.breakMarker->haloOpacity, 0) << "the halo has faded out at the end";
    // At 0.85 the halo is still small and visible; by the end its radius has grown from 4 to 10
    // while its opacity has gone from 0.25 to 0.
    const TrendlinePlan start = trendlinePlan(points, row, chartBox, 44, 0.85);
    EXPECT_DOUBLE_EQ(start.breakMarker->haloRadius, 4);
    EXPECT_DOUBLE_EQ(start.breakMarker->haloOpacity, 0.25);
    EXPECT_EQ(end.last, QPointF(200, end.scale.y(109, 10, 100)));
    EXPECT_EQ(end.firstDate, u"Mar 1");
    EXPECT_EQ(end.lastDate, u"Mar 10");
    ASSERT_EQ(end.grid.size(), 4);
    // Four lines cut the height into thirds, at 10, 43.3, 76.7 and 110, the last one on the bottom
    // edge.
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(end.grid[k], 10 + k * 100 / 3.0, 1e-9);
    EXPECT_DOUBLE_EQ(end.bottom, 110);
}

TEST(TrendlinePlan, TheProjectionLabelIsTheShortPrice)
{
    // The size of the price sets its form: no decimals in 1,235, one in 56.8, and lakh from
    // 123456.
    const std::pair<double, const char *> cases[]
        = {{1234.5, "1,235"}, {56.78, "56.8"}, {250, "250"}, {123456, "1.23 L"}};
    for (const auto &[projected, text] : cases) {
        // The pointer from constData is valid until this whole statement ends, which is enough
        // because chartRow parses the text within it.
        const DowSignal row = chartRow(QStringLiteral(R"({"projected": %1,
            "anchorA": {"date": "2025-03-01", "price": 100}, "anchorB": {"date": "2025-03-04", "price": 103}})")
                                           .arg(projected, 0, 'f', 2)
                                           .toUtf8()
                                           .constData());
        EXPECT_EQ(trendlinePlan(closes(6), row, chartBox, 44, 1).projectedLabel, QString::fromUtf8(text)) << projected;
    }
}

TEST(TrendlinePlan, PriceScale_FlatPricesAndMissingValues)
{
    // Anchors priced 0 and a missing projection count as no value; taken as prices, they would
    // drag the scale down to zero.
    const DowSignal empty = chartRow(R"({"anchorA": {"date": "2025-03-01", "price": 0},
        "anchorB": {"date": "2025-03-02", "price": 0}})");
    const TrendlinePlan flat = trendlinePlan(closes(6, 0), empty, chartBox, 44, 1);
    // The range 100 to 100 becomes 99 to 101, and 8 % of that width of 2 adds 0.16 on each side.
    EXPECT_NEAR(flat.scale.lo, 100 - 1.16, 1e-9) << "a flat series is widened by one, then by 8 %";
    EXPECT_NEAR(flat.scale.hi, 100 + 1.16, 1e-9);
    EXPECT_NEAR(flat.line.first().y(), 60, 1e-9) << "the line runs along the middle";

    const DowSignal wide = chartRow(R"({"anchorA": {"date": "2025-03-01", "price": 80}, "projected": 0})");
    const TrendlinePlan widened = trendlinePlan(closes(6), wide, chartBox, 44, 1);
    // The prices end at 105 and the anchor lies at 80, so the span is 25 and the margin 2, which
    // puts the lower end at 78. The projection of 0 is again left out.
    EXPECT_NEAR(widened.scale.lo, 80 - 0.08 * 25, 1e-9) << "an anchor below the prices widens the scale";
    EXPECT_FALSE(widened.trend) << "one anchor draws no line";
    EXPECT_FALSE(widened.dotA);

    EXPECT_TRUE(trendlinePlan(closes(6), wide, QSizeF(44, 128), 44, 1).isEmpty()) << "no room for a plot";
    // A single bar has no gap from which a horizontal step could be worked out.
    EXPECT_TRUE(trendlinePlan(closes(1), wide, chartBox, 44, 1).isEmpty());
}

TEST(TrendlinePlan, AnchorsSitOnTheNearestBar)
{
    QList<OhlcPoint> points = closes(8);
    // The first bar stays on 1 March and the others move to the 3rd, 5th and so on up to the 15th.
    for (int i = 1; i < points.size(); ++i)
        points[i].date = QDate(2025, 3, 1 + 2 * i); // every other day: the 2nd and 4th lie between bars
    const DowSignal tie = chartRow(R"({"anchorA": {"date": "2025-03-02", "price": 101},
        "anchorB": {"date": "2025-03-04", "price": 102}, "projected": 103})");
    const TrendlinePlan plan = trendlinePlan(points, tie, chartBox, 44, 1);
    EXPECT_DOUBLE_EQ(plan.dotA->x(), 0) << "equally near bars: the earlier wins";
    // 4 March is as near to the 3rd as to the 5th, so B takes index 1 of seven gaps.
    EXPECT_DOUBLE_EQ(plan.dotB->x(), 1 / 7.0 * 200);

    const DowSignal undated = chartRow(R"({"anchorA": {"date": "soon", "price": 101},
        "anchorB": {"date": "", "price": 102}, "projected": 103})");
    const TrendlinePlan fallback = trendlinePlan(points, undated, chartBox, 44, 1);
    EXPECT_DOUBLE_EQ(fallback.dotA->x(), 0) << "an unreadable date: A at the left edge";
    // Half of the 200 wide plot lies between the bars at index 3 and 4, so this fallback is not
    // moved onto a bar.
    EXPECT_DOUBLE_EQ(fallback.dotB->x(), 100) << "and B in the middle";
    EXPECT_FALSE(fallback.breakMarker) << "no break day, no marker";
}

} // namespace
