/*
 * Turns paper-trading records into the flat rows that QML reads. Exact figures are converted to
 * double at this last step, after any multiplication has been done on the exact values. Day keys,
 * labels and countdowns come from WorkingDayUtils, MarketTime and paperformat, so a row and its
 * section header agree on which Nepal day they belong to. Settlement rows take their day's facts
 * from a SettlementDays cache, which is built for one `now` and shared by a whole list.
 */
#include "features/paper_trading/paperrows.h"

#include "core/time/markettime.h"
#include "features/paper_trading/paperviewformat.h"
#include "market/paper/workingdayutils.h"

#include <limits>

namespace tessaron {

PaperPortfolioRow PaperPortfolioRow::of(const Portfolio &portfolio)
{
    // Filled by position, so the values must keep the order in which the header declares the
    // fields; two swapped doubles would still compile.
    return PaperPortfolioRow {portfolio.id, portfolio.name, portfolio.createdAt, portfolio.virtualCapital.toDouble(),
        portfolio.virtualBalance.toDouble()};
}

// The caller decides `priced`; it is not worked out from the figures, since a price or change of 0
// alone cannot tell a missing price from a real zero.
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
    // Made by the same call that keys PaperTransactionDayRow, so every row can find its header by
    // this text.
    row.dayKey = WorkingDayUtils::nepalDayKey(t.date);
    row.commission = t.commission.toDouble();
    // Multiplied exactly, then converted once: 10 units at 500.25 give 5002.5.
    row.amount = (t.units * t.price).toDouble();
    row.reason = t.reason;
    return row;
}

// `at` maps a day key to its index in `days`, so the orders need not be sorted. Orders of Jan 5,
// Jan 4 and Jan 5 again give two rows, Jan 5 with count 2 and then Jan 4 with count 1.
QList<PaperTransactionDayRow> PaperTransactionDayRow::listOf(const QList<StockTransaction> &transactions)
{
    QList<PaperTransactionDayRow> days;
    QHash<QString, qsizetype> at;
    for (const StockTransaction &t : transactions) {
        const QString key = WorkingDayUtils::nepalDayKey(t.date);
        auto found = at.constFind(key);
        if (found == at.constEnd()) {
            // Labelled by the day's first order, as the header always was.
            found = at.insert(key, days.size());
            days.append(PaperTransactionDayRow {key, paperformat::nepalDayText(t.date), 0});
        }
        ++days[*found].count;
    }
    return days;
}

namespace {

PendingSettlementRow rowOf(const PendingSettlement &s, SettlementDays &days)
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
    // This reference points into the cache's hash, and a later of() call that inserts a day may
    // move it, so it is read at once and not kept.
    const SettlementDays::Day &day = days.of(s.settlementDate);
    row.dayKey = day.dayKey;
    row.dayLabel = day.dayLabel;
    row.daysLeft = day.daysLeft;
    row.countdownText = day.countdownText;
    return row;
}

} // namespace

// The key is the Nepal day, not the instant: two instants of one day share an entry, computed from
// whichever came first. Entries hold for the `now` given at construction, so another `now` needs
// another object.
const SettlementDays::Day &SettlementDays::of(const QDateTime &settlementDate)
{
    const QDate date = WorkingDayUtils::nepalDay(settlementDate);
    // Invalid dates share this one key, which keeps them apart from real days.
    const qint64 julian = date.isValid() ? date.toJulianDay() : std::numeric_limits<qint64>::min();
    auto found = m_days.find(julian);
    if (found != m_days.end())
        return *found;
    Day day;
    day.day = date;
    day.dayKey = WorkingDayUtils::dayKey(date);
    day.dayLabel = date.isValid() ? MarketTime::day(date) : day.dayKey;
    day.start = WorkingDayUtils::startOfNepalDay(date);
    day.daysLeft = WorkingDayUtils::daysUntilSettlement(settlementDate, m_now);
    day.countdownText = WorkingDayUtils::getSettlementCountdownText(settlementDate, m_now);
    return *m_days.insert(julian, day);
}

PendingSettlementRow PendingSettlementRow::of(const PendingSettlement &s, const QDateTime &now)
{
    SettlementDays days(now);
    return rowOf(s, days);
}

QList<PendingSettlementRow> PendingSettlementRow::listOf(
    const QList<PendingSettlement> &settlements, const QDateTime &now)
{
    SettlementDays days(now);
    QList<PendingSettlementRow> rows;
    rows.reserve(settlements.size());
    for (const PendingSettlement &s : settlements)
        rows.append(rowOf(s, days));
    return rows;
}

PaperSummaryRow PaperSummaryRow::of(const PaperTradingSummary &s)
{
    // Also filled by position, with two ints among the doubles; a new field must go in the same
    // place here and in the header.
    return PaperSummaryRow {s.walletBalance.toDouble(), s.totalInvested.toDouble(), s.currentWorth.toDouble(),
        s.totalPnL.toDouble(), s.pnLPercentage.toDouble(), s.initialCapital.toDouble(), s.holdingsCount,
        s.todaysGain.toDouble(), s.pendingBuyAmount.toDouble(), s.pendingSettlementsCount, s.totalCollateral.toDouble(),
        s.utilizedCollateral.toDouble(), s.availableCollateral.toDouble()};
}

} // namespace tessaron

#include "moc_paperrows.cpp"
