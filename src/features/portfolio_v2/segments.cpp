/*
 * Splits a transaction list into segments and turns each segment into valued holdings. Grouping
 * collects a segment's transactions by symbol, calculation rebuilds one holding from each group
 * with its live fields at 0, and valuing fills those fields from the stock index and sorts the
 * result. Because the steps are separate, a price change needs just the valuing step again. Totals
 * and the gainers and losers filter read the live fields, so they belong after valuing. Nothing
 * here keeps state between calls.
 */
#include "features/portfolio_v2/segments.h"

#include "market/models/holdingrules.h"
#include "market/models/stockmodel.h"
#include "market/portfolio_state/classicvaluation.h"

#include <algorithm>

namespace tessaron {
namespace {

// Stock figures arrive as doubles; their shortest text is the exact value.
Decimal exactFigure(double value)
{
    // A figure with no decimal form becomes 0, which withLivePrice reads as no price when it is
    // the last price.
    return Decimal::fromDouble(value).value_or(Decimal());
}

QString displayName(const StockModel *stock, const QString &symbol)
{
    // A null stock is allowed: a symbol that is not in the live list is then its own name.
    if (stock && !stock->companyName.isEmpty())
        return stock->companyName;
    if (stock && !stock->securityName.isEmpty())
        return stock->securityName;
    return symbol;
}

} // namespace

QString segmentLabel(PortfolioSegment segment)
{
    switch (segment) {
    case PortfolioSegment::Summary: return QStringLiteral("Summary");
    case PortfolioSegment::Ipo: return QStringLiteral("IPO");
    case PortfolioSegment::Secondary: return QStringLiteral("Secondary");
    case PortfolioSegment::BonusRights: return QStringLiteral("Bonus & Rights");
    case PortfolioSegment::MutualFunds: return QStringLiteral("Mutual Funds");
    }
    return {};
}

QString segmentKey(PortfolioSegment segment)
{
    // Each key must stay distinct, since segmentFromKey finds a segment by comparing these texts.
    switch (segment) {
    case PortfolioSegment::Summary: return QStringLiteral("summary");
    case PortfolioSegment::Ipo: return QStringLiteral("ipo");
    case PortfolioSegment::Secondary: return QStringLiteral("secondary");
    case PortfolioSegment::BonusRights: return QStringLiteral("bonusRights");
    case PortfolioSegment::MutualFunds: return QStringLiteral("mutualFunds");
    }
    return {};
}

std::optional<PortfolioSegment> segmentFromKey(const QString &key)
{
    // Searches the output of segmentKey, so the two directions cannot drift apart. The match is
    // exact: "IPO" finds nothing, "ipo" finds the segment.
    for (PortfolioSegment segment : AllSegments) {
        if (segmentKey(segment) == key)
            return segment;
    }
    return std::nullopt;
}

std::optional<PortfolioSegment> segmentForSource(std::optional<TransactionSource> source)
{
    // None is passed on rather than a default; belongsTo is where a trade without a source becomes
    // Secondary.
    if (!source)
        return std::nullopt;
    switch (*source) {
    case TransactionSource::Ipo:
    case TransactionSource::Fpo:
    case TransactionSource::Auction: return PortfolioSegment::Ipo;
    case TransactionSource::SecondaryBuy: return PortfolioSegment::Secondary;
    case TransactionSource::Rights:
    case TransactionSource::Bonus: return PortfolioSegment::BonusRights;
    }
    return std::nullopt;
}

bool belongsTo(const StockTransaction &transaction, PortfolioSegment segment)
{
    // Must come before the switch, which turns dividends away: Summary is the one segment that
    // counts them.
    if (segment == PortfolioSegment::Summary)
        return true;
    // A sale marked SecondaryBuy of shares that came in by Ipo lowers the units in Secondary and
    // leaves those in Ipo as they were. Mutual Funds matches no case, as segmentForSource never
    // returns it.
    switch (transaction.type) {
    case TransactionType::Buy:
    case TransactionType::Sell:
        // A sale goes by its own source, not by the source of what it sells.
        return segmentForSource(transaction.source).value_or(PortfolioSegment::Secondary) == segment;
    case TransactionType::Bonus: return segment == PortfolioSegment::BonusRights;
    case TransactionType::Dividend: return false;
    }
    return false;
}

SegmentHolding SegmentHolding::withLivePrice(Decimal dayChange, Decimal lastPrice) const
{
    SegmentHolding valued = *this;
    // Clears amounts left from an earlier valuation, so the early return below cannot carry old
    // ones along.
    valued.currentValue = valued.todaysGain = valued.unrealisedPnl = valued.receivable = Decimal();
    // Without open units the price is still filled in, but every amount stays 0.
    if (units <= Decimal()) {
        valued.ltp = lastPrice;
        valued.change = dayChange;
        valued.hasLivePrice = lastPrice > Decimal();
        return valued;
    }
    // With 10 units at a wacc of 200, a price of 250 and a day's change of 5, the current value is
    // 2500 and today's gain 50.
    if (lastPrice > Decimal()) {
        valued.ltp = lastPrice;
        valued.change = dayChange;
        valued.currentValue = units * lastPrice;
        valued.todaysGain = units * dayChange;
        valued.hasLivePrice = true;
    } else {
        // At cost: the exit charges show as a loss.
        valued.ltp = valued.change = Decimal();
        valued.currentValue = units * wacc;
        valued.hasLivePrice = false;
    }
    // Needs the current value from either branch above, and the profit in turn needs the
    // receivable. A receivable of 2400 on an investment of 2000 is a profit of 400, or 20 per
    // cent.
    valued.receivable = ClassicValuation::receivableAmount(valued.currentValue, investment);
    valued.unrealisedPnl = valued.receivable - investment;
    return valued;
}

Decimal SegmentHolding::profitPercent() const
{
    // Units that cost nothing would otherwise divide by 0.
    if (investment <= Decimal())
        return Decimal();
    return unrealisedPnl / investment * Decimal::fromInt(100);
}

namespace HoldingCalculator {

SegmentHolding fromTransactions(
    const QString &symbol, const QList<StockTransaction> &transactions, const QString &displayName)
{
    SegmentHolding holding;
    holding.symbol = symbol;
    holding.name = displayName.isEmpty() ? symbol : displayName;
    // A failed rebuild leaves the units at 0, and calculate then drops the holding.
    const auto rebuilt = HoldingRules::rebuild(QString(), symbol, transactions);
    if (!rebuilt)
        return holding;
    holding.units = rebuilt->currentUnits;
    holding.soldUnits = rebuilt->soldUnits;
    holding.investment = rebuilt->investment;
    holding.wacc = rebuilt->wacc;
    holding.proceeds = rebuilt->soldValue;
    holding.dividends = rebuilt->dividend;
    holding.taxPaid = rebuilt->totalCgt;
    return holding;
}

} // namespace HoldingCalculator

LiveStocks indexStocks(const QList<StockModel> &stocks)
{
    // The index stores the addresses of the list's elements, so the list must outlive it and stay
    // unchanged while it is in use.
    LiveStocks index;
    index.reserve(stocks.size());
    for (const StockModel &stock : stocks)
        index.insert(stock.symbol, &stock);
    return index;
}

namespace SegmentAggregator {

QList<std::pair<QString, QList<StockTransaction>>> groupForSegment(
    const QList<StockTransaction> &transactions, PortfolioSegment segment)
{
    QList<std::pair<QString, QList<StockTransaction>>> groups;
    if (segment == PortfolioSegment::MutualFunds)
        return groups;
    // Maps a symbol to its index in groups. An index stays valid when an append moves the groups,
    // which a pointer would not. Transactions for A, B, A give A with two rows, then B with one.
    QHash<QString, qsizetype> position;
    for (const StockTransaction &transaction : transactions) {
        if (!belongsTo(transaction, segment))
            continue;
        auto at = position.constFind(transaction.symbol);
        if (at == position.constEnd()) {
            at = position.insert(transaction.symbol, groups.size());
            groups.append({transaction.symbol, {}});
        }
        groups[*at].second.append(transaction);
    }
    return groups;
}

QList<SegmentHolding> calculate(
    const LiveStocks &stocks, PortfolioSegment segment, const QList<StockTransaction> &transactions)
{
    QList<SegmentHolding> held;
    // The stocks serve only to name the holdings here. Valuing copies the name, so a changed name
    // shows after the next calculation, not after a tick.
    for (const auto &[symbol, rows] : groupForSegment(transactions, segment)) {
        SegmentHolding holding
            = HoldingCalculator::fromTransactions(symbol, rows, displayName(stocks.value(symbol, nullptr), symbol));
        // Fully sold, or a segment's sales above its buys: the position is gone,
        // with its proceeds, tax and dividends.
        if (holding.units > Decimal())
            held.append(std::move(holding));
    }
    return held;
}

QList<SegmentHolding> value(const LiveStocks &stocks, const QList<SegmentHolding> &calculated)
{
    QList<SegmentHolding> valued;
    valued.reserve(calculated.size());
    for (const SegmentHolding &holding : calculated) {
        // A holding whose stock is not in the index stays in the list, valued at cost.
        const StockModel *stock = stocks.value(holding.symbol, nullptr);
        valued.append(stock ? holding.withLivePrice(exactFigure(stock->change), exactFigure(stock->ltp))
                            : holding.withLivePrice(Decimal(), Decimal()));
    }
    // The symbol decides between equal values because std::sort does not keep their order; without
    // it such rows could change places between ticks.
    std::sort(valued.begin(), valued.end(), [](const SegmentHolding &a, const SegmentHolding &b) {
        if (a.currentValue != b.currentValue)
            return a.currentValue > b.currentValue;
        return a.symbol < b.symbol;
    });
    return valued;
}

QList<SegmentHolding> holdingsForSegment(
    const LiveStocks &stocks, PortfolioSegment segment, const QList<StockTransaction> &transactions)
{
    return value(stocks, calculate(stocks, segment, transactions));
}

PortfolioSummary summarize(const QList<SegmentHolding> &holdings)
{
    QList<PortfolioItem> items;
    items.reserve(holdings.size());
    for (const SegmentHolding &holding : holdings) {
        PortfolioItem item;
        item.symbol = holding.symbol;
        item.currentUnits = holding.units;
        item.soldUnits = holding.soldUnits;
        item.investment = holding.investment;
        item.wacc = holding.wacc;
        item.currentValue = holding.currentValue;
        item.soldValue = holding.proceeds;
        item.dividend = holding.dividends;
        item.totalCgt = holding.taxPaid;
        item.todaysGain = holding.todaysGain;
        // The sold units' cost is taken at the average: proceeds of 1200 for 5 units at a wacc of
        // 200, less tax of 15, give 185. Dividends are passed separately.
        item.realGain = holding.proceeds - holding.soldUnits * holding.wacc - holding.taxPaid;
        item.unrealGainLoss = holding.unrealisedPnl;
        item.receivableAmount = holding.receivable;
        items.append(std::move(item));
    }
    return ClassicValuation::summaryFromItems(items);
}

} // namespace SegmentAggregator

QString filterLabel(HoldingsFilter filter)
{
    switch (filter) {
    case HoldingsFilter::All: return QStringLiteral("All");
    case HoldingsFilter::Gainers: return QStringLiteral("Gainers");
    case HoldingsFilter::Losers: return QStringLiteral("Losers");
    }
    return {};
}

QList<SegmentHolding> applyHoldingsFilter(const QList<SegmentHolding> &holdings, HoldingsFilter filter)
{
    if (filter == HoldingsFilter::All)
        return holdings;
    // Keeps the incoming order. The sign is that of the profit after exit charges, so a price
    // slightly above cost can still make a loser.
    QList<SegmentHolding> kept;
    for (const SegmentHolding &holding : holdings) {
        const bool keep
            = filter == HoldingsFilter::Gainers ? holding.unrealisedPnl > Decimal() : holding.unrealisedPnl < Decimal();
        if (keep)
            kept.append(holding);
    }
    return kept;
}

} // namespace tessaron
