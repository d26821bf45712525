/*
 * Paints the flame meter and the heat scale into images in memory and reads single pixels back.
 * The helpers use the same geometry as the painter, so a test can name a flame or a score instead
 * of a pixel. Opaque, clearly different colours tell filled, empty and untouched places apart.
 */
#include "features/trending_stocks/trendingmeters.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

const QColor empty = QColor::fromRgba(0xFF202020);
const QColor background = QColor::fromRgba(0xFFFFFFFF);

// Five 40-point flames, 4 % overlapping, drawn at a fixed level.
QImage flames(double level, QList<QColor> palette)
{
    const double size = 40;
    const double gap = -0.04 * size;
    // The flames overlap by 1.6 points, so the row is 5 * 40 - 4 * 1.6 = 193.6 wide; the added 1
    // makes room for the fraction that the cast cuts off.
    QImage image(int(5 * size + 4 * gap) + 1, int(size), QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be filled before a pixel outside the glyphs
    // can be compared.
    image.fill(background);
    QPainter painter(&image);
    paintFlameMeter(painter, size, {level, std::move(palette), empty, gap});
    return image;
}

// A point in the body of flame i, at a share of its width.
QColor flameAt(const QImage &image, int i, double across)
{
    // Must match the size and gap used in flames(). Flame 2 at 0.3 gives 2 * 38.4 + 12 = 88.8, so
    // column 88 is read, in row 30.
    const double size = 40;
    const double x = i * (size - 0.04 * size) + across * size;
    return image.pixelColor(int(x), int(0.75 * size));
}

bool isEmpty(const QColor &color)
{
    return color == empty;
}

// The level is spread over five flames: 0.5 fills 2.5 of them, two whole and the left half of the
// third. A level above 1 fills all five and no more.
TEST(FlamePainter, FillsWholeFlamesThenAPartFromTheLeft)
{
    const QList<QColor> red {QColor::fromRgba(0xFFEF4444)};
    struct Case {
        double level;
        QList<bool> filled; // of flames 0..4 at their middle
    } const cases[] = {
        {0, {false, false, false, false, false}},
        {0.2, {true, false, false, false, false}},
        {0.5, {true, true, true, false, false}},
        {1.3, {true, true, true, true, true}},
    };
    for (const Case &c : cases) {
        const QImage image = flames(c.level, red);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(!isEmpty(flameAt(image, i, 0.5)), c.filled[i]) << "level " << c.level << " flame " << i;
    }
    const QImage half = flames(0.5, red);
    EXPECT_FALSE(isEmpty(flameAt(half, 2, 0.3))) << "the third flame's left half is filled";
    EXPECT_TRUE(isEmpty(flameAt(half, 2, 0.7))) << "and its right half is not";
    EXPECT_EQ(half.pixelColor(2, 1), background) << "outside the glyph nothing is drawn";
}

// The palette has three stops, so 0.5 falls exactly on the middle one; a single colour serves for
// any position.
TEST(FlamePainter, PaletteRunsFromTheFirstStopToTheLast)
{
    const QList<QColor> onFire = trendingHeatPalette(TrendingHeat::onFire);
    EXPECT_EQ(trendingPaletteAt(onFire, 0), onFire[0]);
    EXPECT_EQ(trendingPaletteAt(onFire, 0.5), onFire[1]);
    EXPECT_EQ(trendingPaletteAt(onFire, 1), onFire[2]);
    EXPECT_EQ(trendingPaletteAt({QColor(Qt::blue)}, 0.7), QColor(Qt::blue));

    // The colours run across the whole meter and not within each flame, so the same spot in the
    // first and last flame differs.
    const QImage image = flames(1, onFire);
    const QColor first = flameAt(image, 0, 0.5);
    const QColor last = flameAt(image, 4, 0.5);
    EXPECT_GT(first.green(), last.green()) << "yellow at the first flame, red at the last";
    EXPECT_GT(last.red(), last.green());
}

QImage scale(double value, TrendingHeat level, int width = 300)
{
    QImage image(width, 40, QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    QFont font;
    font.setPixelSize(10);
    paintHeatScale(painter, QSizeF(width, 40), {value, level, font, QColor(Qt::gray), QColor(Qt::black), background});
    return image;
}

TEST(HeatScalePainter, FillsZonesUpToTheValue_AndPutsTheMarkerThere)
{
    const int w = 300;
    const QImage at25 = scale(25, TrendingHeat::warm);
    const QColor active = trendingHeatColor(TrendingHeat::active);
    const QColor warm = trendingHeatColor(TrendingHeat::warm);
    // Bar centres, away from the marker at position(25).
    EXPECT_EQ(at25.pixelColor(int(heatScalePosition(10, w)), 8), active) << "the active bar is full";
    // 33 lies beyond the value 25 but still in the warm zone, so this spot shows the zone's pale
    // tint and not its full colour.
    const QColor warmMiddle = at25.pixelColor(int(heatScalePosition(33, w)), 8);
    EXPECT_NE(warmMiddle, warm) << "the warm bar is only tinted";
    EXPECT_GT(warmMiddle.lightness(), warm.lightness());
    EXPECT_EQ(at25.pixelColor(int(heatScalePosition(25, w)), 8), warm)
        << "the marker's dot takes the colour of where the value is";

    const QImage full = scale(100, TrendingHeat::onFire);
    for (const double v : {10.0, 33.0, 50.0, 80.0})
        EXPECT_NE(full.pixelColor(int(heatScalePosition(v, w)), 8).lightness(), background.lightness()) << v;
    // On a canvas of 300 this is x = 293, the point where the marker is read next.
    EXPECT_EQ(heatScalePosition(100, w), w - 7) << "a full score sits 7 points from the right edge";
    EXPECT_EQ(full.pixelColor(w - 7, 8), trendingHeatColor(TrendingHeat::onFire));
}

// The 7-point inset takes up a good part of a 20-point canvas; the test asks only that painting
// gets through at this width.
TEST(HeatScalePainter, ANarrowCanvasStillDraws)
{
    const QImage narrow = scale(50, TrendingHeat::hot, 20);
    EXPECT_EQ(narrow.width(), 20);
}

} // namespace
