/*
 * Covers paintKite and the paths it is built from. Most tests paint one kite into a transparent
 * 240 x 240 image and read single pixels or small boxes, with the lower tip of the kite as the
 * origin of all positions. The last two look at the tail path and the shared shapes directly.
 */
#include "kits/interface/festivekite.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace tessaron;

namespace {

QImage blank()
{
    QImage image(240, 240, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// Any alpha above zero counts, so even a faint edge makes the image not blank.
bool isBlank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

// Whether any pixel of the box has the colour (within antialiasing noise).
bool anyPixelOf(const QImage &image, QRect box, QRgb rgb)
{
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (QColor(image.pixel(x, y)) == QColor(rgb))
                return true;
    return false;
}

} // namespace

TEST(FestiveKite, DrawsTheKiteWithItsLowerTipAtThePosition)
{
    const double quarterTurn = std::numbers::pi / 2;
    const struct {
        const char *name;
        double rotation, scale;
        // The probe is not turned by the test, so a turned case gives the point after the
        // rotation. A clockwise quarter turn takes (x, y) to (-y, x): the left half's (-12, -25)
        // comes out at (25, -12).
        QPointF probe; // from the position
        QRgb expected; // 0: nothing drawn there
    } cases[] = {
        {"left half", 0, 1, {-12, -25}, RedKite.left},
        {"right half", 0, 1, {12, -25}, RedKite.right},
        {"above the nose", 0, 1, {0, -70}, 0},
        {"beside the side corner", 0, 1, {-30, -38}, 0},
        {"below the tip lies the tail only", 0, 1, {10, 10}, 0},
        {"half size: left half", 0, 0.5, {-6, -12.5}, RedKite.left},
        {"half size: above its nose", 0, 0.5, {0, -36}, 0},
        {"turned clockwise: nose to the right", quarterTurn, 1, {25, -12}, RedKite.left},
        {"turned clockwise: right half below", quarterTurn, 1, {25, 12}, RedKite.right},
        {"turned clockwise: nothing above", quarterTurn, 1, {0, -40}, 0},
    };
    const QPointF at(120, 110);
    for (const auto &c : cases) {
        QImage image = blank();
        QPainter painter(&image);
        paintKite(painter, at, RedKite, c.rotation, c.scale, 0);
        painter.end();
        // toPoint rounds to the nearest pixel, so the probes keep some distance from the edges of
        // the shapes.
        const QRgb pixel = image.pixel((at + c.probe).toPoint());
        if (c.expected == 0)
            EXPECT_EQ(qAlpha(pixel), 0) << c.name;
        else
            EXPECT_EQ(QColor(pixel), QColor(c.expected)) << c.name;
    }
}

TEST(FestiveKite, TailHangsFromTheTipInTheTailColour)
{
    QImage image = blank();
    QPainter painter(&image);
    paintKite(painter, {120, 100}, BlueKite, 0, 1, 0.25);
    painter.end();
    // With the tip at y = 100 and a tail of 52, the tail ends at 152. This box covers rows 140 to
    // 151, its last stretch; the next one starts at 156, a little below the end to leave room for
    // the line's width.
    EXPECT_TRUE(anyPixelOf(image, QRect(110, 140, 21, 12), BlueKite.tail));
    EXPECT_FALSE(anyPixelOf(image, QRect(100, 156, 41, 20), BlueKite.tail)) << "the tail is 52 units long";
}

TEST(FestiveKite, OpacityScalesEveryColour)
{
    QImage image = blank();
    QPainter painter(&image);
    paintKite(painter, {120, 110}, YellowKite, 0, 1, 0, 0.5);
    painter.end();
    // (108, 85) is 12 left of the tip and 25 above it, well inside the left half. Half opacity
    // must change the alpha alone; the colour may be off by 2 because blending at half alpha
    // rounds it.
    const QRgb left = image.pixel(108, 85);
    EXPECT_NEAR(qAlpha(left), 128, 1);
    EXPECT_NEAR(qRed(left), qRed(YellowKite.left), 2);
    EXPECT_NEAR(qGreen(left), qGreen(YellowKite.left), 2);
    EXPECT_NEAR(qBlue(left), qBlue(YellowKite.left), 2);
}

// A scale or opacity of zero or less draws nothing, and the painter has to come back unchanged
// whether or not something was drawn.
TEST(FestiveKite, NothingDrawnAndThePainterUnchanged)
{
    const struct {
        double scale, opacity;
        bool draws;
    } cases[] = {{1, 0, false}, {0, 1, false}, {-1, 1, false}, {1, -0.5, false}, {1, 1, true}};
    for (const auto &c : cases) {
        QImage image = blank();
        QPainter painter(&image);
        // The painter is given settings other than the defaults, so a paintKite that reset them
        // instead of restoring them would be noticed.
        painter.translate(3, 4);
        painter.setOpacity(0.9);
        painter.setPen(QPen(Qt::green, 5));
        painter.setBrush(Qt::blue);
        const QTransform transform = painter.transform();
        const QPainter::RenderHints hints = painter.renderHints();
        paintKite(painter, {100, 100}, RedKite, 0.3, c.scale, 0.5, c.opacity);
        EXPECT_EQ(painter.transform(), transform);
        EXPECT_EQ(painter.opacity(), 0.9);
        EXPECT_EQ(painter.pen(), QPen(Qt::green, 5));
        EXPECT_EQ(painter.brush(), QBrush(Qt::blue));
        EXPECT_EQ(painter.renderHints(), hints);
        painter.end();
        EXPECT_EQ(!isBlank(image), c.draws) << "scale " << c.scale << ", opacity " << c.opacity;
    }
}

TEST(FestiveKite, TailPathRunsDownItsLengthAndRepeatsEveryPhase)
{
    for (double length : {52.0, 27.84}) {
        const QPainterPath start = kiteTailPath(0, length);
        const QPainterPath wrapped = kiteTailPath(1, length);
        // Both counts are asserted first, because the loop reads the two paths by the same index.
        ASSERT_EQ(start.elementCount(), 15);
        ASSERT_EQ(wrapped.elementCount(), 15);
        for (int i = 0; i < start.elementCount(); ++i) {
            // Phase 1 has to meet phase 0 again, or the tail would jump each time its loop
            // restarts.
            EXPECT_NEAR(start.elementAt(i).x, wrapped.elementAt(i).x, 1e-9);
            EXPECT_NEAR(start.elementAt(i).y, wrapped.elementAt(i).y, 1e-9);
            EXPECT_LE(std::abs(start.elementAt(i).x), 8.0);
        }
        // The tail stays attached to the tip in whatever phase, so its first point is compared
        // exactly.
        EXPECT_EQ(start.elementAt(0).x, 0);
        EXPECT_EQ(start.elementAt(0).y, 0);
        EXPECT_DOUBLE_EQ(start.currentPosition().y(), length);
    }
    // Half a phase moves the waves: another path.
    EXPECT_NE(kiteTailPath(0.5, 52).elementAt(7).x, kiteTailPath(0, 52).elementAt(7).x);
}

TEST(FestiveKite, ShapesAreSharedAndMeetAtTheSpine)
{
    // Comparing addresses shows that the path is built once and handed out by reference.
    EXPECT_EQ(&kiteLeftHalf(), &kiteLeftHalf());
    // The halves span -26 to 0 and 0 to 26 at the same height, so they share the edge x = 0 with
    // neither gap nor overlap.
    EXPECT_EQ(kiteLeftHalf().boundingRect(), QRectF(-26, -66, 26, 66));
    EXPECT_EQ(kiteRightHalf().boundingRect(), QRectF(0, -66, 26, 66));
    EXPECT_TRUE(kiteSpars().boundingRect().contains(QPointF(0, -66)));
}
