/*
 * Loads the broker analysis of one stock through the base class, which holds the repository and
 * the state. Construction, refresh and setTimeframe all lead to loadStock, which builds the
 * request from m_symbol and the timeframe in the state and hands it to load.
 */
#include "features/notifiers/stockbrokeranalysisnotifier.h"

#include "core/base/detached.h"

#include <QPointer>

namespace tessaron {

namespace {

// The broker fields of the shared state carry the stock's symbol here.
BrokerAnalysisState initialFor(const QString &symbol)
{
    BrokerAnalysisState state;
    state.brokerId = symbol;
    state.brokerName = symbol;
    return state;
}

} // namespace

StockBrokerAnalysisNotifier::StockBrokerAnalysisNotifier(
    std::shared_ptr<BrokerAnalysisRepository> repository, QString symbol, QObject *parent)
    : BrokerAnalysisNotifierBase(std::move(repository), initialFor(symbol), parent), m_symbol(std::move(symbol))
{
    // Queuing lets the constructor finish before the load begins; with this as context, the call
    // is dropped if the notifier is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { startDetached(loadStock()); }, Qt::QueuedConnection);
}

StockBrokerAnalysisNotifier::~StockBrokerAnalysisNotifier() = default;

QCoro::Task<> StockBrokerAnalysisNotifier::refresh()
{
    setState(state().copyWith(true, std::nullopt));
    QCoro::Task<> work = loadStock();
    co_await std::move(work);
}

QCoro::Task<> StockBrokerAnalysisNotifier::setTimeframe(AccDistTimeframe timeframe)
{
    if (timeframe == state().timeframe)
        co_return;
    // The new timeframe must be in the state before loadStock runs, since it is read from there.
    setState(state().copyWith(true, std::nullopt, {.timeframe = timeframe}));
    QCoro::Task<> work = loadStock();
    co_await std::move(work);
}

QCoro::Task<> StockBrokerAnalysisNotifier::loadStock()
{
    QCoro::Task<BrokerAnalysisResponse> fetch = m_repository->fetchStockBrokerAnalysis(m_symbol, state().timeframe);
    QCoro::Task<> work = load(std::move(fetch));
    co_await std::move(work);
}

} // namespace tessaron
