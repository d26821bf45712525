#pragma once

#include "core/base/decimal.h"
#include "market/portfolio/calculationsettings.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace tessaron {

struct Holding;
struct StockTransaction;

// A symbol's sector name; "" when the stock is not listed or has none.
using SectorLookup = std::function<QString(const QString &symbol)>;

// A stock or a sector holding a quarter or more of the open market value.
struct ConcentrationRisk {
    QString name;
    Decimal percent;
    Decimal value;
    bool isSector = false;

    friend bool operator==(const ConcentrationRisk &, const ConcentrationRisk &) = default;
};

struct ProfitContribution {
    QString symbol;
    Decimal profit; // the holding's total profit; may be negative
    Decimal sharePercent; // of all positive profits; 0 for a loss
    Decimal invested; // the cost held, or for a closed position the cost sold

    friend bool operator==(const ProfitContribution &, const ProfitContribution &) = default;
};

struct CostDrag {
    Decimal brokerCharges; // the commission of every transaction
    Decimal taxPaid;
    Decimal profitBeforeCosts;

    // Charges and tax over the profit before them; none without a profit.
    std::optional<Decimal> percentOfProfit() const;

    friend bool operator==(const CostDrag &, const CostDrag &) = default;
};

enum class ActionKind { MissingCostBasis, LongTermSoon, HarvestableLoss, TaxOnExit };

// One suggestion. But for a missing price, the detail ends in "about " and
// the screen completes it with the amount in whole rupees.
struct PortfolioAction {
    ActionKind kind = ActionKind::MissingCostBasis;
    QString symbol;
    QString title;
    QString detail;
    Decimal amount;
    std::optional<int> daysLeft; // long term soon only

    friend bool operator==(const PortfolioAction &, const PortfolioAction &) = default;
};

struct PortfolioAnalysis {
    QList<ConcentrationRisk> concentrations; // largest first
    QList<ProfitContribution> contributions; // largest profit first
    QList<PortfolioAction> actions; // missing prices, then days left, then amount
    CostDrag costDrag;
    int openCount = 0;
    int sectorCount = 0;
    Decimal totalValue;

    std::optional<ConcentrationRisk> topRisk() const;
};

namespace PortfolioAnalyser {

// The holdings carry the settings they are valued under; `settings` names the
// taxpayer and the long-term assumption for the tax rules.
PortfolioAnalysis analyse(const QList<Holding> &holdings, const SectorLookup &sectorOf,
    const CalculationSettings &settings, const QList<StockTransaction> &transactions, const QDateTime &now);

} // namespace PortfolioAnalyser
} // namespace tessaron
