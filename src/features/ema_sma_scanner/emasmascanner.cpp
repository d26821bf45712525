/*
 * Holds the logic of the crossover scanner: the setup being edited, the order of the results and
 * the merged preview of one stock. Each setter copies the query, changes the copy and stores it
 * through setQuery, which notifies the page. Timeframe, sector and preset changes also start a
 * delayed scan once a scan has been applied; the other setters only store. Server lists arrive
 * through adoptDiscovery and scan results through adoptResponse, both of which bring the shared
 * state into line. The rest of the flow, resets included, is in the base CrossoverScanner.
 */
#include "features/ema_sma_scanner/emasmascanner.h"

#include "core/base/detached.h"
#include "core/time/markettime.h"

#include <QMetaProperty>

#include <algorithm>

namespace tessaron {

namespace {

EmaPriceCondition conditionOf(const QString &word)
{
    // An unknown word means off; wordOf gives the same three words back.
    if (word == u"above")
        return EmaPriceCondition::above;
    if (word == u"below")
        return EmaPriceCondition::below;
    return EmaPriceCondition::off;
}

QString wordOf(EmaPriceCondition condition)
{
    switch (condition) {
    case EmaPriceCondition::above: return QStringLiteral("above");
    case EmaPriceCondition::below: return QStringLiteral("below");
    case EmaPriceCondition::off: break;
    }
    return QStringLiteral("off");
}

// The fetched list, or the built-in one when the server sent none.
template <typename List> List orFallback(const List &fetched, const List &builtIn)
{
    return fetched.isEmpty() ? builtIn : fetched;
}

} // namespace

const QString EmaScannerNotifier::fastNotBelowSlow = QStringLiteral("Fast period must be smaller than slow period.");

// The caller passes the time in, so that rows built together can count their days from the same
// moment.
EmaResultRow EmaResultRow::of(const EmaStockResult &result, const QDateTime &now)
{
    EmaResultRow row;
    row.symbol = result.symbol;
    row.companyName = result.companyName;
    row.sector = result.sector;
    // The caption falls back to the sector when the company name is empty.
    row.caption = result.companyName.isEmpty() ? result.sector : result.companyName;
    row.close = result.close;
    row.fast = result.fast;
    row.slow = result.slow;
    row.gapPct = result.gapPct;
    row.direction = result.direction;
    row.crossKind = result.crossKind.value_or(QString());
    // An absent value is not written, so the row keeps its default for it; the same holds for the
    // three fields below.
    if (const auto days = result.daysSinceCross(now))
        row.daysSinceCross = *days;
    if (result.recentCrossDate)
        row.recentCrossDate = *result.recentCrossDate;
    if (result.signalPrice)
        row.signalPrice = *result.signalPrice;
    if (result.fromSignalPct)
        row.fromSignalPct = *result.fromSignalPct;
    return row;
}

EmaScannerNotifier::EmaScannerNotifier(EmaScannerRepository &repository, Clock &clock, QObject *parent)
    : CrossoverScanner(repository, clock, {.historyDays = 180}, parent)
{
}

EmaScannerNotifier::~EmaScannerNotifier() = default;

void EmaScannerNotifier::adoptDiscovery(EmaDiscovery fetched)
{
    const EmaDiscovery builtIn = EmaDiscovery::fallback();
    EmaDiscovery merged = std::move(fetched);
    // Each list falls back on its own: a server that sends presets but no timeframes keeps its
    // presets and gets the built-in timeframes. The calls to first() below rely on this, as they
    // need a list that is not empty.
    merged.presets = orFallback(merged.presets, builtIn.presets);
    merged.indicators = orFallback(merged.indicators, builtIn.indicators);
    merged.timeframes = orFallback(merged.timeframes, builtIn.timeframes);
    merged.sectors = orFallback(merged.sectors, builtIn.sectors);
    // The current choices are checked against the new lists, so the query does not keep a
    // timeframe or indicator that is no longer offered.
    EmaScanQuery query = m_state.query;
    if (!merged.timeframes.contains(query.timeframe))
        query.timeframe = merged.timeframes.first();
    if (!merged.indicators.contains(query.indicator))
        query.indicator = merged.indicators.first();
    // Only the link to the preset is dropped; the periods and direction it had set stay in the
    // query.
    if (query.presetKey && !merged.presetByKey(query.presetKey))
        query.presetKey.reset();
    // Moved last, because the checks above still read merged.
    m_state.discovery = std::move(merged);
    m_state.query = query;
}

std::optional<QString> EmaScannerNotifier::setupError() const
{
    return setupValid() ? std::nullopt : std::optional<QString>(fastNotBelowSlow);
}

void EmaScannerNotifier::adoptResponse(EmaScanResponse &response)
{
    // Read once, so that every comparison counts from the same moment and the order stays
    // consistent during the sort.
    const QDateTime now = m_clock.now();
    // Latest cross first, then stocks without a cross by symbol. Crosses of 3 days, none and 1 day
    // come out as 1, 3, none. Equal days return false both ways, and the stable sort then keeps
    // the order received.
    std::stable_sort(
        response.results.begin(), response.results.end(), [&now](const EmaStockResult &a, const EmaStockResult &b) {
            const auto da = a.daysSinceCross(now), db = b.daysSinceCross(now);
            if (da && db)
                return *da < *db;
            if (da || db)
                return da.has_value();
            return a.symbol < b.symbol;
        });
    m_state.lastScanDay = now;
    // Preview loads belong to the scan they were made under; kept, they would be laid over the new
    // rows by preview().
    m_state.seriesBySymbol.clear();
    m_state.snapshotBySymbol.clear();
}

void EmaScannerNotifier::liveScan()
{
    // One timer is held at a time. A further change within the pause replaces it, so a burst of
    // choices ends in one scan.
    m_pause = m_clock.singleShot(scanPause, [this] { startDetached(scanTask()); });
}

void EmaScannerNotifier::liveScanIfApplied()
{
    // Until a first scan has been applied, a choice is only stored.
    if (m_state.hasApplied)
        liveScan();
}

void EmaScannerNotifier::setQuery(const EmaScanQuery &query)
{
    // The setters all store through here, so the page is told of each change. This starts no scan;
    // setters that want one ask for it afterwards.
    m_state.query = query;
    notify();
}

void EmaScannerNotifier::setIndicator(const QString &indicator)
{
    EmaScanQuery query = m_state.query;
    query.indicator = indicator;
    // A preset stands for an indicator, two periods and a direction. Once one of them is set by
    // hand the query is no longer that preset, so the key goes; the next three setters do the
    // same.
    query.presetKey.reset();
    setQuery(query);
}

void EmaScannerNotifier::setFast(int fast)
{
    EmaScanQuery query = m_state.query;
    query.fast = fast;
    query.presetKey.reset();
    setQuery(query);
}

void EmaScannerNotifier::setSlow(int slow)
{
    EmaScanQuery query = m_state.query;
    query.slow = slow;
    query.presetKey.reset();
    setQuery(query);
}

void EmaScannerNotifier::setDirection(const QString &direction)
{
    EmaScanQuery query = m_state.query;
    query.direction = direction;
    query.presetKey.reset();
    setQuery(query);
}

void EmaScannerNotifier::setPriceVsFast(const QString &condition)
{
    EmaScanQuery query = m_state.query;
    // Price conditions are not part of a preset, so the key stays.
    query.priceVsFast = conditionOf(condition);
    setQuery(query);
}

void EmaScannerNotifier::setPriceVsSlow(const QString &condition)
{
    EmaScanQuery query = m_state.query;
    query.priceVsSlow = conditionOf(condition);
    setQuery(query);
}

void EmaScannerNotifier::setPriceFilter(bool on)
{
    EmaScanQuery query = m_state.query;
    // Switching on starts from "above" the fast average, whatever was chosen before; switching off
    // clears both sides.
    query.priceVsFast = on ? EmaPriceCondition::above : EmaPriceCondition::off;
    query.priceVsSlow = EmaPriceCondition::off;
    setQuery(query);
}

void EmaScannerNotifier::setPriceCondition(const QString &condition)
{
    const EmaPriceCondition chosen = conditionOf(condition);
    if (chosen == EmaPriceCondition::off)
        return; // switching the filter off is setPriceFilter's
    // The side in use takes the new word: slow if it has a condition, else fast. With the filter
    // off, "below" therefore switches it on against the fast average.
    EmaScanQuery query = m_state.query;
    (query.priceVsSlow == EmaPriceCondition::off ? query.priceVsFast : query.priceVsSlow) = chosen;
    setQuery(query);
}

void EmaScannerNotifier::setPriceTarget(const QString &target)
{
    // Read before the query changes, so the condition moves along with the target: "below" on slow
    // becomes "below" on fast. With the filter off this is "above", so picking a target switches
    // the filter on. Any target but "slow" means fast.
    const EmaPriceCondition shown = conditionOf(priceCondition());
    EmaScanQuery query = m_state.query;
    const bool slow = target == u"slow";
    query.priceVsFast = slow ? EmaPriceCondition::off : shown;
    query.priceVsSlow = slow ? shown : EmaPriceCondition::off;
    setQuery(query);
}

void EmaScannerNotifier::setTimeframe(const QString &timeframe)
{
    EmaScanQuery query = m_state.query;
    query.timeframe = timeframe;
    setQuery(query);
    liveScanIfApplied();
}

void EmaScannerNotifier::setSector(const QVariant &sector)
{
    EmaScanQuery query = m_state.query;
    query.sector = scanChoiceOf(sector);
    setQuery(query);
    liveScanIfApplied();
}

void EmaScannerNotifier::selectPreset(const QString &key)
{
    // Before the server's lists arrive the built-in presets are searched. An unknown key changes
    // nothing.
    const auto preset = (m_state.discovery ? *m_state.discovery : EmaDiscovery::fallback()).presetByKey(key);
    if (!preset)
        return;
    EmaScanQuery query = m_state.query;
    // Only what the preset defines is replaced; timeframe, sector and price conditions stay as
    // chosen.
    query.presetKey = preset->key;
    query.indicator = preset->indicator;
    query.fast = preset->fast;
    query.slow = preset->slow;
    query.direction = preset->direction;
    setQuery(query);
    liveScanIfApplied();
}

EmaScanQuery EmaScannerNotifier::freshQuery() const
{
    const QStringList timeframes = (m_state.discovery ? *m_state.discovery : EmaDiscovery::fallback()).timeframes;
    EmaScanQuery query;
    // The query's own timeframe is kept if "1D" is offered or no list is known. A list of "1W" and
    // "1M" gives "1W".
    if (!timeframes.isEmpty() && !timeframes.contains(QStringLiteral("1D")))
        query.timeframe = timeframes.first();
    return query;
}

void EmaScannerNotifier::resetFilters()
{
    // A pending re-scan of the old setup would bring its results back.
    m_pause.reset();
    CrossoverScanner::resetFilters();
}

bool EmaScannerNotifier::isCurrent(const EmaSymbolSnapshot &snapshot) const
{
    // Compares just the setup that fetchSnapshot sends. Data loaded for 9 and 30 stops being
    // current when slow becomes 50, while a new sector, direction or price condition leaves it
    // valid.
    const EmaScanQuery &q = m_state.query;
    return snapshot.timeframe == q.timeframe && snapshot.indicator == q.indicator && snapshot.fast == q.fast
        && snapshot.slow == q.slow;
}

bool EmaScannerNotifier::isCurrent(const EmaSeriesResponse &series) const
{
    // The same four fields as for a snapshot; the start date of the series is not compared.
    const EmaScanQuery &q = m_state.query;
    return series.timeframe == q.timeframe && series.indicator == q.indicator && series.fast == q.fast
        && series.slow == q.slow;
}

QCoro::Task<EmaSymbolSnapshot> EmaScannerNotifier::fetchSnapshot(const QString &key, const EmaScanQuery &q)
{
    // Uses the query handed in, not the one in m_state, which may have changed since the load was
    // asked for.
    return m_repository.fetchSymbol(key, q.indicator, q.fast, q.slow, q.timeframe);
}

QCoro::Task<EmaSeriesResponse> EmaScannerNotifier::fetchSeries(
    const QString &key, const EmaScanQuery &q, const QDateTime &from)
{
    return m_repository.fetchSeries(key, q.indicator, q.fast, q.slow, q.timeframe, from);
}

void EmaScannerNotifier::maybeRefreshForNewDay()
{
    // Without a scan there is nothing to go out of date.
    if (!m_state.lastScanDay)
        return;
    // Market days are Nepal days, whatever the device's zone.
    if (MarketTime::dayKey(*m_state.lastScanDay) >= MarketTime::dayKey(m_clock.now()))
        return;
    // Drops the old day's results without scanning again. With hasApplied off, a new timeframe or
    // sector is only stored until a scan is applied once more.
    m_state.hasApplied = false;
    m_state.seriesBySymbol.clear();
    m_state.snapshotBySymbol.clear();
    setResponse(std::nullopt);
    notify();
}

QVariantMap EmaScannerNotifier::preview(const QString &symbol) const
{
    const QString key = stockKey(symbol);
    // Holds the values of the scan row and stays unchanged as the fallback, while view below takes
    // the newer values on top.
    QVariantMap row;
    if (m_state.response) {
        // Matched in upper case against the key; a stock outside the results leaves the row empty,
        // and the preview then rests on its own loads.
        const auto found = std::find_if(m_state.response->results.cbegin(), m_state.response->results.cend(),
            [&key](const EmaStockResult &result) { return result.symbol.toUpper() == key; });
        if (found != m_state.response->results.cend()) {
            const EmaResultRow shown = EmaResultRow::of(*found, m_clock.now());
            const QMetaObject &meta = EmaResultRow::staticMetaObject;
            // Copies each property under its own name, so one added to EmaResultRow reaches the
            // preview without a change here.
            for (int i = 0; i < meta.propertyCount(); ++i)
                row.insert(QString::fromLatin1(meta.property(i).name()), meta.property(i).readOnGadget(&shown));
        }
    }
    // Set even when no row was found, so the preview can name its stock.
    row.insert(QStringLiteral("symbol"), key);
    QVariantMap view = row;
    // A number missing from the snapshot shows the scan's value instead of a blank.
    const auto orRow = [&row](const std::optional<double> &value, const char *field) {
        return value ? QVariant(*value) : row.value(QLatin1String(field));
    };
    const auto snapshot = m_state.snapshotBySymbol.constFind(key);
    const bool hasSnapshot = snapshot != m_state.snapshotBySymbol.constEnd();
    if (hasSnapshot) {
        view.insert(QStringLiteral("close"), orRow(snapshot->close, "close"));
        view.insert(QStringLiteral("fast"), orRow(snapshot->fastValue, "fast"));
        view.insert(QStringLiteral("slow"), orRow(snapshot->slowValue, "slow"));
        view.insert(QStringLiteral("direction"), snapshot->direction);
        // When the snapshot has no cross, the day count and kind from the scan row stay in view.
        if (const auto days = snapshot->daysSinceCross(m_clock.now()))
            view.insert(QStringLiteral("daysSinceCross"), *days);
        if (snapshot->crossKind && !snapshot->crossKind->isEmpty())
            view.insert(QStringLiteral("crossKind"), *snapshot->crossKind);
    }
    // A missing number becomes an invalid variant, not 0. The keys below are the ones
    // emaPathPoints reads, and there an invalid value breaks the line.
    const auto number = [](const std::optional<double> &value) { return value ? QVariant(*value) : QVariant(); };
    insertPreviewLoads(view, key, hasSnapshot, [&number](const EmaSeriesResponse::Point &point) {
        return QVariantMap {{QStringLiteral("date"), point.date}, {QStringLiteral("close"), number(point.close)},
            {QStringLiteral("fast"), number(point.fast)}, {QStringLiteral("slow"), number(point.slow)}};
    });
    return view;
}

QVariant EmaScannerNotifier::responseDate() const
{
    return m_state.response && m_state.response->date ? QVariant(*m_state.response->date) : QVariant();
}

QVariantList EmaScannerNotifier::presets() const
{
    QVariantList list;
    // Empty until the server's lists are adopted; selectPreset, by contrast, already works with
    // the built-in ones.
    if (!m_state.discovery)
        return list;
    for (const EmaPreset &preset : m_state.discovery->presets) {
        list.append(QVariantMap {{QStringLiteral("key"), preset.key}, {QStringLiteral("label"), preset.label},
            {QStringLiteral("indicator"), preset.indicator}, {QStringLiteral("fast"), preset.fast},
            {QStringLiteral("slow"), preset.slow}, {QStringLiteral("direction"), preset.direction}});
    }
    return list;
}

QVariantMap EmaScannerNotifier::bounds() const
{
    // The limits of a default EmaBounds apply until the lists are adopted.
    const EmaBounds b = m_state.discovery ? m_state.discovery->bounds : EmaBounds();
    return {{QStringLiteral("fastMin"), b.fastMin}, {QStringLiteral("fastMax"), b.fastMax},
        {QStringLiteral("slowMin"), b.slowMin}, {QStringLiteral("slowMax"), b.slowMax}};
}

QString EmaScannerNotifier::priceVsFast() const
{
    return wordOf(m_state.query.priceVsFast);
}

QString EmaScannerNotifier::priceVsSlow() const
{
    return wordOf(m_state.query.priceVsSlow);
}

bool EmaScannerNotifier::priceFilterOn() const
{
    return m_state.query.priceVsFast != EmaPriceCondition::off || m_state.query.priceVsSlow != EmaPriceCondition::off;
}

QString EmaScannerNotifier::priceCondition() const
{
    const EmaScanQuery &query = m_state.query;
    if (query.priceVsFast != EmaPriceCondition::off)
        return wordOf(query.priceVsFast);
    if (query.priceVsSlow != EmaPriceCondition::off)
        return wordOf(query.priceVsSlow);
    // With the filter off there is still a word to show, and setPriceTarget uses it as its
    // starting condition.
    return QStringLiteral("above");
}

QString EmaScannerNotifier::priceTarget() const
{
    // With the filter off the target reads as fast, the side on which setPriceFilter switches it
    // on.
    return m_state.query.priceVsSlow != EmaPriceCondition::off ? QStringLiteral("slow") : QStringLiteral("fast");
}

QVariant EmaScannerNotifier::sector() const
{
    // No sector gives an invalid variant, which QML reads as undefined.
    return m_state.query.sector ? QVariant(*m_state.query.sector) : QVariant();
}

} // namespace tessaron

#include "moc_emasmascanner.cpp"
