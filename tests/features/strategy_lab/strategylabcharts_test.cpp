/*
 * Paints each chart into a small image and compares chosen pixels with the expected colours, then
 * checks the functions that turn numbers into tones and fractions against tables. Every image goes
 * through draw, which lays a white ground first, and the small helpers per chart fix its size and
 * colours so that a test varies the values alone. Samples sit away from edges where an exact
 * colour is expected; blended ones are worked out by over and compared by near. No image is shared
 * between tests.
 */
#include "features/strategy_lab/strategylabcharts.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

using namespace tessaron;

namespace {

constexpr double pi = std::numbers::pi;
// All the colours are opaque and far apart, so a pixel that compares equal to one of them can't be
// a blend with its neighbour.
const QColor paper = QColor::fromRgba(0xFFFFFFFF);
const QColor red = QColor::fromRgba(0xFFD03030);
const QColor green = QColor::fromRgba(0xFF20A060);
const QColor grey = QColor::fromRgba(0xFF909090);
const QColor ink = QColor::fromRgba(0xFF101010);
const QColor blue = QColor::fromRgba(0xFF3060D0);

QImage draw(QSize size, const std::function<void(QPainter &)> &paint)
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds uninitialised memory, so without the fill the "nothing drawn here" checks
    // would read random pixels.
    image.fill(paper);
    QPainter painter(&image);
    paint(painter);
    return image;
}

// Colours within a rounding step of each other.
bool near(const QColor &a, const QColor &b, int tolerance = 3)
{
    // Each channel is compared by itself and alpha is left out, so a shift in one channel is not
    // hidden by the others.
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

// A colour laid at an opacity over another.
QColor over(const QColor &color, double alpha, const QColor &base = paper)
{
    // For example, blue (48, 96, 208) at 0.12 over white gives 48 * 0.12 + 255 * 0.88 = 230.16, so
    // 230, and (230, 236, 249) in all.
    const auto mix = [alpha](int c, int p) { return int(std::lround(c * alpha + p * (1 - alpha))); };
    return QColor(mix(color.red(), base.red()), mix(color.green(), base.green()), mix(color.blue(), base.blue()));
}

std::string name(const QColor &color)
{
    // Gives the failure messages a readable colour such as "#d03030".
    return color.name().toStdString();
}

// A point at a screen angle (clockwise from 3 o'clock) and distance from a centre.
QPoint polar(QPointF centre, double angle, double distance)
{
    // Screen y grows downwards, so pi is the left end, 1.5 pi the top and 2 pi the right end. On
    // the dial, share 0.5 at distance 95 lands on (100, 5).
    return (centre + QPointF(std::cos(angle), std::sin(angle)) * distance).toPoint();
}

// A dial 200 wide, 100 high: centre at the bottom middle, the arc's middle 95 from it.
QImage gauge(double value)
{
    // Red is both the filled arc and the needle, grey is the track, and paper is the surface
    // colour that shows in the hub.
    return draw(QSize(200, 100), [value](QPainter &p) { paintGauge(p, QSizeF(200, 100), {value, red, grey, paper}); });
}

TEST(GaugePainter, FillsTheDialToTheClampedValue_AndPointsTheNeedleThere)
{
    const QPointF centre(100, 100);
    struct Case {
        // 150 and -5 lie outside the scale and must look like 100 and 0, for the arc as well as
        // the needle.
        double value;
        bool leftFilled, topFilled, rightFilled; // the arc at 0.1, 0.5 and 0.9 of the dial
        double needle; // the needle's angle as a share of the dial
    } const cases[] = {
        {150, true, true, true, 1},
        {100, true, true, true, 1},
        {50, true, false, false, 0.5}, // the top sits at the arc's end, under its round cap: checked apart
        {-5, false, false, false, 0},
        {0, false, false, false, 0},
    };
    for (const Case &c : cases) {
        const QImage image = gauge(c.value);
        const auto arcAt = [&](double share) { return image.pixelColor(polar(centre, pi + share * pi, 95)); };
        // Comparing two booleans lets one line serve both outcomes. "Not red" alone would accept
        // any colour, so the loop further down also asks for red or grey.
        EXPECT_EQ(arcAt(0.1) == red, c.leftFilled) << c.value << " left " << name(arcAt(0.1));
        EXPECT_EQ(arcAt(0.9) == red, c.rightFilled) << c.value << " right " << name(arcAt(0.9));
        if (c.value != 50) {
            EXPECT_EQ(arcAt(0.5) == red, c.topFilled) << c.value << " top";
        }
        for (const double share : {0.1, 0.9})
            EXPECT_TRUE(arcAt(share) == red || arcAt(share) == grey) << "the track runs over the whole dial";
        // Along the needle, clear of the hub and short of its tip (0.82 of 95).
        const QPoint needle = polar(centre, pi + c.needle * pi, 50);
        // For the shares 0 and 1 the needle lies flat at y = 100, one row below the image, whose
        // last row is 99. The minimum moves the sample onto that row.
        EXPECT_EQ(image.pixelColor(needle.x(), std::min(needle.y(), 99)), red) << c.value << " needle";
    }
    const QImage half = gauge(50);
    // The shares 0.4 and 0.6 lie on either side of the arc's end at 0.5, far enough away to miss
    // its round cap.
    EXPECT_EQ(half.pixelColor(polar(centre, pi + 0.4 * pi, 95)), red);
    EXPECT_EQ(half.pixelColor(polar(centre, pi + 0.6 * pi, 95)), grey) << "the arc stops at the value";
    // This point is (65, 65), between the hub and the arc, where a needle for the value 25 would
    // pass.
    EXPECT_EQ(half.pixelColor(polar(centre, pi + 0.25 * pi, 50)), paper) << "no needle where the value is not";
    EXPECT_EQ(half.pixelColor(100, 99), paper) << "the hub's inner dot is in the surface colour";
    // Three pixels from the centre the hub is red again, so the paper-coloured dot is smaller than
    // that.
    EXPECT_EQ(half.pixelColor(103, 99), red) << "inside the hub";
}

// A ring 200 across with a 14-point stroke: the stroke's middle 93 from the centre.
QImage donut(double fraction)
{
    return draw(QSize(200, 200), [fraction](QPainter &p) { paintDonut(p, QSizeF(200, 200), {fraction, green, grey}); });
}

TEST(DonutPainter, StocksFromTwelveOClockClockwise_CashForTheRest)
{
    const QPointF centre(100, 100);
    const auto at = [&](const QImage &image, double turn) {
        // The quarter turn is taken off because angle 0 is at 3 o'clock. A turn of 0.25 then gives
        // angle 0 and the pixel (193, 100).
        return image.pixelColor(polar(centre, -pi / 2 + turn * 2 * pi, 93));
    };
    struct Case {
        // For 0.4 the samples 0.38 and 0.45 lie on either side of the joint, and 0.02 and 0.98 on
        // either side of the start. A turn of 0.99 is 0.063 radians short of 12 o'clock, so a full
        // ring is also checked close to where it closes.
        double fraction;
        QList<std::pair<double, QColor>> samples; // a share of the turn from 12 o'clock and its colour
    } const cases[] = {
        {1, {{0, green}, {0.25, green}, {0.5, green}, {0.75, green}, {0.99, green}}},
        {1.4, {{0, green}, {0.5, green}}},
        {0, {{0, grey}, {0.25, grey}, {0.5, grey}, {0.75, grey}, {0.99, grey}}},
        {-0.2, {{0, grey}, {0.5, grey}}},
        {0.4, {{0.02, green}, {0.2, green}, {0.38, green}, {0.45, grey}, {0.7, grey}, {0.98, grey}}},
    };
    for (const Case &c : cases) {
        const QImage image = donut(c.fraction);
        for (const auto &[turn, colour] : c.samples)
            EXPECT_EQ(at(image, turn), colour) << c.fraction << " at " << turn << ": " << name(at(image, turn));
    }
    // The joints of a part-filled ring keep a gap of 0.08 radians between
    // the arcs: the stroke's round caps close it, so only the arcs' own ends
    // show it, half a stroke beyond each arc's angle.
    const QImage part = donut(0.4);
    EXPECT_EQ(part.pixelColor(100, 100), paper) << "the middle of the ring is left free";
    // The corner is about 137 from the centre, while the ring ends at 100.
    EXPECT_EQ(part.pixelColor(3, 3), paper) << "nothing outside the ring";
}

TEST(TrendPainter, DrawsOnAFixedScale_AndNothingForOnePoint)
{
    const QSize size(200, 100);
    const auto trend = [&](QList<double> values) {
        // The values are moved out of the lambda's parameter, which works because draw calls its
        // function exactly once.
        return draw(size, [&](QPainter &p) { paintTrend(p, QSizeF(size), {std::move(values), blue, grey}); });
    };
    const QImage one = trend({40});
    // These are the places where something would show: the guide at 50, the value 40 at y = 60,
    // and the dot at the right end of that row.
    for (const QPoint point : {QPoint(100, 50), QPoint(100, 60), QPoint(199, 60)})
        EXPECT_EQ(one.pixelColor(point), paper) << "one value draws nothing, not even the guide";

    // The scale runs from 0 at the bottom to 100 at the top whatever the values are, so 20 gives y
    // = (1 - 0.2) * 100 = 80. A scale fitted to the data would have no span for three equal
    // values.
    const QImage flat = trend({20, 20, 20});
    EXPECT_EQ(flat.pixelColor(60, 80), blue) << "20 % sits at 0.8 of the height";
    // Only "something is drawn" is asked of the guide, which leaves its exact shade open. The next
    // check, five rows higher, shows that it is thin.
    EXPECT_NE(flat.pixelColor(60, 50), paper) << "the 50 % guide";
    EXPECT_EQ(flat.pixelColor(60, 45), paper);
    EXPECT_TRUE(near(flat.pixelColor(60, 92), over(blue, 0.12))) << "the area under the line is tinted";
    EXPECT_EQ(flat.pixelColor(60, 30), paper) << "and nothing above it";
    EXPECT_EQ(flat.pixelColor(197, 80), blue) << "the last point's dot";
    // Two rows above the line's middle and still full blue, so the dot has a size of its own.
    EXPECT_EQ(flat.pixelColor(198, 78), blue);

    // Two values are enough for a line. Both are clamped to 100, so y is 0 and the tint covers the
    // area below the top edge.
    const QImage high = trend({150, 150});
    EXPECT_EQ(high.pixelColor(100, 0), blue) << "above 100 is drawn at the top edge";
    EXPECT_TRUE(near(high.pixelColor(100, 30), over(blue, 0.12)));
}

TEST(BarPainter, FillsFromTheLeftToTheClampedFraction)
{
    const auto bar = [](double fraction) {
        return draw(QSize(200, 8), [fraction](QPainter &p) { paintBar(p, QSizeF(200, 8), {fraction, red, grey}); });
    };
    // Half of 200 puts the end at x = 100. The samples 95 and 105 are clear of that edge, and the
    // middle row is clear of the rounded corners.
    struct Case {
        double fraction;
        QList<std::pair<int, QColor>> samples; // x on the middle row
    } const cases[] = {
        {0, {{10, grey}, {100, grey}, {190, grey}}},
        {0.5, {{10, red}, {95, red}, {105, grey}, {190, grey}}},
        {1, {{10, red}, {190, red}}},
        {3, {{10, red}, {190, red}}},
        {-1, {{10, grey}}},
    };
    for (const Case &c : cases) {
        const QImage image = bar(c.fraction);
        for (const auto &[x, colour] : c.samples)
            EXPECT_EQ(image.pixelColor(x, 4), colour) << c.fraction << " at " << x;
    }
    EXPECT_EQ(bar(0.5).pixelColor(0, 0), paper) << "the ends are rounded";
}

QImage ladder(double stop, double price, double target)
{
    return draw(QSize(200, 34), [=](QPainter &p) {
        // The order is stop, price, target, then the colours of the track, risk, reward, surface
        // and marker. The direct ladderPosition call below must list them the same way.
        paintLadder(p, QSizeF(200, 34), {stop, price, target, grey, red, green, paper, ink});
    });
}

TEST(LadderPainter, RiskRunsFromTheStopToThePrice_RewardOnToTheTarget)
{
    const QImage image = ladder(90, 100, 130);
    // The position is (100 - 90) / (130 - 90) = 0.25 of the width, so 50 of 200.
    EXPECT_EQ(ladderPosition({90, 100, 130, grey, red, green, paper, ink}, 100, 200), 50)
        << "the price at a quarter of the width";
    EXPECT_EQ(image.pixelColor(50, 17), ink) << "the price marker";
    EXPECT_EQ(image.pixelColor(50, 22), paper) << "its rim in the surface colour";
    // x = 25 is halfway along the risk part and 120 lies within the reward part. Each colour is
    // laid at 0.55 over the grey track, so red comes out as (179, 91, 91).
    EXPECT_TRUE(near(image.pixelColor(25, 17), over(red, 0.55, grey))) << name(image.pixelColor(25, 17));
    EXPECT_TRUE(near(image.pixelColor(120, 17), over(green, 0.55, grey))) << name(image.pixelColor(120, 17));
    // Row 10 is above the band, which is sampled at row 17, so only the ticks reach it.
    EXPECT_EQ(image.pixelColor(199, 10), green) << "the target's tick";
    EXPECT_EQ(image.pixelColor(0, 10), red) << "the stop's tick";
    EXPECT_EQ(image.pixelColor(120, 10), paper) << "ticks only at the ends";

    // A price beyond the target: no reward, the risk runs to the price.
    const QImage late = ladder(90, 130, 110);
    EXPECT_TRUE(near(late.pixelColor(120, 17), over(red, 0.55, grey)));
    // The marker sits at the right edge and is sampled slightly inside it, since the image's last
    // column is 199.
    EXPECT_EQ(late.pixelColor(198, 17), ink);

    // With all three levels equal, the span that a position is divided by is 0. Levels that are
    // all 0 are the same case.
    for (const QImage &flat : {ladder(100, 100, 100), ladder(0, 0, 0)})
        for (const QPoint point : {QPoint(1, 17), QPoint(100, 17), QPoint(199, 17)})
            EXPECT_EQ(flat.pixelColor(point), paper) << "no span draws nothing";
}

// The design's 200 x 30 area drawn 10 below the image's top: the dot may rise past the area.
QImage proximity(double distance)
{
    return draw(QSize(200, 40), [distance](QPainter &p) {
        // Painter row 0 becomes image row 10, so every expected y below has 10 added.
        p.translate(0, 10);
        paintProximity(p, QSizeF(200, 30), {distance, 5, grey, green});
    });
}

TEST(ProximityPainter, TheDotRisesWithTheDistance_EitherSign_UpToTheMaximum)
{
    // Whole images are compared, so the line and the dot must match in every pixel.
    EXPECT_EQ(proximity(-3), proximity(3)) << "below the line reads like above it";
    EXPECT_EQ(proximity(8), proximity(5)) << "past the maximum the dot stays at the top";
    // Without this check a dot that stays in one place would pass the two above.
    EXPECT_NE(proximity(3), proximity(5));
    // The anchor on the line at 0.7 of the width: y = 0.78 h - 0.7 * 0.26 h = 17.94.
    const double anchor = 10 + 0.78 * 30 - 0.7 * 0.26 * 30;
    // The anchor is at 27.94 in the image and the dot's middle 4 above it. At the maximum the dot
    // rises another 0.55 * 30 = 16.5. The three rows come out as 24, 16 and 7, the last of them
    // above the area's top at row 10.
    struct Case {
        double distance;
        double dotY;
    } const cases[] = {{0, anchor - 4}, {2.5, anchor - 0.5 * 0.55 * 30 - 4}, {5, anchor - 0.55 * 30 - 4}};
    for (const Case &c : cases) {
        const QImage image = proximity(c.distance);
        const int y = int(std::lround(c.dotY));
        EXPECT_EQ(image.pixelColor(140, y), green) << c.distance;
        // Seven rows up is clear of the dot. For the highest dot that is row 0, which is still
        // inside the image.
        EXPECT_EQ(image.pixelColor(140, y - 7), paper) << c.distance << " nothing above the dot";
    }
    const QImage image = proximity(0);
    // At x = 10 the line is at about 33.0 and at x = 190 at about 26.0. The sampled rows 32 and 25
    // touch it from above, where smoothing may shift the grey a little.
    EXPECT_TRUE(near(image.pixelColor(10, 32), grey)) << "the line starts at 0.78 of the height";
    EXPECT_TRUE(near(image.pixelColor(190, 25), grey)) << "and ends at 0.52";
}

TEST(StrategyCharts, DeadlineAndCalmnessSteps)
{
    // The table has values on both sides of each step: 2 and 3 days, then 4 and 5. Days already
    // past read like the last ones.
    struct Deadline {
        qint64 days;
        const char *tone;
    } const deadlines[] = {{-3, "loss"}, {0, "loss"}, {1, "loss"}, {2, "loss"}, {3, "amber"}, {4, "amber"}, {5, "gain"},
        {7, "gain"}, {30, "gain"}};
    for (const Deadline &d : deadlines)
        EXPECT_EQ(deadlineTone(d.days), QLatin1String(d.tone)) << d.days;

    // Calmness falls in a straight line from 1 at a swing of 8 to 0 at 40, so 24 gives (40 - 24) /
    // 32 = 0.5. The values 0.66 and 0.33 already have the better tone of their step.
    struct Calm {
        double swing;
        double calmness;
        const char *tone;
    } const calms[] = {{3, 1, "gain"}, {8, 1, "gain"}, {18.88, 0.66, "gain"}, {24, 0.5, "amber"},
        {29.44, 0.33, "amber"}, {30, 0.3125, "loss"}, {40, 0, "loss"}, {55, 0, "loss"}};
    for (const Calm &c : calms) {
        const double calmness = calmnessOf(c.swing, 8, 40);
        EXPECT_NEAR(calmness, c.calmness, 1e-9) << c.swing;
        // The tone is asked for the table's calmness and not for the computed one, so a rounding
        // error can't tip 0.66 or 0.33 over a step.
        EXPECT_EQ(calmnessTone(c.calmness), QLatin1String(c.tone)) << c.swing;
    }
    // Clamping alone does not catch this: every comparison with a NaN is false, and std::clamp
    // would hand it back.
    EXPECT_EQ(calmnessOf(std::nan(""), 8, 40), 0) << "an unreadable swing is not calm";

    // The values are percentages and the results shares of 1, held to the range 0 to 1, with 0 for
    // a NaN.
    struct Gauge {
        double value;
        double fraction;
    } const gauges[] = {{-5, 0}, {0, 0}, {42, 0.42}, {100, 1}, {150, 1}, {std::nan(""), 0}};
    for (const Gauge &g : gauges)
        EXPECT_DOUBLE_EQ(gaugeFraction(g.value), g.fraction) << g.value;
}

} // namespace
