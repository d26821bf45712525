#pragma once

#include "core/base/decimal.h"
#include "market/models/portfoliorecords.h"
#include "market/portfolio_state/classicvaluation.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessaron {

// The smart portfolio's figures over the classic holdings, summary and
// transactions: pure computations on exact decimals, no store access.
namespace SmartFigures {

// "Rs 1,234.50", "-Rs 12.00".
QString money(Decimal value);
// "1,23,456.50".
QString number(Decimal value);
// "+12.34%", "-2.10%".
QString signedPercent(Decimal value);
// "12.34%" with only its own minus sign.
QString percent(Decimal value);

// Gain after exit charges over investment, in per cent; 0 without investment.
Decimal holdingReturn(const PortfolioItem &item);

enum class HoldingsFilter { All, Gainers, Losers };
// Held holdings only; gainers above 0, losers below.
QList<PortfolioItem> filterHoldings(const QList<PortfolioItem> &items, HoldingsFilter filter);
QString emptyHoldingsText(HoldingsFilter filter);

// Columns 0 to 6: Qty, WACC, LTP, Invested, Current, P/L, CH%.
inline constexpr int ColumnCount = 7;
Decimal sortKey(const PortfolioItem &item, int column);
// Unsorted (column < 0) keeps the order; otherwise a stable sort on the key.
QList<PortfolioItem> sortHoldings(const QList<PortfolioItem> &items, int column, bool ascending);
// A header tap: the same column flips the order, a new one sorts largest first.
std::pair<int, bool> nextSort(int column, bool ascending, int tapped);

// "1W", "1M", "3M", "6M", "1Y", "All".
QStringList periods();
// The period's start in Nepal time: a week back to the second, months and
// years back to midnight of the same day number (rolling over like the
// calendar), 1 January 2000 for "All" and anything else.
QDateTime periodStart(const QString &label, const QDateTime &now);
// Strictly after the start.
QList<StockTransaction> inPeriod(const QList<StockTransaction> &transactions, const QDateTime &start);

enum class Trend { Gain, Loss, Neutral };

// The money put in over the period's transactions, oldest first, closing at
// the current value (or the running total without a summary).
struct PerformanceSeries {
    QList<Decimal> values; // y of x = 0 .. n, the last the closing point
    QStringList bottomLabels; // one per point: "MMM dd", "" for a repeat, "Now" last
    Trend trend = Trend::Neutral;
    int labelInterval = 1;
};
PerformanceSeries performanceSeries(
    const QList<StockTransaction> &inPeriodTransactions, const std::optional<Decimal> &closingValue);
// The chart's axis in the shared compact style, whole rupees below a
// thousand: "1.5 L", "12.4 K", "950".
QString axisLabel(double value);

// Best and worst by return among held holdings with an investment; ties go to
// the first listed.
struct Extremes {
    std::optional<PortfolioItem> best;
    std::optional<PortfolioItem> worst;
};
Extremes extremes(const QList<PortfolioItem> &items);
// "ABC (+4.00%)" and "ABC (-2.10%)"; the worst line never has a "+".
QString bestLine(const PortfolioItem &item);
QString worstLine(const PortfolioItem &item);
Decimal averageReturn(const PortfolioSummary &summary);

// A transaction card's flat-rate estimates.
struct CardCharges {
    Decimal amount;
    Decimal broker; // 0.4 %
    Decimal sebon; // 0.015 %
    Decimal net; // buy: amount + charges; sell: amount - charges; bonus: 0
};
CardCharges cardCharges(const StockTransaction &transaction);

// A sector's colour: its own when known, else the fallback palette by row.
QColor sectorColor(const QString &sector, int row);

} // namespace SmartFigures

// The quick add-lot sheet's input rules.
namespace QuickAddLot {
// The leading part of the text that reads as digits, one point, digits.
QString filterInput(const QString &text);
// "Required", "Invalid" or "" for a positive number.
QString validate(const QString &text);
// A plain market buy of the units at the price, charged the buy commission.
StockTransaction buildTransaction(
    const QString &portfolioId, const QString &symbol, Decimal units, Decimal price, const QDateTime &now);
// "Added 3 units of ABC": units rounded half away from zero.
QString confirmation(Decimal units, const QString &symbol);
} // namespace QuickAddLot

} // namespace tessaron
