/*
 * Pages through the ranked buyers and sellers of one period. Each pair of limit and period has its
 * own notifier, which fetches and keeps an answer; the page state watches one at a time. User
 * choices change m_key or m_visible, then either sync() cuts the rows anew from the answer in hand
 * or reload() starts a load, which switches notifier if the key changed and awaits its result.
 */
#include "features/top_brokers/topbrokers.h"

#include "core/time/figureformat.h"

#include <algorithm>

namespace tessaron {

namespace {

// Takes both arguments by value: the coroutine frame then owns them, so the fetch does not rely on
// the notifier's members while it is suspended.
QCoro::Task<TopBrokersResponse> fetchTopBrokersOf(
    std::shared_ptr<AccumulationDistributionRepository> repository, TopBrokersKey key)
{
    co_return co_await repository->fetchTopBrokers(key.limit, key.timeframe);
}

QList<TopBrokerRow> topBrokerRows(const QList<TopBrokerEntry> &entries, qsizetype count)
{
    QList<TopBrokerRow> rows;
    const qsizetype shown = std::min(count, entries.size());
    rows.reserve(shown);
    for (qsizetype i = 0; i < shown; ++i) {
        const TopBrokerEntry &entry = entries[i];
        rows.append({int(i), entry.brokerId, entry.brokerName, entry.amount, topbrokers::formatAmount(entry.amount)});
    }
    return rows;
}

} // namespace

TopBrokersNotifier::TopBrokersNotifier(
    TopBrokersKey key, std::shared_ptr<AccumulationDistributionRepository> repository)
    : m_key(key), m_repository(std::move(repository))
{
    reload();
}

TopBrokersNotifier::~TopBrokersNotifier() = default;

bool TopBrokersNotifier::isEmpty() const
{
    return !value() || (value()->buyers.isEmpty() && value()->sellers.isEmpty());
}

QCoro::Task<TopBrokersResponse> TopBrokersNotifier::fetch()
{
    return fetchTopBrokersOf(m_repository, m_key);
}

namespace topbrokers {

QString formatAmount(double amount)
{
    return FigureFormat::rupees(amount);
}

bool showsViewMore(int loaded, int limit, int visibleRows)
{
    // True while loaded rows are still hidden, or when all are shown and the answer filled its
    // limit, so more may exist. With 12 loaded of 20 asked for and 12 visible it is false.
    return visibleRows < loaded || (loaded >= limit && visibleRows >= loaded);
}

} // namespace topbrokers

TopBrokersPaginationDecision nextTopBrokersPagination(int loaded, int limit, int visibleRows)
{
    // Rows in hand are used up first: 10 visible of 12 loaded gives 12 at the same limit. With 20
    // visible, 20 loaded and a limit of 20 it gives 25 rows and a limit of 40.
    if (visibleRows < loaded || loaded < limit)
        return {std::min(visibleRows + topbrokers::kVisibleStep, loaded), limit};
    return {visibleRows + topbrokers::kVisibleStep, limit + topbrokers::kLimitStep};
}

TopBrokersPageState::TopBrokersPageState(ProviderContainer &container, QObject *parent)
    : StateNotifier(parent), m_container(container)
{
    reload();
}

TopBrokersPageState::~TopBrokersPageState() = default;

QString TopBrokersPageState::message() const
{
    if (!m_answer || m_answer->success)
        return {};
    const QString text = m_answer->error.value_or(QString());
    return text.isEmpty() ? QStringLiteral("No data available") : text;
}

int TopBrokersPageState::loaded() const
{
    // The longer side counts, so 20 buyers and 13 sellers give 20.
    return m_answer ? int(std::max(m_answer->buyers.size(), m_answer->sellers.size())) : 0;
}

void TopBrokersPageState::pickTimeframe(int timeframe)
{
    if (timeframe < 0 || timeframe > int(AccDistTimeframe::oneYear))
        return;
    m_key = {topbrokers::kFirstLimit, AccDistTimeframe(timeframe)};
    m_visible = topbrokers::kFirstVisible;
    reload();
}

void TopBrokersPageState::deskPickTimeframe(int timeframe)
{
    if (timeframe != int(m_key.timeframe))
        pickTimeframe(timeframe);
}

void TopBrokersPageState::viewMore()
{
    if (!showsViewMore())
        return;
    const auto next = nextTopBrokersPagination(loaded(), m_key.limit, m_visible);
    m_visible = next.visibleRows;
    // With the limit unchanged the answer in hand already has the rows, so no load is needed.
    if (next.limit == m_key.limit) {
        sync();
        return;
    }
    m_key.limit = next.limit;
    reload();
}

void TopBrokersPageState::deskShowMore()
{
    if (!canShowMore())
        return;
    m_key.limit += topbrokers::kLimitStep;
    reload();
}

void TopBrokersPageState::refetch()
{
    // reload() alone would stay with the kept answer, as watchKey() returns early for an unchanged
    // key.
    if (m_member && m_member->key() == m_key)
        m_member->refresh();
    reload();
}

void TopBrokersPageState::watchKey()
{
    if (m_member && m_member->key() == m_key)
        return;
    // The old member stays alive in the container and would otherwise go on calling sync().
    QObject::disconnect(m_memberChanged);
    m_member = m_container.read(topBrokersProvider(m_key));
    m_memberChanged = connect(m_member.get(), &StateNotifier::stateChanged, this, &TopBrokersPageState::sync);
}

QCoro::Task<> TopBrokersPageState::load()
{
    watchKey();
    // Shows a kept answer before the wait.
    sync();
    auto result = co_await m_call.run(this, m_member->result());
    if (!result)
        co_return; // another member is watched now, or the page is gone
    sync();
    finish(*result);
}

void TopBrokersPageState::sync()
{
    // A member that is fetching again keeps its last answer on screen.
    m_answer = m_member ? m_member->value() : std::nullopt;
    m_previous.reset();
    if (!m_answer && m_key.limit > topbrokers::kFirstLimit) {
        const auto shorter = topBrokersProvider({m_key.limit - topbrokers::kLimitStep, m_key.timeframe});
        // Checked first because reading a member that does not exist yet would build it and start
        // a fetch.
        if (m_container.exists(shorter))
            m_previous = m_container.read(shorter)->value();
    }
    const TopBrokersResponse none;
    const TopBrokersResponse &answer = m_answer ? *m_answer : none;
    m_buyers.setRows(topBrokerRows(answer.buyers, m_visible));
    m_sellers.setRows(topBrokerRows(answer.sellers, m_visible));
    m_allBuyers.setRows(topBrokerRows(answer.buyers, answer.buyers.size()));
    m_allSellers.setRows(topBrokerRows(answer.sellers, answer.sellers.size()));
    const TopBrokersResponse &previous = m_previous ? *m_previous : none;
    m_previousBuyers.setRows(topBrokerRows(previous.buyers, previous.buyers.size()));
    m_previousSellers.setRows(topBrokerRows(previous.sellers, previous.sellers.size()));
    // Sent last, so listeners find both answers and all the lists in step.
    notify();
}

} // namespace tessaron

#include "moc_topbrokers.cpp"
