#include "features/premium_content/researchprices.h"

#include "market/notifiers/stockproviders.h"

namespace tessaron {

const Provider<ResearchPrices> researchPricesProvider
    = construct<ResearchPrices>("researchPricesProvider", ProviderLifetime::AutoDispose, stockProvider);

ResearchPrices::ResearchPrices(StockNotifier &stocks, QObject *parent) : QObject(parent), m_stocks(stocks)
{
    connect(&m_stocks, &StateNotifier::stateChanged, this, &ResearchPrices::take);
    take();
}

void ResearchPrices::take()
{
    QHash<QString, double> next;
    const QList<StockModel> stocks = m_stocks.stocks();
    next.reserve(stocks.size());
    for (const StockModel &stock : stocks)
        next.insert(stock.symbol, stock.ltp);
    if (next == m_prices)
        return;
    m_prices = std::move(next);
    ++m_revision;
    Q_EMIT pricesChanged();
}

ResearchPricesWatch::ResearchPricesWatch(QObject *parent) : ProviderWatchOf(researchPricesProvider, parent) { }

} // namespace tessaron

#include "moc_researchprices.cpp"
