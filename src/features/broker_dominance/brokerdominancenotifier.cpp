#include "features/broker_dominance/brokerdominancenotifier.h"

#include "core/base/applogger.h"
#include "features/broker_dominance/brokerdominancebreakdown.h"
#include "features/scanner_kit/brokerkit.h"

#include <QStringList>

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

namespace tessaron {

namespace {

const QList<AccDistTimeframe> &bdPeriods()
{
    static const QList<AccDistTimeframe> periods {
        AccDistTimeframe::oneDay, AccDistTimeframe::threeDay, AccDistTimeframe::oneWeek, AccDistTimeframe::oneMonth};
    return periods;
}

// The fetch, filling the cache when it lands whether or not its query is
// still the one shown; every failure is logged.
QCoro::Task<BrokerDominanceData> bdFetchInto(BrokerDominanceRepository &repository, DominanceQuery query,
    std::shared_ptr<QHash<DominanceQuery, BrokerDominanceData>> cache)
{
    QCoro::Task<BrokerDominanceFetch> call
        = repository.fetch(query.group, query.threshold, query.sector, query.side, query.timeframe);
    std::optional<BrokerDominanceData> data;
    try {
        data = co_await std::move(call);
    } catch (...) {
        // Logged here, where an overtaken load's failure still arrives.
        AppLogger::e(QStringLiteral("BrokerDominance load failed"), safeErrorMessage(std::current_exception()));
        throw;
    }
    cache->insert(query, *data);
    co_return std::move(*data);
}

} // namespace

BrokerDominanceNotifier::BrokerDominanceNotifier(BrokerDominanceRepository &repository, QObject *parent)
    : StateNotifier(parent), m_repository(repository)
{
    // The first query's load starts now: nothing is cached yet.
    reload();
}

void BrokerDominanceNotifier::setQuery(const DominanceQuery &query)
{
    if (query == m_query)
        return;
    m_query = query;
    if (const auto found = m_cache->constFind(query); found != m_cache->cend()) {
        // Shown at once; a load for another query still running fills the
        // cache but shows nothing.
        m_call.cancel();
        publish(*found);
        return;
    }
    reload();
}

void BrokerDominanceNotifier::setTimeframe(AccDistTimeframe timeframe)
{
    DominanceQuery next = m_query;
    next.timeframe = timeframe;
    setQuery(next);
}

void BrokerDominanceNotifier::setSector(std::optional<QString> sector)
{
    DominanceQuery next = m_query;
    next.sector = std::move(sector);
    setQuery(next);
}

void BrokerDominanceNotifier::setGroup(BrokerDominanceGroup group)
{
    DominanceQuery next = m_query;
    next.group = group;
    setQuery(next);
}

void BrokerDominanceNotifier::setThreshold(DominanceRatioThreshold threshold)
{
    DominanceQuery next = m_query;
    next.threshold = threshold;
    setQuery(next);
}

void BrokerDominanceNotifier::setSide(std::optional<DominanceSide> side)
{
    DominanceQuery next = m_query;
    next.side = side;
    setQuery(next);
}

void BrokerDominanceNotifier::setTimeframeDuration(const QString &duration)
{
    for (const auto period : bdPeriods()) {
        if (accdisttimeframe::duration(period) == duration)
            setTimeframe(period);
    }
}

QVariant BrokerDominanceNotifier::sectorValue() const
{
    return m_query.sector ? QVariant(*m_query.sector) : QVariant::fromValue(nullptr);
}

void BrokerDominanceNotifier::setSectorValue(const QVariant &sector)
{
    if (!sector.isValid() || sector.isNull())
        setSector(std::nullopt);
    else
        setSector(sector.toString());
}

void BrokerDominanceNotifier::setGroupIndex(int group)
{
    setGroup(BrokerDominanceGroup(std::clamp(group, 0, 1)));
}

void BrokerDominanceNotifier::setRatioIndex(int ratio)
{
    setThreshold(DominanceRatioThreshold(std::clamp(ratio, 0, 4)));
}

void BrokerDominanceNotifier::setSideIndex(int side)
{
    setSide(side < 0 || side > 1 ? std::nullopt : std::optional<DominanceSide>(DominanceSide(side)));
}

void BrokerDominanceNotifier::publish(const BrokerDominanceData &data)
{
    m_data = data;
    // Another query's answer is a new list: a diff would keep a view's
    // survivors where they stood, below an emptied top. A reload of the same
    // query is diffed, so the view stays where it was.
    if (m_rowsFor == m_query) {
        m_rows.setRows(data.rows);
    } else {
        m_rowsFor = m_query;
        m_rows.resetRows(data.rows);
    }
    finishWith({});
}

QList<QStringList> BrokerDominanceNotifier::tableRows() const
{
    QList<QStringList> table;
    table.reserve(m_rows.rows().size());
    for (const auto &row : m_rows.rows()) {
        table.append(QStringList {row.symbol, BIFmt::qty(row.topBuyersBuyQty), BIFmt::qty(row.topSellersSellQty),
            row.ratioText(), row.sideLabel()});
    }
    return table;
}

QCoro::Task<> BrokerDominanceNotifier::loadQuery(DominanceQuery query, bool forceRefetch)
{
    if (!forceRefetch) {
        if (const auto found = m_cache->constFind(query); found != m_cache->cend()) {
            publish(*found);
            co_return;
        }
    }
    m_data.reset();
    m_rows.clear();
    setLoading(true);
    notify();
    auto result = co_await m_call.run(this, bdFetchInto(m_repository, query, m_cache));
    if (!result)
        co_return; // a newer load or a cached query is shown, or the notifier is gone
    if (result->ok()) {
        publish(result->value());
        co_return;
    }
    // A failure leaves any older data of this query in the cache.
    finish(*result);
}

QCoro::Task<> BrokerDominanceNotifier::load()
{
    return loadQuery(m_query, true);
}

QVariantMap BrokerDominanceNotifier::breakdown(const QString &symbol) const
{
    if (!m_data)
        return {};
    // A later row of the same symbol replaces an earlier one.
    const auto &rows = m_data->rows;
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        if (it->symbol == symbol) {
            return brokerdominance::brokerDominanceBreakdown(
                m_query.group, brokerdominance::dominancePeriodPhrase(m_query.timeframe), *it);
        }
    }
    return {};
}

} // namespace tessaron

#include "moc_brokerdominancenotifier.cpp"
