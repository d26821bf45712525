#include "features/price_volume/pvanotifier.h"

#include "core/base/detached.h"
#include "core/state/gadgetlistmodel.h"

#include <QVariantMap>

namespace tessaron {

PvaNotifier::PvaNotifier(PvaRepository &repository, QObject *parent) : StateNotifier(parent), m_repository(repository)
{
    setLoading(true);
    // Not inside construction: the watch that made this notifier hears the first state.
    QMetaObject::invokeMethod(
        this, [this] { startDetached(loadAndScanTask()); }, Qt::QueuedConnection);
}

PvaNotifier::~PvaNotifier() = default;

QVariantList PvaNotifier::sectors() const
{
    QVariantList list;
    if (!m_discovery)
        return list;
    for (const PvaSector &sector : m_discovery->sectors)
        list.append(
            QVariantMap {{QStringLiteral("slug"), sector.slug}, {QStringLiteral("displayName"), sector.displayName}});
    return list;
}

QStringList PvaNotifier::offeredSortKeys() const
{
    const QStringList keys = sortKeys();
    return keys.isEmpty() ? QStringList {QStringLiteral("volumeRatio")} : keys;
}

QString PvaNotifier::shownSort() const
{
    const QStringList keys = sortKeys();
    if (!m_discovery || keys.isEmpty() || keys.contains(m_query.sort))
        return m_query.sort;
    return keys.first();
}

QVariant PvaNotifier::sessionPace() const
{
    return m_response && m_response->sessionPace ? QVariant(*m_response->sessionPace) : QVariant();
}

bool PvaNotifier::projected() const
{
    return m_response && m_response->live && m_response->sessionPace && *m_response->sessionPace < 0.999;
}

QDateTime PvaNotifier::fetchedAt() const
{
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
    query.isLive = m_query.isLive;
    query.bucket = query.isLive ? std::optional(m_activeBucket) : std::nullopt;
    return query;
}

QCoro::Task<> PvaNotifier::loadAndScanTask()
{
    m_isLoadingDiscovery = true;
    m_discoveryError.reset();
    publish();
    auto result = co_await m_discoveryCall.run(this, m_repository.fetchDiscovery());
    if (!result)
        co_return; // a newer load runs, or the notifier is gone
    m_isLoadingDiscovery = false;
    if (!result->ok()) {
        m_discoveryError = scanErrorText(result->failure());
        publish();
        co_return;
    }
    m_discovery = std::move(result->value());
    m_query = inMode(PvaQuery::fromDiscovery(*m_discovery));
    publish();
    co_await scanTask(false);
}

QCoro::Task<> PvaNotifier::scanTask(bool silent)
{
    if (silent && m_isScanning)
        co_return; // the visible scan asks for the same query
    const PvaQuery asked = m_query;
    if (!silent) {
        m_isScanning = true;
        m_scanError.reset();
        publish();
    }
    auto result = co_await m_scanCall.run(this, m_repository.scan(asked));
    if (!result)
        co_return; // superseded by a newer scan (its reply is the one to show), or the notifier is gone
    if (m_query != asked) {
        if (!silent) {
            m_isScanning = false;
            publish();
        }
        co_return;
    }
    if (!result->ok()) {
        if (silent)
            co_return; // the live refresh keeps what is shown
        m_response.reset();
        m_scanError = scanErrorText(result->failure());
    } else {
        m_response = std::move(result->value());
        m_scanError.reset();
    }
    m_isScanning = false;
    showRows();
    publish();
}

void PvaNotifier::showRows()
{
    m_rows.setRows(m_response ? m_response->listFor(m_activeBucket) : QList<PvaRow>());
}

void PvaNotifier::publish()
{
    if (m_isLoadingDiscovery || m_isScanning)
        setLoading(true);
    else
        finishWith(viewError());
    notify();
}

void PvaNotifier::changeQuery(PvaQuery query)
{
    m_query = std::move(query);
    notify();
    startDetached(scanTask(false));
}

void PvaNotifier::resetFilters()
{
    changeQuery(inMode(m_discovery ? PvaQuery::fromDiscovery(*m_discovery) : PvaQuery()));
}

void PvaNotifier::setActiveBucket(const QString &bucket)
{
    if (bucket == m_activeBucket)
        return;
    m_activeBucket = bucket;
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
    PvaQuery next = m_query;
    next.isLive = live;
    next.bucket = live ? std::optional(m_activeBucket) : std::nullopt;
    changeQuery(std::move(next));
}

void PvaNotifier::setSector(const QVariant &slug)
{
    const QString text = slug.isValid() && !slug.isNull() ? slug.toString().trimmed() : QString();
    PvaQuery next = m_query;
    next.sector = text.isEmpty() ? std::nullopt : std::optional(text);
    changeQuery(std::move(next));
}

void PvaNotifier::setSort(const QString &sort)
{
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
