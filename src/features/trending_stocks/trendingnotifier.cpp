/*
 * Runs the trending list from discovery to rows. A queued init() fetches the discovery document,
 * takes its defaults as the query and hands over to load(), which stores the reply and refills the
 * row model. Later query changes go through applyQuery(), which sets the query, notifies and loads
 * again. Sorting only rearranges the stored reply and sends no request. The map-based methods near
 * the end convert between QML values and the typed query, then call the same typed methods.
 */
#include "features/trending_stocks/trendingnotifier.h"

#include "core/base/detached.h"
#include "features/trending_stocks/trendingformat.h"
#include "features/trending_stocks/trendingpulse.h"

#include <algorithm>

namespace tessaron {

TrendingNotifier::TrendingNotifier(TrendingRepository &repository, QObject *parent)
    : StateNotifier(parent), m_repository(repository)
{
    // Set before init() is queued, so isLoading() already reads true while no reply exists and the
    // first state shown is loading rather than empty.
    setLoading(true);
    // Not inside construction: the watch that made this notifier hears the first state.
    QMetaObject::invokeMethod(
        this, [this] { startDetached(init()); }, Qt::QueuedConnection);
}

TrendingNotifier::~TrendingNotifier() = default;

QCoro::Task<> TrendingNotifier::init()
{
    // Discovery has its own call object, apart from m_call, so a load started meanwhile does not
    // count as a newer discovery.
    auto result = co_await m_discoveryCall.run(this, m_repository.fetchDiscovery());
    if (!result)
        co_return; // gone
    if (!result->ok()) {
        finishWith(scanErrorText(result->failure()));
        co_return;
    }
    m_discovery = result->value();
    const TrendingDefaults &defaults = m_discovery->defaults;
    // The server's defaults replace any query applied while the document loaded.
    m_query = TrendingQuery {defaults.windowDays, defaults.minTurnover, defaults.minTxns, defaults.limit, {}};
    co_await load();
}

QCoro::Task<> TrendingNotifier::load()
{
    setLoading(true); // clears the error; a shown list stays while it reloads
    // fetchTrending() takes the query by value, so a change to m_query during the wait does not
    // alter the request already under way.
    auto result = co_await m_call.run(this, m_repository.fetchTrending(m_query));
    if (!result)
        co_return; // a newer load runs, or the notifier is gone
    if (result->ok()) {
        // Only a successful reply replaces m_response; after a failure the earlier reply and its
        // rows remain beside the error text. The serial and the rows are updated before
        // finishWith(), so by then they match the new reply.
        m_response = std::move(result->value());
        ++m_responseSerial;
        showRows();
        finishWith({});
    } else {
        finishWith(scanErrorText(result->failure()));
    }
}

QList<TrendingStock> TrendingNotifier::sortedStocks(const QList<TrendingStock> &stocks, TrendingSort sort)
{
    QList<TrendingStock> sorted = stocks;
    auto by = [&sorted](auto key, bool ascending) {
        std::sort(sorted.begin(), sorted.end(), [&](const TrendingStock &a, const TrendingStock &b) {
            return ascending ? key(a) < key(b) : key(a) > key(b);
        });
    };
    switch (sort) {
    // Score order follows the server's rank, smallest first, and does not compare the score
    // values. The other sorts put the largest first: changes of 1, -2 and 5 become 5, 1, -2.
    case TrendingSort::score: by([](const TrendingStock &s) { return s.rank; }, true); break;
    case TrendingSort::change: by([](const TrendingStock &s) { return s.changePct; }, false); break;
    case TrendingSort::turnover: by([](const TrendingStock &s) { return s.turnover; }, false); break;
    case TrendingSort::volume: by([](const TrendingStock &s) { return s.volume; }, false); break;
    case TrendingSort::transactions: by([](const TrendingStock &s) { return s.transactions; }, false); break;
    }
    return sorted;
}

QList<TrendingStock> TrendingNotifier::sortedStocks() const
{
    return m_response ? sortedStocks(m_response->stocks, m_sort) : QList<TrendingStock> {};
}

void TrendingNotifier::showRows()
{
    // A whole new list: the tiles replay their entrance for a new reply or sort.
    m_rows.resetRows(sortedStocks());
}

// Before the discovery document arrives, the built-in defaults serve as the baseline, so reset and
// comparison work from the start.
TrendingDefaults TrendingNotifier::shownDefaults() const
{
    return m_discovery ? m_discovery->defaults : TrendingDiscovery::builtIn().defaults;
}

// The window is left out of the comparison: choosing another period alone does not make the query
// customised. Filters that match a preset do not count either.
bool TrendingNotifier::isCustomised() const
{
    const TrendingDefaults defaults = shownDefaults();
    if (m_query.limit != defaults.limit)
        return true;
    if (!(m_query.minTurnover == defaults.minTurnover)) // a NaN counts as different
        return true;
    if (m_query.minTxns != defaults.minTxns)
        return true;
    return !TrendingPreset::matching(m_query.filters).has_value();
}

QCoro::Task<> TrendingNotifier::applyQuery(TrendingQuery query)
{
    m_query = std::move(query);
    // Announces the new query before the request, so controls show the choice at once. Until the
    // reply arrives, windowDays() gives the new window and responseWindowDays() the one of the
    // reply still shown.
    notify();
    co_await load();
}

// Replaces the whole filter map and does not merge: a bound missing from the argument is dropped
// from the query.
QCoro::Task<> TrendingNotifier::setFilters(QMap<QString, double> filters)
{
    TrendingQuery query = m_query;
    query.filters = std::move(filters);
    co_await applyQuery(std::move(query));
}

// Restores the gates and the limit and clears the filters, but keeps the chosen window, in line
// with what isCustomised() compares.
QCoro::Task<> TrendingNotifier::resetFilters()
{
    const TrendingDefaults defaults = shownDefaults();
    TrendingQuery query = m_query;
    query.minTurnover = defaults.minTurnover;
    query.minTxns = defaults.minTxns;
    query.limit = defaults.limit;
    query.filters.clear();
    co_await applyQuery(std::move(query));
}

QCoro::Task<> TrendingNotifier::setWindow(int days)
{
    // Choosing the current window again sends no request, so this call cannot serve as a refresh.
    if (days == m_query.windowDays)
        co_return;
    TrendingQuery query = m_query;
    query.windowDays = days;
    co_await applyQuery(std::move(query));
}

void TrendingNotifier::setSort(TrendingSort sort)
{
    if (sort == m_sort)
        return;
    m_sort = sort;
    // Rows are rebuilt from the stored reply before listeners are told, so the sort label and the
    // list change together. The response serial stays as it is.
    showRows();
    notify();
}

namespace {
QMap<QString, double> filtersOf(const QVariantMap &map)
{
    QMap<QString, double> filters;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        bool ok = false;
        const double value = it.value().toDouble(&ok);
        // Entries that do not convert to a number, and null ones, are left out, which means no
        // bound for that key. A text such as "25" is accepted as 25, while "abc" is skipped.
        if (ok && !it.value().isNull())
            filters.insert(it.key(), value);
    }
    return filters;
}
} // namespace

// Missing keys keep the fallback's values, so QML may send only what changed: a map with just
// "limit" set to 50 keeps the window, gates and filters. A "filters" entry replaces the whole set,
// and an empty one clears it.
TrendingQuery TrendingNotifier::queryFromMap(const QVariantMap &map, const TrendingQuery &fallback)
{
    TrendingQuery query = fallback;
    query.windowDays = map.value(QStringLiteral("windowDays"), fallback.windowDays).toInt();
    query.minTurnover = map.value(QStringLiteral("minTurnover"), fallback.minTurnover).toDouble();
    query.minTxns = map.value(QStringLiteral("minTxns"), fallback.minTxns).toInt();
    query.limit = map.value(QStringLiteral("limit"), fallback.limit).toInt();
    if (map.contains(QStringLiteral("filters")))
        query.filters = filtersOf(map.value(QStringLiteral("filters")).toMap());
    return query;
}

// Uses the same keys as queryFromMap(), so a map read by QML can be edited and passed back; a key
// renamed here must be renamed there too.
QVariantMap TrendingNotifier::mapOfQuery(const TrendingQuery &query)
{
    QVariantMap filters;
    for (auto it = query.filters.cbegin(); it != query.filters.cend(); ++it)
        filters.insert(it.key(), it.value());
    return {{QStringLiteral("windowDays"), query.windowDays}, {QStringLiteral("minTurnover"), query.minTurnover},
        {QStringLiteral("minTxns"), query.minTxns}, {QStringLiteral("limit"), query.limit},
        {QStringLiteral("filters"), filters}};
}

QCoro::QmlTask TrendingNotifier::applyQueryMap(const QVariantMap &query)
{
    // The map is turned into a query value before applyQuery() begins, so the coroutine holds no
    // reference to QML's map across its wait.
    return applyQuery(queryFromMap(query, m_query));
}

QCoro::QmlTask TrendingNotifier::setFilterMap(const QVariantMap &filters)
{
    return setFilters(filtersOf(filters));
}

QCoro::QmlTask TrendingNotifier::resetAllFilters()
{
    return resetFilters();
}

QCoro::QmlTask TrendingNotifier::setWindowDays(int days)
{
    return setWindow(days);
}

void TrendingNotifier::setSortKey(const QString &key)
{
    // An unknown key is ignored and the current sort stays.
    if (const auto sort = trendingSortFromKey(key))
        setSort(*sort);
}

QVariantMap TrendingNotifier::stockMap(const QString &symbol) const
{
    if (!m_response)
        return {};
    // Searches the stored reply, not the sorted rows, so the chosen sort does not matter. A symbol
    // that a reload has dropped gives an empty map.
    for (const TrendingStock &stock : m_response->stocks) {
        if (stock.symbol == symbol)
            return stock.toVariantMap();
    }
    return {};
}

QVariantMap TrendingNotifier::queryMap() const
{
    return mapOfQuery(m_query);
}

QVariantMap TrendingNotifier::filtersMap() const
{
    return mapOfQuery(m_query).value(QStringLiteral("filters")).toMap();
}

QVariantMap TrendingNotifier::defaultsMap() const
{
    const TrendingDefaults defaults = shownDefaults();
    return {{QStringLiteral("windowDays"), defaults.windowDays}, {QStringLiteral("minTurnover"), defaults.minTurnover},
        {QStringLiteral("minTxns"), defaults.minTxns}, {QStringLiteral("limit"), defaults.limit}};
}

QStringList TrendingNotifier::filterKeys() const
{
    return m_discovery ? m_discovery->filterKeys : TrendingDiscovery::builtIn().filterKeys;
}

QString TrendingNotifier::presetKey() const
{
    const auto preset = TrendingPreset::matching(m_query.filters);
    return preset ? preset->key : QString();
}

QVariantMap TrendingNotifier::pulseMap() const
{
    // Computed afresh on each read, from the reply's own order, so changing the sort cannot change
    // which sector wins a tie. Without a reply, the empty list gives a total of 0.
    return TrendingPulse::of(m_response ? m_response->stocks : QList<TrendingStock> {}).toVariantMap();
}

} // namespace tessaron

#include "moc_trendingnotifier.cpp"
