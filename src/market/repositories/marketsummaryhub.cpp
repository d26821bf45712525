/*
 * Runs the market summary engine: cache, REST snapshot and live events all end in emitSummary(),
 * which stores the newest summary, signals it and, except for a cached one, writes it back.
 * listen() starts the sources once, and a watchdog asks for snapshots while the live events are
 * quiet. The detached coroutines can outlast the hub, so they keep copies of the shared pointers,
 * and those that use members after a wait test m_alive first. Disposal is final: a disposed hub
 * cannot be started again.
 */
#include "market/repositories/marketsummaryhub.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/base/errortext.h"
#include "core/network/rest/restclient.h"
#include "core/network/sse/marketssehub.h"
#include "core/storage/boxstore.h"
#include "market/repositories/marketsummaryparsing.h"
#include "market/utils/jsonreaders.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <stdexcept>

namespace tessaron {

namespace {

const QString LogPrefix = QStringLiteral("MarketRepositoryV2: ");

// An event's data as a JSON object; nothing for JSON of another kind; throws
// for text that is not JSON.
std::optional<QJsonObject> eventObject(const QString &data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error(("event data is not JSON: " + error.errorString()).toStdString());
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

} // namespace

MarketSummaryHub::MarketSummaryHub(std::shared_ptr<RestClient> rest, std::shared_ptr<MarketSseHub> live,
    std::shared_ptr<BoxStore> boxes, Clock &clock, QObject *parent)
    : QObject(parent), m_rest(std::move(rest)), m_live(std::move(live)), m_boxes(std::move(boxes)), m_clock(clock)
{
}

// Suspended coroutines hold their own copy of the m_alive pointer, so the flag stays readable
// after the hub is gone and tells them to leave its members alone.
MarketSummaryHub::~MarketSummaryHub()
{
    *m_alive = false;
    disposeNow();
}

void MarketSummaryHub::listen()
{
    if (m_started || m_disposed)
        return;
    m_started = true;
    // A QCoro task runs at once up to its first suspension, so with the box already open the
    // cached summary can go out before the snapshot is requested.
    startDetached(emitFromCache());
    startDetached(fetchSnapshot());
    openLive();
    startWatchdog();
}

void MarketSummaryHub::emitSummary(MarketSummary summary, bool persistIt)
{
    if (m_disposed)
        return;
    ++m_emitted;
    m_last = summary;
    Q_EMIT summaryEmitted(*m_last);
    if (persistIt)
        startDetached(persist(std::move(summary)));
}

QCoro::Task<> MarketSummaryHub::emitFromCache()
{
    const std::shared_ptr<bool> alive = m_alive;
    const std::shared_ptr<BoxStore> boxes = m_boxes;
    const QString box = QString::fromLatin1(CacheBox);
    try {
        // If the snapshot is emitted while the box is still opening, the count moves from 0 to 1
        // and the cached summary is dropped below.
        const quint64 emittedBefore = m_emitted;
        if (!boxes->isBoxOpen(box)) {
            const QStringList names {box};
            QCoro::Task<bool> opening = boxes->open(names);
            co_await std::move(opening);
            // The order matters: when *alive is false the hub is destroyed and m_disposed must not
            // be read.
            if (!*alive || m_disposed)
                co_return;
        }
        const std::optional<QJsonValue> entry = boxes->get(box, QString::fromLatin1(CacheKey));
        if (!entry || !entry->isObject())
            co_return;
        QJsonObject record = entry->toObject();
        // take() also removes the stamp that persist() added, so fromJson() gets just the
        // summary's own fields; a record without an integer stamp has no known age and is not
        // used.
        const QJsonValue cachedAt = record.take(QLatin1StringView("_cachedAt"));
        if (!holdsInteger(cachedAt))
            co_return;
        const qint64 age = m_clock.now().toMSecsSinceEpoch() - cachedAt.toInteger();
        // An age of exactly 86,400,000 ms still passes; one more is too old.
        if (age > MaxCacheAgeMs) {
            AppLogger::i(LogPrefix + QStringLiteral("cache too old (%1ms), skipping").arg(age));
            co_return;
        }
        MarketSummary cached = MarketSummary::fromJson(record);
        // A summary from REST or the stream is newer than any cached one.
        if (m_emitted != emittedBefore)
            co_return;
        AppLogger::i(LogPrefix + QStringLiteral("emit from cache (age=%1ms)").arg(age));
        // Not written back: persisting it would stamp old data with the present time and let it
        // outlive the age limit, restart after restart.
        emitSummary(std::move(cached), false);
    } catch (...) {
        AppLogger::e(LogPrefix + QStringLiteral("cache read failed"), errorText(std::current_exception()));
    }
}

// A failure is logged and goes no further, so awaiting callers get no exception and the last
// summary stays in place.
QCoro::Task<> MarketSummaryHub::fetchSnapshot()
{
    const std::shared_ptr<bool> alive = m_alive;
    const std::shared_ptr<RestClient> rest = m_rest;
    std::exception_ptr failure;
    try {
        QCoro::Task<RestResponse> request = rest->get(QStringLiteral("/api/market/snapshot"));
        const RestResponse response = co_await std::move(request);
        if (!*alive || m_disposed)
            co_return;
        if (response.statusCode == 200 && response.data.isObject()) {
            MarketSummary summary = parseSnapshot(response.data.toObject());
            AppLogger::i(LogPrefix
                + QStringLiteral("snapshot REST → %1, asOf=%2")
                      .arg(summary.marketStatus, summary.asOf.value_or(QStringLiteral("null"))));
            emitSummary(std::move(summary));
        } else {
            AppLogger::w(LogPrefix + QStringLiteral("snapshot non-200 (%1)").arg(response.statusCode));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        AppLogger::e(LogPrefix + QStringLiteral("snapshot REST failed"), errorText(failure));
}

void MarketSummaryHub::openLive()
{
    if (m_summaryEvents || m_statusEvents || m_disposed)
        return;
    m_live->ensureStarted();
    m_summaryEvents = m_live->eventsOf(QStringLiteral("market-summary"));
    m_statusEvents = m_live->eventsOf(QStringLiteral("market-status"));
    connect(m_summaryEvents.get(), &SseEventStream::eventReceived, this,
        [this](const SseEvent &event) { onSummaryEvent(event.data); });
    connect(m_statusEvents.get(), &SseEventStream::eventReceived, this,
        [this](const SseEvent &event) { onStatusEvent(event.data); });
}

void MarketSummaryHub::onSummaryEvent(const QString &data)
{
    // Stamped before parsing: an event with unusable data still shows that the stream is alive and
    // keeps the watchdog quiet.
    m_lastLiveEventAt = m_clock.now();
    try {
        const std::optional<QJsonObject> payload = eventObject(data);
        if (!payload) {
            logOddShape(QStringLiteral("summary"));
            return;
        }
        MarketSummary summary = parseLiveSummary(*payload);
        AppLogger::i(LogPrefix
            + QStringLiteral("SSE summary → %1, asOf=%2")
                  .arg(summary.marketStatus, summary.asOf.value_or(QStringLiteral("null"))));
        emitSummary(std::move(summary));
    } catch (...) {
        AppLogger::e(LogPrefix + QStringLiteral("SSE summary parse failed"), errorText(std::current_exception()));
    }
}

void MarketSummaryHub::onStatusEvent(const QString &data)
{
    m_lastLiveEventAt = m_clock.now();
    try {
        const std::optional<QJsonObject> payload = eventObject(data);
        if (!payload) {
            logOddShape(QStringLiteral("status"));
            return;
        }
        // Only the state and the day come from the event; the totals are those of m_last, or of an
        // empty summary when none has been emitted yet. The result is emitted and cached like a
        // full one.
        MarketSummary summary = applyStatusToSummary(m_last, *payload);
        AppLogger::i(LogPrefix + QStringLiteral("SSE status → %1").arg(summary.marketStatus));
        emitSummary(std::move(summary));
    } catch (...) {
        AppLogger::e(LogPrefix + QStringLiteral("SSE status parse failed"), errorText(std::current_exception()));
    }
}

void MarketSummaryHub::logOddShape(const QString &kind)
{
    // A backend that changed its payload sends every event so: one line.
    if (m_oddShapesLogged.contains(kind))
        return;
    m_oddShapesLogged.insert(kind);
    AppLogger::w(LogPrefix + QStringLiteral("SSE ") + kind
        + QStringLiteral(" payload of an unexpected shape ignored: not a JSON object (logged once)"));
}

QCoro::Task<> MarketSummaryHub::persist(MarketSummary summary)
{
    // The hub may be gone after the first wait, so what is needed from it is taken here; the
    // summary is a by-value parameter and lives in the coroutine frame.
    const std::shared_ptr<BoxStore> boxes = m_boxes;
    // The application's clock outlives any hub, so a write after the hub has gone may read it.
    Clock &clock = m_clock;
    const QString box = QString::fromLatin1(CacheBox);
    try {
        if (!boxes->isBoxOpen(box)) {
            const QStringList names {box};
            QCoro::Task<bool> opening = boxes->open(names);
            co_await std::move(opening);
        }
        if (!boxes->isAvailable())
            co_return;
        QJsonObject record = summary.toJson();
        record.insert(QStringLiteral("_cachedAt"), clock.now().toMSecsSinceEpoch());
        const bool kept = co_await boxes->put(box, QString::fromLatin1(CacheKey), record);
        if (!kept)
            throw std::runtime_error("the box store did not keep the write");
    } catch (...) {
        AppLogger::e(LogPrefix + QStringLiteral("cache write failed"), errorText(std::current_exception()));
    }
}

void MarketSummaryHub::startWatchdog()
{
    m_watchdog.reset();
    m_watchdog = m_clock.repeating(WatchdogInterval, [this] { onWatchdogTick(); });
    m_watchdogStartedAt = m_clock.now();
}

void MarketSummaryHub::onWatchdogTick()
{
    const QDateTime now = m_clock.now();
    // Silence is counted from the last live event, or from the start of the watchdog if none came.
    // With an event at 10 s, the ticks at 30 s and 60 s see 20 s and 50 s and return; the one at
    // 90 s sees 80 s and reconciles. A snapshot does not reset this, so later ticks ask again
    // until an event arrives.
    const QDateTime since = m_lastLiveEventAt.value_or(m_watchdogStartedAt.value_or(now));
    if (since.msecsTo(now) < std::chrono::milliseconds(QuietLimit).count())
        return;
    AppLogger::i(LogPrefix
        + QStringLiteral("SSE quiet since %1 — reconciling status")
              .arg(since.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))));
    startDetached(reconcileStatusFromSnapshot());
}

QCoro::Task<> MarketSummaryHub::reconcileStatusFromSnapshot()
{
    if (!m_started || m_disposed || m_reconcileInFlight)
        co_return;
    const QDateTime now = m_clock.now();
    if (m_lastSnapshotRequestAt
        && m_lastSnapshotRequestAt->msecsTo(now) < std::chrono::milliseconds(MinSnapshotSpacing).count())
        co_return;
    const std::shared_ptr<bool> alive = m_alive;
    // The time is noted when the request starts, so a failed one also holds off the next reconcile
    // for 10 seconds; the flag covers requests that take longer than that.
    m_lastSnapshotRequestAt = now;
    m_reconcileInFlight = true;
    QCoro::Task<> fetching = fetchSnapshot();
    co_await std::move(fetching);
    if (*alive)
        m_reconcileInFlight = false;
}

QCoro::Task<> MarketSummaryHub::refreshNow()
{
    if (!m_started || m_disposed)
        co_return;
    m_live->ensureStarted();
    // Neither the spacing nor the in-flight flag holds a refresh back, but its time is recorded,
    // so a reconcile within the next 10 seconds is skipped.
    m_lastSnapshotRequestAt = m_clock.now();
    QCoro::Task<> fetching = fetchSnapshot();
    co_await std::move(fetching);
}

void MarketSummaryHub::disposeNow()
{
    if (m_disposed)
        return;
    // Set before the signal, so a slot of ended() that disposes again returns early and ended()
    // goes out once; a fetch or cache read that resumes later sees the flag and stops.
    m_disposed = true;
    m_watchdog.reset();
    m_summaryEvents.reset();
    m_statusEvents.reset();
    Q_EMIT ended();
}

QCoro::Task<> MarketSummaryHub::dispose()
{
    disposeNow();
    co_return;
}

} // namespace tessaron

#include "moc_marketsummaryhub.cpp"
