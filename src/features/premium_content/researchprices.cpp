/*
 * Keeps a lookup copy of the stock list's prices and offers it to QML. Every state change of the
 * StockNotifier runs take(), which rebuilds both tables and announces them only if something
 * differs.
 */
#include "features/premium_content/researchprices.h"

#include "market/notifiers/stockproviders.h"

#include <QVariantMap>

namespace tessaron {

const Provider<ResearchPrices> researchPricesProvider
    = construct<ResearchPrices>("researchPricesProvider", ProviderLifetime::AutoDispose, stockProvider);

ResearchPrices::ResearchPrices(StockNotifier &stocks, QObject *parent) : QObject(parent), m_stocks(stocks)
{
    connect(&m_stocks, &StateNotifier::stateChanged, this, &ResearchPrices::take);
    // The signal reports later changes only, so the stocks already loaded are taken here.
    take();
}

void ResearchPrices::take()
{
    QHash<QString, double> next;
    QHash<QString, std::pair<double, double>> quotes;
    const QList<StockModel> stocks = m_stocks.stocks();
    next.reserve(stocks.size());
    quotes.reserve(stocks.size());
    for (const StockModel &stock : stocks) {
        next.insert(stock.symbol, stock.ltp);
        // Symbols differing only in case share one quote, the last row's, but keep separate prices
        // in next.
        quotes.insert(stock.symbol.toUpper(), {stock.ltp, stock.changePercent});
    }
    if (next == m_prices && quotes == m_quotes)
        return;
    m_prices = std::move(next);
    m_quotes = std::move(quotes);
    // Raised after both tables are in place and before the signal, so a binding that re-evaluates
    // reads matching data.
    ++m_revision;
    Q_EMIT pricesChanged();
}

QVariant ResearchPrices::quoteOf(const QString &symbol) const
{
    const auto found = m_quotes.constFind(symbol.toUpper());
    if (found == m_quotes.cend())
        return {};
    return QVariantMap {{QStringLiteral("ltp"), found->first}, {QStringLiteral("changePercent"), found->second}};
}

ResearchPricesWatch::ResearchPricesWatch(QObject *parent) : ProviderWatchOf(researchPricesProvider, parent) { }

} // namespace tessaron

#include "moc_researchprices.cpp"
