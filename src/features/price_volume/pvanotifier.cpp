/*
 * Holds the tool's query, discovery and latest reply, and keeps the row list and the properties in
 * step with them. Loading fetches the discovery, derives a query from its defaults and scans. A
 * filter setter copies the query, changes it and hands it to changeQuery(), which stores it and
 * starts a scan. A reply is stored only if the query is still the one it was asked with; then
 * showRows() updates the list. In live mode the query's bucket has to equal m_activeBucket and in
 * settled mode it is unset, which inMode(), setLive() and setActiveBucket() keep so.
 */
#include "features/price_volume/pvanotifier.h"

#include "core/base/detached.h"
#include "core/state/gadgetlistmodel.h"

#include <QVariantMap>

namespace tessaron {

PvaNotifier::PvaNotifier(PvaRepository &repository, QObject *parent) : ScanNotifier(parent), m_repository(repository)
{
    setLoading(true);
    startSoon([this] { return loadAndScanTask(); });
}

PvaNotifier::~PvaNotifier() = default;

QVariantList PvaNotifier::sectors() const
{
    return m_discovery ? scanSectorList(m_discovery->sectors) : QVariantList();
}

QStringList PvaNotifier::offeredSortKeys() const
{
    const QStringList keys = sortKeys();
    return keys.isEmpty() ? QStringList {QStringLiteral("volumeRatio")} : keys;
}

QString PvaNotifier::shownSort() const
{
    return scanShownSort(m_query.sort, sortKeys());
}

QVariant PvaNotifier::sessionPace() const
{
    return m_response && m_response->sessionPace ? QVariant(*m_response->sessionPace) : QVariant();
}

bool PvaNotifier::projected() const
{
    // A live reply with a pace of 0.6 is projected, one with 1.0 is not, and neither is one that
    // gives no pace.
    return m_response && m_response->live && m_response->sessionPace && *m_response->sessionPace < 0.999;
}

QDateTime PvaNotifier::fetchedAt() const
{
    // An invalid QDateTime stands both for no reply and for a reply without the time.
    return m_response ? m_response->fetchedAt.value_or(QDateTime()) : QDateTime();
}

QDateTime PvaNotifier::asOfDate() const
{
    return m_response ? m_response->asOfDate.value_or(QDateTime()) : QDateTime();
}

QVariantMap PvaNotifier::counts() const
{
    QVariantMap counts;
    if (m_response) {
        for (auto it = m_response->counts.begin(); it != m_response->counts.end(); ++it)
            counts.insert(it.key(), int(it.value()));
    }
    return counts;
}

int PvaNotifier::countFor(const QString &bucket) const
{
    return m_response ? int(m_response->countFor(bucket)) : 0;
}

QCoro::QmlTask PvaNotifier::loadAndScan()
{
    return loadAndScanTask();
}

QCoro::QmlTask PvaNotifier::scan()
{
    return scanTask(false);
}

QCoro::QmlTask PvaNotifier::scanQuietly()
{
    return scanTask(true);
}

QCoro::Task<> PvaNotifier::load()
{
    if (m_discovery)
        co_await scanTask(false);
    else
        co_await loadAndScanTask();
}

PvaQuery PvaNotifier::inMode(PvaQuery query) const
{
    // Only the mode and bucket come from the present state. The sector and the other filters are
    // the argument's, so a query built from defaults clears them.
    query.isLive = m_query.isLive;
    query.bucket = query.isLive ? std::optional(m_activeBucket) : std::nullopt;
    return query;
}

QCoro::Task<> PvaNotifier::loadAndScanTask()
{
    auto result = co_await callDiscovery(m_repository.fetchDiscovery(), [this] { publishViews(); });
    if (!result)
        co_return; // a newer load runs, or the notifier is gone
    // The earlier discovery and query stay as they were, and no scan follows.
    if (!result->ok()) {
        m_flags.discoveryError = scanErrorText(result->failure());
        publishViews();
        co_return;
    }
    m_discovery = std::move(result->value());
    // Reads the discovery just stored, so it has to come after it. A reload therefore returns the
    // filters to the defaults.
    m_query = inMode(PvaQuery::fromDiscovery(*m_discovery));
    publishViews();
    co_await scanTask(false);
}

QCoro::Task<> PvaNotifier::scanTask(bool silent)
{
    if (silent) {
        co_await quietScanTask();
        co_return;
    }
    // A copy, because m_query can change while the reply is awaited.
    const PvaQuery asked = m_query;
    m_flags.isScanning = true;
    m_flags.scanError.reset();
    publishViews();
    auto result = co_await scanCall().run(this, m_repository.scan(asked));
    if (!result)
        co_return; // superseded by a newer scan (its reply is the one to show), or the notifier is gone
    // The query changed in the meantime, so neither the rows nor an error would answer the present
    // choice. The flag set above still has to be cleared.
    if (m_query != asked) {
        m_flags.isScanning = false;
        publishViews();
        co_return;
    }
    if (!result->ok()) {
        // With no reply held, showRows() below empties the list.
        m_response.reset();
        m_flags.scanError = scanErrorText(result->failure());
    } else {
        m_response = std::move(result->value());
        m_flags.scanError.reset();
    }
    m_flags.isScanning = false;
    showRows();
    publishViews();
}

QCoro::Task<> PvaNotifier::quietScanTask()
{
    const PvaQuery asked = m_query;
    // Passed as a function, so the request is made only if callQuietScan() calls it.
    auto answer = co_await callQuietScan([&] { return m_repository.scan(asked); });
    if (!answer || m_query != asked)
        co_return;
    m_response = std::move(*answer);
    showRows();
    publishViews();
}

void PvaNotifier::showRows()
{
    QList<PvaRow> rows = m_response ? m_response->listFor(m_activeBucket) : QList<PvaRow>();
    // Another bucket's or query's rows are a new list: a diff would keep a
    // view's survivors where they stood, below an emptied top. A live scan of
    // the same choice is diffed, so the view stays where it was.
    auto shownFor = std::make_pair(m_query, m_activeBucket);
    // m_rowsFor is empty before the first call, which compares unequal and so takes the reset.
    if (m_rowsFor == shownFor) {
        m_rows.setRows(std::move(rows));
    } else {
        m_rowsFor = std::move(shownFor);
        m_rows.resetRows(std::move(rows));
    }
}

void PvaNotifier::changeQuery(PvaQuery query)
{
    // Stored before the scan starts, because scanTask() copies m_query as the query it asks.
    m_query = std::move(query);
    notify();
    startDetached(scanTask(false));
}

void PvaNotifier::resetFilters()
{
    // Without a discovery, PvaQuery's built-in values serve as the defaults.
    changeQuery(inMode(m_discovery ? PvaQuery::fromDiscovery(*m_discovery) : PvaQuery()));
}

void PvaNotifier::setActiveBucket(const QString &bucket)
{
    if (bucket == m_activeBucket)
        return;
    m_activeBucket = bucket;
    // Shows what the held reply has for the new bucket at once. If a live reply carries no rows
    // for it, the list is empty until the scan below answers.
    showRows();
    if (!m_query.isLive) {
        notify(); // the settled reply holds every bucket
        return;
    }
    PvaQuery next = m_query;
    next.bucket = bucket;
    changeQuery(std::move(next));
}

void PvaNotifier::setLive(bool live)
{
    if (live == m_query.isLive)
        return;
    // The held reply stays on view until the new scan answers, so responseLive() can differ from
    // isLive() meanwhile.
    PvaQuery next = m_query;
    next.isLive = live;
    next.bucket = live ? std::optional(m_activeBucket) : std::nullopt;
    changeQuery(std::move(next));
}

void PvaNotifier::setSector(const QVariant &slug)
{
    PvaQuery next = m_query;
    next.sector = scanChoiceOf(slug);
    changeQuery(std::move(next));
}

void PvaNotifier::setSort(const QString &sort)
{
    // Unlike the bucket and the mode, an unchanged sort is not filtered out: setting it again
    // scans again.
    PvaQuery next = m_query;
    next.sort = sort;
    changeQuery(std::move(next));
}

void PvaNotifier::setDirection(const QString &direction)
{
    PvaQuery next = m_query;
    next.direction = direction;
    changeQuery(std::move(next));
}

void PvaNotifier::flipDirection()
{
    // Any direction other than "desc" flips to "desc".
    setDirection(m_query.direction == u"desc" ? QStringLiteral("asc") : QStringLiteral("desc"));
}

void PvaNotifier::setVolMultiplier(double multiplier)
{
    PvaQuery next = m_query;
    next.volMultiplier = multiplier;
    changeQuery(std::move(next));
}

} // namespace tessaron

#include "moc_pvanotifier.cpp"
