/*
 * Holds what the fundamental scanner screen shows and moves it from server to view: the filter
 * document loads first, the stored query is fitted to it, and the answer becomes rows. Setters
 * change only m_state and notify; a changed query reaches the server when scanTask runs. A search
 * filters the held answer locally. Methods that change the answer or the search call showRows()
 * before notify(), because visibleCount() and isEmpty() read m_rows. Each awaited call may come
 * back empty, and then the task must return without touching m_state.
 */
#include "features/fundamental_scanner/fundamentalnotifier.h"

#include "core/base/detached.h"
#include "features/fundamental_scanner/fundamentalwords.h"

#include <QMetaProperty>

#include <cmath>

#include <utility>

namespace tessaron {

namespace {

QVariant fundOptional(std::optional<double> value)
{
    return value ? QVariant(*value) : QVariant();
}

// Reads a bound from QML. Null, undefined, text that is no number, NaN and infinity all become an
// open bound, so a half-typed field cannot put a non-finite number into the query.
std::optional<double> fundBound(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

QVariantMap fundRowMap(const FundamentalRow &row)
{
    QVariantMap map;
    const QMetaObject &meta = FundamentalRow::staticMetaObject;
    // Walks the declared properties instead of naming them, so a new Q_PROPERTY on FundamentalRow
    // reaches QML without a change here. A member without a Q_PROPERTY is left out, and an absent
    // figure keeps its key with an empty value.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        map.insert(QString::fromLatin1(property.name()), property.readOnGadget(&row));
    }
    return map;
}

FundamentalScanQuery fundPresetQuery(
    std::optional<QString> sector, const char *sort, const char *direction, FundamentalRanges ranges = {})
{
    // Limit and offset keep the struct's defaults, 50 and 0; sameScanAs ignores both, so they do
    // not affect which preset a query matches.
    FundamentalScanQuery query;
    query.sector = std::move(sector);
    query.sort = QLatin1String(sort);
    query.direction = QLatin1String(direction);
    query.ranges = std::move(ranges);
    return query;
}

} // namespace

FundamentalRow FundamentalRow::of(const FundamentalStock &stock, std::optional<int> rank)
{
    FundamentalRow row;
    row.symbol = stock.symbol;
    row.companyName = stock.companyName;
    row.sector = stock.sector;
    // Without a rank the QVariant stays invalid, which keeps "not in the answer" apart from a real
    // number.
    if (rank)
        row.rank = *rank;
    row.ltp = fundOptional(stock.ltp);
    row.eps = fundOptional(stock.eps);
    row.pe = fundOptional(stock.pe);
    row.pb = fundOptional(stock.pb);
    row.bvps = fundOptional(stock.bvps);
    row.mcap = fundOptional(stock.mcap);
    row.netProfitAnnual = fundOptional(stock.netProfitAnnual);
    row.listedShares = fundOptional(stock.listedShares);
    row.floatedShares = fundOptional(stock.floatedShares);
    row.filingLabel = fundamentalFilingLabel(stock);
    return row;
}

const QList<FundamentalPreset> &fundamentalPresets()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A range is written {min, max} with nullopt for an open side: {10.0, 20.0} holds pe
    // between both, {nullopt, 2.0} only caps pb, and {1e10, nullopt} asks for an mcap of at least
    // 1000 crore.
    static const QList<FundamentalPreset> presets {
        {QStringLiteral("top_value"), QStringLiteral("Top value"), QStringLiteral("trophy"), QStringLiteral("brand"),
            fundPresetQuery(std::nullopt, "mcap", "desc"),
            {QStringLiteral("mcap"), QStringLiteral("eps"), QStringLiteral("pe")}},
        {QStringLiteral("cheap_banks"), QStringLiteral("Cheap banks"), QStringLiteral("landmark"),
            QStringLiteral("info"),
            fundPresetQuery(QStringLiteral("banking"), "pe", "asc", {{QStringLiteral("pe"), {10.0, 20.0}}}),
            {QStringLiteral("pe"), QStringLiteral("eps"), QStringLiteral("pb")}},
        {QStringLiteral("low_pb_hydro"), QStringLiteral("Low PB hydro"), QStringLiteral("droplets"),
            QStringLiteral("accent"),
            fundPresetQuery(QStringLiteral("hydro_power"), "pb", "asc", {{QStringLiteral("pb"), {std::nullopt, 2.0}}}),
            {QStringLiteral("pb"), QStringLiteral("eps"), QStringLiteral("pe")}},
        {QStringLiteral("large_profitable"), QStringLiteral("Profitable large"), QStringLiteral("gem"),
            QStringLiteral("amber"),
            fundPresetQuery(std::nullopt, "eps", "desc",
                {{QStringLiteral("eps"), {20.0, std::nullopt}}, {QStringLiteral("mcap"), {1e10, std::nullopt}}}),
            {QStringLiteral("eps"), QStringLiteral("mcap"), QStringLiteral("pe")}},
    };
    return presets;
}

std::optional<QString> fundamentalPresetKeyFor(const FundamentalScanQuery &query)
{
    for (const FundamentalPreset &preset : fundamentalPresets()) {
        // The match is on the whole scan, so one edit is enough to lose it: "cheap_banks" with its
        // direction turned to "desc" matches no preset. Visible metrics play no part.
        if (preset.query.sameScanAs(query))
            return preset.key;
    }
    return std::nullopt;
}

QList<FundamentalStock> FundamentalScannerState::visibleResults() const
{
    if (!response)
        return {};
    // Trimmed as in hasSearch(), so a search of only spaces counts as none and gives the full
    // list.
    const QString text = searchQuery.trimmed().toLower();
    if (text.isEmpty())
        return response->results;
    QList<FundamentalStock> rows;
    for (const FundamentalStock &stock : response->results) {
        if (stock.symbol.toLower().contains(text) || stock.companyName.toLower().contains(text))
            rows.append(stock);
    }
    return rows;
}

std::optional<int> FundamentalScannerState::rankOf(const QString &symbol) const
{
    if (!response)
        return std::nullopt;
    for (qsizetype i = 0; i < response->results.size(); ++i) {
        // Counts in the unfiltered results: with offset 50 the row at index 2 ranks 53, even when
        // a search leaves it as the only visible row. The comparison is exact, so callers with
        // typed text must trim and uppercase it first.
        if (response->results[i].symbol == symbol)
            return response->offset + int(i) + 1;
    }
    return std::nullopt;
}

FundamentalScannerNotifier::FundamentalScannerNotifier(FundamentalScannerRepository &repository, QObject *parent)
    : ScanNotifier(parent), m_repository(repository)
{
    // Only the document is asked for here; discoveryTask() goes on to the first scan itself.
    startSoon([this] { return discoveryTask(); });
}

FundamentalScannerNotifier::~FundamentalScannerNotifier() = default;

FundamentalDiscovery FundamentalScannerNotifier::discoveryOrBuiltIn() const
{
    // Lets a scan, preset or reset work before the document has arrived. It does not store the
    // built-in copy, so hasDiscovery() stays false until a load finishes.
    return m_state.discovery ? *m_state.discovery : FundamentalDiscovery::builtIn();
}

QCoro::Task<> FundamentalScannerNotifier::load()
{
    // The steps are passed as callables because a QCoro task starts running as soon as it is
    // created; passing discoveryTask() and scanTask() themselves would start both at once.
    return reloadAndRescan([this] { return discoveryTask(); }, [this] { return scanTask(); });
}

QCoro::QmlTask FundamentalScannerNotifier::loadDiscovery()
{
    return discoveryTask();
}

QCoro::QmlTask FundamentalScannerNotifier::scan()
{
    return scanTask();
}

QCoro::Task<> FundamentalScannerNotifier::discoveryTask()
{
    auto result = co_await callDiscovery(m_repository.fetchDiscovery(), [this] { notify(); });
    if (!result)
        co_return; // a newer load runs, or the notifier is gone
    // A failed load still yields a usable document, so from here on a discovery is always held.
    // The error is stored beside it rather than in its place.
    const FundamentalDiscovery discovery
        = result->ok() ? FundamentalDiscovery::mergedWithFallback(result->value()) : FundamentalDiscovery::builtIn();
    if (!result->ok())
        m_state.discoveryError = result->error();
    m_state.discovery = discovery;
    // The query and the metrics may have been set under another document, so both are refitted
    // before any listener or scan reads them.
    m_state.query = m_state.query.fittedTo(discovery);
    m_state.visibleMetrics = fundamentalVisibleFor(m_state.visibleMetrics, discovery);
    showRows();
    // metrics, sortKeys, rangeMetrics and sectors are bound to this signal and not to
    // stateChanged. It must come after m_state.discovery is replaced, since listeners read the
    // lists back at once.
    Q_EMIT discoveryChanged();
    notify();
    // Covers the first opening, and a document reloaded after resetFilters(). Once a scan was
    // applied, the rescan belongs to load(), and a scan here as well would ask twice.
    if (!m_state.hasApplied)
        co_await scanTask();
}

QCoro::Task<> FundamentalScannerNotifier::scanTask()
{
    const FundamentalDiscovery discovery = discoveryOrBuiltIn();
    // A copy, because the user can edit m_state.query while the call is out. The answer must be
    // recorded against what was asked, not against what the filters say by then.
    const FundamentalScanQuery asked = m_state.query;
    auto result = co_await callScan(m_repository.scan(discovery, asked), [this] { notify(); });
    if (!result)
        co_return; // a newer scan runs (its answer is the one to show), or the notifier is gone
    if (result->ok()) {
        m_state.response = std::move(result->value());
        m_responseFor = asked;
    } else {
        // A failed scan drops the earlier answer, so old rows do not stand under a query they do
        // not answer. m_responseFor may stay as it was: showRows() reads it only while there is a
        // response.
        m_state.response.reset();
        m_state.scanError = result->error();
    }
    showRows();
    notify();
}

void FundamentalScannerNotifier::showRows()
{
    QList<FundamentalRow> rows;
    for (const FundamentalStock &stock : m_state.visibleResults())
        rows.append(FundamentalRow::of(stock, m_state.rankOf(stock.symbol)));
    // Another scan's or search's rows are a new list: a diff would keep a
    // view's survivors where they stood, below an emptied top. A rescan of the
    // same query is diffed, so the view stays where it was.
    std::optional<std::pair<FundamentalScanQuery, QString>> shownFor;
    // The key is the answered query, not the one being edited, so changing a filter does not count
    // as a new list. Trimming makes "abc" and "abc " the same search. Without a response the key
    // is empty, which differs from any answered one, so losing the answer resets the list.
    if (m_state.response)
        shownFor.emplace(m_responseFor, m_state.searchQuery.trimmed());
    if (m_rowsFor == shownFor) {
        m_rows.setRows(std::move(rows));
    } else {
        m_rowsFor = std::move(shownFor);
        m_rows.resetRows(std::move(rows));
    }
}

void FundamentalScannerNotifier::applyPreset(const QString &key)
{
    for (const FundamentalPreset &preset : fundamentalPresets()) {
        if (preset.key == key) {
            // Only sets up the query and the cards; scan() has to follow to fetch it. An unknown
            // key changes nothing.
            applyQuery(preset.query, preset.metrics);
            return;
        }
    }
}

void FundamentalScannerNotifier::applyQuery(const FundamentalScanQuery &query, const QStringList &metrics)
{
    const FundamentalDiscovery discovery = discoveryOrBuiltIn();
    m_state.query = query.fittedTo(discovery);
    m_state.visibleMetrics = fundamentalVisibleFor(metrics, discovery);
    // The error spoke of the query just replaced.
    m_state.scanError.reset();
    notify();
}

void FundamentalScannerNotifier::setSort(const QString &key)
{
    m_state.query.sort = key;
    // The cards should show the number they are ordered by: sorting by pb while eps and pe are
    // shown gives eps, pe, pb.
    if (!m_state.visibleMetrics.contains(key))
        m_state.visibleMetrics.append(key);
    notify();
}

void FundamentalScannerNotifier::setDirection(const QString &direction)
{
    m_state.query.direction = direction;
    notify();
}

void FundamentalScannerNotifier::setSector(const QVariant &slug)
{
    m_state.query.sector = scanChoiceOf(slug);
    notify();
}

void FundamentalScannerNotifier::setRange(const QString &metric, const QVariant &min, const QVariant &max)
{
    // Each bound is read on its own, so "abc" and 20 give a range with only a maximum. If neither
    // can be read, the range is empty and the metric's entry goes.
    setRange(metric, FundamentalRange {fundBound(min), fundBound(max)});
}

void FundamentalScannerNotifier::setRange(const QString &metric, const FundamentalRange &range)
{
    m_state.query.setRange(metric, range);
    notify();
}

void FundamentalScannerNotifier::removeRange(const QString &metric)
{
    m_state.query.removeRange(metric);
    notify();
}

void FundamentalScannerNotifier::toggleVisibleMetric(const QString &metric)
{
    if (m_state.visibleMetrics.contains(metric)) {
        if (m_state.visibleMetrics.size() == 1)
            return; // the cards always show one number
        m_state.visibleMetrics.removeAll(metric);
    } else {
        // A metric switched on goes last, so the order follows the toggling: eps, pe becomes pe,
        // eps after eps is switched off and on.
        m_state.visibleMetrics.append(metric);
    }
    notify();
}

void FundamentalScannerNotifier::resetFilters()
{
    const FundamentalDiscovery discovery = discoveryOrBuiltIn();
    FundamentalScanQuery query;
    query.sort = discovery.defaultSort;
    query.direction = discovery.defaultDirection;
    query.limit = discovery.defaultLimit;
    m_state.query = query;
    m_state.visibleMetrics = fundamentalVisibleFor({QStringLiteral("eps"), QStringLiteral("pe")}, discovery);
    m_state.searchQuery.clear();
    m_state.response.reset();
    // Back to the state before the first scan, so the next document load scans by itself again.
    // The document and the fetched company snapshots are kept.
    m_state.hasApplied = false;
    m_state.scanError.reset();
    // A scan still running belongs to the query just dropped.
    scanCall().cancel();
    // Lowered together with the cancel, so the view is idle at once and does not wait for the
    // dropped call.
    m_state.isScanning = false;
    showRows();
    notify();
}

void FundamentalScannerNotifier::setSearchQuery(const QString &text)
{
    if (text == m_state.searchQuery)
        return;
    // Stored as typed, spaces included, so a field bound to it does not lose a space while the
    // user types; trimming happens where the text is used.
    m_state.searchQuery = text;
    showRows();
    notify();
}

void FundamentalScannerNotifier::loadSymbol(const QString &symbol)
{
    const QString key = symbol.trimmed().toUpper();
    // A fetched company is not asked for again. A failed fetch stores no snapshot, so calling
    // again retries it.
    if (key.isEmpty() || m_state.symbolSnapshots.contains(key))
        return;
    startDetached(symbolTask(key));
}

// The symbol is taken by value: the caller's string is gone once loadSymbol() returns, while this
// coroutine still needs it after the await.
QCoro::Task<> FundamentalScannerNotifier::symbolTask(QString symbol)
{
    m_state.loadingSymbol = symbol;
    m_state.symbolError.reset();
    notify();
    auto result = co_await m_symbolCall.run(this, m_repository.fetchSymbol(symbol));
    if (!result)
        co_return; // another company is loading now, or the notifier is gone
    if (result->ok())
        m_state.symbolSnapshots.insert(symbol, result->value());
    else
        m_state.symbolError = result->error();
    // Reached only by the newest call, so the name cleared is its own. An overtaken call has
    // returned above and leaves the newer company's name standing.
    m_state.loadingSymbol.reset();
    notify();
}

QVariant FundamentalScannerNotifier::stock(const QString &symbol) const
{
    const QString key = symbol.trimmed().toUpper();
    const auto rank = m_state.rankOf(key);
    // The rank comes from the current answer even when the figures come from a snapshot, so a
    // previewed company outside that answer has figures but no rank.
    if (const auto it = m_state.symbolSnapshots.constFind(key); it != m_state.symbolSnapshots.cend())
        return fundRowMap(FundamentalRow::of(*it, rank));
    if (m_state.response) {
        for (const FundamentalStock &row : m_state.response->results) {
            if (row.symbol == key)
                return fundRowMap(FundamentalRow::of(row, rank));
        }
    }
    return QVariant();
}

QVariant FundamentalScannerNotifier::rangeOf(const QString &metric) const
{
    const FundamentalRange *range = m_state.query.rangeFor(metric);
    if (!range)
        return QVariant();
    // Both keys are present even for a half-open range; the open side holds an empty value.
    return QVariantMap {
        {QStringLiteral("min"), fundOptional(range->min)}, {QStringLiteral("max"), fundOptional(range->max)}};
}

QVariant FundamentalScannerNotifier::rankOf(const QString &symbol) const
{
    // Normalised as in stock(), so " abc" finds the row "ABC".
    const auto rank = m_state.rankOf(symbol.trimmed().toUpper());
    return rank ? QVariant(*rank) : QVariant();
}

QVariant FundamentalScannerNotifier::sector() const
{
    return m_state.query.sector ? QVariant(*m_state.query.sector) : QVariant();
}

QVariantList FundamentalScannerNotifier::ranges() const
{
    QVariantList list;
    for (const auto &[metric, range] : m_state.query.ranges) {
        list.append(QVariantMap {{QStringLiteral("metric"), metric}, {QStringLiteral("min"), fundOptional(range.min)},
            {QStringLiteral("max"), fundOptional(range.max)}});
    }
    return list;
}

QStringList FundamentalScannerNotifier::metrics() const
{
    // Empty until a document is held: the lists offered to QML do not use the built-in copy early,
    // unlike the query methods.
    return m_state.discovery ? m_state.discovery->metrics : QStringList();
}

QStringList FundamentalScannerNotifier::sortKeys() const
{
    return m_state.discovery ? m_state.discovery->sortKeys : QStringList();
}

QStringList FundamentalScannerNotifier::rangeMetrics() const
{
    QStringList list;
    if (m_state.discovery) {
        for (const FundamentalRangeParam &param : m_state.discovery->rangeParams)
            list.append(param.metric);
    }
    return list;
}

QVariantList FundamentalScannerNotifier::sectors() const
{
    return m_state.discovery ? scanSectorList(m_state.discovery->sectors) : QVariantList();
}

QVariantList FundamentalScannerNotifier::presets() const
{
    QVariantList list;
    // Only what a button needs goes to QML. The query and metrics stay here, and the key comes
    // back through applyPreset().
    for (const FundamentalPreset &preset : fundamentalPresets())
        list.append(QVariantMap {{QStringLiteral("key"), preset.key}, {QStringLiteral("label"), preset.label},
            {QStringLiteral("icon"), preset.icon}, {QStringLiteral("tone"), preset.tone}});
    return list;
}

} // namespace tessaron

#include "moc_fundamentalnotifier.cpp"
