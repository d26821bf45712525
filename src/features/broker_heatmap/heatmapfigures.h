#pragma once

#include "features/broker_heatmap/heatmapaggregation.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace tessaron {

class DeskPalette;

namespace heatmap {

// One stock's or one broker's rows of a sector, summed as they are added.
struct FlowSums {
    qint64 boughtQty = 0;
    qint64 soldQty = 0;
    double boughtAmount = 0;
    double soldAmount = 0;
    QList<AccDistEntry> entries; // in the order added

    void add(const AccDistEntry &entry);
    qint64 netUnits() const { return boughtQty - soldQty; }
    double netAmount() const { return boughtAmount - soldAmount; }
};

struct StockAgg : FlowSums {
    QString symbol;
    int brokers() const; // distinct broker ids
};

struct BrokerAgg : FlowSums {
    QString brokerId;
    QString brokerName;
    int stocks() const; // distinct symbols
};

// One aggregate per symbol, the largest net amount first.
QList<StockAgg> stocksOf(const SectorBrokerAggregation &sector);
// The brokers whose rows net bought (or net sold) units, grouped with only
// that side's rows: largest net amount first when buying, most negative
// first when selling. The side follows units, the order rupees.
QList<BrokerAgg> sideBrokers(const SectorBrokerAggregation &sector, bool buying);
// Every row of that broker in the sector, on both sides.
BrokerAgg brokerIn(const SectorBrokerAggregation &sector, const QString &brokerId);
// (bought − sold) / (bought + sold) × 100 of the rupees, 0 without any.
double netShare(const SectorBrokerAggregation &sector);
// Bought units in percent of all units traded, 50 when none were.
double buyShare(qint64 bought, qint64 sold);
// A sector's share of the shown turnover; none when that is not above 0.
std::optional<double> turnoverShare(double turnover, double total);

// The buying and selling broker-stock pairs of a sector, each in percent of
// all pairs (none without pairs).
struct Pairs {
    int buying = 0;
    int selling = 0;
    int total() const { return buying + selling; }
    std::optional<int> buyingPercent() const;
    std::optional<int> sellingPercent() const;
};
Pairs pairsOf(const SectorBrokerAggregation &sector);

// Rupees per unit as a price, "-" below one unit.
QString averagePrice(double amount, qint64 units);
// "+Rs 1.25 Cr", "-Rs 45.60 L", "Rs 0".
QString signedRupees(double amount);
// Net units with "+" from 1 up; a negative number carries its own "-".
QString signedUnits(qint64 units);

// Channel-wise linear mix of a towards b.
QColor mix(const QColor &a, const QColor &b, double fraction);
// The map's colour of a sector's net share over the scale, x in −1 … 1.
QColor tileColor(const DeskPalette &palette, double x);
// Dark enough for white text: (L + 0.05)² at most 0.15.
bool isDarkTile(const QColor &colour);

// Which texts a map tile of that size shows.
struct TileText {
    bool label = false;
    bool net = false;
    bool share = false;
    bool large = false;
};
TileText tileTextFor(double width, double height);

// One tile of the sector map, its rectangle already inset by the gap.
struct MapTile {
    qsizetype index = 0; // in the sectors given
    QRectF rect;
    double sharePct = 0;
    double colourX = 0; // −1 … 1, for tileColor
};
// Sectors ordered by turnover, laid out by turnover over the area; tiles
// under 2 px either way are left out.
QList<MapTile> sectorMap(const QList<SectorBrokerAggregation> &sectors, const QSizeF &area);

// The net-flow bars' scale: the largest magnitude, at least 1 rupee.
double barScale(const QList<SectorBrokerAggregation> &sectors);
// A bar's length in pixels over half the bar area, at least 2.
double barLength(double net, double scale, double halfWidth);

} // namespace heatmap
} // namespace tessaron
