/*
 * Loads the broker lists, keeps their state and turns the rows into table texts. A load first
 * records the chosen filters, then awaits the repository through the notifier's LatestCall and
 * goes on only if an answer comes back, so an overtaken load leaves the newer one's state alone.
 * The two share lists run through one base class that adds a cache and a date probe, while their
 * subclasses supply the fetches. The holding and matching lists keep no cache: they clear their
 * rows and ask the server again on every load.
 */
#include "features/broker_intel/brokerintelnotifiers.h"

#include "core/base/applogger.h"
#include "features/scanner_kit/brokerkit.h"
#include "kits/desk/deskformat.h"

#include <QStringList>

#include <cmath>

namespace tessaron {

namespace {

// Undefined and null from QML, as well as "", become nullopt, which stands for all sectors.
std::optional<QString> biSectorOf(const QVariant &sector)
{
    if (!sector.isValid() || sector.isNull())
        return std::nullopt;
    const QString slug = sector.toString();
    if (slug.isEmpty())
        return std::nullopt;
    return slug;
}

// An exception_ptr can't be inspected directly, so it is rethrown here to test its type. The
// pointer must hold an exception. Callers use the answer to decide what to log.
bool biIsBrokerIntel(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const BrokerIntelException &) {
        return true;
    } catch (...) {
        return false;
    }
}

QString biTwoDecimals(const std::optional<double> &value)
{
    return value ? DeskFormat::price(*value) : QStringLiteral("—");
}

} // namespace

ShareListNotifier::ShareListNotifier(QObject *parent) : StateNotifier(parent) { }

QString ShareListNotifier::timeframeDuration() const
{
    return accdisttimeframe::duration(m_timeframe);
}

void ShareListNotifier::setTier(int tier)
{
    // Normalised before the comparison: setTier(7) while all tiers are shown becomes -1 and
    // returns without a notification.
    if (tier < -1 || tier > 2)
        tier = -1;
    if (tier == m_tier)
        return;
    m_tier = tier;
    rebuild();
    notify();
}

bool ShareListNotifier::cached(AccDistTimeframe timeframe, const std::optional<QString> &sector) const
{
    return m_cache.contains(CacheKey {timeframe, sector});
}

// Counts in m_data rather than m_rows, so the numbers stay the same whichever tier is picked.
int ShareListNotifier::tierCount(int tier) const
{
    if (!m_data)
        return 0;
    if (tier < 0)
        return int(m_data->rows.size());
    return int(std::count_if(
        m_data->rows.cbegin(), m_data->rows.cend(), [tier](const SmShareRow &row) { return row.tierIndex == tier; }));
}

void ShareListNotifier::rebuild()
{
    // The shown rows share the cached list's: all tiers take it as it is, and
    // it is only read (a write access would copy it beside the cache's).
    QList<SmShareRow> shown;
    if (m_data && m_tier < 0) {
        shown = m_data->rows;
    } else if (m_data) {
        for (const auto &row : std::as_const(m_data->rows)) {
            if (row.tierIndex == m_tier)
                shown.append(row);
        }
    }
    m_rows.setRows(std::move(shown));
}

QList<QStringList> ShareListNotifier::tableRows() const
{
    QList<QStringList> table;
    table.reserve(m_rows.rows().size());
    for (const auto &row : m_rows.rows()) {
        table.append(QStringList {row.symbol, row.brokerId, DeskFormat::compact(double(std::llabs(row.quantity))),
            DeskFormat::compact(double(std::llabs(row.totalVolume))), row.tierLabel});
    }
    return table;
}

void ShareListNotifier::publish(const ShareListData &data)
{
    m_data = data;
    rebuild();
    finishWith({});
}

// With a cached list and no forced refetch, the old list stays on screen and the error goes only
// to the log, even when the probe succeeded and the full fetch after it failed. Otherwise the list
// is emptied and the message becomes the state's error.
void ShareListNotifier::fail(
    const std::exception_ptr &error, const std::optional<ShareListData> &cachedData, bool forceRefetch)
{
    const bool known = biIsBrokerIntel(error);
    const QString message = safeErrorMessage(error);
    if (!known)
        AppLogger::e(logName() + QStringLiteral(" load failed"), message);
    if (cachedData && !forceRefetch) {
        // An expected failure is logged only here, where the screen won't show it; other kinds
        // were logged above.
        if (known)
            AppLogger::e(logName() + QStringLiteral(" date check failed"), message);
        publish(*cachedData);
        return;
    }
    m_data.reset();
    rebuild();
    finishWith(message);
}

QCoro::Task<> ShareListNotifier::loadShare(std::optional<QString> sector, AccDistTimeframe timeframe, bool forceRefetch)
{
    // Without this, "" and nullopt would be two cache keys for the same list, since the key's hash
    // and equality tell them apart.
    if (sector && sector->isEmpty())
        sector.reset();
    m_timeframe = timeframe;
    m_sector = sector;
    const CacheKey key {timeframe, sector};
    const auto found = m_cache.constFind(key);
    // Copied out of the cache, because another load may insert into m_cache while this one is
    // suspended and so invalidate the iterator.
    const std::optional<ShareListData> cachedData
        = found == m_cache.cend() ? std::nullopt : std::optional<ShareListData>(*found);

    if (!forceRefetch && cachedData) {
        publish(*cachedData);
        // A newer load, a closed application or a failure of a load no
        // longer current: the LatestCall drops the answer, failures too.
        auto probe = co_await m_call.run(this, fetchDateRange(sector, timeframe));
        if (!probe)
            co_return;
        if (!probe->ok()) {
            fail(probe->failure(), cachedData, forceRefetch);
            co_return;
        }
        // Only a present and equal range ends the load. If the probe gives none, the list is
        // fetched again, even when the cached one has none either.
        if (probe->value() && probe->value() == cachedData->dateRange)
            co_return;
    } else {
        // The shown list goes, but its entry in m_cache stays: if a forced fetch fails, a later
        // unforced load of the same key can still show it.
        m_data.reset();
        rebuild();
        setLoading(true);
        notify();
    }

    // After a probe the cached rows remain visible during this fetch, as that path neither clears
    // them nor sets loading.
    auto fresh = co_await m_call.run(this, fetchFresh(sector, timeframe));
    if (!fresh)
        co_return;
    if (!fresh->ok()) {
        fail(fresh->failure(), cachedData, forceRefetch);
        co_return;
    }
    // Reached only by the latest load, so a dropped answer isn't cached either.
    m_cache.insert(key, fresh->value());
    publish(fresh->value());
}

// An unknown timeframe text falls back to one day: "5Y" matches no candidate and loads as oneDay.
QCoro::QmlTask ShareListNotifier::loadWith(const QVariant &sector, const QString &timeframe, bool forceRefetch)
{
    AccDistTimeframe picked = AccDistTimeframe::oneDay;
    for (const auto candidate : accdisttimeframe::apiSupported()) {
        if (accdisttimeframe::duration(candidate) == timeframe)
            picked = candidate;
    }
    return loadShare(biSectorOf(sector), picked, forceRefetch);
}

QCoro::Task<> ShareListNotifier::load()
{
    return loadShare(m_sector, m_timeframe, true);
}

// Maps the repository's records to the common row type in their given order; a failure leaves
// through the task and is handled in loadShare.
QCoro::Task<ShareListData> AggressiveAccumulatorsNotifier::fetchFresh(
    std::optional<QString> sector, AccDistTimeframe timeframe)
{
    auto call = m_repository.fetchAggressiveAccumulators(std::move(sector), timeframe);
    const auto read = co_await std::move(call);
    ShareListData data;
    data.dateRange = read.dateRange;
    data.rows.reserve(read.rows.size());
    for (const auto &row : read.rows)
        data.rows.append(SmShareRow::of(row));
    co_return data;
}

QCoro::Task<std::optional<QString>> AggressiveAccumulatorsNotifier::fetchDateRange(
    std::optional<QString> sector, AccDistTimeframe timeframe)
{
    return m_repository.fetchAggressiveAccumulatorsDateRange(std::move(sector), timeframe);
}

QCoro::Task<ShareListData> DistributionLeadersNotifier::fetchFresh(
    std::optional<QString> sector, AccDistTimeframe timeframe)
{
    auto call = m_repository.fetchDistributionLeaders(std::move(sector), timeframe);
    const auto read = co_await std::move(call);
    ShareListData data;
    data.dateRange = read.dateRange;
    data.rows.reserve(read.rows.size());
    for (const auto &row : read.rows)
        data.rows.append(SmShareRow::of(row));
    co_return data;
}

QCoro::Task<std::optional<QString>> DistributionLeadersNotifier::fetchDateRange(
    std::optional<QString> sector, AccDistTimeframe timeframe)
{
    return m_repository.fetchDistributionLeadersDateRange(std::move(sector), timeframe);
}

AggressiveHoldingNotifier::AggressiveHoldingNotifier(BrokerIntelApiRepository &repository, QObject *parent)
    : StateNotifier(parent), m_repository(repository)
{
}

// A nullopt argument keeps the current choice. Both choices are stored before the wait, so they
// hold even if the load fails.
QCoro::Task<> AggressiveHoldingNotifier::loadWith(
    std::optional<HoldingSort> sort, std::optional<HoldingThreshold> threshold)
{
    m_sort = sort.value_or(m_sort);
    m_threshold = threshold.value_or(m_threshold);
    m_hasData = false;
    m_rows.clear();
    setLoading(true);
    notify();
    auto result = co_await m_call.run(this, m_repository.fetchAggressiveHolding(m_sort, m_threshold));
    if (!result)
        co_return; // a newer load runs, or the notifier is gone
    if (result->ok()) {
        m_rows.setRows(result->value());
        // Set for an empty answer too, which tells "nothing found" from a failed load.
        m_hasData = true;
    } else if (!biIsBrokerIntel(result->failure())) {
        AppLogger::e(QStringLiteral("AggressiveHolding load failed"), result->error());
    }
    finish(*result);
}

QList<QStringList> AggressiveHoldingNotifier::tableRows() const
{
    QList<QStringList> table;
    table.reserve(m_rows.rows().size());
    for (const auto &row : m_rows.rows()) {
        table.append(QStringList {row.symbol, BIFmt::qty(row.accUnits), biTwoDecimals(row.pbv), biTwoDecimals(row.eps),
            row.floatedShares ? BIFmt::qty(qint64(std::trunc(*row.floatedShares))) : QStringLiteral("—")});
    }
    return table;
}

// The index is clamped before the cast, so 7 becomes 2, tenLakh.
QCoro::QmlTask AggressiveHoldingNotifier::pickThreshold(int threshold)
{
    return loadWith(std::nullopt, HoldingThreshold(std::clamp(threshold, 0, 2)));
}

void AggressiveHoldingNotifier::setSort(int sort)
{
    const auto picked = HoldingSort(std::clamp(sort, 0, 3));
    if (picked == m_sort)
        return;
    // Must be stored before the reload, since load() passes no sort and loadWith then falls back
    // on m_sort.
    m_sort = picked;
    reload();
}

QCoro::Task<> AggressiveHoldingNotifier::load()
{
    return loadWith(std::nullopt, std::nullopt);
}

MatchingBuySellNotifier::MatchingBuySellNotifier(BrokerIntelApiRepository &repository, QObject *parent)
    : StateNotifier(parent), m_repository(repository)
{
}

// The arguments differ when absent: no band keeps the current one, but no sector means all
// sectors.
QCoro::Task<> MatchingBuySellNotifier::loadWith(std::optional<QString> sector, std::optional<MatchingBand> band)
{
    if (sector && sector->isEmpty())
        sector.reset();
    m_band = band.value_or(m_band);
    m_sector = sector;
    m_hasData = false;
    m_rows.clear();
    setLoading(true);
    notify();
    // The request and the filter below use this one copy, so rows are cut by the band they were
    // asked for even if m_band changes during the wait.
    const MatchingBand asked = m_band;
    auto result
        = co_await m_call.run(this, m_repository.fetchMatchingPairs(m_sector, brokerintel::apiThreshold(asked)));
    if (!result)
        co_return; // a newer load runs, or the notifier is gone
    if (result->ok()) {
        QList<MatchingPair> kept;
        for (const auto &pair : result->value()) {
            if (brokerintel::inBand(asked, pair.matchedUnits))
                kept.append(pair);
        }
        m_rows.setRows(std::move(kept));
        m_hasData = true;
    } else if (!biIsBrokerIntel(result->failure())) {
        AppLogger::e(QStringLiteral("MatchingBuySell load failed"), result->error());
    }
    finish(*result);
}

QList<QStringList> MatchingBuySellNotifier::tableRows() const
{
    QList<QStringList> table;
    table.reserve(m_rows.rows().size());
    for (const auto &pair : m_rows.rows()) {
        table.append(QStringList {pair.symbol, pair.buyBrokerId, pair.sellBrokerId, BIFmt::qty(pair.matchedUnits),
            brokerintel::rupees(std::abs(pair.valueRs))});
    }
    return table;
}

QCoro::QmlTask MatchingBuySellNotifier::loadSector(const QVariant &sector)
{
    return loadWith(biSectorOf(sector), std::nullopt);
}

// A new band needs a new request: rows outside the old band were discarded, and the server's
// threshold depends on the band.
void MatchingBuySellNotifier::setBand(int band)
{
    const auto picked = MatchingBand(std::clamp(band, 0, 3));
    if (picked == m_band)
        return;
    m_band = picked;
    reload();
}

QCoro::Task<> MatchingBuySellNotifier::load()
{
    // The sector is passed explicitly, because nullopt would widen a refresh to all sectors.
    return loadWith(m_sector, std::nullopt);
}

} // namespace tessaron

#include "moc_brokerintelnotifiers.cpp"
