#include "features/portfolio_switch/storeclassicholdings.h"

#include "market/portfolio_state/classicportfolio.h"
#include "market/repositories/portfoliorepository.h"

#include <stdexcept>

namespace tessaron {

StoreClassicHoldings::StoreClassicHoldings(Lazy<PortfolioRepository> repository, Lazy<PortfolioNotifier> holdings)
    : m_repository(std::move(repository)), m_holdings(std::move(holdings))
{
}

QCoro::Task<QStringList> StoreClassicHoldings::portfolioIds()
{
    PortfolioRepository *repository = m_repository.get();
    if (!repository)
        throw std::runtime_error("the application closed");
    const QList<Portfolio> portfolios = co_await repository->getPortfolios();
    // Paper holdings are written by paper trading's own settlements: rebuilt
    // from its transactions they would count pending buys, settle a buy twice
    // and take fees into cost.
    QStringList ids;
    for (const Portfolio &portfolio : portfolios) {
        if (portfolio.type != PortfolioType::Paper)
            ids << portfolio.id;
    }
    co_return ids;
}

QCoro::Task<int> StoreClassicHoldings::syncHoldingsFromTransactions(QString portfolioId)
{
    PortfolioRepository *repository = m_repository.get();
    if (!repository)
        throw std::runtime_error("the application closed");
    co_return co_await repository->syncHoldingsFromTransactions(std::move(portfolioId));
}

QCoro::Task<> StoreClassicHoldings::refreshClassicHoldings()
{
    if (PortfolioNotifier *holdings = m_holdings.get())
        holdings->refreshHoldings();
    co_return;
}

} // namespace tessaron
