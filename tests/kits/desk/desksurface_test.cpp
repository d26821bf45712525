#include "kits/desk/deskpalette.h"
#include "kits/desk/desksurface.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGNode>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <QTest>

#include <algorithm>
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

namespace {

// The shape drawn the way the item draws it: the tile's pieces placed on a
// transparent image of the item's size.
QImage fromTile(const DeskShape &shape, const QSizeF &size, const QColor &fill)
{
    const DeskShapeTile tile = DeskShapeTile::forShape(shape, size);
    const QImage pieces = tile.paint(shape, fill, 1);
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const DeskShapeTile::Span &y : tile.down) {
        for (const DeskShapeTile::Span &x : tile.across) {
            painter.drawImage(QRectF(x.from, y.from, x.to - x.from, y.to - y.from), pieces,
                QRectF(x.tileFrom, y.tileFrom, x.tileTo - x.tileFrom, y.tileTo - y.tileFrom));
        }
    }
    return image;
}

// The largest difference of any channel between two images of one size.
int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

} // namespace

TEST(DeskSurfaceTest, TileDrawsTheWholeShapeAtAnySize)
{
    const QColor fill = QColor::fromRgba(0xFF0A1220);
    const QColor line = QColor::fromRgba(0x9926384E);
    const struct {
        QSize size;
        DeskShape shape;
        QColor fill;
    } cases[] = {
        {{720, 430}, Desk::shape(10), fill},
        {{720, 430}, Desk::shape(10, {line, 1}), Qt::transparent},
        {{720, 430}, Desk::shape(10, {line, 1.4}), fill},
        {{61, 37}, Desk::shape(14, {line, 1}), fill}, // long enough to stretch one way only
        {{300, 22}, Desk::shape(10, {line, 1}), fill},
        {{52, 52}, Desk::shape(40, {line, 1.5}), fill}, // too short to stretch: drawn whole
        {{200, 120}, Desk::shape(0, {line, 1}), fill},
    };
    for (const auto &c : cases) {
        EXPECT_LE(largestDifference(fromTile(c.shape, c.size, c.fill), painted(c.shape, c.size, c.fill)), 2)
            << c.size.width() << "x" << c.size.height() << " radius " << c.shape.radius;
    }
}

TEST(DeskSurfaceTest, TileStaysWhileOnlyTheSizeChanges)
{
    const DeskShape shape = Desk::shape(10, {Qt::gray, 1});
    const DeskShapeTile large = DeskShapeTile::forShape(shape, {720, 430});
    for (const QSizeF &size : {QSizeF(721.5, 300), QSizeF(400, 900), QSizeF(60, 60)})
        EXPECT_EQ(DeskShapeTile::forShape(shape, size).size, large.size) << size.width() << "x" << size.height();
    EXPECT_LT(large.size.width(), 60);
    // A side too short to stretch is drawn whole, so it follows the size.
    EXPECT_EQ(DeskShapeTile::forShape(shape, {720, 20}).size, QSizeF(large.size.width(), 20));
    EXPECT_EQ(DeskShapeTile::forShape(shape, {30, 20}).size, QSizeF(30, 20));
}

TEST(DeskSurfaceTest, ItemDrawsItsTileAgainOnlyWhenItsLookChanges)
{
    const QColor background(230, 230, 230);
    QQuickWindow window;
    window.setColor(background);
    window.resize(400, 300);
    auto *fade = new QQuickItem(window.contentItem());
    auto *item = new DeskShapeItem(fade);
    item->setRadius(10);
    item->setColor(QColor(250, 250, 250));
    item->setBorderColor(QColor(40, 60, 80));
    item->setBorderWidth(1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 5000));

    // What the item shows at a size: its shape painted over the background.
    const auto expected = [&](const QSize &size) {
        QImage image(window.size(), QImage::Format_RGB32);
        image.fill(background);
        QPainter painter(&image);
        Desk::shape(item->radius(), {item->borderColor(), item->borderWidth()})
            .paint(painter, QRectF(QPointF(), size), item->color());
        return image;
    };
    for (const QSize &size : {QSize(360, 260), QSize(361, 200), QSize(120, 280), QSize(300, 90)}) {
        item->setSize(size);
        const QImage shown = window.grabWindow().convertToFormat(QImage::Format_RGB32);
        EXPECT_LE(largestDifference(shown, expected(size)), 2) << size.width() << "x" << size.height();
    }
    EXPECT_EQ(item->tileDraws(), 1);

    item->setColor(QColor(200, 220, 240));
    EXPECT_LE(largestDifference(window.grabWindow().convertToFormat(QImage::Format_RGB32), expected({300, 90})), 2);
    item->setBorderWidth(1.4);
    EXPECT_LE(largestDifference(window.grabWindow().convertToFormat(QImage::Format_RGB32), expected({300, 90})), 2);
    EXPECT_EQ(item->tileDraws(), 3);
}

namespace {

// The item's paint node made outside a frame, to look at its pieces.
class ShapeNodeProbe : public DeskShapeItem {
public:
    using DeskShapeItem::DeskShapeItem;
    QSGNode *node() { return updatePaintNode(nullptr, nullptr); }
};

} // namespace

TEST(DeskSurfaceTest, MiddleOfAnOpaqueFillDrawsFromAnOpaqueTextureWhileNothingFadesIt)
{
    QQuickWindow window;
    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 5000));
    const struct {
        QSizeF size;
        QColor fill;
        double opacity; // of a node above the shape's
        int pieces;
        QList<int> opaque; // the pieces without an alpha channel, in drawing order
    } cases[] = {
        {{360, 200}, QColor(255, 255, 255), 1, 9, {4}}, // the middle
        {{360, 200}, QColor(255, 255, 255), 0.7, 9, {}}, // faded: blended from the tile as before
        {{360, 200}, QColor(255, 255, 255, 254), 1, 9, {}},
        {{360, 200}, Qt::transparent, 1, 8, {}}, // the clear middle is not drawn
        {{360, 50}, QColor(255, 255, 255), 1, 9, {}}, // a middle 6 pixels tall covers too little to count
        {{50, 200}, QColor(255, 255, 255), 1, 9, {}}, // or 6 pixels wide
        {{360, 52}, QColor(255, 255, 255), 1, 9, {4}}, // 8 pixels each way do
        {{52, 200}, QColor(255, 255, 255), 1, 9, {4}}, // either way
        {{360, 30}, QColor(20, 30, 40), 1, 3, {}}, // stretched one way only: no middle
        {{40, 30}, QColor(20, 30, 40), 1, 1, {}}, // drawn whole, corners and all
    };
    for (const auto &c : cases) {
        ShapeNodeProbe item(window.contentItem());
        item.setRadius(12);
        item.setBorderColor(QColor(40, 60, 80));
        item.setBorderWidth(1);
        item.setColor(c.fill);
        item.setSize(c.size);
        QSGOpacityNode fade;
        fade.setOpacity(c.opacity);
        QSGNode *node = item.node();
        ASSERT_TRUE(node);
        fade.appendChildNode(node);
        node->preprocess();
        ASSERT_EQ(node->childCount(), c.pieces) << qPrintable(c.fill.name(QColor::HexArgb));
        int index = 0;
        for (QSGNode *child = node->firstChild(); child; child = child->nextSibling(), ++index) {
            const QSGTexture *texture = static_cast<QSGImageNode *>(child)->texture();
            ASSERT_TRUE(texture);
            EXPECT_EQ(texture->hasAlphaChannel(), !c.opaque.contains(index))
                << qPrintable(c.fill.name(QColor::HexArgb)) << " opacity " << c.opacity << " piece " << index;
        }
    }
}

TEST(DeskSurfaceTest, OpaqueMiddleLeavesThePixelsAsTheTileDrawsThem)
{
    const QColor background(120, 160, 90);
    QQuickWindow window;
    window.setColor(background);
    window.resize(400, 300);
    const DeskShape shape = Desk::shape(12, {QColor(40, 60, 80, 200), 1});
    const QColor fill(23, 41, 67);
    auto *fade = new QQuickItem(window.contentItem());
    auto *item = new DeskShapeItem(fade);
    item->setRadius(shape.radius);
    item->setBorderColor(shape.side.color);
    item->setBorderWidth(shape.side.width);
    item->setColor(fill);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 5000));
    if (window.rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        GTEST_SKIP() << "pixels compared as the software renderer draws them";

    // Every piece drawn from the tile over the background, at the item's place.
    const auto fromTilePieces = [&](const QRectF &box) {
        const DeskShapeTile tile = DeskShapeTile::forShape(shape, box.size());
        const QImage pieces = tile.paint(shape, fill, 1);
        QImage image(window.size(), QImage::Format_RGB32);
        image.fill(background);
        QPainter painter(&image);
        painter.setOpacity(fade->opacity());
        painter.translate(box.topLeft());
        for (const DeskShapeTile::Span &y : tile.down) {
            for (const DeskShapeTile::Span &x : tile.across) {
                painter.drawImage(QRectF(x.from, y.from, x.to - x.from, y.to - y.from), pieces,
                    QRectF(x.tileFrom, y.tileFrom, x.tileTo - x.tileFrom, y.tileTo - y.tileFrom));
            }
        }
        return image;
    };
    // Whole and fractional places and sizes, faded or not: the pieces meet on
    // the same pixels as before.
    for (const double opacity : {1.0, 0.7}) {
        fade->setOpacity(opacity);
        for (const QRectF &box :
            {QRectF(0, 0, 360, 260), QRectF(10.4, 7.7, 300.6, 181.3), QRectF(20.5, 3.25, 241.3, 90.5)}) {
            item->setPosition(box.topLeft());
            item->setSize(box.size());
            const QImage shown = window.grabWindow().convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(largestDifference(shown, fromTilePieces(box)), 0)
                << box.x() << "," << box.y() << " opacity " << opacity;
        }
    }
}
