#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

namespace tessaron {

struct StockModel;

// One stock's box: area by turnover, colour by the day's change.
struct HeatmapTile {
    QString symbol;
    double percent = 0; // the day's change in percent, as the stock has it
    double turnover = 0; // rupees
    QString sector; // the sector label

    bool operator==(const HeatmapTile &) const = default;
};

// One sector block, its tiles largest turnover first.
struct HeatmapGroup {
    QString sector;
    QList<HeatmapTile> tiles;

    double turnover() const;
    // The turnover-weighted mean change; 0 without turnover.
    double percent() const;
    bool operator==(const HeatmapGroup &) const = default;
};

struct HeatmapBreadth {
    int up = 0;
    int down = 0;
    int flat = 0;
    double turnover = 0;

    // Changes taken to 2 decimals; not-a-number counts flat.
    static HeatmapBreadth of(const QList<HeatmapGroup> &groups);
    bool operator==(const HeatmapBreadth &) const = default;
};

namespace MarketHeatmap {
// Not a mutual fund, debenture, bond, promoter share or other scheme.
bool isOrdinaryShare(const StockModel &stock);
// The display label of a sector name ("hydro power" -> "Hydropower").
QString sectorLabel(const QString &sectorName);
// The traded ordinary shares (the `limit` largest by turnover when given),
// grouped by sector, groups largest turnover first.
QList<HeatmapGroup> build(const QList<StockModel> &stocks, std::optional<int> limit = std::nullopt);
} // namespace MarketHeatmap

namespace HeatmapColors {
inline constexpr QRgb grey = 0xFF4B5563;
inline constexpr QRgb green = 0xFF15A34A;
inline constexpr QRgb red = 0xFFDC2626;
// Grey at 0.00 %, from 30 % of the way to full green or red at ±3 %.
QColor forPercent(double percent);
} // namespace HeatmapColors

// The squarified treemap: one rectangle per weight, in the weights' order,
// tiling `area`. Weights of 0 or below (and every weight when none is
// positive, or the area is empty) get an empty rectangle. Callers pass the
// weights largest first.
QList<QRectF> squarify(const QList<double> &weights, const QRectF &area);

// The heatmap laid out for one size: sector blocks (with a header strip when
// large enough) and the boxes inside them.
struct HeatmapLayout {
    struct Group {
        QRectF label; // the header strip; empty when the block has none
        QString name;
        double percent = 0;
        QRectF rect;
    };
    struct Tile {
        QRectF rect;
        HeatmapTile tile;
    };

    QList<Group> groups;
    QList<Tile> tiles;

    static HeatmapLayout of(const QList<HeatmapGroup> &groups, const QRectF &area);
    // The symbol of the box under the point: left and top edges inside, right
    // and bottom edges outside; none over a header or a gap.
    std::optional<QString> symbolAt(const QPointF &point) const;
};

// The page's scopes, in selector order: all traded stocks or the top 10, 20,
// 50 or 100 by turnover; the page starts at the top 50.
enum class HeatmapScope { all, top10, top20, top50, top100 };
const QList<HeatmapScope> &heatmapScopes();
std::optional<int> heatmapScopeLimit(HeatmapScope scope);
QString heatmapScopeLabel(HeatmapScope scope); // "All", "Top 10", ...

// "+1.24%", "-0.50%", "0.00%": the change taken to 2 decimals.
QString heatmapPercentText(double percent);

} // namespace tessaron
