#pragma once

#include "core/base/decimal.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace tessaron {

struct Holding;
struct StockTransaction;

// The sums of a portfolio's holdings. Open holdings make the value figures;
// every holding, open or closed, its booked profit and dividends.
struct PortfolioTotals {
    Decimal invested;
    Decimal marketValue;
    Decimal realisable;
    Decimal unrealised;
    Decimal booked;
    Decimal dividends;
    Decimal today;
    Decimal exitCharges;
    int openCount = 0;
    int closedCount = 0;
    bool hasMissingPrice = false;
    // Open holdings without a missing price over all open holdings; 1 when
    // nothing is open.
    Decimal pricedFraction = Decimal::fromInt(1);
    bool awaitingPrices = false;

    // The headline percentages, the same on every page that shows the
    // totals: unrealised ÷ invested × 100 and today ÷ (market value − today)
    // × 100, each 0 when its base is not above 0.
    Decimal gainPercent() const;
    Decimal todayPercent() const;
    // Profit if sold, booked profit and dividends: the all-time profit.
    Decimal allTimeProfit() const { return booked + unrealised + dividends; }

    friend bool operator==(const PortfolioTotals &, const PortfolioTotals &) = default;
};

// What one symbol's transactions cost: every buy with its commission and
// every bonus share average into one cost per unit, and a sale takes units
// away at that cost. The holdings and the value chart both take the amount
// invested from it, so the chart's last day shows the holdings' figure.
struct CostBasis {
    Decimal bought;
    Decimal bonus;
    Decimal cost; // the buys with their commission
    Decimal sold;

    // A dividend changes nothing.
    void add(const StockTransaction &row);
    Decimal acquired() const { return bought + bonus; }
    Decimal wacc() const; // 0 before anything is acquired
    Decimal units() const { return acquired() - sold; }
    Decimal invested() const { return units() * wacc(); }
};

// Derives holdings from stored transactions and sums them. Pure: no storage,
// no clock of its own.
namespace HoldingEngine {

// One holding per symbol, in the order each symbol first occurs; default
// settings and no price.
QList<Holding> deriveAll(const QList<StockTransaction> &transactions);
// The holding of one symbol from that symbol's transactions, in any order.
Holding fromTransactions(const QString &symbol, const QList<StockTransaction> &transactions);
PortfolioTotals totalsFor(const QList<Holding> &holdings, const QDateTime &now);

} // namespace HoldingEngine
} // namespace tessaron
