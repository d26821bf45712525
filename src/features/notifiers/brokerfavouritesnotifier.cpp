/*
 * Loads the analysis of one chosen broker. setBroker, setTimeframe and refresh first write their
 * change and the loading flag into the state, then call loadBroker, which reads broker and
 * timeframe back from that state; so the state must be set before the load.
 */
#include "features/notifiers/brokerfavouritesnotifier.h"

#include "core/base/detached.h"

namespace tessaron {

BrokerFavouritesNotifier::BrokerFavouritesNotifier(
    std::shared_ptr<BrokerAnalysisRepository> repository, QObject *parent)
    : BrokerAnalysisNotifierBase(std::move(repository), BrokerAnalysisState {}, parent)
{
}

BrokerFavouritesNotifier::~BrokerFavouritesNotifier() = default;

void BrokerFavouritesNotifier::requestBroker(const QString &brokerId, const QString &brokerName)
{
    startDetached(setBroker(brokerId, brokerName));
}

QCoro::Task<> BrokerFavouritesNotifier::setBroker(QString brokerId, QString brokerName)
{
    // Only the id is compared: the same broker under another name is skipped while it has data,
    // and fetched when it has none.
    if (brokerId == state().brokerId && state().hasData())
        co_return;
    setState(state().copyWith(true, std::nullopt, {.brokerId = brokerId, .brokerName = brokerName}));
    QCoro::Task<> work = loadBroker();
    co_await std::move(work);
}

QCoro::Task<> BrokerFavouritesNotifier::setTimeframe(AccDistTimeframe timeframe)
{
    if (timeframe == state().timeframe)
        co_return;
    setState(state().copyWith(true, std::nullopt, {.timeframe = timeframe}));
    QCoro::Task<> work = loadBroker();
    co_await std::move(work);
}

QCoro::Task<> BrokerFavouritesNotifier::refresh()
{
    if (state().brokerId.isEmpty())
        co_return;
    setState(state().copyWith(true, std::nullopt));
    QCoro::Task<> work = loadBroker();
    co_await std::move(work);
}

QCoro::Task<> BrokerFavouritesNotifier::loadBroker()
{
    // setTimeframe can get here without a broker; the loading flag it has just set must then be
    // taken back, which happens along with the error text.
    if (state().brokerId.isEmpty()) {
        setState(state().copyWith(false, QStringLiteral("No broker selected")));
        co_return;
    }
    QCoro::Task<BrokerAnalysisResponse> fetch
        = m_repository->fetchBrokerAnalysis(state().brokerId, state().brokerName, state().timeframe);
    QCoro::Task<> work = load(std::move(fetch));
    co_await std::move(work);
}

} // namespace tessaron
