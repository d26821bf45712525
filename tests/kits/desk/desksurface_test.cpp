#include "kits/desk/deskpalette.h"
#include "kits/desk/desksurface.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <numbers>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

QImage painted(const DeskShape &shape, const QSize &size, const QColor &fill)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    shape.paint(painter, QRectF(QPointF(), size), fill);
    return image;
}

} // namespace

TEST(DeskSurfaceTest, ShadowByPaletteAndStrength)
{
    const struct {
        const DeskPalette &palette;
        double strength;
        // Black at an opacity; offset across and down, blur, spread.
        std::vector<std::array<double, 5>> expected;
    } cases[] = {
        {DeskPalette::dark(), 1, {{0.35, 0, 2, 12, 0}}},
        {DeskPalette::dark(), 2, {{0.7, 0, 4, 24, 0}}},
        // At 0.5 on the light palette: opacity 0.03, offset 1, blur 6, plus the 0.02 hairline.
        {DeskPalette::light(), 0.5, {{0.03, 0, 1, 6, 0}, {0.02, 0, 0.5, 1, 0}}},
        {DeskPalette::light(), 0.6, {{0.036, 0, 1.2, 7.2, 0}, {0.024, 0, 0.5, 1, 0}}},
        // Strength 0: transparent, no offset or blur; the hairline keeps its geometry.
        {DeskPalette::dark(), 0, {{0, 0, 0, 0, 0}}},
        {DeskPalette::light(), 0, {{0, 0, 0, 0, 0}, {0, 0, 0.5, 1, 0}}},
    };
    for (const auto &c : cases) {
        const std::string tag = std::string(c.palette.isDark ? "dark " : "light ") + std::to_string(c.strength);
        const QList<DeskShadow> shadows = Desk::shadow(c.palette, c.strength);
        ASSERT_EQ(size_t(shadows.size()), c.expected.size()) << tag;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            const DeskShadow &s = shadows[qsizetype(i)];
            const auto &[opacity, x, y, blur, spread] = c.expected[i];
            EXPECT_EQ(s.color.rgb(), QColor(Qt::black).rgb()) << tag << " #" << i;
            EXPECT_NEAR(s.color.alphaF(), opacity, 1e-4) << tag << " #" << i;
            EXPECT_DOUBLE_EQ(s.offsetX, x) << tag << " #" << i;
            EXPECT_DOUBLE_EQ(s.offsetY, y) << tag << " #" << i;
            EXPECT_DOUBLE_EQ(s.blur, blur) << tag << " #" << i;
            EXPECT_DOUBLE_EQ(s.spread, spread) << tag << " #" << i;
        }
    }
}

TEST(DeskSurfaceTest, OutlineIsASmoothCornerInsideTheBox)
{
    const QRectF box(10, 20, 500, 400);
    const double r = 100;
    const QPainterPath outline = Desk::shape(r).outline(box);
    EXPECT_EQ(outline.boundingRect(), box);

    QPainterPath circular;
    circular.addRoundedRect(box, r, r);
    // Each corner eases in: the outline leaves every edge before a circular
    // corner would (which runs straight until one radius from the corner)
    // and joins it on the diagonal.
    const double along = 1.1 * r;
    const double depth = 0.2;
    for (const QPointF &p :
        {QPointF(box.right() - along, box.top() + depth), QPointF(box.right() - depth, box.bottom() - along),
            QPointF(box.left() + along, box.bottom() - depth), QPointF(box.left() + depth, box.top() + along)}) {
        EXPECT_TRUE(circular.contains(p)) << p.x() << "," << p.y();
        EXPECT_FALSE(outline.contains(p)) << p.x() << "," << p.y();
    }
    EXPECT_TRUE(outline.contains(QPointF(box.right() - 1.7 * r, box.top() + 0.05)));
    const double diagonal = r * (1 - 1 / std::numbers::sqrt2);
    EXPECT_TRUE(outline.contains(box.topLeft() + QPointF(diagonal + 0.2, diagonal + 0.2)));
    EXPECT_FALSE(outline.contains(box.topLeft() + QPointF(diagonal - 0.2, diagonal - 0.2)));
    EXPECT_TRUE(outline.contains(box.center()));

    // A radius beyond half the short side is held to it: still inside the box.
    EXPECT_EQ(Desk::shape(500).outline(box).boundingRect(), box);
    // Radius 0 is the box itself.
    EXPECT_TRUE(Desk::shape(0).outline(box).contains(box.topLeft() + QPointF(0.1, 0.1)));
}

TEST(DeskSurfaceTest, SideIsDrawnAlongTheWholeOutlineOnlyWhenGiven)
{
    const QSize size(120, 80);
    const QColor fill = QColor::fromRgba(0xFF0A1220);
    const QColor line = QColor::fromRgba(0xFF26384E);
    const QImage plain = painted(Desk::shape(12), size, fill);
    const QImage sided = painted(Desk::shape(12, {line, 2}), size, fill);
    // Midpoints of the four edges, just inside.
    for (const QPoint &p : {QPoint(60, 0), QPoint(60, 79), QPoint(0, 40), QPoint(119, 40)}) {
        EXPECT_EQ(plain.pixelColor(p).rgba(), fill.rgba()) << p.x() << "," << p.y();
        EXPECT_EQ(sided.pixelColor(p).rgba(), line.rgba()) << p.x() << "," << p.y();
    }
    EXPECT_EQ(sided.pixelColor(60, 40).rgba(), fill.rgba());
    // Outside the corners stays clear in both.
    for (const QImage *image : {&plain, &sided}) {
        EXPECT_EQ(image->pixelColor(0, 0).alpha(), 0);
        EXPECT_EQ(image->pixelColor(119, 79).alpha(), 0);
    }
    // A transparent or zero-width side draws nothing.
    EXPECT_EQ(painted(Desk::shape(12, {Qt::transparent, 2}), size, fill), plain);
    EXPECT_EQ(painted(Desk::shape(12, {line, 0}), size, fill), plain);
}
