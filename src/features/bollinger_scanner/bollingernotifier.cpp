#include "features/bollinger_scanner/bollingernotifier.h"

#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/base/ownedcall.h"
#include "core/time/markettime.h"
#include "features/bollinger_scanner/bollingerkit.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace tessaron {

namespace {

QVariant bollNullable(const std::optional<QString> &text)
{
    return text ? QVariant(*text) : QVariant::fromValue(nullptr);
}

QString bollSymbolKey(const QString &symbol)
{
    return symbol.trimmed().toUpper();
}

QVariantMap bollCountMap(const QMap<QString, int> &counts)
{
    QVariantMap map;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

} // namespace

void sortBollingerResults(QList<BollingerStockResult> &rows, const QString &signalKey)
{
    using Row = BollingerStockResult;
    if (signalKey == u"squeeze")
        std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.width < b.width; });
    else if (signalKey == u"breakout" || signalKey == u"bullish")
        std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.percentB > b.percentB; });
    else if (signalKey == u"oversold" || signalKey == u"bearish")
        std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.percentB < b.percentB; });
    else
        std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.symbol < b.symbol; });
}

BollingerScannerNotifier::BollingerScannerNotifier(
    BollingerScannerRepository &repository, Clock &clock, QObject *parent)
    : StateNotifier(parent), m_repository(repository), m_clock(clock)
{
    startDetached(loadDiscoveryTask());
}

bool BollingerScannerNotifier::isStandardBand() const
{
    return !m_discovery || m_discovery->bandSettings.isStandard(m_query.period, m_query.multiplier);
}

const BollingerDiscovery &BollingerScannerNotifier::discoveryOrFallback() const
{
    return m_discovery ? *m_discovery : BollingerDiscovery::fallback();
}

QCoro::QmlTask BollingerScannerNotifier::loadDiscovery()
{
    return loadDiscoveryTask();
}

QCoro::QmlTask BollingerScannerNotifier::scan(bool silent)
{
    return scanTask(silent);
}

QCoro::QmlTask BollingerScannerNotifier::loadSummary()
{
    return loadSummaryTask();
}

QCoro::QmlTask BollingerScannerNotifier::loadSnapshot(const QString &symbol)
{
    return loadSnapshotTask(symbol);
}

QCoro::QmlTask BollingerScannerNotifier::loadSeries(const QString &symbol)
{
    return loadSeriesTask(symbol);
}

QCoro::Task<> BollingerScannerNotifier::load()
{
    // The discovery ends with a scan; after an applied scan a pull waits for
    // that one in sight, instead of asking the server for a second.
    auto discovered = co_await whileOwned(this, loadDiscoveryTask(m_hasApplied));
    if (!discovered)
        co_return; // the page and its notifier went while it ran
    finishWith(QString());
}

QCoro::Task<> BollingerScannerNotifier::loadDiscoveryTask(bool scanInSight)
{
    m_loadingDiscovery = true;
    m_discoveryError.clear();
    notify();
    auto result = co_await m_discoveryCall.run(this, m_repository.fetchDiscovery());
    if (!result)
        co_return; // a newer load runs, or the notifier is gone
    if (result->ok()) {
        const BollingerDiscovery merged = result->value().mergedWithFallback();
        BollingerScanQuery fitted = m_query;
        if (!merged.signalOptions.isEmpty() && !merged.signalByKey(fitted.signalKey))
            fitted.signalKey = merged.signalOptions.first().key;
        if (!merged.timeframes.isEmpty() && !merged.timeframes.contains(fitted.timeframe))
            fitted.timeframe = merged.timeframes.first();
        if (!merged.proximity.allowed.contains(fitted.proximity))
            fitted.proximity = merged.proximity.defaultValue;
        setDiscovery(merged);
        m_query = fitted;
    } else {
        setDiscovery(BollingerDiscovery::fallback());
        m_discoveryError = result->error();
    }
    m_loadingDiscovery = false;
    notify();
    co_await scanTask(!scanInSight && m_hasApplied && m_response.has_value());
}

QCoro::Task<> BollingerScannerNotifier::scanTask(bool silent)
{
    const BollingerScanQuery taken = m_query;
    m_scanning = !silent;
    m_hasApplied = true;
    m_scanError.clear();
    notify();
    auto result = co_await m_scanCall.run(this, m_repository.scan(taken));
    if (!result)
        co_return; // a newer scan runs, or the notifier is gone
    if (!result->ok()) {
        if (!silent) {
            m_response.reset();
            m_rows.clear();
            m_scanning = false;
            m_scanError = result->error();
            notify();
        }
        co_return;
    }
    if (!(m_query == taken)) {
        if (!silent) {
            m_scanning = false;
            notify();
        }
        co_return;
    }
    BollingerScanResponse response = std::move(result->value());
    sortBollingerResults(response.results, taken.signalKey);
    // Another query's answer is a new list: a diff would keep a view's
    // survivors where they stood, below an emptied top. A new answer to the
    // same query (a live scan) is diffed, so the view stays where it was.
    if (m_rowsFor == taken) {
        m_rows.setRows(response.results);
    } else {
        m_rowsFor = taken;
        m_rows.resetRows(response.results);
    }
    m_response = std::move(response);
    m_scanning = false;
    m_lastScanDay = m_clock.now();
    clearCaches();
    notify();
    if (taken.isLive)
        startDetached(loadSummaryTask());
}

QCoro::Task<> BollingerScannerNotifier::loadSummaryTask()
{
    if (!m_query.isLive)
        co_return;
    auto result = co_await m_summaryCall.run(
        this, m_repository.fetchLiveSummary(m_query.timeframe, m_query.period, m_query.multiplier));
    if (!result || !result->ok() || !result->value() || !m_query.isLive)
        co_return;
    setSummary(*result->value());
    notify();
}

QCoro::Task<> BollingerScannerNotifier::loadSnapshotTask(QString symbol)
{
    symbol = bollSymbolKey(symbol);
    if (symbol.isEmpty())
        co_return;
    const BollingerScanQuery taken = m_query;
    if (auto cached = m_snapshots.constFind(symbol); cached != m_snapshots.cend() && cached->fits(taken))
        co_return;
    m_snapshotLoading = symbol;
    m_snapshotError.clear();
    notify();
    auto result = co_await m_snapshotCalls[symbol].run(
        this, m_repository.fetchSymbol(symbol, taken.timeframe, taken.period, taken.multiplier, taken.proximity));
    if (!result)
        co_return;
    if (result->ok()) {
        QHash<QString, BollingerSymbolSnapshot> snapshots = m_snapshots;
        snapshots.insert(symbol, result->value());
        m_snapshots = std::move(snapshots);
    } else {
        m_snapshotError = result->error();
    }
    m_snapshotLoading.clear();
    notify();
}

QCoro::Task<> BollingerScannerNotifier::loadSeriesTask(QString symbol)
{
    symbol = bollSymbolKey(symbol);
    if (symbol.isEmpty())
        co_return;
    const BollingerScanQuery taken = m_query;
    if (auto cached = m_series.constFind(symbol); cached != m_series.cend() && cached->fits(taken))
        co_return;
    m_seriesLoading = symbol;
    m_seriesError.clear();
    notify();
    const QDateTime from = m_clock.now().addDays(-180);
    auto result = co_await m_seriesCalls[symbol].run(
        this, m_repository.fetchSeries(symbol, taken.timeframe, taken.period, taken.multiplier, from));
    if (!result)
        co_return;
    if (result->ok()) {
        QHash<QString, BollingerSeriesResponse> series = m_series;
        series.insert(symbol, result->value());
        m_series = std::move(series);
    } else {
        m_seriesError = result->error();
    }
    m_seriesLoading.clear();
    notify();
}

void BollingerScannerNotifier::maybeRefreshForNewDay()
{
    if (!m_lastScanDay)
        return;
    // The market's day, whatever zone the device is set to.
    const QDate scanned = MarketTime::toNepal(*m_lastScanDay).date();
    const QDate today = MarketTime::toNepal(m_clock.now()).date();
    if (scanned >= today)
        return;
    m_response.reset();
    m_rows.clear();
    m_hasApplied = false;
    clearCaches();
    notify();
    if (m_discovery)
        startDetached(scanTask(false));
}

void BollingerScannerNotifier::setQuery(BollingerScanQuery query)
{
    const bool liveSwitched = query.isLive != m_query.isLive;
    m_query = std::move(query);
    notify();
    if (liveSwitched)
        Q_EMIT liveChanged();
}

void BollingerScannerNotifier::clearCaches()
{
    m_snapshots = {};
    m_series = {};
}

void BollingerScannerNotifier::setSignal(const QString &key)
{
    BollingerScanQuery query = m_query;
    query.signalKey = key;
    if (!query.supportsStreak())
        query.minHoldDays.reset();
    setQuery(std::move(query));
}

void BollingerScannerNotifier::setCrossing(const QVariant &key)
{
    BollingerScanQuery query = m_query;
    const QString text = key.isNull() ? QString() : key.toString();
    query.crossingKey = text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    setQuery(std::move(query));
}

void BollingerScannerNotifier::setSector(const QVariant &value)
{
    BollingerScanQuery query = m_query;
    const QString text = value.isNull() ? QString() : value.toString();
    query.sector = text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    setQuery(std::move(query));
}

void BollingerScannerNotifier::setProximity(double proximity)
{
    BollingerScanQuery query = m_query;
    query.proximity = proximity;
    setQuery(std::move(query));
}

void BollingerScannerNotifier::setStandardBand()
{
    const BollingerBandSettings &band = discoveryOrFallback().bandSettings;
    setCustomBand(band.standardPeriod, band.standardMultiplier);
}

void BollingerScannerNotifier::setCustomBand(int period, double multiplier)
{
    BollingerScanQuery query = m_query;
    query.period = period;
    query.multiplier = multiplier;
    setQuery(std::move(query));
}

void BollingerScannerNotifier::setMinHoldDays(const QVariant &days)
{
    BollingerScanQuery query = m_query;
    bool ok = false;
    const int value = days.isNull() ? 0 : days.toInt(&ok);
    query.minHoldDays = ok ? std::optional<int>(value) : std::nullopt;
    setQuery(std::move(query));
}

void BollingerScannerNotifier::setTimeframeSettled(const QString &timeframe)
{
    if (!m_query.isLive && m_query.timeframe == timeframe)
        return;
    BollingerScanQuery query = m_query;
    query.timeframe = timeframe;
    query.isLive = false;
    query.crossingKey.reset();
    query.sort = QStringLiteral("newest");
    setSummary(std::nullopt);
    setQuery(std::move(query));
}

void BollingerScannerNotifier::setLive()
{
    if (m_query.isLive)
        return;
    BollingerScanQuery query = m_query;
    query.isLive = true;
    query.sort.reset();
    query.minHoldDays.reset();
    setQuery(std::move(query));
    startDetached(loadSummaryTask());
}

void BollingerScannerNotifier::resetFilters()
{
    const BollingerDiscovery &discovery = discoveryOrFallback();
    BollingerScanQuery query;
    const QString daily = QStringLiteral("1D");
    query.timeframe
        = discovery.timeframes.isEmpty() || discovery.timeframes.contains(daily) ? daily : discovery.timeframes.first();
    query.period = discovery.bandSettings.standardPeriod;
    query.multiplier = discovery.bandSettings.standardMultiplier;
    query.proximity = discovery.proximity.defaultValue;
    m_response.reset();
    m_rows.clear();
    m_scanError.clear();
    m_hasApplied = false;
    setQuery(std::move(query));
}

QVariant BollingerScannerNotifier::snapshotFor(const QString &symbol) const
{
    const auto found = m_snapshots.constFind(bollSymbolKey(symbol));
    return found == m_snapshots.cend() ? QVariant::fromValue(nullptr) : QVariant(found->toVariant());
}

QVariant BollingerScannerNotifier::seriesFor(const QString &symbol) const
{
    const auto found = m_series.constFind(bollSymbolKey(symbol));
    if (found == m_series.cend())
        return QVariant::fromValue(nullptr);
    QVariantList points;
    points.reserve(found->series.size());
    const auto number
        = [](const std::optional<double> &value) { return value ? QVariant(*value) : QVariant::fromValue(nullptr); };
    for (const BollingerSeriesPoint &point : found->series)
        points.append(
            QVariantMap {{QStringLiteral("close"), number(point.close)}, {QStringLiteral("basis"), number(point.basis)},
                {QStringLiteral("upper"), number(point.upper)}, {QStringLiteral("lower"), number(point.lower)}});
    return points;
}

QString BollingerScannerNotifier::resultDetail() const
{
    return BollingerKit::resultDetail(m_query);
}

QString BollingerScannerNotifier::fineTuneLine() const
{
    return BollingerKit::fineTuneLine(m_query);
}

int BollingerScannerNotifier::fineTuneCount() const
{
    return BollingerKit::fineTuneCount(m_query, discoveryOrFallback());
}

QVariantMap BollingerScannerNotifier::rowFacts() const
{
    return BollingerRowFacts::of(m_rows.rows()).toVariant();
}

QString BollingerScannerNotifier::resultTitle(int count) const
{
    return BollingerKit::resultTitle(count, m_query);
}

QVariant BollingerScannerNotifier::qmlSector() const
{
    return bollNullable(m_query.sector);
}

QVariant BollingerScannerNotifier::qmlCrossingKey() const
{
    return bollNullable(m_query.crossingKey);
}

QVariant BollingerScannerNotifier::qmlMinHoldDays() const
{
    return m_query.minHoldDays ? QVariant(*m_query.minHoldDays) : QVariant::fromValue(nullptr);
}

void BollingerScannerNotifier::setDiscovery(BollingerDiscovery discovery)
{
    const bool changed = !m_discovery || !(*m_discovery == discovery);
    m_discovery = std::move(discovery);
    if (!changed)
        return;
    m_discoveryVariant = m_discovery->toVariant();
    Q_EMIT discoveryChanged();
}

void BollingerScannerNotifier::setSummary(std::optional<BollingerLiveSummary> summary)
{
    if (m_summary == summary)
        return;
    m_summary = std::move(summary);
    m_summaryVariant = m_summary
        ? QVariant(QVariantMap {{QStringLiteral("signalCounts"), bollCountMap(m_summary->signalCounts)},
            {QStringLiteral("crossings"), bollCountMap(m_summary->crossings)}})
        : QVariant::fromValue(nullptr);
    Q_EMIT summaryChanged();
}

QVariant BollingerScannerNotifier::qmlFetchedAt() const
{
    return m_response && m_response->fetchedAt ? QVariant(*m_response->fetchedAt) : QVariant::fromValue(nullptr);
}

QVariant BollingerScannerNotifier::qmlResponseDate() const
{
    return m_response && m_response->date ? QVariant(*m_response->date) : QVariant::fromValue(nullptr);
}

QVariant BollingerScannerNotifier::qmlTotal() const
{
    return m_response && m_response->total ? QVariant(*m_response->total) : QVariant::fromValue(nullptr);
}

} // namespace tessaron

#include "moc_bollingernotifier.cpp"
