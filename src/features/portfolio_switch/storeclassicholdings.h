#pragma once

#include "core/di/providercontainer.h"
#include "features/portfolio_switch/classicholdingssync.h"

namespace tessaron {

class PortfolioNotifier;
class PortfolioRepository;

// The classic rebuild over the classic store: every portfolio (paper ones
// too), each rebuilt from its transactions, then the classic holdings read
// again. Nothing is made until a rebuild runs.
class StoreClassicHoldings final : public ClassicHoldingsSource {
public:
    StoreClassicHoldings(Lazy<PortfolioRepository> repository, Lazy<PortfolioNotifier> holdings);

    QCoro::Task<QStringList> portfolioIds() override;
    QCoro::Task<int> syncHoldingsFromTransactions(QString portfolioId) override;
    QCoro::Task<> refreshClassicHoldings() override;

private:
    Lazy<PortfolioRepository> m_repository;
    Lazy<PortfolioNotifier> m_holdings;
};

} // namespace tessaron
