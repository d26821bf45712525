/*
 * Runs one concept's discovery and scan requests and keeps the filters, the answers and the errors
 * in m_state, with the rows also in m_rows for the views. Construction starts the discovery load;
 * its answer sets the query and can lead straight into a scan. The filter setters change a copy of
 * the query and hand it to setQuery, which stores it, notifies and asks for a delayed scan.
 * SmcWatch and SmcOpenedConcepts reach the notifiers through smcProvider by concept name.
 */
#include "features/smc/smcnotifier.h"

#include "core/base/clock.h"
#include "core/base/detached.h"
#include "features/smc/smckit.h"

#include <QQmlEngine>

namespace tessaron {

SmcNotifier::SmcNotifier(SmcConcept kind, SmcRepository &repository, Clock &clock, QObject *parent)
    : ScanNotifier(parent), m_repository(repository), m_clock(clock)
{
    // The discovery task reads the kind from m_state, so it is set before the task is handed over.
    m_state.kind = kind;
    setLoading(true);
    startSoon([this] { return loadDiscoveryTask(); });
}

SmcNotifier::~SmcNotifier() = default;

QCoro::QmlTask SmcNotifier::loadDiscovery()
{
    return loadDiscoveryTask();
}

QCoro::QmlTask SmcNotifier::scan()
{
    return scanTask();
}

QCoro::QmlTask SmcNotifier::refreshScan()
{
    return scanTask();
}

QCoro::Task<> SmcNotifier::load()
{
    return reloadAndRescan([this] { return loadDiscoveryTask(); }, [this] { return scanTask(); });
}

QCoro::Task<> SmcNotifier::loadDiscoveryTask()
{
    auto result = co_await callDiscovery(m_repository.fetchDiscovery(m_state.kind), [this] { setLoading(true); });
    // No member may be touched on this path, since m_state could already be destroyed.
    if (!result)
        co_return; // a newer load runs, or the notifier is gone
    if (!result->ok()) {
        // The query and any earlier result stay.
        m_state.discoveryError = result->error();
        finishWith(*m_state.discoveryError);
        co_return;
    }
    // Stored first, because the query is then built from the stored document.
    m_state.discovery = std::move(result->value());
    // Filters set before go: the query starts again from the document.
    m_state.query = SmcQuery::fromDiscovery(m_state.kind, *m_state.discovery);
    finishWith({});
    // Once hasApplied is set, this task leaves scanning to others; load() gives reloadAndRescan
    // its scan separately.
    if (!m_state.hasApplied)
        co_await scanTask();
}

QCoro::Task<> SmcNotifier::scanTask()
{
    // The old result stays on screen while the new one loads.
    auto result = co_await callScan(m_repository.scan(m_state.kind, m_state.query), [this] { notify(); });
    if (!result)
        co_return; // a newer scan's answer decides, or the notifier is gone
    if (result->ok()) {
        setResponse(std::move(result->value()));
    } else {
        // Stale rows would read as the answer to the new filters.
        setResponse(std::nullopt);
        m_state.scanError = result->error();
    }
    // Comes last, so listeners that read counts() or total() find the response and the rows
    // already replaced.
    notify();
}

void SmcNotifier::setQuery(SmcQuery query)
{
    // The query is stored and announced before the scan is asked for, so the controls show the new
    // choice without waiting for an answer.
    m_state.query = std::move(query);
    notify();
    liveScan();
}

void SmcNotifier::liveScan()
{
    // scanTask reads m_state.query when it starts, so a scan run after the pause carries the
    // filter changes made in the meantime.
    scanAfterPauseIfApplied(m_clock, scanPause, [this] { return scanTask(); });
}

void SmcNotifier::setResponse(std::optional<SmcResponse> response)
{
    m_state.response = std::move(response);
    // Another query's answer is a new list: a diff would keep a view's
    // survivors where they stood, below an emptied top. A new answer to the
    // same query is diffed, so the view stays where it was.
    QList<SmcRow> rows = m_state.response ? m_state.response->rows : QList<SmcRow>();
    if (m_rowsFor == m_state.query) {
        m_rows.setRows(std::move(rows));
    } else {
        // Moves on together with the rows; if it stayed behind, the next answer to this same query
        // would be reset too and the view would lose its place.
        m_rowsFor = m_state.query;
        m_rows.resetRows(std::move(rows));
    }
}

void SmcNotifier::setSector(const QVariant &sector)
{
    // Like the setters below, this works on a copy, so the change reaches m_state only through
    // setQuery, together with its notice and scan.
    SmcQuery query = m_state.query;
    query.sector = scanChoiceOf(sector);
    setQuery(std::move(query));
}

void SmcNotifier::setBucket(const QVariant &bucket)
{
    SmcQuery query = m_state.query;
    query.bucket = scanChoiceOf(bucket);
    setQuery(std::move(query));
}

void SmcNotifier::setBias(const QVariant &bias)
{
    SmcQuery query = m_state.query;
    query.bias = scanChoiceOf(bias);
    setQuery(std::move(query));
}

void SmcNotifier::setSort(const QString &sort)
{
    SmcQuery query = m_state.query;
    query.sort = sort;
    setQuery(std::move(query));
}

void SmcNotifier::setDirection(const QString &direction)
{
    SmcQuery query = m_state.query;
    query.direction = direction;
    setQuery(std::move(query));
}

void SmcNotifier::setFreshOnly(bool freshOnly)
{
    SmcQuery query = m_state.query;
    query.freshOnly = freshOnly;
    setQuery(std::move(query));
}

void SmcNotifier::resetExtras()
{
    // Before discovery has loaded, SmcQuery's own defaults serve. Sector, bucket and bias are
    // kept, and the three changes go out as one setQuery, so there is one notice and not three.
    const SmcQuery defaults
        = m_state.discovery ? SmcQuery::fromDiscovery(m_state.kind, *m_state.discovery) : SmcQuery();
    SmcQuery query = m_state.query;
    query.sort = defaults.sort;
    query.direction = defaults.direction;
    query.freshOnly = false;
    setQuery(std::move(query));
}

QVariantMap SmcNotifier::counts() const
{
    // A QVariantMap sorts by key, so the reply's order is lost here; SmcKit::buckets gives the
    // display order.
    QVariantMap counts;
    if (m_state.response) {
        for (const auto &[key, count] : m_state.response->counts)
            counts.insert(key, count);
    }
    return counts;
}

QVariant SmcNotifier::total() const
{
    if (!m_state.response)
        return QVariant::fromValue(nullptr);
    // Without counts the rows themselves are counted. Otherwise the counts decide, whatever number
    // of rows came: buy 4 and sell 6 give 10 for a concept with those two buckets.
    if (m_state.response->counts.isEmpty())
        return qint64(m_state.response->rows.size());
    qint64 total = 0;
    for (const SmcBucket &bucket : smcBuckets(m_state.kind))
        total += m_state.response->count(bucket.key).value_or(0);
    return total;
}

QVariant SmcNotifier::sector() const
{
    return scanChoiceValue(m_state.query.sector);
}

QVariant SmcNotifier::bucket() const
{
    return scanChoiceValue(m_state.query.bucket);
}

QVariant SmcNotifier::bias() const
{
    return scanChoiceValue(m_state.query.bias);
}

QVariantList SmcNotifier::sectors() const
{
    return m_state.discovery ? scanSectorList(m_state.discovery->sectors) : QVariantList();
}

QStringList SmcNotifier::biases() const
{
    return m_state.discovery ? m_state.discovery->biases() : QStringList();
}

// An unknown name is kept as the concept and still signalled, but the watch is dropped with a
// message. The signal comes after the switch, so handlers already meet the new watch.
void SmcWatch::setConceptName(const QString &name)
{
    if (m_concept == name)
        return;
    m_concept = name;
    if (const auto kind = smcConceptFromName(name))
        watch(smcProvider, *kind);
    else
        unwatch(QStringLiteral("smcProvider: no concept \"%1\"").arg(name));
    Q_EMIT conceptChanged();
}

// The container is looked up only for a known concept, so the kind is read only when it is set. An
// unknown name, or no container for this object's engine, gives false.
bool SmcOpenedConcepts::exists(const QString &name) const
{
    const auto kind = smcConceptFromName(name);
    ProviderContainer *container = kind ? ProviderWatchBase::container(qmlEngine(this)) : nullptr;
    return container && container->exists(smcProvider, *kind);
}

} // namespace tessaron

#include "moc_smcnotifier.cpp"
