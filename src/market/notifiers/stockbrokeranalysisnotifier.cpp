/*
 * Loads the broker analysis of one stock. load() and loadTimeframe() put the new state in place
 * with begin() before they call loadStock(), which reads the timeframe back from state(); in the
 * other order the old timeframe would be requested.
 */
#include "market/notifiers/stockbrokeranalysisnotifier.h"

#include "core/base/detached.h"

namespace tessaron {

namespace {

BrokerAnalysisState initialFor(const QString &symbol)
{
    BrokerAnalysisState state;
    state.brokerId = symbol;
    state.brokerName = symbol;
    return state;
}

} // namespace

// The base is initialised before m_symbol, so initialFor() still reads the symbol before it is
// moved away.
StockBrokerAnalysisNotifier::StockBrokerAnalysisNotifier(
    QString symbol, std::shared_ptr<BrokerAnalysisRepository> repository)
    : BrokerAnalysisNotifierBase(std::move(repository), initialFor(symbol)), m_symbol(std::move(symbol))
{
    // With `this` as context, the queued call is dropped if the notifier is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { startDetached(loadStock()); }, Qt::QueuedConnection);
}

StockBrokerAnalysisNotifier::~StockBrokerAnalysisNotifier() = default;

QCoro::Task<> StockBrokerAnalysisNotifier::load()
{
    begin(state().copyWith(true, std::nullopt));
    QCoro::Task<> work = loadStock();
    co_await std::move(work);
}

QCoro::Task<> StockBrokerAnalysisNotifier::loadTimeframe(AccDistTimeframe timeframe)
{
    // Choosing the current timeframe again fetches nothing.
    if (timeframe == state().timeframe)
        co_return;
    begin(state().copyWith(true, std::nullopt, {.timeframe = timeframe}));
    QCoro::Task<> work = loadStock();
    co_await std::move(work);
}

QCoro::Task<> StockBrokerAnalysisNotifier::loadStock()
{
    QCoro::Task<> work = apply(m_repository->fetchStockBrokerAnalysis(m_symbol, state().timeframe));
    co_await std::move(work);
}

} // namespace tessaron

#include "moc_stockbrokeranalysisnotifier.cpp"
