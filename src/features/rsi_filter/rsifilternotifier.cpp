/*
 * Holds the state of the RSI filter page: the current query, the options on offer, the scan's
 * answer, live counts and RSI series. Setters change the query and publish; some also ask for a
 * scan once one has been applied. Loading starts with discovery, which corrects the query to what
 * is offered before the first scan, and live mode then adds the summary. Answers arrive through
 * coroutines, so state is checked again after each wait. The getters turn this state into values
 * and wording for QML.
 */
#include "features/rsi_filter/rsifilternotifier.h"

#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/base/ownedcall.h"

#include <QSet>
#include <QVariantMap>

#include <algorithm>

namespace tessaron {

namespace {

// An empty text counts as no choice, just like a missing one.
bool set(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

QString noDecimals(double value)
{
    return QString::number(value, 'f', 0);
}

QString lowerName(const QString &text)
{
    return text.toLower();
}

// "bullish_divergence" reads "Bullish Divergence".
QString prettyKey(const std::optional<QString> &key)
{
    if (!key || key->isEmpty())
        return QStringLiteral("No divergence preference");
    QStringList words;
    // Skipping empty parts guarantees that part[0] exists, even for a key with doubled or trailing
    // underscores.
    for (QString part : key->split(u'_', Qt::SkipEmptyParts)) {
        part[0] = part[0].toUpper();
        words.append(part);
    }
    return words.join(u' ');
}

// Names the level that was crossed for the four known keys; any other key falls back to its own
// short label.
QString deskCrossLabel(const RsiCrossing &crossing)
{
    if (crossing.key == u"into_oversold")
        return QStringLiteral("Below 30");
    if (crossing.key == u"out_of_oversold")
        return QStringLiteral("Back above 30");
    if (crossing.key == u"into_overbought")
        return QStringLiteral("Above 70");
    if (crossing.key == u"out_of_overbought")
        return QStringLiteral("Back below 70");
    return crossing.shortLabel();
}

// Tells the direction of the RSI itself, not whether the move is good news: entering overbought is
// a rise, through 70.
bool risingCrossing(const QString &key)
{
    return key == u"out_of_oversold" || key == u"into_overbought";
}

// The four known zones have fixed wording whatever bounds discovery gives; other zones show their
// own range.
QString zoneHeadline(const RsiZone &zone)
{
    if (zone.key == u"overbought")
        return QStringLiteral("RSI > 70");
    if (zone.key == u"bullish_zone")
        return QStringLiteral("RSI 50-70");
    if (zone.key == u"bearish_zone")
        return QStringLiteral("RSI 30-50");
    if (zone.key == u"oversold")
        return QStringLiteral("RSI < 30");
    return QStringLiteral("RSI ") + zone.rangeLabel();
}

} // namespace

RsiFilterNotifier::RsiFilterNotifier(RsiFilterRepository &repository, Clock &clock, QObject *parent)
    : ScanNotifier(parent), m_repository(repository), m_clock(clock)
{
    // Right after creation, not inside it: a watcher sees the first state first.
    m_start = m_clock.singleShot(std::chrono::milliseconds(0), [this] { startDetached(loadDiscovery()); });
    publish();
}

RsiFilterNotifier::~RsiFilterNotifier() = default;

// The symbol is normalised so that different spellings share one entry: " abc " with period 14 and
// timeframe "1D" gives "ABC:14:1D". Storing and looking up must both go through here.
QString RsiFilterNotifier::seriesKey(const QString &symbol, int period, const QString &timeframe)
{
    return symbol.trimmed().toUpper() + u':' + QString::number(period) + u':' + timeframe;
}

void RsiFilterNotifier::publish()
{
    // liveChanged is sent only when the mode flips, so other changes to the query do not trigger
    // it.
    if (m_publishedLive != m_state.query.isLive) {
        m_publishedLive = m_state.query.isLive;
        Q_EMIT liveChanged();
    }
    // Reloading discovery while an earlier one is still held does not count as busy, so the page
    // stays usable.
    const bool busy = m_state.isScanning || (m_state.isLoadingDiscovery && !m_state.discovery);
    // Without discovery there is nothing to scan by, so its error goes before a scan error. Once
    // discovery is held, only the scan error is shown.
    const QString shownError = !m_state.discovery && m_state.discoveryError ? *m_state.discoveryError
                                                                            : m_state.scanError.value_or(QString());
    if (busy) {
        // finishWith is used when loading ends or the error changes; changes that affect neither
        // take the plain notify() below.
        setLoading(true);
    } else if (loading() || error() != shownError) {
        finishWith(shownError);
        return;
    }
    notify();
}

// Stores an answer, or clears it, and brings the row model in line. It reads m_state.query to tell
// whose answer this is, so callers must make sure first that the query is still the one that was
// asked.
void RsiFilterNotifier::setResponse(std::optional<RsiScanResponse> response)
{
    m_state.response = std::move(response);
    QList<RsiStockResult> rows = m_state.response ? m_state.response->results : QList<RsiStockResult>();
    // Another query's answer is a new list: a diff would keep a view's
    // survivors where they stood, below an emptied top. A new answer to the
    // same query (a live scan) is diffed, so the view stays where it was.
    std::optional<RsiScanQuery> shownFor;
    if (m_state.response)
        shownFor = m_state.query;
    if (m_rowsFor == shownFor) {
        m_rows.setRows(std::move(rows));
    } else {
        m_rowsFor = std::move(shownFor);
        m_rows.resetRows(std::move(rows));
    }
}

// Loads the options on offer, moves the query onto them and then scans. Also serves as the retry
// after a failed load.
QCoro::Task<> RsiFilterNotifier::loadDiscovery()
{
    auto result = co_await callDiscovery(m_repository.fetchDiscovery(), [this] { publish(); });
    if (!result)
        co_return; // a newer load runs, or the notifier is gone
    if (!result->ok()) {
        m_state.discoveryError = scanErrorSentence(result->error());
        publish();
        co_return;
    }
    const RsiDiscovery &discovery = result->value();
    // Taken after the wait, so choices made while discovery was loading are kept.
    RsiScanQuery query = m_state.query;
    // A choice that is no longer offered falls back to the first one: with periods 9 and 21 on
    // offer, 14 becomes 9. An empty list says nothing about what is allowed, so the choice then
    // stays.
    if (!discovery.periods.isEmpty() && !discovery.periods.contains(query.period))
        query.period = discovery.periods.first();
    if (!discovery.timeframes.isEmpty() && !discovery.timeframes.contains(query.timeframe))
        query.timeframe = discovery.timeframes.first();
    if (!discovery.zones.isEmpty() && !discovery.zoneByKey(query.zoneKey))
        query.zoneKey = discovery.zones.first().key;
    // A sector is optional, so an unknown one is dropped instead of being replaced by the first.
    if (query.sectorSlug && !discovery.sectorBySlug(query.sectorSlug))
        query.sectorSlug.reset();
    m_state.discovery = discovery;
    m_state.query = query;
    publish();
    // Quiet when an applied answer is already on screen, so retrying discovery does not put the
    // page back into loading. The first scan has no answer yet and runs visibly.
    auto scanned = co_await whileOwned(this, scan(m_state.hasApplied && m_state.response.has_value()));
    if (!scanned)
        co_return; // the page and its notifier went while it ran
    if (m_state.query.isLive)
        startDetached(loadSummary());
}

// Runs the current query. A visible scan shows loading and reports its failure; a silent one goes
// to quietScan.
QCoro::Task<> RsiFilterNotifier::scan(bool silent)
{
    if (silent) {
        co_await quietScan();
        co_return;
    }
    // A copy, because setters may change the query while the request runs; it is compared with the
    // current query below.
    const RsiScanQuery asked = m_state.query;
    m_state.isScanning = true;
    // From here on, setters that call liveScanIfApplied may start scans of their own.
    m_state.hasApplied = true;
    m_state.scanError.reset();
    publish();
    // No result means this call no longer counts. isScanning is then left alone, since a newer
    // scan may be relying on it.
    auto result = co_await scanCall().run(this, m_repository.scan(asked));
    if (!result)
        co_return; // a newer scan runs, or the notifier is gone
    // Cleared before the checks below, so that a failed or dropped answer ends the loading state
    // too.
    m_state.isScanning = false;
    if (!result->ok()) {
        // Rows of an earlier answer would look like matches for the failed query, so they go.
        setResponse(std::nullopt);
        m_state.scanError = scanErrorSentence(result->error());
        publish();
        co_return;
    }
    // An answer to another question than the current one is dropped.
    if (!(m_state.query == asked)) {
        publish();
        co_return;
    }
    setResponse(std::move(result->value()));
    m_state.lastUpdated = m_clock.now();
    publish();
}

// Refreshes the rows without touching isScanning or scanError. A failed request or a changed query
// leaves everything on screen as it was.
QCoro::Task<> RsiFilterNotifier::quietScan()
{
    const RsiScanQuery asked = m_state.query;
    // Passed as a function, so the request is made only if callQuietScan decides to run it.
    auto answer = co_await callQuietScan([&] { return m_repository.scan(asked); });
    if (!answer || !(m_state.query == asked))
        co_return;
    setResponse(std::move(*answer));
    m_state.lastUpdated = m_clock.now();
    publish();
}

QCoro::Task<> RsiFilterNotifier::refreshScan()
{
    // whileOwned reports whether this object outlived the scan; members must not be touched before
    // that check.
    auto scanned = co_await whileOwned(this, scan(false));
    if (!scanned)
        co_return; // the page and its notifier went while it ran
    if (m_state.query.isLive)
        co_await loadSummary();
}

// Fetches the live counts for the current period and timeframe; outside live mode it does nothing.
QCoro::Task<> RsiFilterNotifier::loadSummary()
{
    if (!m_state.query.isLive)
        co_return;
    auto result = co_await m_summaryCall.run(
        this, m_repository.fetchLiveSummary(m_state.query.period, m_state.query.timeframe));
    // Live mode is checked again because it may have been left during the wait. On failure the
    // previous counts stay.
    if (!result || !result->ok() || !result->value() || !m_state.query.isLive)
        co_return;
    m_state.summary = *result->value();
    publish();
}

// Loads the RSI history of one symbol, once per symbol, period and timeframe. The symbol is taken
// by value because the coroutine can outlast the caller's string.
QCoro::Task<> RsiFilterNotifier::loadSeriesTask(QString symbol)
{
    const QString s = symbol.trimmed().toUpper();
    const QString key = seriesKey(s, m_state.query.period, m_state.query.timeframe);
    // One request per key: a second call while it loads waits for the same answer.
    if (s.isEmpty() || m_state.seriesBySymbol.contains(key) || m_seriesInFlight.contains(key))
        co_return;
    // Marked before the first suspension, so a second call that arrives during the wait finds the
    // key and leaves.
    m_seriesInFlight.insert(key);
    m_state.seriesLoadingSymbol = s;
    m_state.seriesError.reset();
    publish();
    // The qint64 factor keeps the seconds from being multiplied as int; 90 days would be 7,776,000
    // seconds back.
    const QDateTime from = m_clock.now().addSecs(-qint64(seriesDays) * 24 * 3600);
    // Each key has its own call slot, so loading one symbol does not supersede the load of
    // another.
    auto result = co_await m_seriesCalls[key].run(
        this, m_repository.fetchSeries(s, m_state.query.period, m_state.query.timeframe, from));
    if (!result)
        co_return;
    m_seriesInFlight.remove(key);
    if (result->ok()) {
        QHash<QString, RsiSeriesResponse> copy = m_state.seriesBySymbol;
        copy.insert(key, result->value());
        m_state.seriesBySymbol = std::move(copy);
    } else {
        // A failed key is not stored, so a later loadSeries call can ask for it again.
        m_state.seriesError = scanErrorSentence(result->error());
    }
    m_state.seriesLoadingSymbol.reset();
    publish();
}

void RsiFilterNotifier::loadSeries(const QString &symbol)
{
    startDetached(loadSeriesTask(symbol));
}

void RsiFilterNotifier::liveScanIfApplied()
{
    scanAfterPauseIfApplied(m_clock, scanPause, [this] { return scan(false); });
}

// Picks the zone to use when a query would otherwise have none: bearish first, then oversold, then
// the first one offered. Without discovery, or with no zones in it, the bearish key is returned
// unchecked.
QString RsiFilterNotifier::fallbackZoneKey() const
{
    static const QString bearish = QStringLiteral("bearish_zone");
    if (!m_state.discovery)
        return bearish;
    for (const QString &key : {bearish, QStringLiteral("oversold")}) {
        if (m_state.discovery->zoneByKey(key))
            return key;
    }
    return m_state.discovery->zones.isEmpty() ? bearish : m_state.discovery->zones.first().key;
}

// Gives a query a zone when hasRsiFilter() finds it has no RSI condition. This is needed when a
// crossing is cleared, because choosing it had removed the zone.
RsiScanQuery RsiFilterNotifier::withRsiFilter(RsiScanQuery query) const
{
    if (!query.hasRsiFilter())
        query.zoneKey = fallbackZoneKey();
    return query;
}

// Choosing a zone leaves both the custom range and the crossing. An empty key keeps the zone that
// was set but still leaves the other two.
void RsiFilterNotifier::setZone(const QVariant &key)
{
    if (const auto zone = scanChoiceOf(key))
        m_state.query.zoneKey = zone;
    m_state.query.useCustomRange = false;
    m_state.query.crossingKey.reset();
    publish();
    liveScanIfApplied();
}

void RsiFilterNotifier::setSector(const QVariant &slug)
{
    m_state.query.sectorSlug = scanChoiceOf(slug);
    publish();
    liveScanIfApplied();
}

void RsiFilterNotifier::setSort(const QString &name)
{
    if (const auto sort = rsiSortFromName(name))
        setSort(*sort);
}

void RsiFilterNotifier::setSort(RsiSort sort)
{
    m_state.query.sort = sort;
    publish();
    liveScanIfApplied();
}

// A crossing replaces the zone and the custom range. Clearing it lets withRsiFilter put a zone
// back.
void RsiFilterNotifier::setCrossing(const QVariant &key)
{
    RsiScanQuery query = m_state.query;
    if (const auto crossing = scanChoiceOf(key)) {
        query.crossingKey = crossing;
        query.zoneKey.reset();
        query.useCustomRange = false;
    } else {
        query.crossingKey.reset();
    }
    m_state.query = withRsiFilter(query);
    publish();
    liveScanIfApplied();
}

void RsiFilterNotifier::setPeriod(int period)
{
    if (period == m_state.query.period)
        return;
    m_state.query.period = period;
    publish();
    // Only the live counts follow a new period at once; the rows wait for the next scan.
    startDetached(loadSummary());
}

void RsiFilterNotifier::setRange(double min, double max)
{
    m_state.query.min = min;
    m_state.query.max = max;
    m_state.query.useCustomRange = true;
    publish();
}

void RsiFilterNotifier::setRangeFrom(const QVariant &value)
{
    // A missing value means the lowest bound, 0. The upper end is pushed up if needed: 80 entered
    // against a maximum of 70 gives 80 to 80.
    const double low = std::clamp(value.isNull() || !value.isValid() ? 0.0 : value.toDouble(), 0.0, 100.0);
    setRange(low, std::max(low, m_state.query.max));
}

void RsiFilterNotifier::setRangeTo(const QVariant &value)
{
    // The mirror of setRangeFrom: a missing value means 100, and 20 entered against a minimum of
    // 30 gives 20 to 20.
    const double high = std::clamp(value.isNull() || !value.isValid() ? 100.0 : value.toDouble(), 0.0, 100.0);
    setRange(std::min(high, m_state.query.min), high);
}

void RsiFilterNotifier::setCustomRangeEnabled(bool enabled)
{
    RsiScanQuery query = m_state.query;
    query.useCustomRange = enabled;
    if (enabled)
        query.crossingKey.reset();
    // Switching the range off may leave no RSI condition, in which case a zone is put back.
    m_state.query = withRsiFilter(query);
    publish();
}

void RsiFilterNotifier::setDivergence(const QVariant &key)
{
    m_state.query.divergenceKey = scanChoiceOf(key);
    publish();
}

void RsiFilterNotifier::setMinVolume(const QVariant &volume)
{
    const bool given = volume.isValid() && !volume.isNull();
    const double value = given ? volume.toDouble() : 0;
    // Missing, zero and negative volumes all mean no floor.
    m_state.query.minVolume = given && value > 0 ? std::optional(value) : std::nullopt;
    publish();
}

void RsiFilterNotifier::setIncludeStale(bool include)
{
    m_state.query.includeStale = include;
    publish();
}

QCoro::Task<> RsiFilterNotifier::setTimeframeTask(QString timeframe)
{
    // Picking the timeframe already in use still matters in live mode, because it leaves that
    // mode.
    if (!m_state.query.isLive && m_state.query.timeframe == timeframe)
        co_return;
    RsiScanQuery query = m_state.query;
    query.timeframe = timeframe;
    query.isLive = false;
    // Crossings and the live summary belong to live mode, so both are dropped on leaving it, and a
    // zone stands in if the crossing was the RSI condition.
    query.crossingKey.reset();
    m_state.query = withRsiFilter(query);
    m_state.summary.reset();
    publish();
    co_await scan(false);
}

QCoro::QmlTask RsiFilterNotifier::setTimeframeExplicit(const QString &timeframe)
{
    return setTimeframeTask(timeframe);
}

QCoro::Task<> RsiFilterNotifier::setLiveTask()
{
    if (m_state.query.isLive)
        co_return;
    m_state.query.isLive = true;
    // Published before the scan, so liveChanged goes out at once and not when the answer arrives.
    publish();
    auto scanned = co_await whileOwned(this, scan(false));
    if (!scanned)
        co_return; // the page and its notifier went while it ran
    co_await loadSummary();
}

QCoro::QmlTask RsiFilterNotifier::setLive()
{
    return setLiveTask();
}

// Removes one filter, the first that is set in this order: crossing, divergence, volume, custom
// range, sector. With none set it resets the query. deskRelaxLabel and emptyCopy test in the same
// order, so a change here must be made there too, or a button would promise something else.
void RsiFilterNotifier::relaxNarrowestFilter()
{
    const RsiScanQuery &q = m_state.query;
    if (q.crossingKey) {
        // setCrossing asks for its own scan through liveScanIfApplied, so the scan at the end is
        // not reached.
        setCrossing(QVariant());
        return;
    }
    if (q.divergenceKey)
        setDivergence(QVariant());
    else if (q.minVolume)
        setMinVolume(QVariant());
    else if (q.useCustomRange)
        setCustomRangeEnabled(false);
    else if (q.sectorSlug)
        setSector(QVariant());
    else
        resetFilters();
    startDetached(scan(false));
}

void RsiFilterNotifier::resetFilters()
{
    const std::optional<RsiDiscovery> &d = m_state.discovery;
    // Starts from the defaults and keeps only the live mode, then moves values that discovery does
    // not offer to the first one it does.
    RsiScanQuery query;
    query.isLive = m_state.query.isLive;
    if (d && !d->periods.isEmpty() && !d->periods.contains(14))
        query.period = d->periods.first();
    if (d && !d->timeframes.isEmpty() && !d->timeframes.contains(query.timeframe))
        query.timeframe = d->timeframes.first();
    if (d && !d->zones.isEmpty() && !d->zoneByKey(query.zoneKey))
        query.zoneKey = d->zones.first().key;
    m_state.query = query;
    setResponse(std::nullopt);
    // Until the next scan, setters only change the query and do not scan by themselves.
    m_state.hasApplied = false;
    m_state.scanError.reset();
    publish();
}

QCoro::QmlTask RsiFilterNotifier::scanVisibly()
{
    return scan(false);
}

QCoro::QmlTask RsiFilterNotifier::scanQuietly()
{
    return scan(true);
}

QCoro::QmlTask RsiFilterNotifier::refreshScanTask()
{
    return refreshScan();
}

QCoro::QmlTask RsiFilterNotifier::retryDiscovery()
{
    return loadDiscovery();
}

QVariant RsiFilterNotifier::zoneKey() const
{
    return scanChoiceValue(m_state.query.zoneKey);
}

QVariant RsiFilterNotifier::divergenceKey() const
{
    return scanChoiceValue(m_state.query.divergenceKey);
}

QVariant RsiFilterNotifier::sectorSlug() const
{
    return scanChoiceValue(m_state.query.sectorSlug);
}

QVariant RsiFilterNotifier::crossingKey() const
{
    return scanChoiceValue(m_state.query.crossingKey);
}

QVariant RsiFilterNotifier::minVolume() const
{
    // A null pointer reaches QML as null, whereas an invalid QVariant would arrive as undefined.
    return m_state.query.minVolume ? QVariant(*m_state.query.minVolume) : QVariant::fromValue(nullptr);
}

QVariantList RsiFilterNotifier::periods() const
{
    QVariantList out;
    if (m_state.discovery) {
        for (const int period : m_state.discovery->periods)
            out.append(period);
    }
    return out;
}

QStringList RsiFilterNotifier::timeframes() const
{
    return m_state.discovery ? m_state.discovery->timeframes : QStringList();
}

QVariantList RsiFilterNotifier::zones() const
{
    QVariantList out;
    if (!m_state.discovery)
        return out;
    for (const RsiZone &zone : m_state.discovery->zones) {
        out.append(QVariantMap {{QStringLiteral("key"), zone.key}, {QStringLiteral("label"), zone.label},
            {QStringLiteral("min"), zone.min}, {QStringLiteral("max"), zone.max},
            {QStringLiteral("friendlyName"), zone.friendlyName()}, {QStringLiteral("headline"), zoneHeadline(zone)},
            {QStringLiteral("tone"), rsiToneName(rsiZoneTone(zone.key))},
            {QStringLiteral("count"),
                liveCounts() ? QVariant(m_state.summary->zoneCount(zone.key)) : QVariant::fromValue(nullptr)}});
    }
    return out;
}

QVariantList RsiFilterNotifier::divergences() const
{
    QVariantList out;
    if (!m_state.discovery)
        return out;
    for (const RsiDivergence &option : m_state.discovery->divergence) {
        // The key's prefix decides the side; a key that does not start with "bullish" gets the
        // bearish count.
        const bool bullish = option.key.startsWith(QLatin1String("bullish"));
        QVariant count = QVariant::fromValue(nullptr);
        if (liveCounts())
            count = bullish ? m_state.summary->bullishDivergences : m_state.summary->bearishDivergences;
        out.append(QVariantMap {{QStringLiteral("key"), option.key}, {QStringLiteral("label"), option.label},
            {QStringLiteral("signal"), option.signal.isEmpty() ? prettyKey(option.key) : option.signal},
            {QStringLiteral("bullish"), bullish}, {QStringLiteral("count"), count}});
    }
    return out;
}

QVariantList RsiFilterNotifier::sectors() const
{
    return m_state.discovery ? scanSectorList(m_state.discovery->sectors) : QVariantList();
}

QVariantList RsiFilterNotifier::crossings() const
{
    QVariantList out;
    if (!m_state.discovery)
        return out;
    for (const RsiCrossing &crossing : m_state.discovery->crossings) {
        out.append(QVariantMap {{QStringLiteral("key"), crossing.key}, {QStringLiteral("label"), crossing.label},
            {QStringLiteral("shortLabel"), crossing.shortLabel()},
            {QStringLiteral("deskLabel"), deskCrossLabel(crossing)},
            {QStringLiteral("rising"), risingCrossing(crossing.key)},
            {QStringLiteral("count"),
                liveCounts() ? QVariant(m_state.summary->crossingCount(crossing.key)) : QVariant::fromValue(nullptr)}});
    }
    return out;
}

QVariantList RsiFilterNotifier::sorts() const
{
    QVariantList out;
    for (const RsiSort sort : rsiSortChoices()) {
        out.append(
            QVariantMap {{QStringLiteral("name"), rsiSortName(sort)}, {QStringLiteral("label"), rsiSortLabel(sort)}});
    }
    return out;
}

int RsiFilterNotifier::count() const
{
    if (!m_state.response)
        return 0;
    // The total may exceed the rows that were sent; without one, the rows are counted.
    return int(m_state.response->total.value_or(m_state.response->results.size()));
}

QDateTime RsiFilterNotifier::responseDate() const
{
    return m_state.response ? m_state.response->date.value_or(QDateTime()) : QDateTime();
}

QDateTime RsiFilterNotifier::fetchedAt() const
{
    return m_state.response ? m_state.response->fetchedAt.value_or(QDateTime()) : QDateTime();
}

QString RsiFilterNotifier::footnote() const
{
    // Shown only when the answer was cut short: 50 rows out of 120 give "First 50 of 120", while
    // 50 out of 50 give nothing.
    if (!m_state.response || !m_state.response->total || *m_state.response->total <= m_state.response->results.size())
        return {};
    return QStringLiteral("First %1 of %2").arg(m_state.response->results.size()).arg(*m_state.response->total);
}

QVariant RsiFilterNotifier::seriesPoints(const QString &symbol) const
{
    const auto it = m_state.seriesBySymbol.constFind(seriesKey(symbol, m_state.query.period, m_state.query.timeframe));
    // Null means the series is not loaded; an empty list means it was loaded and has no points.
    if (it == m_state.seriesBySymbol.cend())
        return QVariant::fromValue(nullptr);
    QVariantList points;
    points.reserve(it->points.size());
    for (const RsiSeriesResponse::Point &point : it->points)
        points.append(QVariantMap {{QStringLiteral("rsi"), point.rsi}, {QStringLiteral("date"), point.date}});
    return points;
}

bool RsiFilterNotifier::isSeriesLoading(const QString &symbol) const
{
    // Compared in the trimmed, upper-case form in which loadSeriesTask stores the symbol.
    return m_state.seriesLoadingSymbol && *m_state.seriesLoadingSymbol == symbol.trimmed().toUpper();
}

// Words the heading after the RSI condition in force: crossing, then custom range, then zone.
// Three matches for "out_of_oversold" read "3 stocks crossed back above 30", and one match in the
// oversold zone reads "1 oversold stock".
QString RsiFilterNotifier::resultTitle(int count) const
{
    const RsiScanQuery &q = m_state.query;
    const QString noun = count == 1 ? QStringLiteral("stock") : QStringLiteral("stocks");
    const QString n = QString::number(count);
    if (q.crossingKey) {
        const RsiCrossing *crossing = m_state.discovery ? m_state.discovery->crossingByKey(q.crossingKey) : nullptr;
        if (!crossing)
            return n + u' ' + noun + QStringLiteral(" crossed a level");
        return n + u' ' + noun + QStringLiteral(" crossed ") + lowerName(deskCrossLabel(*crossing));
    }
    if (q.useCustomRange)
        return n + u' ' + noun + QStringLiteral(", RSI ") + noDecimals(q.min) + QStringLiteral(" to ")
            + noDecimals(q.max);
    const QString zone = q.zoneKey.value_or(QString());
    if (zone == u"oversold" || zone == u"overbought")
        return n + u' ' + zone + u' ' + noun;
    if (zone == u"bullish_zone")
        return n + u' ' + noun + QStringLiteral(" in bullish zone");
    if (zone == u"bearish_zone")
        return n + u' ' + noun + QStringLiteral(" in bearish zone");
    return n + u' ' + noun;
}

// Explains an empty list by the filter that relaxNarrowestFilter would remove next, so the action
// text fits what the button does. Names missing from discovery are replaced by general wording.
QVariantMap RsiFilterNotifier::emptyCopy() const
{
    const RsiScanQuery &q = m_state.query;
    const RsiDiscovery *d = m_state.discovery ? &*m_state.discovery : nullptr;
    const auto copy = [](const char *icon, QString title, QString body, const char *action, QString hint = {}) {
        return QVariantMap {{QStringLiteral("icon"), QLatin1String(icon)}, {QStringLiteral("title"), title},
            {QStringLiteral("body"), body}, {QStringLiteral("action"), QLatin1String(action)},
            {QStringLiteral("hint"), hint}};
    };
    if (q.crossingKey) {
        const RsiCrossing *crossing = d ? d->crossingByKey(q.crossingKey) : nullptr;
        return copy("git-commit-horizontal", QStringLiteral("Nothing has crossed yet"),
            crossing ? QStringLiteral("No stock has ") + lowerName(crossing->shortLabel()) + QStringLiteral(" today.")
                     : QStringLiteral("No stock has crossed that level today."),
            "Show all stocks", QStringLiteral("Crossings appear as the market moves."));
    }
    if (q.divergenceKey) {
        return copy(q.divergenceKey->startsWith(QLatin1String("bullish")) ? "trending-up" : "trending-down",
            QStringLiteral("No divergence right now"), QStringLiteral("Price and momentum agree across the market."),
            "Clear this signal", QStringLiteral("This is a rare signal — often none all day."));
    }
    if (q.minVolume) {
        return copy("bar-chart-3", QStringLiteral("Nothing this actively traded"),
            QStringLiteral("No match above your volume floor."), "Lower the volume");
    }
    if (q.useCustomRange) {
        return copy("sliders-horizontal", QStringLiteral("No stock in that range"),
            QStringLiteral("Nothing sits between RSI ") + noDecimals(q.min) + QStringLiteral(" and ")
                + noDecimals(q.max) + u'.',
            "Widen the range");
    }
    // With no crossing, divergence, volume or range set, only zone and sector are left to explain
    // the empty list. The zone name is used if discovery knows it.
    const RsiZone *zone = d && q.zoneKey ? d->zoneByKey(q.zoneKey) : nullptr;
    const std::optional<QString> zoneName = zone ? std::optional(lowerName(zone->friendlyName())) : std::nullopt;
    if (!q.sectorSlug) {
        return copy("search-x", QStringLiteral("No matches right now"),
            zoneName ? QStringLiteral("No stock is ") + *zoneName + QStringLiteral(" at the moment.")
                     : QStringLiteral("No stock matches this filter."),
            "Reset filters");
    }
    const RsiSector *sector = d ? d->sectorBySlug(q.sectorSlug) : nullptr;
    return copy("layout-grid",
        sector ? QStringLiteral("No ") + sector->displayName + QStringLiteral(" match")
               : QStringLiteral("Nothing in this sector"),
        sector && zoneName ? QStringLiteral("No ") + sector->displayName + QStringLiteral(" stock is ") + *zoneName
                + QStringLiteral(" right now.")
                           : QStringLiteral("No stock in this sector matches right now."),
        "Search all sectors", QStringLiteral("Other sectors may still have matches."));
}

QString RsiFilterNotifier::deskRelaxLabel() const
{
    const RsiScanQuery &q = m_state.query;
    if (q.crossingKey)
        return QStringLiteral("All stocks");
    if (q.divergenceKey)
        return QStringLiteral("Any divergence");
    if (q.minVolume)
        return QStringLiteral("Any volume");
    if (q.useCustomRange)
        return QStringLiteral("Widen range");
    if (q.sectorSlug)
        return QStringLiteral("All sectors");
    return QStringLiteral("Reset");
}

// Sums up the advanced settings in one line; period 14, timeframe "1D" and a range of 30 to 70
// give "RSI 14 · 1D · range 30–70".
QString RsiFilterNotifier::advancedLine() const
{
    const RsiScanQuery &q = m_state.query;
    QStringList parts {QStringLiteral("RSI ") + QString::number(q.period), q.timeframe};
    if (q.useCustomRange)
        parts.append(QStringLiteral("range ") + noDecimals(q.min) + QChar(0x2013) + noDecimals(q.max));
    if (set(q.divergenceKey))
        parts.append(QStringLiteral("divergence"));
    if (q.minVolume)
        parts.append(QStringLiteral("min volume"));
    return parts.join(QStringLiteral(" · "));
}

QVariantMap RsiFilterNotifier::gauge() const
{
    const RsiScanQuery &q = m_state.query;
    if (q.useCustomRange) {
        // The needle stands in the middle of the chosen range: 30 to 50 gives 40. Zones below are
        // treated alike, and an unknown zone rests at 50.
        return {{QStringLiteral("value"), std::clamp((q.min + q.max) / 2, 0.0, 100.0)},
            {QStringLiteral("label"), QStringLiteral("RSI ") + noDecimals(q.min) + u'-' + noDecimals(q.max)},
            {QStringLiteral("tone"), rsiToneName(RsiTone::brand)}};
    }
    const RsiZone *zone = m_state.discovery ? m_state.discovery->zoneByKey(q.zoneKey) : nullptr;
    return {{QStringLiteral("value"), zone ? std::clamp((zone->min + zone->max) / 2, 0.0, 100.0) : 50.0},
        {QStringLiteral("label"), zone ? zone->friendlyName() : QStringLiteral("Select zone")},
        {QStringLiteral("tone"), rsiToneName(rsiZoneTone(q.zoneKey.value_or(QString())))}};
}

// Names the zone a value falls in. Both bounds are inclusive, so a value on a shared bound goes to
// the zone listed first. A value in no zone gets a general word and an empty key.
QVariantMap RsiFilterNotifier::whyZone(double rsi) const
{
    // The value itself: 49.9995 lies between the built-in bearish and bullish zones.
    if (m_state.discovery) {
        for (const RsiZone &zone : m_state.discovery->zones) {
            if (zone.min <= rsi && rsi <= zone.max)
                return {{QStringLiteral("title"), zone.friendlyName()}, {QStringLiteral("key"), zone.key}};
        }
    }
    return {{QStringLiteral("title"), rsiZoneWord(rsi)}, {QStringLiteral("key"), QString()}};
}

QVariantMap RsiFilterNotifier::divergenceInfo(const QVariant &key) const
{
    const std::optional<QString> k = scanChoiceOf(key);
    const RsiDivergence *entry = m_state.discovery ? m_state.discovery->divergenceByKey(k) : nullptr;
    return {{QStringLiteral("title"), entry ? entry->label : prettyKey(k)},
        {QStringLiteral("signal"), entry ? entry->signal : QString()}};
}

// Chooses the table's columns from the rows in hand, in display order. Rows with neither a
// previous RSI nor a price give stock, sector and rsi, plus zone or divergence where they apply.
QStringList RsiFilterNotifier::columnIds() const
{
    const QList<RsiStockResult> &rows = m_rows.rows();
    bool rich = false;
    bool divergence = false;
    QSet<QString> words;
    for (const RsiStockResult &row : rows) {
        // One row with a previous RSI or a price is enough to switch the whole table to the fuller
        // set, which has no sector column.
        rich = rich || row.previousRsi || row.ltp;
        divergence = divergence || row.hasDivergence();
        words.insert(row.zoneWord());
    }
    QStringList ids {QStringLiteral("stock")};
    if (!rich)
        ids.append(QStringLiteral("sector"));
    if (rich)
        ids.append({QStringLiteral("ltp"), QStringLiteral("change")});
    ids.append(QStringLiteral("rsi"));
    if (rich)
        ids.append(QStringLiteral("rsiChange"));
    // If all rows share one zone, the column would repeat the same word and is left out.
    if (words.size() > 1)
        ids.append(QStringLiteral("zone"));
    if (divergence)
        ids.append(QStringLiteral("divergence"));
    if (rich)
        ids.append({QStringLiteral("volume"), QStringLiteral("turnover")});
    return ids;
}

} // namespace tessaron

#include "moc_rsifilternotifier.cpp"
