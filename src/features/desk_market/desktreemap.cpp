/*
 * Turns sector groups into rectangles and answers which of them lies under a point. The space is
 * divided twice: first among the sectors by turnover, then inside each remaining block among its
 * stocks, below a header strip where one fits. Tiles of all sectors end in one flat list, and the
 * lookups return indices into that list or the group list, valid until the next layout. Two small
 * helpers place a tooltip and round a tile's corners.
 */
#include "features/desk_market/desktreemap.h"

#include "kits/desk/deskformat.h"

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

// Sizes in pixels. Insets apply to each side, so neighbours stand twice as far apart: a tile inset
// of 1.5 leaves a gap of 3.
struct TreemapMetrics {
    double blockInset;
    double headerMinHeight;
    double headerMinWidth;
    double headerHeight;
    double tileInset;
};

TreemapMetrics metricsOf(DeskTreemapLayout::Variant variant)
{
    if (variant == DeskTreemapLayout::Variant::home)
        return {2, 41.6, 60, 16, 0.75};
    return {4, 52.8, 64, 22, 1.5};
}

// Right and bottom edges are outside, so two rectangles that share an edge never both hold a
// point. The empty label of a block without a header holds none.
bool holds(const QRectF &rect, const QPointF &point)
{
    return !rect.isEmpty() && point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top()
        && point.y() < rect.bottom();
}

} // namespace

DeskTreemapLayout DeskTreemapLayout::of(const QList<HeatmapGroup> &groups, const QSizeF &size, Variant variant)
{
    DeskTreemapLayout layout;
    // A width or height that is NaN or infinite gives an empty layout.
    if (!std::isfinite(size.width()) || !std::isfinite(size.height()))
        return layout;
    const TreemapMetrics metrics = metricsOf(variant);
    QList<double> weights;
    weights.reserve(groups.size());
    for (const HeatmapGroup &group : groups)
        weights.append(group.turnover());
    const QList<QRectF> blocks = squarify(weights, QRectF(QPointF(0, 0), size));
    for (qsizetype g = 0; g < groups.size() && g < blocks.size(); ++g) {
        const QRectF block
            = blocks.at(g).adjusted(metrics.blockInset, metrics.blockInset, -metrics.blockInset, -metrics.blockInset);
        // Written as a negation so that NaN is dropped as well. Dropped blocks get no entry, so an
        // index into the layout's groups need not match one into the input.
        if (!(block.width() > 0) || !(block.height() > 0))
            continue;
        const HeatmapGroup &group = groups.at(g);
        Group entry;
        entry.rect = block;
        entry.sector = group.sector;
        entry.percent = group.percent();
        entry.turnover = weights.at(g);
        if (variant == Variant::home)
            entry.name = deskSectorName(QString(group.sector).remove(u'.'), true);
        QRectF area = block;
        // A desk block of 200 by 100 shrinks to 192 by 92, which passes both limits; its header
        // takes 22 and the tiles share 192 by 70. A smaller block gives its whole area to the
        // tiles.
        if (block.height() > metrics.headerMinHeight && block.width() > metrics.headerMinWidth) {
            entry.label = QRectF(block.left(), block.top(), block.width(), metrics.headerHeight);
            area.setTop(block.top() + metrics.headerHeight);
        }
        layout.groups.append(entry);
        QList<double> tileWeights;
        tileWeights.reserve(group.tiles.size());
        for (const HeatmapTile &tile : group.tiles)
            tileWeights.append(tile.turnover);
        const QList<QRectF> rects = squarify(tileWeights, area);
        for (qsizetype t = 0; t < group.tiles.size() && t < rects.size(); ++t) {
            const double inset = metrics.tileInset;
            // The inset can turn a thin tile inside out: a width of 2 becomes -1 on the desk. The
            // tile stays in the list, where tileOf still finds it, but holds rejects it as empty.
            layout.tiles.append({rects.at(t).adjusted(inset, inset, -inset, -inset), group.tiles.at(t)});
        }
    }
    return layout;
}

std::optional<int> DeskTreemapLayout::indexAt(const QPointF &point) const
{
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        if (holds(tiles.at(i).rect, point))
            return int(i);
    }
    return std::nullopt;
}

std::optional<int> DeskTreemapLayout::sectorLabelAt(const QPointF &point) const
{
    for (qsizetype i = 0; i < groups.size(); ++i) {
        if (holds(groups.at(i).label, point))
            return int(i);
    }
    return std::nullopt;
}

// Walks from the end, so a symbol present in two sectors yields its later tile.
std::optional<int> DeskTreemapLayout::tileOf(const QString &symbol) const
{
    for (qsizetype i = tiles.size() - 1; i >= 0; --i) {
        if (tiles.at(i).tile.symbol == symbol)
            return int(i);
    }
    return std::nullopt;
}

// With an offset of 16, a card 100 wide and an area 400 wide, a pointer at 390 would need 506, so
// the card flips to 390 - 16 - 100 = 274.
QPointF deskTooltipOrigin(const QPointF &pointer, const QSizeF &card, const QSizeF &area, double offset)
{
    double x = pointer.x() + offset;
    if (x + card.width() > area.width())
        x = pointer.x() - offset - card.width();
    double y = pointer.y() + offset;
    if (y + card.height() > area.height())
        y = pointer.y() - offset - card.height();
    // The upper limit is kept at 0 or more because clamp needs ordered limits; a card larger than
    // the area starts at 0.
    x = std::clamp(x, 0.0, std::max(area.width() - card.width(), 0.0));
    y = std::clamp(y, 0.0, std::max(area.height() - card.height(), 0.0));
    return {x, y};
}

// A 40 by 16 tile has radius 4, or 5.5 when grown by 1.5. An inverted rectangle would give a
// negative quarter, which ends at 0.
double deskTileRadius(const QRectF &rect, double grow)
{
    return std::max(std::min(std::min(rect.width(), rect.height()) / 4, 6.0) + grow, 0.0);
}

} // namespace tessaron
