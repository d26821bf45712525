/*
 * Recounts the market breadth for QML whenever the followed stock notifier changes state, and
 * signals only when a count or the waiting or failed flag differs.
 */
#include "features/home/marketsummaryviews.h"

#include "market/notifiers/stocknotifier.h"

namespace tessaron {

MarketBreadthCounts::MarketBreadthCounts(QObject *parent) : QObject(parent) { }

MarketBreadthCounts::~MarketBreadthCounts() = default;

StockNotifier *MarketBreadthCounts::stocks() const
{
    return m_stocks;
}

void MarketBreadthCounts::setStocks(StockNotifier *stocks)
{
    if (stocks == m_stocks)
        return;
    // Dropped first, so the replaced notifier can no longer cause a recount.
    disconnect(m_follow);
    m_stocks = stocks;
    if (stocks)
        m_follow = connect(stocks, &StateNotifier::stateChanged, this, &MarketBreadthCounts::recount);
    Q_EMIT stocksChanged();
    recount();
}

void MarketBreadthCounts::recount()
{
    // No notifier is treated as a loading one: the counts go to 0 and waiting is set, not failed.
    const StockNotifier::State state = m_stocks ? m_stocks->state() : StockNotifier::State::loading();
    const MarketBreadth breadth = MarketBreadth::of(state.data().value_or(QList<StockModel>()));
    const bool failed = state.whenOrNull<bool>({.error = [](const ApiError &) { return true; }}).has_value();
    const bool waiting = !state.isSuccess() && !failed;
    if (breadth == m_breadth && waiting == m_waiting && failed == m_failed)
        return;
    m_breadth = breadth;
    m_waiting = waiting;
    m_failed = failed;
    Q_EMIT countsChanged();
}

} // namespace tessaron

#include "moc_marketsummaryviews.cpp"
