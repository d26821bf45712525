#include "features/paper_trading/paperrows.h"

#include "core/time/markettime.h"
#include "market/paper/workingdayutils.h"

namespace tessaron {

PaperPortfolioRow PaperPortfolioRow::of(const Portfolio &portfolio)
{
    return PaperPortfolioRow {portfolio.id, portfolio.name, portfolio.createdAt, portfolio.virtualCapital.toDouble(),
        portfolio.virtualBalance.toDouble()};
}

PaperHoldingRow PaperHoldingRow::of(const PortfolioItem &item, bool priced)
{
    PaperHoldingRow row;
    row.symbol = item.symbol;
    row.name = item.name;
    row.portfolioId = item.portfolioId;
    row.currentUnits = item.currentUnits.toDouble();
    row.soldUnits = item.soldUnits.toDouble();
    row.investment = item.investment.toDouble();
    row.wacc = item.wacc.toDouble();
    row.soldValue = item.soldValue.toDouble();
    row.dividend = item.dividend.toDouble();
    row.lastTradedPrice = item.lastTradedPrice.toDouble();
    row.change = item.change.toDouble();
    row.changePercentage = item.changePercentage.toDouble();
    row.currentValue = item.currentValue.toDouble();
    row.estimatedGainLoss = item.estimatedGainLoss.toDouble();
    row.todaysGain = item.todaysGain.toDouble();
    row.priced = priced;
    return row;
}

PaperTransactionRow PaperTransactionRow::of(const StockTransaction &t)
{
    PaperTransactionRow row;
    row.id = t.id;
    row.symbol = t.symbol;
    row.portfolioId = t.portfolioId;
    row.type = storedText(t.type);
    row.units = t.units.toDouble();
    row.price = t.price.toDouble();
    row.date = t.date;
    row.dayKey = WorkingDayUtils::nepalDayKey(t.date);
    row.commission = t.commission.toDouble();
    row.amount = (t.units * t.price).toDouble();
    row.reason = t.reason;
    return row;
}

PendingSettlementRow PendingSettlementRow::of(const PendingSettlement &s, const QDateTime &now)
{
    PendingSettlementRow row;
    row.id = s.id;
    row.portfolioId = s.portfolioId;
    row.symbol = s.symbol;
    row.stockName = s.stockName;
    row.type = storedText(s.type);
    row.units = s.units.toDouble();
    row.price = s.price.toDouble();
    row.tradeDate = s.tradeDate;
    row.settlementDate = s.settlementDate;
    row.status = storedText(s.status);
    row.brokerage = s.brokerage.toDouble();
    row.sebonFee = s.sebonFee.toDouble();
    row.dpCharge = s.dpCharge.toDouble();
    row.capitalGainsTax = s.capitalGainsTax.toDouble();
    row.totalFees = s.totalFees.toDouble();
    row.netAmount = s.netAmount.toDouble();
    row.wacc = s.wacc.toDouble();
    row.amount = (s.units * s.price).toDouble();
    row.dayKey = WorkingDayUtils::nepalDayKey(s.settlementDate);
    row.dayLabel = MarketTime::dayLabel(row.dayKey).value_or(row.dayKey);
    row.daysLeft = WorkingDayUtils::daysUntilSettlement(s.settlementDate, now);
    row.countdownText = WorkingDayUtils::getSettlementCountdownText(s.settlementDate, now);
    return row;
}

PaperSummaryRow PaperSummaryRow::of(const PaperTradingSummary &s)
{
    return PaperSummaryRow {s.walletBalance.toDouble(), s.totalInvested.toDouble(), s.currentWorth.toDouble(),
        s.totalPnL.toDouble(), s.pnLPercentage.toDouble(), s.initialCapital.toDouble(), s.holdingsCount,
        s.todaysGain.toDouble(), s.pendingBuyAmount.toDouble(), s.pendingSettlementsCount, s.totalCollateral.toDouble(),
        s.utilizedCollateral.toDouble(), s.availableCollateral.toDouble()};
}

} // namespace tessaron

#include "moc_paperrows.cpp"
