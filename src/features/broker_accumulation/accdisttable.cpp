/*
 * Turns broker entries into table rows: labels, columns, formatted cells and the sort order for
 * three kinds of table. headers(), columns() and the cells of rowOf() run in parallel, so one
 * position means the same figure in each. order() compares raw values rather than formatted cells
 * and returns positions, which lets a caller rearrange rows it has already formatted. Nothing here
 * keeps state; afterTap() takes the current sort and returns the next one.
 */
#include "features/broker_accumulation/accdisttable.h"

#include "core/time/figureformat.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tessaron::accdisttable {

QString shortTimeframeLabel(AccDistTimeframe timeframe)
{
    // Without a default case a compiler can warn when a new period lacks a label.
    switch (timeframe) {
    case AccDistTimeframe::oneDay: return QStringLiteral("1D");
    case AccDistTimeframe::threeDay: return QStringLiteral("3D");
    case AccDistTimeframe::oneWeek: return QStringLiteral("1W");
    case AccDistTimeframe::oneMonth: return QStringLiteral("1M");
    case AccDistTimeframe::threeMonth: return QStringLiteral("3M");
    case AccDistTimeframe::sixMonth: return QStringLiteral("6M");
    case AccDistTimeframe::oneYear: return QStringLiteral("1Y");
    }
    return {};
}

QString brokerLabel(const AccDistEntry &entry)
{
    // Trimmed before the test, so a name of blanks falls back to the id: name " " with id " 58 "
    // gives "58".
    const QString name = entry.brokerName.trimmed();
    if (!name.isEmpty())
        return name;
    const QString id = entry.brokerId.trimmed();
    return id.isEmpty() ? QStringLiteral("\u2014") : id;
}

double accPercent(const AccDistEntry &entry)
{
    return entry.accPercent();
}

double averageBuyRate(const AccDistEntry &entry)
{
    // The test keeps the division from meeting zero: 50000 rupees over 200 shares give 250, over 0
    // shares 0.
    return entry.buyQty < 1 ? 0 : entry.buyAmt / double(entry.buyQty);
}

double averageSellRate(const AccDistEntry &entry)
{
    return entry.sellQty < 1 ? 0 : entry.sellAmt / double(entry.sellQty);
}

QStringList headers(AccDistTableKind kind)
{
    switch (kind) {
    case AccDistTableKind::slow:
    case AccDistTableKind::accumulation: {
        QStringList labels {QStringLiteral("BROKER"), QStringLiteral("ACC. QNT"), QStringLiteral("ACC. AMT"),
            QStringLiteral("ACC. %"), QStringLiteral("AVG. RATE"), QStringLiteral("BUY QNT"), QStringLiteral("BUY AMT"),
            QStringLiteral("SELL QNT"), QStringLiteral("SELL AMT")};
        // Nine labels for the slow page, ten for accumulation; columns() must add its last column
        // for the same kinds.
        if (kind == AccDistTableKind::accumulation)
            labels.append(QStringLiteral("BROKER NAME"));
        return labels;
    }
    case AccDistTableKind::distribution:
        return {QStringLiteral("BROKER"), QStringLiteral("DIST. QNT"), QStringLiteral("DIST. AMT"),
            QStringLiteral("DIST. %"), QStringLiteral("AVG. RATE"), QStringLiteral("BUY QNT"),
            QStringLiteral("BUY AMT"), QStringLiteral("SELL QNT"), QStringLiteral("SELL AMT"),
            QStringLiteral("BROKER NAME")};
    }
    return {};
}

QList<AccDistColumn> columns(AccDistTableKind kind)
{
    QList<AccDistColumn> list {AccDistColumn::broker, AccDistColumn::netQty, AccDistColumn::netAmt,
        AccDistColumn::percent, AccDistColumn::avgRate, AccDistColumn::buyQty, AccDistColumn::buyAmt,
        AccDistColumn::sellQty, AccDistColumn::sellAmt};
    if (kind != AccDistTableKind::slow)
        list.append(AccDistColumn::brokerName);
    return list;
}

AccDistTableRow rowOf(const AccDistEntry &entry, AccDistTableKind kind)
{
    // Buy less sell. In a distribution table, 100 bought and 400 sold give -300, shown as -1 times
    // 300; in an accumulation table, 400 bought and 100 sold give 300.
    const qint64 netQty = entry.buyQty - entry.sellQty;
    const double netAmt = entry.buyAmt - entry.sellAmt;
    const bool distribution = kind == AccDistTableKind::distribution;
    // Figures show their size; a distribution's nets read as shares and rupees going out.
    const double sign = distribution ? -1 : 1;
    const double percent = distribution ? entry.distPercent() : accPercent(entry);
    const double rate = distribution ? averageSellRate(entry) : averageBuyRate(entry);
    // Cells must follow columns() one for one, as a header tap finds its column by position. A
    // percent of 12.3456 reads "12.35 %".
    QStringList cells {kind == AccDistTableKind::slow ? brokerLabel(entry) : entry.brokerId,
        FigureFormat::compact(sign * std::abs(double(netQty))), FigureFormat::rupees(sign * std::abs(netAmt)),
        QString::number(percent, 'f', 2) + QStringLiteral(" %"), FigureFormat::price(rate),
        FigureFormat::compact(std::abs(double(entry.buyQty))), FigureFormat::rupees(std::abs(entry.buyAmt)),
        FigureFormat::compact(std::abs(double(entry.sellQty))), FigureFormat::rupees(std::abs(entry.sellAmt))};
    if (kind != AccDistTableKind::slow)
        cells.append(entry.brokerName);
    // The key joins broker and stock, such as "58|NABIL". A list that diffs rows matches them by
    // it, so it must not depend on figures that change between loads.
    return {entry.brokerId + u'|' + entry.symbol, entry.symbol, cells};
}

namespace {

bool isText(AccDistColumn column)
{
    // Decides which key function order() uses. A text column left out here would get 0 from
    // numberKey() for every entry and so never be sorted.
    return column == AccDistColumn::symbol || column == AccDistColumn::broker || column == AccDistColumn::brokerName;
}

QString textKey(const AccDistEntry &entry, AccDistTableKind kind, AccDistColumn column)
{
    switch (column) {
    case AccDistColumn::symbol: return entry.symbol;
    // The slow page sorts by the label it shows, without regard to case; the tabs sort by the id
    // as it stands.
    case AccDistColumn::broker: return kind == AccDistTableKind::slow ? brokerLabel(entry).toLower() : entry.brokerId;
    default: return entry.brokerName;
    }
}

double numberKey(const AccDistEntry &entry, AccDistTableKind kind, AccDistColumn column)
{
    const bool distribution = kind == AccDistTableKind::distribution;
    switch (column) {
    case AccDistColumn::netQty: {
        const double net = double(entry.buyQty - entry.sellQty);
        // Distribution nets compare by size, though their cells carry a minus: -300 counts as 300,
        // so descending puts the heaviest selling first.
        return distribution ? std::abs(net) : net;
    }
    case AccDistColumn::netAmt: {
        const double net = entry.buyAmt - entry.sellAmt;
        return distribution ? std::abs(net) : net;
    }
    case AccDistColumn::percent: return distribution ? entry.distPercent() : accPercent(entry);
    case AccDistColumn::avgRate: return distribution ? averageSellRate(entry) : averageBuyRate(entry);
    case AccDistColumn::buyQty: return double(entry.buyQty);
    case AccDistColumn::buyAmt: return entry.buyAmt;
    case AccDistColumn::sellQty: return double(entry.sellQty);
    case AccDistColumn::sellAmt: return entry.sellAmt;
    default: return 0;
    }
}

} // namespace

QList<qsizetype> order(const QList<AccDistEntry> &entries, AccDistTableKind kind, std::optional<AccDistColumn> column,
    AccDistSortOrder order)
{
    QList<qsizetype> positions(entries.size());
    std::iota(positions.begin(), positions.end(), 0);
    if (!column || order == AccDistSortOrder::none)
        return positions;
    const bool descending = order == AccDistSortOrder::descending;
    // Each key once: a comparison must not build texts.
    if (isText(*column)) {
        QStringList keys;
        keys.reserve(entries.size());
        for (const auto &entry : entries)
            keys.append(textKey(entry, kind, *column));
        // Stable, so equal keys keep the order of the list in both directions. Descending swaps
        // the test rather than negating it, since a negated one would be true for equal keys and
        // break the strict order the sort needs.
        std::stable_sort(positions.begin(), positions.end(), [&](qsizetype a, qsizetype b) {
            const int c = keys[a].compare(keys[b]);
            return descending ? c > 0 : c < 0;
        });
    } else {
        QList<double> keys;
        keys.reserve(entries.size());
        for (const auto &entry : entries)
            keys.append(numberKey(entry, kind, *column));
        // Keys 5, 9, 5 in descending order give positions 1, 0, 2: the two fives stay in list
        // order.
        std::stable_sort(positions.begin(), positions.end(),
            [&](qsizetype a, qsizetype b) { return descending ? keys[b] < keys[a] : keys[a] < keys[b]; });
    }
    return positions;
}

QList<AccDistEntry> sorted(
    QList<AccDistEntry> entries, AccDistTableKind kind, std::optional<AccDistColumn> column, AccDistSortOrder sortOrder)
{
    if (!column || sortOrder == AccDistSortOrder::none)
        return entries;
    QList<AccDistEntry> result;
    result.reserve(entries.size());
    for (const qsizetype position : order(entries, kind, column, sortOrder))
        result.append(entries[position]);
    return result;
}

Sort afterTap(Sort current, AccDistColumn tapped, AccDistTableKind kind)
{
    // An unset column matches no tap. On one column the taps alternate and never return to none:
    // netQty goes descending, ascending, descending.
    if (current.column == tapped)
        return {tapped,
            current.order == AccDistSortOrder::ascending ? AccDistSortOrder::descending : AccDistSortOrder::ascending};
    const bool textFirst
        = tapped == AccDistColumn::symbol || (kind != AccDistTableKind::slow && tapped == AccDistColumn::brokerName);
    return {tapped, textFirst ? AccDistSortOrder::ascending : AccDistSortOrder::descending};
}

} // namespace tessaron::accdisttable
