/*
 * Measures how much the app is used: active days, sessions, foreground time and taps. Running
 * totals live in a storage box, while the current session's time, taps and foreground start live
 * in members. onAppStart() opens a session, onBackground() closes the running foreground interval,
 * and onForeground() either resumes the session or starts a new one after a long enough break.
 * snapshot() joins both sources into one reading. While the box is not open, events are dropped
 * and the snapshot is a default one.
 */
#include "features/feedback/engagementtracker.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/storage/boxstore.h"

#include <QDate>

namespace tessaron {

namespace {

QString trackerBox()
{
    return QString::fromLatin1(FeedbackEngagementTracker::Box);
}

// Days are cut at midnight UTC, not at local midnight.
QString dayText(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).date().toString(QStringLiteral("yyyy-MM-dd"));
}

// The parameters are taken by value because the coroutine can outlive its caller; its own
// shared_ptr keeps the store alive until the put ends.
QCoro::Task<> putValue(std::shared_ptr<BoxStore> store, QString box, QString key, QJsonValue value)
{
    co_await store->put(box, key, value);
}

} // namespace

FeedbackEngagementTracker::FeedbackEngagementTracker(std::shared_ptr<BoxStore> store, Clock &clock)
    : m_store(std::move(store)), m_clock(clock)
{
}

bool FeedbackEngagementTracker::boxReady() const
{
    if (m_store && m_store->isBoxOpen(trackerBox()))
        return true;
    AppLogger::w(QStringLiteral("FeedbackEngagementTracker: cache_metadata unavailable"));
    return false;
}

// Callers check first that the store exists and its box is open. A missing or non-numeric entry
// reads as 0, so counters need no set-up before their first increment.
qint64 FeedbackEngagementTracker::stored(const char *key) const
{
    const std::optional<QJsonValue> value = m_store->get(trackerBox(), QString::fromLatin1(key));
    return value && value->isDouble() ? qint64(value->toDouble()) : 0;
}

void FeedbackEngagementTracker::write(const char *key, const QJsonValue &value)
{
    startDetached(putValue(m_store, trackerBox(), QString::fromLatin1(key), value));
}

qint64 FeedbackEngagementTracker::nowMs() const
{
    return m_clock.now().toMSecsSinceEpoch();
}

// Closes the running interval and adds it to the session and the stored total: a start at 1,000
// and t at 4,000 add 3,000 ms to both. The start is then cleared, so a second call adds nothing.
void FeedbackEngagementTracker::flush(qint64 t)
{
    if (!m_foregroundStartMs)
        return;
    const qint64 d = t - *m_foregroundStartMs;
    // If the clock was set back, the interval is dropped rather than subtracted.
    if (d > 0) {
        m_sessionForegroundMs += d;
        write("feedback_engagement_total_fg_ms", stored("feedback_engagement_total_fg_ms") + d);
    }
    m_foregroundStartMs.reset();
}

void FeedbackEngagementTracker::startSession(qint64 t)
{
    // Flushing comes first so that time still running is credited to the session that is ending,
    // before its length is saved and the counters are cleared.
    flush(t);
    if (m_sessionForegroundMs > 0)
        write("feedback_engagement_last_session_fg_ms", m_sessionForegroundMs);
    m_sessionForegroundMs = 0;
    m_sessionTaps = 0;
    m_foregroundStartMs = t;
    write("feedback_engagement_total_sessions", stored("feedback_engagement_total_sessions") + 1);
}

void FeedbackEngagementTracker::onAppStart()
{
    if (!boxReady())
        return;
    const qint64 t = nowMs();
    // Written only while absent, so later starts keep the first time.
    if (!m_store->get(trackerBox(), QStringLiteral("feedback_engagement_installed_at_ms")))
        write("feedback_engagement_installed_at_ms", t);
    const QString today = dayText(t);
    const std::optional<QJsonValue> lastDay
        = m_store->get(trackerBox(), QStringLiteral("feedback_engagement_last_active_day"));
    // Several starts on the same day add a single active day.
    if (!lastDay || lastDay->toString() != today) {
        write("feedback_engagement_last_active_day", today);
        write("feedback_engagement_active_days", stored("feedback_engagement_active_days") + 1);
    }
    startSession(t);
}

void FeedbackEngagementTracker::onForeground()
{
    if (!boxReady())
        return;
    const qint64 t = nowMs();
    // A value of 0 means the app has not been in the background yet. After a shorter break the
    // session keeps its taps and time, and counting restarts at t, which leaves the break out.
    if (m_lastBackgroundMs != 0 && t - m_lastBackgroundMs >= NewSessionAfterMs)
        startSession(t);
    else
        m_foregroundStartMs = t;
}

void FeedbackEngagementTracker::onBackground()
{
    if (!boxReady())
        return;
    const qint64 t = nowMs();
    flush(t);
    m_lastBackgroundMs = t;
}

void FeedbackEngagementTracker::onMeaningfulTap()
{
    if (!boxReady())
        return;
    m_sessionTaps += 1;
    write("feedback_engagement_total_taps", stored("feedback_engagement_total_taps") + 1);
}

// Raises the session's count alone; onMeaningfulTap() raises the stored total as well.
void FeedbackEngagementTracker::countSessionTap()
{
    if (!boxReady())
        return;
    m_sessionTaps += 1;
}

FeedbackEngagement FeedbackEngagementTracker::snapshot(std::optional<QDateTime> now) const
{
    if (!m_store || !m_store->isBoxOpen(trackerBox()))
        return {};
    const qint64 t = (now ? *now : m_clock.now()).toMSecsSinceEpoch();
    // The open interval is added to the result without being stored, so repeated snapshots do not
    // count it twice: 60,000 ms stored and 5,000 running give 65,000. The lower bound covers a
    // given time before the start.
    const qint64 running = m_foregroundStartMs ? std::max<qint64>(0, t - *m_foregroundStartMs) : 0;
    FeedbackEngagement engagement;
    // Checked separately because stored() returns 0 for a missing entry, which would read as a
    // date in 1970.
    if (m_store->get(trackerBox(), QStringLiteral("feedback_engagement_installed_at_ms")))
        engagement.installedAt = QDateTime::fromMSecsSinceEpoch(stored("feedback_engagement_installed_at_ms"), Qt::UTC);
    engagement.distinctActiveDays = stored("feedback_engagement_active_days");
    engagement.totalSessions = stored("feedback_engagement_total_sessions");
    engagement.totalForegroundMs = stored("feedback_engagement_total_fg_ms") + running;
    engagement.totalTaps = stored("feedback_engagement_total_taps");
    engagement.sessionTaps = m_sessionTaps;
    return engagement;
}

} // namespace tessaron
