#pragma once

#include "market/models/portfoliorecords.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tessaron {

// How a stored holding follows its transactions: moved one transaction at a
// time on each classic write, or rebuilt from the whole ledger. Plain
// computations over exact decimals; no store access.
namespace HoldingRules {

// A holding of every figure 0, named by its symbol.
PortfolioItem emptyHolding(const QString &portfolioId, const QString &symbol);

// The holding a stock's first transaction creates when it has none stored:
// a buy's cost (no cost per unit for no units), a bonus's units, a sale's or
// dividend's figures as the incremental rule gives them from nothing.
PortfolioItem firstHolding(const StockTransaction &transaction);

// The holding moved by one more transaction (the incremental rule). Symbol,
// name, portfolio id and the live figures are carried over.
PortfolioItem applyTransaction(const PortfolioItem &holding, const StockTransaction &transaction);

// The holding rebuilt from all the transactions of one symbol in one
// portfolio, in any order; none for no transactions.
std::optional<PortfolioItem> rebuild(
    const QString &portfolioId, const QString &symbol, const QList<StockTransaction> &transactions);

// Whether stored holding fields already hold the rebuilt figures: each of the
// seven figures a number within 0.0001 of the holding's.
bool sameHolding(const QVariantMap &stored, const PortfolioItem &holding);

} // namespace HoldingRules

} // namespace tessaron
