#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

#include "features/market_heatmap/heatmap.h"

namespace tessaron {

// The treemap's blocks and tiles for one size, over the squarified layout:
// one block per sector by turnover, the sector's stocks by turnover inside.
// The dashboard's compact variant has thinner gaps, smaller headers and the
// short sector names.
struct DeskTreemapLayout {
    enum class Variant { desk, home };
    struct Group {
        QRectF label; // the header strip; empty when the block has none
        QRectF rect;
        QString sector;
        QString name; // the compact variant's short name
        double percent = 0;
        double turnover = 0;
    };
    struct Tile {
        QRectF rect;
        HeatmapTile tile;
    };

    QList<Group> groups;
    QList<Tile> tiles;

    static DeskTreemapLayout of(const QList<HeatmapGroup> &groups, const QSizeF &size, Variant variant);
    // The first tile whose rectangle holds the point (left and top inside).
    std::optional<int> indexAt(const QPointF &point) const;
    // The first group whose header strip holds the point.
    std::optional<int> sectorLabelAt(const QPointF &point) const;
    // The index of the last tile of `symbol`, for the selection ring.
    std::optional<int> tileOf(const QString &symbol) const;
};

// The top-left corner of a tooltip card beside the pointer: flipped to the
// pointer's other side near the right or bottom edge and kept in the area.
QPointF deskTooltipOrigin(const QPointF &pointer, const QSizeF &card, const QSizeF &area, double offset);

// The shape radius of a tile grown by `grow`: a quarter of its shorter side,
// at most 6, plus the growth; never below 0.
double deskTileRadius(const QRectF &rect, double grow = 0);

} // namespace tessaron
