/*
 * Runs a scan answered by the server and derives what QML shows from the two results it holds, the
 * discovery and the latest answer. Loading fetches the discovery, has the subclass turn its
 * defaults into the query, then scans; each later change of the query stores the value and scans
 * again. Switching the class on view only rebuilds the rows from the answer already held. Dates
 * leave as "yyyy-MM-dd" text or as an invalid variant, which QML sees as undefined.
 */
#include "features/scanner_kit/serverscannotifier.h"

#include "core/base/detached.h"
#include "core/state/gadgetlistmodel.h"
#include "core/time/markettime.h"

#include <QPointer>
#include <QTimeZone>
#include <QVariantMap>

namespace tessaron {

namespace {

// A JavaScript Date arrives as a QDateTime and must be moved to Nepal before its day is taken:
// 20:00 UTC on 7 March is 01:45 on 8 March there. Text is cut to ten characters, so
// "2025-03-08T20:00Z" reads as 8 March with no zone conversion. Null, empty and unreadable input
// all give nullopt, which is also how the query's date is cleared.
std::optional<QDate> serverScanDayOf(const QVariant &day)
{
    if (!day.isValid() || day.isNull())
        return std::nullopt;
    if (day.metaType() == QMetaType::fromType<QDateTime>()) {
        const QDateTime moment = day.toDateTime();
        return moment.isValid() ? std::optional(MarketTime::toNepal(moment).date()) : std::nullopt;
    }
    if (day.metaType() == QMetaType::fromType<QDate>())
        return day.toDate().isValid() ? std::optional(day.toDate()) : std::nullopt;
    const QString text = day.toString().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const QDate parsed = QDate::fromString(text.left(10), Qt::ISODate);
    return parsed.isValid() ? std::optional(parsed) : std::nullopt;
}

QVariant serverScanDayText(const std::optional<QDate> &day)
{
    return day ? QVariant(day->toString(QStringLiteral("yyyy-MM-dd"))) : QVariant();
}

} // namespace

ServerScanNotifier::ServerScanNotifier(QString firstSignal, QObject *parent)
    : ScanNotifier(parent), m_activeSignal(std::move(firstSignal))
{
    setLoading(true);
    // Deferred because the task calls fetchDiscovery(), which is pure virtual here and can be
    // answered only once the subclass's constructor has run.
    startSoon([this] { return loadAndScanTask(); });
}

ServerScanNotifier::~ServerScanNotifier() = default;

QVariantList ServerScanNotifier::sectors() const
{
    return m_discovery ? scanSectorList(m_discovery->sectors) : QVariantList();
}

QStringList ServerScanNotifier::sortKeys() const
{
    return m_discovery ? m_discovery->sortKeys() : QStringList();
}

QVariant ServerScanNotifier::sector() const
{
    const auto &slug = queryFilters().sector;
    return slug ? QVariant(*slug) : QVariant();
}

QVariant ServerScanNotifier::date() const
{
    return serverScanDayText(queryFilters().date);
}

QVariant ServerScanNotifier::responseDate() const
{
    return serverScanDayText(m_answer ? m_answer->date : std::nullopt);
}

QVariant ServerScanNotifier::requestedDate() const
{
    return serverScanDayText(m_answer ? m_answer->requestedDate : std::nullopt);
}

QVariant ServerScanNotifier::shownDate() const
{
    const QVariant answered = responseDate();
    return answered.isValid() ? answered : date();
}

QString ServerScanNotifier::fallBackNotice() const
{
    if (!didFallBack())
        return {};
    const auto label = [](const QDate &day) {
        return MarketTime::dayLabel(day.toString(QStringLiteral("yyyy-MM-dd"))).value_or(QString());
    };
    // Both dates are dereferenced unchecked, which relies on didFallBack() holding only for an
    // answer that carries the two.
    return QStringLiteral("No trading on ") + label(*m_answer->requestedDate) + QStringLiteral(" \u00b7 showing ")
        + label(*m_answer->date);
}

QDateTime ServerScanNotifier::asOf() const
{
    if (!m_answer)
        return {};
    const std::optional<QDate> day = m_answer->date ? m_answer->date : queryFilters().date;
    if (day)
        return QDateTime(*day, QTime(0, 0), QTimeZone(MarketTime::NepalOffsetSeconds));
    return m_answer->generatedAt.value_or(QDateTime());
}

int ServerScanNotifier::countFor(const QString &signal) const
{
    return m_answer ? int(m_answer->countFor(signal)) : 0;
}

QVariantMap ServerScanNotifier::counts() const
{
    QVariantMap counts;
    if (m_answer) {
        for (auto it = m_answer->counts.cbegin(); it != m_answer->counts.cend(); ++it)
            counts.insert(it.key(), int(it.value()));
    }
    return counts;
}

QString ServerScanNotifier::shownSort() const
{
    return scanShownSort(queryFilters().sort, sortKeys());
}

QCoro::QmlTask ServerScanNotifier::loadAndScan()
{
    return loadAndScanTask();
}

QCoro::QmlTask ServerScanNotifier::scan()
{
    return scanTask();
}

QCoro::Task<> ServerScanNotifier::load()
{
    // With a discovery at hand only the scan is repeated; going through loadAndScanTask() again
    // would replace the user's query with the defaults.
    if (m_discovery)
        co_await scanTask();
    else
        co_await loadAndScanTask();
}

QCoro::Task<> ServerScanNotifier::loadAndScanTask()
{
    auto result = co_await callDiscovery(fetchDiscovery(), [this] { publishViews(); });
    if (!result)
        co_return; // a newer load runs, or the notifier is gone
    if (!result->ok()) {
        m_flags.discoveryError = scanErrorText(result->failure());
        publishViews();
        co_return;
    }
    m_discovery = std::move(result->value());
    adoptDefaults(&*m_discovery);
    // Published before the scan is awaited, so the sectors and sort keys can be shown while the
    // first answer is still on its way.
    publishViews();
    co_await scanTask();
}

QCoro::Task<> ServerScanNotifier::scanTask()
{
    auto result = co_await callScan(fetchScan(), [this] { publishViews(); });
    if (!result)
        co_return; // superseded by a newer scan (its answer is the one to show), or the notifier is gone
    if (result->ok()) {
        m_answer = std::move(result->value());
    } else {
        m_answer.reset();
        m_flags.scanError = scanErrorText(result->failure());
    }
    // Runs after a failure too, since the answer was just dropped and its rows must go with it;
    // the rows change before the views are published.
    showRows();
    publishViews();
}

void ServerScanNotifier::rescan()
{
    // Publishes the stored query first, so bindings show the new filter without waiting for the
    // answer.
    notify();
    startDetached(scanTask());
}

void ServerScanNotifier::setActiveSignal(const QString &signal)
{
    if (signal == m_activeSignal)
        return;
    m_activeSignal = signal;
    showRows();
    notify();
}

void ServerScanNotifier::setSector(const QVariant &slug)
{
    refilter(filters().sector, scanChoiceOf(slug));
}

void ServerScanNotifier::setSort(const QString &sort)
{
    // Stored without a comparison, so choosing the sort already in force scans again.
    filters().sort = sort;
    rescan();
}

void ServerScanNotifier::setDirection(const QString &direction)
{
    filters().direction = direction;
    rescan();
}

void ServerScanNotifier::flipDirection()
{
    // Any direction other than "desc" turns into "desc".
    setDirection(direction() == u"desc" ? QStringLiteral("asc") : QStringLiteral("desc"));
}

void ServerScanNotifier::setDate(const QVariant &day)
{
    filters().date = serverScanDayOf(day);
    rescan();
}

void ServerScanNotifier::resetFilters()
{
    adoptDefaults(m_discovery ? &*m_discovery : nullptr);
    rescan();
}

} // namespace tessaron

#include "moc_serverscannotifier.cpp"
