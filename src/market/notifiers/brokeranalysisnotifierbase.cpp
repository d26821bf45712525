/*
 * Keeps the analysis state and its three row lists in step and settles the outcome of a load. A
 * derived notifier first calls begin() with a loading state, then hands its fetch to apply(),
 * which writes the result or the error. Both go through setState().
 */
#include "market/notifiers/brokeranalysisnotifierbase.h"

#include "core/base/errortext.h"
#include "market/notifiers/finishedtask.h"

#include <QQmlInfo>

namespace tessaron {

namespace {

// Keeps the repository while the fetch runs on it: the notifier may be gone
// when the lists come.
QCoro::Task<BrokerAnalysisResponse> holding(
    std::shared_ptr<BrokerAnalysisRepository> repository, QCoro::Task<BrokerAnalysisResponse> fetch)
{
    BrokerAnalysisResponse response = co_await std::move(fetch);
    Q_UNUSED(repository);
    co_return response;
}

} // namespace

BrokerAnalysisNotifierBase::BrokerAnalysisNotifierBase(
    std::shared_ptr<BrokerAnalysisRepository> repository, BrokerAnalysisState initial)
    : m_repository(std::move(repository)), m_state(std::move(initial))
{
}

BrokerAnalysisNotifierBase::~BrokerAnalysisNotifierBase() = default;

void BrokerAnalysisNotifierBase::setState(BrokerAnalysisState state)
{
    // The rows are replaced before notify(), so a listener finds lists that match the state.
    m_state = std::move(state);
    m_topBuy.setRows(m_state.topBuyStocks);
    m_topHolding.setRows(m_state.topHoldingStocks);
    m_topSell.setRows(m_state.topSellStocks);
    notify();
}

void BrokerAnalysisNotifierBase::begin(BrokerAnalysisState next)
{
    setState(std::move(next));
    // The test reads m_state because next has been moved from by now.
    if (m_state.isLoading)
        setLoading(true);
}

QCoro::QmlTask BrokerAnalysisNotifierBase::setTimeframe(int timeframe)
{
    // The number is used as a position in the supported periods: if there were three, 0 to 2 would
    // pass, while -1 or 3 would only give a warning.
    const auto &all = accdisttimeframe::apiSupported();
    if (timeframe < 0 || timeframe >= all.size()) {
        qmlWarning(this) << "no timeframe" << timeframe;
        return finishedTask();
    }
    return loadTimeframe(all.at(timeframe));
}

QCoro::Task<> BrokerAnalysisNotifierBase::apply(QCoro::Task<BrokerAnalysisResponse> fetch)
{
    QCoro::Task<BrokerAnalysisResponse> held = holding(m_repository, std::move(fetch));
    auto response = co_await m_call.run(this, std::move(held));
    // No response means that a later load took over or the notifier is gone, so nothing below may
    // run, not even a change to the loading mark.
    if (!response)
        co_return;
    if (!response->ok()) {
        // No lists are passed to copyWith() here, so the rows from the last good load stay.
        setState(m_state.copyWith(false, QStringLiteral("Error: ") + errorText(response->failure())));
        finish(*response);
    } else if (response->value().success) {
        const BrokerAnalysisResponse &lists = response->value();
        setState(m_state.copyWith(false, std::nullopt,
            {.topBuyStocks = lists.topBuyStocks,
                .topHoldingStocks = lists.topHoldingStocks,
                .topSellStocks = lists.topSellStocks,
                .lastUpdated = lists.updatedAt}));
        finishWith({});
    } else {
        // The call itself worked but the reply reports no success; its own message is shown, or a
        // fixed text if it has none.
        const QString message = response->value().error.value_or(QStringLiteral("Failed to load data"));
        setState(m_state.copyWith(false, message));
        finishWith(message);
    }
}

} // namespace tessaron

#include "moc_brokeranalysisnotifierbase.cpp"
