#pragma once

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <memory>

#include <qcorotask.h>

namespace tessaron {

// A pending timer of a Clock; destroying it cancels the timer.
class ClockTimer {
public:
    virtual ~ClockTimer() = default;
};

// Every piece of code that reads the time or waits goes through a Clock, so
// tests can drive time with a fake one.
class Clock {
public:
    virtual ~Clock() = default;

    // The current instant, in UTC.
    virtual QDateTime now() const = 0;

    [[nodiscard]] virtual std::unique_ptr<ClockTimer> singleShot(
        std::chrono::milliseconds delay, std::function<void()> callback)
        = 0;
    [[nodiscard]] virtual std::unique_ptr<ClockTimer> repeating(
        std::chrono::milliseconds interval, std::function<void()> callback)
        = 0;

    // Completes after the delay; destroying the awaiting coroutine cancels the wait.
    QCoro::Task<> sleep(std::chrono::milliseconds delay);

    // The current local time of the device (log time stamps only).
    QDateTime nowLocal() const { return now().toLocalTime(); }

    // The delay a timer of this clock actually waits: Qt's timers take an
    // int of milliseconds, so longer delays wait the longest they can (rather
    // than wrap around or be refused), and negative ones none.
    static constexpr std::chrono::milliseconds schedulable(std::chrono::milliseconds delay)
    {
        return std::clamp(delay, std::chrono::milliseconds(0), longestDelay);
    }
    static constexpr std::chrono::milliseconds longestDelay {std::numeric_limits<int>::max()};
};

class SystemClock final : public Clock {
public:
    // The process's one system clock. It holds no state and outlives every
    // client: a reply still in flight after its client has gone reads it.
    static std::shared_ptr<SystemClock> shared();

    QDateTime now() const override;
    std::unique_ptr<ClockTimer> singleShot(std::chrono::milliseconds delay, std::function<void()> callback) override;
    std::unique_ptr<ClockTimer> repeating(std::chrono::milliseconds interval, std::function<void()> callback) override;
};

} // namespace tessaron
