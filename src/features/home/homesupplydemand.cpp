/*
 * Keeps a subscription to the demand and supply lists while the market is open and drops it on
 * closing. recompute first brings that subscription in line with the market summary, then picks
 * the body and cuts the rows from what is held. Each answer is timed before it is drawn, and
 * liveRefresh holds back reloads by that time.
 */
#include "features/home/homesupplydemand.h"

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "market/repositories/marketrepositoryproviders.h"
#include "market/repositories/marketsummarystream.h"

#include <algorithm>

namespace tessaron {

namespace {

// recompute passes the lists already cut to the limit, so the peak is that of the rows shown; an
// empty side gives 0.
double peakOf(const QList<SupplyDemandItem> &items)
{
    qint64 peak = 0;
    for (const SupplyDemandItem &item : items)
        peak = std::max(peak, item.totalQuantity);
    return double(peak);
}

} // namespace

HomeSupplyDemandSource::HomeSupplyDemandSource(QObject *parent) : MarketPageSource(parent) { }

HomeSupplyDemandSource::~HomeSupplyDemandSource() = default;

void HomeSupplyDemandSource::setLimit(int limit)
{
    if (limit == m_limit)
        return;
    m_limit = limit;
    recompute();
}

void HomeSupplyDemandSource::retry()
{
    if (ProviderContainer *owner = container())
        owner->invalidate(supplyDemandProvider);
}

void HomeSupplyDemandSource::liveRefresh()
{
    ProviderContainer *owner = container();
    if (!owner || !m_lists || m_lists->loading())
        return;
    // Whole seconds are compared: 44 returns here, 45 goes on to reload. With no answer noted yet
    // there is nothing to wait for, and the reload goes ahead.
    if (m_answeredAt && m_answeredAt->secsTo(owner->read(clockProvider)->now()) < FreshFor.count())
        return;
    owner->invalidate(supplyDemandProvider);
}

void HomeSupplyDemandSource::subscribe(ProviderContainer &container)
{
    m_summaries = container.subscribe(marketSummaryStreamProvider);
    follow(m_summaries.get(), &MarketSummaryStream::summaryChanged);
    // Read anew on an invalidation: the lists' notifier may be a new one.
    QObject::disconnect(m_listsChanged);
    // followLists returns at once when m_lists already agrees with the market's state, so without
    // this reset the old notifier would be kept.
    m_lists = {};
    followLists();
}

// The lists are watched only while the market is open: closed, nothing asks
// the server for them.
void HomeSupplyDemandSource::followLists()
{
    ProviderContainer *owner = container();
    const bool open = m_summaries && m_summaries->isOpen();
    // Nothing to do when the subscription already matches the market's state, which lets every
    // recompute call this.
    if (open == bool(m_lists) || !owner)
        return;
    QObject::disconnect(m_listsChanged);
    if (!open) {
        m_lists = {};
        // Forgotten on closing, so that the next opening does not begin with lists from before it.
        m_lastAnswer.reset();
        return;
    }
    m_lists = owner->subscribe(supplyDemandProvider);
    m_listsChanged = connect(m_lists.get(), &StateNotifier::stateChanged, this, [this] {
        noteAnswer();
        recompute();
    });
    // An answer the provider already holds sends no stateChanged to this new connection, so it is
    // noted here.
    noteAnswer();
}

// A value still held during a reload is not noted, as that would make an old answer count as new.
void HomeSupplyDemandSource::noteAnswer()
{
    ProviderContainer *owner = container();
    if (owner && m_lists && !m_lists->loading() && m_lists->value())
        m_answeredAt = owner->read(clockProvider)->now();
}

void HomeSupplyDemandSource::recompute()
{
    // Must come first: it can replace or clear both m_lists and m_lastAnswer, which the branches
    // below read.
    followLists();
    QString body;
    QList<SupplyDemandItem> demand;
    QList<SupplyDemandItem> supply;
    if (!m_summaries || !m_summaries->hasSummary()) {
        body = QStringLiteral("loading");
    } else if (!m_lists) {
        body = QStringLiteral("closed");
    } else if (!m_lists->loading() && !m_lists->error().isEmpty()) {
        // A finished load that failed wins over the last answer; both sides stay empty and their
        // peaks are 0.
        body = QStringLiteral("error");
    } else if (const std::optional<SupplyDemandResponse> lists = m_lists->value() ? m_lists->value() : m_lastAnswer) {
        m_lastAnswer = lists;
        // A negative limit becomes 0, since mid takes a length of -1 as the whole rest of the
        // list. A limit of 0 leaves both sides empty, so the body is "empty" whatever the lists
        // hold.
        demand = lists->demandList.mid(0, std::max(m_limit, 0));
        supply = lists->supplyList.mid(0, std::max(m_limit, 0));
        body = demand.isEmpty() && supply.isEmpty() ? QStringLiteral("empty") : QStringLiteral("table");
    } else {
        body = QStringLiteral("loading");
    }
    m_demand.setRows(demand);
    m_supply.setRows(supply);
    m_demandPeak = peakOf(demand);
    m_supplyPeak = peakOf(supply);
    m_body = body;
    Q_EMIT changed();
}

} // namespace tessaron

#include "moc_homesupplydemand.cpp"
