/*
 * Runs one kind of market scan, from filters to table rows. discoveryTask() loads the document of
 * options, sets the query to its defaults and goes on to a scan when none has been applied. Filter
 * commands copy the query, change the copy and hand it to setQuery(); many then ask for a
 * debounced scan. scanTask() passes the answer to setResponse(), which stores it, rebuilds the
 * rows and signals. The getters work from m_state at the time of the call, so state has to be
 * stored before the signal that makes QML read it again.
 */
#include "features/market_scanner/marketscannernotifier.h"

#include "core/base/detached.h"
#include "features/market_scanner/marketscannerreaders.h"
#include "features/market_scanner/marketscannerviews.h"
#include "features/market_scanner/marketscannerwording.h"
#include "market/utils/jsonreaders.h"

#include <QDate>
#include <QJSValue>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

// A "yyyy-MM-dd" text, a QDate or a date-time (a JS Date), read as its Nepal day.
std::optional<QDate> dayArgument(const QVariant &value)
{
    // Null from QML, an empty variant and, further down, a text that is no date all give nullopt,
    // which the query takes as no chosen day.
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    // A plain QDate has no time or zone, so it passes through unchanged. Only a date-time needs
    // the shift below.
    if (value.metaType() == QMetaType::fromType<QDate>())
        return value.toDate();
    // A date-time is a moment, and its day depends on the zone. Kathmandu is 5:45 ahead of UTC, so
    // 18:15 UTC is already 00:00 of the next day there; taking date() without the conversion would
    // give the day before.
    if (value.metaType() == QMetaType::fromType<QDateTime>())
        return value.toDateTime().toTimeZone(QTimeZone(QByteArrayLiteral("Asia/Kathmandu"))).date();
    // Only the first ten characters are parsed, so a text with a time after the day is accepted
    // too. The day is taken as written, with no zone conversion.
    const QDate day = QDate::fromString(value.toString().left(10), Qt::ISODate);
    // fromString() gives an invalid QDate for a text it can't read; it is turned into nullopt here
    // so that callers have one form of "no day" to test.
    return day.isValid() ? std::optional(day) : std::nullopt;
}

} // namespace

MarketScannerNotifier::MarketScannerNotifier(
    MarketScannerKind kind, MarketScannerRepository &repository, Clock &clock, QObject *parent)
    : ScanNotifier(parent), m_kind(kind), m_repository(repository), m_clock(clock)
{
    // Raised here rather than left to the task, so that a page bound to the notifier sees it
    // loading from the start and not idle with nothing to show.
    setLoading(true);
    startSoon([this] { return discoveryTask(); });
}

MarketScannerNotifier::~MarketScannerNotifier() = default;

// Runs the discovery task alone. Unlike load(), it doesn't add a re-scan when one had been
// applied, though the filters still go back to the document's defaults.
QCoro::QmlTask MarketScannerNotifier::loadDiscovery()
{
    return discoveryTask();
}

QCoro::QmlTask MarketScannerNotifier::scan()
{
    return scanTask();
}

QCoro::Task<> MarketScannerNotifier::load()
{
    // The two steps are passed as lambdas, so the scan's request is built only when its turn
    // comes. By then discoveryTask() has put the defaults in the query; a request made earlier
    // would carry the old filters.
    return reloadAndRescan([this] { return discoveryTask(); }, [this] { return scanTask(); });
}

QCoro::Task<> MarketScannerNotifier::discoveryTask()
{
    // The loading flag is raised from the callback given to callDiscovery(), and finish() below
    // ends the load on both the failed and the good path.
    auto result = co_await callDiscovery(m_repository.fetchDiscovery(m_kind), [this] { setLoading(true); });
    if (!result)
        co_return; // a newer load runs, or the notifier is gone
    if (!result->ok()) {
        // A failed load leaves m_state.discovery and the query as they were, so after a failed
        // reload the earlier options and filters remain usable.
        m_state.discoveryError = result->error();
        finish(*result);
        co_return;
    }
    // Document first, query second: the defaults are read from the stored document, and both must
    // be in place before the signals, because handlers read them back through the getters.
    m_state.discovery = std::move(result->value());
    // Every load returns the filters to the document's defaults.
    m_state.query = MarketScannerQuery::fromDiscovery(m_kind, *m_state.discovery);
    Q_EMIT discoveryChanged();
    // Sent even if the defaults equal the old query. modeLevels() is bound to this signal but
    // reads the discovery document, so it has to be read again when the document changes.
    Q_EMIT queryChanged();
    // The value was moved out above; what is still of use in *result for finish() is the outcome,
    // not the document.
    finish(*result);
    // On the first load nothing has been applied, so the scan follows at once and the page fills
    // without a command. On a reload after an applied scan this is skipped, and load() asks for
    // that scan itself.
    if (!m_state.hasApplied)
        co_await scanTask();
}

QCoro::Task<> MarketScannerNotifier::scanTask()
{
    // The request takes the filters as they stand now. A filter changed while the answer is on its
    // way has no effect on this request and needs a scan of its own.
    auto result = co_await callScan(m_repository.scan(m_kind, m_state.query), [this] { notify(); });
    if (!result)
        co_return; // superseded by a newer scan, or the notifier is gone
    if (result->ok()) {
        // setResponse() sends responseChanged itself; the notify() at the end covers what hangs on
        // stateChanged, such as countLine and resultsState.
        setResponse(std::move(result->value()));
    } else {
        // A failed scan leaves no results.
        setResponse(std::nullopt);
        // Dropping the response above is what lets this error show: resultsState() gives "error"
        // only while there is no response.
        m_state.scanError = result->error();
    }
    notify();
}

// The key comes by value because the coroutine keeps its parameters in its own frame. A reference
// to the caller's string could dangle after the first suspension. It must already be trimmed and
// upper-case, as loadDetail() makes it.
QCoro::Task<> MarketScannerNotifier::detailTask(QString key)
{
    // Set and announced before the wait, so an open sheet for this symbol can show that it is
    // loading. The error of an earlier detail load is cleared at the same time.
    m_state.loadingDetailSymbol = key;
    m_state.detailError.reset();
    notify();
    // Indexing creates the symbol's LatestCall on first use. With one per symbol, a second request
    // for the same symbol competes with the first, while requests for different symbols don't
    // replace each other.
    auto result = co_await m_detailCalls[key].run(this, m_repository.fetchSymbol(m_kind, key, m_state.query));
    if (!result)
        co_return;
    if (result->ok())
        m_state.details.insert(key, std::move(result->value()));
    else
        m_state.detailError = result->error(); // not kept: the next call tries again
    m_state.loadingDetailSymbol.reset();
    notify();
}

void MarketScannerNotifier::liveScan()
{
    scanAfterPause(m_clock, scanPause, [this] { return scanTask(); });
}

void MarketScannerNotifier::liveScanIfApplied()
{
    // Uses the same pause and task as liveScan(). The condition matters after resetFilters(),
    // which clears hasApplied: filters can then be changed without setting off a scan.
    scanAfterPauseIfApplied(m_clock, scanPause, [this] { return scanTask(); });
}

void MarketScannerNotifier::loadDetail(const QString &symbol)
{
    // " abc " and "ABC" become the same key. stockSheet() and deskWhy() normalise the row's symbol
    // in the same way, and a difference between them would make stored details impossible to find.
    const QString key = symbol.trimmed().toUpper();
    // A blank symbol is ignored, and a symbol whose detail is already held isn't fetched again.
    if (key.isEmpty() || m_state.details.contains(key))
        return;
    // The task is detached since the caller doesn't wait for it; progress and outcome show through
    // loadingDetailSymbol, detailError and the views of the row.
    startDetached(detailTask(key));
}

// Returns to the state before a scan: default filters, no response and no error, so resultsState()
// answers "waiting". It starts no scan; runEmptyAction() adds one itself.
void MarketScannerNotifier::resetFilters()
{
    m_state.query = defaultQuery();
    Q_EMIT queryChanged();
    m_state.hasApplied = false;
    m_state.scanError.reset();
    setResponse(std::nullopt);
    notify();
}

void MarketScannerNotifier::setQuery(const MarketScannerQuery &query)
{
    // Compared before the assignment, since afterwards the two would be equal every time.
    const bool changed = !(query == m_state.query);
    m_state.query = query;
    // Choosing the value already set sends no queryChanged, so option lists and the table key
    // aren't worked out again for nothing.
    if (changed)
        Q_EMIT queryChanged();
    // Sent in either case, because texts such as countLine and emptyTitle read the query but are
    // bound to stateChanged.
    notify();
}

// The one place where a response is stored or dropped, which keeps m_state.response and m_rows in
// step. nullopt empties the table.
void MarketScannerNotifier::setResponse(std::optional<MarketScannerResponse> response)
{
    m_state.response = std::move(response);
    QList<MarketScanItem> items;
    if (m_state.response) {
        // The clock is read once for the whole set, so that each row is worked out against the
        // same moment.
        const QDateTime now = m_clock.now();
        items.reserve(m_state.response->results.size());
        // as_const keeps the range-for from calling the non-const begin(), which would detach, and
        // so copy, a QList that shares its data.
        for (const MarketScannerRow &row : std::as_const(m_state.response->results))
            items.append(MarketScanItem::fromRow(m_kind, row, now));
    }
    // A table redraws its shown rows on every change signal, so a new set or
    // order (a filter's answer) goes in whole, as one reset, rather than as a
    // move or removal per row; the same rows in the same order update in place.
    const QList<MarketScanItem> &shown = m_rows.rows();
    // The form of std::equal with both end iterators also compares lengths: A, B, C against A, B
    // is a difference, and so is A, B against B, A. Two empty lists count as the same. Only
    // symbols are compared, so new prices for the same rows update in place.
    const bool sameRows = std::equal(shown.cbegin(), shown.cend(), items.cbegin(), items.cend(),
        [](const MarketScanItem &a, const MarketScanItem &b) { return a.symbol == b.symbol; });
    if (sameRows)
        m_rows.setRows(std::move(items));
    else
        m_rows.resetRows(std::move(items));
    // Sent last, when both the response and the rows are new, so a handler never sees one without
    // the other.
    Q_EMIT responseChanged();
}

MarketScannerQuery MarketScannerNotifier::defaultQuery() const
{
    // Before a document has loaded there are no defaults to read, and a default-constructed query
    // stands in for them.
    return m_state.discovery ? MarketScannerQuery::fromDiscovery(m_kind, *m_state.discovery) : MarketScannerQuery();
}

void MarketScannerNotifier::setSort(const QString &sort)
{
    // Each setter changes a copy. Writing to m_state.query directly would leave setQuery() nothing
    // to compare with, and queryChanged would not be sent.
    MarketScannerQuery query = m_state.query;
    query.sort = sort;
    setQuery(query);
    liveScanIfApplied();
}

void MarketScannerNotifier::setDirection(const QString &direction)
{
    MarketScannerQuery query = m_state.query;
    query.direction = direction;
    setQuery(query);
    liveScanIfApplied();
}

void MarketScannerNotifier::toggleTier(const QString &tier)
{
    MarketScannerQuery query = m_state.query;
    if (query.tiers.contains(tier)) {
        // At least one tier stays chosen.
        if (query.tiers.size() == 1)
            return;
        query.tiers.removeAll(tier);
    } else {
        // Appended at the end, so the list follows the order of the choices: switching A off and
        // on again turns A, B into B, A.
        query.tiers.append(tier);
    }
    setQuery(query);
    liveScanIfApplied();
}

void MarketScannerNotifier::toggleLevel(double ratio)
{
    MarketScannerQuery query = m_state.query;
    // The doubles are compared exactly. Pass a ratio as modeLevels() or levels() gave it; one that
    // was rounded on the way would be added as a second level instead of removing the first.
    // Unlike the tiers, the levels may all be switched off.
    if (query.levels.contains(ratio))
        query.levels.removeAll(ratio);
    else
        query.levels.append(ratio);
    setQuery(query);
    liveScanIfApplied();
}

void MarketScannerNotifier::setMode(const QString &mode)
{
    MarketScannerQuery query = m_state.query;
    query.mode = mode;
    // The levels offered depend on the mode, so a choice made under the old one is dropped. This
    // happens even when the mode stays the same, and runEmptyAction() relies on that to clear the
    // levels.
    query.levels.clear();
    setQuery(query);
    liveScanIfApplied();
}

void MarketScannerNotifier::setSwingSize(const QString &swingSize)
{
    MarketScannerQuery query = m_state.query;
    query.swingSize = swingSize;
    setQuery(query);
    liveScanIfApplied();
}

void MarketScannerNotifier::setLookback(const QString &lookback)
{
    MarketScannerQuery query = m_state.query;
    query.lookback = lookback;
    setQuery(query);
    liveScanIfApplied();
}

void MarketScannerNotifier::setTolerance(double tolerance)
{
    MarketScannerQuery query = m_state.query;
    query.tolerance = tolerance;
    setQuery(query);
    liveScanIfApplied();
}

void MarketScannerNotifier::setPivotLevel(const QVariant &level)
{
    MarketScannerQuery query = m_state.query;
    // scanChoiceOf() turns the QML value into an optional choice; scanChoiceValue() does the
    // reverse in the getter. Signal, sector and type work the same way.
    query.pivotLevel = scanChoiceOf(level);
    setQuery(query);
    liveScanIfApplied();
}

void MarketScannerNotifier::setSignal(const QVariant &signal)
{
    MarketScannerQuery query = m_state.query;
    query.signal = scanChoiceOf(signal);
    setQuery(query);
    liveScanIfApplied();
}

void MarketScannerNotifier::setSector(const QVariant &sector)
{
    MarketScannerQuery query = m_state.query;
    query.sector = scanChoiceOf(sector);
    setQuery(query);
    liveScanIfApplied();
}

void MarketScannerNotifier::setType(const QVariant &type)
{
    MarketScannerQuery query = m_state.query;
    query.type = scanChoiceOf(type);
    setQuery(query);
    liveScanIfApplied();
}

void MarketScannerNotifier::setNearBand(double lower, double upper)
{
    MarketScannerQuery query = m_state.query;
    // Both bounds go into one copy, so QML gets a single queryChanged and never sees a new lower
    // bound beside an old upper one.
    query.nearMinPct = lower;
    query.nearMaxPct = upper;
    setQuery(query);
    liveScanIfApplied();
}

void MarketScannerNotifier::setDate(const QVariant &day)
{
    MarketScannerQuery query = m_state.query;
    query.date = dayArgument(day);
    setQuery(query);
    liveScanIfApplied();
}

// Stores the value and signals, but asks for no scan, and the same holds for method, timeframe,
// strength and minimum touches. The caller starts the scan, with scan() or liveScan(), once the
// values are set.
void MarketScannerNotifier::setProximity(double proximity)
{
    MarketScannerQuery query = m_state.query;
    query.proximity = proximity;
    setQuery(query);
}

void MarketScannerNotifier::setMethod(const QString &method)
{
    MarketScannerQuery query = m_state.query;
    query.method = method;
    setQuery(query);
}

void MarketScannerNotifier::setTimeframe(const QString &timeframe)
{
    MarketScannerQuery query = m_state.query;
    query.timeframe = timeframe;
    setQuery(query);
}

void MarketScannerNotifier::setStrength(int strength)
{
    MarketScannerQuery query = m_state.query;
    query.strength = strength;
    setQuery(query);
}

void MarketScannerNotifier::setMinTouches(int minTouches)
{
    MarketScannerQuery query = m_state.query;
    query.minTouches = minTouches;
    setQuery(query);
}

void MarketScannerNotifier::setLive(bool live)
{
    // Without this return a repeated call with the same value would send another request, since
    // the scan below doesn't depend on a change.
    if (m_state.query.isLive == live)
        return;
    MarketScannerQuery query = m_state.query;
    query.isLive = live;
    setQuery(query);
    // Starts at once, without the pause and without asking whether a scan has been applied, unlike
    // the other filter commands that re-scan.
    startDetached(scanTask());
}

void MarketScannerNotifier::runEmptyAction()
{
    // emptyActionLabel() asks the same function with the same kind and query, so the button's text
    // and what it does come from one answer. The query must not be changed before this call.
    const QString command = scanrows::deskEmptyAction(m_kind, m_state.query).command;
    if (command == QLatin1String("clearLevel")) {
        // The empty braces make an empty QVariant, meaning no choice. The setter then stores the
        // query, signals and asks for the debounced scan.
        setPivotLevel({});
    } else if (command == QLatin1String("clearSignal")) {
        setSignal({});
    } else if (command == QLatin1String("clearSector")) {
        setSector({});
    } else if (command == QLatin1String("anyLevel")) {
        // Setting the mode to its present value looks idle, but setMode() clears the levels, and
        // that is the effect wanted here.
        setMode(m_state.query.mode);
    } else if (command == QLatin1String("anyMove")) {
        setSwingSize(QStringLiteral("all"));
    } else if (command == QLatin1String("wideBand")) {
        // Sets the band from 0 to 8, whatever it was before.
        setNearBand(0, 8);
    } else {
        // Any other command resets the filters. resetFilters() clears hasApplied, so a debounced
        // scan wouldn't run; the scan is therefore started directly.
        resetFilters();
        startDetached(scanTask());
    }
}

std::optional<MarketScannerRow> MarketScannerNotifier::rowFor(const QJsonObject &json) const
{
    if (json.isEmpty())
        return std::nullopt;
    return MarketScannerRow(json);
}

QVariantMap MarketScannerNotifier::stockSheet(const QJsonObject &json) const
{
    const MarketScannerRow row(json);
    const QString key = row.symbol().trimmed().toUpper();
    const auto found = m_state.details.constFind(key);
    // The detail is optional: the sheet can be built from the row alone, then built again with
    // more in it once detailTask() has stored the detail.
    const std::optional<MarketSymbolDetail> detail
        = found != m_state.details.cend() ? std::optional(*found) : std::nullopt;
    // Comparing the optional with the key is false while nothing loads, so only the sheet of the
    // symbol being fetched shows as loading. An empty key never does.
    return scanviews::stockSheet(m_kind, row, detail, !key.isEmpty() && m_state.loadingDetailSymbol == key);
}

QVariantMap MarketScannerNotifier::preview(const QJsonObject &json) const
{
    return scanviews::preview(m_kind, m_state.query, m_state.discovery, MarketScannerRow(json));
}

QVariantMap MarketScannerNotifier::deskWhy(const QJsonObject &json) const
{
    const MarketScannerRow row(json);
    const QString key = row.symbol().trimmed().toUpper();
    scanviews::DeskWhyInput input;
    input.kind = m_kind;
    input.query = m_state.query;
    // A borrowed pointer into m_state, null when there is no response. It holds only for this
    // call, since the next setResponse() replaces what it points to.
    input.response = m_state.response ? &*m_state.response : nullptr;
    const auto found = m_state.details.constFind(key);
    if (found != m_state.details.cend())
        input.detail = *found;
    input.loading = !key.isEmpty() && m_state.loadingDetailSymbol == key;
    input.detailFailed = m_state.detailError.has_value();
    input.now = m_clock.now();
    return scanviews::deskWhy(input, row);
}

QString MarketScannerNotifier::titleForCount(int count) const
{
    // The response's total wins; the count passed in is used only while there is no response.
    return scanrows::deskTitle(m_kind, m_state.query, m_state.response ? m_state.response->total() : count);
}

QVariant MarketScannerNotifier::responseDate() const
{
    if (m_state.response && m_state.response->date)
        return m_state.response->date->date().toString(Qt::ISODate);
    // A QVariant holding nullptr reaches QML as null, while an empty QVariant would arrive as
    // undefined and fail a test with === null. The other optional getters do the same.
    return QVariant::fromValue(nullptr);
}

QVariant MarketScannerNotifier::fetchedAt() const
{
    if (m_state.response && m_state.response->fetchedAt)
        return *m_state.response->fetchedAt;
    return QVariant::fromValue(nullptr);
}

QVariantList MarketScannerNotifier::levelCounts() const
{
    QVariantList counts;
    if (!m_state.response)
        return counts;
    // Each entry becomes a map with the keys ratio, label and count, which QML reads as properties
    // of a plain object.
    for (const FibonacciLevelCount &count : m_state.response->levelCounts) {
        counts.append(QVariantMap {{QStringLiteral("ratio"), count.ratio}, {QStringLiteral("label"), count.label},
            {QStringLiteral("count"), count.count}});
    }
    return counts;
}

QVariant MarketScannerNotifier::sector() const
{
    return scanChoiceValue(m_state.query.sector);
}

QVariant MarketScannerNotifier::signal() const
{
    return scanChoiceValue(m_state.query.signal);
}

QVariant MarketScannerNotifier::pivotLevel() const
{
    return scanChoiceValue(m_state.query.pivotLevel);
}

QVariantList MarketScannerNotifier::levels() const
{
    QVariantList levels;
    for (const double level : m_state.query.levels)
        levels.append(level);
    return levels;
}

QVariant MarketScannerNotifier::type() const
{
    return scanChoiceValue(m_state.query.type);
}

QVariant MarketScannerNotifier::date() const
{
    // Gives the day as ISO text, a form that dayArgument() reads, so the value can be handed back
    // to setDate() unchanged.
    return m_state.query.date ? QVariant(m_state.query.date->toString(Qt::ISODate)) : QVariant::fromValue(nullptr);
}

QStringList MarketScannerNotifier::discoveryList(const QString &key) const
{
    // Before the document has loaded this is an empty list, so a bound option list shows no
    // entries rather than failing.
    return m_state.discovery ? m_state.discovery->stringList(key) : QStringList();
}

QVariantList MarketScannerNotifier::sectors() const
{
    return m_state.discovery ? scanSectorList(m_state.discovery->sectors, QStringLiteral("name")) : QVariantList();
}

QVariantMap MarketScannerNotifier::tierCounts() const
{
    QVariantMap counts;
    if (!m_state.discovery)
        return counts;
    // Held in a local so that begin and end come from the same hash; calling tierCounts() once for
    // each could pair iterators of two different objects.
    const QHash<QString, int> all = m_state.discovery->tierCounts();
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        counts.insert(it.key(), it.value());
    return counts;
}

QVariantList MarketScannerNotifier::tolerances() const
{
    QVariantList values;
    if (m_state.discovery) {
        for (const double value : m_state.discovery->doubleList())
            values.append(value);
    }
    return values;
}

QVariantList MarketScannerNotifier::modeLevels() const
{
    QVariantList values;
    if (m_state.discovery) {
        // Depends on both the document and the current mode, so the list changes when setMode() is
        // called even though the document doesn't.
        for (const double value : m_state.discovery->fibonacciLevels(m_state.query.mode))
            values.append(value);
    }
    return values;
}

QStringList MarketScannerNotifier::lookbackKeys() const
{
    return m_state.discovery ? m_state.discovery->entryKeys(QStringLiteral("lookbacks")) : QStringList();
}

QStringList MarketScannerNotifier::swingSizeKeys() const
{
    return m_state.discovery ? m_state.discovery->entryKeys(QStringLiteral("swingSizes")) : QStringList();
}

QStringList MarketScannerNotifier::deskLookbackKeys() const
{
    return m_state.discovery ? m_state.discovery->deskKeys(QStringLiteral("lookbacks")) : QStringList();
}

QStringList MarketScannerNotifier::deskSwingSizeKeys() const
{
    return m_state.discovery ? m_state.discovery->deskKeys(QStringLiteral("swingSizes")) : QStringList();
}

QString MarketScannerNotifier::advancedSummary() const
{
    const MarketScannerQuery &query = m_state.query;
    // Joined on after the arg() calls below, so a percent sign in this text can't be taken for a
    // place marker.
    const QString within = QStringLiteral(" · within ") + scanwords::fractionPct(query.proximity);
    // With 3 touches and strength 5 this gives "3+ tests · strength 5", then the shared "within"
    // part. Other kinds name their method and period instead.
    if (m_kind == MarketScannerKind::supportResistance)
        return QStringLiteral("%1+ tests · strength %2").arg(query.minTouches).arg(query.strength) + within;
    return scanwords::pivotMethodLabel(query.method) + QStringLiteral(" · ") + scanwords::periodLabel(query.timeframe)
        + within;
}

int MarketScannerNotifier::fineTuneCount() const
{
    // Counts against the document's defaults, not against the filters of the last scan. Until a
    // document has loaded, the comparison is with a default-constructed query.
    return scanrows::fineTuneCount(m_kind, m_state.query, defaultQuery());
}

// The order of the tests decides. An answer already held keeps "list" or "empty" through a
// re-scan, so the rows don't vanish while it runs. Without an answer, "scanning" comes before
// "error", so a retry shows progress and not the old failure.
QString MarketScannerNotifier::resultsState() const
{
    const bool answered = m_state.response.has_value();
    if (!m_state.hasApplied && !answered)
        return QStringLiteral("waiting");
    if (m_state.isScanning && !answered)
        return QStringLiteral("scanning");
    if (m_state.scanError && !answered)
        return QStringLiteral("error");
    if (!answered)
        return QStringLiteral("none");
    return m_state.response->results.isEmpty() ? QStringLiteral("empty") : QStringLiteral("list");
}

QString MarketScannerNotifier::countLine() const
{
    const int shown = resultCount();
    // With 50 rows returned out of 120 matches this reads "50 of 120 matches", or "50 of 120
    // around" and the level's label for a pivot scan with a level chosen.
    const QString counted = QStringLiteral("%1 of %2").arg(shown).arg(total());
    if (m_kind == MarketScannerKind::pivot && m_state.query.pivotLevel)
        return counted + QStringLiteral(" around ") + scanwords::pivotLevelLabel(*m_state.query.pivotLevel);
    return counted + QStringLiteral(" matches");
}

QString MarketScannerNotifier::emptyTitle() const
{
    if (m_kind == MarketScannerKind::pivot && m_state.query.pivotLevel)
        return QStringLiteral("No stocks around ") + scanwords::pivotLevelLabel(*m_state.query.pivotLevel)
            + QStringLiteral(" right now");
    return QStringLiteral("No stocks match these filters");
}

QString MarketScannerNotifier::emptyMessage() const
{
    if (m_kind == MarketScannerKind::pivot && m_state.query.pivotLevel)
        return QStringLiteral("No stock is trading near its ") + *m_state.query.pivotLevel
            + QStringLiteral(" level. Try another level, a wider band, or “All”.");
    return QStringLiteral("Try widening the band, a different sector, or fewer levels.");
}

QString MarketScannerNotifier::summary() const
{
    // Until the document arrives the query holds no defaults worth describing, so the text stays
    // empty.
    if (!m_state.discovery)
        return {};
    return scanrows::deskDetail(m_kind, m_state.query).value_or(QString());
}

QString MarketScannerNotifier::footnote() const
{
    // Shown only when rows were left out: 50 results of a total of 120 give "First 50 of 120",
    // while 50 of 50 give an empty text.
    if (!m_state.response || m_state.response->total() <= m_state.response->results.size())
        return {};
    return QStringLiteral("First %1 of %2").arg(m_state.response->results.size()).arg(m_state.response->total());
}

QString MarketScannerNotifier::emptyActionLabel() const
{
    return scanrows::deskEmptyAction(m_kind, m_state.query).label;
}

QString MarketScannerNotifier::tableKey() const
{
    // Kind, sort and direction joined by hyphens. The key changes when the table is ordered
    // differently and stays the same when other filters change.
    return kindName() + QLatin1Char('-') + m_state.query.sort + QLatin1Char('-') + m_state.query.direction;
}

int MarketScannerNotifier::distinctTiers() const
{
    // A set, so rows with the same tier text count once: rows of tiers A, A, B give 2. No response
    // gives 0.
    QSet<QString> tiers;
    if (m_state.response) {
        for (const MarketScannerRow &row : m_state.response->results)
            tiers.insert(asString(row.json.value(QLatin1String("tier"))));
    }
    return int(tiers.size());
}

bool MarketScannerNotifier::anyChange() const
{
    if (!m_state.response)
        return false;
    // Tests whether the number is there, not whether it is non-zero, so a change of 0 counts as a
    // change.
    return std::any_of(m_state.response->results.cbegin(), m_state.response->results.cend(),
        [](const MarketScannerRow &row) { return asDouble(row.json.value(QLatin1String("changePct"))).has_value(); });
}

QVariant MarketScannerNotifier::freshnessAsOf() const
{
    if (!m_state.response)
        return QVariant::fromValue(nullptr);
    // Both branches are lvalues of the same type, so the reference binds to the field in the
    // response and nothing is copied. A pivot response that isn't live falls back to its date, as
    // do the other kinds.
    const std::optional<QDateTime> &time = m_kind == MarketScannerKind::pivot && m_state.response->live
        ? m_state.response->fetchedAt
        : m_state.response->date;
    return time ? QVariant(*time) : QVariant::fromValue(nullptr);
}

void MarketScannerWatch::setKind(const QString &kind)
{
    if (m_kind == kind)
        return;
    // Stored before the watch changes, so that code run by the change reads the new name from
    // kind().
    m_kind = kind;
    if (const auto scanKind = marketScannerKindFromName(kind))
        watch(marketScannerProvider, *scanKind);
    else
        unwatch(QStringLiteral("marketScannerProvider: no scan kind \"%1\"").arg(kind));
    Q_EMIT kindChanged();
}

} // namespace tessaron

#include "moc_marketscannernotifier.cpp"
