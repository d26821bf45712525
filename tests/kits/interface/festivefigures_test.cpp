/*
 * Tests the building blocks of the festive scene from the bottom up: timing curves, keyframes and
 * waves as pure numbers, then opacity groups, generated shapes and measured paths, and last whole
 * figures drawn at chosen times. Figures take the time as an argument, so a test can draw any
 * moment directly, without running an animation. Drawing is judged by pixels of a transparent
 * image, where any non-zero alpha counts as painted.
 */
#include "kits/interface/festivefigures.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

using namespace tessaron;
using namespace tessaron::festive;

namespace {

QImage canvas(int width = 240, int height = 240)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// Counts faint antialiased pixels too, so a result of 0 means that nothing at all was drawn.
int paintedPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) != 0;
    return n;
}

// Where the seeded generator puts the first grain.
constexpr double FirstGrainX = -3.8429403402645756;
constexpr double FirstGrainY = -3.8678149073679684;

} // namespace

TEST(FestiveFigures, TimingCurvesMatchTheirNamedShapes)
{
    const struct {
        const char *name;
        Cubic curve;
        // Pop runs past 1 before it settles, so its values can't be taken as fractions between 0
        // and 1. Input outside 0 to 1 gives the value at the nearer end.
        double x, y;
    } cases[] = {
        {"linear", Linear, 0.3, 0.3},
        {"ease at 0", Ease, 0, 0},
        {"ease at 1", Ease, 1, 1},
        {"ease at half", Ease, 0.5, 0.8024033877399112},
        {"ease-in-out is symmetric", EaseInOut, 0.5, 0.5},
        {"ease-out at a quarter", EaseOut, 0.25, 0.3781},
        {"pop overshoots", Pop, 0.6, 1.0507},
        {"outside below", Pop, -1, 0},
        {"outside above", Pop, 2, 1},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(c.curve(c.x), c.y, 2e-3) << c.name;
}

TEST(FestiveFigures, KeyframesHoldTheEndsAndEaseInside)
{
    const struct {
        const char *name;
        // At 0.8 the position is halfway between the times 0.6 and 1, so the value is halfway
        // between -4 and 0, which is -2.
        double x, value;
    } cases[] = {
        {"before the first time", -0.5, 30},
        {"at the first time", 0, 30},
        {"at a middle time", 0.6, -4},
        {"inside the second segment", 0.8, -2},
        {"at the last time", 1, 0},
        {"after the last time", 3, 0},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(keyframes({0, 0.6, 1}, {30, -4, 0}, Linear, c.x), c.value, 1e-9) << c.name;
    // The curve shapes each segment: ease-out runs ahead of the straight line.
    EXPECT_GT(keyframes({0, 1}, {0, 10}, EaseOut, 0.25), 2.5);
    // 0.375 is the middle of the second segment, and EaseInOut gives 0.5 there, so the result is
    // the mean of 0.9 and 1.06. The curve is applied within each segment, not over the whole span.
    EXPECT_NEAR(keyframes({0, 0.25, 0.5, 0.75, 1}, {1.0, 0.9, 1.06, 0.95, 1.0}, EaseInOut, 0.375), 0.98, 1e-9);
}

// 2.6 is the full period: the value climbs from -7 to 7 in 1.3 and is back at -7 at 2.6.
TEST(FestiveFigures, PingPongIsATriangleWave)
{
    const struct {
        double t, value;
    } cases[] = {{0, -7}, {0.65, 0}, {1.3, 7}, {1.95, 0}, {2.6, -7}, {3.25, 0}, {3.9, 7}};
    for (const auto &c : cases)
        EXPECT_NEAR(pingPong(c.t, 2.6, -7, 7), c.value, 1e-9) << "t " << c.t;
    EXPECT_DOUBLE_EQ(progress(1.5, 1.0, 0.5), 1.0);
    EXPECT_DOUBLE_EQ(progress(0.5, 1.0, 0.5), 0.0);
    // (1.2 - 1.0) / 0.5 = 0.4; the two lines above show the result held between 0 and 1.
    EXPECT_DOUBLE_EQ(progress(1.2, 1.0, 0.5), 0.4);
}

TEST(FestiveFigures, GroupDrawsNothingDirectlyOrThroughOneLayer)
{
    const struct {
        double opacity;
        bool draws, layered;
        // Expected alpha both where the squares overlap and where there is just one. At 0.5 it is
        // 128 in both places; blending each square by itself would give about 191 in the overlap.
        int overlapAlpha;
    } cases[] = {
        {0.0005, false, false, 0},
        {0.001, false, false, 0},
        {0.5, true, true, 128},
        {0.999, true, false, 255},
        {1.0, true, false, 255},
    };
    for (const auto &c : cases) {
        QImage image = canvas(40, 20);
        QPainter painter(&image);
        int calls = 0;
        bool layered = false;
        group(painter, c.opacity, [&](QPainter &target) {
            ++calls;
            // A different painter object means that the group draws into a layer. At 0.999 and
            // above the caller's own painter is used, which saves the layer.
            layered = &target != &painter;
            // Two overlapping squares: as one group the overlap is no darker.
            target.fillRect(QRectF(0, 0, 20, 20), Qt::red);
            // The overlap spans x from 10 to 20, so the pixel at 15 lies in it and the one at 5
            // does not.
            target.fillRect(QRectF(10, 0, 20, 20), Qt::red);
        });
        painter.end();
        EXPECT_EQ(calls, c.draws ? 1 : 0) << c.opacity;
        EXPECT_EQ(layered, c.layered) << c.opacity;
        EXPECT_NEAR(qAlpha(image.pixel(15, 10)), c.overlapAlpha, 1) << c.opacity;
        EXPECT_NEAR(qAlpha(image.pixel(5, 10)), c.overlapAlpha, 1) << c.opacity;
    }
}

TEST(FestiveFigures, GroupLayerKeepsThePainterTransform)
{
    QImage image = canvas(60, 60);
    QPainter painter(&image);
    painter.translate(30, 30);
    painter.scale(2, 2);
    // The square from 0 to 5 lands on 30 to 40 after the scale and the shift. A layer that ignored
    // the transform would miss pixel 35 or spill over to 25 or 41.
    group(painter, 0.5, [](QPainter &target) { target.fillRect(QRectF(0, 0, 5, 5), Qt::blue); });
    EXPECT_EQ(painter.transform(), QTransform().translate(30, 30).scale(2, 2));
    painter.end();
    EXPECT_GT(qAlpha(image.pixel(35, 35)), 100);
    EXPECT_EQ(qAlpha(image.pixel(25, 25)), 0);
    EXPECT_EQ(qAlpha(image.pixel(41, 41)), 0);
}

TEST(FestiveFigures, TikaGrainsAreTheSameOnEveryRunAndLieOnTheDisc)
{
    const TikaGrains first = buildTikaGrains();
    const TikaGrains second = buildTikaGrains();
    EXPECT_EQ(first.all, second.all);
    for (size_t i = 0; i < first.groups.size(); ++i)
        EXPECT_EQ(first.groups[i], second.groups[i]);

    // Each grain is a subpath of its own, so the number of polygons is the number of grains.
    const QList<QPolygonF> grains = first.all.toSubpathPolygons();
    ASSERT_EQ(grains.size(), 90);
    int perGroup = 0;
    // The groups have to hold as many grains as the whole path does.
    for (const QPainterPath &part : first.groups)
        perGroup += int(part.toSubpathPolygons().size());
    EXPECT_EQ(perGroup, 90);
    for (const QPolygonF &grain : grains) {
        // Checks each corner: none may lie farther than 8 + 1.9 = 9.9 from the origin.
        for (const QPointF &point : grain)
            EXPECT_LE(std::hypot(point.x(), point.y()), 8 + 3.8 / 2 + 1e-6);
    }
    // The seeded sequence itself: a generator change would move every grain.
    const QPointF firstCentre = grains.first().boundingRect().center();
    EXPECT_NEAR(firstCentre.x(), FirstGrainX, 1e-6);
    EXPECT_NEAR(firstCentre.y(), FirstGrainY, 1e-6);
}

// The labelled lengths fit a slanting pole: 128 with no offset, and sqrt(96² + 128²) = 160 with an
// offset of 96. Nodes sit at multiples of 14 below the length, so 160 gives 0 to 154, which is 12
// nodes.
TEST(FestiveFigures, PoleNodesEveryFourteenUnitsAlongThePole)
{
    const std::vector<double> nodes = poleNodes(-38, 8);
    ASSERT_EQ(nodes.size(), 10u);
    for (size_t i = 0; i < nodes.size(); ++i)
        EXPECT_DOUBLE_EQ(nodes[i], 14.0 * double(i));
    EXPECT_EQ(poleNodes(0, 0).size(), 10u) << "128 long: the last node starts at 126";
    EXPECT_EQ(poleNodes(0, 96).size(), 12u) << "160 long";
}

TEST(FestiveFigures, BladePointsUpFromTheOrigin)
{
    const QRectF bounds = blade(16, 2.4).boundingRect();
    // y grows downwards, so a blade that points up has its tip at -16 and its foot at 0.
    EXPECT_NEAR(bounds.top(), -16, 1e-9);
    EXPECT_NEAR(bounds.bottom(), 0, 1e-9);
    EXPECT_LT(bounds.left(), -1.0);
    EXPECT_LT(-bounds.left(), 2.4);
    EXPECT_LT(bounds.right(), -bounds.left()) << "fuller on its left";
}

// Fractions are of the length along the path: 0.8 of 150 is 120, which is the whole first leg of
// 100 and 20 of the second. prefix and pointAt have to agree on that point.
TEST(FestiveFigures, MeasuredPathDrawsAFractionOfItsLength)
{
    QPainterPath line({0, 0});
    line.lineTo(100, 0);
    line.lineTo(100, 50);
    const MeasuredPath measured(line);
    EXPECT_DOUBLE_EQ(measured.length(), 150);
    EXPECT_EQ(measured.pointAt(0.5), QPointF(75, 0));
    EXPECT_EQ(measured.pointAt(0.8), QPointF(100, 20));
    EXPECT_EQ(measured.prefix(0.8).currentPosition(), QPointF(100, 20));
    EXPECT_TRUE(measured.prefix(0).isEmpty());
    EXPECT_EQ(measured.prefix(1).currentPosition(), QPointF(100, 50));
}

// Every figure is absent before its entrance and complete at the still
// frame; an animated one is still drawn later in its loop.
TEST(FestiveFigures, FiguresAppearOnlyAfterTheirEntrance)
{
    const struct {
        const char *name;
        // A plain function pointer, which works because none of the lambdas captures anything.
        void (*draw)(QPainter &, double t);
        // The time at which the figure must still be missing. For the kite and the tuft it repeats
        // the time passed in the call, so the two have to change together.
        double before;
    } cases[] = {
        {"kite",
            [](QPainter &p, double t) {
                kite(p, {120, 120}, MainKite, {-76, 72}, t, 0.5, 1.75, 6);
            },
            1.75},
        {"tuft",
            [](QPainter &p, double t) {
                tuft(p, {120, 120}, t, 1.2, 1.0);
            },
            1.2},
        {"standing child",
            [](QPainter &p, double t) {
                standingKid(p, {120, 120}, t);
            },
            1.45},
        {"swing", [](QPainter &p, double t) { linge(p, t); }, 0.15},
        {"jamara", [](QPainter &p, double t) { jamara(p, 60, t); }, 1.75},
        {"flame", [](QPainter &p, double t) { flame(p, 60, t); }, 1.1},
    };
    for (const auto &c : cases) {
        auto pixelsAt = [&](double t) {
            QImage image = canvas();
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            // Each figure has to hand the painter back with the transform it was given, or the
            // figures drawn after it would be displaced.
            const QTransform before = painter.transform();
            c.draw(painter, t);
            EXPECT_EQ(painter.transform(), before) << c.name;
            painter.end();
            return paintedPixels(image);
        };
        EXPECT_EQ(pixelsAt(0), 0) << c.name;
        EXPECT_EQ(pixelsAt(c.before), 0) << c.name;
        EXPECT_GT(pixelsAt(10), 40) << c.name;
        // A late time catches a figure that vanishes once its loop has run for a while.
        EXPECT_GT(pixelsAt(47.3), 40) << c.name;
    }
}

TEST(FestiveFigures, KiteFliesInFromItsOffsetAndSettlesOnItsAnchor)
{
    auto centreAt = [](double t) {
        QImage image = canvas(400, 300);
        QPainter painter(&image);
        kite(painter, {300, 100}, FirstSkyKite, {0, 60}, t, 1.0, 1.5, 0);
        painter.end();
        // The lowest kite-blue pixel is near the kite's lower tip.
        for (int y = image.height() - 1; y >= 0; --y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 200
                    && (QColor(image.pixel(x, y)) == QColor(BlueKite.left)
                        || QColor(image.pixel(x, y)) == QColor(BlueKite.right)))
                    return QPoint(x, y);
        // No kite found: the point is far enough from the expected place to fail the checks on
        // both calls.
        return QPoint(-1, -1);
    };
    const QPoint settled = centreAt(10);
    EXPECT_NEAR(settled.x(), 300, 3);
    EXPECT_NEAR(settled.y(), 100, 3);
    // At 1.7 the entrance is just 0.2 past the 1.5 passed to kite, so most of the 60 units of
    // offset should still show; 10 is a loose lower bound.
    const QPoint entering = centreAt(1.7);
    EXPECT_GT(entering.y(), settled.y() + 10) << "still on its way up from below";
}
