/*
 * Implements waiting on Qt timers: SystemClock hands out handles that each own a QTimer, and
 * sleep() suspends a coroutine until a single-shot timer of its clock resumes it. A QTimer fires
 * only while its thread runs an event loop.
 */
#include "core/base/clock.h"

#include <QTimer>

#include <coroutine>

namespace tessaron {

namespace {

class QtClockTimer final : public ClockTimer {
public:
    QtClockTimer(std::chrono::milliseconds delay, bool repeat, std::function<void()> callback) : m_timer(new QTimer)
    {
        m_timer->setSingleShot(!repeat);
        m_timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(m_timer, &QTimer::timeout, [cb = std::move(callback)] { cb(); });
        // A 30-day delay, 2,592,000,000 ms, is started as 2,147,483,647 ms, about 24.8 days.
        m_timer->start(Clock::schedulable(delay));
    }
    // The callback may destroy this handle from inside the timer's own signal.
    ~QtClockTimer() override
    {
        // stop() ends further timeouts at once; deleteLater() keeps the QTimer and the callback it
        // holds alive until control is back in the event loop.
        m_timer->stop();
        m_timer->deleteLater();
    }

private:
    QTimer *m_timer;
};

struct SleepAwaiter {
    Clock &clock;
    std::chrono::milliseconds delay;
    std::unique_ptr<ClockTimer> timer;

    bool await_ready() const noexcept { return delay.count() <= 0; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        // The timer is kept in the awaiter, inside the coroutine's frame, so destroying the
        // suspended coroutine cancels the timer before it can resume a dead frame.
        timer = clock.singleShot(delay, [handle] { handle.resume(); });
    }
    void await_resume() noexcept { }
};

} // namespace

QCoro::Task<> Clock::sleep(std::chrono::milliseconds delay)
{
    // A named awaiter: GCC 12 mishandles braced temporaries inside co_await.
    SleepAwaiter awaiter {*this, delay, nullptr};
    co_await std::move(awaiter);
}

std::shared_ptr<SystemClock> SystemClock::shared()
{
    static const auto clock = std::make_shared<SystemClock>();
    return clock;
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

std::unique_ptr<ClockTimer> SystemClock::singleShot(std::chrono::milliseconds delay, std::function<void()> callback)
{
    return std::make_unique<QtClockTimer>(delay, false, std::move(callback));
}

std::unique_ptr<ClockTimer> SystemClock::repeating(std::chrono::milliseconds interval, std::function<void()> callback)
{
    return std::make_unique<QtClockTimer>(interval, true, std::move(callback));
}

} // namespace tessaron
