/*
 * Loads a period's accumulation and distribution rows with coroutines, sums them per sector and
 * publishes the sectors, the chart figures and the chips. fetchData takes the kept rows or runs
 * heatmapRows through the period's LatestCall; rows to be shown then go through aggregateData,
 * which reads the current sector map and list. The cache holds the raw rows instead of the sums,
 * so sector ids that arrive later can be applied without another request. A gate joins the map's
 * signal and a timer into one wait.
 */
#include "features/broker_heatmap/brokerheatmapnotifier.h"

#include "core/base/clock.h"
#include "core/errors/appexception.h"
#include "market/notifiers/accdistnotifier.h"
#include "market/repositories/brokerhousesproviders.h"

#include <QPointer>

#include <chrono>
#include <coroutine>

namespace tessaron {

namespace {

using namespace std::chrono_literals;

// Opened once, by whichever comes first: the awaiting coroutine resumes at once.
class HeatmapGate {
public:
    // The flag is set and the handle taken out before the resume, so a second call, even from the
    // resumed code, cannot resume the coroutine twice. If the gate opens before it is awaited
    // there is no handle yet, and await_ready skips the suspension.
    void open()
    {
        if (m_open)
            return;
        m_open = true;
        if (auto waiter = std::exchange(m_waiter, {}))
            waiter.resume();
    }

    struct Awaiter {
        std::shared_ptr<HeatmapGate> gate;
        bool await_ready() const noexcept { return gate->m_open; }
        void await_suspend(std::coroutine_handle<> handle) noexcept { gate->m_waiter = handle; }
        void await_resume() const noexcept { }
    };

private:
    bool m_open = false;
    std::coroutine_handle<> m_waiter;
};

QCoro::Task<> heatmapNothing()
{
    co_return;
}

bool hasUsableIds(const QHash<QString, qint64> &map)
{
    return heatmap::countNonZero(map) > 0;
}

// Until the stock list has sector ids, or 5 s; a timeout is no error.
QCoro::Task<> waitForStocksLoaded(QPointer<BrokerHeatmapNotifier::SubIndexMap> map, Clock &clock)
{
    // The map is held by a guarded pointer because it may be destroyed while the requests run;
    // then there is nothing to wait for.
    if (!map || hasUsableIds(map->value()))
        co_return;
    auto gate = std::make_shared<HeatmapGate>();
    BrokerHeatmapNotifier::SubIndexMap *source = map.data();
    // The map is also the connection's context, so the connection ends with it. In that case the
    // timer alone opens the gate, and the disconnect below uses the handle without touching the
    // map.
    const QMetaObject::Connection follow = QObject::connect(source, &ComputedSignal::changed, source, [gate, source] {
        if (hasUsableIds(source->value()))
            gate->open();
    });
    const std::unique_ptr<ClockTimer> timer = clock.singleShot(5s, [gate] { gate->open(); });
    HeatmapGate::Awaiter waiting {gate};
    co_await waiting;
    QObject::disconnect(follow);
}

// The repository comes as a shared pointer by value, which keeps it alive while this coroutine is
// suspended.
QCoro::Task<AccDistResponse> heatmapSide(
    std::shared_ptr<AccumulationDistributionRepository> repository, AccDistTimeframe timeframe, bool accumulators)
{
    // A failure stays one until both sides are in; heatmapRows raises it.
    try {
        if (accumulators) {
            AccDistResponse response = co_await repository->fetchAccumulators(timeframe);
            co_return response;
        }
        AccDistResponse response = co_await repository->fetchDistributors(timeframe);
        co_return response;
    } catch (...) {
        co_return AccDistResponse::failure(
            accdisttimeframe::key(timeframe), safeErrorMessage(std::current_exception()));
    }
}

// Both sides' first pages named from the houses, accumulators first, once
// the sector ids are there (or have not come in time).
QCoro::Task<QList<AccDistEntry>> heatmapRows(std::shared_ptr<AccumulationDistributionRepository> repository,
    QCoro::Task<BrokerHousesById> houses, QPointer<BrokerHeatmapNotifier::SubIndexMap> map, Clock &clock,
    AccDistTimeframe timeframe)
{
    // QCoro tasks start when they are called, so both requests are under way before the first is
    // awaited. Calling the second only after the first co_await would load them one after the
    // other.
    QCoro::Task<AccDistResponse> buying = heatmapSide(repository, timeframe, true);
    QCoro::Task<AccDistResponse> selling = heatmapSide(repository, timeframe, false);
    const AccDistResponse accumulated = co_await std::move(buying);
    const AccDistResponse distributed = co_await std::move(selling);
    BrokerHousesById byId;
    try {
        // The houses only add names, so their failure leaves byId empty and the load goes on.
        byId = co_await std::move(houses);
    } catch (...) {
        // Rows keep the names they came with.
    }
    // A failed side is no side without brokers.
    throwIfFailed(accumulated);
    // When both sides failed, the accumulators' error was raised just above and is the one
    // reported.
    throwIfFailed(distributed);
    QList<AccDistEntry> rows = enrichAccDistWithBrokerNames(accumulated, byId).entries;
    rows.append(enrichAccDistWithBrokerNames(distributed, byId).entries);
    // This wait comes last, so its 5 s count from the moment the rows are in. After a timeout the
    // rows are returned all the same, and the notifier sums them again when ids turn up.
    co_await waitForStocksLoaded(map, clock);
    co_return rows;
}

} // namespace

// The map, the sector list and the clock are held by reference and have to outlive the notifier.
// The count of ids taken here is the baseline that later changes of the map are measured against.
BrokerHeatmapNotifier::BrokerHeatmapNotifier(std::shared_ptr<AccumulationDistributionRepository> repository,
    Lazy<BrokerHousesByIdNotifier> houses, SubIndexMap &subIndexMap, SubIndices &subIndices, Clock &clock,
    QObject *parent)
    : StateNotifier(parent),
      m_repository(std::move(repository)),
      m_houses(std::move(houses)),
      m_subIndexMap(subIndexMap),
      m_subIndices(subIndices),
      m_clock(clock),
      m_nonZeroIds(heatmap::countNonZero(subIndexMap.value()))
{
    // Loading until the first publication.
    setLoading(true);
    // Kept rows are summed again only when the number of ids grew: 0 to 200 does it, 200 to 200
    // does not. The count is stored either way, so a map that empties and fills again counts as
    // growth. Other periods need nothing here, since they are summed when they are chosen.
    connect(&m_subIndexMap, &ComputedSignal::changed, this, [this] {
        const int count = heatmap::countNonZero(m_subIndexMap.value());
        const bool more = count > m_nonZeroIds;
        m_nonZeroIds = count;
        const auto kept = m_cache.find(m_timeframe);
        if (more && kept != m_cache.end())
            aggregateData(kept->second);
    });
    connect(&m_subIndices, &ComputedSignal::changed, this, &BrokerHeatmapNotifier::subIndicesMoved);
    rebuildChips();
}

BrokerHeatmapNotifier::~BrokerHeatmapNotifier() = default;

QCoro::QmlTask BrokerHeatmapNotifier::setTimeframe(int timeframe)
{
    // A number outside the enum or the period already chosen gives a task that is done at once,
    // with no notification.
    if (timeframe < 0 || timeframe > int(AccDistTimeframe::oneYear) || timeframe == int(m_timeframe))
        return heatmapNothing();
    m_timeframe = AccDistTimeframe(timeframe);
    // A kept period publishes at once; only a load shows the change first.
    if (m_cache.count(m_timeframe) == 0)
        notify();
    return fetchData(false);
}

QCoro::Task<> BrokerHeatmapNotifier::fetchData(bool forceRefresh)
{
    // Copied because m_timeframe can change during the wait below; the result must be filed under
    // the period it was asked for.
    const AccDistTimeframe timeframe = m_timeframe;
    const auto kept = m_cache.find(timeframe);
    if (!forceRefresh && kept != m_cache.end()) {
        aggregateData(kept->second);
        co_return;
    }
    setLoading(true);
    // The lookup reads the houses' provider before its first wait only.
    QCoro::Task<BrokerHousesById> houses = brokerHousesById(m_houses);
    auto result = co_await m_calls[timeframe].run(
        this, heatmapRows(m_repository, std::move(houses), QPointer<SubIndexMap>(&m_subIndexMap), m_clock, timeframe));
    if (!result)
        co_return; // a newer load of this period runs, or the page is gone
    if (!result->ok()) {
        // Never cached, so Retry asks again. A period shown before keeps
        // its sectors beside the error; another period's are not shown.
        if (timeframe != m_timeframe)
            co_return;
        // The order matters: aggregateData ends by publishing without an error, so the failure has
        // to be published after it.
        if (m_cache.count(timeframe) == 0)
            aggregateData({});
        finish(*result);
        co_return;
    }
    QList<AccDistEntry> rows = result->value();
    m_cache[timeframe] = rows;
    // If oneDay is loading when oneYear is chosen, the oneDay rows go into the cache and the page
    // stays as it is.
    if (timeframe == m_timeframe)
        aggregateData(rows);
}

void BrokerHeatmapNotifier::aggregateData(const QList<AccDistEntry> &rows)
{
    m_sectors.setRows(heatmap::aggregate(rows, m_subIndexMap.value(), m_subIndices.value()));
    // The selected sector is a copy and must be looked up again in the new sums. The id is kept
    // even when this period has no such sector, so the selection comes back with a period that has
    // it.
    m_selected.reset();
    if (m_selectedId != 0) {
        for (const auto &sector : m_sectors.rows()) {
            if (sector.sectorId == m_selectedId)
                m_selected = sector;
        }
    }
    // Chips and figures are built from m_sectors, so they follow setRows. Publishing comes last,
    // when sectors, selection, chips and figures agree.
    rebuildChips();
    rebuildFigures();
    finishWith(QString());
}

void BrokerHeatmapNotifier::selectSector(int id)
{
    m_selectedId = id;
    m_selected.reset();
    for (const auto &sector : m_sectors.rows()) {
        if (id != 0 && sector.sectorId == id)
            m_selected = sector;
    }
    notify();
}

void BrokerHeatmapNotifier::subIndicesMoved()
{
    rebuildChips();
    notify();
}

QVariant BrokerHeatmapNotifier::selectedSector() const
{
    return m_selected ? QVariant::fromValue(*m_selected) : QVariant();
}

// Summed over the sectors, so rows whose symbol has no sector id are not part of it.
double BrokerHeatmapNotifier::totalBuy() const
{
    double total = 0;
    for (const auto &sector : m_sectors.rows())
        total += sector.totalBuyAmount;
    return total;
}

double BrokerHeatmapNotifier::totalSell() const
{
    double total = 0;
    for (const auto &sector : m_sectors.rows())
        total += sector.totalSellAmount;
    return total;
}

void BrokerHeatmapNotifier::rebuildFigures()
{
    const QList<HeatmapSlice> sliceList = heatmap::turnoverSlices(m_sectors.rows());
    const QList<HeatmapNetFlowBar> barList = heatmap::netFlowBars(m_sectors.rows());
    m_sliceRows.setRows(sliceList);
    m_barRows.setRows(barList);
    QVariantList slices;
    for (const auto &slice : sliceList) {
        slices.append(QVariantMap {{QStringLiteral("label"), slice.label}, {QStringLiteral("share"), slice.share},
            {QStringLiteral("colour"), slice.colour}, {QStringLiteral("sliceLabel"), slice.sliceLabel},
            {QStringLiteral("value"), slice.value}});
    }
    QVariantList bars;
    for (const auto &bar : barList) {
        bars.append(QVariantMap {{QStringLiteral("sectorId"), bar.sectorId}, {QStringLiteral("name"), bar.name},
            {QStringLiteral("netAmount"), bar.netAmount}, {QStringLiteral("netQuantity"), bar.netQuantity},
            {QStringLiteral("fraction"), bar.fraction}});
    }
    // The row models above have already been updated in place; this check only spares users of the
    // plain lists a rebuild when the figures are equal.
    if (slices == m_slices && bars == m_bars)
        return;
    m_slices = std::move(slices);
    m_bars = std::move(bars);
    Q_EMIT figuresChanged();
}

void BrokerHeatmapNotifier::rebuildChips()
{
    QVariantList out {QVariantMap {{QStringLiteral("id"), 0}, {QStringLiteral("label"), QStringLiteral("Overview")}}};
    for (const MarketIndexModel &sector : m_subIndices.value()) {
        // A chip needs both rows in the period and an entry in the sector list, so a sector that
        // aggregate named "Unknown" gets none.
        const bool present = std::any_of(m_sectors.rows().begin(), m_sectors.rows().end(),
            [&sector](const SectorBrokerAggregation &s) { return s.sectorId == sector.id; });
        if (present) {
            out.append(QVariantMap {{QStringLiteral("id"), sector.id},
                {QStringLiteral("label"), heatmap::shortenSectorName(sector.index)}});
        }
    }
    if (out == m_chips)
        return;
    m_chips = out;
    Q_EMIT chipsChanged();
}

} // namespace tessaron

#include "moc_brokerheatmapnotifier.cpp"
