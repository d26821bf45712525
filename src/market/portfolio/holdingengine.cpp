/*
 * Builds holdings from transactions and adds them up into portfolio totals. deriveAll() groups the
 * rows by symbol and hands each group to holdingOf(), the same routine that fromTransactions()
 * uses, so both give equal figures for equal rows. CostBasis does the unit and cost arithmetic
 * there. Holdings come out without a live price, so totalsFor() yields market figures only once
 * its caller has priced them.
 */
#include "market/portfolio/holdingengine.h"

#include "market/models/portfoliorecords.h"
#include "market/portfolio/holding.h"

#include <QHash>

#include <span>
#include <vector>

namespace tessaron {

namespace {

// Works in two passes because a sale is measured against the average cost of all acquired units,
// which is known only after every row is added. This also makes the order of the rows irrelevant.
Holding holdingOf(const QString &symbol, std::span<const StockTransaction *const> transactions)
{
    Holding holding;
    holding.symbol = symbol;
    holding.name = symbol;
    CostBasis basis;
    for (const StockTransaction *row : transactions) {
        if (!holding.lastActivityDate || row->date > *holding.lastActivityDate)
            holding.lastActivityDate = row->date;
        basis.add(*row);
        const bool acquires = row->type == TransactionType::Buy || row->type == TransactionType::Bonus;
        // Only buys are checked here, since bonus shares normally have no price; sales are checked
        // in the second pass.
        if (row->type == TransactionType::Buy && row->price <= Decimal())
            holding.hasMissingPrice = true;
        if (acquires && (!holding.firstBuyDate || row->date < *holding.firstBuyDate))
            holding.firstBuyDate = row->date;
    }
    holding.wacc = basis.wacc();

    for (const StockTransaction *row : transactions) {
        if (row->type == TransactionType::Sell) {
            if (row->price <= Decimal())
                holding.hasMissingPrice = true;
            // A custom cost changes only the tax. Booked profit still uses the holding's own
            // average.
            const Decimal taxBasis = row->customWacc.value_or(holding.wacc);
            const Decimal sale = row->units * row->price;
            // The tax is on the price gain; the sale's own commission is not deducted.
            const Decimal gain = sale - row->units * taxBasis;
            // A sale at a loss adds no tax and does not offset another sale's gain. Selling 10
            // units at 150 that cost 100 gains 500, taxed 37.50 at a rate of 0.075.
            if (gain > Decimal())
                holding.realisedTax += gain * row->cgtRate;
            holding.soldProceeds += sale - row->commission;
        } else if (row->type == TransactionType::Dividend) {
            holding.dividends += row->units * row->price;
        }
    }
    holding.soldUnits = basis.sold;
    holding.units = basis.units();
    holding.invested = basis.invested();
    return holding;
}

} // namespace

void CostBasis::add(const StockTransaction &row)
{
    switch (row.type) {
    case TransactionType::Buy:
        bought += row.units;
        // Bonus units add no cost, so they lower the average: 100 units at 200 with 80 commission
        // cost 20,080, and 100 bonus units bring that from 200.80 to 100.40 each.
        cost += row.units * row.price + row.commission;
        break;
    case TransactionType::Bonus: bonus += row.units; break;
    case TransactionType::Sell: sold += row.units; break;
    case TransactionType::Dividend: break;
    }
}

Decimal CostBasis::wacc() const
{
    const Decimal units = acquired();
    return units > Decimal() ? cost / units : Decimal();
}

Decimal PortfolioTotals::gainPercent() const
{
    return invested > Decimal() ? unrealised / invested * Decimal::fromInt(100) : Decimal();
}

Decimal PortfolioTotals::todayPercent() const
{
    // Taking today's change off gives the value before it: 1,050 now with 50 gained today is 5 %
    // on 1,000.
    const Decimal before = marketValue - today;
    return before > Decimal() ? today / before * Decimal::fromInt(100) : Decimal();
}

namespace HoldingEngine {

QList<Holding> deriveAll(const QList<StockTransaction> &transactions)
{
    // Both `groups` and `symbols` grow together, so one index serves both. The groups hold
    // pointers into the caller's list, which stays unchanged during the call.
    QHash<QString, qsizetype> slotOf;
    std::vector<std::vector<const StockTransaction *>> groups;
    QList<QString> symbols;
    for (const StockTransaction &row : transactions) {
        const auto found = slotOf.constFind(row.symbol);
        qsizetype slot;
        if (found == slotOf.constEnd()) {
            slot = qsizetype(groups.size());
            slotOf.insert(row.symbol, slot);
            symbols.append(row.symbol);
            groups.emplace_back();
        } else {
            slot = *found;
        }
        groups[size_t(slot)].push_back(&row);
    }
    QList<Holding> holdings;
    holdings.reserve(symbols.size());
    for (qsizetype i = 0; i < symbols.size(); ++i)
        holdings.append(holdingOf(symbols.at(i), groups[size_t(i)]));
    return holdings;
}

Holding fromTransactions(const QString &symbol, const QList<StockTransaction> &transactions)
{
    std::vector<const StockTransaction *> rows;
    rows.reserve(size_t(transactions.size()));
    for (const StockTransaction &row : transactions)
        rows.push_back(&row);
    // The rows' own symbols are not checked, so the caller must pass only rows of this symbol.
    return holdingOf(symbol, rows);
}

PortfolioTotals totalsFor(const QList<Holding> &holdings, const QDateTime &now)
{
    PortfolioTotals totals;
    int missing = 0;
    int priced = 0;
    for (const Holding &holding : holdings) {
        if (holding.isOpen()) {
            ++totals.openCount;
            totals.invested += holding.invested;
            const Decimal value = holding.currentValue();
            totals.marketValue += value;
            const Decimal realisable = holding.realisableValue(now);
            totals.realisable += realisable;
            // Holdings without market value still count in invested but not in unrealised,
            // matching unrealisedPnl(), so a missing quote does not look like a loss.
            if (value > Decimal()) {
                totals.unrealised += realisable - holding.invested;
                totals.exitCharges += value - realisable;
            }
            totals.today += holding.units * holding.dayChange;
            if (holding.hasMissingPrice)
                ++missing;
            if (holding.hasPrice)
                ++priced;
        } else {
            ++totals.closedCount;
        }
        // Outside the branch on purpose: closed positions keep their dividends and booked profit
        // in the totals.
        totals.dividends += holding.dividends;
        totals.booked += holding.bookedPnl();
    }
    totals.hasMissingPrice = missing > 0;
    // Four open holdings with one missing a price give 0.75. The test also avoids dividing by zero
    // and leaves the default of 1.
    if (totals.openCount > 0)
        totals.pricedFraction = Decimal::fromInt(totals.openCount - missing) / Decimal::fromInt(totals.openCount);
    // One live price among the open holdings is enough to end the wait.
    totals.awaitingPrices = totals.openCount > 0 && priced == 0;
    return totals;
}

} // namespace HoldingEngine
} // namespace tessaron
