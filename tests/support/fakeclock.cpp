/*
 * Holds timers in a map and fires them from inside advance(), on the caller's thread. Both kinds
 * go through add(), which returns a Handle whose destruction cancels the timer, so the caller must
 * keep it for as long as the timer should run.
 */
#include "fakeclock.h"

namespace tessaron::test {

class FakeClock::Handle final : public ClockTimer {
public:
    Handle(FakeClock *clock, quint64 id) : m_clock(clock), m_id(id), m_alive(clock->m_alive) { }
    ~Handle() override
    {
        if (*m_alive)
            m_clock->m_timers.erase(m_id);
    }

private:
    FakeClock *m_clock;
    quint64 m_id;
    std::shared_ptr<bool> m_alive;
};

FakeClock::FakeClock(QDateTime start) : m_now(std::move(start)) { }

std::unique_ptr<ClockTimer> FakeClock::singleShot(std::chrono::milliseconds delay, std::function<void()> callback)
{
    return add(delay, false, std::move(callback));
}

std::unique_ptr<ClockTimer> FakeClock::repeating(std::chrono::milliseconds interval, std::function<void()> callback)
{
    return add(interval, true, std::move(callback));
}

std::unique_ptr<ClockTimer> FakeClock::add(std::chrono::milliseconds delay, bool repeat, std::function<void()> callback)
{
    const quint64 id = m_nextId++;
    delay = schedulable(delay); // as the system clock's timers do
    m_timers[id] = Pending {m_now.addMSecs(delay.count()), delay, repeat, std::move(callback)};
    return std::make_unique<Handle>(this, id);
}

void FakeClock::advance(std::chrono::milliseconds step)
{
    const QDateTime target = m_now.addMSecs(step.count());
    // Searched afresh each round, since a callback may add or cancel timers. A 3 s repeating timer
    // advanced by 10 s fires at 3, 6 and 9.
    for (;;) {
        auto next = m_timers.end();
        for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
            // On equal due times the strict comparison keeps the lower id, the timer created
            // first.
            if (it->second.due <= target && (next == m_timers.end() || it->second.due < next->second.due))
                next = it;
        }
        if (next == m_timers.end())
            break;
        m_now = next->second.due;
        // Copied, and the entry updated before the call, because the callback may destroy its own
        // handle and with it the entry.
        auto callback = next->second.callback;
        // Without the minimum of 1 ms a zero interval would stay due and this loop would never
        // end.
        if (next->second.repeat)
            next->second.due = m_now.addMSecs(std::max<qint64>(1, next->second.interval.count()));
        else
            m_timers.erase(next);
        callback();
    }
    m_now = target;
}

} // namespace tessaron::test
