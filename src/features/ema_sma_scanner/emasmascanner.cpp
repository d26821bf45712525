#include "features/ema_sma_scanner/emasmascanner.h"

#include "core/base/detached.h"
#include "core/time/markettime.h"

#include <QMetaProperty>

#include <algorithm>

namespace tessaron {

namespace {

EmaPriceCondition conditionOf(const QString &word)
{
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

EmaResultRow EmaResultRow::of(const EmaStockResult &result, const QDateTime &now)
{
    EmaResultRow row;
    row.symbol = result.symbol;
    row.companyName = result.companyName;
    row.sector = result.sector;
    row.caption = result.companyName.isEmpty() ? result.sector : result.companyName;
    row.close = result.close;
    row.fast = result.fast;
    row.slow = result.slow;
    row.gapPct = result.gapPct;
    row.direction = result.direction;
    row.crossKind = result.crossKind.value_or(QString());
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
    : StateNotifier(parent), m_repository(repository), m_clock(clock)
{
    // Not inside construction: the watch that made this notifier hears the first state.
    QMetaObject::invokeMethod(
        this, [this] { startDetached(discoveryTask()); }, Qt::QueuedConnection);
}

EmaScannerNotifier::~EmaScannerNotifier() = default;

QCoro::Task<> EmaScannerNotifier::load()
{
    const QPointer<EmaScannerNotifier> self(this);
    co_await discoveryTask();
    if (self && self->m_state.hasApplied)
        co_await self->scanTask();
}

QCoro::QmlTask EmaScannerNotifier::loadDiscovery()
{
    return discoveryTask();
}

QCoro::QmlTask EmaScannerNotifier::scan()
{
    return scanTask();
}

QCoro::Task<> EmaScannerNotifier::discoveryTask()
{
    m_state.isLoadingDiscovery = true;
    m_state.discoveryError.reset();
    notify();
    auto result = co_await m_discoveryCall.run(this, m_repository.fetchDiscovery());
    if (!result)
        co_return; // a newer load runs, or the notifier is gone
    m_state.isLoadingDiscovery = false;
    if (!result->ok()) {
        m_state.discovery = EmaDiscovery::fallback();
        m_state.discoveryError = result->error();
        notify();
        co_return;
    }
    const EmaDiscovery builtIn = EmaDiscovery::fallback();
    EmaDiscovery merged = result->value();
    merged.presets = orFallback(merged.presets, builtIn.presets);
    merged.indicators = orFallback(merged.indicators, builtIn.indicators);
    merged.timeframes = orFallback(merged.timeframes, builtIn.timeframes);
    merged.sectors = orFallback(merged.sectors, builtIn.sectors);
    EmaScanQuery query = m_state.query;
    if (!merged.timeframes.contains(query.timeframe))
        query.timeframe = merged.timeframes.first();
    if (!merged.indicators.contains(query.indicator))
        query.indicator = merged.indicators.first();
    if (query.presetKey && !merged.presetByKey(query.presetKey))
        query.presetKey.reset();
    m_state.discovery = std::move(merged);
    m_state.query = query;
    notify();
    co_await scanTask();
}

QCoro::Task<> EmaScannerNotifier::scanTask()
{
    if (!setupValid()) {
        m_state.scanError = fastNotBelowSlow;
        notify();
        co_return;
    }
    m_state.isScanning = true;
    m_state.hasApplied = true;
    m_state.scanError.reset();
    notify();
    auto result = co_await m_scanCall.run(this, m_repository.scan(m_state.query));
    if (!result)
        co_return; // a newer scan runs (its answer is the one to show), or the notifier is gone
    m_state.isScanning = false;
    if (!result->ok()) {
        m_state.scanError = result->error();
        setResponse(std::nullopt);
        notify();
        co_return;
    }
    EmaScanResponse response = std::move(result->value());
    const QDateTime now = m_clock.now();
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
    m_state.seriesBySymbol.clear();
    m_state.snapshotBySymbol.clear();
    setResponse(std::move(response));
    notify();
}

void EmaScannerNotifier::setResponse(std::optional<EmaScanResponse> response)
{
    m_state.response = std::move(response);
    QList<EmaResultRow> rows;
    if (m_state.response) {
        const QDateTime now = m_clock.now();
        rows.reserve(m_state.response->results.size());
        for (const EmaStockResult &result : std::as_const(m_state.response->results))
            rows.append(EmaResultRow::of(result, now));
    }
    m_rows.setRows(std::move(rows));
}

void EmaScannerNotifier::liveScan()
{
    m_pause = m_clock.singleShot(scanPause, [this] { startDetached(scanTask()); });
}

void EmaScannerNotifier::liveScanIfApplied()
{
    if (m_state.hasApplied)
        liveScan();
}

void EmaScannerNotifier::setQuery(const EmaScanQuery &query)
{
    m_state.query = query;
    notify();
}

void EmaScannerNotifier::setIndicator(const QString &indicator)
{
    EmaScanQuery query = m_state.query;
    query.indicator = indicator;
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
    query.priceVsFast = on ? EmaPriceCondition::above : EmaPriceCondition::off;
    query.priceVsSlow = EmaPriceCondition::off;
    setQuery(query);
}

void EmaScannerNotifier::setPriceCondition(const QString &condition)
{
    const EmaPriceCondition chosen = conditionOf(condition);
    if (chosen == EmaPriceCondition::off)
        return; // switching the filter off is setPriceFilter's
    EmaScanQuery query = m_state.query;
    (query.priceVsSlow == EmaPriceCondition::off ? query.priceVsFast : query.priceVsSlow) = chosen;
    setQuery(query);
}

void EmaScannerNotifier::setPriceTarget(const QString &target)
{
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
    const QString name = sector.isNull() ? QString() : sector.toString();
    query.sector = name.isEmpty() ? std::nullopt : std::optional<QString>(name);
    setQuery(query);
    liveScanIfApplied();
}

void EmaScannerNotifier::selectPreset(const QString &key)
{
    const auto preset = (m_state.discovery ? *m_state.discovery : EmaDiscovery::fallback()).presetByKey(key);
    if (!preset)
        return;
    EmaScanQuery query = m_state.query;
    query.presetKey = preset->key;
    query.indicator = preset->indicator;
    query.fast = preset->fast;
    query.slow = preset->slow;
    query.direction = preset->direction;
    setQuery(query);
    liveScanIfApplied();
}

void EmaScannerNotifier::resetFilters()
{
    const QStringList timeframes = (m_state.discovery ? *m_state.discovery : EmaDiscovery::fallback()).timeframes;
    EmaScanQuery query;
    if (!timeframes.isEmpty() && !timeframes.contains(QStringLiteral("1D")))
        query.timeframe = timeframes.first();
    // A scan or a pending re-scan of the old setup would bring its results back.
    m_pause.reset();
    m_scanCall.cancel();
    m_state.isScanning = false;
    m_state.query = query;
    m_state.hasApplied = false;
    m_state.scanError.reset();
    setResponse(std::nullopt);
    notify();
}

void EmaScannerNotifier::loadSnapshot(const QString &symbol)
{
    const QString key = symbol.trimmed().toUpper();
    if (key.isEmpty())
        return;
    const EmaScanQuery &q = m_state.query;
    const auto cached = m_state.snapshotBySymbol.constFind(key);
    if (cached != m_state.snapshotBySymbol.constEnd() && cached->timeframe == q.timeframe
        && cached->indicator == q.indicator && cached->fast == q.fast && cached->slow == q.slow)
        return;
    startDetached(snapshotTask(key));
}

void EmaScannerNotifier::loadSeries(const QString &symbol)
{
    const QString key = symbol.trimmed().toUpper();
    if (key.isEmpty())
        return;
    const EmaScanQuery &q = m_state.query;
    const auto cached = m_state.seriesBySymbol.constFind(key);
    if (cached != m_state.seriesBySymbol.constEnd() && cached->timeframe == q.timeframe
        && cached->indicator == q.indicator && cached->fast == q.fast && cached->slow == q.slow)
        return;
    startDetached(seriesTask(key));
}

QCoro::Task<> EmaScannerNotifier::snapshotTask(QString key)
{
    const EmaScanQuery q = m_state.query;
    m_state.snapshotLoadingSymbol = key;
    m_state.snapshotError.reset();
    notify();
    auto result
        = co_await m_snapshotCall.run(this, m_repository.fetchSymbol(key, q.indicator, q.fast, q.slow, q.timeframe));
    if (!result)
        co_return;
    m_state.snapshotLoadingSymbol.reset();
    if (result->ok())
        m_state.snapshotBySymbol.insert(key, result->value());
    else
        m_state.snapshotError = result->error();
    notify();
}

QCoro::Task<> EmaScannerNotifier::seriesTask(QString key)
{
    const EmaScanQuery q = m_state.query;
    m_state.seriesLoadingSymbol = key;
    m_state.seriesError.reset();
    notify();
    const QDateTime from = m_clock.now().addSecs(-180 * 24 * 3600);
    auto result = co_await m_seriesCall.run(
        this, m_repository.fetchSeries(key, q.indicator, q.fast, q.slow, q.timeframe, from));
    if (!result)
        co_return;
    m_state.seriesLoadingSymbol.reset();
    if (result->ok())
        m_state.seriesBySymbol.insert(key, result->value());
    else
        m_state.seriesError = result->error();
    notify();
}

void EmaScannerNotifier::maybeRefreshForNewDay()
{
    if (!m_state.lastScanDay)
        return;
    // Market days are Nepal days, whatever the device's zone.
    if (MarketTime::dayKey(*m_state.lastScanDay) >= MarketTime::dayKey(m_clock.now()))
        return;
    m_state.hasApplied = false;
    m_state.seriesBySymbol.clear();
    m_state.snapshotBySymbol.clear();
    setResponse(std::nullopt);
    notify();
}

QVariantMap EmaScannerNotifier::preview(const QString &symbol) const
{
    const QString key = symbol.trimmed().toUpper();
    QVariantMap row;
    if (m_state.response) {
        const auto found = std::find_if(m_state.response->results.cbegin(), m_state.response->results.cend(),
            [&key](const EmaStockResult &result) { return result.symbol.toUpper() == key; });
        if (found != m_state.response->results.cend()) {
            const EmaResultRow shown = EmaResultRow::of(*found, m_clock.now());
            const QMetaObject &meta = EmaResultRow::staticMetaObject;
            for (int i = 0; i < meta.propertyCount(); ++i)
                row.insert(QString::fromLatin1(meta.property(i).name()), meta.property(i).readOnGadget(&shown));
        }
    }
    row.insert(QStringLiteral("symbol"), key);
    QVariantMap view = row;
    const auto orRow = [&row](const std::optional<double> &value, const char *field) {
        return value ? QVariant(*value) : row.value(QLatin1String(field));
    };
    const auto snapshot = m_state.snapshotBySymbol.constFind(key);
    const bool hasSnapshot = snapshot != m_state.snapshotBySymbol.constEnd();
    view.insert(QStringLiteral("hasSnapshot"), hasSnapshot);
    if (hasSnapshot) {
        view.insert(QStringLiteral("close"), orRow(snapshot->close, "close"));
        view.insert(QStringLiteral("fast"), orRow(snapshot->fastValue, "fast"));
        view.insert(QStringLiteral("slow"), orRow(snapshot->slowValue, "slow"));
        view.insert(QStringLiteral("direction"), snapshot->direction);
        if (const auto days = snapshot->daysSinceCross(m_clock.now()))
            view.insert(QStringLiteral("daysSinceCross"), *days);
        if (snapshot->crossKind && !snapshot->crossKind->isEmpty())
            view.insert(QStringLiteral("crossKind"), *snapshot->crossKind);
    }
    view.insert(QStringLiteral("snapshotLoading"), m_state.snapshotLoadingSymbol == key && !hasSnapshot);
    const auto series = m_state.seriesBySymbol.constFind(key);
    const bool hasSeries = series != m_state.seriesBySymbol.constEnd();
    QVariantList points;
    if (hasSeries) {
        points.reserve(series->points.size());
        const auto number = [](const std::optional<double> &value) { return value ? QVariant(*value) : QVariant(); };
        for (const auto &point : series->points)
            points.append(
                QVariantMap {{QStringLiteral("date"), point.date}, {QStringLiteral("close"), number(point.close)},
                    {QStringLiteral("fast"), number(point.fast)}, {QStringLiteral("slow"), number(point.slow)}});
    }
    view.insert(QStringLiteral("hasSeries"), hasSeries);
    view.insert(QStringLiteral("points"), points);
    view.insert(QStringLiteral("seriesLoading"), m_state.seriesLoadingSymbol == key);
    view.insert(QStringLiteral("seriesError"), m_state.seriesError.value_or(QString()));
    return view;
}

QVariant EmaScannerNotifier::responseDate() const
{
    return m_state.response && m_state.response->date ? QVariant(*m_state.response->date) : QVariant();
}

QVariantList EmaScannerNotifier::presets() const
{
    QVariantList list;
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
    return QStringLiteral("above");
}

QString EmaScannerNotifier::priceTarget() const
{
    return m_state.query.priceVsSlow != EmaPriceCondition::off ? QStringLiteral("slow") : QStringLiteral("fast");
}

QVariant EmaScannerNotifier::sector() const
{
    return m_state.query.sector ? QVariant(*m_state.query.sector) : QVariant();
}

} // namespace tessaron

#include "moc_emasmascanner.cpp"
