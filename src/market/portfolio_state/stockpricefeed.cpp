/*
 * Relays each state change of the StockNotifier as published(), which carries no list, so a
 * listener calls current() to read the notifier's present data.
 */
#include "market/portfolio_state/stockpricefeed.h"

#include "market/notifiers/stocknotifier.h"

namespace tessaron {

StockNotifierFeed::StockNotifierFeed(StockNotifier &stocks, QObject *parent) : StockPriceFeed(parent), m_stocks(stocks)
{
    connect(&m_stocks, &StateNotifier::stateChanged, this, &StockPriceFeed::published);
}

std::optional<QList<StockModel>> StockNotifierFeed::current() const
{
    return m_stocks.state().data();
}

} // namespace tessaron

#include "moc_stockpricefeed.cpp"
