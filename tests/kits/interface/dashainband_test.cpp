/*
 * Paints the band into transparent images at chosen widths and phases and judges it by its pixels.
 * One test compares whole frames to show that the phase loops; the others look for a figure's
 * exact colour close to where it should be, so they depend on both the layout and the colours of
 * the band.
 */
#include "kits/interface/dashainband.h"
#include "kits/interface/festivekite.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

using namespace tessaron;

namespace {

const QColor BandInk(0xFF64748B);

QImage scene(int width, double phase)
{
    QImage image(width, 96, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintDashainBand(painter, width, phase, BandInk);
    return image;
}

// Searches a square of side 2 * radius + 1 for one exactly equal pixel. Blended edge pixels don't
// match, so the square has to reach the figure's solid area. The centre is cut to whole pixels,
// and positions outside the image are skipped.
bool hasColourNear(const QImage &image, QPointF at, int radius, QRgb colour)
{
    for (int y = int(at.y()) - radius; y <= int(at.y()) + radius; ++y)
        for (int x = int(at.x()) - radius; x <= int(at.x()) + radius; ++x)
            if (image.valid(x, y) && image.pixel(x, y) == colour)
                return true;
    return false;
}

// Walks the size of a, so b must be at least as large; scene gives equal sizes for equal widths.
int largestChannelDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qAlpha(p) - qAlpha(q)), std::abs(qRed(p) - qRed(q)),
                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

} // namespace

TEST(DashainBand, LoopHasNoSeam)
{
    // Phase 1 has to give the picture of phase 0 again; one step per channel is left for rounding.
    EXPECT_LE(largestChannelDifference(scene(360, 0), scene(360, 1)), 1);
    EXPECT_GT(largestChannelDifference(scene(360, 0), scene(360, 0.05)), 100) << "the scene moves in between";
}

TEST(DashainBand, FiguresKeepTheirPlacesAcrossWidths)
{
    for (int w : {360, 800}) {
        SCOPED_TRACE(w);
        const QImage image = scene(w, 0.25);
        // The flyer's shirt at the right end, the red kite above and left of it.
        EXPECT_TRUE(hasColourNear(image, {w - 44.0, 72}, 2, 0xFF1FA055));
        // Kite places scale with the width: at 360 the red probe is (280.8, 13), searched over
        // columns 277 to 283.
        EXPECT_TRUE(hasColourNear(image, {0.78 * w, 22 - 9}, 3, RedKite.left));
        EXPECT_TRUE(hasColourNear(image, {0.58 * w, 16 - 6}, 3, BlueKite.right));
        EXPECT_TRUE(hasColourNear(image, {0.385 * w, 30 - 5}, 3, YellowKite.left));
        // The swing stays at the left whatever the width.
        EXPECT_TRUE(hasColourNear(image, {31, 80}, 2, 0xFF8B5A2B));
        EXPECT_TRUE(hasColourNear(image, {0.5 * w, 81}, 4, 0xFF6A994E)) << "a grass tuft in the middle";
    }
}

TEST(DashainBand, SwingingChildSwingsBetweenItsEnds)
{
    // The child's shirt hangs about 38 below the pivot (48, 29) and swings ±24°.
    const double turn = 24 * std::numbers::pi / 180;
    // Phase 0 has the child hanging straight down. At 1/16 the shirt is at the left end, about
    // (32.5, 63.7), and at 3/16 at the right end, about (63.5, 63.7), so one full swing fits a
    // quarter of the loop.
    const struct {
        double phase;
        QPointF shirt;
    } cases[] = {
        {0, {48, 29 + 38}},
        {1.0 / 16, {48 - 38 * std::sin(turn), 29 + 38 * std::cos(turn)}},
        {3.0 / 16, {48 + 38 * std::sin(turn), 29 + 38 * std::cos(turn)}},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(hasColourNear(scene(360, c.phase), c.shirt, 2, 0xFFE63946)) << "phase " << c.phase;
}
