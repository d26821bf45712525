#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace tessaron {

class Clock;
class ClockTimer;

// The interval a HeldWrite waits between writes; holds no value itself.
class WritePacer {
public:
    WritePacer(Clock &clock, std::function<void()> onIntervalEnd);
    ~WritePacer();
    WritePacer(const WritePacer &) = delete;
    WritePacer &operator=(const WritePacer &) = delete;

    void setInterval(std::chrono::milliseconds interval) { m_interval = interval; }
    bool isWaiting() const { return m_timer != nullptr; }
    // A write was made: the next one waits for the interval (none with zero).
    void start();
    void stop();

private:
    Clock &m_clock;
    std::function<void()> m_onIntervalEnd;
    std::chrono::milliseconds m_interval {0};
    std::unique_ptr<ClockTimer> m_timer;
};

// Cache writes at most once per interval: a value offered sooner is held, and
// only the newest one held is written when the interval ends. With a zero
// interval (the default) every value is written at once.
template <typename T> class HeldWrite {
public:
    HeldWrite(Clock &clock, std::function<void(T)> write)
        : m_write(std::move(write)), m_pacer(clock, [this] { writeHeld(); })
    {
    }
    HeldWrite(const HeldWrite &) = delete;
    HeldWrite &operator=(const HeldWrite &) = delete;

    void setInterval(std::chrono::milliseconds interval) { m_pacer.setInterval(interval); }

    // `now` writes it at once, whatever the interval, and starts a new one.
    void offer(T value, bool now = false)
    {
        if (m_closed)
            return;
        m_held = std::move(value);
        if (now || !m_pacer.isWaiting())
            writeHeld();
    }

    // Writes the value held, if any, and then nothing more.
    void flush()
    {
        writeHeld();
        close();
    }

    // Forgets the value held, and then writes nothing more.
    void drop()
    {
        m_held.reset();
        close();
    }

    bool isHolding() const { return m_held.has_value(); }

private:
    void writeHeld()
    {
        m_pacer.stop();
        if (!m_held || m_closed)
            return;
        T value = std::move(*m_held);
        m_held.reset();
        m_write(std::move(value));
        m_pacer.start();
    }

    void close()
    {
        m_closed = true;
        m_pacer.stop();
    }

    std::function<void(T)> m_write;
    WritePacer m_pacer;
    std::optional<T> m_held;
    bool m_closed = false;
};

} // namespace tessaron
