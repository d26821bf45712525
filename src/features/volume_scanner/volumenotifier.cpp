/*
 * Runs the volume scanner's loads as coroutines and turns their answers into the rows, values and
 * maps that QML reads. A setter edits a copy of the query, hands it to changeQuery() to drop what
 * answered the old one, publishes, then starts a reload of the list on view. A load awaits the
 * repository, then stores the answer or an error sentence in m_state and publishes; one that comes
 * back without a result leaves the state alone, as it may belong to a newer load. publish()
 * rebuilds both row models from m_state before it notifies.
 */
#include "features/volume_scanner/volumenotifier.h"

#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/base/ownedcall.h"
#include "core/time/markettime.h"

#include <QSet>

#include <cmath>

namespace tessaron {

namespace {

// The one form of a symbol used as a key for the caches and lookups, so " abc " and "ABC" share an
// entry. A blank symbol gives an empty key, which the loads refuse.
QString volumeSymbolKey(const QString &symbol)
{
    return symbol.trimmed().toUpper();
}

// A missing value becomes an invalid QVariant, so QML can tell "no reading" from a reading of 0.
QVariant volumeOptional(const std::optional<double> &value)
{
    return value ? QVariant(*value) : QVariant();
}

QVariant volumeDayKey(const std::optional<QDateTime> &date)
{
    return date ? QVariant(MarketTime::dayKey(*date)) : QVariant();
}

// Lists the server left empty take the fallback's; the bounds are the server's.
VolumeDiscovery volumeMergeWithFallback(VolumeDiscovery discovery)
{
    // Each list is replaced on its own: a server that sends timeframes but no sectors keeps its
    // timeframes and gains only the fallback's sectors.
    const VolumeDiscovery fallback = VolumeDiscovery::fallback();
    if (discovery.timeframes.isEmpty())
        discovery.timeframes = fallback.timeframes;
    if (discovery.directions.isEmpty())
        discovery.directions = fallback.directions;
    if (discovery.periodPresets.isEmpty())
        discovery.periodPresets = fallback.periodPresets;
    if (discovery.thresholdPresets.isEmpty())
        discovery.thresholdPresets = fallback.thresholdPresets;
    if (discovery.sectors.isEmpty())
        discovery.sectors = fallback.sectors;
    return discovery;
}

} // namespace

// Both references are kept, not owned, so the repository and the clock must outlive the notifier.
VolumeScannerNotifier::VolumeScannerNotifier(VolumeScannerRepository &repository, Clock &clock, QObject *parent)
    : ScanNotifier(parent), m_repository(repository), m_clock(clock)
{
    // Right after creation, not inside it: a watcher sees the first state first.
    m_start = m_clock.singleShot(std::chrono::milliseconds(0), [this] { startDetached(loadDiscovery()); });
    publish();
}

// Defined here because the header only forward-declares ClockTimer, and destroying the unique_ptr
// that holds one needs the full type.
VolumeScannerNotifier::~VolumeScannerNotifier() = default;

// Each cell yields a map even when its day, ratio or direction is missing, so the cells keep their
// count and order.
static QVariantList volumeTrendCells(const VolumeTrendRow &row)
{
    QVariantList cells;
    for (const VolumeTrendCell &cell : row.cells) {
        cells.append(QVariantMap {{QStringLiteral("day"), volumeDayKey(cell.date)},
            {QStringLiteral("ratio"), volumeOptional(cell.ratio)},
            {QStringLiteral("direction"), cell.direction ? QVariant(*cell.direction) : QVariant()}});
    }
    return cells;
}

void VolumeScannerNotifier::publish()
{
    const auto &shown = isLive() ? m_state.today : m_state.response;
    // Another mode's or query's answer is a new list: a diff would keep a
    // view's survivors where they stood, below an emptied top. A new answer
    // to the same query (a reload) is diffed, so the view stays where it was.
    std::optional<QString> shownFor;
    // The prefix keeps the two modes apart when their query keys are equal: "live\nK" and
    // "scan\nK" differ, so a mode switch resets the rows. With no answer held the key stays empty,
    // and two empty states in a row count as the same list.
    if (shown)
        shownFor = isLive() ? QStringLiteral("live\n") + m_todayFor : QStringLiteral("scan\n") + m_responseFor;
    QList<VolumeStockResult> rows = shown ? shown->results : QList<VolumeStockResult>();
    if (m_rowsFor == shownFor) {
        m_rows.setRows(std::move(rows));
    } else {
        m_rowsFor = std::move(shownFor);
        m_rows.resetRows(std::move(rows));
    }
    QList<VolumeTrendTableRow> trend;
    // A trend without days has no columns to fill, so the table is emptied even if the answer
    // carries rows.
    if (m_state.trend && !m_state.trend->days.isEmpty()) {
        for (const VolumeTrendRow &row : m_state.trend->results)
            trend.append(
                {row.symbol, row.companyName, row.sector, int(row.daysSeen), row.totalRatio, volumeTrendCells(row)});
    }
    m_trendTable.setRows(trend);
    // The revision moves before the signal goes out: bindings woken by notify() read it and must
    // find a new number, or their calls to snapshotFor() and seriesFor() would not be seen to
    // change.
    ++m_revision;
    notify();
}

QCoro::Task<> VolumeScannerNotifier::loadDiscovery()
{
    auto result = co_await callDiscovery(m_repository.fetchDiscovery(), [this] { publish(); });
    if (!result)
        co_return; // a newer load runs, or the notifier is gone
    if (!result->ok()) {
        // A failure still leaves a discovery in place, so the filters have choices and
        // hasDiscovery() turns true; the error is held beside it.
        m_state.discovery = VolumeDiscovery::fallback();
        m_state.discoveryError = scanErrorSentence(result->error());
        publish();
        co_return;
    }
    const VolumeDiscovery merged = volumeMergeWithFallback(std::move(result->value()));
    VolumeScanQuery query = m_state.query;
    // A timeframe the merged answer does not offer gives way to the first it does: with "1W" and
    // "1M" on offer, a query for "1D" becomes "1W".
    if (!merged.timeframes.contains(query.timeframe))
        query.timeframe = merged.timeframes.constFirst();
    QSet<QString> keys;
    for (const auto &option : merged.directions)
        keys.insert(option.key);
    // Unlike the timeframe, an unlisted direction falls back to "all" and not to the first option.
    // With no options to compare against, the direction is left as it is.
    if (!keys.isEmpty() && !keys.contains(query.direction))
        query.direction = QStringLiteral("all");
    m_state.discovery = merged;
    m_state.query = query;
    publish();
}

QCoro::Task<> VolumeScannerNotifier::ensureTodayLoaded()
{
    // Looks only at whether a list is held. A failed load leaves none, so the next call asks
    // again.
    if (!m_state.today)
        co_await refreshToday();
}

QCoro::Task<> VolumeScannerNotifier::refreshToday()
{
    // A copy, because the query in m_state can change during the await; m_todayFor must name the
    // query that was sent.
    const VolumeScanQuery query = m_state.query;
    m_state.isLoadingToday = true;
    m_state.todayError.reset();
    // The old list is still held here, so a plain reload keeps its rows on view until the answer
    // or an error arrives.
    publish();
    auto result = co_await m_todayCall.run(
        this, m_repository.fetchToday(query.threshold, query.period, query.direction, query.sector));
    // Leaves the loading flag alone: a newer load has raised it for itself, and code that cancels
    // this call lowers it by hand.
    if (!result)
        co_return;
    m_state.isLoadingToday = false;
    m_state.hasLoadedToday = true;
    if (result->ok()) {
        m_state.today = std::move(result->value());
        m_todayFor = query.cacheKey();
        m_state.todayFetchedAt = m_clock.now();
    } else {
        // An error takes the old list away, so hasView() is false while hasLoadedToday is true:
        // the load settled, but with nothing to show.
        m_state.today.reset();
        m_state.todayError = scanErrorSentence(result->error());
    }
    publish();
}

QCoro::Task<> VolumeScannerNotifier::scan()
{
    // The key is taken before the await for the same reason as in refreshToday(): the answer is
    // filed under the query it was asked with.
    const QString asked = m_state.query.cacheKey();
    auto result = co_await callScan(m_repository.scan(m_state.query), [this] { publish(); });
    if (!result)
        co_return;
    if (result->ok()) {
        m_state.response = std::move(result->value());
        m_responseFor = asked;
        // Set by a successful scan only, never by a live load, and it is what
        // maybeRefreshForNewDay() measures the day from.
        m_state.lastScanDay = m_clock.now();
        // Readings and histories held from before this scan are dropped, so the next request for a
        // symbol fetches again. A failed scan keeps them.
        m_state.snapshotBySymbol.clear();
        m_state.seriesBySymbol.clear();
    } else {
        m_state.response.reset();
        m_state.scanError = scanErrorSentence(result->error());
    }
    publish();
}

QCoro::Task<> VolumeScannerNotifier::ensureTrendLoaded()
{
    // A held trend is reused only for the same query key. After a failure both trend and key are
    // empty, so the next call retries.
    const QString key = m_state.query.cacheKey();
    if (m_state.trend && m_state.trendQueryKey == key)
        co_return;
    co_await loadTrend(m_state.query, key);
}

QCoro::Task<> VolumeScannerNotifier::refreshTrend()
{
    co_await loadTrend(m_state.query, m_state.query.cacheKey());
}

// Query and key come by value because a coroutine outlives the call that started it; references to
// a caller's temporaries would dangle after the await.
QCoro::Task<> VolumeScannerNotifier::loadTrend(VolumeScanQuery query, QString key)
{
    m_state.isLoadingTrend = true;
    m_state.trendError.reset();
    // The old trend goes before the fetch, not after it, so the table is empty while loading and a
    // failure has nothing left to clear.
    m_state.trend.reset();
    m_state.trendQueryKey.reset();
    publish();
    // A settled scan with a date ties the trend to that day; otherwise the repository is passed no
    // day. The response is read before the await, so a later scan does not alter this request.
    std::optional<QDate> day;
    if (m_state.response && m_state.response->date)
        day = m_state.response->date->date();
    auto result = co_await m_trendCall.run(this, m_repository.fetchTrend(query, day));
    if (!result)
        co_return;
    m_state.isLoadingTrend = false;
    if (result->ok()) {
        m_state.trend = std::move(result->value());
        m_state.trendQueryKey = key;
    } else {
        m_state.trendError = scanErrorSentence(result->error());
    }
    publish();
}

QCoro::Task<> VolumeScannerNotifier::loadSnapshot(QString symbol)
{
    const QString key = volumeSymbolKey(symbol);
    if (key.isEmpty())
        co_return;
    const VolumeScanQuery query = m_state.query;
    // This iterator is used only before the await. While the fetch runs, scan() or a new day can
    // clear the hash and leave it invalid.
    const auto held = m_state.snapshotBySymbol.constFind(key);
    // The held reading fits by what the server echoed, not what was sent.
    if (held != m_state.snapshotBySymbol.constEnd() && held->timeframe == query.timeframe
        && held->period == query.period && std::abs(held->threshold - query.threshold) < 0.0001)
        co_return;
    // One slot serves all symbols. If B is asked for while A loads, the slot names B, and A's
    // overtaken call returns below without clearing it.
    m_state.snapshotLoadingSymbol = key;
    m_state.snapshotError.reset();
    publish();
    auto result = co_await m_snapshotCall.run(
        this, m_repository.fetchSymbol(key, query.timeframe, query.period, query.threshold));
    if (!result)
        co_return;
    // Cleared on success and failure alike, so a failed symbol does not go on showing as loading.
    // An error leaves an older cached reading of the symbol in place.
    m_state.snapshotLoadingSymbol.reset();
    if (result->ok())
        m_state.snapshotBySymbol.insert(key, std::move(result->value()));
    else
        m_state.snapshotError = scanErrorSentence(result->error());
    publish();
}

QCoro::Task<> VolumeScannerNotifier::loadSeries(QString symbol)
{
    const QString key = volumeSymbolKey(symbol);
    if (key.isEmpty())
        co_return;
    const VolumeScanQuery query = m_state.query;
    const auto held = m_state.seriesBySymbol.constFind(key);
    // Only timeframe and period decide the fit, as the history request carries no threshold;
    // moving the threshold alone keeps the cached history.
    if (held != m_state.seriesBySymbol.constEnd() && held->timeframe == query.timeframe && held->period == query.period)
        co_return;
    m_state.seriesLoadingSymbol = key;
    m_state.seriesError.reset();
    publish();
    // The history starts 120 days back, on the market's calendar.
    const QDate from = MarketTime::toNepal(m_clock.now().addDays(-seriesDays)).date();
    auto result = co_await m_seriesCall.run(this, m_repository.fetchSeries(key, query.timeframe, query.period, from));
    if (!result)
        co_return;
    m_state.seriesLoadingSymbol.reset();
    if (result->ok())
        m_state.seriesBySymbol.insert(key, std::move(result->value()));
    else
        m_state.seriesError = scanErrorSentence(result->error());
    publish();
}

// Clears but fetches nothing; the caller decides what to load next. Days turn at midnight in
// Nepal, UTC+5:45: a scan at 18:00 UTC falls at 23:45 there, so a check at 18:30 UTC, 00:15 the
// next day, clears it.
void VolumeScannerNotifier::maybeRefreshForNewDay()
{
    if (!m_state.lastScanDay)
        return;
    // The market's day, whatever zone the device keeps.
    if (MarketTime::toNepal(*m_state.lastScanDay).date() >= MarketTime::toNepal(m_clock.now()).date())
        return;
    // Cancel first, then lower the flags: a cancelled load returns early and would leave its flag
    // raised, and one left running could put yesterday's answer back.
    scanCall().cancel();
    m_todayCall.cancel();
    m_trendCall.cancel();
    m_state.isScanning = m_state.isLoadingToday = m_state.isLoadingTrend = false;
    m_state.response.reset();
    m_state.today.reset();
    m_state.trend.reset();
    m_state.trendQueryKey.reset();
    m_state.hasApplied = false;
    m_state.hasLoadedToday = false;
    m_state.snapshotBySymbol.clear();
    m_state.seriesBySymbol.clear();
    publish();
}

// Starts the load and returns at once, so setters called from QML do not wait for the server.
void VolumeScannerNotifier::reloadActiveView()
{
    if (isLive())
        startDetached(refreshToday());
    else
        startDetached(scan());
}

// Does not publish the new query itself, so callers do that afterwards. The settled scan response
// is left in place; a reload or resetFilters() replaces it.
void VolumeScannerNotifier::changeQuery(const VolumeScanQuery &query, bool keepToday)
{
    // Read before the flag is lowered below. It separates a trend someone is waiting for, which is
    // fetched again, from one merely held, which is dropped until asked for.
    const bool trendWasLoading = m_state.isLoadingTrend;
    m_state.query = query;
    m_trendCall.cancel();
    m_state.isLoadingTrend = false;
    m_state.trend.reset();
    m_state.trendQueryKey.reset();
    if (!keepToday) {
        m_todayCall.cancel();
        m_state.isLoadingToday = false;
        m_state.today.reset();
    }
    // A trend being fetched for the old query is fetched again for this one.
    if (trendWasLoading)
        startDetached(loadTrend(m_state.query, m_state.query.cacheKey()));
}

void VolumeScannerNotifier::setViewMode(VolumeViewMode mode)
{
    if (mode == m_state.mode)
        return;
    // The mode changes before anything is published, since isLive() decides which list publish()
    // shows.
    m_state.mode = mode;
    if (mode == VolumeViewMode::live) {
        // A live list already held appears at once, and ensureTodayLoaded() fetches only when
        // there is none.
        publish();
        startDetached(ensureTodayLoaded());
        return;
    }
    VolumeScanQuery query = m_state.query;
    query.timeframe = volumeViewModeKey(mode);
    // The live list is kept because its request carries threshold, period, direction and sector
    // but no timeframe, the one field changed here.
    changeQuery(query, true);
    publish();
    startDetached(scan());
}

void VolumeScannerNotifier::applyQuickScan(VolumeQuickScan scan)
{
    VolumeScanQuery query = m_state.query;
    query.threshold = volumeQuickScanThreshold(scan);
    query.direction = volumeQuickScanDirection(scan);
    // Set directly from the choice, where setDirection() and setThreshold() work it out from the
    // edited query instead.
    m_state.activeQuickScan = scan;
    changeQuery(query, false);
    publish();
    reloadActiveView();
}

void VolumeScannerNotifier::setSectorFilter(std::optional<QString> sector)
{
    VolumeScanQuery query = m_state.query;
    // An empty string means no sector filter, the same as no value, so the query never carries a
    // blank sector.
    query.sector = sector && !sector->isEmpty() ? sector : std::nullopt;
    changeQuery(query, false);
    publish();
    reloadActiveView();
}

void VolumeScannerNotifier::setDirection(const QString &direction)
{
    VolumeScanQuery query = m_state.query;
    query.direction = direction;
    m_state.activeQuickScan = volumeMatchQuickScan(query);
    changeQuery(query, false);
    publish();
    reloadActiveView();
}

void VolumeScannerNotifier::setThreshold(double threshold)
{
    VolumeScanQuery query = m_state.query;
    query.threshold = threshold;
    // Editing the threshold by hand can land on a quick scan's values or leave them, so the
    // highlighted quick scan is matched again.
    m_state.activeQuickScan = volumeMatchQuickScan(query);
    changeQuery(query, false);
    publish();
    reloadActiveView();
}

void VolumeScannerNotifier::setPeriod(int period)
{
    VolumeScanQuery query = m_state.query;
    query.period = period;
    changeQuery(query, false);
    publish();
    reloadActiveView();
}

void VolumeScannerNotifier::resetFilters()
{
    const VolumeDiscovery discovery = m_state.discovery.value_or(VolumeDiscovery::fallback());
    // Starts from a fresh query, not a copy, so the sector, direction and every other field return
    // to their defaults as well.
    VolumeScanQuery query;
    // "1D" is preferred if offered or if no timeframes are listed; the empty check also keeps
    // constFirst() off an empty list.
    query.timeframe = discovery.timeframes.isEmpty() || discovery.timeframes.contains(u"1D")
        ? QStringLiteral("1D")
        : discovery.timeframes.constFirst();
    query.period = int(discovery.bounds.periodDefault);
    query.threshold = discovery.bounds.thresholdDefault;
    m_state.activeQuickScan = volumeMatchQuickScan(query);
    // Unlike the other setters, a reset also stops a running scan and drops the settled response,
    // even in live mode, so no answer from before the reset remains.
    scanCall().cancel();
    m_state.isScanning = false;
    m_state.response.reset();
    m_state.hasApplied = false;
    m_state.scanError.reset();
    changeQuery(query, false);
    publish();
    reloadActiveView();
}

void VolumeScannerNotifier::setViewMode(const QString &mode)
{
    // An unknown key is ignored and the current mode stays.
    if (const auto value = volumeViewModeFromKey(mode))
        setViewMode(*value);
}

void VolumeScannerNotifier::applyQuickScan(const QString &scan)
{
    if (const auto value = volumeQuickScanFromKey(scan))
        applyQuickScan(*value);
}

void VolumeScannerNotifier::setSector(const QVariant &sector)
{
    const QString text = sector.isNull() || !sector.isValid() ? QString() : sector.toString();
    setSectorFilter(text.isEmpty() ? std::nullopt : std::optional(text));
}

// This and the wrappers below turn a Task into a QmlTask, which lets QML attach a callback to the
// end of the load.
QCoro::QmlTask VolumeScannerNotifier::retryDiscovery()
{
    return loadDiscovery();
}

QCoro::QmlTask VolumeScannerNotifier::ensureToday()
{
    return ensureTodayLoaded();
}

QCoro::QmlTask VolumeScannerNotifier::reloadToday()
{
    return refreshToday();
}

QCoro::QmlTask VolumeScannerNotifier::reloadScan()
{
    return scan();
}

QCoro::QmlTask VolumeScannerNotifier::ensureTrend()
{
    return ensureTrendLoaded();
}

QCoro::QmlTask VolumeScannerNotifier::reloadTrend()
{
    return refreshTrend();
}

QCoro::QmlTask VolumeScannerNotifier::snapshot(const QString &symbol)
{
    return loadSnapshot(symbol);
}

QCoro::QmlTask VolumeScannerNotifier::series(const QString &symbol)
{
    return loadSeries(symbol);
}

QCoro::Task<> VolumeScannerNotifier::load()
{
    // The result is checked before any member is touched, as the notifier may have been destroyed
    // during the await.
    auto done = co_await whileOwned(this, isLive() ? refreshToday() : scan());
    if (!done)
        co_return; // the page and its notifier went while it ran
    // The text is empty when the list on view has no error.
    finishWith(shownError());
}

QString VolumeScannerNotifier::quickScanKey() const
{
    return m_state.activeQuickScan ? volumeQuickScanKey(*m_state.activeQuickScan) : QString();
}

QVariant VolumeScannerNotifier::qmlSector() const
{
    return m_state.query.sector ? QVariant(*m_state.query.sector) : QVariant();
}

const VolumeDiscovery &VolumeScannerNotifier::shownDiscovery() const
{
    // Static, so the returned reference stays valid after the call. It supplies the filter choices
    // until the first discovery settles.
    static const VolumeDiscovery fallback = VolumeDiscovery::fallback();
    return m_state.discovery ? *m_state.discovery : fallback;
}

QVariantList VolumeScannerNotifier::directions() const
{
    QVariantList out;
    for (const auto &option : shownDiscovery().directions)
        out.append(QVariantMap {{QStringLiteral("key"), option.key}, {QStringLiteral("label"), option.label}});
    return out;
}

QVariantList VolumeScannerNotifier::periodPresets() const
{
    QVariantList out;
    for (const qint64 value : shownDiscovery().periodPresets)
        out.append(int(value));
    return out;
}

QVariantList VolumeScannerNotifier::thresholdPresets() const
{
    QVariantList out;
    for (const double value : shownDiscovery().thresholdPresets)
        out.append(value);
    return out;
}

QVariantMap VolumeScannerNotifier::bounds() const
{
    const VolumeBounds &b = shownDiscovery().bounds;
    return {{QStringLiteral("periodMin"), int(b.periodMin)}, {QStringLiteral("periodMax"), int(b.periodMax)},
        {QStringLiteral("periodDefault"), int(b.periodDefault)}, {QStringLiteral("thresholdMin"), b.thresholdMin},
        {QStringLiteral("thresholdMax"), b.thresholdMax}, {QStringLiteral("thresholdDefault"), b.thresholdDefault}};
}

QString VolumeScannerNotifier::shownError() const
{
    return (isLive() ? m_state.todayError : m_state.scanError).value_or(QString());
}

QVariant VolumeScannerNotifier::viewDate() const
{
    const auto &shown = isLive() ? m_state.today : m_state.response;
    return shown ? volumeDayKey(shown->date) : QVariant();
}

QVariant VolumeScannerNotifier::fetchedAt() const
{
    // The server's time of the list on view, not when the device asked.
    const auto &shown = isLive() ? m_state.today : m_state.response;
    return shown && shown->updatedAt ? QVariant(*shown->updatedAt) : QVariant();
}

QVariantList VolumeScannerNotifier::trendDays() const
{
    QVariantList out;
    if (m_state.trend) {
        for (const QDateTime &day : m_state.trend->days)
            out.append(MarketTime::dayKey(day));
    }
    return out;
}

// Gives the rows even when the trend has no days, where the table model stays empty.
QVariantList VolumeScannerNotifier::trendRows() const
{
    QVariantList out;
    if (!m_state.trend)
        return out;
    for (const VolumeTrendRow &row : m_state.trend->results) {
        out.append(
            QVariantMap {{QStringLiteral("symbol"), row.symbol}, {QStringLiteral("companyName"), row.companyName},
                {QStringLiteral("sector"), row.sector}, {QStringLiteral("daysSeen"), int(row.daysSeen)},
                {QStringLiteral("totalRatio"), row.totalRatio}, {QStringLiteral("cells"), volumeTrendCells(row)}});
    }
    return out;
}

// Reads the cache only and starts no load. The entry may answer an earlier query, so the map
// carries the timeframe, period and threshold it was read for.
QVariant VolumeScannerNotifier::snapshotFor(const QString &symbol) const
{
    const auto held = m_state.snapshotBySymbol.constFind(volumeSymbolKey(symbol));
    if (held == m_state.snapshotBySymbol.constEnd())
        return {};
    return QVariantMap {{QStringLiteral("symbol"), held->symbol}, {QStringLiteral("timeframe"), held->timeframe},
        {QStringLiteral("period"), int(held->period)}, {QStringLiteral("threshold"), held->threshold},
        {QStringLiteral("volume"), volumeOptional(held->volume)},
        {QStringLiteral("avgVolume"), volumeOptional(held->avgVolume)},
        {QStringLiteral("ratio"), volumeOptional(held->ratio)}, {QStringLiteral("close"), volumeOptional(held->close)},
        {QStringLiteral("isSpiking"), held->isSpiking}};
}

// Also cache only: the result is null until loadSeries() has stored a history for the symbol.
QVariant VolumeScannerNotifier::seriesFor(const QString &symbol) const
{
    const auto held = m_state.seriesBySymbol.constFind(volumeSymbolKey(symbol));
    if (held == m_state.seriesBySymbol.constEnd())
        return {};
    QVariantList points;
    for (const VolumeSeriesPoint &point : held->series) {
        points.append(QVariantMap {{QStringLiteral("day"), MarketTime::dayKey(point.date)},
            {QStringLiteral("volume"), volumeOptional(point.volume)},
            {QStringLiteral("avgVolume"), volumeOptional(point.avgVolume)},
            {QStringLiteral("direction"), point.direction}});
    }
    return QVariantMap {{QStringLiteral("symbol"), held->symbol}, {QStringLiteral("timeframe"), held->timeframe},
        {QStringLiteral("period"), int(held->period)}, {QStringLiteral("points"), points}};
}

VolumeStockResult VolumeScannerNotifier::trendStock(const QString &symbol) const
{
    const QString key = volumeSymbolKey(symbol);
    // One list is searched, not both: while a scan response is held, a symbol missing from it is
    // not looked up in the live list but goes on to the trend.
    const auto &spikes = m_state.response ? m_state.response : m_state.today;
    if (spikes) {
        // A later row of a symbol stands for it.
        for (auto row = spikes->results.crbegin(); row != spikes->results.crend(); ++row) {
            // The key is trimmed and upper-case, so a row matches only if its own symbol is in
            // that form.
            if (row->symbol == key)
                return *row;
        }
    }
    if (m_state.trend) {
        for (const VolumeTrendRow &row : m_state.trend->results) {
            if (row.symbol == key)
                return volumeStockFromTrendRow(row);
        }
    }
    // A symbol found nowhere still gives a stock that carries its name, with the other fields at
    // their defaults, so callers need no null check.
    VolumeStockResult unknown;
    unknown.symbol = key;
    return unknown;
}

QVariantMap VolumeScannerNotifier::trendStockFor(const QString &symbol) const
{
    const VolumeStockResult stock = trendStock(symbol);
    return {{QStringLiteral("symbol"), stock.symbol}, {QStringLiteral("companyName"), stock.companyName},
        {QStringLiteral("sector"), stock.sector}, {QStringLiteral("volume"), stock.volume},
        {QStringLiteral("avgVolume"), stock.avgVolume}, {QStringLiteral("ratio"), stock.ratio},
        {QStringLiteral("close"), stock.close}, {QStringLiteral("prevClose"), stock.prevClose},
        {QStringLiteral("changePercent"), stock.changePercent()}, {QStringLiteral("direction"), stock.direction}};
}

} // namespace tessaron

#include "moc_volumenotifier.cpp"
