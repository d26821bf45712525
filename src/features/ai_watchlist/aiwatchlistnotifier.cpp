/*
 * Turns control changes and repository replies into the watchlist state that QML reads.
 * loadDiscovery() fills m_discovery, derives m_query from its defaults and runs on into scan(),
 * which sends m_query and keeps the reply in m_response. The setters meet in setQuery(), which
 * publishes the new query and lets liveScan() schedule a scan. Discovery, scan and symbol requests
 * each have their own LatestCall, so one kind never supersedes another. The map builders at the
 * end derive plain QML values from this state on every read.
 */
#include "features/ai_watchlist/aiwatchlistnotifier.h"

#include "core/base/detached.h"

namespace tessaron {

namespace {

// The row goes straight to the caller as a map and m_response stays untouched. A superseded call,
// a failure and a reply without a row all end in the same null QVariant, so the caller cannot tell
// them apart.
QCoro::Task<QVariant> symbolTask(QPointer<AiWatchlistNotifier> owner, LatestCall &call,
    AiWatchlistRepository &repository, QString symbol, WatchlistPreset preset)
{
    auto result = co_await call.run(owner.data(), repository.fetchSymbol(std::move(symbol), preset));
    if (!result || !result->ok() || !result->value())
        co_return QVariant();
    co_return AiWatchlistNotifier::rowMap(*result->value());
}

} // namespace

// m_isLoadingDiscovery starts out true, so a reader that comes before the queued call already sees
// a load in progress. The queued call is dropped if the notifier is destroyed first.
AiWatchlistNotifier::AiWatchlistNotifier(AiWatchlistRepository &repository, Clock &clock, QObject *parent)
    : StateNotifier(parent), m_repository(repository), m_clock(clock)
{
    // After this build step: the watch that made the notifier hears the first state.
    QMetaObject::invokeMethod(
        this, [this] { startDetached(loadDiscovery()); }, Qt::QueuedConnection);
}

AiWatchlistNotifier::~AiWatchlistNotifier() = default; // the pending debounce goes with it

QCoro::Task<> AiWatchlistNotifier::loadDiscovery()
{
    // An earlier m_discovery stays in place during a reload and after a failed one, so the sectors
    // and weights do not vanish.
    m_isLoadingDiscovery = true;
    m_discoveryError.reset();
    notify();
    auto result = co_await m_discoveryCall.run(this, m_repository.fetchDiscovery());
    if (!result)
        co_return; // gone, or a newer load runs
    if (!result->ok()) {
        m_isLoadingDiscovery = false;
        m_discoveryError = tessaron::scanErrorText(result->failure());
        notify();
        co_return;
    }
    // Read the defaults before the reply is moved into m_discovery below.
    WatchlistQuery query = WatchlistQuery::fromDiscovery(result->value());
    if (m_hasApplied) {
        // A refresh keeps the user's preset, sector and guard; the liquidity
        // minimums come from the new defaults.
        WatchlistQuery::Changes kept;
        kept.preset = m_query.preset;
        kept.sector = m_query.sector;
        // An absent sector in Changes cannot say "all sectors" by itself, so clearSector carries
        // that choice over a default that names one.
        kept.clearSector = !m_query.sector.has_value();
        kept.guard = m_query.guard;
        query = query.copyWith(kept);
    }
    // Document, query and flag change together before one notify(), so no listener sees new
    // defaults beside the old query.
    m_discovery = std::move(result->value());
    m_query = query;
    m_isLoadingDiscovery = false;
    notify();
    // The load ends only after its scan has, so a QML caller of reloadDiscovery() waits for both.
    co_await scan();
}

QCoro::Task<> AiWatchlistNotifier::scan()
{
    m_isScanning = true;
    m_hasApplied = true;
    m_scanError.reset();
    notify();
    // Taken before the reply overwrites m_response. A failed scan empties m_response, so the next
    // success counts as a first reply and does not emit rescanned().
    const bool replacing = m_response.has_value();
    auto result = co_await m_scanCall.run(this, m_repository.scan(m_query));
    if (!result)
        co_return; // a newer scan runs, or the notifier is gone
    // Only the scan that still counts clears the flag; a superseded one returns above and leaves
    // it set for its successor.
    m_isScanning = false;
    if (result->ok()) {
        m_response = std::move(result->value());
        // Raised before notify(), because responseSerial is announced through stateChanged.
        ++m_responseSerial;
        notify();
        Q_EMIT rowsChanged();
        if (replacing)
            Q_EMIT rescanned();
    } else {
        // The old rows go as well: they would otherwise stand beside an error for a different
        // query.
        m_response.reset();
        m_scanError = tessaron::scanErrorText(result->failure());
        notify();
        Q_EMIT rowsChanged();
    }
}

// Changes at 0, 100 and 200 ms give one scan at 480 ms. It reads m_query when the timer fires, so
// all three changes are in it.
void AiWatchlistNotifier::liveScan()
{
    if (!m_hasApplied)
        return; // the first scan comes with the discovery document
    // A new timer cancels the pending one: a burst of changes gives one scan.
    m_debounce = m_clock.singleShot(kDebounce, [this] { startDetached(scan()); });
}

// Notifies before the scan is due, so the controls follow at once while the rows still belong to
// the previous query.
void AiWatchlistNotifier::setQuery(WatchlistQuery query)
{
    m_query = std::move(query);
    notify();
    liveScan();
}

void AiWatchlistNotifier::setPreset(WatchlistPreset preset)
{
    if (preset == m_query.preset)
        return;
    WatchlistQuery::Changes change;
    change.preset = preset;
    setQuery(m_query.copyWith(change));
}

void AiWatchlistNotifier::setSector(std::optional<QString> slug)
{
    WatchlistQuery::Changes change;
    change.sector = slug;
    change.clearSector = !slug.has_value();
    setQuery(m_query.copyWith(change));
}

void AiWatchlistNotifier::setSectorSlug(const QString &slug)
{
    setSector(slug.isEmpty() ? std::nullopt : std::optional(slug));
}

void AiWatchlistNotifier::setGuard(bool on)
{
    if (on == m_query.guard)
        return;
    WatchlistQuery::Changes change;
    change.guard = on;
    setQuery(m_query.copyWith(change));
}

// Each value may be absent on its own: setMinPrice() passes no turnover and setMinTurnover()
// passes no price.
void AiWatchlistNotifier::setLiquidity(std::optional<double> minPrice, std::optional<double> minTurnover)
{
    WatchlistQuery::Changes change;
    change.minPrice = minPrice;
    change.minTurnover = minTurnover;
    setQuery(m_query.copyWith(change));
}

void AiWatchlistNotifier::resetLiquidity()
{
    // Before a discovery document has arrived, the minimums come from WatchlistQuery's own initial
    // values, 20 and 500000.
    const WatchlistQuery defaults = m_discovery ? WatchlistQuery::fromDiscovery(*m_discovery) : WatchlistQuery {};
    WatchlistQuery::Changes change;
    change.guard = true;
    change.minPrice = defaults.minPrice;
    change.minTurnover = defaults.minTurnover;
    setQuery(m_query.copyWith(change));
}

// Preset and sector do not count as filters here. Exact comparison of the doubles works because
// untouched minimums are copies of the same defaults.
bool AiWatchlistNotifier::filtersChanged() const
{
    if (!m_discovery)
        return false;
    const WatchlistQuery defaults = WatchlistQuery::fromDiscovery(*m_discovery);
    return m_query.guard != defaults.guard || m_query.minPrice != defaults.minPrice
        || m_query.minTurnover != defaults.minTurnover;
}

QCoro::QmlTask AiWatchlistNotifier::rescan()
{
    return scan();
}

QCoro::QmlTask AiWatchlistNotifier::reloadDiscovery()
{
    return loadDiscovery();
}

QCoro::QmlTask AiWatchlistNotifier::fetchSymbol(const QString &symbol, const QString &presetKey)
{
    return symbolTask(this, m_symbolCall, m_repository, symbol, watchlistPresetFromKey(presetKey));
}

QString AiWatchlistNotifier::asOfText() const
{
    if (!m_response)
        return {};
    const QString text = m_response->meta.asOfDate;
    // The first ten characters drop any time part: "2024-12-15T09:30:00" is read as 2024-12-15 and
    // gives "Dec 15". The validity check must precede the month lookup, since an invalid date has
    // month 0 and would index before the array.
    const QDate day = QDate::fromString(text.left(10), Qt::ISODate);
    if (!day.isValid())
        return {};
    static const char *months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return QLatin1String(months[day.month() - 1]) + u' ' + QString::number(day.day());
}

QVariantList AiWatchlistNotifier::sectorList() const
{
    QVariantList list;
    if (m_discovery)
        for (const WatchlistSector &sector : m_discovery->sectors)
            list.append(
                QVariantMap {{QStringLiteral("slug"), sector.slug}, {QStringLiteral("label"), sector.displayName}});
    return list;
}

QVariantMap AiWatchlistNotifier::weightsMap() const
{
    QVariantMap map;
    if (m_discovery) {
        // Follows the query's preset, not the reply's, so the weights change as soon as a preset
        // is picked.
        const QMap<QString, double> weights = m_discovery->weightsFor(m_query.preset);
        for (auto it = weights.begin(); it != weights.end(); ++it)
            map.insert(it.key(), it.value());
    }
    return map;
}

QVariantList AiWatchlistNotifier::rowMaps() const
{
    QVariantList rows;
    if (m_response)
        for (const AiWatchlistRow &row : m_response->results)
            rows.append(rowMap(row));
    return rows;
}

// Shared by the list and the single-stock fetch, so both hand QML the same keys. A key renamed
// here must be renamed in the QML that reads it.
QVariantMap AiWatchlistNotifier::rowMap(const AiWatchlistRow &row)
{
    QVariantList tagStyles;
    for (const QString &tag : row.tags) {
        QVariantMap style = watchlistTagStyle(tag);
        style.insert(QStringLiteral("text"), tag);
        tagStyles.append(style);
    }
    QVariantList strengths;
    const QList<WatchlistFactor> top = row.topFactors();
    // At most two strengths, best first: with trend 90, value 82 and rsi 74 the row shows trend
    // and value. A row with no factor at 70 or above gets an empty list.
    for (qsizetype i = 0; i < top.size() && i < 2; ++i)
        strengths.append(QVariantMap {{QStringLiteral("key"), watchlistFactorKey(top[i])},
            {QStringLiteral("label"), watchlistFactorPlainLabel(top[i])}});
    const double boost = row.structureBonus + row.accumulationBonus;
    return {{QStringLiteral("symbol"), row.symbol}, {QStringLiteral("companyName"), row.companyName},
        {QStringLiteral("sector"), row.sector}, {QStringLiteral("displayName"), row.displayName()},
        {QStringLiteral("ltp"), row.ltp}, {QStringLiteral("changePct"), row.changePct},
        {QStringLiteral("score"), row.score}, {QStringLiteral("baseScore"), row.baseScore},
        {QStringLiteral("preset"), row.preset}, {QStringLiteral("structureBonus"), row.structureBonus},
        {QStringLiteral("accumulationBonus"), row.accumulationBonus}, {QStringLiteral("boost"), boost},
        {QStringLiteral("boostText"), watchlistBoostText(boost)}, {QStringLiteral("tags"), row.tags},
        {QStringLiteral("tagStyles"), tagStyles}, {QStringLiteral("hasWarning"), row.hasWarning()},
        {QStringLiteral("plainSummary"), row.plainSummary()}, {QStringLiteral("strengths"), strengths},
        {QStringLiteral("breakdown"), row.breakdownMap()}, {QStringLiteral("band"), wlScoreLabel(row.score)},
        {QStringLiteral("bandColor"), wlScoreColorKey(row.score)},
        {QStringLiteral("sentence"), watchlistScoreSentence(row)}};
}

} // namespace tessaron

#include "moc_aiwatchlistnotifier.cpp"
