/*
 * Puts time limits on a network reply with a single re-armed timer. The factories choose the first
 * phase; the reply's signals and noteRead feed onActivity, and onTimer decides whether the limit
 * has really passed. The expired phase is recorded before the abort, so code that runs inside the
 * abort can already read it. Callbacks hold the shared state weakly, so a late timer or signal
 * does nothing once the watchdog is gone.
 */
#include "core/network/replywatchdog.h"

#include <QDateTime>
#include <QNetworkReply>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace tessaron {

using std::chrono::milliseconds;

struct ReplyWatchdog::State : std::enable_shared_from_this<State> {
    State(QNetworkReply *r, Clock &c, Timeout first, milliseconds idle)
        : reply(r), clock(c), phase(first), idleTimeout(idle)
    {
    }

    QPointer<QNetworkReply> reply;
    Clock &clock;
    // The time-out the pending timer stands for.
    Timeout phase;
    milliseconds idleTimeout;
    QDateTime lastActivity;
    std::unique_ptr<ClockTimer> timer;
    std::optional<Timeout> expired;

    void arm(milliseconds delay)
    {
        // Dropping the old timer first means at most one is held, and a zero delay leaves none,
        // which is how "no limit" works.
        timer.reset();
        if (delay.count() <= 0)
            return;
        timer = clock.singleShot(delay, [weak = weak_from_this()] {
            if (auto self = weak.lock())
                self->onTimer();
        });
    }

    void onActivity()
    {
        // In the idle phase only the time stamp moves; the timer keeps running and onTimer makes
        // up the difference.
        lastActivity = clock.now();
        if (phase == Timeout::connect) {
            phase = Timeout::idle;
            arm(idleTimeout);
        }
    }

    void onTimer()
    {
        // Nothing to abort: the reply is gone or has its outcome already.
        if (!reply || reply->isFinished())
            return;
        if (phase == Timeout::idle) {
            // Data came meanwhile: wait out the rest of the quiet period.
            const milliseconds quiet(std::max<qint64>(0, lastActivity.msecsTo(clock.now())));
            // With a limit of 30000 ms and activity 10000 ms ago, the timer is armed for 20000 ms
            // more. The clamp to 0 keeps that wait within one idle time-out if the clock was set
            // back.
            if (quiet < idleTimeout) {
                arm(idleTimeout - quiet);
                return;
            }
        }
        expired = phase;
        // Last statement: aborting finishes the reply, which may end the
        // coroutine that owns this watchdog.
        reply->abort();
    }
};

ReplyWatchdog ReplyWatchdog::overall(QNetworkReply *reply, Clock &clock, milliseconds timeout)
{
    return ReplyWatchdog(reply, clock, Timeout::overall, timeout, milliseconds(0));
}

ReplyWatchdog ReplyWatchdog::idle(QNetworkReply *reply, Clock &clock, milliseconds timeout)
{
    return ReplyWatchdog(reply, clock, Timeout::idle, timeout, timeout);
}

ReplyWatchdog ReplyWatchdog::connectThenIdle(
    QNetworkReply *reply, Clock &clock, milliseconds connectTimeout, milliseconds receiveTimeout)
{
    return ReplyWatchdog(reply, clock, Timeout::connect, connectTimeout, receiveTimeout);
}

ReplyWatchdog::ReplyWatchdog(
    QNetworkReply *reply, Clock &clock, Timeout first, milliseconds firstTimeout, milliseconds idleTimeout)
    : m_state(std::make_shared<State>(reply, clock, first, idleTimeout))
{
    // A null or finished reply gets no timer and no connections, so expired() stays empty.
    if (!reply || reply->isFinished())
        return;
    // Needed for a reply that never shows activity: msecsTo on an invalid QDateTime is 0, so
    // onTimer would re-arm forever.
    m_state->lastActivity = clock.now();
    m_state->arm(firstTimeout);

    const std::weak_ptr<State> weak = m_state;
    m_connections << QObject::connect(reply, &QNetworkReply::finished, reply, [weak] {
        if (auto state = weak.lock())
            state->timer.reset();
    });
    if (first == Timeout::overall)
        return;
    const auto activity = [weak] {
        if (auto state = weak.lock())
            state->onActivity();
    };
    m_connections << QObject::connect(reply, &QNetworkReply::requestSent, reply, activity)
                  << QObject::connect(reply, &QNetworkReply::uploadProgress, reply, activity)
                  << QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, activity);
}

ReplyWatchdog::~ReplyWatchdog()
{
    for (const auto &connection : std::as_const(m_connections))
        QObject::disconnect(connection);
}

void ReplyWatchdog::noteRead()
{
    // Reading what is left after the reply has finished must not arm a timer again.
    const QNetworkReply *reply = m_state->reply;
    if (m_state->phase != Timeout::overall && reply && !reply->isFinished())
        m_state->onActivity();
}

std::optional<ReplyWatchdog::Timeout> ReplyWatchdog::expired() const
{
    return m_state->expired;
}

} // namespace tessaron
