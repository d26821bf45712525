#include "features/sectorwise_brokers/sectorwisebrokers.h"

#include "core/time/figureformat.h"
#include "market/notifiers/accdistnotifier.h"

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

// Both sides of one period and sector, named from the broker houses when
// they can be read. `houses` is read before the first wait only: the page
// may be gone by the time the replies land.
QCoro::Task<QList<AccDistEntry>> fetchBothSides(std::shared_ptr<AccumulationDistributionRepository> repository,
    const Lazy<BrokerHousesByIdNotifier> &houses, AccDistTimeframe timeframe, QString slug)
{
    const AccDistFilter filter {slug, std::nullopt, std::nullopt};
    QCoro::Task<BrokerHousesById> names = brokerHousesById(houses);
    QCoro::Task<AccDistResponse> accumulation = repository->fetchAccumulators(timeframe, filter);
    QCoro::Task<AccDistResponse> distribution = repository->fetchDistributors(timeframe, filter);
    AccDistResponse accumulators = co_await std::move(accumulation);
    AccDistResponse distributors = co_await std::move(distribution);
    BrokerHousesById byId;
    try {
        byId = co_await std::move(names);
    } catch (...) {
        // Rows keep the names their replies carry.
    }
    // A side that failed is no side without rows: the load fails, and
    // nothing is cached.
    throwIfFailed(accumulators);
    throwIfFailed(distributors);
    QList<AccDistEntry> rows = enrichAccDistWithBrokerNames(accumulators, byId).entries;
    rows.append(enrichAccDistWithBrokerNames(distributors, byId).entries);
    co_return rows;
}

double accPercentOf(const AccDistEntry &entry)
{
    return entry.buyQty < 1 ? 0 : double(entry.buyQty - entry.sellQty) / double(entry.buyQty) * 100;
}

} // namespace

namespace sectorwise {

QString amountText(double amount)
{
    return FigureFormat::rupees(std::abs(amount));
}

QString quantityText(qint64 quantity)
{
    return FigureFormat::compact(std::abs(double(quantity)));
}

} // namespace sectorwise

SectorwiseRow SectorwiseRow::of(const AccDistEntry &entry, bool accumulation, int key)
{
    using namespace sectorwise;
    SectorwiseRow row;
    row.key = key;
    row.symbol = entry.symbol;
    row.brokerId = entry.brokerId;
    row.brokerName = entry.brokerName;
    const double percent = accumulation ? accPercentOf(entry) : entry.distPercent();
    row.percent = FigureFormat::percent(percent, 1, false);
    const QString sign = accumulation ? QStringLiteral("+") : QStringLiteral("-");
    row.netAmount = sign + amountText(entry.buyAmt - entry.sellAmt);
    row.netQuantity = sign + quantityText(entry.buyQty - entry.sellQty) + QStringLiteral(" qty");
    row.buyQuantity = quantityText(entry.buyQty);
    row.buyAmount = amountText(entry.buyAmt);
    row.sellQuantity = quantityText(entry.sellQty);
    row.sellAmount = amountText(entry.sellAmt);
    const qint64 net = entry.buyQty - entry.sellQty;
    row.holdingGains = net >= 1;
    // Only a gain is signed; a holding sold down shows its size in the loss colour.
    row.holding = (row.holdingGains ? QStringLiteral("+") : QString()) + quantityText(net);
    const qint64 quantity = accumulation ? entry.buyQty : entry.sellQty;
    const double amount = accumulation ? entry.buyAmt : entry.sellAmt;
    row.average = QStringLiteral("Avg ") + FigureFormat::amount(quantity < 1 ? 0 : amount / double(quantity));
    return row;
}

SectorwiseBrokerDataNotifier::SectorwiseBrokerDataNotifier(
    std::shared_ptr<AccumulationDistributionRepository> repository, Lazy<BrokerHousesByIdNotifier> houses,
    QObject *parent)
    : StateNotifier(parent), m_repository(std::move(repository)), m_houses(std::move(houses))
{
    setLoading(true); // the first frame shows progress until both replies land
}

SectorwiseBrokerDataNotifier::~SectorwiseBrokerDataNotifier() = default;

int SectorwiseBrokerDataNotifier::accumulatorCount() const
{
    return int(std::count_if(m_entries.cbegin(), m_entries.cend(), [](const auto &e) { return e.isAccumulator(); }));
}

int SectorwiseBrokerDataNotifier::distributorCount() const
{
    return int(std::count_if(m_entries.cbegin(), m_entries.cend(), [](const auto &e) { return e.isDistributor(); }));
}

QString SectorwiseBrokerDataNotifier::cacheKey() const
{
    return accdisttimeframe::key(m_timeframe) + QLatin1Char('|') + m_sectorSlug;
}

void SectorwiseBrokerDataNotifier::setTimeframe(int timeframe)
{
    if (timeframe < 0 || timeframe > int(AccDistTimeframe::oneYear) || timeframe == int(m_timeframe))
        return;
    m_timeframe = AccDistTimeframe(timeframe);
    reload();
}

void SectorwiseBrokerDataNotifier::pickSector(const QString &slug, const QString &name)
{
    m_sectorSlug = slug;
    m_sectorName = slug.isEmpty() ? QString() : name;
    reload();
}

void SectorwiseBrokerDataNotifier::deskPickSector(const QString &slug, const QString &name)
{
    if (slug != m_sectorSlug)
        pickSector(slug, name);
}

void SectorwiseBrokerDataNotifier::setSide(bool accumulation)
{
    if (accumulation == m_accumulation)
        return;
    m_accumulation = accumulation;
    applyFilters();
}

void SectorwiseBrokerDataNotifier::selectStock(const QString &symbol)
{
    m_stock = symbol.trimmed();
    applyFilters();
}

void SectorwiseBrokerDataNotifier::scrolledNearEnd(double remaining)
{
    if (remaining <= 300)
        loadMore();
}

void SectorwiseBrokerDataNotifier::loadMore()
{
    if (m_visible >= m_filtered.size())
        return;
    m_visible = int(std::min<qsizetype>(m_visible + sectorwise::kPageRows, m_filtered.size()));
    m_rows.setRows(m_allRows.rows().first(m_visible));
    notify();
}

void SectorwiseBrokerDataNotifier::deskRefresh()
{
    m_cache.clear();
    reload();
}

QCoro::Task<> SectorwiseBrokerDataNotifier::load()
{
    const QString key = cacheKey();
    const auto cached = m_cache.constFind(key);
    if (cached != m_cache.constEnd()) {
        m_entries = *cached;
        applyFilters();
        finishWith(QString());
        co_return;
    }
    setLoading(true);
    notify();
    auto result = co_await m_call.run(this, fetchBothSides(m_repository, m_houses, m_timeframe, m_sectorSlug));
    if (!result)
        co_return; // a newer load runs, or the page is gone
    // A failed load is no answer: nothing is cached, so a retry asks again,
    // and the page shows the failure instead of an empty or an old list.
    if (!result->ok()) {
        if (key != cacheKey())
            co_return;
        m_entries.clear();
        m_filtered.clear();
        m_visible = 0;
        m_allRows.setRows({});
        m_rows.setRows({});
        finish(*result);
        notify();
        co_return;
    }
    m_cache.insert(key, result->value());
    // A cached choice made meanwhile made no call: its rows stay.
    if (key != cacheKey())
        co_return;
    m_entries = m_cache.value(key);
    applyFilters();
    finishWith(QString());
}

QVariantList SectorwiseBrokerDataNotifier::deskEntries() const
{
    QVariantList entries;
    entries.reserve(m_filtered.size());
    for (const AccDistEntry &entry : m_filtered)
        entries.append(QVariant::fromValue(entry));
    return entries;
}

void SectorwiseBrokerDataNotifier::applyFilters()
{
    m_filtered.clear();
    for (const AccDistEntry &entry : std::as_const(m_entries)) {
        if (m_accumulation ? !entry.isAccumulator() : !entry.isDistributor())
            continue;
        if (!m_stock.isEmpty() && entry.symbol.compare(m_stock, Qt::CaseInsensitive) != 0)
            continue;
        m_filtered.append(entry);
    }
    QList<SectorwiseRow> rows;
    rows.reserve(m_filtered.size());
    for (qsizetype i = 0; i < m_filtered.size(); ++i)
        rows.append(SectorwiseRow::of(m_filtered[i], m_accumulation, int(i)));
    m_visible = int(std::min<qsizetype>(sectorwise::kPageRows, rows.size()));
    m_allRows.setRows(rows);
    m_rows.setRows(rows.first(m_visible));
    // A side or stock picked after a failed load leaves the failure shown.
    notify();
}

} // namespace tessaron

#include "moc_sectorwisebrokers.cpp"
