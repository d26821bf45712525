/*
 * Creates the one market summary engine when the first stream is asked for and forwards refresh,
 * reconcile and dispose to it; those three do nothing while there is no engine.
 */
#include "market/repositories/marketrepositoryv2.h"

namespace tessaron {

MarketRepositoryV2::MarketRepositoryV2(
    std::shared_ptr<RestClient> rest, std::shared_ptr<MarketSseHub> live, std::shared_ptr<BoxStore> boxes, Clock &clock)
    : m_rest(std::move(rest)), m_live(std::move(live)), m_boxes(std::move(boxes)), m_clock(clock)
{
}

MarketRepositoryV2::~MarketRepositoryV2() = default;

std::unique_ptr<MarketSummaryStream> MarketRepositoryV2::getMarketSummaryStream()
{
    if (!m_hub)
        m_hub = std::make_unique<MarketSummaryHub>(m_rest, m_live, m_boxes, m_clock);
    return std::make_unique<MarketSummaryStream>(m_hub.get());
}

QCoro::Task<> MarketRepositoryV2::refreshNow()
{
    if (!m_hub)
        co_return;
    QCoro::Task<> refreshing = m_hub->refreshNow();
    co_await std::move(refreshing);
}

QCoro::Task<> MarketRepositoryV2::reconcileStatusFromSnapshot()
{
    if (!m_hub)
        co_return;
    QCoro::Task<> reconciling = m_hub->reconcileStatusFromSnapshot();
    co_await std::move(reconciling);
}

QCoro::Task<> MarketRepositoryV2::dispose()
{
    if (!m_hub)
        co_return;
    // Moving the engine out first empties m_hub, so a second dispose() returns at once and a later
    // stream request builds a new engine; the local keeps the old one alive until its disposal has
    // finished.
    std::unique_ptr<MarketSummaryHub> hub = std::move(m_hub);
    QCoro::Task<> disposing = hub->dispose();
    co_await std::move(disposing);
}

} // namespace tessaron
