/*
 * Paints the shimmer and the arc into off-screen images and probes single pixels, so no window or
 * scene is needed. The probes sit well inside or outside the painted areas, away from soft edges.
 */
#include "kits/interface/arcstroke.h"
#include "kits/interface/shimmersweep.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {
const QColor Base = QColor::fromRgba(0xFF202020);
const QColor Highlight = QColor::fromRgba(0xFFE0E0E0);

// A 200 x 20 shimmer over a mask with one shape: the left half.
QImage sweep(double progress)
{
    QImage mask(200, 20, QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size has undefined contents, so it must be cleared before its empty
    // half can count as empty.
    mask.fill(Qt::transparent);
    // The temporary painter ends with this statement, so the mask is complete and no longer being
    // painted when the sweep reads it.
    QPainter(&mask).fillRect(0, 0, 100, 20, Qt::white);
    QImage out(200, 20, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    ShimmerSweep::paintSweep(painter, mask, QSizeF(200, 20), Base, Highlight, progress);
    return out;
}
} // namespace

TEST(ShimmerSweepTest, TheBandMovesLeftToRight_OnlyOverTheShapes)
{
    // The band's centre crosses the top row at x = width * (2 * progress - 0.5).
    const struct {
        // On the 200 px box, 0.3 puts the band's centre at 200 * 0.1 = 20 and 0.45 puts it at 80.
        double progress;
        int brightX; // on the band
        int darkX; // on the shape, away from the band
    } cases[] = {{0.3, 20, 90}, {0.45, 80, 10}};
    for (const auto &c : cases) {
        const QImage out = sweep(c.progress);
        EXPECT_GT(qGray(out.pixel(c.brightX, 0)), 200) << c.progress;
        EXPECT_EQ(out.pixel(c.darkX, 0), Base.rgba()) << c.progress;
        EXPECT_EQ(qAlpha(out.pixel(150, 10)), 0) << "nothing where the mask is empty";
    }
    // At 0 the centre is at x = -100, half a box to the left of the edge.
    const QImage before = sweep(0.0);
    EXPECT_EQ(before.pixel(50, 10), Base.rgba()) << "the band has not reached the box yet";
}

TEST(ArcStrokeTest, DrawsClockwiseFromTwelveOClock)
{
    ArcStroke arc;
    arc.setSize(QSizeF(40, 40));
    arc.setColor(Qt::black);
    arc.setStrokeWidth(4);
    arc.setStartAngle(0);
    arc.setSpanAngle(90); // twelve to three o'clock
    QImage out(40, 40, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    arc.paint(&painter);
    painter.end();

    // Asking for more than half opacity ignores the faint pixels of antialiased edges.
    const auto inked = [&](int x, int y) { return qAlpha(out.pixel(x, y)) > 128; };
    // This point is about 17.7 px from the centre at (20, 20), within the 4 px stroke along the
    // outer edge.
    EXPECT_TRUE(inked(33, 8)) << "upper right";
    EXPECT_FALSE(inked(6, 32)) << "lower left";
    EXPECT_FALSE(inked(6, 8)) << "upper left";
    EXPECT_FALSE(inked(20, 20)) << "the middle stays empty";
}
