/*
 * Turns entries for one broker in one stock into sorted rows of net units and money, and answers
 * questions about those rows. The QVariant list and the typed list both fill m_source and then run
 * rebuild, which makes the rows, drops repeated keys, sorts, and publishes to both m_sorted and
 * the list model. A change of side or of sort measure runs the same rebuild on the kept m_source.
 * Counts, totals and the inspector lists are worked out from m_sorted at each call.
 */
#include "features/smart_money/smflowrows.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace tessaron {

SmFlowRow SmFlowRow::of(const AccDistEntry &entry, bool buySide)
{
    SmFlowRow row;
    // The bar keeps apart pairs that would otherwise join to one text: A1 with 2 and A with 12
    // give A1|2 and A|12.
    row.key = entry.symbol + QLatin1Char('|') + entry.brokerId;
    row.symbol = entry.symbol;
    row.brokerId = entry.brokerId;
    row.brokerName = entry.brokerName;
    bool isNumber = false;
    const int number = entry.brokerId.trimmed().toInt(&isNumber);
    row.brokerNumber = isNumber ? number : 0;
    row.buyQty = entry.buyQty;
    row.buyAmt = entry.buyAmt;
    row.sellQty = entry.sellQty;
    row.sellAmt = entry.sellAmt;
    row.units = std::abs(entry.buyQty - entry.sellQty);
    // Equal amounts skip the subtraction, so two equal infinities give 0 and not NaN, which would
    // break the ordering the sort in rebuild needs.
    row.amount = entry.buyAmt == entry.sellAmt ? 0 : std::abs(entry.buyAmt - entry.sellAmt);
    if (buySide) {
        row.average = entry.buyQty > 0 ? entry.buyAmt / double(entry.buyQty) : 0;
        // Bought 200 and sold 50 gives 75; bought 100 and sold 150 gives -50. With nothing bought
        // there is nothing to divide by, so it is 0.
        row.percent = entry.buyQty < 1 ? 0 : double(entry.buyQty - entry.sellQty) / double(entry.buyQty) * 100;
    } else {
        row.average = entry.sellQty > 0 ? entry.sellAmt / double(entry.sellQty) : 0;
        row.percent = entry.distPercent();
    }
    return row;
}

SmFlowRows::SmFlowRows(QObject *parent) : QObject(parent) { }

void SmFlowRows::setEntries(const QVariantList &entries)
{
    m_entries = entries;
    QList<AccDistEntry> source;
    source.reserve(entries.size());
    for (const QVariant &entry : entries) {
        // Values of another type are skipped here, while m_entries still hands back the list just
        // as it was set.
        if (entry.canConvert<AccDistEntry>())
            source.append(entry.value<AccDistEntry>());
    }
    m_source = std::move(source);
    // Handlers connected directly run before rebuild and still see the former rows; rowsChanged
    // tells when the rows fit the new entries.
    Q_EMIT entriesChanged();
    rebuild();
}

void SmFlowRows::setRows(const QList<AccDistEntry> &entries)
{
    m_source = entries;
    rebuild();
}

void SmFlowRows::setBuySide(bool buySide)
{
    if (m_buySide == buySide)
        return;
    m_buySide = buySide;
    Q_EMIT entriesChanged();
    rebuild();
}

void SmFlowRows::setByAmount(bool byAmount)
{
    if (m_byAmount == byAmount)
        return;
    m_byAmount = byAmount;
    Q_EMIT entriesChanged();
    rebuild();
}

void SmFlowRows::rebuild()
{
    QList<SmFlowRow> rows;
    rows.reserve(m_source.size());
    QSet<QString> keys;
    for (const AccDistEntry &entry : std::as_const(m_source)) {
        SmFlowRow row = SmFlowRow::of(entry, m_buySide);
        // One row per broker and stock: a later page repeating one keeps the first.
        if (keys.contains(row.key))
            continue;
        // The key is stored before the row is moved from, as the move may empty row.key.
        keys.insert(row.key);
        rows.append(std::move(row));
    }
    // Both sorts are stable, so rows with equal measures keep the order of the source.
    if (m_byAmount)
        std::stable_sort(
            rows.begin(), rows.end(), [](const SmFlowRow &a, const SmFlowRow &b) { return a.amount > b.amount; });
    else
        std::stable_sort(
            rows.begin(), rows.end(), [](const SmFlowRow &a, const SmFlowRow &b) { return a.units > b.units; });
    m_sorted = rows;
    // m_sorted is set first, so code run by the model's update already reads the counts and totals
    // of the new rows.
    m_rows.setRows(rows);
    Q_EMIT rowsChanged();
}

int SmFlowRows::stockCount() const
{
    QSet<QString> symbols;
    for (const auto &row : m_sorted)
        symbols.insert(row.symbol);
    return int(symbols.size());
}

int SmFlowRows::brokerCount() const
{
    QSet<QString> brokers;
    for (const auto &row : m_sorted)
        brokers.insert(row.brokerId);
    return int(brokers.size());
}

// Rows hold magnitudes, so a net of +100 and one of -40 add up to 140, not 60.
double SmFlowRows::unitsTotal() const
{
    double total = 0;
    for (const auto &row : m_sorted)
        total += double(row.units);
    return total;
}

double SmFlowRows::amountTotal() const
{
    double total = 0;
    for (const auto &row : m_sorted)
        total += row.amount;
    return total;
}

namespace {

// One of the two member pointers must be set: units is read whenever measure is null. The rows
// come by value, so sorting them leaves m_sorted as it was.
QVariantList firstFive(QList<SmFlowRow> rows, double SmFlowRow::*measure, qint64 SmFlowRow::*units)
{
    if (measure)
        std::stable_sort(
            rows.begin(), rows.end(), [measure](const auto &a, const auto &b) { return a.*measure > b.*measure; });
    else
        std::stable_sort(
            rows.begin(), rows.end(), [units](const auto &a, const auto &b) { return a.*units > b.*units; });
    QVariantList list;
    for (qsizetype i = 0; i < std::min<qsizetype>(5, rows.size()); ++i)
        list.append(QVariant::fromValue(rows[i]));
    return list;
}

} // namespace

// Ranks by units even when the table is sorted by money; an unknown key gives an empty list.
QVariantList SmFlowRows::sameStock(const QString &key) const
{
    const auto it = std::find_if(m_sorted.cbegin(), m_sorted.cend(), [&](const auto &row) { return row.key == key; });
    if (it == m_sorted.cend())
        return {};
    QList<SmFlowRow> others;
    for (const auto &row : m_sorted) {
        if (row.symbol == it->symbol && row.key != key)
            others.append(row);
    }
    return firstFive(others, nullptr, &SmFlowRow::units);
}

QVariantList SmFlowRows::sameBroker(const QString &key) const
{
    const auto it = std::find_if(m_sorted.cbegin(), m_sorted.cend(), [&](const auto &row) { return row.key == key; });
    if (it == m_sorted.cend())
        return {};
    QList<SmFlowRow> others;
    for (const auto &row : m_sorted) {
        if (row.brokerId == it->brokerId && row.key != key)
            others.append(row);
    }
    return firstFive(others, &SmFlowRow::amount, nullptr);
}

} // namespace tessaron

#include "moc_smflowrows.cpp"
