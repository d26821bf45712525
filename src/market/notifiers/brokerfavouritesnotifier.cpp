/*
 * Loads the analysis of one chosen broker. A new broker, a new period and a reload share one path:
 * begin() writes the choice and the loading mark into the state, then loadBroker() reads the
 * choice back and fetches. In the other order the fetch would ask for the former choice.
 */
#include "market/notifiers/brokerfavouritesnotifier.h"

namespace tessaron {

BrokerFavouritesNotifier::BrokerFavouritesNotifier(std::shared_ptr<BrokerAnalysisRepository> repository)
    : BrokerAnalysisNotifierBase(std::move(repository), BrokerAnalysisState {})
{
}

BrokerFavouritesNotifier::~BrokerFavouritesNotifier() = default;

QCoro::QmlTask BrokerFavouritesNotifier::setBroker(const QString &brokerId, const QString &brokerName)
{
    return selectBroker(brokerId, brokerName);
}

// The strings are taken by value because a coroutine may still run after the caller's references
// have ended.
QCoro::Task<> BrokerFavouritesNotifier::selectBroker(QString brokerId, QString brokerName)
{
    if (brokerId == state().brokerId && state().hasData())
        co_return;
    begin(state().copyWith(true, std::nullopt, {.brokerId = brokerId, .brokerName = brokerName}));
    QCoro::Task<> work = loadBroker();
    co_await std::move(work);
}

QCoro::Task<> BrokerFavouritesNotifier::loadTimeframe(AccDistTimeframe timeframe)
{
    if (timeframe == state().timeframe)
        co_return;
    begin(state().copyWith(true, std::nullopt, {.timeframe = timeframe}));
    QCoro::Task<> work = loadBroker();
    co_await std::move(work);
}

QCoro::Task<> BrokerFavouritesNotifier::load()
{
    if (state().brokerId.isEmpty()) {
        // No broker yet: nothing to load again.
        finishWith(error());
        co_return;
    }
    begin(state().copyWith(true, std::nullopt));
    QCoro::Task<> work = loadBroker();
    co_await std::move(work);
}

QCoro::Task<> BrokerFavouritesNotifier::loadBroker()
{
    // A period can be picked before any broker, and loadTimeframe() has then already begun
    // loading; this ends it with an error instead of sending a request.
    if (state().brokerId.isEmpty()) {
        const QString noBroker = QStringLiteral("No broker selected");
        setState(state().copyWith(false, noBroker));
        finishWith(noBroker);
        co_return;
    }
    QCoro::Task<> work
        = apply(m_repository->fetchBrokerAnalysis(state().brokerId, state().brokerName, state().timeframe));
    co_await std::move(work);
}

} // namespace tessaron

#include "moc_brokerfavouritesnotifier.cpp"
