/*
 * Tests the geometry and painting of the seasonality charts, both the shared ones and the desktop
 * heatmap. The geometry tests call functions with sizes and positions in logical pixels and
 * compare radii, bars, slots and colours with values worked out by hand. Several desktop tests
 * paint into clear premultiplied images and compare whole images exactly, so one pixel out by one
 * level fails them. A desktop heatmap takes its grid first, then a size based on contentHeight(),
 * and only then is painted, so that the height read belongs to the new grid.
 */
#include "features/seasonality/deskseasoncharts.h"
#include "features/seasonality/seasonalitycharts.h"

#include <QFont>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

using namespace tessaron;

namespace {

QList<SeasonalMonth> chartMonths(const char *text)
{
    return MapView::viewsOf<SeasonalMonth>(QJsonDocument::fromJson(QByteArray(text)).array());
}

constexpr double kSide = 200;

TEST(SeasonalityCharts, WedgeRadius_FollowsTheMoveWithinItsFloorAndCeiling)
{
    // For a side of 200 a wedge runs from 34 to 80 - 9 = 71. A move of -4 on a scale of 8 goes
    // halfway, to 52.5; 0.1 would be 1.25% of the way but is held at 12%, 38.44; 20 stops at 71.
    const double e = 0.34 * 100, o = 0.8 * 100, s = 1;
    const struct {
        double value, scale, radius;
    } cases[] = {
        {0, 1, e + 0.12 * (o - 9 * s - e)},
        {-4, 8, e + 0.5 * (o - 9 * s - e)},
        {8, 8, o - 9 * s},
        {0.1, 8, e + 0.12 * (o - 9 * s - e)},
        {20, 8, o - 9 * s},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(seasonWedgeRadius(c.value, c.scale, kSide, s), c.radius) << c.value << " of " << c.scale;
    // With nothing but zero or missing moves the scale is 1, so dividing a move by it stays
    // defined.
    EXPECT_EQ(seasonChartScale(chartMonths(R"([{"avgPct":0},{}])")), 1.0);
    EXPECT_EQ(
        seasonChartScale(chartMonths(R"([{"avgPct":-4},{"avgPct":8},{"medianDivergence":true,"avgPct":30}])")), 8.0)
        << "a diverging month without a median counts as 0";
}

TEST(SeasonalityCharts, WheelTaps_PickTheSlotOfTheirSector)
{
    QList<SeasonalMonth> twelve;
    for (int m = 1; m <= 12; ++m)
        twelve.append(SeasonalMonth(QJsonObject {{"bsMonth", m}}));
    // A shorter list leaves the wheel's slots where they are; it does not spread three months over
    // the circle.
    const QList<SeasonalMonth> three = twelve.mid(0, 3);
    // The centre is (100, 100) and a slot spans 30 degrees clockwise from twelve o'clock. (195,
    // 100) lies at 90 degrees, 90 / 30 = 3 slots on, hence month 4. (100, 70) is 30 from the
    // centre, within the disc of 34, and (195, 195) is about 134 away.
    const struct {
        const char *where;
        QPointF at;
        const QList<SeasonalMonth> *months;
        std::optional<int> month;
    } cases[] = {
        {"twelve o'clock", {100, 10}, &twelve, 1},
        {"three o'clock near the rim", {195, 100}, &twelve, 4},
        {"just right of six o'clock", {101, 190}, &twelve, 6},
        {"just left of six o'clock", {99, 190}, &twelve, 7},
        {"just left of twelve", {99, 10}, &twelve, 12},
        {"the centre", {100, 100}, &twelve, std::nullopt},
        {"inside the disc", {100, 70}, &twelve, std::nullopt},
        {"outside the circle", {195, 195}, &twelve, std::nullopt},
        {"a slot past the last month", {195, 100}, &three, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(seasonWheelMonthAt(*c.months, c.at, kSide), c.month) << c.where;
}

TEST(SeasonalityCharts, Bars_HangFromTheZeroLine)
{
    const QList<SeasonalMonth> months = chartMonths(R"([{"avgPct":8},{"avgPct":-4},{"avgPct":0}])");
    // The zero line is at (132 - 15) / 2 = 58.5. The largest move, 8, takes the full 50.5 and so
    // ends 8 below the top; -4 takes half, 25.25, downwards.
    const double w = 300, h = 132, y0 = (h - 15) / 2;
    const QRectF up = seasonBarRect(months, 0, w, h);
    EXPECT_DOUBLE_EQ(up.top(), y0 - (y0 - 8));
    EXPECT_DOUBLE_EQ(up.width(), 22) << "bars are at most 22 wide";
    const QRectF down = seasonBarRect(months, 1, w, h);
    EXPECT_DOUBLE_EQ(down.top(), y0);
    EXPECT_DOUBLE_EQ(down.height(), (y0 - 8) / 2);
    const QRectF flat = seasonBarRect(months, 2, w, h);
    EXPECT_DOUBLE_EQ(flat.top(), y0) << "a zero move is a sliver below the line";
    EXPECT_DOUBLE_EQ(flat.height(), 1.5);
    // Each of the three slots is 100 wide. A position beyond either end goes to the nearest slot,
    // so the result stays a valid index of these months.
    EXPECT_EQ(seasonBarSlotAt(3, 0, w), 0);
    EXPECT_EQ(seasonBarSlotAt(3, 150, w), 1);
    EXPECT_EQ(seasonBarSlotAt(3, 400, w), 2);
    EXPECT_EQ(seasonBarSlotAt(3, -5, w), 0);
}

// The bars' month labels and the drift's era labels are 8.5 px, the drift's
// values 9.5: sizes a whole-pixel font would round up.
TEST(SeasonalityCharts, FontPixels_KeepTheirHalfPixel)
{
    for (const double pixels : {8.5, 9.5}) {
        for (const int dpi : {72, 96, 144}) {
            QFont font;
            // The size has to be set in points, since a pixel size in QFont is a whole number: 8.5
            // pixels at 96 dpi are 6.375 points.
            seasonSetFontPixels(font, pixels, dpi);
            EXPECT_DOUBLE_EQ(font.pointSizeF() * dpi / 72.0, pixels) << pixels << " at " << dpi;
        }
    }
}

TEST(SeasonalityCharts, HeatCells_TakeTheirSignAndIntensity)
{
    const QColor gain(Qt::green), loss(Qt::red), card(Qt::white);
    EXPECT_EQ(SeasonHeatmap::cellColour(std::nullopt, 4.5, gain, loss, card), card);
    const QColor largest = SeasonHeatmap::cellColour(-4.5, 4.5, gain, loss, card);
    // rgb() leaves the opacity out, so colour and intensity are checked apart: the colour gives
    // the sign, the alpha runs from 0.1 at zero to 0.72 at the scale's limit.
    EXPECT_EQ(largest.rgb(), loss.rgb());
    EXPECT_NEAR(largest.alphaF(), 0.72, 0.005);
    const QColor zero = SeasonHeatmap::cellColour(0.0, 1.0, gain, loss, card);
    EXPECT_EQ(zero.rgb(), gain.rgb()) << "zero is drawn in the gain colour";
    EXPECT_NEAR(zero.alphaF(), 0.1, 0.005);
    EXPECT_NEAR(SeasonHeatmap::cellColour(2.25, 4.5, gain, loss, card).alphaF(),
        SeasonHeatmap::cellColour(-2.25, 4.5, gain, loss, card).alphaF(), 0.001);
}

TEST(SeasonalityCharts, Heatmap_IsEmptyWithoutRowsOrColumns_AndMapsTaps)
{
    const auto gridOf
        = [](const char *text) { return SeasonalityGrid(QJsonDocument::fromJson(QByteArray(text)).object()); };
    SeasonHeatmap heat;
    heat.setGridValue(gridOf(R"({"months":[{"bsMonth":1}]})"));
    EXPECT_TRUE(heat.empty());
    EXPECT_EQ(heat.contentWidth(), 0);
    // A row's own months do not make columns; those come from the grid's months.
    heat.setGridValue(gridOf(R"({"rows":[{"name":"A","months":[{"bsMonth":1}]}]})"));
    EXPECT_TRUE(heat.empty());
    heat.setGridValue(gridOf(R"({"months":[{"bsMonth":1},{"bsMonth":2}],
        "rows":[{"name":"A","months":[{"bsMonth":1,"avgPct":1}]},{"name":"B","months":[{"bsMonth":1},{"bsMonth":2}]}]})"));
    EXPECT_FALSE(heat.empty());
    EXPECT_EQ(heat.contentWidth(), 84 + 2 * 36);
    // The name column is 84 wide and the columns are 36 apart; below the 18 high header the rows
    // are 34 apart. The point is 17 and 15 into the first cell. A hit returns a map with the row
    // and the cell, a miss an empty map.
    EXPECT_EQ(heat.cellAt(84 + 17, 18 + 15).value("row").value<GridRow>().name(), "A");
    EXPECT_TRUE(heat.cellAt(84 + 36 + 17, 18 + 15).isEmpty()) << "row A has no second cell";
    EXPECT_EQ(heat.cellAt(84 + 36 + 17, 18 + 34 + 15).value("cell").value<GridCell>().bsMonth(), 2);
    EXPECT_TRUE(heat.cellAt(40, 18 + 15).isEmpty()) << "the name column is no cell";
    EXPECT_TRUE(heat.cellAt(84 + 35, 18 + 15).isEmpty()) << "nor the gap between cells";
}

// The desktop heatmap fills each cell in parts cut on whole device rows: the
// parts meet with no seam or overlap, at any pixel ratio, so the cells look
// as one rounded box would.
TEST(SeasonalityCharts, DeskCells_FillThePixelsOfOneRoundedBox)
{
    struct Case {
        double ratio;
        QRectF box;
        double radius;
    };
    // Fractional positions and ratios put box edges inside device pixels. In the last box the
    // radius of 6 is more than half of either side, so the corners take up the whole shape.
    const Case cases[] = {{1, {164, 24, 83.33, 30}, 6}, {1, {250.4, 57, 83.33, 30}, 6}, {1.25, {164, 57, 83.33, 30}, 6},
        {1.5, {337.7, 90, 60.2, 30}, 6}, {2, {164.25, 24, 92, 30}, 6}, {1, {10.5, 10, 40, 64}, 6},
        {1, {10, 10, 9, 8}, 6}};
    for (const Case &c : cases) {
        // The image is sized in device pixels and then given the ratio, so the painter works in
        // logical units: 480 by 240 at 1.25 is 600 by 300.
        QImage one(QSize(480, 240) * c.ratio, QImage::Format_ARGB32_Premultiplied);
        one.setDevicePixelRatio(c.ratio);
        QImage parts = one;
        for (QImage *image : {&one, &parts}) {
            image->fill(Qt::transparent);
            QPainter p(image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            // A see-through colour is needed here: parts that overlapped would blend twice and
            // come out denser, which an opaque fill would hide.
            p.setBrush(QColor::fromRgbF(0.1f, 0.6f, 0.3f, 0.55f));
            if (image == &one)
                p.drawRoundedRect(c.box, c.radius, c.radius);
            else
                deskSeasonFillCell(p, c.box, c.radius);
        }
        EXPECT_EQ(one, parts) << "ratio " << c.ratio << " at " << c.box.x() << "," << c.box.y();
    }
}

// Cells stamped from a shared coverage are the pixels of their own fills:
// at any pixel ratio, for columns at any fraction of a pixel, in colours
// opaque, faint and in between.
TEST(SeasonalityCharts, DeskCells_StampedAsTheyAreFilled)
{
    const QColor colours[] = {QColor::fromRgbF(0.1f, 0.6f, 0.3f, 0.55f), QColor(200, 40, 60), QColor(0, 0, 0, 3),
        QColor::fromRgbF(0.9f, 0.2f, 0.25f, 0.081f), QColor(255, 255, 255, 128)};
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        for (const double width : {1200.0, 913.0, 640.0}) {
            const DeskHeatGeometry g = DeskHeatGeometry::forWidth(width, 12, 92);
            // Cut short at the right and below, where cells run off the image.
            QImage filled(QSize(int(width) - 40, 140) * ratio, QImage::Format_ARGB32_Premultiplied);
            filled.setDevicePixelRatio(ratio);
            filled.fill(Qt::transparent);
            QImage stamped = filled;
            DeskCellStamps stamps(stamped);
            QPainter p(&filled);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            int i = 0;
            for (int r = 0; r < 4; ++r) {
                for (int c = 0; c < 12; ++c) {
                    const QRectF box(DeskHeatGeometry::NameWidth + c * (g.cellWidth + DeskHeatGeometry::Gap),
                        DeskHeatGeometry::HeaderHeight + r * (DeskHeatGeometry::CellHeight + DeskHeatGeometry::RowGap),
                        g.cellWidth, DeskHeatGeometry::CellHeight);
                    // The count runs on from row to row, and as 12 is no multiple of 5 each column
                    // meets different colours.
                    const QColor colour = colours[i++ % std::size(colours)];
                    p.setBrush(colour);
                    deskSeasonFillCell(p, box, 6);
                    stamps.add(box, 6, colour);
                }
            }
            p.end();
            stamps.fill();
            EXPECT_EQ(filled, stamped) << "ratio " << ratio << ", width " << width;
        }
    }
}

// Today's frame: a ring about the cell's edge, the pen's width across, that
// leaves the cell's inside alone.
TEST(SeasonalityCharts, DeskCells_FrameTodayWithARingAboutTheEdge)
{
    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The fourth argument turns the fill into a ring. With 0.6 of the 1.2 on either side of the
    // edge, an edge pixel is about 60% covered, an alpha near 153, which is why the bound of 128
    // holds. The box ends at 100 and 50, so its last pixels are 99 and 49.
    deskSeasonFillCell(p, QRectF(20, 20, 80, 30), 6, 1.2);
    p.end();
    EXPECT_EQ(qAlpha(image.pixel(60, 35)), 0) << "the inside";
    EXPECT_EQ(qAlpha(image.pixel(60, 10)), 0) << "outside";
    EXPECT_GT(qAlpha(image.pixel(60, 20)), 128) << "the top edge";
    EXPECT_GT(qAlpha(image.pixel(20, 35)), 128) << "the left edge";
    EXPECT_GT(qAlpha(image.pixel(99, 35)), 128) << "the right edge";
    EXPECT_GT(qAlpha(image.pixel(60, 49)), 128) << "the bottom edge";
}

} // namespace

namespace {

// Four rows by twelve months; `shift` gives other values, some repeated
// across the grid so that equal texts meet at other places.
SeasonalityGrid deskGridOf(int shift)
{
    QJsonArray rows, months;
    for (int m = 1; m <= 12; ++m)
        months.append(QJsonObject {{"bsMonth", m}, {"monthName", QStringLiteral("Month %1").arg(m)}});
    for (int r = 0; r < 4; ++r) {
        QJsonArray cells;
        for (int m = 1; m <= 12; ++m) {
            // Values depend on the sum of row, month and shift: row 0 in month 2 and row 1 in
            // month 1 both get 30 * sin(2) = 27.3, rounded to 27, so 2.7. One cell has a null
            // mean.
            const QJsonValue avg
                = r == 2 && m == 3 ? QJsonValue() : QJsonValue(std::round(30 * std::sin(r + m + shift)) / 10);
            cells.append(QJsonObject {{"bsMonth", m}, {"avgPct", avg}, {"significant", (r + m) % 4 == 0}});
        }
        rows.append(QJsonObject {{"name", QStringLiteral("Row %1").arg(r)}, {"months", cells}});
    }
    return SeasonalityGrid(QJsonObject {{"rows", rows}, {"months", months}});
}

QImage deskHeatFrame(DeskSeasonHeatmap &heatmap)
{
    QImage image(913, int(heatmap.contentHeight()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    heatmap.paint(&painter);
    return image;
}

} // namespace

// The value texts are laid out once per distinct text and kept from grid to
// grid; whatever a heatmap drew before, a grid looks the same: a new one's
// first frame as its later ones, and a grid after another as on a new
// heatmap (a layout moved between places moves no digit).
TEST(SeasonalityCharts, DeskHeatmap_DrawsAGridAlikeWhateverCameBefore)
{
    struct Case {
        const char *what;
        QList<int> before; // grids drawn first
    };
    const Case cases[] = {{"a new heatmap's first frame", {}}, {"the same grid again", {0}},
        {"after another grid", {5}}, {"after two others", {5, 9}}};
    const auto fresh = [](int shift) {
        DeskSeasonHeatmap heatmap;
        heatmap.setGridValue(deskGridOf(shift));
        heatmap.setSize(QSizeF(913, heatmap.contentHeight()));
        return deskHeatFrame(heatmap);
    };
    for (const Case &c : cases) {
        DeskSeasonHeatmap heatmap;
        // Sums of row, month and shift overlap between these grids, 1 to 15 for shift 0 and 6 to
        // 20 for shift 5, so the same texts are met again at other places.
        for (int shift : c.before) {
            heatmap.setGridValue(deskGridOf(shift));
            heatmap.setSize(QSizeF(913, heatmap.contentHeight()));
            deskHeatFrame(heatmap);
        }
        heatmap.setGridValue(deskGridOf(0));
        heatmap.setSize(QSizeF(913, heatmap.contentHeight()));
        const QImage first = deskHeatFrame(heatmap);
        heatmap.invalidate();
        EXPECT_EQ(first, deskHeatFrame(heatmap)) << c.what << ": the next full redraw";
        // With nothing drawn before, the heatmap is itself a new one and the comparison would
        // repeat the same thing.
        if (!c.before.isEmpty()) {
            EXPECT_EQ(first, fresh(0)) << c.what << ": a new heatmap";
        }
    }
}
