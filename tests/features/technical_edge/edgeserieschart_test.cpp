#include "features/technical_edge/edgeserieschart.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

const EdgeChartColors chartColors {QColor(0, 200, 0), QColor(220, 0, 0), QColor(0, 0, 255), QColor(128, 128, 128),
    QColor(90, 90, 90), QColor(255, 255, 255), QColor(0, 0, 0)};

// A transparent canvas painted by one of the charts.
template <typename Paint> QImage painted(int width, int height, Paint paint)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, QSizeF(width, height));
    return image;
}

bool blank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() != 0)
                return false;
    return true;
}

// Opaque and mostly of one channel: the line or the disc, not a tint.
bool near(const QColor &seen, const QColor &wanted)
{
    return seen.alpha() > 200 && std::abs(seen.red() - wanted.red()) < 60
        && std::abs(seen.green() - wanted.green()) < 60 && std::abs(seen.blue() - wanted.blue()) < 60;
}

TEST(EdgeSeriesChart, ShortSeriesDrawNothing)
{
    const QList<double> nine(9, 50.0);
    EXPECT_TRUE(blank(painted(120, 92, [&](QPainter &p, QSizeF s) { paintEdgeRsi(p, s, nine, chartColors); })));
    EXPECT_TRUE(blank(painted(120, 74, [&](QPainter &p, QSizeF s) { paintEdgeMacd(p, s, nine, chartColors); })));
    // A flat band spans nothing: no scale, no drawing.
    const EdgeBandSeries flat {
        QList<double>(6, 5.0), QList<double>(6, 5.0), QList<double>(6, 5.0), QList<double>(6, 5.0)};
    EXPECT_TRUE(blank(painted(120, 104, [&](QPainter &p, QSizeF s) { paintEdgeBand(p, s, flat, chartColors); })));
}

TEST(EdgeSeriesChart, RsiZonesLineAndNewestMarker)
{
    // Out-of-scale values pin to the edges: the newest (95) sits on the top edge.
    QList<double> values(10, 50.0);
    values[0] = 5;
    values[9] = 95;
    const QImage image = painted(200, 92, [&](QPainter &p, QSizeF s) { paintEdgeRsi(p, s, values, chartColors); });
    EXPECT_TRUE(near(image.pixelColor(199, 1), chartColors.line)) << "newest marker at the right edge, top";
    EXPECT_TRUE(near(image.pixelColor(196, 1), chartColors.card)) << "the marker's ring in the card colour";
    EXPECT_TRUE(near(image.pixelColor(1, 88), chartColors.line)) << "the oldest value rises from the bottom edge";
    EXPECT_TRUE(near(image.pixelColor(100, 46), chartColors.line)) << "the line through 50";
    // Faint tints: loss above 70, gain below 30, nothing between.
    const QColor top = image.pixelColor(100, 10);
    EXPECT_GT(top.alpha(), 0);
    EXPECT_LT(top.alpha(), 40);
    EXPECT_GT(top.red(), top.green());
    const QColor bottom = image.pixelColor(100, 80);
    EXPECT_GT(bottom.alpha(), 0);
    EXPECT_GT(bottom.green(), bottom.red());
    EXPECT_EQ(image.pixelColor(100, 35).alpha(), 0);
    // The 70 guide is dashed: drawn at x 1, a gap at x 6.
    EXPECT_GT(image.pixelColor(1, 23).alpha(), image.pixelColor(6, 23).alpha());
}

TEST(EdgeSeriesChart, MacdBarsAroundTheZeroLine)
{
    // The largest bar stops 4 pixels short of the top; a negative one hangs below zero in the loss colour.
    QList<double> values(10, 1.0);
    values[9] = 10;
    values[4] = -5;
    const QImage image = painted(100, 74, [&](QPainter &p, QSizeF s) { paintEdgeMacd(p, s, values, chartColors); });
    EXPECT_TRUE(near(image.pixelColor(95, 6), chartColors.gain));
    EXPECT_EQ(image.pixelColor(95, 2).alpha(), 0);
    const QColor below = image.pixelColor(45, 45);
    EXPECT_GT(below.red(), below.green());
    EXPECT_EQ(image.pixelColor(45, 30).alpha(), 0) << "nothing above zero for a negative bar";
    // Older bars are fainter than the newest.
    EXPECT_LT(image.pixelColor(5, 35).alpha(), image.pixelColor(95, 35).alpha());
}

TEST(EdgeSeriesChart, BandScaleWidensForACloseAboveTheUpperBand)
{
    EdgeBandSeries series;
    for (int i = 0; i < 10; ++i) {
        series.upper << 110;
        series.middle << 100;
        series.lower << 90;
        series.close << 100;
    }
    series.close.last() = 130; // above the band: the scale's top becomes 130 + 6%
    const QImage image = painted(200, 104, [&](QPainter &p, QSizeF s) { paintEdgeBand(p, s, series, chartColors); });
    // y(130) = 0.06 / 1.12 * 104 = 5.6: the marker stays inside the canvas.
    EXPECT_TRUE(near(image.pixelColor(199, 6), chartColors.text));
    EXPECT_TRUE(near(image.pixelColor(196, 5), chartColors.card)) << "the marker's ring, on the newest close";
    // Band fill between the upper (y 52) and lower (y 98) lines, faint in the line colour.
    const QColor fill = image.pixelColor(50, 60);
    EXPECT_GT(fill.alpha(), 0);
    EXPECT_LT(fill.alpha(), 60);
    EXPECT_GT(fill.blue(), fill.red());
    EXPECT_EQ(image.pixelColor(50, 20).alpha(), 0) << "nothing above the band before the jump";
}

} // namespace
