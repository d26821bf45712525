/*
 * Turns broker rows into sums per sector and into the figures the heatmap's charts show. aggregate
 * groups the rows by sector and has topBrokers rank each group; turnoverSlices and netFlowBars
 * work on its result, and the last helpers turn names and numbers into text. The sorts are stable,
 * so equal values keep the order they came in and the output does not jump between runs.
 */
#include "features/broker_heatmap/heatmapaggregation.h"

#include "kits/desk/deskformat.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace tessaron {

HeatmapTopBroker HeatmapTopBroker::fromRow(const AccDistEntry &row)
{
    return HeatmapTopBroker {
        row.brokerId, row.brokerName, row.buyQty, row.buyAmt, row.sellQty, row.sellAmt, 1, QStringList {row.symbol}};
}

// Returns a new sum and leaves this one unchanged, so the caller has to store the result. Id and
// name stay those of the first row.
HeatmapTopBroker HeatmapTopBroker::merge(const AccDistEntry &row) const
{
    HeatmapTopBroker next = *this;
    next.buyQty += row.buyQty;
    next.buyAmt += row.buyAmt;
    next.sellQty += row.sellQty;
    next.sellAmt += row.sellAmt;
    next.stockCount += 1;
    next.symbols.append(row.symbol);
    return next;
}

int SectorBrokerAggregation::accumulatorCount() const
{
    return int(
        std::count_if(entries.begin(), entries.end(), [](const AccDistEntry &e) { return e.buyQty > e.sellQty; }));
}

int SectorBrokerAggregation::distributorCount() const
{
    return int(
        std::count_if(entries.begin(), entries.end(), [](const AccDistEntry &e) { return e.buyQty < e.sellQty; }));
}

// 300 bought and 100 sold give 75. With no quantity at all it gives an even 50 instead of dividing
// by zero.
double SectorBrokerAggregation::buyShare() const
{
    const qint64 total = totalBuyQty + totalSellQty;
    return total <= 0 ? 50.0 : double(totalBuyQty) / double(total) * 100.0;
}

namespace {

QVariantList variants(const QList<HeatmapTopBroker> &list)
{
    QVariantList out;
    for (const auto &entry : list)
        out.append(QVariant::fromValue(entry));
    return out;
}

double heatmapNet(const AccDistEntry &row)
{
    return row.buyAmt - row.sellAmt;
}

} // namespace

QVariantList SectorBrokerAggregation::topAccumulatorList() const
{
    return variants(topAccumulators);
}

QVariantList SectorBrokerAggregation::topDistributorList() const
{
    return variants(topDistributors);
}

namespace heatmap {

// Rows are chosen by quantity but ranked by amount. A broker that net buys one stock and net sells
// another can stand in both lists, each time with only that side's rows summed.
QList<HeatmapTopBroker> topBrokers(const QList<AccDistEntry> &entries, bool accumulators)
{
    QList<AccDistEntry> side;
    for (const AccDistEntry &row : entries) {
        if (accumulators ? row.buyQty > row.sellQty : row.buyQty < row.sellQty)
            side.append(row);
    }
    // Accumulators run from the largest net amount down, distributors from the most negative up.
    const auto order = [accumulators](double a, double b) { return accumulators ? a > b : a < b; };
    std::stable_sort(side.begin(), side.end(),
        [&order](const AccDistEntry &a, const AccDistEntry &b) { return order(heatmapNet(a), heatmapNet(b)); });
    QList<HeatmapTopBroker> merged;
    // Maps a broker to its index in merged. The indexes hold because merged only grows in this
    // loop and is sorted after it.
    QHash<QString, qsizetype> at;
    for (const AccDistEntry &row : side) {
        const auto found = at.constFind(row.brokerId);
        if (found == at.constEnd()) {
            at.insert(row.brokerId, merged.size());
            merged.append(HeatmapTopBroker::fromRow(row));
        } else {
            merged[*found] = merged[*found].merge(row);
        }
    }
    // Merging changes the ranking, so a second sort is needed: from rows B 50, A 40, A 30 the
    // merged order is B, A, but A now has 70 and moves ahead.
    std::stable_sort(merged.begin(), merged.end(),
        [&order](const HeatmapTopBroker &a, const HeatmapTopBroker &b) { return order(a.netAmount(), b.netAmount()); });
    if (merged.size() > 5)
        merged.resize(5);
    return merged;
}

QList<SectorBrokerAggregation> aggregate(const QList<AccDistEntry> &rows,
    const QHash<QString, qint64> &subIndexBySymbol, const QList<MarketIndexModel> &sectors)
{
    // Remembers the sectors in the order they are first met, since a QHash has no dependable
    // order. Sectors with equal turnover end up in this order.
    QList<qint64> order;
    QHash<qint64, QList<AccDistEntry>> groups;
    for (const AccDistEntry &row : rows) {
        // A symbol missing from the map reads as 0, like one without a sector, and its row is left
        // out.
        const qint64 id = subIndexBySymbol.value(row.symbol, 0);
        if (id == 0)
            continue;
        if (!groups.contains(id))
            order.append(id);
        groups[id].append(row);
    }
    QList<SectorBrokerAggregation> result;
    for (const qint64 id : order) {
        const QList<AccDistEntry> &group = groups[id];
        SectorBrokerAggregation record;
        record.sectorId = id;
        // Stays when the sector list has no entry for the id, for example while that list is still
        // empty.
        record.sectorName = QStringLiteral("Unknown");
        for (const MarketIndexModel &sector : sectors) {
            if (sector.id == id) {
                record.sectorName = sector.index;
                break;
            }
        }
        QSet<QString> brokers;
        QSet<QString> symbols;
        QList<AccDistEntry> selling;
        for (const AccDistEntry &row : group) {
            brokers.insert(row.brokerId);
            symbols.insert(row.symbol);
            record.totalBuyQty += row.buyQty;
            record.totalBuyAmount += row.buyAmt;
            record.totalSellQty += row.sellQty;
            record.totalSellAmount += row.sellAmt;
            // A row with equal quantities counts in the totals, brokers and stocks above but goes
            // into neither side, so it is not in entries. The selling rows are held back so that
            // entries lists the buying rows first.
            if (row.buyQty > row.sellQty)
                record.entries.append(row);
            else if (row.buyQty < row.sellQty)
                selling.append(row);
        }
        record.entries.append(selling);
        record.brokerCount = int(brokers.size());
        record.stockCount = int(symbols.size());
        record.topAccumulators = topBrokers(record.entries, true);
        record.topDistributors = topBrokers(record.entries, false);
        result.append(std::move(record));
    }
    std::stable_sort(result.begin(), result.end(),
        [](const SectorBrokerAggregation &a, const SectorBrokerAggregation &b) { return a.turnover() > b.turnover(); });
    return result;
}

QList<HeatmapSlice> turnoverSlices(const QList<SectorBrokerAggregation> &sectors)
{
    static const QList<QColor> palette {QColor(0x21, 0x96, 0xF3), QColor(0x4C, 0xAF, 0x50), QColor(0xFF, 0x98, 0x00),
        QColor(0x9C, 0x27, 0xB0), QColor(0xE9, 0x1E, 0x63), QColor(0x00, 0xBC, 0xD4), QColor(0xFF, 0x57, 0x22),
        QColor(0x3F, 0x51, 0xB5), QColor(0x8B, 0xC3, 0x4A), QColor(0xFF, 0xC1, 0x07)};
    double total = 0;
    for (const auto &sector : sectors)
        total += sector.turnover();
    // Without turnover there are no shares to work out, and the division below would be by zero.
    if (total == 0)
        return {};
    QList<SectorBrokerAggregation> sorted = sectors;
    std::stable_sort(sorted.begin(), sorted.end(),
        [](const SectorBrokerAggregation &a, const SectorBrokerAggregation &b) { return a.turnover() > b.turnover(); });
    QList<HeatmapSlice> slices;
    double others = 0;
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        // Ten sectors give eight slices of their own and one "Others" with the last two.
        if (i >= 8) {
            others += sorted[i].turnover();
            continue;
        }
        HeatmapSlice slice;
        slice.value = sorted[i].turnover();
        slice.share = slice.value / total * 100.0;
        slice.colour = palette[i % palette.size()];
        // Small slices get no text: a share of 12.4 reads "12%", while 7.9 stays blank although it
        // would round to 8.
        slice.sliceLabel = slice.share >= 8 ? QString::number(slice.share, 'f', 0) + QLatin1Char('%') : QString();
        slice.label = shortenSectorName(sorted[i].sectorName);
        slices.append(slice);
    }
    if (others > 0)
        slices.append(
            HeatmapSlice {QStringLiteral("Others"), others, others / total * 100.0, QColor(0x9C, 0xA3, 0xAF), {}});
    return slices;
}

QList<HeatmapNetFlowBar> netFlowBars(const QList<SectorBrokerAggregation> &sectors)
{
    QList<SectorBrokerAggregation> sorted = sectors;
    std::stable_sort(
        sorted.begin(), sorted.end(), [](const SectorBrokerAggregation &a, const SectorBrokerAggregation &b) {
            return a.netAmount() > b.netAmount();
        });
    if (sorted.size() > 12)
        sorted.resize(12);
    // Taken after the cut to 12, so the longest bar shown fills its whole length.
    double reference = 0;
    for (const auto &sector : sorted)
        reference = std::max(reference, std::abs(sector.netAmount()));
    QList<HeatmapNetFlowBar> bars;
    for (const auto &sector : sorted) {
        // Nets of 200, -50 and 1 give 1.0, 0.25 and 0.005, the last raised to 0.02 so that a bar
        // stays visible. The fraction has no sign; the direction is in netAmount.
        const double fraction = reference > 0 ? std::abs(sector.netAmount()) / reference : 0;
        bars.append(HeatmapNetFlowBar {sector.sectorId, shortenSectorName(sector.sectorName), sector.netAmount(),
            sector.netQuantity(), std::clamp(fraction, 0.02, 1.0)});
    }
    return bars;
}

int countNonZero(const QHash<QString, qint64> &subIndexBySymbol)
{
    // Iterating a QHash this way yields its values, so the lambda gets the ids and not the
    // symbols.
    return int(std::count_if(subIndexBySymbol.begin(), subIndexBySymbol.end(), [](qint64 id) { return id > 0; }));
}

QString groupedNumber(qint64 value)
{
    return DeskFormat::whole(double(value));
}

QString formatAmount(double amount)
{
    return DeskFormat::compact(amount);
}

QString shortenSectorName(const QString &name)
{
    // The match is case-sensitive. "Banking SubIndex" becomes "Banking", the trim taking the space
    // left behind.
    QString out = name;
    out.remove(QStringLiteral("Sub Index"));
    out.remove(QStringLiteral("SubIndex"));
    out.remove(QStringLiteral("Sub-Index"));
    return out.trimmed();
}

QString averageRate(double amount, qint64 quantity)
{
    // An amount of 1000 over 4 shares is formatted as 250; a quantity of 0 or less gives "0"
    // without dividing.
    return quantity <= 0 ? QStringLiteral("0") : DeskFormat::price(amount / double(quantity));
}

QString netQuantityText(qint64 quantity)
{
    return (quantity > 0 ? QStringLiteral("+") : QString()) + groupedNumber(quantity);
}

QString netAmountText(double amount)
{
    // The sign stands before the currency, so the amount is formatted without its own.
    return (amount > 0 ? QStringLiteral("+") : QStringLiteral("-")) + QStringLiteral("Rs ")
        + formatAmount(std::abs(amount));
}

} // namespace heatmap

} // namespace tessaron

#include "moc_heatmapaggregation.cpp"
