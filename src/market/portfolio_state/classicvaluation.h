#pragma once

#include "core/base/decimal.h"
#include "market/models/portfoliorecords.h"

#include <QList>
#include <QString>

#include <optional>

namespace tessaron {

struct StockModel;

// One sector's share of the selected portfolio.
struct SectorAllocation {
    QString sector;
    Decimal currentValue;
    Decimal percentage; // 0 to 100
    int stockCount = 0;

    friend bool operator==(const SectorAllocation &, const SectorAllocation &) = default;
};

// The classic screens' sums over stored holdings and the live stock list.
// Plain functions: no store access, the stock list indexed once per call.
namespace ClassicValuation {

// What a holding would bring if sold now: the value less every sell charge
// and the short-term tax on a positive profit; 0 for a value of 0 or less.
Decimal receivableAmount(Decimal value, Decimal investment);
// The tax rate receivableAmount takes from a profit (a person's short-term
// sale), for the line that says what the estimate assumes.
Decimal assumedSaleTaxRate();
// The stored holdings, in order, with their live figures filled in.
QList<PortfolioItem> mergeWithStockData(const QList<PortfolioItem> &stored, const QList<StockModel> &stocks);
PortfolioSummary summaryFromItems(const QList<PortfolioItem> &items);
// Largest share first; equal shares keep their first appearance.
QList<SectorAllocation> sectorAllocation(const QList<PortfolioItem> &items, const QList<StockModel> &stocks);
// The selected portfolio of a loaded list: the first with no selection,
// else the one with the id, or none.
std::optional<Portfolio> selectedPortfolio(const QList<Portfolio> &portfolios, const std::optional<QString> &id);

} // namespace ClassicValuation
} // namespace tessaron
