#include "kits/desk/desksurface.h"

#include "kits/desk/deskpalette.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGNode>
#include <QSGTexture>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace tessaron {

namespace {

// How far the curvature spreads beyond a circular corner, as a share of the
// radius: 0 would be a plain rounded rectangle.
constexpr double smoothing = 0.6;

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

QPointF perpendicular(const QPointF &v)
{
    return {-v.y(), v.x()};
}

double length(const QPointF &v)
{
    return std::hypot(v.x(), v.y());
}

// One corner, from the end of one edge to the start of the next: a cubic
// easing into a circular arc of the radius and a cubic easing out, so the
// curvature grows from zero instead of jumping at the edge. Local
// coordinates put the corner at the origin, the incoming edge on y = 0
// (x < 0) and the outgoing one on x = 0 (y > 0); `along` and `down` map them
// onto the real corner. `p` is how far the corner reaches along each edge.
void addCorner(QPainterPath &path, const QPointF &corner, const QPointF &along, const QPointF &down, double r, double p)
{
    const auto at = [&](const QPointF &local) { return corner + along * local.x() + down * local.y(); };
    if (r <= 0) {
        path.lineTo(corner);
        return;
    }
    const double s = std::max(0.0, p / r - 1);
    const double arcMeasure = 90 * (1 - s);
    const double arcSection = std::sin(radians(arcMeasure / 2)) * r * std::numbers::sqrt2;
    const double alpha = (90 - arcMeasure) / 2;
    const double c = r * std::tan(radians(alpha / 2)) * std::cos(radians(45 * s));
    const double d = c * std::tan(radians(45 * s));
    const double b = (p - arcSection - c - d) / 3;
    const double a = 2 * b;

    const QPointF start(-p, 0);
    const QPointF arcStart(-p + a + b + c, d);
    const QPointF arcEnd(-d, p - a - b - c); // arcStart mirrored over the corner's diagonal
    path.cubicTo(at(start + QPointF(a, 0)), at(start + QPointF(a + b, 0)), at(arcStart));

    // The arc as one cubic: its centre lies on the diagonal, away from the corner.
    const QPointF chord = arcEnd - arcStart;
    const QPointF centre
        = (arcStart + arcEnd) / 2 + QPointF(-1, 1) / std::numbers::sqrt2 * (r * std::cos(radians(arcMeasure / 2)));
    auto tangent = [&](const QPointF &point) {
        QPointF t = perpendicular(point - centre);
        t /= length(t);
        return QPointF::dotProduct(t, chord) < 0 ? -t : t;
    };
    const double handle = 4.0 / 3.0 * std::tan(radians(arcMeasure) / 4) * r;
    path.cubicTo(at(arcStart + tangent(arcStart) * handle), at(arcEnd - tangent(arcEnd) * handle), at(arcEnd));

    path.cubicTo(at(arcEnd + QPointF(d, c)), at(arcEnd + QPointF(d, b + c)), at(QPointF(0, p)));
}

QPainterPath superellipse(const QRectF &rect, double radius)
{
    QPainterPath path;
    if (rect.isEmpty())
        return path;
    const double half = std::min(rect.width(), rect.height()) / 2;
    const double r = std::clamp(radius, 0.0, half);
    const double p = std::min((1 + smoothing) * r, half);
    // Corners clockwise from the top right, each with the direction of travel
    // along its incoming edge and the direction of the outgoing one.
    const struct {
        QPointF corner, along, down;
    } corners[] = {
        {rect.topRight(), {1, 0}, {0, 1}},
        {rect.bottomRight(), {0, 1}, {-1, 0}},
        {rect.bottomLeft(), {-1, 0}, {0, -1}},
        {rect.topLeft(), {0, -1}, {1, 0}},
    };
    path.moveTo(rect.right() - p, rect.top());
    for (const auto &corner : corners) {
        path.lineTo(corner.corner - corner.along * p);
        addCorner(path, corner.corner, corner.along, corner.down, r, p);
    }
    path.closeSubpath();
    return path;
}

} // namespace

QPainterPath DeskShape::outline(const QRectF &rect) const
{
    return superellipse(rect, radius);
}

void DeskShape::paint(QPainter &painter, const QRectF &rect, const QColor &fill) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (fill.alpha() > 0)
        painter.fillPath(outline(rect), fill);
    if (!side.isNone()) {
        // The side lies inside the outline, as a border of the surface.
        const double inset = side.width / 2;
        const QPainterPath line
            = superellipse(rect.adjusted(inset, inset, -inset, -inset), std::max(0.0, radius - inset));
        painter.strokePath(line, QPen(side.color, side.width));
    }
    painter.restore();
}

namespace {

// How far a corner reaches along each side, its side and antialiasing
// included: beyond it the sides run straight.
double cornerReach(const DeskShape &shape)
{
    const double side = shape.side.isNone() ? 0 : shape.side.width;
    return std::ceil((1 + smoothing) * std::max(0.0, shape.radius) + side) + 1;
}

QList<DeskShapeTile::Span> spans(double length, double reach, double *tileLength)
{
    const double stretchable = 2 * reach + 1;
    if (length < stretchable) {
        *tileLength = length;
        return {{0, length, 0, length}};
    }
    *tileLength = stretchable;
    return {{0, reach, 0, reach}, {reach, length - reach, reach, reach + 1},
        {length - reach, length, reach + 1, stretchable}};
}

} // namespace

DeskShapeTile DeskShapeTile::forShape(const DeskShape &shape, const QSizeF &itemSize)
{
    DeskShapeTile tile;
    const double reach = cornerReach(shape);
    double width = 0;
    double height = 0;
    tile.across = spans(itemSize.width(), reach, &width);
    tile.down = spans(itemSize.height(), reach, &height);
    tile.size = QSizeF(width, height);
    return tile;
}

QImage DeskShapeTile::paint(const DeskShape &shape, const QColor &fill, double pixelRatio) const
{
    QImage image(int(std::ceil(size.width() * pixelRatio)), int(std::ceil(size.height() * pixelRatio)),
        QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(pixelRatio, pixelRatio);
    shape.paint(painter, QRectF(QPointF(), size), fill);
    return image;
}

QList<DeskShadow> Desk::shadow(const DeskPalette &palette, double strength)
{
    QList<DeskShadow> shadows;
    QColor soft(Qt::black);
    soft.setAlphaF(float(std::clamp(strength * (palette.isDark ? 0.35 : 0.06), 0.0, 1.0)));
    shadows.append({soft, 0, 2 * strength, 12 * strength, 0});
    if (!palette.isDark) {
        QColor hairline(Qt::black);
        hairline.setAlphaF(float(std::clamp(strength * 0.04, 0.0, 1.0)));
        shadows.append({hairline, 0, 0.5, 1, 0});
    }
    return shadows;
}

QVariantList DeskSingleton::shadow(bool dark, double strength) const
{
    QVariantList list;
    for (const DeskShadow &s : Desk::shadow(dark ? DeskPalette::dark() : DeskPalette::light(), strength)) {
        list.append(QVariantMap {{QStringLiteral("color"), s.color}, {QStringLiteral("offsetX"), s.offsetX},
            {QStringLiteral("offsetY"), s.offsetY}, {QStringLiteral("blur"), s.blur},
            {QStringLiteral("spread"), s.spread}});
    }
    return list;
}

namespace {

// The fewest device pixels each way of a middle drawn from the opaque texture.
constexpr double MinCoveringMiddle = 8;

// The tile's texture and what it was drawn for; the children draw its pieces.
// A transform node (left at identity) rather than a plain one: the software
// renderer places pieces added later under a plain node at the window's
// corner, as it keeps no transform for plain nodes.
class ShapeNode final : public QSGTransformNode {
public:
    ShapeNode() { setFlag(UsePreprocess); }

    std::unique_ptr<QSGTexture> texture;
    // The tile again without its alpha channel, for the stretched middle of
    // an opaque fill: the software renderer counts that piece as covering what
    // lies under it, so a change over a surface repaints neither the surface
    // nor its shadows there. Only while nothing above fades the shape: blended
    // with an opacity, the two textures' pixels would differ in their rounding.
    std::unique_ptr<QSGTexture> opaqueTexture;
    bool whole = false;
    // The middle is large enough to count as covering: a thin one hides next
    // to nothing, yet its hole in what it covers gives everything under it a
    // clip of several rectangles, which the raster engine draws far slower.
    bool middleCovers = false;
    QSizeF tileSize;
    double pixelRatio = 0;

    // Each piece's texture for the opacity the shape is drawn with.
    void choosePieceTextures()
    {
        const bool opaqueMiddle = whole && opaqueTexture && middleCovers && childCount() == 9;
        int index = 0;
        for (QSGNode *child = firstChild(); child; child = child->nextSibling(), ++index) {
            auto *piece = static_cast<QSGImageNode *>(child);
            QSGTexture *chosen = opaqueMiddle && index == 4 ? opaqueTexture.get() : texture.get();
            if (piece->texture() != chosen)
                piece->setTexture(chosen);
        }
    }

    // Before each frame: the opacity the nodes above give the pieces, which
    // changes without the item.
    void preprocess() override
    {
        double opacity = 1;
        for (QSGNode *n = parent(); n; n = n->parent()) {
            if (n->type() == QSGNode::OpacityNodeType)
                opacity *= static_cast<QSGOpacityNode *>(n)->opacity();
        }
        if (whole != (opacity >= 1)) {
            whole = opacity >= 1;
            choosePieceTextures();
        }
    }
};

// Whether every pixel a piece may draw from is opaque: its part of the tile
// and, for the rounding of fractional places, one pixel around it.
bool isOpaque(const QImage &tile, const DeskShapeTile::Span &x, const DeskShapeTile::Span &y, double ratio)
{
    const QRect part = QRectF(
        x.tileFrom * ratio, y.tileFrom * ratio, (x.tileTo - x.tileFrom) * ratio, (y.tileTo - y.tileFrom) * ratio)
                           .toAlignedRect()
                           .adjusted(-1, -1, 1, 1)
                           .intersected(tile.rect());
    for (int row = part.top(); row <= part.bottom(); ++row) {
        const auto *line = reinterpret_cast<const QRgb *>(tile.constScanLine(row));
        for (int column = part.left(); column <= part.right(); ++column) {
            if (qAlpha(line[column]) != 255)
                return false;
        }
    }
    return true;
}

// The pieces hold the texture they were made with: dropped when it is.
void deletePieces(QSGNode *node)
{
    while (QSGNode *child = node->firstChild()) {
        node->removeChildNode(child);
        delete child;
    }
}

} // namespace

DeskShapeItem::DeskShapeItem(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void DeskShapeItem::changed()
{
    m_stale = true;
    update();
    Q_EMIT shapeChanged();
}

void DeskShapeItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void DeskShapeItem::setRadius(double radius)
{
    if (radius == m_shape.radius)
        return;
    m_shape.radius = radius;
    changed();
}

void DeskShapeItem::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    changed();
}

void DeskShapeItem::setBorderColor(const QColor &color)
{
    if (color == m_shape.side.color)
        return;
    m_shape.side.color = color;
    changed();
}

void DeskShapeItem::setBorderWidth(double width)
{
    if (width == m_shape.side.width)
        return;
    m_shape.side.width = width;
    changed();
}

int DeskShapeItem::tileDraws() const
{
    return m_tileDraws;
}

QSGNode *DeskShapeItem::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<ShapeNode *>(old);
    if (width() <= 0 || height() <= 0 || !window()) {
        delete node;
        return nullptr;
    }
    if (!node)
        node = new ShapeNode;
    const DeskShapeTile tile = DeskShapeTile::forShape(m_shape, size());
    const double ratio = window()->effectiveDevicePixelRatio();
    if (m_stale || !node->texture || node->tileSize != tile.size || node->pixelRatio != ratio) {
        const QImage image = tile.paint(m_shape, m_color, ratio);
        node->texture.reset(window()->createTextureFromImage(image));
        // Only the middle: drawn opaque, a piece may cover the pixels around
        // its edges too, which in the middle are fill like its own.
        const bool opaqueMiddle = m_color.alpha() == 255 && tile.across.size() == 3 && tile.down.size() == 3
            && isOpaque(image, tile.across[1], tile.down[1], ratio);
        node->opaqueTexture.reset(
            opaqueMiddle ? window()->createTextureFromImage(image.convertToFormat(QImage::Format_RGB32)) : nullptr);
        node->tileSize = tile.size;
        node->pixelRatio = ratio;
        m_stale = false;
        ++m_tileDraws;
        deletePieces(node);
    }

    // The middle of a shape stretched both ways is only its fill: nothing to
    // draw when the fill is clear. It is drawn from the tile like the rest, so
    // that every piece meets its neighbours the same way at fractional places.
    const bool clearMiddle = tile.across.size() == 3 && tile.down.size() == 3 && m_color.alpha() == 0;
    const int pieces = int(tile.across.size() * tile.down.size()) - (clearMiddle ? 1 : 0);
    if (node->childCount() != pieces) {
        deletePieces(node);
        for (int i = 0; i < pieces; ++i) {
            QSGImageNode *piece = window()->createImageNode();
            piece->setTexture(node->texture.get());
            piece->setFiltering(QSGTexture::Nearest);
            node->appendChildNode(piece);
        }
    }

    node->middleCovers = tile.across.size() == 3 && tile.down.size() == 3
        && (tile.across[1].to - tile.across[1].from) * ratio >= MinCoveringMiddle
        && (tile.down[1].to - tile.down[1].from) * ratio >= MinCoveringMiddle;
    QSGNode *child = node->firstChild();
    for (int row = 0; row < tile.down.size(); ++row) {
        for (int column = 0; column < tile.across.size(); ++column) {
            if (clearMiddle && row == 1 && column == 1)
                continue;
            const DeskShapeTile::Span &x = tile.across[column];
            const DeskShapeTile::Span &y = tile.down[row];
            auto *piece = static_cast<QSGImageNode *>(child);
            piece->setRect(QRectF(x.from, y.from, x.to - x.from, y.to - y.from));
            piece->setSourceRect(QRectF(x.tileFrom * ratio, y.tileFrom * ratio, (x.tileTo - x.tileFrom) * ratio,
                (y.tileTo - y.tileFrom) * ratio));
            child = child->nextSibling();
        }
    }
    // The same pixels from either texture: only what the renderer knows of
    // them differs.
    node->choosePieceTextures();
    return node;
}

} // namespace tessaron

#include "moc_desksurface.cpp"
