/*
 * Turns a sector's broker rows into the sums, percentages, texts, colours and tile rectangles that
 * the heatmap draws. The grouping functions walk the sector's entries once and pass each row they
 * take to FlowSums::add, so the sums and the kept rows always match. The sector map pairs
 * squarify's rectangles with the sectors by position and gives each tile a colour position, which
 * tileColor turns into a colour and isDarkTile then judges. The functions keep no state between
 * calls, so they can be called in any order.
 */
#include "features/broker_heatmap/heatmapfigures.h"

#include "features/market_heatmap/heatmap.h"
#include "kits/desk/deskformat.h"
#include "kits/desk/deskpalette.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace tessaron::heatmap {

void FlowSums::add(const AccDistEntry &entry)
{
    boughtQty += entry.buyQty;
    boughtAmount += entry.buyAmt;
    soldQty += entry.sellQty;
    soldAmount += entry.sellAmt;
    entries.append(entry);
}

int StockAgg::brokers() const
{
    QSet<QString> ids;
    for (const AccDistEntry &e : entries)
        ids.insert(e.brokerId);
    return int(ids.size());
}

int BrokerAgg::stocks() const
{
    QSet<QString> symbols;
    for (const AccDistEntry &e : entries)
        symbols.insert(e.symbol);
    return int(symbols.size());
}

QList<StockAgg> stocksOf(const SectorBrokerAggregation &sector)
{
    QList<StockAgg> stocks;
    // Holds positions in the list rather than pointers, because append can move the elements.
    QHash<QString, qsizetype> at;
    for (const AccDistEntry &e : sector.entries) {
        auto found = at.constFind(e.symbol);
        if (found == at.constEnd()) {
            found = at.insert(e.symbol, stocks.size());
            stocks.append(StockAgg {});
            stocks.last().symbol = e.symbol;
        }
        stocks[*found].add(e);
    }
    // Stable, so stocks with equal net amounts stay in the order in which their symbols first
    // appear in the sector.
    std::stable_sort(stocks.begin(), stocks.end(),
        [](const StockAgg &a, const StockAgg &b) { return a.netAmount() > b.netAmount(); });
    return stocks;
}

QList<BrokerAgg> sideBrokers(const SectorBrokerAggregation &sector, bool buying)
{
    QList<BrokerAgg> brokers;
    QHash<QString, qsizetype> at;
    for (const AccDistEntry &e : sector.entries) {
        const qint64 net = e.buyQty - e.sellQty;
        // A row with net 0 units is skipped for both sides. A broker with +50 units in one stock
        // and -20 in another appears in both lists, each time summed from the matching row only.
        if (buying ? net <= 0 : net >= 0)
            continue;
        auto found = at.constFind(e.brokerId);
        if (found == at.constEnd()) {
            found = at.insert(e.brokerId, brokers.size());
            brokers.append(BrokerAgg {});
            brokers.last().brokerId = e.brokerId;
            brokers.last().brokerName = e.brokerName;
        }
        brokers[*found].add(e);
    }
    std::stable_sort(brokers.begin(), brokers.end(), [buying](const BrokerAgg &a, const BrokerAgg &b) {
        return buying ? a.netAmount() > b.netAmount() : a.netAmount() < b.netAmount();
    });
    return brokers;
}

BrokerAgg brokerIn(const SectorBrokerAggregation &sector, const QString &brokerId)
{
    BrokerAgg broker;
    broker.brokerId = brokerId;
    for (const AccDistEntry &e : sector.entries) {
        if (e.brokerId != brokerId)
            continue;
        // The name is taken from the first matching row. Without any match the result keeps the id
        // asked for, an empty name and zero sums.
        if (broker.entries.isEmpty())
            broker.brokerName = e.brokerName;
        broker.add(e);
    }
    return broker;
}

double netShare(const SectorBrokerAggregation &sector)
{
    const double b = sector.totalBuyAmount;
    const double s = sector.totalSellAmount;
    // 300 bought and 100 sold give 200 / 400 × 100 = 50.
    return b + s > 0 ? (b - s) / (b + s) * 100.0 : 0.0;
}

double buyShare(qint64 bought, qint64 sold)
{
    const qint64 total = bought + sold;
    return total == 0 ? 50.0 : double(bought) * 100.0 / double(total);
}

std::optional<double> turnoverShare(double turnover, double total)
{
    // Negated so that a NaN total is caught too; total <= 0 would let it through.
    if (!(total > 0))
        return std::nullopt;
    return turnover * 100.0 / total;
}

std::optional<int> Pairs::buyingPercent() const
{
    if (total() == 0)
        return std::nullopt;
    // Each side rounds on its own, so the two percents can add up to 101: 1 buying and 7 selling
    // pairs are 12.5 and 87.5, which become 13 and 88.
    return int(std::lround(buying * 100.0 / total()));
}

std::optional<int> Pairs::sellingPercent() const
{
    if (total() == 0)
        return std::nullopt;
    return int(std::lround(selling * 100.0 / total()));
}

Pairs pairsOf(const SectorBrokerAggregation &sector)
{
    return Pairs {sector.accumulatorCount(), sector.distributorCount()};
}

QString averagePrice(double amount, qint64 units)
{
    return units >= 1 ? DeskFormat::price(amount / double(units)) : DeskFormat::placeholder;
}

QString signedRupees(double amount)
{
    // The sign is chosen here and the magnitude formatted apart, which puts it before the currency
    // text. Zero gets no sign.
    const QString sign = amount > 0 ? QStringLiteral("+") : amount < 0 ? QStringLiteral("-") : QString();
    return sign + DeskFormat::rupees(std::fabs(amount));
}

QString signedUnits(qint64 units)
{
    return (units >= 1 ? QStringLiteral("+") : QString()) + DeskFormat::whole(double(units));
}

QColor mix(const QColor &a, const QColor &b, double fraction)
{
    const auto lerp = [fraction](float x, float y) { return x + (y - x) * float(fraction); };
    return QColor::fromRgbF(lerp(a.redF(), b.redF()), lerp(a.greenF(), b.greenF()), lerp(a.blueF(), b.blueF()),
        lerp(a.alphaF(), b.alphaF()));
}

QColor tileColor(const DeskPalette &palette, double x)
{
    const QColor base = mix(palette.surfaceAlt, palette.neutral, palette.isDark ? 0.30 : 0.35);
    if (x == 0 || std::isnan(x))
        return base;
    const double a = std::min(std::fabs(x), 1.0);
    // The weight starts at 0.28, so even a slight net flow stands out from the base. x = 0.5 gives
    // 0.28 + 0.36 = 0.64, and 1 or more gives the full gain colour.
    return mix(base, x > 0 ? palette.gain : palette.loss, 0.28 + 0.72 * a);
}

bool isDarkTile(const QColor &colour)
{
    // Turns an sRGB channel into linear light, which the luminance weights below expect.
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const double l
        = 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    return (l + 0.05) * (l + 0.05) <= 0.15;
}

TileText tileTextFor(double width, double height)
{
    if (width < 44 || height < 26)
        return {};
    TileText text;
    text.label = true;
    // A 130 × 50 tile shows its label and net text, but is too low to be large and so shows no
    // share.
    text.large = width >= 120 && height >= 70;
    text.net = height >= 44 && width >= 76;
    text.share = text.large;
    return text;
}

QList<MapTile> sectorMap(const QList<SectorBrokerAggregation> &sectors, const QSizeF &area)
{
    QList<double> weights;
    double total = 0;
    // Starting at 1 avoids a division by zero and keeps nearly balanced markets pale: if the
    // largest net share is 0.5 %, its colour position is 0.5, not 1.
    double scale = 1;
    for (const SectorBrokerAggregation &s : sectors) {
        weights.append(s.turnover());
        total += s.turnover();
        scale = std::max(scale, std::fabs(netShare(s)));
    }
    const QList<QRectF> rects = squarify(weights, QRectF(QPointF(0, 0), area));
    QList<MapTile> tiles;
    for (qsizetype i = 0; i < rects.size() && i < sectors.size(); ++i) {
        const QRectF &r = rects[i];
        if (r.width() < 2 || r.height() < 2)
            continue;
        MapTile tile;
        // Kept because skipped rectangles make a tile's place in the result differ from its
        // sector's place in the input.
        tile.index = i;
        tile.rect = r.adjusted(1.5, 1.5, -1.5, -1.5);
        tile.sharePct = total > 0 ? sectors[i].turnover() * 100.0 / total : 0.0;
        tile.colourX = netShare(sectors[i]) / scale;
        tiles.append(tile);
    }
    return tiles;
}

double barScale(const QList<SectorBrokerAggregation> &sectors)
{
    double scale = 1;
    for (const SectorBrokerAggregation &s : sectors)
        scale = std::max(scale, std::fabs(s.netAmount()));
    return scale;
}

double barLength(double net, double scale, double halfWidth)
{
    // Net 50 at scale 200 over a half width of 80 gives 20 pixels; a net of 0 still draws a stub
    // of 2.
    return std::max(2.0, std::fabs(net) * halfWidth / std::max(scale, 1.0));
}

} // namespace tessaron::heatmap
