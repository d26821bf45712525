#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace tessaron {

struct HeatmapLayout;

// The theme's colours the heatmap paints its headers with.
struct HeatmapPalette {
    QColor neutral;
    QColor gain;
    QColor loss;

    bool operator==(const HeatmapPalette &) const = default;
};

// What a box of the given size shows: the symbol alone, the symbol over the
// change, or nothing, and at which font sizes (pixels).
struct HeatmapBoxLabel {
    bool showsSymbol = false;
    bool showsChange = false;
    double symbolSize = 0;
    double changeSize = 0;
};

HeatmapBoxLabel heatmapBoxLabel(const QRectF &box, const QString &symbol, const QString &change);

// Paints the sector headers and the boxes of a laid-out heatmap.
void paintHeatmap(QPainter &painter, const HeatmapLayout &layout, const HeatmapPalette &palette);

} // namespace tessaron
