#pragma once

#include "market/models/portfoliorecords.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace tessaron {

// The sample portfolios shown to a visitor who is not signed in, dated from
// `now`.
namespace PortfolioMocks {

QList<Portfolio> portfolios(const QDateTime &now);
// None for any other portfolio.
QList<PortfolioItem> holdings(const QString &portfolioId);
// Only "mock_portfolio_1" with "NABIL" has transactions.
QList<StockTransaction> transactions(const QString &portfolioId, const QString &symbol, const QDateTime &now);

} // namespace PortfolioMocks

} // namespace tessaron
